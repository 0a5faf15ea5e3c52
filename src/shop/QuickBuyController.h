#pragma once

#include <cstdint>

// The quick-buy window's controller: the shop's reply to a single-item request opens it.
class QuickBuyController {
public:
    // The count the window starts from.
    inline static std::int32_t needNum = 0;
};
