#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"
#include "helpers/DateTime.h"
#include "protocol/block_322xx.pb.h"

// One prize of the time-limited cumulative recharge as shown.
struct XSData {
    ProtoNetWorkMessage::operate_activity_prize _act_prize;
    std::int32_t _activityId = 0;
    // 1 claimable, 2 unreached, 3 claimed.
    std::int32_t _state = 2;
    std::int32_t _day = 0;
    std::int32_t _canGain = 0;
    std::int32_t _chargeDay = 0;
};

// The time-limited cumulative recharge (kind 210): total-days prizes and one daily prize per day
// of the activity.
class XSLeichongMgr : public SingleInstance::SingleInstance<XSLeichongMgr> {
public:
    std::vector<ProtoNetWorkMessage::operate_activity> m_xsActDefList;
    ProtoNetWorkMessage::operate_activity_data _activity_data;
    ProtoNetWorkMessage::operate_activity _act;
    DateTime m_startTime = DateTime::MinValue();
    // Only the hot-update module uses it.
    bool m_canGain = false;
    bool isShow = false;
    std::int32_t goneDay = 0;

    const std::vector<ProtoNetWorkMessage::operate_activity>& m_XSActDefList();
    bool IsOpen();
    bool CanShowRedDot();
    bool OneActShowRedDot(const ProtoNetWorkMessage::operate_activity* act);
    // The day of the activity by server time: 1 on its start day. Counted from the activity's
    // own start, so that activities of different start days never share a count.
    static std::int32_t DayCount(const ProtoNetWorkMessage::operate_activity& act);
    std::int32_t checkState(const ProtoNetWorkMessage::operate_activity_prize& prize,
                            const ProtoNetWorkMessage::operate_activity_data& data,
                            const ProtoNetWorkMessage::operate_activity& act);
    static std::int32_t checkValue(const ProtoNetWorkMessage::operate_activity_prize& prize,
                                   const ProtoNetWorkMessage::operate_activity_data& data);
};
