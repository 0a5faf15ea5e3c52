#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class UIButtonListBackGround;
namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Button;
}
}  // namespace Engine

// The guide-goal column: one button per entry of the Guidegoal cell, each leading where the player
// grows stronger. While shown it owns the toolkit's click hook: a click off its buttons closes it.
class GuideGoal : public Engine::Behaviour {
public:
    static constexpr int kGoalRow = 1;

    void OpenButtonList(const std::string& value);
    static void OpenChallengeBossUI();
    static void OpenGoldEquipGiftUI();
    void OpenEquipCompomdUI();
    void OpenUnknowBlackHallUI();
    static void OpenFindDragonUI();

    std::vector<Engine::Ref<Engine::UI::Button>> m_buttonList;
    Engine::Ref<UIButtonListBackGround> m_backGround;
    std::int32_t m_npcId = 0;
    std::int32_t m_equipNpcId = 0;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool IsListButton(const Engine::SceneObject* object) const;
    // Each button's action by type, so that a rebuilt list adds none twice.
    std::vector<std::vector<std::pair<int, int>>> m_actions;
    static const Engine::ClassInfo<GuideGoal> s_class;
};
