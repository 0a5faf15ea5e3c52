#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/SingleInstance.h"
#include "platform/Ref.h"
#include "protocol/block_322xx.pb.h"

namespace Engine {
class SceneObject;
}

// The first-pay group buy (kind 103): prizes grouped by the number of first-recharging players
// they need, some also by a minimum own recharge.
class FirstPayGroupBuyMgr : public SingleInstance::SingleInstance<FirstPayGroupBuyMgr> {
public:
    std::vector<ProtoNetWorkMessage::operate_activity> m_firstPayActDefList;
    std::vector<std::int32_t> m_tabGroupPeople;
    std::vector<ProtoNetWorkMessage::operate_activity_prize> m_curShowGroup;
    std::vector<ProtoNetWorkMessage::operate_activity_prize> m_oneTabShowGroup;
    std::vector<std::int32_t> m_redCountList;
    std::vector<ProtoNetWorkMessage::operate_activity_prize> m_curtempGroup;
    const ProtoNetWorkMessage::operate_activity_data* _activityData = nullptr;
    std::int32_t m_curShowGroupId = 0;
    Engine::Ref<Engine::SceneObject> m_preCheckObj;

    const std::vector<ProtoNetWorkMessage::operate_activity>& FirstPayActDefList();
    std::vector<std::int32_t> GetGroup(std::int32_t actId);
    std::vector<ProtoNetWorkMessage::operate_activity_prize> GetOneTabGroup(std::int32_t tabVal);
    bool CheckIsGainOver(std::int32_t id) const;
    bool CanShowRedDot(std::int32_t acId);
    bool HaveCanTakeReward();
    bool IsOpen();
    // 0 claimable, 1 unreached, 2 claimed.
    static std::int32_t CheckPrizeState(const ProtoNetWorkMessage::operate_activity_prize& prize,
                                        const ProtoNetWorkMessage::operate_activity_data& record);

    // A claim from a row; its analytics event is raised once the server grants it.
    void Claim(std::int32_t actId, std::int32_t prizeId, std::string eventName);
    void RecTakeReward(const ProtoNetWorkMessage::gs2c_operate_activity_reward& msg);

    // Claims sent and not yet answered, by activity and prize, with their event names.
    const std::vector<std::pair<std::pair<std::int32_t, std::int32_t>, std::string>>& pendingEvents() const {
        return m_pendingEvents;
    }

private:
    std::vector<std::pair<std::pair<std::int32_t, std::int32_t>, std::string>> m_pendingEvents;
};
