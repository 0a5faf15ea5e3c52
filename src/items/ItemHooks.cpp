/*
 * Provides the connection points through which the item code reports to other features and asks
 * them questions. Each accessor keeps its hook as a function-local static and returns a reference,
 * so the side that sets a handler and the side that calls it reach the same object. The hook is
 * built on first use, which lets a handler be registered during static initialisation whatever
 * order the source files are initialised in.
 */
#include "items/ItemHooks.h"

// Item::ItemChangeValue calls this before it replaces the count holder, so a handler that reads
// the item still sees the old count.
Hooks::Hook<void(std::int32_t itemId, std::int32_t delta)>& ItemHooks::CountChanged() {
    static Hooks::Hook<void(std::int32_t itemId, std::int32_t delta)> hook;
    return hook;
}

// Item::ItemChangeValue calls this at its end for every change message, including those that are
// not about the count.
Hooks::Hook<void(std::int32_t itemId)>& ItemHooks::GatheredCountChanged() {
    static Hooks::Hook<void(std::int32_t itemId)> hook;
    return hook;
}

Hooks::Hook<void()>& ItemHooks::RingMaterialChanged() {
    static Hooks::Hook<void()> hook;
    return hook;
}

// A yes makes a count change mark the talent boss reminder and raise its update event.
Hooks::Hook<bool(std::int32_t itemId)>& ItemHooks::FeedsTalentBoss() {
    static Hooks::Hook<bool(std::int32_t itemId)> hook;
    return hook;
}

Hooks::Hook<bool(std::int32_t itemId)>& ItemHooks::IsBossTicket() {
    static Hooks::Hook<bool(std::int32_t itemId)> hook;
    return hook;
}

Hooks::Hook<bool(std::int32_t itemId)>& ItemHooks::IsActivityToken() {
    static Hooks::Hook<bool(std::int32_t itemId)> hook;
    return hook;
}

Hooks::Hook<void(std::shared_ptr<Item> item, eShowGoodTipsType from, bool otherPlayerTips)>&
ItemHooks::ShowTips() {
    static Hooks::Hook<void(std::shared_ptr<Item> item, eShowGoodTipsType from, bool otherPlayerTips)> hook;
    return hook;
}

Hooks::Hook<void(std::shared_ptr<Item> item, bool showEdges)>& ItemHooks::ShowWingPieceTips() {
    static Hooks::Hook<void(std::shared_ptr<Item> item, bool showEdges)> hook;
    return hook;
}

Hooks::Hook<void(std::shared_ptr<Item> worn, std::shared_ptr<Item> item)>& ItemHooks::OfferEquipment() {
    static Hooks::Hook<void(std::shared_ptr<Item> worn, std::shared_ptr<Item> item)> hook;
    return hook;
}

Hooks::Hook<void(std::shared_ptr<Item> item)>& ItemHooks::OfferSkillBook() {
    static Hooks::Hook<void(std::shared_ptr<Item> item)> hook;
    return hook;
}

Hooks::Hook<std::shared_ptr<Item>(const Item& item)>& ItemHooks::WornToCompare() {
    static Hooks::Hook<std::shared_ptr<Item>(const Item& item)> hook;
    return hook;
}

Hooks::Hook<bool(const std::shared_ptr<Item>& item, const std::shared_ptr<Item>& worn)>&
ItemHooks::WornIsWeaker() {
    static Hooks::Hook<bool(const std::shared_ptr<Item>& item, const std::shared_ptr<Item>& worn)> hook;
    return hook;
}

Hooks::Hook<bool()>& ItemHooks::GuideRunning() {
    static Hooks::Hook<bool()> hook;
    return hook;
}

Hooks::Hook<void(std::int32_t result)>& ItemHooks::SoldFromBag() {
    static Hooks::Hook<void(std::int32_t result)> hook;
    return hook;
}

Hooks::Hook<bool()>& ItemHooks::RuneStonesOpen() {
    static Hooks::Hook<bool()> hook;
    return hook;
}
