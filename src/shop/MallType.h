#pragma once

#include <cstdint>

// The mall's shops: the value of a goods row's item type and the key of its goods lists.
enum class MallType : std::int32_t {
    // As a request's shop type: every shop.
    None = 0,
    Day = 1,
    Gold = 2,
    Drug = 3,
    Gems = 4,
    Point = 5,
    Guild = 6,
    Credit = 7,
    // Any other type (the sample data's 8) is shown under no tab: rows priced in coins that only
    // the auto-drink's purchase and the quick buys sell.
};
