/*
 * Commits a map change: Enter sends the request that fits the kind of change, then Update waits
 * for the server's answer or a timeout. The answer arrives as the ChangeMap_MessageGet event,
 * raised by Processergs2c_change_map once it has stored the new map and line. Over only records
 * it, and the next Update moves the machine on. The subscription must end with the wait, since the
 * event manager calls back into this object.
 */
#include <cstdint>
#include <string>

#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/GameEnums.h"
#include "helpers/GameHelpers.h"
#include "helpers/Vector3SCChange.h"
#include "items/model/Item.h"
#include "net/MapServer.h"
#include "net/NetWorkEventMananger.h"
#include "net/NetworkHelper.h"
#include "platform/Time.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_30xxx.pb.h"
#include "protocol/block_31xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHelper.h"
#include "world/scene/SceneServices.h"
#include "world/scene/SceneSteps.h"

namespace Scene {

namespace {

using ProtoNetWorkMessage::GameCode;

// Leaving an activity map in its PK mode would carry that mode onto the next map.
void PeaceAfterActivity() {
    const PlayerData& player = GameGlobalData::instance().playerData();
    if (player.m_info.m_pkState == static_cast<std::int32_t>(PK_Model::Activity_Model))
        GameHelpers::SendChangeState(PK_Model::Peace_Model);
}

// The compiler does not tie id to M, so each call must name the code that belongs to its message.
// The text form is built only in debug mode.
template <class M>
void SendLogged(const M& msg, GameCode id) {
    MapServer::instance().Send(&msg, id);
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::RunningLog, "MapChangeOverSendMessage + " + msg.ShortDebugString());
}

}  // namespace

MapChangeOverSendMessage::~MapChangeOverSendMessage() {
    Unsubscribe();
}

// Reached from the timeout, Release and the destructor, so the flag makes repeated calls harmless.
// The HasInstance check avoids asking for the event manager when there is none, as may happen at
// shutdown.
void MapChangeOverSendMessage::Unsubscribe() {
    if (!m_subscribed)
        return;
    m_subscribed = false;
    if (NetWEM::HasInstance())
        NetWEM::instance().RemoveEvent(NetWorkEventEnum::ChangeMap_MessageGet, this,
                                       &MapChangeOverSendMessage::Over);
}

void MapChangeOverSendMessage::Enter(SceneStateDataPtr data) {
    m_data = data;
    m_CheckTime = Engine::Time::realTime();
    m_CheckTimeOut = true;
    // Before anything is sent, so a confirmation in this very frame is not missed.
    NetWEM::instance().AddEvent(NetWorkEventEnum::ChangeMap_MessageGet, this,
                                &MapChangeOverSendMessage::Over);
    m_subscribed = true;

    GameGlobalData& global = GameGlobalData::instance();
    MapData& map = global.mapData();
    GameHelpers& helpers = GameHelpers::instance();
    switch (data->m_changeMapType) {
        case ChangeMapTypeEnum::Enter_Game:
            SendLogged(ProtoNetWorkMessage::c2gs_enter_map{}, GameCode::cmd_c2gs_enter_map);
            break;
        case ChangeMapTypeEnum::Port_Map: {
            ProtoNetWorkMessage::c2gs_changemap_at_transport msg;
            // The target map, written by the first-phase reply before it started this change.
            msg.set_map_data_id(map.m_mapID);
            SendLogged(msg, GameCode::cmd_c2gs_changemap_at_transport);
            PeaceAfterActivity();
            break;
        }
        case ChangeMapTypeEnum::Line_Map: {
            ProtoNetWorkMessage::c2gs_change_line msg;
            msg.set_line_id(helpers.NextLines);
            SendLogged(msg, GameCode::cmd_c2gs_change_line);
            break;
        }
        case ChangeMapTypeEnum::Copy_Map: {
            ProtoNetWorkMessage::c2gs_enter_copy_map msg;
            msg.set_copy_id(map.m_copyMapConfigID);
            SendLogged(msg, GameCode::cmd_c2gs_enter_copy_map);
            break;
        }
        case ChangeMapTypeEnum::Npc_Map: {
            ProtoNetWorkMessage::c2gs_transport_by_npc msg;
            msg.set_to_npc_data_id(helpers.NpcMapID);
            SendLogged(msg, GameCode::cmd_c2gs_transport_by_npc);
            break;
        }
        case ChangeMapTypeEnum::Shoes_Map: {
            ProtoNetWorkMessage::c2gs_transfer_shoes msg;
            msg.set_map_data_id(map.m_mapID);
            std::int32_t x = 0, y = 0, z = 0;
            // The arrival position from the first-phase reply, converted back to the server's
            // integer form.
            Vector3SCChange::C2S(global.playerData().m_info.m_pos, x, y, z);
            msg.set_x(x);
            msg.set_y(y);
            msg.set_z(z);
            const eShoesUseType use = AutoRealize::instance().m_useType;
            msg.set_use_type(static_cast<std::int32_t>(use));
            msg.set_use_id(AutoRealize::instance().m_useId);
            if (use == eShoesUseType::AccrossCloudArrow) {
                msg.set_line_id(helpers.NextLines);
                // Used up here, so a later change does not send this line again; EnemyLines is
                // left as it is.
                helpers.NextLines = 0;
            } else if (use == eShoesUseType::EnemyLines) {
                msg.set_line_id(helpers.EnemyLines);
            }
            SendLogged(msg, GameCode::cmd_c2gs_transfer_shoes);
            // Must come before the resets below, because it reads m_isWuHunTask. Either condition
            // is enough: a use type of None with that flag set still gives true. The resets keep
            // this use from leaking into the next transfer.
            data->m_needTaskKeep = use == eShoesUseType::Task || AutoRealize::instance().m_isWuHunTask;
            AutoRealize::instance().m_useType = eShoesUseType::None;
            AutoRealize::instance().m_useId = 0;
            AutoRealize::instance().m_isWuHunTask = false;
            break;
        }
        case ChangeMapTypeEnum::Reel_Map: {
            // Both the hook and the item may be empty; then no request is sent from here.
            const auto& reel = SceneServices::instance().reelItem;
            if (const std::shared_ptr<Item> item = reel ? reel() : nullptr)
                GameHelpers::SendUseItemMsg(*item, 1, 1, true);
            break;
        }
        case ChangeMapTypeEnum::LeaveCopy_Map:
            SendLogged(ProtoNetWorkMessage::c2gs_leave_copy_map{}, GameCode::cmd_c2gs_leave_copy_map);
            if (const auto& again = SceneServices::instance().copies.setCanAgainPre)
                again(true);
            PeaceAfterActivity();
            break;
        case ChangeMapTypeEnum::Arena_Map:
            SendLogged(ProtoNetWorkMessage::c2gs_start_arena{}, GameCode::cmd_c2gs_start_arena);
            break;
        case ChangeMapTypeEnum::Activity_Map:
            SendLogged(ProtoNetWorkMessage::c2gs_enter_map_activity{}, GameCode::cmd_c2gs_enter_map_activity);
            break;
        case ChangeMapTypeEnum::Guild_Copy_Map:
            SendLogged(ProtoNetWorkMessage::c2gs_enter_league{}, GameCode::cmd_c2gs_enter_league);
            break;
        // None also lands here. Nothing is sent, so without a confirmation from elsewhere the wait
        // ends by the timeout in Update.
        default:
            DebugHelper::LogError(DebugTypeEnum::RunningLog, "Unexpected!      [MapChangeOverSendMessage]");
            break;
    }
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerCloseStateChoice);
}

void MapChangeOverSendMessage::Update(SceneStateDataPtr data) {
    // Tested before the clock, so a confirmation that came in before this update wins even when
    // the time has run out. The machine pointer is null once the owning ChangeMap is destroyed.
    if (m_isOver) {
        if (data->m_fsm)
            data->m_fsm->NextState(std::make_shared<SceneChangeOperationOver>());
        return;
    }
    // Clearing the flag makes this run once. Marking the operation over lets ChangeMap remove
    // itself at its next fixed step, and unsubscribing keeps a late confirmation from reaching
    // Over after the change was given up.
    if (m_CheckTimeOut && Engine::Time::realTime() - m_CheckTime > kTimeOutSeconds) {
        m_CheckTimeOut = false;
        data->m_operationOver = true;
        Unsubscribe();
        // The re-login the hint offers must be able to enter the world again, and travel must
        // not wait for a change that is over.
        SceneHelper::ReSetPreLoading();
        NetworkHelper::OpenTimeout();
    }
}

void MapChangeOverSendMessage::Release(SceneStateDataPtr) {
    Unsubscribe();
}

// Runs inside the event call and has no state data at hand, so the step to the next state is left
// to Update. IsFinishDemon is written both ways: a map of another type sets it back to false.
void MapChangeOverSendMessage::Over() {
    m_isOver = true;
    SetLoadingPer(0.9f);
    SceneHelper::ReSetPreLoading();
    SceneHelper::IsFinishDemon = SceneHelper::s_currentMapType == Map_Type::Demonstration;
}

}  // namespace Scene
