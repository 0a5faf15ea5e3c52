#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/SingleInstance.h"
#include "platform/Ref.h"
#include "protocol/block_322xx.pb.h"

namespace Engine {
class SceneObject;
}

// One tier of the channel cumulative recharge as shown.
struct QDLCItemData {
    ProtoNetWorkMessage::operate_activity_prize _act_prize;
    std::int32_t _activityId = 0;
    std::int32_t _allserverMoney = 0;
    // 0 claimable, 1 claimed, 2 unreached.
    std::int32_t _state = 2;
};

// The channel cumulative recharge (kind 215): tiers reached by the channel's total, once the
// player's own total has reached the activity's personal minimum.
class QuDaoLeiChongMgr : public SingleInstance::SingleInstance<QuDaoLeiChongMgr> {
public:
    std::vector<ProtoNetWorkMessage::operate_activity> m_qudaoLeiChongActDefList;
    ProtoNetWorkMessage::operate_activity_data _activity_data;
    // Only the hot-update module uses these five.
    bool m_canGain = false;
    std::int32_t m_cur_ratio = 0;
    std::int64_t allDownSecs = 0;
    std::int32_t m_goneDays = 0;
    std::int32_t m_alldays = 0;
    Engine::Ref<Engine::SceneObject> m_preSelectObj;
    bool isShow = false;

    const std::vector<ProtoNetWorkMessage::operate_activity>& QuDaoLeiChongActDefList();
    const ProtoNetWorkMessage::operate_activity* GetCurActDef(std::int32_t actId);
    bool IsOpen();
    bool CanShowRedDot();
    bool OneActShowRedDot(const ProtoNetWorkMessage::operate_activity* act);
    static std::int32_t checkState(const ProtoNetWorkMessage::operate_activity_prize& prize,
                                   const ProtoNetWorkMessage::operate_activity_data& data,
                                   const ProtoNetWorkMessage::operate_activity& act);
    static bool checkDot(const ProtoNetWorkMessage::operate_activity_prize& prize,
                         const ProtoNetWorkMessage::operate_activity_data& data,
                         const ProtoNetWorkMessage::operate_activity& act) {
        return checkState(prize, data, act) == 0;
    }
    // The activity's personal minimum (`param1`); none (logged) when it is not a whole number.
    static std::optional<std::int32_t> PersonalMinimum(const ProtoNetWorkMessage::operate_activity& act);
};
