#pragma once

#include <functional>
#include <memory>
#include <string>

#include "items/UIGoodsTips.h"

class Item;

// One tips button: its label and up to three actions, called in this order on a tap.
struct GoodsTipsBtn {
    // The button code it came from; for the extra button the forge tab to open.
    std::string type;
    std::string BtnName;
    std::function<void(eShowGoodTipsType, const std::shared_ptr<Item>&, const std::shared_ptr<Item>&)>
        BtnUseItem;
    std::function<void(const std::shared_ptr<Item>&)> OnClick;
    std::function<void(const std::string&, const std::shared_ptr<Item>&)> OnClickExtra;
};
