#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "activity/operate/OperateActivityMgr.h"
#include "core/SingleInstance.h"
#include "protocol/block_323xx.pb.h"

// One target row as the reach-target page shows it.
struct DaBiaoItemData {
    ProtoNetWorkMessage::reach_config _act_prize;
    ProtoNetWorkMessage::operate_activity _activity;
    // -1 can be claimed, 0 not yet met, 1 claimed.
    std::int32_t _state = 0;
    std::int32_t _progress = 0;
};

// The reach-target activity (kind 212): its targets and the player's progress per activity.
class DaBiaoPrizeMgr : public SingleInstance::SingleInstance<DaBiaoPrizeMgr> {
public:
    std::vector<ProtoNetWorkMessage::operate_activity> m_daBiaoActDefList;
    std::map<std::int32_t, std::vector<ProtoNetWorkMessage::reach_config>> m_daBiaoActPrizeDic;
    std::map<std::int32_t, ProtoNetWorkMessage::gs2c_reach_info> m_daBiaoActInfoDic;
    std::int32_t m_preActId = 0;
    std::int32_t m_curGrowthType = 0;
    std::int32_t m_curConsumeId = 0;
    // 0 none yet, 1 growth, 2 consume.
    std::int32_t m_curTab = 0;
    bool isRedDot = false;
    bool isShow = false;

    // A claim waiting for its reply, kept with the tab of the target it was for: the reply
    // names only the target id.
    struct PendingClaim {
        std::int32_t actId = 0;
        std::int32_t prizeId = 0;
        std::int32_t type = 0;
    };
    std::vector<PendingClaim> m_pendingClaims;

    void ReqDaBiaoConfig(std::int32_t actiId);
    void ReqDaBiaoInfo(std::int32_t actId);
    void ReqDaBiaoReward(std::int32_t actid, std::int32_t prizeId);
    void RecDaBiaoConfig(const ProtoNetWorkMessage::gs2c_reach_config& msg);
    void RecDaBiaoInfo(const ProtoNetWorkMessage::gs2c_reach_info& msg);
    void UpdateDaBiaoInfo(const ProtoNetWorkMessage::gs2c_reach_update& msg);
    void RecDaBiaoReward(const ProtoNetWorkMessage::gs2c_reach_reward& msg);

    const std::vector<ProtoNetWorkMessage::operate_activity>& DaBiaoActDefListActDefList();
    std::vector<ProtoNetWorkMessage::reach_config> DaBiaoActPrizeList(std::int32_t actId,
                                                                      std::int32_t type) const;
    const ProtoNetWorkMessage::gs2c_reach_info* Info(std::int32_t actId) const;

    bool IsOpen();
    bool CanShowRedDot();
    bool OneActShowRedDot(const ProtoNetWorkMessage::operate_activity& act);
    static std::int32_t checkTabState(const ProtoNetWorkMessage::reach_config& config,
                                      const ProtoNetWorkMessage::gs2c_reach_info* info, std::int32_t tab);
    std::int32_t checkState(const ProtoNetWorkMessage::reach_config& config,
                            const ProtoNetWorkMessage::gs2c_reach_info* info, DaBiaoItemData& da) const;
    // A growth value as the page shows it for growth types 3 to 6 (tens of levels).
    std::int32_t ShownGrowth(std::int32_t value) const;

    // The daily refresh drops both tables.
    void ClearData();

private:
    void Notify();
};
