/*
 * Walks the character to a task's point and holds one pair of actions, for arrival and for
 * break-off. Starting a route stores the pair, sets m_enabled and begins the walk through
 * AutoRealize; the route hooks below later send a UI event and, if the route is still enabled, end
 * it themselves. Ending a route clears m_enabled before its action runs, so the action may start
 * the next route. A new route overwrites the pair without running the old actions. The file also
 * registers the demon-station hand-in, which is itself such a route.
 */
#include "tasks/TaskAutoRoute.h"

#include <utility>

#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "helpers/Vector3SCChange.h"
#include "net/MapServer.h"
#include "protocol/block_12xxx.pb.h"
#include "tasks/TaskManager.h"
#include "tasks/UGuideData.h"
#include "tasks/model/Task.h"
#include "tasks/npc/TaskNpc.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/WorldExitSteps.h"
#include "world/auto/AutoHooks.h"
#include "world/auto/AutoRealize.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHelper.h"
#include "world/units/NPCBase.h"
#include "world/units/NpcManager.h"
#include "world/units/UnitHooks.h"

void TaskAutoRoute::Walk(const TaskPath& tp) {
    AutoRealize::instance().BeginFindWay(AutoTarget(tp.m_transferId, tp.m_position));
}

void TaskAutoRoute::AutoRoute(const TaskPath& tp, std::function<void()> b, std::function<void()> f,
                              std::int32_t DemonID) {
    AutoRealize& autoPlay = AutoRealize::instance();
    if (autoPlay.AutoFightState()) {
        // The id is passed on only when an auto fight is being broken off; -1 leaves the stored
        // one untouched.
        if (DemonID != -1)
            autoPlay.m_useId = DemonID;
        autoPlay.BeginAutoFight(false, 15);
    }
    // A walk that fails at once breaks itself off: that must end this route, not run the actions
    // of the one before, so the new actions are stored before the walk starts.
    m_break = std::move(b);
    m_finish = std::move(f);
    m_enabled = true;
    Walk(tp);
}

void TaskAutoRoute::AutoTransferToTarget(const TaskPath& tp, std::function<void()> breatAction,
                                         std::function<void()> finishAction, std::int32_t DemonID) {
    (void)DemonID;
    GameGlobalData& global = GameGlobalData::instance();
    // While the map is changing the request is dropped: neither action is stored or run, and a
    // route already set stays as it was. The same goes for a map the role may not enter, checked
    // below.
    if (global.mapData().m_isChangingMap())
        return;
    // A target on the current map needs no jump, so no shoes message is sent.
    if (tp.m_transferId == global.mapData().m_mapID) {
        AutoRoute(tp, std::move(breatAction), std::move(finishAction), -1);
        return;
    }
    const PlayerData& player = global.playerData();
    if (!GameHelpers::instance().CanTransferToMap(tp.m_transferId, player.m_info.m_level, player.m_zsLevel))
        return;
    // The walk is set up before the shoes are asked for, so the actions are already in place
    // whichever way the character gets there.
    AutoRoute(tp, std::move(breatAction), std::move(finishAction), -1);
    ProtoNetWorkMessage::c2gs_pre_transfer_shoes msg;
    msg.set_map_data_id(tp.m_transferId);
    std::int32_t x = 0, y = 0, z = 0;
    Vector3SCChange::C2S(tp.m_position, x, y, z);
    msg.set_x(x);
    msg.set_y(y);
    msg.set_z(z);
    msg.set_use_type(static_cast<std::int32_t>(eShoesUseType::MapPos));
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_transfer_shoes);
    AutoRealize::instance().m_useType = eShoesUseType::MapPos;
}

void TaskAutoRoute::AutoRouteBreak(const TaskPath& tp, std::function<void()> f) {
    AutoRealize& autoPlay = AutoRealize::instance();
    if (autoPlay.AutoFightState())
        autoPlay.BeginAutoFight(false, 15);
    // The action must not be empty: the overload without arguments returns early when m_break is
    // empty, which would leave the route enabled after a break-off.
    m_break = [this] { m_finish = nullptr; };
    m_finish = std::move(f);
    m_enabled = true;
    Walk(tp);
}

void TaskAutoRoute::AutoRouteBreak() {
    if (!m_enabled || !m_break)
        return;
    // Cleared before the action runs; clearing it afterwards would switch off a route the action
    // had just started.
    m_enabled = false;
    // The action may start a new route, which replaces m_break while it runs.
    const std::function<void()> action = m_break;
    action();
}

void TaskAutoRoute::AutoRouteFinish() {
    if (m_enabled && m_finish) {
        m_enabled = false;
        // Copied for the same reason as in the break-off: a route started by the action replaces
        // m_finish while it is still running.
        const std::function<void()> action = m_finish;
        action();
    }
    if (UGuideData::HasInstance()) {
        UGuideData& guide = UGuideData::instance();
        // The lesson ends only if the guide waits for a fly and stands on that very step; with
        // CurrentIndex 3 and FlyGuideIndex 4 it goes on.
        if (guide.IsFlyGuideTager && guide.CurrentIndex == guide.FlyGuideIndex) {
            UIEM::instance().OnEvent(UIEventEnum::OverGuide);
            guide.OverGuide();
        }
    }
}

// Drops both actions without running them, so nothing captured for the last role is called later.
void TaskAutoRoute::Reset() {
    m_break = nullptr;
    m_finish = nullptr;
    m_enabled = false;
}

ORRIN_REGISTER {
    WorldExitSteps::RoleReset().Register("TaskAutoRoute.Reset", [] {
        if (TaskAutoRoute::HasInstance())
            TaskAutoRoute::instance().Reset();
    });
}

ORRIN_REGISTER {
    // Without the task panel nobody hears the events; the route still ends.
    AutoHooks::TaskRouteArrived().Set([] {
        if (TaskAutoRoute::HasInstance() && TaskAutoRoute::instance().enabled()) {
            UIEM::instance().OnEvent(UIEventEnum::TaskFindWayFinish);
            // A listener may already have ended the route during the event, which clears enabled;
            // checking again keeps the finish action from running twice.
            if (TaskAutoRoute::instance().enabled())
                TaskAutoRoute::instance().AutoRouteFinish();
        }
    });
    AutoHooks::TaskRouteBroken().Set([] {
        if (TaskAutoRoute::HasInstance() && TaskAutoRoute::instance().enabled()) {
            UIEM::instance().OnEvent(UIEventEnum::TaskFindWayBreakOff);
            // Same check as on arrival, here for the break action.
            if (TaskAutoRoute::instance().enabled())
                TaskAutoRoute::instance().AutoRouteBreak();
        }
    });
    AutoHooks::DemonStationHandIn().Set(
        [](const std::function<void(std::int32_t)>& use, const std::function<void()>& stopWalk) {
            if (!TaskManager::HasInstance() || !NpcManager::HasInstance())
                return;
            NpcManager& npcs = NpcManager::instance();
            TaskManager& tasks = TaskManager::instance();
            std::vector<std::shared_ptr<Task>> list;
            if (NPCBase* current = npcs.CurrentNpc.Get())
                list = tasks.GetTaskListByNpc(current->Info().m_configID);
            // With no current NPC, or none of its tasks found, the lookup falls back to the NPC id
            // that TaskAutoProcess left for a weapon-soul task.
            if (list.empty())
                list = tasks.GetTaskListByNpc(npcs.WuHunTaskNpcId);
            // Only the front task is considered. It must be ready to complete and have a hand-in
            // point, and the finish flag must be set; otherwise nothing has been changed yet and
            // the hook can be tried again.
            if (list.empty() || !list.front() || list.front()->m_taskState != TaskState::TaskCanComplete ||
                !list.front()->m_complete || !SceneHelper::IsFinishDemon)
                return;
            // Cleared at once, so a second call does not hand the same task in again.
            SceneHelper::IsFinishDemon = false;
            const std::shared_ptr<Task> task = list.front();
            TaskNpc::g_data = task;
            use(task->taskId());
            // The stored id is still needed for this test, so it is reset only afterwards.
            // Resetting it keeps a later hand-in from falling back to this NPC.
            if (npcs.WuHunTaskNpcId != 0)
                task->Process();
            npcs.WuHunTaskNpcId = 0;
            // The old walk is stopped before the new route is stored; in the other order the stop
            // could break off the hand-in route.
            stopWalk();
            // The id is copied out so the arrival action can find the NPC afresh without holding
            // on to the task. If the NPC is not there on arrival, the action does nothing.
            const std::int32_t endNpc = task->endNpc();
            TaskAutoRoute::instance().AutoRoute(
                *task->m_complete, [] { TaskNpc::g_data.reset(); },
                [endNpc] {
                    NpcManager& registry = NpcManager::instance();
                    NPCBase* npc = registry.Find(endNpc);
                    if (!npc)
                        return;
                    registry.CurrentNpc = Engine::Ref<NPCBase>(npc);
                    UIManager::instance().CloseAllUI();
                    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, false, {});
                    npc->OnClick();
                },
                task->taskId());
        });
}

ORRIN_REGISTER {
    UnitHooks::RouteThen().Set([](std::int32_t mapId, Engine::Vector3 pos, std::function<void()> then) {
        // The callback runs on arrival; if the walk is broken off it is forgotten and the caller
        // is not told.
        TaskAutoRoute::instance().AutoRouteBreak(TaskPath{mapId, pos}, std::move(then));
    });
}
