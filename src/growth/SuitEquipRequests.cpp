/*
 * Sends the take-off requests of two equipment managers, which share one full-bag warning. Each
 * call warns if needed, records the item id in its manager, then sends the request. The item id
 * stays on the client, since the messages name the piece by its part.
 */
#include "app/net/MapServer.h"
#include "config/tables/SoulsArtifacts.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "growth/BaEquipMgr.h"
#include "growth/SamsaraMgr.h"
#include "helpers/GameHelpers.h"
#include "items/store/ItemManager.h"
#include "protocol/block_323xx.pb.h"
#include "protocol/block_324xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

// The piece comes back into the bag: a full bag is told, and the server decides.
void WarnFullBag() {
    const ItemManager& bag = GameHelpers::playerData().m_items;
    // With 50 slots, 50 items bring the message and 49 do not. It only informs: the caller goes on
    // and sends the request either way.
    if (bag.CurGridNum() <= bag.ItemCount())
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70094));
}

}  // namespace

void BaEquipMgr::ReqEquipDown(std::int32_t itemId, std::int64_t, std::int32_t part) {
    WarnFullBag();
    // Recorded before the send, so the id is in place by the time a reply is handled.
    m_takeOffItemId = itemId;
    ProtoNetWorkMessage::c2gs_ba_equip_down request;
    // The type comes from the manager's current selection, not from the caller, so m_curType must
    // match the piece being taken off.
    request.set_type(m_curType);
    request.set_part(part);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_ba_equip_down);
}

void SamsaraMgr::ReqEquipDown(std::int32_t itemId, std::int64_t, std::int32_t part) {
    WarnFullBag();
    m_takeOffItemId = itemId;
    ProtoNetWorkMessage::c2gs_samsara_equip_down request;
    request.set_part(part);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_samsara_equip_down);
}
