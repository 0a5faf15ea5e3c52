#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Hooks.h"

// The buttons of the common hint the shortage hints open.
enum class HintButtons {
    // One button in the middle: the first label and action.
    One,
    Two,
    // Two buttons and the close corner.
    TwoAndClose,
};

// What the money texts and the shortage hints ask of the windows and the features above them; each
// point is filled by the part that owns the window or the value.
struct UIHelperHooks {
    using Action = std::function<void()>;

    // --- the common hint and the window stack ---
    static Hooks::Hook<void(HintButtons, const std::string& text, const std::string& firstLabel, Action first,
                            const std::string& secondLabel, Action second)>&
    ShowHint();
    static Hooks::Hook<void()>& CloseHint();
    static Hooks::Hook<void()>& CloseAllWindows();

    // --- recharge ---
    // The first-recharge reward is on offer (not yet taken).
    static Hooks::Hook<bool()>& FirstPayOnOffer();
    // The daily recharge is the player's turn.
    static Hooks::Hook<bool()>& DailyPayTurn();
    // Each opens its window; a non-empty returnKey is the window that closing it returns to.
    static Hooks::Hook<void(const std::string& returnKey)>& OpenFirstPay();
    static Hooks::Hook<void(const std::string& returnKey)>& OpenDailyPay();
    // The VIP window on its prepaid page, or on its privilege page.
    static Hooks::Hook<void(bool privilege, const std::string& returnKey)>& OpenVipWindow();
    static Hooks::Hook<std::int32_t()>& MaxVipLevel();

    // Offers to look at the item or to buy the missing count.
    static Hooks::Hook<void(std::int32_t itemId, const std::string& text, std::int32_t needNum,
                            std::int32_t haveNum)>&
    OfferQuickBuy();
};
