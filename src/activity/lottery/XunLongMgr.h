#pragma once

#include <cstdint>
#include <vector>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// The dragon hunt. Only the first request is here so far.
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
};
