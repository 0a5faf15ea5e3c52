#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "instance/CopyMap.h"

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_13xxx.pb.h"

// Stage of the tower map; the tower uses None and UnLoading.
enum class eMapLifecycleType : std::int32_t { None = 0, Loading = 1, Normal = 2, UnLoading = 3 };

// The endless purgatory tower of the role in play; dropped at each role change: the player's
// floors, promotion steps and attempts. The floors' own data and the windows come with the
// tower window.
class EndlessPurgatoryManager : public SingleInstance::SingleInstance<EndlessPurgatoryManager> {
public:
    // Reads the promotion steps, attempt prices and attempts per VIP level of the global row.
    EndlessPurgatoryManager();

    // The items the tower forbids using, by item id.
    std::set<std::int32_t> m_limitProps;
    bool IsLimitUseProp(std::int32_t itemId) const { return m_limitProps.contains(itemId); }
    // Challenges left.
    std::int32_t surplus = 0;
    std::int32_t m_maxLayer = 0;
    std::int32_t m_currentLayer = 0;
    std::int32_t m_currentBuyTime = 0;
    eMapLifecycleType m_mapLifecycle = eMapLifecycleType::None;

    // The promotion steps from 1, the price of each buy from 1, the attempts of each VIP level.
    std::map<std::int32_t, Spend> m_spend;
    std::map<std::int32_t, std::int32_t> m_buyPrice;
    std::map<std::int32_t, std::int32_t> m_vipBuyCount;
    std::int32_t m_promote = 0;
    std::int32_t m_plus = 0;
    std::int32_t m_deltaPlus = 0;
    std::int32_t m_cost = 0;
    bool m_isInit = false;
    // The daily gift has been taken.
    bool hasReceiveFlg = false;

    void RequestFirstInit() {
        if (m_isInit)
            return;
        const ProtoNetWorkMessage::c2gs_tower_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_tower_info);
    }
    void Init(const ProtoNetWorkMessage::gs2c_tower_info& msg);
    const Spend* GetSpend(std::int32_t promote) const {
        const auto it = m_spend.find(promote);
        return it == m_spend.end() ? nullptr : &it->second;
    }
    // The bonus of step p, what the next step adds and what it costs.
    void Plus(std::int32_t currentPromote);
    void PlusSuccess() { Plus(++m_promote); }
    void ChallengeFail() {
        surplus = std::max(0, surplus - 1);
        m_promote = 0;
        Plus(0);
    }
    void ResetSuccess() {
        surplus = std::max(0, surplus - 1);
        m_currentLayer = 1;
        m_promote = 0;
        Plus(0);
    }
    void SetSurplus(std::int32_t n) { surplus = std::max(0, n); }
    void SetBuyTime(std::int32_t n) { m_currentBuyTime = n; }
    // The price of the next bought attempt; 0 when none is listed.
    std::int32_t currentBuySpend() const {
        const auto it = m_buyPrice.find(m_currentBuyTime + 1);
        return it == m_buyPrice.end() ? 0 : it->second;
    }
    // The attempts a VIP level may buy; 0 beyond the list.
    std::int32_t VipBuyCount(std::int32_t vipLevel) const {
        const auto it = m_vipBuyCount.find(vipLevel);
        return it == m_vipBuyCount.end() ? 0 : it->second;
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
