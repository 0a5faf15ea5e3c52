/*
 * Decides whether god casting is open and affordable, sends the cast and revert requests, and
 * applies their replies to the items. Both kinds of request put their uid on one shared queue, and
 * each reply takes the front uid off it, so the order of sending is what ties a reply to its item.
 * A successful reply changes the item's level first and then raises GodCastResult, on which the
 * page redraws.
 */
#include "equip/godcast/GodCastMgr.h"

#include <string>

#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "config/tables/GlobalTunables.h"
#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/model/eItemType.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/WorldExitSteps.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::GameCode;

// The material count the row asks at a god-cast level: the number after the comma of the
// level's ";"-entry; -1 when there is none.
std::int64_t CostAt(const GodCastDef& row, int level) {
    const std::vector<std::string> entries = TableHelper::NormalDecode(row.m_cost);
    // Level 0 reads the first entry, so the result is the price of going from the given level to
    // the next.
    if (level < 0 || static_cast<std::size_t>(level) >= entries.size())
        return -1;
    const auto comma = entries[level].find(',');
    std::int32_t count = 0;
    // An entry that has no comma or no readable number counts as having no price, so the caller
    // never takes it for a free cast.
    if (comma == std::string::npos ||
        !TableHelper::TryParseInt32(std::string_view(entries[level]).substr(comma + 1), count))
        return -1;
    return count;
}

}  // namespace

bool GodCastMgr::IsOpen() const {
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(kOpenDayRow);
    const std::int64_t days = row ? row->m_value_int : 0;
    // The feature opens once the day count reaches the row's value less one: a value of 8 opens it
    // at a count of 7. A missing row counts as 0, which any count from -1 up satisfies.
    return GameHelpers::GetServerOpenDays() >= days - 1;
}

std::vector<std::shared_ptr<Item>> GodCastMgr::Candidates() {
    const PlayerData& player = GameHelpers::playerData();
    std::vector<std::shared_ptr<Item>> pieces;
    // Slots may be empty, so the item is tested before its type and flag are read.
    for (const EquipMent& slot : player.m_equips.m_equips)
        if (slot.m_Item && slot.m_Item->GetItemType() != static_cast<int>(eItemType::HONOR_ITEM) &&
            slot.m_Item->CanGodCast() != 0)
            pieces.push_back(slot.m_Item);
    for (const auto& item : player.m_items.GetPackageTypeItem(eItemType::EQUIP_ITEM))
        if (item && item->CanGodCast() == 1)
            pieces.push_back(item);
    return pieces;
}

bool GodCastMgr::CheckCanGodCast() const {
    if (!IsOpen())
        return false;
    const std::int64_t held = GameHelpers::playerData().m_items.GetPackageIDItemNum(kMaterialItem);
    for (const auto& piece : Candidates()) {
        // A piece at the top level has no next cast to pay for.
        if (piece->GodCastLevel() == MAXLEVEL)
            continue;
        const GodCastDef* row = GodCastDefManagerInstance::instance().GetDataByID(piece->ItemID());
        if (!row)
            continue;
        const std::int64_t need = CostAt(*row, piece->GodCastLevel());
        // The -1 for "no price" has to be ruled out first, since any held count would pass against
        // it. Each piece is compared with the whole stock on its own: with 10 held, two pieces
        // needing 8 each both qualify.
        if (need >= 0 && held >= need)
            return true;
    }
    return false;
}

void GodCastMgr::RequestGodCast(std::int32_t index, std::int64_t Id) {
    ProtoNetWorkMessage::c2gs_equip_godcast msg;
    msg.set_index(index);
    msg.set_equip_id(Id);
    m_curId = Id;
    // Queued before the send, in sending order. Casts and reverts share the queue: after a cast of
    // A and a revert of B, the first reply takes A and the second B.
    m_pending.push_back(Id);
    MapServer::instance().Send(&msg, GameCode::cmd_c2gs_equip_godcast);
}

void GodCastMgr::RequestGodCastRevert(std::int32_t index, std::int64_t Id) {
    ProtoNetWorkMessage::c2gs_equip_godcast_revert msg;
    msg.set_index(index);
    msg.set_equip_id(Id);
    m_curId = Id;
    m_pending.push_back(Id);
    MapServer::instance().Send(&msg, GameCode::cmd_c2gs_equip_godcast_revert);
}

std::shared_ptr<Item> GodCastMgr::TakeRequested(const char* reply) {
    if (m_pending.empty()) {
        DebugHelper::LogError(DebugTypeEnum::UI, std::string(reply) + " without a request");
        return nullptr;
    }
    const std::int64_t id = m_pending.front();
    // The uid is removed even if the item can no longer be found; otherwise every later reply
    // would be matched one request too early.
    m_pending.pop_front();
    const PlayerData& player = GameHelpers::playerData();
    if (auto worn = player.m_equips.GetEquipMentItemByID(id))
        return worn;
    return player.m_items.GetPackageItemByID(id);
}

void GodCastMgr::GodCastResult(const ProtoNetWorkMessage::gs2c_equip_godcast& message) {
    // Taken before the return code is looked at, because a refused request has been answered too
    // and must leave the queue.
    const std::shared_ptr<Item> item = TakeRequested("gs2c_equip_godcast");
    if (message.ret_code() != 0) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011662));
        return;
    }
    // The new level is counted up locally rather than read from the message. If the item is gone,
    // the event is still raised so that the page can refresh.
    if (item)
        item->set_GodCastLevel(item->GodCastLevel() + 1);
    UIEM::instance().OnEvent(UIEventEnum::GodCastResult);
}

void GodCastMgr::GodCastRevertResult(const ProtoNetWorkMessage::gs2c_equip_godcast_revert& message) {
    const std::shared_ptr<Item> item = TakeRequested("gs2c_equip_godcast_revert");
    // Code 1 has its own message, other non-zero codes end silently, and 0 takes the item back to
    // level 0 whatever level it had.
    if (message.ret_code() == 1) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70094));
        return;
    }
    if (message.ret_code() != 0)
        return;
    if (item)
        item->set_GodCastLevel(0);
    UIEM::instance().OnEvent(UIEventEnum::GodCastResult);
}

// The queue is emptied on a role reset and after a reconnect. The reconnect step checks
// HasInstance first, so it does not create the manager merely to clear it.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("GodCastMgr.ClearPending",
                                         [] { GodCastMgr::instance().ClearPending(); });
    WorldExitSteps::Reconnected().Register("GodCastMgr.ClearPending", [] {
        if (GodCastMgr::HasInstance())
            GodCastMgr::instance().ClearPending();
    });
}
