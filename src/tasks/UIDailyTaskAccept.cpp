#include "tasks/UIDailyTaskAccept.h"

#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "tasks/DailyTaskAccept.h"
#include "tasks/TaskManager.h"
#include "tasks/UIDailyTaskFinish.h"
#include "tasks/model/Task.h"
#include "tasks/npc/UINpcTalk.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "world/units/UnitHooks.h"

ORRIN_CLASS(UIDailyTaskAccept, "UIDailyTaskAccept");

// The body is drawn at every showing, also one made while a closing tween still runs.
void UIDailyTaskAccept::ShowBody() {
    if (MeshController())
        if (auto* body = sceneObject()->GetComponentInChildren<DailyTaskAccept>(true))
            body->OnShow();
}

void UIDailyTaskAccept::OnStart() {
    LoadLayout("UIDailyTaskAccept", "UIDailyTaskAccept");
}

void UIDailyTaskAccept::MeshSetOver() {
    UIPanelBase::MeshSetOver();
    ShowBody();
    UITBE::instance().OnEvent(TaskBroadcast::Show);
}

void UIDailyTaskAccept::Show() {
    UIPanelBase::Show();
    ShowBody();
    UITBE::instance().OnEvent(TaskBroadcast::Show);
}

void UIDailyTaskAccept::Hide() {
    UIPanelBase::Hide();
    UITBE::instance().OnEvent(TaskBroadcast::Hide);
}

namespace {

// The daily task NPC: a main task waiting there comes first (unless another kind of task is being
// done), then the daily task's own window by its state, from the bottom buttons.
void DailyTaskNpc(std::int32_t npcId) {
    TaskManager& tasks = TaskManager::instance();
    const bool keepOther = Task::g_data && Task::g_data->m_taskMainType != Task_Type::Main;
    if (!keepOther)
        for (const auto& task : tasks.GetTaskListByNpc(npcId))
            if (task && task->m_taskMainType == Task_Type::Main &&
                (task->m_taskState == TaskState::TaskCanGet ||
                 task->m_taskState == TaskState::TaskCanComplete)) {
                UIManager::instance().OpenUI<UINpcTalk>(ePanelShowStyle::Nomal, EUICameraType::Normal);
                return;
            }
    if (!UnitHooks::IsFunctionOpen()(Function_Type::Day_Fun, true) || !tasks.m_currentDailyTask)
        return;
    std::function<void()> action;
    switch (tasks.m_currentDailyTask->m_taskState) {
        case TaskState::TaskCanGet:
        case TaskState::TaskGoing:
            action = [] {
                UIManager::instance().OpenUI<UIDailyTaskAccept>(ePanelShowStyle::CenterScaleBigNomal,
                                                                EUICameraType::Normal);
            };
            break;
        case TaskState::TaskCanComplete:
            action = [] {
                UIManager::instance().OpenUI<UIDailyTaskFinish>(ePanelShowStyle::CenterScaleBigNomal,
                                                                EUICameraType::Normal);
            };
            break;
        default:
            return;
    }
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, false, action);
}

}  // namespace

ORRIN_REGISTER {
    UnitHooks::NpcDailyTask().Set(DailyTaskNpc);
}
