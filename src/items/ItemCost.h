#pragma once

#include <cstdint>
#include <vector>

// One item id and the count of it something costs.
struct ItemCost {
    std::int32_t m_itemId = 0;
    std::int64_t m_count = 0;
};

// The bag holds every entry of the cost (an empty cost needs nothing).
bool BagCovers(const std::vector<ItemCost>& cost);
