#pragma once

#include <memory>

#include "items/model/Item.h"

// One good of the NPC shop window, wrapping its item.
class ShopItemData {
public:
    explicit ShopItemData(std::shared_ptr<Item> item) : m_Item(std::move(item)) {}

    std::shared_ptr<Item> m_Item;
};
