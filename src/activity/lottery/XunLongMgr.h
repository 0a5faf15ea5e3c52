#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "activity/hub/ActivityDataBase.h"
#include "activity/operate/OperateActivityMgr.h"
#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// One tier of a dragon hunt: claimable once the hunts counted reach its threshold.
class XunLongDataMode : public OperateActivityDataBase {
public:
    XunLongDataMode(const ProtoNetWorkMessage::operate_activity& act,
                    const ProtoNetWorkMessage::operate_activity_prize& prize);
    eActivityPrizeStateType m_takeRewardState() const;
    // Claimable first, then not reached, then claimed; equal states by prize id.
    bool operator<(const XunLongDataMode& other) const;
};

// The dragon hunt: the hunt counts of its operator-configured activities and their tiers.
class XunLongMgr : public SingleInstance::SingleInstance<XunLongMgr> {
public:
    static constexpr int kNotOpen = 1011474;
    static constexpr int kRefused = 311100001;

    std::vector<ProtoNetWorkMessage::operate_activity> XunLongActDefList();
    // Polled by pages and reminders: the time test posts no notices.
    bool IsOpen();
    bool HaveCanTakeReward();
    bool CheckCanTakeRewardByActId(std::int32_t actId);
    const ProtoNetWorkMessage::operate_activity* GetActivityById(std::int32_t actId);
    const ProtoNetWorkMessage::activity_search_dragon_info* GetXunLongProgressById(
        std::int32_t activityId) const;
    // The tiers in their order; none when the activity is unknown.
    std::optional<std::vector<XunLongDataMode>> GetModeDataByActId(std::int32_t actId);

    void ReqData();
    // Keeps the records, tells the shown page and the activity buttons, re-evaluates key 93.
    void RecDargonInfo(const ProtoNetWorkMessage::gs2c_search_dragon_info& msg);
    void ReqDargonReward(std::int32_t actId, std::int32_t prizeId, std::int32_t count);
    // Success asks for fresh hunt info; a refusal redraws the shown page with the code's text.
    void RecDargonReward(const ProtoNetWorkMessage::gs2c_operate_activity_reward& msg);

    const ProtoNetWorkMessage::operate_activity* CurrentShowAct() const {
        return m_currentShowAct ? &*m_currentShowAct : nullptr;
    }
    void set_CurrentShowAct(const ProtoNetWorkMessage::operate_activity* act);

    std::vector<ProtoNetWorkMessage::activity_search_dragon_info> m_dragonDataList;
    std::vector<ProtoNetWorkMessage::operate_activity> m_xunLongActDefList;
    std::vector<XunLongDataMode> m_tagActModeData;
    std::optional<ProtoNetWorkMessage::operate_activity> m_currentShowAct;
};
