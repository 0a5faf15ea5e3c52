#pragma once

#include <cstdint>
#include <map>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_321xx.pb.h"

// The merge-server activities. Only the first request and the per-role clean-up are here so far.
class MergeActivityMgr : public SingleInstance::SingleInstance<MergeActivityMgr> {
public:
    // Bought counts of the merge shop and the paid amounts, by activity id.
    std::map<std::int32_t, std::int32_t> m_shopInfo;
    std::map<std::int32_t, std::int32_t> m_payInfo;
    // The buy limits of the merge shop by item, and the pay rewards with the money each needs.
    std::map<std::int32_t, std::int32_t> m_shopLimits;
    struct PayReward {
        std::int32_t m_needMoney = 0;
        bool m_taken = false;
    };
    std::map<std::int32_t, PayReward> m_payRewards;
    std::int32_t m_payMoney = 0;

    // Seconds left as the server last said (not counted down), and the real time it arrived.
    std::int32_t RestTime = 0;
    double m_restTimeAt = 0;
    void SetRestTime(std::int32_t seconds);
    // More than 1 s left by real time; otherwise hides the entry and tells the player.
    bool IsOpen();
    bool CheckCanPayGet() const;
    bool CheckCanShopBuy() const;

    void RequestMergeActivityCfgData() {
        const ProtoNetWorkMessage::c2gs_merge_activity_config request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_merge_activity_config);
    }
    void OnDestory() {
        m_shopInfo.clear();
        m_payInfo.clear();
        Destroy();
    }
};
