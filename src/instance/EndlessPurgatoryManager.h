#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "instance/CopyMap.h"
#include "instance/EndlessPurgatoryData.h"

#include "core/SingleInstance.h"
#include "net/MapServer.h"
#include "protocol/block_13xxx.pb.h"

// Stage of the tower map; the tower uses None and UnLoading.
enum class eMapLifecycleType : std::int32_t { None = 0, Loading = 1, Normal = 2, UnLoading = 3 };

// The endless purgatory tower of the role in play; dropped at each role change: every floor, the
// player's floors, promotion steps, attempts and sweep, and the floor selected in the window.
class EndlessPurgatoryManager : public SingleInstance::SingleInstance<EndlessPurgatoryManager> {
public:
    // Builds the floors and reads the promotion steps, attempt prices, attempts per VIP level and
    // sweep requirements of the global row.
    EndlessPurgatoryManager();

    // Every floor by its number; floors are shared with the floor being fought.
    std::map<std::int32_t, std::shared_ptr<EndlessPurgatoryData>> m_data;
    // The floors passed by the last sweep.
    std::vector<std::shared_ptr<EndlessPurgatoryData>> m_sweeps;
    // The floor selected in the tower window.
    std::int32_t m_layer = 1;
    std::int32_t m_sweepVipLevel = 0;
    std::int32_t m_sweepLevel = 0;
    std::string m_sweepLevelTips;

    std::shared_ptr<EndlessPurgatoryData> Get(std::int32_t layer) const {
        const auto it = m_data.find(layer);
        return it == m_data.end() ? nullptr : it->second;
    }
    std::int32_t layer() const { return m_layer; }
    void set_layer(std::int32_t layer) { m_layer = layer; }
    std::int32_t layers() const { return static_cast<std::int32_t>(m_data.size()); }
    std::int32_t currentLayer() const { return m_currentLayer; }
    std::int32_t maxLayer() const { return m_maxLayer; }
    // The floors passed.
    std::int32_t MaxSuccessLayer() const { return std::max(0, m_currentLayer - 1); }
    std::shared_ptr<EndlessPurgatoryData> current() const { return Get(m_currentLayer); }
    // The copy of the floor to challenge; 0 without one.
    std::int32_t currentLayerMapId() const {
        const auto floor = current();
        return floor ? floor->mapId() : 0;
    }
    bool isMaxPlus() const { return m_promote >= static_cast<std::int32_t>(m_spend.size()); }
    // The attempts the player's VIP level may buy.
    std::int32_t currentBuyMaxTime() const;
    const std::vector<std::shared_ptr<EndlessPurgatoryData>>& sweeps() const { return m_sweeps; }
    // The floors from the current to the reached one were swept.
    void SweepSuccess();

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
