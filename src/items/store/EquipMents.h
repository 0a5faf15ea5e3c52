#pragma once

#include <memory>
#include <vector>

#include "items/model/Item.h"

// Worn-equipment parts, as the server numbers them.
enum class EquipPart : int { Weapon = 5, Clothe = 1 };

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

    // The slot of a part; none for a part outside the slots.
    EquipMent* GetEquipMent(EquipPart part) {
        const auto i = static_cast<std::size_t>(part);
        return i < m_equips.size() ? &m_equips[i] : nullptr;
    }

    // These upgrades have no check of their own: they never ask for a dot.
    bool HavCanIncreaseEquip() const { return false; }
    bool HavCanInlay() const { return false; }
    bool HavCanUpMedal() const { return false; }
    bool HavCanUpStart() const { return false; }
    // False while the spirit-stone function is locked; else one of the four rune slots (weapon,
    // necklace, ring, bracelet) can be upgraded.
    bool HavCanIncreaseRunestone() const;
};
