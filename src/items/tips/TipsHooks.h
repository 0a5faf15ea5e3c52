#pragma once

#include <cstdint>

#include "core/Hooks.h"

// What the item tips ask of the windows their buttons open; each owner fills its hooks from its
// own file.
struct TipsHooks {
    // The credit-shop source opens the lottery window, which must then show its credit-shop tab.
    static Hooks::Hook<void()>& AskCreditShopTab();
    // The mine and carriage sources open the daily activity hall on the given selection.
    static Hooks::Hook<void(std::int32_t selection)>& AskDailyHallSelection();
};
