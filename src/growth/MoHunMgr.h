#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "items/ItemCost.h"

#include "core/SingleInstance.h"
#include "protocol/block_324xx.pb.h"

// The ghost equipment. Only the first requests are here so far.
class MoHunMgr : public SingleInstance::SingleInstance<MoHunMgr> {
public:
    bool m_isOpen = false;
    // The souls of the soul bag that carry the show mark.
    std::vector<bool> m_soulShowMarks;
    // The next strengthening cost of each of the 10 parts that has a soul equipped.
    std::vector<std::vector<ItemCost>> m_partNextCost;
    std::int32_t m_copyLeftTimes = 0;
    std::int64_t m_copyScore = 0;
    std::int64_t m_copyIntegralCost = 0;

    bool ShowMoHunRed() const {
        if (!m_isOpen)
            return false;
        for (bool mark : m_soulShowMarks)
            if (mark)
                return true;
        return false;
    }
    bool ShowLianHunRed() const {
        if (!m_isOpen)
            return false;
        for (const auto& cost : m_partNextCost)
            if (!cost.empty() && BagCovers(cost))
                return true;
        return false;
    }
    bool ShowMoYuRed() const { return m_isOpen && m_copyLeftTimes > 0; }
    bool ShowMoPanRed() const {
        return m_isOpen && m_copyIntegralCost > 0 && m_copyScore >= m_copyIntegralCost;
    }
    // Open by its constant row; the closed reason is the soul-refining window's to tell.
    bool isOpen(bool isTips) const;

    // The ghost pieces chosen for decomposing, by item id.
    std::vector<std::int32_t> m_SelectIdList;
    void ReqEquipOn(std::int32_t id);
    // A piece whose row is missing is logged and nothing is sent.
    void ReqEquipDown(std::int32_t id);
    // The ghost copy's info as last received; none before.
    std::shared_ptr<ProtoNetWorkMessage::gs2c_ghost_copy_info> m_moyuInfo;
    // The demon-realm copy info.
    void ReqMoYuInfo();
    // Asks only once the feature's merges and days are reached.
    void ReqAll();
};
