/*
 * Turns task actions into protocol requests and hands them to MapServer under the matching command
 * code. Nothing here waits for a reply or moves a task between the manager's maps;
 * SendGetDailyTaskMsg only sets a flag on the current daily task. Methods that take a task pointer
 * send nothing when it is null.
 */
#include "tasks/TaskMsg.h"

#include "core/DebugHelper.h"
#include "net/MapServer.h"
#include "protocol/block_19xxx.pb.h"
#include "tasks/TaskManager.h"
#include "tasks/model/Task.h"

namespace {

using ProtoNetWorkMessage::GameCode;

template <class M>
void Logged(const M& request) {
    // The debug test comes before the text is built, so a normal run does not pay for
    // ShortDebugString at each send.
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::MsgLog, request.GetTypeName() + " : " + request.ShortDebugString());
}

}  // namespace

void TaskMsg::SendAcceptTaskMsg(const Task* task, std::int64_t npcUid, std::int32_t npcId,
                                std::int32_t isBind) const {
    if (!task)
        return;
    // Daily tasks do not go through this request: the call is logged as an error and dropped.
    // SendGetDailyTaskMsg sends the daily request.
    if (task->m_taskMainType == Task_Type::Daily) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog, "日常任务接受调用老协议");
        return;
    }
    ProtoNetWorkMessage::c2gs_accept_task request;
    request.set_task_data_id(task->taskId());
    request.set_npc_data_id(npcId);
    request.set_npc_id(npcUid);
    request.set_is_bind(isBind == 1 ? 1 : 0);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_accept_task);
    Logged(request);
}

// The way value goes out as completed_type; TaskManager::OneKeyFinish passes 1 after checking the
// player's gold.
void TaskMsg::SendCompleteTaskMsg(const Task* task, std::int64_t npcUid, std::int32_t npcId,
                                  std::int32_t way) const {
    if (!task)
        return;
    ProtoNetWorkMessage::c2gs_complete_task request;
    request.set_task_data_id(task->taskId());
    request.set_npc_data_id(npcId);
    request.set_npc_id(npcUid);
    request.set_completed_type(way);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_complete_task);
    Logged(request);
}

// The caller's choice travels in completed_double_type here, while completed_type stays 0.
void TaskMsg::SendCompleteDailyTaskMsg(std::int32_t taskId, std::int32_t completedType) const {
    ProtoNetWorkMessage::c2gs_complete_task request;
    request.set_task_data_id(taskId);
    request.set_completed_double_type(completedType);
    request.set_completed_type(0);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_complete_task);
    Logged(request);
}

void TaskMsg::SendGiveUpTaskMsg(const Task* task) const {
    if (!task)
        return;
    ProtoNetWorkMessage::c2gs_give_up_task request;
    request.set_task_data_id(task->taskId());
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_give_up_task);
    Logged(request);
}

void TaskMsg::SendGetDailyTaskMsg(std::int32_t isOneKey) const {
    ProtoNetWorkMessage::c2gs_get_daily_task request;
    request.set_isonekeyfinish(isOneKey);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_get_daily_task);
    // The flag is set as soon as the request is sent, without waiting for an answer, and is
    // skipped when there is no manager or no current daily task.
    if (TaskManager::HasInstance())
        if (const std::shared_ptr<Task>& daily = TaskManager::instance().m_currentDailyTask)
            daily->isOnKeyFinish = isOneKey != 0;
}

void TaskMsg::SendBuyDailytaskMsg() const {
    // No field is set on this request; the command code alone tells the server what is wanted.
    const ProtoNetWorkMessage::c2gs_buy_daily_task_count request;
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_buy_daily_task_count);
}

void TaskMsg::SendRefreshStarMsg() const {
    const ProtoNetWorkMessage::c2gs_refresh_daily_task_star request;
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_refresh_daily_task_star);
}

void TaskMsg::SendDailyTaskInfoMsg() const {
    const ProtoNetWorkMessage::c2gs_daily_task_info request;
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_daily_task_info);
}
