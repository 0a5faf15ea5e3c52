#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// The dragon hunt: the progress records of its operator-configured activities.
class XunLongMgr : public SingleInstance::SingleInstance<XunLongMgr> {
public:
    // The reward state of each dragon-hunt reward (1: can take).
    std::vector<std::int32_t> m_rewardStates;
    bool HaveCanTakeReward() const {
        for (std::int32_t state : m_rewardStates)
            if (state == 1)
                return true;
        return false;
    }

    void ReqData() {
        const ProtoNetWorkMessage::c2gs_search_dragon_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_search_dragon_info);
    }
    std::vector<ProtoNetWorkMessage::operate_activity> XunLongActDefList();
    // Polled by pages and reminders: the time test posts no notices.
    bool IsOpen();
    // Keeps the records, tells the shown page and the activity buttons, re-evaluates key 93.
    void RecDargonInfo(const ProtoNetWorkMessage::gs2c_search_dragon_info& msg);
    const ProtoNetWorkMessage::activity_search_dragon_info* GetXunLongProgressById(
        std::int32_t activityId) const;

    std::vector<ProtoNetWorkMessage::activity_search_dragon_info> m_dragonDataList;
    std::vector<ProtoNetWorkMessage::operate_activity> m_xunLongActs;
    std::optional<ProtoNetWorkMessage::operate_activity> m_currentShowAct;
};
