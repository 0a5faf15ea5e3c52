#pragma once

#include "items/UIGoodsTips.h"

// The item tips window's controller. Only the show type of the tips on show is here so far.
class GoodsTipsControl {
public:
    inline static eShowGoodTipsType m_CurrentStyle = eShowGoodTipsType::SHOW_COMPER;
};
