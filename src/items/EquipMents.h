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

    // These upgrades have no check of their own: they never ask for a dot.
    bool HavCanIncreaseEquip() const { return false; }
    bool HavCanInlay() const { return false; }
    bool HavCanUpMedal() const { return false; }
    bool HavCanUpStart() const { return false; }
    // False while the spirit-stone function is locked; else one of the four rune slots (weapon,
    // necklace, ring, bracelet) can be upgraded.
    bool HavCanIncreaseRunestone() const;
};
