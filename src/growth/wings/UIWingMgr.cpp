/*
 * Keeps the client's record of worn wing pieces and answers questions about it from the config
 * tables. Requests only send; the record changes when the matching Rec method handles the reply.
 * Taking a piece on needs state between the two, because the new piece's id and the replaced piece
 * are remembered at request time and used on the reply. After each change to m_infoList,
 * RebuildLists must run before events are raised, since listeners and the rank methods may read
 * the derived lists.
 */
#include "growth/wings/UIWingMgr.h"

#include <algorithm>
#include <limits>

#include "activity/hub/ActivityManager.h"
#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/DebugHelper.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/model/eItemType.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::GameCode;

// "stage;level" of a piece's need; false when the cell does not read.
bool Requirement(const WingEquipmentDef& row, std::int32_t& stage, std::int32_t& level) {
    const auto parts = SplitCell(row.m_wingRequirement, ';');
    stage = level = 0;
    return parts.size() >= 2 && TableHelper::TryParseInt32(parts[0], stage) &&
           TableHelper::TryParseInt32(parts[1], level);
}

const WingEquipmentDef* Piece(std::int32_t itemId) {
    return WingEquipmentDefManagerInstance::instance().GetDataByID(itemId);
}

}  // namespace

// With "0;8" only the server's age counts, and the feature opens once GetServerOpenDays returns 7,
// because the first day is counted as 1. With "1;3" the server needs at least one merge and
// GetServerMergeDays must return 2 or more.
bool UIWingMgr::isOpen() {
    // Cleared on each call, so an earlier reason does not remain after opening. It also stays
    // empty when the rule cannot be read.
    _wingSuitOpenStr.clear();
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(158);
    const auto parts = row ? SplitCell(row->m_value_list, ';') : std::vector<std::string_view>{};
    std::int32_t mergeTimes = 0;
    std::int32_t days = 0;
    if (parts.size() < 2 || !TableHelper::TryParseInt32(parts[0], mergeTimes) ||
        !TableHelper::TryParseInt32(parts[1], days)) {
        // Without its rule the feature stays closed rather than opening by accident.
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  "ConstDefine 158: no wing equipment opening rule");
        return false;
    }
    // A merge count other than 0 switches the rule to days since the merge. The server's opening
    // age is then not considered.
    if (mergeTimes != 0) {
        if (ActivityManager::instance().MergerServerTimes >= mergeTimes &&
            GameHelpers::GetServerMergeDays() + 1 >= days)
            return true;
        _wingSuitOpenStr = Format(GameHelpers::Language(1011547), mergeTimes, days);
        return false;
    }
    if (GameHelpers::GetServerOpenDays() + 1 >= days)
        return true;
    _wingSuitOpenStr = Format(GameHelpers::Language(1011425), days);
    return false;
}

bool UIWingMgr::isShowMark(std::int32_t itemId) const {
    const WingEquipmentDef* row = Piece(itemId);
    if (!row) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  "出错了，要检测翼装上升箭头物品不存在id为：" + std::to_string(itemId));
        return false;
    }
    // The same item is already worn, so it cannot be an improvement on itself.
    if (std::find(m_idList.begin(), m_idList.end(), itemId) != m_idList.end())
        return false;
    const WingEquipmentDef* worn = GetWingClothInfoByPlace(row->m_place);
    // The level must be strictly higher, so a different piece of equal level gets no arrow. A worn
    // piece without a config row counts as an empty place.
    return !worn || worn->m_level < row->m_level;
}

bool UIWingMgr::isShowMask(std::int32_t itemId) const {
    const WingDef* wing =
        WingDefManagerInstance::instance().GetDataByID(GameHelpers::playerData().m_info.m_wings);
    if (!wing)
        return true;
    const WingEquipmentDef* piece = Piece(itemId);
    std::int32_t stage = 0;
    std::int32_t level = 0;
    // A piece without a row or a readable need is left unmasked, whereas a player without a wing
    // gets the mask for every piece.
    if (!piece || !Requirement(*piece, stage, level))
        return false;
    // A need of "3;5" becomes 35. A wing of quality 3 and level 4 gives 34 and is masked; level 5
    // gives 35 and is not.
    return wing->m_quality * 10 + wing->m_level < stage * 10 + level;
}

const WingEquipmentDef* UIWingMgr::GetWingClothInfoByPlace(std::int32_t place) const {
    for (const auto& info : m_infoList)
        if (info.index() == place)
            return Piece(info.item_id());
    return nullptr;
}

// Levels 5, 3, 4 and 3 give rank 3. A worn piece without a config row counts as 0 and pulls the
// whole suit down to 0.
std::int32_t UIWingMgr::GetGMId() const {
    if (m_idList.size() != kPlaces)
        return 0;
    std::int32_t rank = std::numeric_limits<std::int32_t>::max();
    for (std::int32_t id : m_idList) {
        const WingEquipmentDef* row = Piece(id);
        rank = std::min(rank, row ? row->m_level : 0);
    }
    return rank;
}

// Counts worn pieces of at least the given level: with levels 5, 3, 4 and 3, rank 4 gives 2.
// Pieces without a row are left out even for rank 0.
std::int32_t UIWingMgr::GetCurRankCount(std::int32_t rankId) const {
    std::int32_t count = 0;
    for (std::int32_t id : m_idList)
        if (const WingEquipmentDef* row = Piece(id); row && row->m_level >= rankId)
            ++count;
    return count;
}

// Reads the bag anew on each call and returns a reference to the member, so the next call replaces
// what an earlier caller still refers to.
const std::vector<std::shared_ptr<Item>>& UIWingMgr::GetWingEquips() {
    m_wingEquips = GameHelpers::playerData().m_items.GetPackageTypeItem(eItemType::WING_SUIT);
    return m_wingEquips;
}

void UIWingMgr::ReqWingEquipInfo() {
    const ProtoNetWorkMessage::c2gs_wing_equip_info request;
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_wing_equip_info);
}

// The request carries only the bag position. The id and the piece now in the target place are kept
// here for RecWingEquipTakeOn, and a second request before the reply overwrites them.
void UIWingMgr::ReqWingEquipTakeOn(const Item& item) {
    ProtoNetWorkMessage::c2gs_wing_equip_on request;
    request.set_index(item.PackagePos());
    _oldItemInfo.reset();
    m_equipId = item.ItemID();
    if (const WingEquipmentDef* row = Piece(m_equipId))
        for (const auto& info : m_infoList)
            if (info.index() == row->m_place)
                _oldItemInfo = std::make_shared<ProtoNetWorkMessage::item_info>(info);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_wing_equip_on);
}

void UIWingMgr::ReqWingEquipTakeOff(std::int32_t part) {
    ProtoNetWorkMessage::c2gs_wing_equip_down request;
    request.set_part(part);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_wing_equip_down);
}

void UIWingMgr::ReqWingEquipDeCompouse(const std::vector<std::int32_t>& indexes) {
    ProtoNetWorkMessage::c2gs_wing_equip_decompose request;
    for (std::int32_t i : indexes)
        request.add_indexes(i);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_wing_equip_decompose);
}

// m_idList and m_typeLsit are never edited on their own, which keeps their order and length equal
// to those of m_infoList.
void UIWingMgr::RebuildLists() {
    m_idList.clear();
    m_typeLsit.clear();
    for (const auto& info : m_infoList) {
        m_idList.push_back(info.item_id());
        m_typeLsit.push_back(info.index());
    }
}

// Replaces the whole record instead of merging into it, so pieces absent from the message are no
// longer worn.
void UIWingMgr::RecWingEquipInfo(const ProtoNetWorkMessage::gs2c_wing_equip_info& msg) {
    m_strongId = msg.level();
    m_strongProgress = msg.exp();
    m_infoList.assign(msg.wing_equips().begin(), msg.wing_equips().end());
    RebuildLists();
    UIEM::instance().OnEvent(UIEventEnum::WingClothFresh);
}

void UIWingMgr::RecWingEquipTakeOn(const ProtoNetWorkMessage::gs2c_wing_equip_on& msg) {
    if (msg.ret_code() != 0)
        return;
    ItemManager& bag = GameHelpers::playerData().m_items;
    // The new piece leaves its bag position first, because the replaced piece is put into that
    // same position below.
    bag.RemoveItem(msg.index());
    const WingEquipmentDef* row = Piece(m_equipId);
    const std::int32_t place = row ? row->m_place : 0;
    ProtoNetWorkMessage::item_info worn;
    worn.set_item_id(m_equipId);
    worn.set_index(place);
    // Clears the place before the new piece is added, so that a place holds one piece. The count
    // in GetGMId depends on this.
    std::erase_if(m_infoList, [place](const auto& info) { return info.index() == place; });
    m_infoList.push_back(worn);
    RebuildLists();
    // Raised with the worn lists already up to date but the replaced piece not yet back in the
    // bag. WingClothFresh follows once both are done.
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::WingEquipStateChange, place);
    if (_oldItemInfo) {
        auto old = std::make_shared<Item>(_oldItemInfo->item_id());
        old->set_PackagePos(msg.index());
        bag.AddItem(old, false);
        _oldItemInfo.reset();
    }
    UIEM::instance().OnEvent(UIEventEnum::WingClothFresh);
}

void UIWingMgr::RecWingEquipTakeOff(const ProtoNetWorkMessage::gs2c_wing_equip_down& msg) {
    // Code 1 is the one failure the player is told about; other non-zero codes end without a
    // message.
    if (msg.ret_code() == 1) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70094));
        return;
    }
    if (msg.ret_code() != 0)
        return;
    std::shared_ptr<Item> back;
    const auto it = std::find_if(m_infoList.begin(), m_infoList.end(),
                                 [&](const auto& info) { return info.index() == msg.part(); });
    if (it != m_infoList.end()) {
        // The bag item is built before the erase, which invalidates the iterator it reads from.
        back = std::make_shared<Item>(it->item_id(), 1);
        back->set_PackagePos(msg.index());
        m_infoList.erase(it);
    }
    RebuildLists();
    if (back)
        GameHelpers::playerData().m_items.AddItem(back, false);
    UIEM::instance().OnEvent(UIEventEnum::WingClothFresh);
}

void UIWingMgr::RecWingEquipDeCompouse(const ProtoNetWorkMessage::gs2c_wing_equip_decompose& msg) {
    if (msg.ret_code() != 0) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  "翼装分解失败，错误码为：" + std::to_string(msg.ret_code()));
        return;
    }
    // The reply carries the resulting experience and level, not the gain, so both are assigned and
    // not added.
    m_strongProgress = msg.exp();
    m_strongId = msg.level();
    UIEM::instance().OnEvent(UIEventEnum::WingDecompouseBack);
}

// Adds the worn-piece query to the first requests on entering the game. Until its reply arrives
// the lists are empty, and isShowMark sees each place as free.
ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("UIWingMgr.ReqWingEquipInfo",
                                             [] { UIWingMgr::instance().ReqWingEquipInfo(); });
}
