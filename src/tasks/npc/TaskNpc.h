#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Timer.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "tasks/model/TaskAward.h"

class Task;
class TaskNpcItem;
class TaskRewardItem;
namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Label;
}
}  // namespace Engine

// The task part of the NPC dialogue: the NPC's task list, one task's talk, rewards and buttons,
// the auto hand-in timer and one special-service button. Every list is asked afresh of the task
// book.
class TaskNpc : public Engine::Behaviour {
public:
    TaskNpc();
    ~TaskNpc() override;

    void Refresh(std::int32_t npcId, std::int32_t typeid_);
    void NpcTaskItemOnClick(std::shared_ptr<Task> data);
    void TaskList(std::int32_t npcId);
    void Award(const std::vector<TaskAward>* list);
    void ReceiveTaskOnClick();
    void ReceiveAwardOnClick();
    void LeaveOnClick();
    void AllowGetOrComplete();
    void MainPhoney(std::shared_ptr<Task> data);
    void RemoveTimeTask();
    void GoPkOnClick(Engine::SceneObject* go);
    void SabacWorshipOnClick(Engine::SceneObject* go);
    void DemonstrationOnClick(Engine::SceneObject* go);

    Engine::Ref<Engine::SceneObject> m_func;
    Engine::Ref<Engine::SceneObject> m_taskList;
    Engine::Ref<Engine::SceneObject> m_specificTask;
    Engine::Ref<Engine::UI::Label> m_talk;
    Engine::Ref<Engine::SceneObject> m_receiveTask;
    Engine::Ref<Engine::SceneObject> m_receiveAward;
    std::vector<Engine::Ref<TaskNpcItem>> m_list;
    std::vector<Engine::Ref<TaskRewardItem>> m_award;
    std::shared_ptr<Task> m_data;
    std::int32_t m_npcId = 0;
    Engine::Ref<Engine::SceneObject> m_NormalBtn;
    Engine::Ref<Engine::UI::Label> m_NormalLab;
    std::unique_ptr<Timer> autoReceiveTask;
    float autoInterval = 0;

    // The task the NPC dialogue opens at once at its next refresh; none when it shows none.
    inline static std::shared_ptr<Task> g_data;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The auto timer hands in only a task that can be handed in, and only while its view shows.
    void AutoTick();
    void ShowAreas(bool func, bool list, bool specific);
    void CloseDialogue();
    void NpcTalkBack();

    bool m_subscribed = false;
    static const Engine::ClassInfo<TaskNpc> s_class;
};
