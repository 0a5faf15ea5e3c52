#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "config/tables/Instances.h"
#include "core/SingleInstance.h"
#include "items/model/Item.h"

// One copy map as the player stands with it today. Only what the task tracker and the entries
// read so far.
class CopyMap {
public:
    std::int32_t m_mapID = 0;
    // Free entries left today.
    std::int32_t m_remainCount = 0;
    const Copy_infoDef* m_info = nullptr;
    // Entries bought today, and how many may be bought today.
    std::int32_t m_buyCount = 0;
    std::int32_t m_canBuyCount = 0;
    // Entry cost items and their counts, in the same order.
    std::vector<std::int32_t> m_costType;
    std::vector<std::int32_t> m_costNumber;
    // Reward item ids and counts.
    std::vector<std::pair<std::int32_t, std::int32_t>> m_reward;
    // The price of the next purchased entry, as an item whose count is the price; none when
    // nothing more can be bought.
    std::shared_ptr<Item> vip_CostItem;
};

// The copy maps by id. Only the look-up and the copy about to be entered so far.
class CopyMapManager : public SingleInstance::SingleInstance<CopyMapManager> {
public:
    // The copy of an id, or null.
    CopyMap* Get(std::int32_t id) {
        const auto it = m_copies.find(id);
        return it == m_copies.end() ? nullptr : &it->second;
    }
    std::map<std::int32_t, CopyMap> m_copies;
    // The copy about to be entered, set before the enter request.
    const CopyMap* m_curItem = nullptr;
    // The boss asked for with the last boss-copy entry.
    std::int32_t nowBossId = 0;
};
