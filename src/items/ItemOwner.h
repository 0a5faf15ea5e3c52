#pragma once

#include <cstdint>
#include <optional>

#include "core/Hooks.h"
#include "items/store/EquipPart.h"

class Item;
class ItemManager;
class PlayerData;

// The player's record as the items read it.
struct ItemOwnerRecord {
    std::int32_t career = 0;
    std::int32_t sex = 0;
    std::int32_t level = 0;
    std::int32_t zsLevel = 0;
    std::int32_t gold = 0;
    std::int32_t bindGold = 0;
    std::int32_t bindCoin = 0;
};

// What the bag and the equipment need of the player who owns them; the world fills it.
struct ItemOwner {
    // The player's own bag.
    static Hooks::Hook<ItemManager*()>& Bag();
    // The player's record.
    static Hooks::Hook<ItemOwnerRecord()>& Record();
    // The own unit's record, once it stands in the world.
    static Hooks::Hook<std::optional<ItemOwnerRecord>()>& OwnUnit();
    // A skill book came or went: the skill window shows its selected skill again.
    static Hooks::Hook<void()>& SkillBooksChanged();
    // A piece the player's record lists as worn when the world is entered.
    static Hooks::Hook<void(PlayerData& owner, EquipPart part, std::int32_t itemId)>& WornAtEntry();
    // The worn weapon or clothes changed (none when taken off): the player's look follows.
    static Hooks::Hook<void(const Item* item)>& WeaponChanged();
    static Hooks::Hook<void(const Item* item)>& ClothesChanged();
};
