#pragma once

#include "core/Hooks.h"

// What the channel bridge tells the pay side about an order it carries to the channel's pay page.
struct SdkPayHooks {
    // An order went to the pay page: ordering waits for its answer, for a while.
    static Hooks::Hook<void()>& OrderSent();
    // The channel answered (paid, failed, cancelled): ordering opens again.
    static Hooks::Hook<void()>& OrderAnswered();
    // The channel answered that the order was not paid (failed, cancelled): its item may be
    // ordered again at once.
    static Hooks::Hook<void()>& OrderNotPaid();
};
