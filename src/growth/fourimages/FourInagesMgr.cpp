/*
 * Keeps the client's table of which id sits in each position of each part, and exchanges equip,
 * take-off, change and decompose messages with the map server. A request leaves the table alone;
 * the reply handler writes it, then raises UI events and updates the red dots. Equip and take-off
 * replies are matched to their requests by order, through the queues m_equips and m_takeOffs. The
 * red dot check compares the table with m_bagIdList, a cached list of the bag's ids that must be
 * refreshed first.
 */
#include "growth/fourimages/FourInagesMgr.h"

#include <algorithm>

#include "config/FourPowerUnLockDefManager.h"
#include "config/tables/FourImagesRefining.h"
#include "config/tables/GlobalTunables.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/store/ItemManager.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotEnum.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

using ProtoNetWorkMessage::GameCode;

namespace {

using FloatingText::Message;

void Raise(UIEventEnum key) {
    UIEM::instance().OnEvent(key);
}

const FourPowerDef* Row(std::int32_t id) {
    return FourPowerDefManagerInstance::instance().GetDataByID(id);
}

}  // namespace

FourInagesMgr::FourInagesMgr() = default;

// Opens one day before the configured number: with a value of 8 it is open from a server day count
// of 7. Without the row it stays closed.
bool FourInagesMgr::IsOpen() {
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(131);
    return row && GameHelpers::GetServerOpenDays() >= row->m_value_int - 1;
}

void FourInagesMgr::UpdateDots() {
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        {RedDot::ZRedDotEnum::FourInages, RedDot::ZRedDotEnum::EquipForge});
}

// Builds every part and position with id 0, which means empty. Parts are added in order from 1,
// and CheckIsShowDot relies on that when it takes the part number from the index.
void FourInagesMgr::SetDefineFourPart() {
    m_partInfos.clear();
    for (int part = 1; part <= kParts; ++part) {
        ProtoNetWorkMessage::part_four_power& p = m_partInfos.emplace_back();
        p.set_part(part);
        for (int position = 1; position <= kPositions; ++position) {
            ProtoNetWorkMessage::position_four_power* slot = p.add_infos();
            slot->set_position(position);
            slot->set_four_power_id(0);
        }
    }
}

void FourInagesMgr::RequestFourInagesPartInfo() {
    SetDefineFourPart();
    // Requests of the last session will never be answered.
    m_equips.clear();
    m_takeOffs.clear();
    const ProtoNetWorkMessage::c2gs_four_power_info request;
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_four_power_info);
}

// The pointer leads into m_partInfos, so it must not be kept across SetDefineFourPart, which
// clears and rebuilds the list. Null means there is no such part or position.
ProtoNetWorkMessage::position_four_power* FourInagesMgr::Slot(std::int32_t part, std::int32_t position) {
    for (ProtoNetWorkMessage::part_four_power& p : m_partInfos)
        if (p.part() == part)
            for (ProtoNetWorkMessage::position_four_power& slot : *p.mutable_infos())
                if (slot.position() == position)
                    return &slot;
    return nullptr;
}

const ProtoNetWorkMessage::part_four_power* FourInagesMgr::Part(std::int32_t part) const {
    for (const ProtoNetWorkMessage::part_four_power& p : m_partInfos)
        if (p.part() == part)
            return &p;
    return nullptr;
}

// Returns 0 both for an empty position and for one that does not exist.
std::int32_t FourInagesMgr::HeldAt(std::int32_t part, std::int32_t position) const {
    if (const ProtoNetWorkMessage::part_four_power* p = Part(part))
        for (const ProtoNetWorkMessage::position_four_power& slot : p->infos())
            if (slot.position() == position)
                return slot.four_power_id();
    return 0;
}

// Merges the message into the table: a position it does not mention keeps its id. Parts and
// positions outside the valid ranges are skipped.
void FourInagesMgr::GetServerFourInagesPartInfo(const ProtoNetWorkMessage::gs2c_four_power_info& msg) {
    if (m_partInfos.empty())
        SetDefineFourPart();
    for (const ProtoNetWorkMessage::part_four_power& part : msg.infos()) {
        if (part.part() < 1 || part.part() > kParts)
            continue;
        for (const ProtoNetWorkMessage::position_four_power& position : part.infos())
            if (position.position() >= 1 && position.position() <= kPositions)
                if (ProtoNetWorkMessage::position_four_power* slot = Slot(part.part(), position.position()))
                    slot->set_four_power_id(position.four_power_id());
    }
    UpdateDots();
}

// Tells whether the selected part already holds something of the same type as newid, in whichever
// position. Level plays no role, and an id without a row matches nothing.
bool FourInagesMgr::CheckIsEquipNowType(std::int32_t newid) const {
    const ProtoNetWorkMessage::part_four_power* part = Part(m_curSelectPart);
    const FourPowerDef* fresh = Row(newid);
    if (!part || !fresh)
        return false;
    for (const ProtoNetWorkMessage::position_four_power& slot : part->infos())
        if (const FourPowerDef* held = Row(slot.four_power_id()); held && held->m_tpye == fresh->m_tpye)
            return true;
    return false;
}

void FourInagesMgr::RequestEquip(std::int32_t id) {
    if (CheckIsEquipNowType(id)) {
        Message(GameHelpers::Language(1011518));
        return;
    }
    m_curEquipSoltId = id;
    // Remembers the target, since the selection may move before the reply arrives. If position 1
    // is sent and the player then selects position 3, the reply still fills position 1.
    m_equips.push_back({m_curSelectPart, m_curSelectSolt, id});
    ProtoNetWorkMessage::c2gs_four_power_equip request;
    request.set_part(m_curSelectPart);
    request.set_position(m_curSelectSolt);
    request.set_four_power_id(id);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_four_power_equip);
}

void FourInagesMgr::EquipCallBack() {
    if (m_equips.empty())
        return;
    // Replies are taken to come in the order of the requests, so the oldest pending entry is the
    // one answered.
    const Pending done = m_equips.front();
    m_equips.pop_front();
    ProtoNetWorkMessage::position_four_power* slot = Slot(done.part, done.position);
    if (!slot)
        return;
    // The table is written before the events, so handlers that read it see the new id.
    slot->set_four_power_id(done.id);
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::FourInagesNewEquip, done.position);
    AfterChange();
}

// A refused request must leave the queue too; otherwise the next accepted reply would be applied
// to the refused entry's slot.
void FourInagesMgr::EquipRefused() {
    if (!m_equips.empty())
        m_equips.pop_front();
}

void FourInagesMgr::TakeOff() {
    m_takeOffs.push_back({m_curSelectPart, m_curSelectSolt, HeldAt(m_curSelectPart, m_curSelectSolt)});
    ProtoNetWorkMessage::c2gs_four_power_unequip request;
    request.set_part(m_curSelectPart);
    request.set_position(m_curSelectSolt);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_four_power_unequip);
}

// Works like EquipCallBack on its own queue, and writes 0 to empty the slot.
void FourInagesMgr::TakeOffCallBack() {
    if (m_takeOffs.empty())
        return;
    const Pending done = m_takeOffs.front();
    m_takeOffs.pop_front();
    ProtoNetWorkMessage::position_four_power* slot = Slot(done.part, done.position);
    if (!slot)
        return;
    slot->set_four_power_id(0);
    AfterChange();
}

void FourInagesMgr::TakeOffRefused() {
    if (!m_takeOffs.empty())
        m_takeOffs.pop_front();
}

// Shared last step of accepted equips and take-offs; call it only after the slot has been written.
void FourInagesMgr::AfterChange() {
    Raise(UIEventEnum::FourInagesRefreshRight);
    Raise(UIEventEnum::FourInagesRefreshLeft);
    UpdateDots();
}

void FourInagesMgr::ReqHuanHua(std::int32_t power_id) {
    ProtoNetWorkMessage::c2gs_four_power_level request;
    request.set_four_power_id(power_id);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_four_power_level);
}

void FourInagesMgr::RecHuanHua(const ProtoNetWorkMessage::gs2c_four_power_level& msg) {
    switch (msg.ret_code()) {
        // Codes 0 and 3 both refresh the lists and empty the change slot. Only 0 plays the success
        // effect, while 3 shows a message instead. Codes 1 and 2 show a message and leave the
        // chosen item in place.
        case 0:
        case 3:
            Raise(UIEventEnum::FourInagesRefreshRight);
            Raise(UIEventEnum::FourInagesRefreshLeft);
            // The explicit type makes the event carry a null item pointer, the argument
            // FourInagesHXLeft::FreshDataShow takes; a bare nullptr would be deduced as another
            // type.
            UIEM::instance().OnEvent<std::shared_ptr<Item>>(UIEventEnum::FourInagesRefreshHuanXingLeft,
                                                            nullptr);
            UpdateDots();
            if (msg.ret_code() == 0)
                Raise(UIEventEnum::FourInagesHuaXingOk);
            else
                Message(GameHelpers::Language(1013236));
            break;
        case 1:
            Message(GameHelpers::Language(1010798));
            break;
        case 2:
            Message(GameHelpers::Language(70094));
            break;
        default:
            break;
    }
}

void FourInagesMgr::ReqFenJie(const std::vector<ProtoNetWorkMessage::four_power_decompose>& list) {
    ProtoNetWorkMessage::c2gs_four_power_decompose request;
    for (const ProtoNetWorkMessage::four_power_decompose& entry : list)
        *request.add_decomposes() = entry;
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_four_power_decompose);
}

void FourInagesMgr::RecFenJie(const ProtoNetWorkMessage::gs2c_four_power_decompose& msg) {
    if (msg.ret_code() != 0) {
        Message(GameHelpers::Language(70094));
        return;
    }
    Raise(UIEventEnum::FourInagesRefreshRight);
    Raise(UIEventEnum::FourInagesRefreshLeft);
    // Cleared before the decompose event, so its handlers find no items still selected. On failure
    // the selection is kept.
    m_selectItemlist.clear();
    Raise(UIEventEnum::FourInagesDeCompouseFresh);
    UpdateDots();
}

// Refreshes the cache as well as returning a copy. CheckIsOverEquip and CheckNoRepeat read the
// cache, so this has to run before them.
std::vector<std::int32_t> FourInagesMgr::GetFourPowerBagInfo() {
    m_bagIdList = GameHelpers::playerData().m_items.GetPackageFourPowerItem();
    return m_bagIdList;
}

std::int32_t FourInagesMgr::GetSelectItemCount(std::int32_t itemid) const {
    for (const std::shared_ptr<Item>& item : m_selectItemlist)
        if (item && item->ItemID() == itemid)
            return item->number();
    return 0;
}

// posID is the id held in a position, not the position number. The part is marked when the bag has
// the same type at a higher level: with type 2 level 3 held, a type 2 level 4 counts, but a type 5
// level 9 does not.
void FourInagesMgr::CheckIsOverEquip(std::int32_t partIndex, std::int32_t posID) {
    const FourPowerDef* held = Row(posID);
    if (!held)
        return;
    for (std::int32_t id : m_bagIdList) {
        const FourPowerDef* bag = Row(id);
        if (bag && bag->m_tpye == held->m_tpye && bag->m_level > held->m_level) {
            // Keeps each part in the list once, however many better items the bag has.
            if (std::find(m_redPartList.begin(), m_redPartList.end(), partIndex) == m_redPartList.end())
                m_redPartList.push_back(partIndex);
            return;
        }
    }
}

// Tells whether the bag offers a type the part does not hold yet, which could fill an empty
// position. With types 1 and 2 held, a bag of types 1 and 3 gives true because of 3; a bag of type
// 2 alone gives false.
bool FourInagesMgr::CheckNoRepeat(std::int32_t part) {
    EquipSoltIdList.clear();
    EquipSoltTypeList.clear();
    if (const ProtoNetWorkMessage::part_four_power* p = Part(part))
        for (const ProtoNetWorkMessage::position_four_power& slot : p->infos()) {
            if (slot.four_power_id() == 0)
                continue;
            EquipSoltIdList.push_back(slot.four_power_id());
            if (const FourPowerDef* row = Row(slot.four_power_id()))
                EquipSoltTypeList.push_back(row->m_tpye);
        }
    for (std::int32_t id : m_bagIdList) {
        // With nothing held there is no type to clash with, so the first bag id is enough. An
        // empty bag never enters the loop and gives false.
        if (EquipSoltIdList.empty())
            return true;
        const FourPowerDef* row = Row(id);
        const bool heldId =
            std::find(EquipSoltIdList.begin(), EquipSoltIdList.end(), id) != EquipSoltIdList.end();
        if (row && !heldId &&
            std::find(EquipSoltTypeList.begin(), EquipSoltTypeList.end(), row->m_tpye) ==
                EquipSoltTypeList.end())
            return true;
    }
    return false;
}

// Rebuilds m_redPartList from the table, the bag and the player's level, and returns whether it
// has an entry.
bool FourInagesMgr::CheckIsShowDot() {
    if (!IsOpen())
        return false;
    m_redPartList.clear();
    GetFourPowerBagInfo();
    if (m_bagIdList.empty())
        return false;
    const std::int32_t level = GameHelpers::level();
    const FourPowerUnLockDefManager& unlocks = FourPowerUnLockDefManagerInstance::instance();
    for (std::size_t i = 0; i < m_partInfos.size(); ++i) {
        const std::int32_t part = static_cast<std::int32_t>(i) + 1;
        for (const ProtoNetWorkMessage::position_four_power& slot : m_partInfos[i].infos()) {
            // One reason is enough to mark a part. This check also keeps the push below from
            // adding the same part again for its next empty position.
            if (std::find(m_redPartList.begin(), m_redPartList.end(), part) != m_redPartList.end())
                break;
            const std::int32_t held = slot.four_power_id();
            // A position without its unlock row counts as locked unless something sits in it.
            const FourPowerUnLockDef* unlock = unlocks.GetDataByID(part * 10 + slot.position());
            if (held == 0 && (!unlock || level < unlock->m_unlockLevel))
                continue;
            // A filled position is checked for an upgrade of its own type, an empty unlocked one
            // for a type new to the part.
            if (held != 0)
                CheckIsOverEquip(part, held);
            else if (CheckNoRepeat(part))
                m_redPartList.push_back(part);
        }
    }
    return !m_redPartList.empty();
}

// Adds the table request to the first requests of entering the game. The manager is reached inside
// the lambda, so it is used when the step runs and not at registration.
ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("FourInagesMgr.RequestFourInagesPartInfo",
                                             [] { FourInagesMgr::instance().RequestFourInagesPartInfo(); });
}
