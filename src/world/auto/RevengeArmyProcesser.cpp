/*
 * Answers a revenge-army message by asking the map server for a transfer to the place it names.
 * The handler gives up on a missing global state, a running map change, a map id of 0 or a map
 * closed to the player's level; otherwise it notes line, use type and use id locally and sends the
 * same values.
 */
#include "world/auto/RevengeArmyProcesser.h"

#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "world/auto/AutoRealize.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_revenge_army);

namespace NetWorkMessage {

void Processergs2c_revenge_army::process() {
    const ProtoNetWorkMessage::gs2c_revenge_army& msg = *m_ProtoObj;
    if (!GameGlobalData::HasInstance())
        return;
    MapData& map = GameGlobalData::instance().mapData();
    if (map.m_isChangingMap() || msg.map_data_id() == 0)
        return;
    const PlayerData& player = GameGlobalData::instance().playerData();
    GameHelpers& helpers = GameHelpers::instance();
    if (!helpers.CanTransferToMap(msg.map_data_id(), player.m_info.m_level, player.m_zsLevel))
        return;
    // Raised before the request goes out, so a further message is dropped by the check above while
    // the flag stays up.
    map.set_m_isChangingMap(true);
    helpers.EnemyLines = msg.line_id();
    AutoRealize& autoPlay = AutoRealize::instance();
    autoPlay.m_useType = eShoesUseType::EnemyLines;
    autoPlay.m_useId = msg.triangle_index();
    ProtoNetWorkMessage::c2gs_pre_transfer_shoes request;
    request.set_map_data_id(msg.map_data_id());
    request.set_line_id(msg.line_id());
    request.set_x(msg.x());
    request.set_y(msg.y());
    request.set_z(0);
    request.set_use_type(static_cast<std::int32_t>(eShoesUseType::EnemyLines));
    request.set_use_id(msg.triangle_index());
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_transfer_shoes);
}

}  // namespace NetWorkMessage
