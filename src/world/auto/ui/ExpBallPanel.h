#pragma once

#include <memory>

#include "items/model/Item.h"

// The exp-ball window's content. Only the item it works on is here so far; auto play completes it.
class ExpBallPanel {
public:
    // Set by the exp-ball button of the item tips before the window opens.
    inline static std::shared_ptr<Item> m_SelectedItem;
};
