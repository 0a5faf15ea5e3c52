#pragma once

#include <cstdint>

class ItemDef;

// One goods of a mall tab as the shop list reported it.
struct MallData {
    const ItemDef* m_def = nullptr;
    std::int32_t m_price = 0;
    // 0: no limit.
    std::int32_t m_limit = 0;
    std::int32_t m_boughtNumber = 0;
};
