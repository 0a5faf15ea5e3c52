/*
 * Sends the put-on, take-off, compose and decompose requests and applies their replies to the bag
 * and the worn lists. Put-on and take-off share one record of the request in flight: the Req
 * methods fill it, the Rec methods finish the change from it, and m_pending keeps a second request
 * from overwriting it. Compose and decompose do not use that record. The queries for the pages
 * rebuild a member container on each call and return a reference to it, so a result holds only
 * until the next call. After a change, UI events tell the pages to read again.
 */
#include "growth/basuit/BaEquipMgr.h"

#include <algorithm>
#include <string>

#include "config/TableHelper.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "items/store/ItemManager.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "protocol/block_323xx.pb.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "world/WorldExitSteps.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::GameCode;

// Null when the table has no such id; the callers in this file test for that before using the row.
const BaEquipmentDef* Row(std::int32_t id) {
    return BaEquipmentDefManagerInstance::instance().GetDataByID(id);
}

using FloatingText::Post;

// "id,count,bind;..." covered in full by the bag; an entry that does not parse cannot be paid.
bool Payable(std::string_view consume) {
    // Every entry is compared with the bag on its own and the first shortfall ends the check: for
    // "5,3;6,1" with three of item 5 and none of item 6, the second entry fails as 0 < 1. A text
    // that decodes to no entries counts as payable.
    const ItemManager& bag = GameHelpers::playerData().m_items;
    for (const std::string& entry : TableHelper::NormalDecode(consume)) {
        const std::vector<std::int32_t> parts = TableHelper::NormalDecodeToInt(entry, ',');
        if (parts.size() < 2 || bag.GetPackageIDItemNum(parts[0]) < parts[1])
            return false;
    }
    return true;
}

}  // namespace

BaEquipMgr::BaEquipMgr() = default;

// The pointer leads into the player's own worn list, so writing through it changes the worn piece.
// Use it at once and do not keep it across a change of that list.
ProtoNetWorkMessage::item_info* BaEquipMgr::Worn(std::int32_t type, std::int32_t part) {
    for (const auto& ba : GameHelpers::playerData().m_BaEquips)
        if (ba && ba->type() == type)
            for (auto& item : *ba->mutable_items())
                if (item.index() == part)
                    return &item;
    return nullptr;
}

// Part 8 is paired with slot 9 and part 4 with slot 10; any other part, 9 and 10 included, is
// returned unchanged. For part 8 with item 5003 in slot 8 and 5001 in slot 9 the answer is 9; with
// equal ids it is 8.
std::int32_t BaEquipMgr::ChooseSlot(std::int32_t type, std::int32_t part) {
    std::int32_t second = 0;
    if (part == 8)
        second = 9;
    else if (part == 4)
        second = 10;
    else
        return part;
    const PlayerData& player = GameHelpers::playerData();
    const ProtoNetWorkMessage::item_info* left = player.GetBaEquipMent(type, part);
    const ProtoNetWorkMessage::item_info* right = player.GetBaEquipMent(type, second);
    if (!left)
        return part;
    if (!right)
        return second;
    // Both worn: the weaker piece (the lower id) makes room; a tie keeps the first slot.
    return left->item_id() > right->item_id() ? second : part;
}

bool BaEquipMgr::ReqEquipOn(std::int32_t equipId, std::int64_t m_id, std::int32_t packPos,
                            std::int32_t part) {
    // The fields below hold a single request. Overwriting them before the reply came would make
    // the reply book the wrong piece.
    if (m_pending) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, "ba suit: a put-on waits for the last request", false);
        return false;
    }
    const BaEquipmentDef* row = Row(equipId);
    if (m_curBaEquipType == 0 && row)
        m_curBaEquipType = row->m_type;
    // The piece goes to its own suit, whichever suit the page shows.
    m_preType = row ? row->m_type : m_curBaEquipType;
    // Kept because RecEquipOn writes this uuid into the worn entry.
    m_EquipID = m_id;
    // The slot is settled once, here, and remembered in m_prePart, so the request and the later
    // booking name the same slot. It needs m_preType, which is why the type is worked out first.
    const std::int32_t slot = ChooseSlot(m_preType, part);
    m_curEquipId = equipId;
    m_prePackPos = packPos;
    m_prePart = slot;
    // The whole record is in place before Send, as the reply handler relies on it.
    m_pending = true;
    ProtoNetWorkMessage::c2gs_ba_equip_on request;
    request.set_index(packPos);
    request.set_part(slot);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_ba_equip_on);
    return true;
}

void BaEquipMgr::RecEquipOn(const ProtoNetWorkMessage::gs2c_ba_equip_on& reply) {
    // Cleared before the return code is looked at, so a refused put-on also lets the next request
    // through; bag and worn list then stay as they were.
    m_pending = false;
    if (reply.ret_code() != 0)
        return;
    PlayerData& player = GameHelpers::playerData();
    // The bag cell has to be emptied before the old piece comes back. If reply.index() is the same
    // cell, removing afterwards would take out the returned piece.
    player.m_items.RemoveItem(m_prePackPos);
    if (ProtoNetWorkMessage::item_info* worn = Worn(m_preType, m_prePart)) {
        // A swap: each piece keeps its own uuid.
        ProtoNetWorkMessage::item_info back;
        // The old id and uuid are copied out before the worn entry is overwritten below. The entry
        // keeps its index, so the new piece sits in the same slot.
        back.set_item_id(worn->item_id());
        back.set_id(worn->id());
        back.set_count(1);
        back.set_index(reply.index());
        player.m_items.AddItem(std::make_shared<Item>(back));
        worn->set_item_id(m_curEquipId);
        worn->set_id(m_EquipID);
    } else {
        ProtoNetWorkMessage::item_info info;
        info.set_item_id(m_curEquipId);
        info.set_index(m_prePart);
        info.set_id(m_EquipID);
        player.AddBaEquipDataByType(m_preType, info);
    }
    UIEM::instance().OnEvent(UIEventEnum::BaEuipFreshShow);
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::BaEquipInBagStateFresh, m_prePart);
}

bool BaEquipMgr::ReqEquipDown(std::int32_t iteId, std::int64_t _EquipID, std::int32_t part) {
    if (m_pending) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, "ba suit: a take-off waits for the last request", false);
        return false;
    }
    if (GameHelpers::playerData().GetNullBoxCount() <= 0)
        Post(70094);
    // RecEquipDown rebuilds the bag piece from this id and uuid, so the caller must pass those of
    // the piece really worn in this part.
    m_EquipID = _EquipID;
    m_curEquipId = iteId;
    m_prePart = part;
    m_preType = m_curBaEquipType;
    m_pending = true;
    ProtoNetWorkMessage::c2gs_ba_equip_down request;
    request.set_type(m_curBaEquipType);
    request.set_part(part);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_ba_equip_down);
    return true;
}

void BaEquipMgr::RecEquipDown(const ProtoNetWorkMessage::gs2c_ba_equip_down& reply) {
    // As with put-on, a refusal frees the next request too. Any non-zero code posts the same text
    // as the full-bag check, and the piece stays worn.
    m_pending = false;
    if (reply.ret_code() != 0) {
        Post(70094);
        return;
    }
    PlayerData& player = GameHelpers::playerData();
    // The reply says which worn entry goes and which bag cell is filled; what the piece is comes
    // from the stored record.
    player.RemoveBaEquipMent(reply.type(), reply.part());
    ProtoNetWorkMessage::item_info back;
    back.set_item_id(m_curEquipId);
    back.set_id(m_EquipID);
    back.set_count(1);
    back.set_index(reply.index());
    player.m_items.AddItem(std::make_shared<Item>(back));
    UIEM::instance().OnEvent(UIEventEnum::BaEuipFreshShow);
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::BaEquipInBagStateFresh, m_prePart);
}

// Does not look at m_pending, so a compose may go out while a put-on or take-off is still waiting.
void BaEquipMgr::ReqCompouse(std::int32_t id) {
    ProtoNetWorkMessage::c2gs_ba_equip_compose request;
    request.set_id(id);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_ba_equip_compose);
}

// Only raises the refresh events; neither the bag nor the worn lists are changed here.
void BaEquipMgr::RecCompouse(const ProtoNetWorkMessage::gs2c_ba_equip_compose& reply) {
    if (reply.ret_code() != 0)
        return;
    UIEM::instance().OnEvent(UIEventEnum::BaEquipCompouseFresh);
    UIEM::instance().OnEvent(UIEventEnum::BaEuipFreshShow);
}

// Takes bag positions, not item ids; DecompouseIndexes gives them in this form.
void BaEquipMgr::ReqDecompouse(const std::vector<std::int32_t>& indexs) {
    ProtoNetWorkMessage::c2gs_ba_equip_decompose request;
    for (std::int32_t i : indexs)
        request.add_indexes(i);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_ba_equip_decompose);
}

void BaEquipMgr::RecDecompouse(const ProtoNetWorkMessage::gs2c_ba_equip_decompose& reply) {
    if (reply.ret_code() != 0)
        return;
    // Emptied before the events go out, so listeners that read the selection find it empty. After
    // a refusal the selection is kept.
    SelectItemList.clear();
    UIEM::instance().OnEvent(UIEventEnum::BaEquipDecompouseFresh);
    UIEM::instance().OnEvent(UIEventEnum::BaEquipDecompouseHide);
    UIEM::instance().OnEvent(UIEventEnum::BaEuipFreshShow);
}

std::vector<std::int32_t> BaEquipMgr::DecompouseIndexes() const {
    // A chosen piece may have left its cell since (used, moved, sold): only cells that still hold
    // it go out, so nothing else is broken up.
    const ItemManager& bag = GameHelpers::playerData().m_items;
    std::vector<std::int32_t> indexes;
    for (const auto& item : SelectItemList) {
        if (!item)
            continue;
        const std::shared_ptr<Item> there = bag.GetItem(item->PackagePos());
        // The uuid decides, not the position alone: if piece 900 was chosen in cell 12 and cell 12
        // now holds piece 901, cell 12 is left out.
        if (there && there->ID() == item->ID())
            indexes.push_back(item->PackagePos());
    }
    return indexes;
}

bool BaEquipMgr::AddSelectItem(const std::shared_ptr<Item>& item) {
    // With 11 pieces chosen one more is taken; with 12 the call answers false and the selection
    // stays as it is.
    if (!item || SelectItemList.size() >= kMaxSelect)
        return false;
    SelectItemList.push_back(item);
    return true;
}

std::vector<std::int64_t> BaEquipMgr::m_SelectIdList() const {
    std::vector<std::int64_t> ids;
    ids.reserve(SelectItemList.size());
    for (const auto& item : SelectItemList)
        if (item)
            ids.push_back(item->ID());
    return ids;
}

bool BaEquipMgr::isShowMark(std::int32_t baId) const {
    const BaEquipmentDef* row = Row(baId);
    if (!row)
        return false;
    const PlayerData& player = GameHelpers::playerData();
    // A slot counts as improvable when it is empty or holds a lower id; an equal id gives no mark.
    const auto better = [&](std::int32_t slot) {
        const ProtoNetWorkMessage::item_info* worn = player.GetBaEquipMent(row->m_type, slot);
        return !worn || worn->item_id() < baId;
    };
    // One improvable slot of the pair is enough: piece 5002 is marked when slot 10 holds 5003 and
    // slot 4 holds 5001, but not when both hold 5002.
    if (row->m_place == 4 || row->m_place == 10)
        return better(10) || better(4);
    if (row->m_place == 8 || row->m_place == 9)
        return better(9) || better(8);
    return better(row->m_place);
}

bool BaEquipMgr::isShowMask(std::int32_t, std::int32_t useLevel) {
    return GameHelpers::playerData().m_info.m_level < useLevel;
}

void BaEquipMgr::GetSameAttrComboDef(std::int32_t nextId) {
    SameAttrComboDefList.clear();
    for (const auto& [key, row] : BaEquipmentComboDefManagerInstance::instance().data())
        if (row.m_nextId == nextId)
            SameAttrComboDefList.push_back(&row);
    // Sorted by id so that front() is the lowest row of the group, which GetBaComboDefDic relies
    // on.
    std::stable_sort(
        SameAttrComboDefList.begin(), SameAttrComboDefList.end(),
        [](const BaEquipmentComboDef* a, const BaEquipmentComboDef* b) { return a->m_iD < b->m_iD; });
}

const std::map<std::int32_t, const BaEquipmentComboDef*>& BaEquipMgr::GetBaComboDefDic() {
    m_BaComboDefDic.clear();
    m_levelSum = 0;
    // A worn id without a row adds nothing to the sum; the other pieces still count.
    for (std::int32_t id : GameHelpers::playerData().GetBaEuipedIdListByType(m_curBaEquipType)) {
        if (const BaEquipmentDef* row = Row(id))
            m_levelSum += row->m_level;
        else if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI,
                                  "ba suit: worn id without a BaEquipmentDef row: " + std::to_string(id),
                                  false);
    }
    const auto& combos = BaEquipmentComboDefManagerInstance::instance();
    // Suit type 2 with a level sum of 30 looks up row 2030. The sum has to stay below 1000, or the
    // id would run into the next type's range.
    const BaEquipmentComboDef* found = combos.GetDataByID(m_curBaEquipType * 1000 + m_levelSum);
    if (found && found->m_nextId != 0) {
        if (const BaEquipmentComboDef* next = combos.GetDataByID(found->m_nextId))
            m_BaComboDefDic[2] = next;
        // Rows with the same next row form one step, and its lowest row is shown as the bonus in
        // force. If 2010, 2011 and 2012 all lead to 2020, a sum of 12 finds 2012 but key 1 holds
        // 2010.
        GetSameAttrComboDef(found->m_nextId);
        if (!SameAttrComboDefList.empty())
            m_BaComboDefDic[1] = SameAttrComboDefList.front();
    } else if (found) {
        // The last step has no next row, so key 2 is absent; callers must allow for either key
        // missing.
        m_BaComboDefDic[1] = found;
    } else {
        // The first bonus of this suit's own kind: another suit's bonus is not this one's to reach.
        const BaEquipmentComboDef* lowest = nullptr;
        for (const auto& [key, row] : combos.data())
            if (row.m_type == m_curBaEquipType && (!lowest || row.m_iD < lowest->m_iD))
                lowest = &row;
        if (lowest)
            m_BaComboDefDic[2] = lowest;
    }
    return m_BaComboDefDic;
}

const std::vector<const BaEquipComposeDef*>& BaEquipMgr::GetBaEquipCompouseDefList() {
    m_baEquipComposeDefList.clear();
    // Detail type 0 takes the whole category. Otherwise the last two digits pick the sub-page: 103
    // % 100 is 3, so only rows with sign 3 stay.
    for (const auto& [key, row] : BaEquipComposeDefManagerInstance::instance().data())
        if (row.m_type == m_compouseCurrentType &&
            (m_compouseCurrentDetailType == 0 || row.m_subpageSign == m_compouseCurrentDetailType % 100))
            m_baEquipComposeDefList.push_back(&row);
    return m_baEquipComposeDefList;
}

bool BaEquipMgr::CheckRedDot() {
    // Asked with false, so a mere red-dot check does not put up the closed message.
    if (!isOpen(false)) {
        UIEM::instance().OnEvent(UIEventEnum::BaEquipCompouseRedFresh);
        return false;
    }
    m_typeListRed.clear();
    for (const auto& [key, row] : BaEquipComposeDefManagerInstance::instance().data()) {
        if (!Payable(row.m_consume.view()))
            continue;
        // The category is created only once a payable recipe is found, so a non-empty map means
        // there is something to compose. Two payable recipes of type 1 and sign 3 leave the single
        // entry 3 under key 1.
        std::vector<std::int32_t>& signs = m_typeListRed[row.m_type];
        if (std::find(signs.begin(), signs.end(), row.m_subpageSign) == signs.end())
            signs.push_back(row.m_subpageSign);
    }
    const bool any = !m_typeListRed.empty();
    UIEM::instance().OnEvent(UIEventEnum::BaEquipCompouseRedFresh);
    UIEM::instance().OnEvent<bool>(UIEventEnum::BaEquipBttomBtnRedFresh, any);
    return any;
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("BaEquipMgr.ClearPending", [] {
        // A reply lost with the old connection must not block wearing 'ba' pieces for good.
        BaEquipMgr::instance().ClearPending();
    });
    WorldExitSteps::Reconnected().Register("BaEquipMgr.ClearPending", [] {
        // A reconnect does not ask for the instance when there is none, as then no request can be
        // waiting.
        if (BaEquipMgr::HasInstance())
            BaEquipMgr::instance().ClearPending();
    });
}
