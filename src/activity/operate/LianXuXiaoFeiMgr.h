#pragma once

#include <cstdint>
#include <vector>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_321xx.pb.h"

// The continuous-spend activity. Only the first request is here so far.
class LianXuXiaoFeiMgr : public SingleInstance::SingleInstance<LianXuXiaoFeiMgr> {
public:
    bool m_isGetReward = false;
    // The summed spending of the activity.
    std::int64_t m_costSum = 0;
    std::int32_t m_loginDays = 0;
    bool CanGainReward() const { return !m_isGetReward && m_costSum > 0 && m_loginDays - 1 > 5; }

    void RequestLianXiaoData() {
        const ProtoNetWorkMessage::c2gs_continue_cost_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_continue_cost_info);
    }
};
