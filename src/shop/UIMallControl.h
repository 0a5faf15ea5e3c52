#pragma once

#include <cstdint>

// The mall window's control. So far only the tab it shows, which other faces of the shops set
// before they ask for goods.
class UIMallControl {
public:
    inline static std::int32_t m_currentSelect = 0;
};
