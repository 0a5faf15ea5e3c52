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
