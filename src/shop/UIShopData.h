#pragma once

#include <cstdint>

// What the next shop window shows.
class UIShopData {
public:
    // 2 before the resolve shop opens.
    inline static std::uint8_t m_CurrentType = 0;
};
