#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "items/model/Item.h"

// The player's packages. Only the bag as the shared helpers read it is here so far; the items
// subsystem completes it.
class ItemManager {
public:
    // Unlocked bag cells.
    std::int32_t CurGridNum = 0;
    // Stacks in the bag, each one cell.
    std::int32_t ItemCount = 0;
    // The bag, by key.
    std::map<std::int64_t, std::shared_ptr<Item>> PackageItems;

    // The bag item with that instance id, or none.
    std::shared_ptr<Item> GetPackageItemByID(std::int64_t uuid) const {
        for (const auto& [key, item] : PackageItems)
            if (item && item->ID == uuid)
                return item;
        return nullptr;
    }

    // The bag item of an item id, the last stack found when there are several; or none.
    std::shared_ptr<Item> GetPackageItemByConID(std::int32_t itemId) const {
        std::shared_ptr<Item> found;
        for (const auto& [key, item] : PackageItems)
            if (item && item->ItemID == itemId)
                found = item;
        return found;
    }

    // The bag's stacks of an item id, in map order.
    std::vector<std::shared_ptr<Item>> GetPackageIDItem(std::int32_t itemId) const {
        std::vector<std::shared_ptr<Item>> stacks;
        for (const auto& [key, item] : PackageItems)
            if (item && item->ItemID == itemId)
                stacks.push_back(item);
        return stacks;
    }

    // The total count of an item id over the bag; the currency ids answer the player's amounts
    // (80000001 and 80000004 the bound coins, 80000010 the yuanbao, 80000011 the bound yuanbao).
    std::int64_t GetPackageIDItemNum(std::int32_t itemId) const;
};
