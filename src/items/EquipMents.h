#pragma once

#include <memory>
#include <vector>

#include "items/Item.h"

// One worn-equipment slot.
class EquipMent {
public:
    // The item worn there, or none.
    std::shared_ptr<Item> m_Item;
};

// The player's worn equipment, one slot per part in slot order. Only the slots as the shared
// helpers read them are here so far; the items subsystem completes it.
class EquipMents {
public:
    static constexpr std::size_t SlotCount = 15;

    std::vector<EquipMent> m_equips = std::vector<EquipMent>(SlotCount);
};
