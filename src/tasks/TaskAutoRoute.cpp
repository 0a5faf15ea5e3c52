#include "tasks/TaskAutoRoute.h"

#include <utility>

#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "helpers/Vector3SCChange.h"
#include "net/MapServer.h"
#include "protocol/block_12xxx.pb.h"
#include "tasks/UGuideData.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/units/UnitHooks.h"

void TaskAutoRoute::Walk(const TaskPath& tp) {
    AutoRealize::instance().BeginFindWay(AutoTarget(tp.m_transferId, tp.m_position));
}

void TaskAutoRoute::AutoRoute(const TaskPath& tp, std::function<void()> b, std::function<void()> f,
                              std::int32_t DemonID) {
    AutoRealize& autoPlay = AutoRealize::instance();
    if (autoPlay.AutoFightState()) {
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
    if (global.mapData().m_isChangingMap())
        return;
    if (tp.m_transferId == global.mapData().m_mapID) {
        AutoRoute(tp, std::move(breatAction), std::move(finishAction), -1);
        return;
    }
    const PlayerData& player = global.playerData();
    if (!GameHelpers::instance().CanTransferToMap(tp.m_transferId, player.m_info.m_level, player.m_zsLevel))
        return;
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
    m_break = [this] { m_finish = nullptr; };
    m_finish = std::move(f);
    m_enabled = true;
    Walk(tp);
}

void TaskAutoRoute::AutoRouteBreak() {
    if (!m_enabled || !m_break)
        return;
    m_enabled = false;
    // The action may start a new route, which replaces m_break while it runs.
    const std::function<void()> action = m_break;
    action();
}

void TaskAutoRoute::AutoRouteFinish() {
    if (m_enabled && m_finish) {
        m_enabled = false;
        const std::function<void()> action = m_finish;
        action();
    }
    if (UGuideData::HasInstance()) {
        UGuideData& guide = UGuideData::instance();
        if (guide.IsFlyGuideTager && guide.CurrentIndex == guide.FlyGuideIndex) {
            UIEM::instance().OnEvent(UIEventEnum::OverGuide);
            guide.OverGuide();
        }
    }
}

void TaskAutoRoute::Reset() {
    m_break = nullptr;
    m_finish = nullptr;
    m_enabled = false;
}

ORRIN_REGISTER {
    UnitHooks::RouteThen().Set([](std::int32_t mapId, Engine::Vector3 pos, std::function<void()> then) {
        TaskAutoRoute::instance().AutoRouteBreak(TaskPath{mapId, pos}, std::move(then));
    });
}
