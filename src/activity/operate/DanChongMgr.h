#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activity/operate/OperateActivityMgr.h"
#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// One tier of a single-recharge activity.
class SinglePayMode : public OperateActivityDataBase {
public:
    SinglePayMode(const ProtoNetWorkMessage::operate_activity& act,
                  const ProtoNetWorkMessage::operate_activity_prize& prize);

    // The player's record of the tier's recharge amount, or null.
    const ProtoNetWorkMessage::single_pay_info* m_payInfo() const;
    // 0 claimable, 1 not yet reached again, 2 not reached, 3 everything claimed.
    std::int32_t m_takeRewardState() const;
    // Claimable first, everything claimed last, then by prize id.
    bool operator<(const SinglePayMode& other) const;
};

// The single-recharge activity (kind 1): the player's counts per tier and the tier rows of the
// player's payment platform.
class DanChongMgr : public SingleInstance::SingleInstance<DanChongMgr> {
public:
    std::vector<ProtoNetWorkMessage::operate_activity> m_danChongActDefList;
    std::vector<SinglePayMode> m_tagActModeData;
    std::map<std::int32_t, std::vector<ProtoNetWorkMessage::single_pay_info>> m_payDataDic;

    const std::vector<ProtoNetWorkMessage::operate_activity>& DanChongActDefList();
    const ProtoNetWorkMessage::operate_activity* CurrentShowAct();
    void set_CurrentShowAct(const ProtoNetWorkMessage::operate_activity* act);

    bool IsOpen();
    bool HaveCanTakeReward();
    bool CheckCanTakeRewardByActId(std::int32_t actId);
    const ProtoNetWorkMessage::single_pay_info* GetPayInfo(std::int32_t activityId, std::int32_t price) const;
    std::optional<std::vector<SinglePayMode>> GetRuntimePlatformDataById(std::int32_t actId);
    const ProtoNetWorkMessage::operate_activity* GetActivityById(std::int32_t actId);

    void ReqData();
    void RecSinglePayInfo(const ProtoNetWorkMessage::gs2c_single_pay_info& msg);
    void RecSingleReward(const ProtoNetWorkMessage::gs2c_operate_activity_reward& msg);

    // A row's claim of one taking; its analytics event is raised when the server grants it.
    void Claim(std::int32_t actId, std::int32_t prizeId, std::string eventName);
    // Claims sent and not yet answered, by activity and prize, with their event names.
    const std::vector<std::pair<std::pair<std::int32_t, std::int32_t>, std::string>>& pendingEvents() const {
        return m_pendingEvents;
    }

private:
    std::optional<ProtoNetWorkMessage::operate_activity> m_currentShowAct;
    std::vector<std::pair<std::pair<std::int32_t, std::int32_t>, std::string>> m_pendingEvents;
};
