/*
 * Follows the weapon-soul task chain through pairs of request and reply. Each task info reply is
 * compared with m_preTaskId: the same id only updates state, while a new id swaps the task in
 * TaskManager, may start it, and tells the page which soul type to show. Reward and activation
 * replies mostly set flags, CanAutoAccept and CanNext, which the next task info reply reads.
 * IsOpen gates the red dot and the task handed to the task list.
 */
#include "growth/weaponsoul/wuHunMgr.h"

#include "config/tables/GlobalTunables.h"
#include "config/tables/SoulsArtifacts.h"
#include "config/tables/TasksGuide.h"
#include "core/DebugHelper.h"
#include "core/Hooks.h"
#include "growth/GrowthHooks.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "tasks/TaskHooks.h"
#include "tasks/TaskManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::GameCode;

constexpr int kFirstTask = 101;
constexpr int kOpenDayRow = 133;
constexpr int kUnlockRow = 38;

const WeaponSoulTaskDef* Row(std::int32_t id) {
    return WeaponSoulTaskDefManagerInstance::instance().GetDataByID(id);
}

void RaiseSoul(std::int32_t soul) {
    UIEM::instance().OnEvent(UIEventEnum::WeaponSoulChange, soul);
    UIEM::instance().OnEvent(UIEventEnum::WeaponSoulTaskChange, soul);
}

void TaskListChanged() {
    UITBE::instance().OnEvent(TaskBroadcast::TaskListChange, std::int32_t{0});
}

}  // namespace

ORRIN_REGISTER {
    TaskHooks::WeaponSoulsOpen().Set([] { return wuHunMgr::HasInstance() && wuHunMgr::instance().IsOpen(); });
}

void wuHunMgr::RequestCurTaskInfo() {
    equipHandBookType = -1;
    curTaskInfo = nullptr;
    // With 0 as the previous id, a reply that carries a task counts as a change and is set up
    // afresh, while a reply of 0 takes the end-of-chain branch.
    m_preTaskId = 0;
    const ProtoNetWorkMessage::c2gs_wuhun_task_info request;
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_wuhun_task_info);
}

void wuHunMgr::GetCurTaskInfo(const ProtoNetWorkMessage::gs2c_wuhun_task_info& info) {
    curTaskInfo = std::make_shared<ProtoNetWorkMessage::gs2c_wuhun_task_info>(info);
    TaskManager& tasks = TaskManager::instance();
    if (curTaskInfo->task_data_id() == m_preTaskId) {
        if (curTaskInfo->task_data_id() == 0) {
            // The end of the chain reads as its last task, finished.
            for (const auto& [id, row] : WeaponSoulTaskDefManagerInstance::instance().data())
                if (row.m_nextID == 0) {
                    curTaskInfo->set_task_data_id(row.m_iD);
                    curTaskInfo->set_task_state(1);
                }
        }
        if (def) {
            UIEM::instance().OnEvent(UIEventEnum::WeaponSoulTaskChange, def->m_soulTpye);
            UIEM::instance().OnEvent(UIEventEnum::WeaponSoulCountChange, curTaskInfo->task_data_id());
        }
        // A finished task is no longer the current one, so it is cleared before the list is told
        // to redraw.
        if (curTaskInfo->task_state() == 1) {
            tasks.m_currentWuHunTask = nullptr;
            TaskListChanged();
        }
    } else {
        // The old task leaves the accepted list before the new one enters, so the two are not held
        // together.
        tasks.m_getDic.Remove(m_preTaskId);
        const std::int32_t id = curTaskInfo->task_data_id();
        if (id != 0) {
            const std::shared_ptr<Task> task = tasks.GetWeaponSoulTask(curTaskInfo.get());
            if (task && !tasks.m_getDic.ContainsKey(id))
                tasks.m_getDic.Set(id, task);
            // CanAutoAccept comes from the last reward reply. Equipment collection tasks are left
            // for the player to start.
            const WeaponSoulTaskDef* row = Row(id);
            if (CanAutoAccept && task && row &&
                row->m_taskType != static_cast<int>(Task_Detai_Type::EquipCollection))
                tasks.AutoProcressWuHunTask(id);
        }
        TaskListChanged();
        def = Row(id);
        if (CanNext) {
            // A new id without a row names no soul type: the page is left as it is.
            if (def)
                RaiseSoul(def->m_soulTpye);
        } else {
            // While CanNext is false, the soul type before the new task's is shown: a task of type
            // 3 raises 2, and a missing row raises 3. Setting the flag here limits this to one
            // change.
            CanNext = true;
            RaiseSoul(def ? def->m_soulTpye - 1 : 3);
        }
    }
    // Read from curTaskInfo again, because the end-of-chain branch may have replaced the id 0 with
    // the last task's.
    m_preTaskId = curTaskInfo->task_data_id();
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::WuHun);
}

void wuHunMgr::RequestTaskReward(std::int32_t taskId) {
    ProtoNetWorkMessage::c2gs_complete_wuhun_task request;
    request.set_task_data_id(taskId);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_complete_wuhun_task);
}

void wuHunMgr::GetTaskReward(const ProtoNetWorkMessage::gs2c_complete_wuhun_task& data) {
    TaskManager& tasks = TaskManager::instance();
    const std::int32_t id = data.task_data_id();
    if (tasks.m_getDic.ContainsKey(id)) {
        tasks.CompleteWuHunTask(id);
        tasks.m_getDic.Remove(id);
    }
    lastTask = Row(id);
    if (!lastTask) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                  "gs2c_complete_wuhun_task: no WeaponSoulTaskDef row " + std::to_string(id));
        return;
    }
    if (lastTask->m_nextID != 0) {
        const WeaponSoulTaskDef* next = Row(lastTask->m_nextID);
        // Within one soul type the chain runs on without a stop. Otherwise the type is complete
        // and control falls through to the handbook.
        if (next && next->m_soulTpye == lastTask->m_soulTpye) {
            CanAutoAccept = true;
            return;
        }
        CanAutoAccept = false;
    } else {
        TaskListChanged();
    }
    GrowthHooks::ShowSoulsInHandbook()();
}

void wuHunMgr::RequsetActiveWuHun() {
    if (!curTaskInfo)
        return;
    CanNext = true;
    ProtoNetWorkMessage::c2gs_active_wuhun request;
    request.set_wuhun_data_id(m_CurWuHunId);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_active_wuhun);
}

void wuHunMgr::GetActiveWuHun(const ProtoNetWorkMessage::gs2c_active_wuhun&) {
    GameHelpers::playerData().m_wuHun = m_CurWuHunId;
    CanNext = false;
}

bool wuHunMgr::IsOpen() const {
    m_noOpenTips.clear();
    const std::int32_t days = GameHelpers::GetServerOpenDays();
    const std::int32_t need = GameHelpers::GetConstInt(static_cast<eConstDefine>(kOpenDayRow));
    // The day count is raised by one before the test: with need at 3, a count of 1 is still closed
    // and a count of 2 is open.
    if (days + 1 < need) {
        m_noOpenTips = Format(GameHelpers::Language(1011422), need);
        return false;
    }
    const UnlockDef* unlock = UnlockDefManagerInstance::instance().GetDataByID(kUnlockRow);
    // A missing unlock row asks for level 0.
    const std::int32_t level = unlock ? unlock->m_level : 0;
    if (GameHelpers::playerData().m_info.m_level >= level)
        return true;
    m_noOpenTips = GameHelpers::Language(1011555) + Format(GameHelpers::Language(10113), level) +
                   GameHelpers::Language(60103);
    return false;
}

bool wuHunMgr::CanShowDot() const {
    if (!def || !IsOpen() || !curTaskInfo)
        return false;
    const std::int32_t id = curTaskInfo->task_data_id();
    // The first task shows the dot whatever its state.
    if (id == kFirstTask)
        return true;
    if (id == 0)
        return false;
    const WeaponSoulTaskDef* checkTask = Row(id);
    if (!checkTask || checkTask->m_soulTpye != def->m_soulTpye || curTaskInfo->task_state() != 1)
        return false;
    // From here the task is finished and of the shown soul type. The dot appears if it is also the
    // last of that type: no next id, no row for it, or a next row of another type.
    if (checkTask->m_nextID == 0)
        return true;
    const WeaponSoulTaskDef* checkNextTask = Row(checkTask->m_nextID);
    return !checkNextTask || checkNextTask->m_soulTpye != checkTask->m_soulTpye;
}

std::shared_ptr<Task> wuHunMgr::InitWuHunTask() {
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::WuHun);
    // The result is null while the feature is closed, and also when no weapon-soul task is
    // current.
    return IsOpen() ? TaskManager::instance().m_currentWuHunTask : nullptr;
}
