/*
 * Holds the state of the channel recharge ranking and decides when its red dot shows. A ranking
 * reply is stored whole and then announced, so that listeners read the new holders from here. The
 * activity and progress records are shared: the page writes them before its rows are filled, and
 * the red dot check replaces the progress record with that of the activity it tests.
 */
#include "activity/operate/QuDaoCPMgr.h"

#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/OperatePageRules.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

const std::vector<ProtoNetWorkMessage::operate_activity>& QuDaoCPMgr::QuDaoCPRankActDefList() {
    // Each call overwrites the member, so pointers to elements taken earlier must not be kept
    // across calls.
    m_qudaoCPRankActDefList =
        OperateActivityMgr::instance().GetOperateActivitysByType(eOperateActivityType::QuDaoCP);
    return m_qudaoCPRankActDefList;
}

void QuDaoCPMgr::ReqQuDaoCPRank(std::int32_t actId) {
    ProtoNetWorkMessage::c2gs_operate_activity_cost_rank_list request;
    request.set_activity_id(actId);
    MapServer::instance().Send(&request,
                               ProtoNetWorkMessage::GameCode::cmd_c2gs_operate_activity_cost_rank_list);
}

void QuDaoCPMgr::RecQuDaoCPRankData(const ProtoNetWorkMessage::gs2c_operate_activity_cost_rank_list& msg) {
    // Stored before the events go out, because the page's refresh reads the holders back through
    // GetQuDaoCPRankDataInfo.
    _rankData = msg;
    UIEM::instance().OnEvent(UIEventEnum::QuDaoFresh);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::TimeLimitActivity);
}

// The pointer leads into the stored reply and lasts only until the next one replaces it; null
// means no reply yet or a rank without a holder.
const ProtoNetWorkMessage::operate_activity_cost_rank* QuDaoCPMgr::GetQuDaoCPRankDataInfo(
    std::int32_t rankLevel) const {
    if (!_rankData)
        return nullptr;
    for (const auto& entry : _rankData->rank_lists())
        if (entry.rank() == rankLevel)
            return &entry;
    return nullptr;
}

bool QuDaoCPMgr::CheckeIsGain(std::int32_t prizeId) const {
    if (!_activity_data)
        return false;
    for (const auto& entry : _activity_data->prizes())
        if (entry.prize_id() == prizeId)
            return entry.v() == 1;
    return false;
}

bool QuDaoCPMgr::IsOpen() {
    return OperatePageRules::IsOpen(QuDaoCPRankActDefList());
}

bool QuDaoCPMgr::CanShowRedDot() {
    const auto list = QuDaoCPRankActDefList();
    for (const auto& act : list)
        if (OneActShowRedDot(act))
            return true;
    return false;
}

bool QuDaoCPMgr::ReceiveBegun(const ProtoNetWorkMessage::operate_activity& act) {
    return OperateActivityMgr::GetDateTimeByInt(act.receive_time()) <= GameHelpers::DTServerTime();
}

bool QuDaoCPMgr::IsReceiveDay(const ProtoNetWorkMessage::operate_activity& act) {
    return GameHelpers::DTServerTime().Date() == OperateActivityMgr::GetDateTimeByInt(act.receive_time());
}

std::string QuDaoCPMgr::TimeText(const ProtoNetWorkMessage::operate_activity& act) {
    return IsReceiveDay(act) ? GameHelpers::Language(1011476) : OperatePageRules::DateRangeText(act);
}

// One prize is enough to light the dot: its claim time must have begun, and the player must hold
// its rank, have recharged at least its to_value and not have claimed it.
bool QuDaoCPMgr::OneActShowRedDot(const ProtoNetWorkMessage::operate_activity& act) {
    isShow = false;
    _activity_data.reset();
    // Without a record the optional stays empty, and then no prize can light the dot.
    if (const auto* data = OperateActivityMgr::instance().GetActivityDataById(act.activity_id()))
        _activity_data = *data;
    const std::int64_t self = GameGlobalData::instance().playerData().m_info.m_ID;
    for (const auto& prize : act.prizes()) {
        if (!ReceiveBegun(act)) {
            isShow = false;
            continue;
        }
        if (!_activity_data)
            continue;
        const auto* holder = GetQuDaoCPRankDataInfo(prize.from_value());
        if (!holder)
            continue;
        _tempData = *holder;
        if (holder->player_id() == self && _activity_data->value1() >= prize.to_value() &&
            !CheckeIsGain(prize.prize_id())) {
            isShow = true;
            return true;
        }
    }
    return isShow;
}

void QuDaoCPMgr::ClaimRankPrize(const ProtoNetWorkMessage::operate_activity_prize& prize) {
    // The activity id comes from _act, which the page sets in FreshData, so a claim has to follow
    // that call.
    OperatePageRules::Claim(_act.activity_id(), prize.prize_id(), prize.from_value());
}
