/*
 * Each hook is a function-local static, built on the first call and shared by every later caller,
 * so registering early from another file is fine.
 */
#include "growth/GrowthHooks.h"

Hooks::Hook<const ProtoNetWorkMessage::gs2c_rank_look*()>& GrowthHooks::LookedAtPlayer() {
    static Hooks::Hook<const ProtoNetWorkMessage::gs2c_rank_look*()> hook;
    return hook;
}

Hooks::Hook<void()>& GrowthHooks::RefineSwept() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void()>& GrowthHooks::ShowSoulsInHandbook() {
    static Hooks::Hook<void()> hook;
    return hook;
}
