#pragma once

#include <functional>
#include <memory>
#include <string>

#include "items/model/Item.h"
#include "items/model/eShowGoodTipsType.h"

// One button under an item's tips. A tap calls BtnUseItem, OnClick and OnClickExtra, in that
// order, each only when set.
struct GoodsTipsBtn {
    using ItemPtr = std::shared_ptr<Item>;

    // The button code it came from; for the go-to-forge button, the forge tab to open.
    std::string type;
    std::string BtnName;
    std::function<void(const ItemPtr&)> OnClick;
    // Show type, the item on show and the worn item compared beside it (none without one).
    std::function<void(eShowGoodTipsType, const ItemPtr&, const ItemPtr&)> BtnUseItem;
    std::function<void(const std::string&, const ItemPtr&)> OnClickExtra;
};
