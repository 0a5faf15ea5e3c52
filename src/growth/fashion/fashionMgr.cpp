/*
 * Holds the player's owned fashions and rebuilds them whole from each list the server sends. A
 * list request goes out at login; its answer replaces both containers, announces fashions that
 * were not in the list before, copies the records into PlayerData and then raises the refresh
 * events. Put-on and take-off requests leave the stock as it is: they remember the part, and the
 * next list uses it to choose what to redraw. The lookups and suit counts read whatever the last
 * list left.
 */
#include "growth/fashion/fashionMgr.h"

#include <algorithm>
#include <string>

#include "config/tables/WingsTitlesFashion.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "platform/Time.h"
#include "protocol/block_323xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"

void fashionMgr::ReqFashionInfo() {
    // Raised before the send, so that RecFashionInfo takes the answer as the starting stock and
    // posts no message for it.
    isFrist = true;
    const ProtoNetWorkMessage::c2gs_fashion_list request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_fashion_list);
}

void fashionMgr::RecFashionInfo(const ProtoNetWorkMessage::gs2c_fashion_list& msg) {
    fashionDic.clear();
    m_equipedfashionList.clear();
    m_listArrival = Engine::Time::unscaledTime();
    const NewFashionDefManager& table = NewFashionDefManagerInstance::instance();
    UIEventManager& hub = UIEM::instance();
    for (const auto& r : msg.fashion_lists()) {
        // Every other reader of a record needs its row: a record without one is kept out.
        const NewFashionDef* row = table.GetDataByID(r.fashion_id());
        if (!row) {
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::RunningLog, "fashion " + std::to_string(r.fashion_id()) +
                                                                     " has no NewFashionDef row; skipped");
            continue;
        }
        // One shared record sits in both containers, so a change made through one shows in the
        // other. The lookups hand out raw pointers to it, to be used before the next list clears
        // both containers.
        auto record = std::make_shared<ProtoNetWorkMessage::fashion_info>(r);
        m_equipedfashionList.push_back(record);
        fashionDic[row->m_tpye].push_back(record);
        // m_prefashionIds still holds the list before: with 5 and 7 there and 5, 7, 9 arriving, 9
        // alone is announced.
        if (!isFrist &&
            std::find(m_prefashionIds.begin(), m_prefashionIds.end(), row->m_iD) == m_prefashionIds.end())
            hub.OnEvent<std::string>(UIEventEnum::NewMessage,
                                     Format(GameHelpers::Language(1011600), std::string(row->m_name)));
    }
    isFrist = false;
    PlayerData& player = GameGlobalData::instance().playerData();
    player.m_fashionList.clear();
    for (const Record& r : m_equipedfashionList)
        player.m_fashionList.push_back(*r);
    // Must follow the loop above, which compares against the old ids.
    m_prefashionIds.clear();
    for (const Record& r : m_equipedfashionList)
        m_prefashionIds.push_back(r->fashion_id());
    hub.OnEvent(UIEventEnum::fashionInit);
    // The part stays set after use, so a later list redraws it again; 0, the value before the
    // first request, falls to the default.
    switch (m_reqPart) {
        case 1:
            hub.OnEvent(UIEventEnum::MainPlayerWeaponChange);
            break;
        case 2:
            hub.OnEvent(UIEventEnum::MainPlayerClotheChange);
            break;
        case 3:
            hub.OnEvent(UIEventEnum::MainPlayerHeltMetChange);
            break;
        case 4:
            if (MainCharacter* main = MainCharacter::instance())
                if (MainCharacterController* control = main->m_control.Get())
                    control->CreateWing();
            break;
        default:
            break;
    }
}

void fashionMgr::ReqEquipFashion(std::int32_t type, std::int32_t part, std::int32_t equipId,
                                 std::int32_t showType) {
    ProtoNetWorkMessage::c2gs_equip_fashion request;
    request.set_type(type);
    request.set_part(part);
    request.set_fashion_id(equipId);
    request.set_show_type(showType);
    m_reqPart = part;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_equip_fashion);
}

void fashionMgr::RecEquipFashion(const ProtoNetWorkMessage::gs2c_equip_fashion& msg) {
    (void)msg.ret_code();
}

// Compares the record's own part, while fashionDic is keyed by the row's; the first match in
// server order wins.
ProtoNetWorkMessage::fashion_info* fashionMgr::GetEquipFashionByPart(std::int32_t part) const {
    for (const Record& r : m_equipedfashionList)
        if (r->part() == part)
            return r.get();
    return nullptr;
}

ProtoNetWorkMessage::fashion_info* fashionMgr::GetEquipFashionById(std::int32_t fashionId) const {
    for (const Record& r : m_equipedfashionList)
        if (r->fashion_id() == fashionId)
            return r.get();
    return nullptr;
}

// The first suit in table order with a featured card wins; a later one that also has a card is not
// looked at.
const FashionComboDef* fashionMgr::GetMainSuitDef() const {
    for (const auto& [suit, row] : FashionComboDefManagerInstance::instance().data())
        if (!std::string_view(row.m_hotCard).empty())
            return &row;
    return nullptr;
}

const std::vector<const NewFashionDef*>& fashionMgr::GetFahionCountBySuitId(std::int32_t suitId) {
    _tempList.clear();
    for (const auto& [id, row] : NewFashionDefManagerInstance::instance().data())
        if (row.m_suitId == suitId)
            _tempList.push_back(&row);
    return _tempList;
}

// Counts owned records, worn or not; callers set it against the row count from
// GetFahionCountBySuitId.
std::int32_t fashionMgr::GetHaveCountBySuitId(std::int32_t suitId) {
    havecount = 0;
    const NewFashionDefManager& table = NewFashionDefManagerInstance::instance();
    for (const Record& r : m_equipedfashionList)
        if (const NewFashionDef* row = table.GetDataByID(r->fashion_id()); row && row->m_suitId == suitId)
            ++havecount;
    return havecount;
}

std::int64_t fashionMgr::SecondsSinceList() const {
    // The cast drops the fraction, 12.9 giving 12, and a negative difference counts as 0.
    const double since = Engine::Time::unscaledTime() - m_listArrival;
    return since > 0 ? static_cast<std::int64_t>(since) : 0;
}

ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("fashionMgr.ReqFashionInfo",
                                             [] { fashionMgr::instance().ReqFashionInfo(); });
}
