#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class Task;
class UIButtonListBackGround;
namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Button;
}
}  // namespace Engine

// The shortcuts of an equipment-collection task: where its equipment can be had, one button per
// entry of the task row's list, or straight there for a single entry. While shown it owns the
// toolkit's click hook: a click anywhere but on its buttons closes it.
class TaskEquipButtonList : public Engine::Behaviour {
public:
    // Each showing of the window: the list of the task whose auto-go started last.
    void OnShow();
    void OpenButtonList(const std::shared_ptr<Task>& task);
    static void GoToTarget(const std::string& equipType);
    void EquipTaskFinishClose();
    static void OpenChallengeBossUI();
    static void OpenGoldEquipGiftUI();
    void OpenEquipCompomdUI();
    void OpenUnknowBlackHallUI();

    std::vector<Engine::Ref<Engine::UI::Button>> m_buttonList;
    Engine::Ref<UIButtonListBackGround> m_backGround;
    std::int32_t m_npcId = 0;
    std::int32_t m_equipNpcId = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool IsListButton(const Engine::SceneObject* object) const;
    static void CloseList();
    // The action each button got from the last showing: replaced, not piled up, at the next.
    std::vector<std::optional<int>> m_actions;
    bool m_subscribed = false;
    static const Engine::ClassInfo<TaskEquipButtonList> s_class;
};
