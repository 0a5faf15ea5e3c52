#pragma once

#include <cstdint>
#include <map>

#include "core/SingleInstance.h"
#include "protocol/block_321xx.pb.h"

// Continuous spend: each day's spending and the return percentage; one rebate claimed from the
// seventh day on.
class LianXuXiaoFeiMgr : public SingleInstance::SingleInstance<LianXuXiaoFeiMgr> {
public:
    std::int32_t reward_percent = 0;
    std::map<std::int32_t, ProtoNetWorkMessage::continue_cost> _dataDic;
    // The last claim reply succeeded.
    bool gainSuccess = false;
    bool isOpenLianXiao = false;

    void RequestLianXiaoData();
    void AddLianXiaoData(const ProtoNetWorkMessage::gs2c_continue_cost_info& info);
    void RefreshLianXiao(const ProtoNetWorkMessage::gs2c_continue_cost_reward& reply);
    bool CanGainReward() const;
    // One day's rebate: the percentage of the cost, taken up to the next whole number.
    static std::int32_t Rebate(std::int32_t percent, std::int32_t cost);
    // The sum of the days' rebates.
    std::int64_t TotalRebate() const;
    // The claim button: refused before the seventh calendar day or with nothing to pay back.
    void OnGainBtnClick() const;
};
