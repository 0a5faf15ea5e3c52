#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// The channel recharge ranking (kind 216): rank prizes for the players of the channel ranked by
// what they recharged.
class QuDaoCPMgr : public SingleInstance::SingleInstance<QuDaoCPMgr> {
public:
    std::vector<ProtoNetWorkMessage::operate_activity> m_qudaoCPRankActDefList;
    std::optional<ProtoNetWorkMessage::operate_activity_data> _activity_data;
    ProtoNetWorkMessage::operate_activity _act;
    std::optional<ProtoNetWorkMessage::gs2c_operate_activity_cost_rank_list> _rankData;
    bool m_canGain = false;
    // Only the hot-update module uses it.
    std::int32_t curQuDaoActId = 0;
    bool isShow = false;
    ProtoNetWorkMessage::operate_activity_cost_rank _tempData;

    const std::vector<ProtoNetWorkMessage::operate_activity>& QuDaoCPRankActDefList();
    void ReqQuDaoCPRank(std::int32_t actId);
    void RecQuDaoCPRankData(const ProtoNetWorkMessage::gs2c_operate_activity_cost_rank_list& msg);
    const ProtoNetWorkMessage::operate_activity_cost_rank* GetQuDaoCPRankDataInfo(
        std::int32_t rankLevel) const;
    bool CheckeIsGain(std::int32_t prizeId) const;
    bool IsOpen();
    bool CanShowRedDot();
    bool OneActShowRedDot(const ProtoNetWorkMessage::operate_activity& act);
    // From 00:00 of the receive day on, by server time.
    static bool ReceiveBegun(const ProtoNetWorkMessage::operate_activity& act);
    // Server time falls on the receive day itself (whole dates, not the day of the month).
    static bool IsReceiveDay(const ProtoNetWorkMessage::operate_activity& act);
    // The page's time label: the ending notice on the receive day, else the period.
    static std::string TimeText(const ProtoNetWorkMessage::operate_activity& act);
    // A rank prize is claimed with its rank as the count.
    void ClaimRankPrize(const ProtoNetWorkMessage::operate_activity_prize& prize);
};
