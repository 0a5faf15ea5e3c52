#pragma once

#include <optional>
#include <vector>

#include "items/ItemCost.h"

#include <memory>

#include "core/SingleInstance.h"
#include "protocol/block_323xx.pb.h"

// God refining of the role in play; dropped at each role change. Only the refine-copy data is
// here so far.
class UIShenLianMgr : public SingleInstance::SingleInstance<UIShenLianMgr> {
public:
    // The last refine-copy reply; none before the first.
    std::shared_ptr<ProtoNetWorkMessage::gs2c_refine_copy_info> m_skyData;
    // The next refining row's cost of each of the 15 parts (empty at the top).
    std::vector<ItemCost> m_nextCost;
    // The refining copy's challenges left, when its info arrived.
    std::optional<std::int32_t> m_copyLeftTimes;
    // Activity 56's daily window is open now, and how often it may still be done.
    bool m_swdWindowOpen = false;
    std::int32_t m_swdLeftCount = 0;
    bool CanSL() const {
        for (const ItemCost& cost : m_nextCost)
            if (cost.m_itemId != 0 && BagCovers({cost}))
                return true;
        return false;
    }
    bool CanCTG() const { return m_copyLeftTimes && *m_copyLeftTimes > 0; }
    bool CanSWD() const { return m_swdWindowOpen && m_swdLeftCount > 0; }

    // Open by its constant row; the closed reason is the refining window's to tell.
    bool CheckIsShenLianOpen(bool isNeedTips) const;

    // Shows the data already held, or asks for it.
    void DoSkyData();
};
