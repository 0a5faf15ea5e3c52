/*
 * Provides the hooks through which the item code reaches the player who owns the items. Each one
 * is a function-local static returned by reference, so it exists from its first use and all
 * callers share it.
 */
#include "items/ItemOwner.h"

Hooks::Hook<ItemManager*()>& ItemOwner::Bag() {
    static Hooks::Hook<ItemManager*()> hook;
    return hook;
}

Hooks::Hook<ItemOwnerRecord()>& ItemOwner::Record() {
    static Hooks::Hook<ItemOwnerRecord()> hook;
    return hook;
}

// The optional separates having no unit from a zeroed record; Item.cpp reads the empty case as
// career 0.
Hooks::Hook<std::optional<ItemOwnerRecord>()>& ItemOwner::OwnUnit() {
    static Hooks::Hook<std::optional<ItemOwnerRecord>()> hook;
    return hook;
}

Hooks::Hook<void()>& ItemOwner::SkillBooksChanged() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void(PlayerData& owner, EquipPart part, std::int32_t itemId)>& ItemOwner::WornAtEntry() {
    static Hooks::Hook<void(PlayerData & owner, EquipPart part, std::int32_t itemId)> hook;
    return hook;
}

Hooks::Hook<void(const Item* item)>& ItemOwner::WeaponChanged() {
    static Hooks::Hook<void(const Item* item)> hook;
    return hook;
}

Hooks::Hook<void(const Item* item)>& ItemOwner::ClothesChanged() {
    static Hooks::Hook<void(const Item* item)> hook;
    return hook;
}
