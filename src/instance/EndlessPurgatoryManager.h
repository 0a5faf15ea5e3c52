#pragma once

#include <algorithm>
#include <cstdint>
#include <set>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_13xxx.pb.h"

// Stage of the tower map; the tower uses None and UnLoading.
enum class eMapLifecycleType : std::int32_t { None = 0, Loading = 1, Normal = 2, UnLoading = 3 };

// The endless purgatory tower of the role in play; dropped at each role change. Only what the
// copy handlers and the leave button report is here so far.
class EndlessPurgatoryManager : public SingleInstance::SingleInstance<EndlessPurgatoryManager> {
public:
    // The items the tower forbids using, by item id.
    std::set<std::int32_t> m_limitProps;
    bool IsLimitUseProp(std::int32_t itemId) const { return m_limitProps.contains(itemId); }
    // Challenges left.
    std::int32_t surplus = 0;
    std::int32_t m_maxLayer = 0;
    std::int32_t m_currentLayer = 0;
    std::int32_t m_currentBuyTime = 0;
    eMapLifecycleType m_mapLifecycle = eMapLifecycleType::None;

    void RequestFirstInit() {
        const ProtoNetWorkMessage::c2gs_tower_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_tower_info);
    }
    // A floor was won: the reached floor rises only once the current one has passed it.
    void ChallengeSuccess() {
        if (m_maxLayer < m_currentLayer)
            ++m_maxLayer;
        ++m_currentLayer;
    }
    // One more attempt was bought.
    void SurplusSuccess() {
        surplus = std::max(0, surplus + 1);
        ++m_currentBuyTime;
    }
    eMapLifecycleType mapLifecycle() const { return m_mapLifecycle; }
    void SetMapLifecycle(eMapLifecycleType stage) { m_mapLifecycle = stage; }
};
