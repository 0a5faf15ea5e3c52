#pragma once

#include <cstdint>
#include <memory>

#include "core/Hooks.h"
#include "items/model/eShowGoodTipsType.h"

class Item;

// What the bag and the item model tell the features above them, and ask of them; each point is
// filled by the feature that owns the answer.
struct ItemHooks {
    // A bag item's count changed by `delta` (negative for a loss).
    static Hooks::Hook<void(std::int32_t itemId, std::int32_t delta)>& CountChanged();
    // A bag item that may be the one a task gathers came, went or changed its count.
    static Hooks::Hook<void(std::int32_t itemId)>& GatheredCountChanged();
    // A special ring's material came or changed its count.
    static Hooks::Hook<void()>& RingMaterialChanged();
    // Whether the item feeds the talent bosses (their energy or their pool's level-up).
    static Hooks::Hook<bool(std::int32_t itemId)>& FeedsTalentBoss();
    // Whether the item is the sanctuary bosses' ticket.
    static Hooks::Hook<bool(std::int32_t itemId)>& IsBossTicket();
    // Whether the item is a token of the operated activities' mall.
    static Hooks::Hook<bool(std::int32_t itemId)>& IsActivityToken();

    // An item's tips, opened from `from`; `otherPlayerTips` for an item not the player's own.
    static Hooks::Hook<void(std::shared_ptr<Item> item, eShowGoodTipsType from, bool otherPlayerTips)>&
    ShowTips();
    // A wing piece's tips; with `showEdges` the main view's edge anchors come back.
    static Hooks::Hook<void(std::shared_ptr<Item> item, bool showEdges)>& ShowWingPieceTips();
    // The prompt that offers a better piece to put on, beside the worn one (or none).
    static Hooks::Hook<void(std::shared_ptr<Item> worn, std::shared_ptr<Item> item)>& OfferEquipment();
    // The prompt that offers a skill book the player can learn.
    static Hooks::Hook<void(std::shared_ptr<Item> item)>& OfferSkillBook();
    // The worn piece a new item is measured against, or none.
    static Hooks::Hook<std::shared_ptr<Item>(const Item& item)>& WornToCompare();
    // Whether the worn piece is the weaker of the two.
    static Hooks::Hook<bool(const std::shared_ptr<Item>& item, const std::shared_ptr<Item>& worn)>&
    WornIsWeaker();
    // Whether the guide is running (it holds the better-piece prompt back).
    static Hooks::Hook<bool()>& GuideRunning();

    // The server's answer to selling bag items.
    static Hooks::Hook<void(std::int32_t result)>& SoldFromBag();
    // Whether the rune stones are open to the player.
    static Hooks::Hook<bool()>& RuneStonesOpen();
};
