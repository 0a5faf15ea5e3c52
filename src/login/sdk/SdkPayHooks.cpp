/*
 * Each accessor owns one function-local static hook, built on the first call and shared by every
 * caller.
 */
#include "login/sdk/SdkPayHooks.h"

Hooks::Hook<void()>& SdkPayHooks::OrderSent() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void()>& SdkPayHooks::OrderAnswered() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void()>& SdkPayHooks::OrderNotPaid() {
    static Hooks::Hook<void()> hook;
    return hook;
}
