#pragma once

#include "core/Hooks.h"

// What the mall asks of the windows it leads to; each owner fills its hooks from its own file.
struct ShopHooks {
    // The credit mall's charge button opens the lottery window, where credit is won.
    static Hooks::Hook<void()>& OpenCreditLottery();
};
