#pragma once

#include "core/Hooks.h"

// What the item tips ask of the windows their buttons open; each owner fills its hooks from its
// own file.
struct TipsHooks {
    // The credit-shop source opens the lottery window, which must then show its credit-shop tab.
    static Hooks::Hook<void()>& AskCreditShopTab();
};
