/*
 * Drives the task area of the NPC dialogue from broadcast events. A click on an NPC reaches
 * Refresh, which sets up one service button and then shows either the task rows or a single task.
 * A row's click comes back through the same hub to NpcTaskItemOnClick, which keeps the task in
 * m_data, fills talk and rewards and may start a repeating hand-in timer. The accept and hand-in
 * handlers work on that m_data, so they do nothing until a task has been opened. The static g_data
 * is a one-shot request that lets the next Refresh open a given task directly.
 */
#include "tasks/npc/TaskNpc.h"

#include <algorithm>

#include "config/NpcDefManager.h"
#include "config/eConstDefine.h"
#include "core/DebugHelper.h"
#include "growth/weaponsoul/wuHunMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "protocol/MessageId.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "pvp/CarriageManager.h"
#include "pvp/SabacWorshipDataMgr.h"
#include "tasks/TaskHooks.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskMsg.h"
#include "tasks/UGuideData.h"
#include "tasks/model/Task.h"
#include "tasks/npc/TaskNpcItem.h"
#include "tasks/npc/TaskRewardItem.h"
#include "tasks/npc/UINpcTalk.h"
#include "tasks/npc/eNpcServicesType.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "world/units/NpcManager.h"

// m_NormalBtn and m_NormalLab are not registered here; OnCreate finds them in the layout instead.
const Engine::ClassInfo<TaskNpc> TaskNpc::s_class =
    Engine::ClassInfo<TaskNpc>("TaskNpc")
        .Field("m_func", &TaskNpc::m_func)
        .Field("m_taskList", &TaskNpc::m_taskList)
        .Field("m_specificTask", &TaskNpc::m_specificTask)
        .Field("m_talk", &TaskNpc::m_talk)
        .Field("m_receiveTask", &TaskNpc::m_receiveTask)
        .Field("m_receiveAward", &TaskNpc::m_receiveAward)
        .Field("m_list", &TaskNpc::m_list)
        .Field("m_award", &TaskNpc::m_award)
        .Method("ReceiveTaskOnClick", &TaskNpc::ReceiveTaskOnClick)
        .Method("ReceiveAwardOnClick", &TaskNpc::ReceiveAwardOnClick)
        .Method("LeaveOnClick", &TaskNpc::LeaveOnClick);

using UICommon::UICommonMethod;

namespace {

// Gives null both when there is no manager and when no NPC is selected, so callers need a single
// test.
NPCBase* CurrentNpc() {
    return NpcManager::HasInstance() ? NpcManager::instance().CurrentNpc.Get() : nullptr;
}

// With no NPC selected the id falls back to 0, and a task request then carries that 0.
std::int64_t CurrentNpcUid() {
    NPCBase* npc = CurrentNpc();
    return npc ? npc->Info().m_ID : 0;
}

std::int32_t CurrentNpcConfig() {
    NPCBase* npc = CurrentNpc();
    return npc ? npc->Info().m_configID : 0;
}

// Returns a reference, so the empty case needs a static string that outlives the call. The other
// result points into the given vector and is valid only as long as that vector is.
const std::string& FirstLine(const std::vector<std::string>& talk) {
    static const std::string empty;
    return talk.empty() ? empty : talk.front();
}

// True when this NPC is the starting NPC of a multi-kill task in progress; such a task started by
// another NPC does not count, even if it is in the list. Refresh asks twice with the same list, so
// the button and the hidden areas agree.
bool GoingMultiKillFromHere(const std::vector<std::shared_ptr<Task>>& list, std::int32_t npcId) {
    return std::any_of(list.begin(), list.end(), [npcId](const std::shared_ptr<Task>& t) {
        return t && t->startNpc() == npcId && t->m_taskType == Task_Detai_Type::MultiKillTask &&
               t->m_taskState == TaskState::TaskGoing;
    });
}

}  // namespace

TaskNpc::TaskNpc() = default;
TaskNpc::~TaskNpc() = default;

void TaskNpc::OnCreate() {
    Engine::Transform* t = transform();
    // The button is found by its child name, so the name in the layout has to match. Without it
    // both references stay empty.
    if (Engine::Transform* button = t->Find("BeginPkBtn")) {
        m_NormalBtn = Engine::Ref<Engine::SceneObject>(button->sceneObject());
        m_NormalLab =
            Engine::Ref<Engine::UI::Label>(UICommonMethod::FindComponent<Engine::UI::Label>(button, "Label"));
    }
    // Read once per creation. A value of 0 or less means that NpcTaskItemOnClick starts no timer.
    autoInterval = static_cast<float>(GameHelpers::GetConstInt(eConstDefine::AutoReceiveTask));
    auto& hub = UITBE::instance();
    hub.AddEvent(TaskBroadcast::NpcOnClick, this, &TaskNpc::Refresh);
    hub.AddEvent(TaskBroadcast::NpcTaskItemOnClick, this, &TaskNpc::NpcTaskItemOnClick);
    hub.AddEvent(TaskBroadcast::AllowGetOrComplete, this, &TaskNpc::AllowGetOrComplete);
    hub.AddEvent(TaskBroadcast::MainReceivePhoney, this, &TaskNpc::MainPhoney);
    hub.AddEvent(TaskBroadcast::RemoveTimeTask, this, &TaskNpc::RemoveTimeTask);
    // Lets OnDestroy remove the handlers only if they were added, and only once.
    m_subscribed = true;
}

void TaskNpc::OnDestroy() {
    // The timer's callback captures this object, so the timer has to end first. It stands before
    // the early return so that it runs whether or not the events were subscribed.
    RemoveTimeTask();
    if (!m_subscribed)
        return;
    m_subscribed = false;
    auto& hub = UITBE::instance();
    // Mirrors the subscriptions in OnCreate; one added there needs its removal here, or the hub
    // would keep an entry for a destroyed object.
    hub.RemoveEvent(TaskBroadcast::NpcOnClick, this, &TaskNpc::Refresh);
    hub.RemoveEvent(TaskBroadcast::NpcTaskItemOnClick, this, &TaskNpc::NpcTaskItemOnClick);
    hub.RemoveEvent(TaskBroadcast::AllowGetOrComplete, this, &TaskNpc::AllowGetOrComplete);
    hub.RemoveEvent(TaskBroadcast::MainReceivePhoney, this, &TaskNpc::MainPhoney);
    hub.RemoveEvent(TaskBroadcast::RemoveTimeTask, this, &TaskNpc::RemoveTimeTask);
}

// The callers use three combinations: (true, true, false) for the task rows, (false, false, true)
// for one task, and all false when a service takes the place of the task view.
void TaskNpc::ShowAreas(bool func, bool list, bool specific) {
    UICommonMethod::SetActive(m_func.Get(), func);
    UICommonMethod::SetActive(m_taskList.Get(), list);
    UICommonMethod::SetActive(m_specificTask.Get(), specific);
}

// The service arrives as a plain number. LeaveOnClick and AllowGetOrComplete pass 0, so their
// redraws take the default case and hide the service button.
void TaskNpc::Refresh(std::int32_t npcId, std::int32_t typeid_) {
    sceneObject()->set_active(true);
    Engine::SceneObject* button = m_NormalBtn.Get();
    // One button serves all the services, so the handler of the previous NPC is dropped before a
    // new one is chosen.
    UICommonMethod::ClearUIEventListener(button);
    TaskManager& book = TaskManager::instance();
    std::vector<std::shared_ptr<Task>> list = book.GetTaskListByNpc(npcId);

    int label = 0;
    UICommonMethod::ClickAction click;
    switch (static_cast<eNpcServicesType>(typeid_)) {
        case eNpcServicesType::Npc_Carriage: {
            const eCarriageState state = CarriageManager::instance().m_CarriageState;
            // The button appears only in the two end states; in the others the carriage NPC gets
            // no button, though its task areas are still hidden below.
            if (state == eCarriageState::EscortCarriageEnd || state == eCarriageState::End) {
                label = 730009;
                click = [](Engine::SceneObject*) { CarriageManager::instance().OpenEndCarriage(); };
            }
            break;
        }
        case eNpcServicesType::Npc_Transmigration: {
            bool ordeal = false;
            // Searches the whole task book, not just this NPC's list, so the ordeal task may
            // belong to another NPC.
            for (const auto& t : book.getList())
                if (t && t->m_taskType == Task_Detai_Type::OrdealTask) {
                    ordeal = true;
                    break;
                }
            const int round = TaskHooks::TrialRound()();
            // The button needs an ordeal task and a round outside 1 to 5: round 0 or 6 shows it,
            // round 3 does not.
            if (ordeal && (round < 1 || round > 5)) {
                label = 1011415;
                click = [this](Engine::SceneObject* go) { GoPkOnClick(go); };
            }
            break;
        }
        case eNpcServicesType::Npc_SabacWorship:
            // The type is set when the dialogue is laid out, before the button is clicked.
            SabacWorshipDataMgr::instance().CurSabacType = SabacType::Sabac;
            label = 1011374;
            click = [this](Engine::SceneObject* go) { SabacWorshipOnClick(go); };
            break;
        case eNpcServicesType::Npc_TaskTransfer:
            if (GoingMultiKillFromHere(list, npcId)) {
                label = 40037;
                click = [this](Engine::SceneObject* go) { DemonstrationOnClick(go); };
            }
            break;
        default:
            break;
    }
    // Each case sets label and click together, so an empty click is enough to tell that this NPC
    // offers no button now.
    if (click) {
        UICommonMethod::SetActive(button, true);
        UICommonMethod::SetLabel(m_NormalLab.Get(), GameHelpers::Language(label));
        UICommonMethod::SetUiEventListenerClick(button, std::move(click));
    } else {
        UICommonMethod::SetActive(button, false);
    }

    // Kept for the later redraws, which pass it back in, and for DemonstrationOnClick, which looks
    // up the NPC's row by it.
    m_npcId = npcId;
    // Compares task ids rather than pointers, so g_data may be a different object for the same
    // task.
    const bool featured = g_data && std::any_of(list.begin(), list.end(), [](const std::shared_ptr<Task>& t) {
                              return t && t->taskId() == g_data->taskId();
                          });
    const auto service = static_cast<eNpcServicesType>(typeid_);
    // A requested task goes before the service rules, so it opens even at an NPC whose service
    // would hide the task areas.
    if (featured) {
        NpcTaskItemOnClick(g_data);
    } else if (service == eNpcServicesType::Npc_Carriage || service == eNpcServicesType::Npc_Transmigration ||
               service == eNpcServicesType::Npc_SabacWorship) {
        RemoveTimeTask();
        ShowAreas(false, false, false);
    } else if (service == eNpcServicesType::Npc_TaskTransfer && GoingMultiKillFromHere(list, npcId)) {
        RemoveTimeTask();
        ShowAreas(false, false, false);
    } else {
        TaskList(npcId);
    }
    // Cleared even when it matched nothing, so a request meant for one NPC does not open at a
    // later one. A task opened above lives on through m_data.
    g_data.reset();
}

void TaskNpc::TaskList(std::int32_t npcId) {
    // Leaving the task view ends its auto hand-in.
    RemoveTimeTask();
    ShowAreas(true, true, false);
    const std::vector<std::shared_ptr<Task>> list = TaskManager::instance().GetTaskListByNpc(npcId);
    // Walks the rows, not the tasks, pairing them by index. With 5 rows and 3 tasks, rows 3 and 4
    // are reset; with 7 tasks the last 2 get no row. A Daily task resets the row at its own index.
    for (std::size_t i = 0; i < m_list.size(); ++i) {
        TaskNpcItem* row = m_list[i].Get();
        if (!row)
            continue;
        if (i < list.size() && list[i] && list[i]->m_taskMainType != Task_Type::Daily)
            row->Init(list[i]);
        else
            row->Reset();
    }
}

void TaskNpc::NpcTaskItemOnClick(std::shared_ptr<Task> data) {
    // Replaced even by null. The view then stays as it is, and a timer still running finds no task
    // in AutoTick and does nothing.
    m_data = std::move(data);
    if (!m_data)
        return;
    ShowAreas(false, false, true);
    // The timer of the previously opened task ends here, so at most one runs at a time.
    RemoveTimeTask();
    // Tasks of these two kinds get no timer and are handed in only by the button.
    if (m_data->m_taskMainType != Task_Type::Feeder && m_data->m_taskMainType != Task_Type::ResidentDaily) {
        // The timer repeats without end and the state is tested at each tick, so a task that
        // becomes ready while its view is open is handed in by a later tick.
        if (autoInterval > 0)
            autoReceiveTask = std::make_unique<Timer>(
                autoInterval, Timer::kForever, [this] { AutoTick(); }, Timer::Action());
        else if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::Task, "TaskNpc: the auto hand-in interval is not above 0");
    }
    Award(&m_data->m_taskReward);
    switch (m_data->m_taskState) {
        case TaskState::TaskCanComplete:
            UICommonMethod::SetLabel(m_talk.Get(), FirstLine(m_data->endNpcTalk()));
            UICommonMethod::SetActive(m_receiveTask.Get(), false);
            UICommonMethod::SetActive(m_receiveAward.Get(), true);
            break;
        case TaskState::TaskGoing:
            // Takes back the ShowAreas call above, so a running task leaves all three areas
            // hidden.
            UICommonMethod::SetActive(m_specificTask.Get(), false);
            // Nothing shows the task, so nothing is handed in by itself.
            RemoveTimeTask();
            if (m_data->m_taskType == Task_Detai_Type::MultiKillTask)
                UICommonMethod::SetLabel(m_talk.Get(), FirstLine(m_data->startNpcTalk()));
            break;
        // The timer goes on in this state, but AutoTick passes over a task that is not ready to
        // hand in.
        case TaskState::TaskCanGet:
            UICommonMethod::SetLabel(m_talk.Get(), FirstLine(m_data->startNpcTalk()));
            UICommonMethod::SetActive(m_receiveTask.Get(), true);
            UICommonMethod::SetActive(m_receiveAward.Get(), false);
            break;
        default:
            break;
    }
}

void TaskNpc::AutoTick() {
    Engine::SceneObject* view = m_specificTask.Get();
    // An empty m_specificTask reference counts as showing, so only a view that exists and is
    // inactive holds the hand-in back.
    if (!m_data || m_data->m_taskState != TaskState::TaskCanComplete || (view && !view->activeInHierarchy()))
        return;
    // Takes the same path as the button, bag check included; when that check stops it, the next
    // tick tries again.
    ReceiveAwardOnClick();
}

// A null list leaves the cells untouched, while an empty one resets them all. Rewards beyond the
// number of cells are not shown.
void TaskNpc::Award(const std::vector<TaskAward>* list) {
    if (!list)
        return;
    for (std::size_t i = 0; i < m_award.size(); ++i) {
        TaskRewardItem* cell = m_award[i].Get();
        if (!cell)
            continue;
        if (i < list->size())
            cell->Init(&(*list)[i]);
        else
            cell->Reset();
    }
}

void TaskNpc::ReceiveTaskOnClick() {
    if (!m_data)
        return;
    // Holds its own share of the task, so the task stays alive even if m_data changes during the
    // calls below.
    const std::shared_ptr<Task> task = m_data;
    TaskMsg::instance().SendAcceptTaskMsg(task.get(), CurrentNpcUid(), CurrentNpcConfig(), 0);
    // Accepting a main task closes the dialogue and triggers the guide at once; other tasks leave
    // it open here.
    if (task->m_taskMainType == Task_Type::Main)
        MainPhoney(task);
}

// Reached from ReceiveTaskOnClick and from the hub. The dialogue closes even for null or another
// kind of task; only the guide depends on a main task.
void TaskNpc::MainPhoney(std::shared_ptr<Task> data) {
    CloseDialogue();
    if (data && data->m_taskMainType == Task_Type::Main)
        UGuideData::instance().TriggerGuide(eGuideTriggerType::AcceptTask, data->taskId());
}

void TaskNpc::ReceiveAwardOnClick() {
    if (!m_data)
        return;
    const std::shared_ptr<Task> task = m_data;
    // The reward route is chosen by the task's name, which has to equal this language text
    // exactly; any other name goes through the ordinary completion message.
    if (task->m_taskName == GameHelpers::Language(1011193)) {
        if (GameHelpers::BagIsFull(task->m_taskReward, true))
            return;
        wuHunMgr::instance().RequestTaskReward(task->taskId());
    } else {
        // Checked before sending, and the return leaves the dialogue open so that the hand-in can
        // be tried again.
        if (GameHelpers::BagIsFull(task->m_taskReward, true))
            return;
        TaskMsg::instance().SendCompleteTaskMsg(task.get(), CurrentNpcUid(), CurrentNpcConfig(), 0);
    }
    CloseDialogue();
}

// Puts the NPC's own line back into the label that a task's talk has overwritten. Without an NPC
// or its definition the old text stays.
void TaskNpc::NpcTalkBack() {
    NPCBase* npc = CurrentNpc();
    if (npc && npc->m_def)
        UICommonMethod::SetLabel(m_talk.Get(), npc->m_def->m_talk);
}

void TaskNpc::LeaveOnClick() {
    if (!CurrentNpc()) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog, "S: 没有选择NPC");
        return;
    }
    // Leaving is a step back while the NPC still has tasks: the view is laid out again. Only with
    // none left does the dialogue close.
    if (!TaskManager::instance().GetTaskListByNpc(CurrentNpcConfig()).empty()) {
        NpcTalkBack();
        Refresh(m_npcId, 0);
        return;
    }
    CloseDialogue();
    // m_data is the task opened last, and it may be null if none was opened.
    if (m_data && m_data->m_taskMainType == Task_Type::Main)
        UGuideData::instance().TriggerGuide(eGuideTriggerType::AcceptTask, m_data->taskId());
}

void TaskNpc::AllowGetOrComplete() {
    if (!CurrentNpc()) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog, "S: 没有选择NPC");
        return;
    }
    // Asks the same question as LeaveOnClick, but closes without triggering a guide.
    if (TaskManager::instance().GetTaskListByNpc(CurrentNpcConfig()).empty()) {
        CloseDialogue();
        return;
    }
    NpcTalkBack();
    Refresh(m_npcId, 0);
}

// Does nothing when no timer exists, so callers need not check. It is also a hub handler, which
// lets other code stop the hand-in.
void TaskNpc::RemoveTimeTask() {
    if (autoReceiveTask) {
        autoReceiveTask->Destroy();
        autoReceiveTask.reset();
    }
}

void TaskNpc::CloseDialogue() {
    UIManager::instance().CloseUI<UINpcTalk>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void TaskNpc::GoPkOnClick(Engine::SceneObject* go) {
    (void)go;
    // Tested before closing, so without an NPC the dialogue stays open and nothing is sent.
    if (!CurrentNpc())
        return;
    CloseDialogue();
    // No field is filled in; the message code alone carries the request.
    ProtoNetWorkMessage::c2gs_start_to_transmigrate request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_start_to_transmigrate);
}

void TaskNpc::SabacWorshipOnClick(Engine::SceneObject* go) {
    (void)go;
    if (!CurrentNpc())
        return;
    CloseDialogue();
    SabacWorshipDataMgr::instance().ReqSabacOpen();
}

void TaskNpc::DemonstrationOnClick(Engine::SceneObject* go) {
    (void)go;
    if (!CurrentNpc())
        return;
    CloseDialogue();
    const NpcDef* row = NpcDefManagerInstance::instance().GetDataByID(m_npcId);
    if (!row)
        return;
    const std::vector<std::int32_t> ids = GameHelpers::NormalDecodeToInt(row->m_sell);
    // The cell must decode to exactly one id, which is used as the copy map to enter. With none,
    // or with two or more, nothing is sent, though the dialogue has already closed.
    if (ids.size() != 1)
        return;
    // The level check runs here first, so a refused entry causes no request.
    if (!GameHelpers::instance().CanTransferToCopyMap(ids[0], GameHelpers::level(), GameHelpers::ZSLevel(),
                                                      true))
        return;
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
    request.set_copy_id(ids[0]);
    request.set_enter_type(1);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
}

// g_data is static and outlives the dialogue, so a role reset has to drop it; otherwise a task of
// the former role could be requested for the next.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("TaskNpc.g_data", [] { TaskNpc::g_data.reset(); });
}
