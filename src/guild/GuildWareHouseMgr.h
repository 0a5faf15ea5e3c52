#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "items/model/Item.h"

// The guild warehouse. Only its per-role clean-up is here so far; the guild subsystem completes it.
class GuildWareHouseMgr : public SingleInstance::SingleInstance<GuildWareHouseMgr> {
public:
    bool m_isLoaded = false;
    std::vector<std::shared_ptr<Item>> m_items;

    // How many of the item the guild warehouse holds.
    std::int32_t GetWareHouseItemCount(std::int32_t itemId) const {
        std::int64_t count = 0;
        for (const auto& item : m_items)
            if (item && item->ItemID() == itemId)
                count += item->number();
        return static_cast<std::int32_t>(count);
    }

    void OnDestroy() {
        m_isLoaded = false;
        m_items.clear();
        Destroy();
    }
};
