/*
 * Works out the state of each recharge prize and, from that, whether the activity deserves a red
 * dot. The activity list is fetched anew on each request, and the day count is taken from server
 * time. OneActShowRedDot and checkState also leave their latest results in shared members.
 */
#include "activity/operate/XSLeichongMgr.h"

#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/OperatePageRules.h"
#include "helpers/GameHelpers.h"

const std::vector<ProtoNetWorkMessage::operate_activity>& XSLeichongMgr::m_XSActDefList() {
    // The returned reference points at this member, so the next call replaces what an earlier
    // caller is still holding.
    m_xsActDefList =
        OperateActivityMgr::instance().GetOperateActivitysByType(eOperateActivityType::XSLeiChong);
    return m_xsActDefList;
}

bool XSLeichongMgr::IsOpen() {
    return OperatePageRules::IsOpen(m_XSActDefList());
}

bool XSLeichongMgr::CanShowRedDot() {
    // Loops over a copy, which a further refresh of the member cannot disturb.
    const auto list = m_XSActDefList();
    for (const auto& act : list)
        if (OneActShowRedDot(&act))
            return true;
    return false;
}

bool XSLeichongMgr::OneActShowRedDot(const ProtoNetWorkMessage::operate_activity* act) {
    if (!act)
        return false;
    goneDay = DayCount(*act);
    isShow = false;
    _activity_data = OperatePageRules::ProgressRecord(*act);
    for (const auto& prize : act->prizes())
        if (checkState(prize, _activity_data, *act) == 1) {
            isShow = true;
            return true;
        }
    return false;
}

std::int32_t XSLeichongMgr::DayCount(const ProtoNetWorkMessage::operate_activity& act) {
    const DateTime start = OperateActivityMgr::GetDateTimeByInt(act.start_time());
    const DateTime now = GameHelpers::DTServerTime();
    // The day of the start is 1: 50 hours later, two whole days have passed and this is day 3.
    return static_cast<std::int32_t>(WholeDays(now.milliseconds() - start.milliseconds())) + 1;
}

std::int32_t XSLeichongMgr::checkValue(const ProtoNetWorkMessage::operate_activity_prize& prize,
                                       const ProtoNetWorkMessage::operate_activity_data& data) {
    if (prize.param1() != "1")
        return 0;
    for (const auto& entry : data.prizes())
        if (entry.prize_id() == prize.prize_id())
            return entry.s();
    return 0;
}

std::int32_t XSLeichongMgr::checkState(const ProtoNetWorkMessage::operate_activity_prize& prize,
                                       const ProtoNetWorkMessage::operate_activity_data& data,
                                       const ProtoNetWorkMessage::operate_activity& act) {
    // Claimed is tested first, so it wins over the progress checks below.
    for (const auto& entry : data.prizes())
        if (entry.prize_id() == prize.prize_id() && entry.v() > 0)
            return 3;
    if (prize.param1() == "2")
        return data.value1() < prize.from_value() ? 2 : 1;
    goneDay = DayCount(act);
    // Needs both a nonzero s for this prize and its day reached; a past day stays claimable.
    return checkValue(prize, data) != 0 && goneDay >= prize.from_value() ? 1 : 2;
}
