#pragma once

#include <cstdint>
#include <set>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_13xxx.pb.h"

// The endless purgatory tower of the role in play; dropped at each role change. Only the first
// request is here so far.
class EndlessPurgatoryManager : public SingleInstance::SingleInstance<EndlessPurgatoryManager> {
public:
    // The items the tower forbids using, by item id.
    std::set<std::int32_t> m_limitProps;
    bool IsLimitUseProp(std::int32_t itemId) const { return m_limitProps.contains(itemId); }
    // Challenges left.
    std::int32_t surplus = 0;
    void RequestFirstInit() {
        const ProtoNetWorkMessage::c2gs_tower_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_tower_info);
    }
};
