/*
 * Keeps the client's samsara state and talks to the server about it: the Req methods send
 * messages, and the Rec methods fold the replies into cached fields, then raise UI events and
 * refresh red dots. Several replies carry only a result, so their handlers finish the work from
 * fields saved beforehand. Wearing and taking off share one set of such fields, which is why a
 * single pending flag lets just one of them be in flight. The CanShow and isShow queries read the
 * cached state without sending anything. Registration at the end ties the first requests to
 * entering the game and clears the pending state on reconnect.
 */
#include "growth/samsara/SamsaraMgr.h"

#include <algorithm>
#include <string>

#include "activity/hub/ActivityHooks.h"
#include "activity/hub/ActivityManager.h"
#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "core/DebugHelper.h"
#include "core/WrapInt.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/store/ItemManager.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/WorldExitSteps.h"
#include "world/player/PlayerData.h"

using ProtoNetWorkMessage::GameCode;
using RedDot::ZRedDotEnum;
using RedDot::ZRedDotMgr;

namespace {

template <class M>
void Send(const M& message, GameCode code) {
    MapServer::instance().Send(&message, code);
}

void Post(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

void Dot(ZRedDotEnum key) {
    ZRedDotMgr::instance().UpdateRedDot(key);
}

std::int32_t Int(std::string_view piece) {
    std::int32_t v = 0;
    TableHelper::TryParseInt32(piece, v);
    return v;
}

void LogRunning(const std::string& text) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::RunningLog, text, false);
}

// Hands out a pointer into the player's own worn list, so writing through it changes the worn
// piece itself. It is null when no record carries that part.
ProtoNetWorkMessage::item_info* Worn(std::int32_t part) {
    for (const auto& record : GameHelpers::playerData().m_SamsaraEquips)
        if (record && record->index() == part)
            return record.get();
    return nullptr;
}

// Two ids are easy to confuse here: uuid names this one piece, while itemId names its table row.
// The record's index becomes the bag position.
std::shared_ptr<Item> BagPiece(std::int32_t itemId, std::int64_t uuid, std::int32_t pos) {
    ProtoNetWorkMessage::item_info info;
    info.set_id(uuid);
    info.set_item_id(itemId);
    info.set_count(1);
    info.set_index(pos);
    return std::make_shared<Item>(info);
}

// Empty, or holding a lower item id than the piece: the piece would improve that part.
bool Improves(std::int32_t part, std::int32_t itemId) {
    const ProtoNetWorkMessage::item_info* worn = GameHelpers::playerData().GetSamsaraEquipMent(part);
    return !worn || worn->item_id() < itemId;
}

}  // namespace

SamsaraMgr::SamsaraMgr() : m_LHBossInfo(std::make_shared<ProtoNetWorkMessage::gs2c_samsara_copy_info>()) {}

void SamsaraMgr::ReqAllInfo() {
    // These two flags silence the notices for the first replies. The cached values may be defaults
    // or left from before, and comparing against them would announce gains the player never made.
    isFirst = true;
    isShowLunHuiChange = false;
    // A reply lost with an old connection must not block wearing for good.
    m_equipPending = false;
    ReqSamsaraInfo();
    ReqLunHuiBossInfo();
    ReqSamsaraMjInfo();
}

void SamsaraMgr::ReqSamsaraInfo() {
    Send(ProtoNetWorkMessage::c2gs_samsara_info(), GameCode::cmd_c2gs_samsara_info);
}

void SamsaraMgr::ReqSamsaraConvert() {
    Send(ProtoNetWorkMessage::c2gs_samsara_convert(), GameCode::cmd_c2gs_samsara_convert);
}

void SamsaraMgr::ReqSamsaraLevelUp() {
    Send(ProtoNetWorkMessage::c2gs_samsara_level_up(), GameCode::cmd_c2gs_samsara_level_up);
}

// Returns false, with nothing sent or overwritten, while an earlier wear or take-off awaits its
// reply. On true, the saved fields describe this request until RecEquipOn uses them.
bool SamsaraMgr::ReqEquipOn(std::int32_t equipId, std::int64_t m_ID, std::int32_t packPos,
                            std::int32_t part) {
    if (m_equipPending) {
        LogRunning("samsara wear refused: the reply to the last request is still awaited");
        return false;
    }
    m_EquipID = m_ID;
    // Parts 8 and 9 form a pair, as do 4 and 10. A piece aimed at the first goes to the second
    // when the first is filled and the second is empty or holds a lower item id. With item 500 on
    // part 8 and 300 on part 9, the new piece replaces 300. Equal ids leave it on the first part.
    if (part == 8 || part == 4) {
        const std::int32_t second = part == 8 ? 9 : 10;
        const PlayerData& player = GameHelpers::playerData();
        const ProtoNetWorkMessage::item_info* first = player.GetSamsaraEquipMent(part);
        const ProtoNetWorkMessage::item_info* other = player.GetSamsaraEquipMent(second);
        if (first && (!other || first->item_id() > other->item_id()))
            part = second;
    }
    // RecEquipOn takes the item, bag position and part from here, so they are saved after the part
    // has been settled and before the request goes out.
    m_curEquipId = equipId;
    m_prePackPos = packPos;
    m_prePart = part;
    m_equipPending = true;
    ProtoNetWorkMessage::c2gs_samsara_equip_on request;
    request.set_index(packPos);
    request.set_part(part);
    Send(request, GameCode::cmd_c2gs_samsara_equip_on);
    return true;
}

// Shares the pending flag and saved fields with ReqEquipOn: were both allowed at once, the second
// would overwrite what the first reply needs.
bool SamsaraMgr::ReqEquipDown(std::int32_t iteId, std::int64_t _EquipID, std::int32_t part) {
    if (m_equipPending) {
        LogRunning("samsara take-off refused: the reply to the last request is still awaited");
        return false;
    }
    if (GameHelpers::playerData().GetNullBoxCount() <= 0)
        Post(GameHelpers::Language(70094));
    m_curEquipId = iteId;
    m_EquipID = _EquipID;
    m_prePart = part;
    m_equipPending = true;
    ProtoNetWorkMessage::c2gs_samsara_equip_down request;
    request.set_part(part);
    Send(request, GameCode::cmd_c2gs_samsara_equip_down);
    return true;
}

void SamsaraMgr::ReqEquipJinJie(std::int32_t packIndex) {
    ProtoNetWorkMessage::c2gs_samsara_equip_level_up request;
    request.set_index(packIndex);
    Send(request, GameCode::cmd_c2gs_samsara_equip_level_up);
}

void SamsaraMgr::ReqCompouse(std::int32_t id) {
    ProtoNetWorkMessage::c2gs_samsara_equip_compose request;
    request.set_samsara_id(id);
    Send(request, GameCode::cmd_c2gs_samsara_equip_compose);
}

void SamsaraMgr::ReqDecompouse(const std::vector<std::int32_t>& indexs) {
    ProtoNetWorkMessage::c2gs_samsara_equip_decompose request;
    for (const std::int32_t index : indexs)
        request.add_indexes(index);
    Send(request, GameCode::cmd_c2gs_samsara_equip_decompose);
}

void SamsaraMgr::ReqLunHuiBossInfo() {
    Send(ProtoNetWorkMessage::c2gs_samsara_copy_info(), GameCode::cmd_c2gs_samsara_copy_info);
}

void SamsaraMgr::ReqSamsaraMjInfo() {
    // Dropping the old list marks the state as unknown until the reply lands. Meanwhile
    // single-death updates are ignored and the realm red dot stays off.
    m_samsaraMjInfo.reset();
    Send(ProtoNetWorkMessage::c2gs_samsara_activity_info(), GameCode::cmd_c2gs_samsara_activity_info);
}

void SamsaraMgr::RecSamsaraInfo(const ProtoNetWorkMessage::gs2c_samsara_info& msg) {
    const ConstDefineDef* all = ConstDefineDefManagerInstance::instance().GetDataByID(184);
    m_curSamsaraLhId = msg.samsara_id();
    // Must be taken before m_curLunHuiVal is overwritten below. Going from 200 to 350 announces
    // 150. The first reply after ReqAllInfo only arms the flag, and a drop in value is never
    // announced.
    const std::int64_t gain = static_cast<std::int64_t>(msg.samsara_exp()) - m_curLunHuiVal;
    if (isShowLunHuiChange && gain >= 0)
        Post(Format(GameHelpers::Language(9101010), gain));
    else
        isShowLunHuiChange = true;
    m_curLunHuiVal = msg.samsara_exp();
    // Conversions left are the value of config row 184 less those already used. The subtraction
    // runs in 64 bits, so it cannot overflow before being narrowed.
    m_duiHuanCount = ClampInt32(std::int64_t{all ? all->m_value_int : 0} - msg.convert_times());
    UIEM::instance().OnEvent(UIEventEnum::SamsaraLhFresh);
    Dot(ZRedDotEnum::SamsaraZS);
    Dot(ZRedDotEnum::Samsara);
}

// The reply's content is not read. The count and value are advanced locally by m_canDuiHuanVal,
// which therefore has to hold the amount on offer when the reply arrives.
void SamsaraMgr::RecSamsaraConvert(const ProtoNetWorkMessage::gs2c_samsara_convert&) {
    m_duiHuanCount = m_duiHuanCount - 1 > 0 ? m_duiHuanCount - 1 : 0;
    m_curLunHuiVal += m_canDuiHuanVal;
    Post(Format(GameHelpers::Language(9101010), m_canDuiHuanVal));
    UIEM::instance().OnEvent(UIEventEnum::SamsaraLhFresh);
    Dot(ZRedDotEnum::SamsaraZS);
}

void SamsaraMgr::RecSamsaraLevelUp(const ProtoNetWorkMessage::gs2c_samsara_level_up&) {
    // Kept before the id moves on, so the step just left remains known afterwards.
    m_preSamsaraLhId = m_curSamsaraLhId;
    if (!m_curDef) {
        // The level page sets the step before offering a level-up; without it the next id is
        // unknown, so ask the server instead of guessing.
        LogRunning("samsara level-up reply without a shown step");
        ReqSamsaraInfo();
        return;
    }
    m_curSamsaraLhId = m_curDef->m_next;
    // The cost comes off locally, with zero as the floor: 500 held and a cost of 300 leaves 200,
    // while 250 held leaves 0.
    const std::int64_t left = m_curLunHuiVal - m_curDef->m_useZSExp;
    m_curLunHuiVal = left > 0 ? left : 0;
    m_isSamsaraLevelUp = true;
    UIEM::instance().OnEvent(UIEventEnum::SamsaraLhFresh);
    Dot(ZRedDotEnum::SamsaraZS);
}

// No state changes. The event just makes listeners redraw from the values they already had.
void SamsaraMgr::RecSamsaraLevelUpRefused() {
    UIEM::instance().OnEvent(UIEventEnum::SamsaraLhFresh);
}

void SamsaraMgr::RecEquipOn(const ProtoNetWorkMessage::gs2c_samsara_equip_on& msg) {
    // Released before the result is checked, because a refused request is also finished and must
    // not block the next one.
    m_equipPending = false;
    if (msg.ret_code() != 0)
        return;
    PlayerData& player = GameHelpers::playerData();
    // The worn piece leaves the bag before any swapped piece is added, so the returned piece can
    // take the very position just freed.
    player.m_items.RemoveItem(m_prePackPos);
    if (ProtoNetWorkMessage::item_info* record = Worn(m_prePart)) {
        // A swap: the piece taken off keeps its own identity, the slot takes the new piece's.
        player.m_items.AddItem(BagPiece(record->item_id(), record->id(), msg.index()));
        // The record is overwritten only after its old ids were copied into the bag piece. In the
        // other order the bag would receive the new piece's identity.
        record->set_item_id(m_curEquipId);
        record->set_id(m_EquipID);
    } else {
        ProtoNetWorkMessage::item_info info;
        info.set_item_id(m_curEquipId);
        info.set_index(m_prePart);
        info.set_id(m_EquipID);
        player.AddLunHuiEquipDataByType(info);
    }
    UIEM::instance().OnEvent(UIEventEnum::SamsaraEquipFresh);
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::SamsaraEquipInBagStateFresh, m_prePart);
}

void SamsaraMgr::RecEquipDown(const ProtoNetWorkMessage::gs2c_samsara_equip_down& msg) {
    m_equipPending = false;
    if (msg.ret_code() != 0) {
        Post(GameHelpers::Language(70094));
        return;
    }
    PlayerData& player = GameHelpers::playerData();
    player.RemoveLunHuiEquipMent(msg.part());
    // The reply supplies only the bag position. Which piece comes back is known from the ids that
    // ReqEquipDown saved.
    player.m_items.AddItem(BagPiece(m_curEquipId, m_EquipID, msg.index()));
    UIEM::instance().OnEvent(UIEventEnum::SamsaraEquipFresh);
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::SamsaraEquipInBagStateFresh, m_prePart);
}

void SamsaraMgr::RecEquipJinJie(const ProtoNetWorkMessage::gs2c_samsara_equip_level_up& msg) {
    // Both events fire whatever the result: the first with a null item, the second passing the
    // result code on for the listener to judge.
    UIEM::instance().OnEvent<std::shared_ptr<Item>>(UIEventEnum::SamsaraEquipJinJieFresh, nullptr);
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::SamsaraEquipJinjieResult, msg.ret_code());
}

void SamsaraMgr::RecCompouse(const ProtoNetWorkMessage::gs2c_samsara_equip_compose& msg) {
    if (msg.ret_code() != 0)
        return;
    UIEM::instance().OnEvent(UIEventEnum::SamsaraEquipCompouseFresh);
    UIEM::instance().OnEvent(UIEventEnum::SamsaraEquipFresh);
}

void SamsaraMgr::RecDecompouse(const ProtoNetWorkMessage::gs2c_samsara_equip_decompose& msg) {
    if (msg.ret_code() != 0)
        return;
    // Cleared ahead of the events, so a listener that reads the selection no longer finds pieces
    // that were just broken down. A failed reply keeps the selection.
    m_selectItemlist.clear();
    UIEM::instance().OnEvent(UIEventEnum::SamsaraEquipDecompouseFresh);
    UIEM::instance().OnEvent(UIEventEnum::SamsaraEquipDecompouseHideCheck);
    UIEM::instance().OnEvent(UIEventEnum::SamsaraEquipFresh);
}

void SamsaraMgr::RecLunHuiBossInfo(const ProtoNetWorkMessage::gs2c_samsara_copy_info& msg) {
    // Read before the info is replaced, for the comparison below: 2 held and 5 reported announces
    // 3 regained. The constructor creates an empty info, so this works before any reply has come.
    const std::int32_t held = m_LHBossInfo->rest_challenge_times();
    if (!isFirst && msg.rest_challenge_times() > held)
        Post(Format(GameHelpers::Language(9131318), std::int64_t{msg.rest_challenge_times()} - held));
    isFirst = false;
    m_LHBossInfo = std::make_shared<ProtoNetWorkMessage::gs2c_samsara_copy_info>(msg);
    UIEM::instance().OnEvent(UIEventEnum::SamsaraLhBossFresh);
    Dot(ZRedDotEnum::SamsaraLD);
}

void SamsaraMgr::RecSamsaraMjInfo(const ProtoNetWorkMessage::gs2c_samsara_activity_info& msg) {
    m_samsaraMjInfo = std::make_shared<ProtoNetWorkMessage::gs2c_samsara_activity_info>(msg);
    UIEM::instance().OnEvent(UIEventEnum::SamsaraMjFresh);
    Dot(ZRedDotEnum::SamasaraMJ);
}

// Adds one death to the list already held. Without a full list there is nothing to extend, and the
// update is dropped until RecSamsaraMjInfo supplies one.
void SamsaraMgr::RecSamsaraMjInfoFresh(const ProtoNetWorkMessage::gs2c_samsara_update_activity& msg) {
    if (!m_samsaraMjInfo)
        return;
    const auto& dead = m_samsaraMjInfo->dead_map_ids();
    // Repeated deaths are skipped because the list's size is compared with six, both for the red
    // dot and for the tab's buttons. A duplicate would make the realms look finished too early.
    if (std::find(dead.begin(), dead.end(), msg.dead_map_id()) == dead.end())
        m_samsaraMjInfo->add_dead_map_ids(msg.dead_map_id());
    UIEM::instance().OnEvent(UIEventEnum::SamsaraMjFresh);
    Dot(ZRedDotEnum::SamasaraMJ);
}

bool SamsaraMgr::CanShowZSRed() const {
    if (!isOpen(false))
        return false;
    const SamsaraDef* row = SamsaraDefManagerInstance::instance().GetDataByID(m_curSamsaraLhId);
    // A next id of 0 marks the last step, where there is nothing left to level up to.
    if (!row || row->m_next == 0 || m_curLunHuiVal < row->m_useZSExp)
        return false;
    // The requirement is a level, optionally followed by a minimum m_zsLevel: "80;3" asks for
    // level 80 and 3, while "80" asks for the level alone.
    const auto need = SplitCell(row->m_lvRequirement, ';');
    if (GameHelpers::level() < Int(need[0]))
        return false;
    return need.size() < 2 || GameHelpers::playerData().m_zsLevel >= Int(need[1]);
}

bool SamsaraMgr::CanShowLDBossRed() const {
    return isOpen(false) && m_LHBossInfo->rest_challenge_times() > 0;
}

bool SamsaraMgr::CanShowMjBossRed() const {
    // Unknown info counts as nothing to show, and so does a list of six dead maps, even while
    // activity 57 is open.
    if (!isOpen(false) || !m_samsaraMjInfo || m_samsaraMjInfo->dead_map_ids_size() == 6)
        return false;
    const ActivityDataBase* activity = ActivityManager::instance().GetActivity(57);
    return activity && activity->state == eActivityStateType::Open;
}

// For the paired places, improving either part is enough, whichever of the two the row names. With
// item 500 on part 4 and 300 on part 10, a piece with id 400 is marked because of part 10.
bool SamsaraMgr::isShowMark(std::int32_t itemId) const {
    const SamsaraEquipmentDef* row = SamsaraEquipmentDefManagerInstance::instance().GetDataByID(itemId);
    if (!row)
        return false;
    switch (row->m_place) {
        case 4:
        case 10:
            return Improves(10, itemId) || Improves(4, itemId);
        case 8:
        case 9:
            return Improves(9, itemId) || Improves(8, itemId);
        default:
            return Improves(row->m_place, itemId);
    }
}

bool SamsaraMgr::isShowMask(std::int32_t itemId, std::int32_t) const {
    const SamsaraEquipmentDef* row = SamsaraEquipmentDefManagerInstance::instance().GetDataByID(itemId);
    // A piece without its row cannot be judged wearable: shown locked.
    if (!row)
        return true;
    // Step ids are compared as level times 1000 plus star. A piece of level 3, star 2 needs step
    // 3002, so it is locked at 3001 and open at 3002.
    return m_curSamsaraLhId < row->m_level * 1000 + row->m_star;
}

// Key 1 holds the combo in effect and key 2 the one to reach next; either may be absent, so look
// keys up rather than assume them. Rows are found by the summed level of the worn pieces. The map
// is a member that each call rebuilds, so a reference kept from earlier changes with it.
const std::map<std::int32_t, const SamsaraEquipmentComboDef*>& SamsaraMgr::GetSamsaraComboDefDic() {
    m_samsaraComboDefDic.clear();
    m_levelSum = 0;
    const auto& pieces = SamsaraEquipmentDefManagerInstance::instance();
    for (const std::int32_t id : GameHelpers::playerData().GetLunHuiEuipedIdListByType()) {
        if (const SamsaraEquipmentDef* piece = pieces.GetDataByID(id))
            m_levelSum += piece->m_level;
        else
            LogRunning("worn samsara piece " + std::to_string(id) + " has no SamsaraEquipmentDef row");
    }
    const auto& combos = SamsaraEquipmentComboDefManagerInstance::instance();
    const SamsaraEquipmentComboDef* current = combos.GetDataByID(m_levelSum);
    // Rows sharing a next id are treated as one tier, shown by its lowest row. If rows 10, 11 and
    // 12 all point to 13, a sum of 12 gives row 10 under key 1 and row 13 under key 2.
    if (current && current->m_nextId != 0) {
        m_samsaraComboDefDic[2] = combos.GetDataByID(current->m_nextId);
        // Indexing the map has already inserted the key, so a next id without a row must be erased
        // again or callers would meet a null entry.
        if (!m_samsaraComboDefDic[2])
            m_samsaraComboDefDic.erase(2);
        GetSameAttrComboDef(current->m_nextId);
        if (!SameAttrComboDefList.empty())
            m_samsaraComboDefDic[1] = SameAttrComboDefList.front();
    } else if (current) {
        m_samsaraComboDefDic[1] = current;
    } else {
        // The sum matches no row, so no combo is in effect and only the lowest one is offered, as
        // the next goal.
        const SamsaraEquipmentComboDef* lowest = nullptr;
        for (const auto& [key, row] : combos.data())
            if (!lowest || row.m_iD < lowest->m_iD)
                lowest = &row;
        if (lowest)
            m_samsaraComboDefDic[2] = lowest;
    }
    return m_samsaraComboDefDic;
}

// Leaves its result in SameAttrComboDefList, sorted by id so that the front is the tier's first
// row. An unmatched id leaves the list empty.
void SamsaraMgr::GetSameAttrComboDef(std::int32_t nextId) {
    SameAttrComboDefList.clear();
    for (const auto& [key, row] : SamsaraEquipmentComboDefManagerInstance::instance().data())
        if (row.m_nextId == nextId)
            SameAttrComboDefList.push_back(&row);
    std::stable_sort(SameAttrComboDefList.begin(), SameAttrComboDefList.end(),
                     [](const auto* a, const auto* b) { return a->m_iD < b->m_iD; });
}

// Refuses a null item, a full selection, and a piece already chosen. Comparing ids as well as
// pointers catches the same piece held in a different object.
bool SamsaraMgr::AddSelectItem(const std::shared_ptr<Item>& item) {
    if (!item || m_selectItemlist.size() >= kMaxSelect)
        return false;
    for (const auto& held : m_selectItemlist)
        if (held == item || (held && held->ID() == item->ID()))
            return false;
    m_selectItemlist.push_back(item);
    return true;
}

// Rebuilt on every call into a shared member, so copy the result if it must outlive the next call.
const std::vector<std::int64_t>& SamsaraMgr::m_SelectIdList() {
    m_IdList.clear();
    for (const auto& item : m_selectItemlist)
        if (item)
            m_IdList.push_back(item->ID());
    return m_IdList;
}

// The reconnect step asks HasInstance first, since a manager that was never created has no pending
// request to clear.
ORRIN_REGISTER {
    ActivityHooks::SamsaraMazeClosed().Set([] { SamsaraMgr::instance().ReqSamsaraMjInfo(); });
    EnterGameSteps::FirstRequests().Register("SamsaraMgr.ReqAllInfo",
                                             [] { SamsaraMgr::instance().ReqAllInfo(); });
    WorldExitSteps::Reconnected().Register("SamsaraMgr.ClearPending", [] {
        if (SamsaraMgr::HasInstance())
            SamsaraMgr::instance().ClearPending();
    });
}
