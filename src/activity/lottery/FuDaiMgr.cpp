/*
 * Runs the client side of the lucky bag's two-phase draw and decides when its red dot shows.
 * ReqFirstLuck remembers the activity and asks where the draw lands, RecFirstLuck turns the prize
 * into a ring position, and ReqSecondLuck then confirms for the same remembered activity. Both
 * replies store their result first and then post an event, on success and refusal alike, so a
 * listener has to read m_lastRefusal to tell them apart.
 */
#include "activity/lottery/FuDaiMgr.h"

#include <string>

#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/OperatePageRules.h"
#include "config/TableHelper.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pre_luck);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_luck);

namespace {

void Float(int languageId) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(languageId));
}

}  // namespace

// Refills the member list on each call and returns a copy. Pointers into the member list do not
// survive the refill.
std::vector<ProtoNetWorkMessage::operate_activity> FuDaiMgr::FuDaiActDefList() {
    m_fuDaiActDefList = OperateActivityMgr::instance().GetOperateActivitysByType(eOperateActivityType::FuDai);
    return m_fuDaiActDefList;
}

// The result points into m_fuDaiActDefList, so use it before anything calls FuDaiActDefList,
// IsOpen or CanShowRedDot again. An unknown id gives null.
const ProtoNetWorkMessage::operate_activity* FuDaiMgr::GetActivityById(std::int32_t id) {
    FuDaiActDefList();
    for (const auto& act : m_fuDaiActDefList)
        if (act.activity_id() == id)
            return &act;
    return nullptr;
}

bool FuDaiMgr::IsOpen() {
    return OperatePageRules::IsOpen(FuDaiActDefList());
}

bool FuDaiMgr::CanShowRedDot() {
    for (const auto& act : FuDaiActDefList())
        if (OneActShowRedDot(act))
            return true;
    return false;
}

ProtoNetWorkMessage::operate_activity_data FuDaiMgr::ProgressOf(std::int32_t activityId) {
    if (const auto* data = OperateActivityMgr::instance().GetActivityDataById(activityId))
        return *data;
    ProtoNetWorkMessage::operate_activity_data empty;
    empty.set_activity_id(activityId);
    return empty;
}

// Overwrites _activity_data, which CheckeIsGain reads, so the record must be loaded before the
// prize loop. isShow turns true just for a claimable progress prize, not for the value1 case.
bool FuDaiMgr::OneActShowRedDot(const ProtoNetWorkMessage::operate_activity& act) {
    isShow = false;
    _activity_data = ProgressOf(act.activity_id());
    // An activity without a progress record gets an empty one, whose value1 is 0, so it lights the
    // dot too.
    if (_activity_data.value1() == 0)
        return true;
    // With from_value 10 and value2 12, the prize lights the dot until its record has v 1. A
    // from_value of 0 marks no progress prize and is skipped.
    for (const auto& prize : act.prizes())
        if (prize.from_value() != 0 && _activity_data.value2() >= prize.from_value() &&
            !CheckeIsGain(prize.prize_id())) {
            isShow = true;
            return true;
        }
    return false;
}

// The first record with the id decides; no record means not gained.
bool FuDaiMgr::CheckIsGain(std::int32_t prizeId, const ProtoNetWorkMessage::operate_activity_data& data) {
    for (const auto& record : data.prizes())
        if (record.prize_id() == prizeId)
            return record.v() == 1;
    return false;
}

std::int32_t FuDaiMgr::PositionOf(const ProtoNetWorkMessage::operate_activity_prize& prize) {
    std::int32_t at = 0;
    return TableHelper::TryParseInt32(prize.param1(), at) ? at : 0;
}

void FuDaiMgr::ReqFirstLuck(std::int32_t activityId) {
    m_reqActId = activityId;
    ProtoNetWorkMessage::c2gs_pre_luck request;
    request.set_activity_id(activityId);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_luck);
}

// Codes 1 and 2 float a text; other refusals are stored and announced without one.
void FuDaiMgr::RecFirstLuck(const ProtoNetWorkMessage::gs2c_pre_luck& reply) {
    if (reply.ret_code() != 0) {
        if (reply.ret_code() == 1)
            Float(70143);
        else if (reply.ret_code() == 2)
            Float(70094);
        // The page waits for an answer under its mask: tell it the draw is over.
        m_lastRefusal = reply.ret_code();
        UIEM::instance().OnEvent(UIEventEnum::FuDaiFirstSuc);
        return;
    }
    m_lastRefusal = 0;
    m_recPrizeId = reply.prize_id();
    bool found = false;
    if (const auto* act = GetActivityById(m_reqActId))
        for (const auto& prize : act->prizes())
            if (prize.prize_id() == reply.prize_id()) {
                m_stopIndex = PositionOf(prize);
                found = true;
                break;
            }
    // A prize on no bag must not light the bag of the last draw.
    if (!found)
        m_stopIndex = 0;
    if (!found)
        DebugHelper::LogWarning(DebugTypeEnum::OtherLog,
                                "lucky bag prize " + std::to_string(reply.prize_id()) + " is on no bag",
                                false);
    UIEM::instance().OnEvent(UIEventEnum::FuDaiFirstSuc);
}

void FuDaiMgr::ReqSecondLuck() {
    ProtoNetWorkMessage::c2gs_luck request;
    request.set_activity_id(m_reqActId);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_luck);
}

void FuDaiMgr::RecSecondLuck(const ProtoNetWorkMessage::gs2c_luck& reply) {
    switch (reply.ret_code()) {
        case 0:
            m_lastRefusal = 0;
            UIEM::instance().OnEvent(UIEventEnum::FuDaiSecScu);
            return;
        case 1:
            Float(1011476);
            break;
        case 2:
            Float(70143);
            break;
        case 3:
            Float(70094);
            break;
        default:
            break;
    }
    // Stored before the event, since listeners may read it while the event runs.
    m_lastRefusal = reply.ret_code();
    UIEM::instance().OnEvent(UIEventEnum::FuDaiSecScu);
}

namespace NetWorkMessage {

void Processergs2c_pre_luck::process() {
    FuDaiMgr::instance().RecFirstLuck(*m_ProtoObj);
}

void Processergs2c_luck::process() {
    FuDaiMgr::instance().RecSecondLuck(*m_ProtoObj);
}

}  // namespace NetWorkMessage
