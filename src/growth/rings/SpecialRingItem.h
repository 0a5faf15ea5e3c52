#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "growth/rings/UISpecialRingDataMgr.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class SkillDef;
class SpecialRingDef;
class UISpriteEx;
class UISpriteAnimation;
namespace Engine::UI {
class Grid;
class Label;
class Sprite;
}  // namespace Engine::UI

// The frame-name prefix of a ring icon's animation: the part before the first "_", and "_".
std::string SpecialRingIconStem(const std::string& icon);
// The condition text of an unlock list; none for a list of only always-met entries.
std::optional<std::string> SpecialRingTipsLabel(std::string_view unlock);

// The ring page: one ring's picture, level, power, attributes, skill and its activate or level-up
// button.
class SpecialRingItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_ActivateBtn, m_HaveActivate, m_LvUpBtn, m_MaxLv, m_AttributeInfos;
    Engine::Ref<Engine::UI::Label> m_ActivateConsumLabel, m_Level, m_BattleValue, m_TipsLabel;
    Engine::Ref<Engine::UI::Sprite> m_NameIcon, m_SkillIcon;
    Engine::Ref<UISpriteEx> m_Icon;
    Engine::Ref<Engine::UI::Grid> m_AttributeGrid;
    std::vector<Engine::Ref<Engine::SceneObject>> m_ListAttribute;
    Engine::Ref<UISpriteAnimation> m_IconAni;

    SpecialRingInfo curSRInfos;
    const SpecialRingDef* curDef = nullptr;
    const SkillDef* curLvSkillDef = nullptr;
    std::int32_t iTid = 0;

    void Init(std::int32_t ringId);
    void InitData();
    void SetIconAni(const std::string& icon);
    void RefCurAttribute();
    void SetSkillInfos();
    void ShowLvUpWnd();
    void ActivateOnClick();
    void ReqActivateSR();
    static void NoOpenTips(std::string_view unlock);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<SpecialRingItem> s_class;
};

// The level-up page over the ring page, for rings that level.
class UISpecialRingLvUp : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_CloseBtn, m_HaveMaxLv, m_ConsumeInfoValue, m_LvUpBtn, m_MaxLv;
    Engine::Ref<Engine::UI::Label> m_Name, m_Level, m_CurLv, m_CurLvInfos, m_NextLv, m_NextLvInfos;
    Engine::Ref<Engine::UI::Sprite> m_Icon;
    Engine::Ref<Engine::UI::Grid> m_ConsumeGrid;
    std::vector<Engine::Ref<Engine::SceneObject>> m_ListConsume;
    Engine::Ref<UISpriteAnimation> m_IconAni;

    SpecialRingInfo curSRInfos;
    const SpecialRingDef* curDef = nullptr;
    const SkillDef* curLvSkillDef = nullptr;
    const SkillDef* nextLvSkillDef = nullptr;

    void Init(std::int32_t ringId);
    void InitData();
    void SetSkillInfos();
    void SetIconAni(const std::string& icon);
    void SkillConsume();
    void ReqLvUp();
    void ShowLvUpWnd();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static const Engine::ClassInfo<UISpecialRingLvUp> s_class;
};
