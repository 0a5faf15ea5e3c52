#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/Instances.h"
#include "instance/Spend.h"
#include "items/model/Item.h"

// One reward item of a copy.
class CopyMapReward {
public:
    std::int32_t m_itemID = 0;
    std::int32_t m_number = 0;
};

// One copy map as the player stands with it today: the server's entry counts and what the
// copy's row says about buying, costs and rewards.
class CopyMap {
public:
    CopyMap() = default;
    // The record of the copy whose row key is `id`.
    CopyMap(std::int32_t id, std::int32_t remainCount, const std::string& vip);

    // Buyable entries at the player's VIP level; -1 beyond the list (or without one).
    std::int32_t GetVipData() const;
    // The bag holds every entry-cost item; otherwise a floating message names the first missing.
    bool checkCurItemCost() const;
    // The price of the next bought entry, as an item whose count is the price; none when nothing
    // more can be bought.
    std::shared_ptr<Item> vip_CostItem() const;

    std::int32_t m_mapID = 0;
    std::int32_t m_cdID = 0;
    std::int32_t m_enterCount = 0;
    std::int32_t m_buyCount = 0;
    std::int32_t m_canBuyCount = 0;
    // Free entries left today.
    std::int32_t m_remainCount = 0;
    // Buyable entries per VIP level; absent when the row has no list.
    std::optional<std::vector<std::int32_t>> m_vipData;
    std::vector<std::int32_t> m_dayList;
    const Copy_infoDef* m_info = nullptr;
    std::vector<CopyMapReward> m_reward;
    bool m_bAlive = true;
    // Entry cost items and their counts, in the same order; empty when the copy costs nothing.
    std::vector<std::int32_t> m_costType;
    std::vector<std::int32_t> m_costNumber;
    // The price of each bought entry, by the number bought before it; a malformed entry is null.
    // Only built when the copy has an entry cost.
    std::vector<std::shared_ptr<Item>> m_vip_costItemArr;
};

namespace CopyLists {

// The parts of a list cell split at one separator; an empty cell has none.
std::vector<std::string_view> Split(std::string_view text, char separator);
// A whole decimal int32, or none.
std::optional<std::int32_t> Strict(std::string_view piece);
// A decimal int32, or 0 when the piece is not one.
std::int32_t Lenient(std::string_view piece);

}  // namespace CopyLists
