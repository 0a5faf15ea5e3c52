#pragma once

#include <cstdint>

// Item quality of the item table's m_quality; it picks the name colour and the icon frame.
enum class Item_Quality : std::int32_t {
    Item_Quality_Zero = 0,
    White = 1,
    Green = 2,
    Blue = 3,
    Violet = 4,
    Golden = 5,
    Red = 6,
};
