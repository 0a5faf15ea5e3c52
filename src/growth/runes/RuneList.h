#pragma once

#include <cstdint>
#include <vector>

#include "growth/runes/RuneStoneManager.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI
class ScaleButton;
class Soul_infoDef;
class Soul_unlockDef;

// One slot of the slot list: its name, reminder, the attributes of its five runes and its two set
// bonuses.
class SlotsTypeNode : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<ScaleButton> m_button;
    Engine::Ref<Engine::UI::Sprite> m_reminder;
    std::vector<Engine::Ref<Engine::UI::Label>> m_partAttr;
    std::vector<Engine::Ref<Engine::UI::Label>> m_bonusAttr;
    Engine::Ref<Engine::UI::Sprite> m_contentBG;
    CommonEnum::rune_slot_type m_index = CommonEnum::rune_slot_type::slot_Weapon;
    std::int32_t pLevel = 0;
    std::int32_t constrain = 10;
    std::int32_t minLevel = 100;

    void Set(std::int32_t lgID, std::int32_t index);
    void Release();
    void Click();
    void SetPartAttribute(const RuneStoneManager::RuneMap& runes);
    // The slot's rune lines, shown while the slot is the chosen one.
    void ShowParts(bool shown);
    void SetBonus();
    void SetReminder(std::int32_t index);
    static bool CheckWeaponSlot();
    static bool CheckNecklaceSlot();
    static bool CheckRingSlot();
    static bool CheckBraceletSlot();

    // The set-bonus colouring of a slot's two bonus lines by its lowest rune level.
    static void ColourBonus(const std::vector<Engine::Ref<Engine::UI::Label>>& lines,
                            CommonEnum::rune_slot_type slot);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<SlotsTypeNode> s_class;
};

class RuneSlotTypeList : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<SlotsTypeNode>> m_list;
    std::int32_t m_rowIndex = 1;
    void Ref();

private:
    static const Engine::ClassInfo<RuneSlotTypeList> s_class;
};

// One rune of the circle: stars, "+stage" and the glow from stage 5.
class RuneNode : public Engine::Behaviour {
public:
    static constexpr const char* Star_Bor = "ui_common_star_101";
    static constexpr const char* Star_Blak = "ui_common_star_102";
    static constexpr const char* lowLevelBG = "ui_common_attr_bk_05";
    static constexpr const char* highLevelBG = "ui_common_attr_bk_05";

    Engine::Ref<Engine::UI::Sprite> m_bg;
    std::vector<Engine::Ref<Engine::UI::Sprite>> m_stars;
    Engine::Ref<Engine::UI::Label> m_level;
    Engine::Ref<Engine::UI::Sprite> m_levelBG;
    Engine::Ref<Engine::SceneObject> runeNodeBtn;
    Engine::Ref<Engine::SceneObject> m_effect;
    std::int32_t m_index = 0;
    CommonEnum::rune_type m_type = CommonEnum::rune_type::Huben;

    void Set(const Soul_infoDef& row);
    void Click();

private:
    static const Engine::ClassInfo<RuneNode> s_class;
};

class RuneNodeList : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<RuneNode>> m_list;
    std::int32_t m_rowIndex = 0;
    void Ref();

private:
    static const Engine::ClassInfo<RuneNodeList> s_class;
};

// The slot list and the rune circle of the rune page.
class RuneList : public Engine::Behaviour {
public:
    Engine::Ref<RuneSlotTypeList> m_typeList;
    Engine::Ref<RuneNodeList> m_nodeList;

    void Ref(std::int32_t select);
    void UpdateRedDot();
    void Select();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<RuneList> s_class;
};
