#pragma once

#include "shop/MallType.h"

// The mall window's root component.
class UIMallControl {
public:
    // The remembered tab, read by the goods-list reply.
    inline static MallType m_currentSelect = MallType::Gold;
};
