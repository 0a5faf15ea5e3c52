#pragma once

#include <memory>

#include "items/windows/characterGoldEggHouseItem.h"

// One cell of the special-lottery house: the gold-egg house's cell, with wing suits marked and
// masked by the wing manager and shown in the wing tips.
class characterSpecialLotteryHouseItem : public characterGoldEggHouseItem {
public:
    void SetData(std::shared_ptr<Item> item, eShowGoodTipsType type);
    characterSpecialLotteryHouseItem* CreateSpecialLotteryItem();
    void OnClick();

private:
    static const Engine::ClassInfo<characterSpecialLotteryHouseItem> s_class;
};
