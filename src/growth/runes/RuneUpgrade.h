#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "helpers/DateTime.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI
class Soul_infoDef;

// The upgrade panel of the rune page: the selected rune, its attribute now and next, the three
// costs of the next level against the player's stock, and the upgrade button.
class RuneUpgrade : public Engine::Behaviour {
public:
    static constexpr const char* Star_Bor = "ui_common_star_101";
    static constexpr const char* Star_Blak = "ui_common_star_102";

    std::vector<Engine::Ref<Engine::UI::Sprite>> m_stars;
    Engine::Ref<Engine::SceneObject> m_showcase;

    Engine::Ref<Engine::UI::Label> title;
    Engine::Ref<Engine::SceneObject> close, arrowL, arrowR;
    Engine::Ref<Engine::UI::Sprite> m_bg, m_level;
    Engine::Ref<Engine::UI::Label> m_name, m_upgradeLabel;
    Engine::Ref<Engine::SceneObject> m_upgrade, m_checkInfo, m_fullMark, title2;
    Engine::Ref<Engine::UI::Label> costNormal, costSuperior, costGold, ownNormal, ownSuperior, ownGold;
    Engine::Ref<Engine::UI::Label> currentLabel, nextLabel, attrLabel, currentAttr, nextAttr;

    const Soul_infoDef* def = nullptr;
    const Soul_infoDef* nextDef = nullptr;
    std::int32_t showIndex = 0;
    std::vector<std::string> consume;
    DateTime startTime;
    float upgradeInterval = 0;
    std::map<std::int32_t, std::int64_t> cost;

    void Refresh();
    void showRune(std::int32_t index);
    void upgradeCallBack();
    void checkInfoCallBack();
    void Browse(bool right);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // What this panel hid beneath it, shown again when it closes (a close its host hides stays so).
    std::vector<Engine::Ref<Engine::SceneObject>> m_covered;
    static const Engine::ClassInfo<RuneUpgrade> s_class;
};

// The showcase of the selected rune's line: its best row, description and combat power, paged
// through the showcase rows.
class RuneInfoPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_title, m_name, m_fightNum, m_attr, m_attrNum, m_upgradeTitle,
        m_upgradeCon;
    Engine::Ref<Engine::SceneObject> m_close, arrowL, arrowR;
    Engine::Ref<Engine::UI::Sprite> m_bg, m_level;
    const Soul_infoDef* def = nullptr;
    std::int32_t showIndex = 0;

    void Page(bool right);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void showRune(std::int32_t index);
    std::vector<Engine::Ref<Engine::SceneObject>> m_covered;
    static const Engine::ClassInfo<RuneInfoPanel> s_class;
};
