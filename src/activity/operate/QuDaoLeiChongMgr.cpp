/*
 * Decides for each tier of the channel's cumulative recharge whether it can be claimed, and
 * reports a red dot when one can. checkState is the one rule behind both the red dot and the
 * page's tiers. It weighs two sums of the progress record: value2, the channel's total, against
 * the tier, and value1, the player's own, against the activity's personal minimum.
 */
#include "activity/operate/QuDaoLeiChongMgr.h"

#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/OperatePageRules.h"
#include "config/TableHelper.h"
#include "core/DebugHelper.h"

const std::vector<ProtoNetWorkMessage::operate_activity>& QuDaoLeiChongMgr::QuDaoLeiChongActDefList() {
    m_qudaoLeiChongActDefList =
        OperateActivityMgr::instance().GetOperateActivitysByType(eOperateActivityType::QuDaoLeiChong);
    return m_qudaoLeiChongActDefList;
}

const ProtoNetWorkMessage::operate_activity* QuDaoLeiChongMgr::GetCurActDef(std::int32_t actId) {
    // The result points into the member list, so the next call of QuDaoLeiChongActDefList, also
    // through IsOpen or CanShowRedDot, makes it invalid.
    for (const auto& act : QuDaoLeiChongActDefList())
        if (act.activity_id() == actId)
            return &act;
    return nullptr;
}

bool QuDaoLeiChongMgr::IsOpen() {
    return OperatePageRules::IsOpen(QuDaoLeiChongActDefList());
}

bool QuDaoLeiChongMgr::CanShowRedDot() {
    const auto list = QuDaoLeiChongActDefList();
    for (const auto& act : list)
        if (OneActShowRedDot(&act))
            return true;
    return false;
}

bool QuDaoLeiChongMgr::OneActShowRedDot(const ProtoNetWorkMessage::operate_activity* act) {
    if (!act)
        return false;
    isShow = false;
    _activity_data = OperatePageRules::ProgressRecord(*act);
    for (const auto& prize : act->prizes())
        if (checkDot(prize, _activity_data, *act)) {
            isShow = true;
            return true;
        }
    return false;
}

std::optional<std::int32_t> QuDaoLeiChongMgr::PersonalMinimum(
    const ProtoNetWorkMessage::operate_activity& act) {
    std::int32_t minimum = 0;
    if (TableHelper::TryParseInt32(act.param1(), minimum))
        return minimum;
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "QuDaoLeiChong: activity " +
                                                           std::to_string(act.activity_id()) +
                                                           " has no whole personal minimum: " + act.param1());
    return std::nullopt;
}

std::int32_t QuDaoLeiChongMgr::checkState(const ProtoNetWorkMessage::operate_activity_prize& prize,
                                          const ProtoNetWorkMessage::operate_activity_data& data,
                                          const ProtoNetWorkMessage::operate_activity& act) {
    // Claimed is tested first, so a tier already taken stays 1 whatever the sums say.
    for (const auto& entry : data.prizes())
        if (entry.prize_id() == prize.prize_id() && entry.v() > 0)
            return 1;
    // A tier at 5000 with a channel total of 4999 is unreached; at 5000 the personal minimum
    // decides.
    if (data.value2() < prize.from_value())
        return 2;
    // A minimum that is no number never lets a tier be claimed.
    const auto minimum = PersonalMinimum(act);
    // An own total equal to the minimum is enough.
    if (!minimum || data.value1() < *minimum)
        return 2;
    return 0;
}
