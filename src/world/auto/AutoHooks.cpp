/*
 * Each accessor owns one hook as a function-local static and returns a reference to it, so the
 * code that fills a hook and the code that calls it meet at the same object without knowing each
 * other. A hook is built at the first call of its accessor, which makes it usable from the static
 * initialisers of other files, whatever order they run in.
 */
#include "world/auto/AutoHooks.h"

// The handler receives two callbacks, one taking a number and one taking nothing.
Hooks::Hook<void(const std::function<void(std::int32_t)>&, const std::function<void()>&)>&
AutoHooks::DemonStationHandIn() {
    static Hooks::Hook<void(const std::function<void(std::int32_t)>&, const std::function<void()>&)> hook;
    return hook;
}

Hooks::Hook<void()>& AutoHooks::TaskRouteArrived() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void()>& AutoHooks::TaskRouteBroken() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void()>& AutoHooks::StopTaskRun() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void(std::int32_t)>& AutoHooks::SetQuickBuyNeed() {
    static Hooks::Hook<void(std::int32_t)> hook;
    return hook;
}

Hooks::Hook<void()>& AutoHooks::OpenFirstPay() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void()>& AutoHooks::OpenVipPrivilege() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void()>& AutoHooks::TriggerFlyGuide() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void(std::int64_t)>& AutoHooks::FlyButtonClicked() {
    static Hooks::Hook<void(std::int64_t)> hook;
    return hook;
}

// The result is a plain Component pointer, the type ShowInItemCell takes, so a caller can pass a
// cell on without knowing its class.
Hooks::Hook<Engine::Component*(Engine::SceneObject*)>& AutoHooks::FindItemCell() {
    static Hooks::Hook<Engine::Component*(Engine::SceneObject*)> hook;
    return hook;
}

// The item is passed as a shared pointer by value, so the handler may keep it after the call.
Hooks::Hook<void(Engine::Component*, std::shared_ptr<Item>)>& AutoHooks::ShowInItemCell() {
    static Hooks::Hook<void(Engine::Component*, std::shared_ptr<Item>)> hook;
    return hook;
}

Hooks::Hook<void(int)>& AutoHooks::OpenForgeTab() {
    static Hooks::Hook<void(int)> hook;
    return hook;
}

Hooks::Hook<void(std::int32_t)>& AutoHooks::OpenDailyActivity() {
    static Hooks::Hook<void(std::int32_t)> hook;
    return hook;
}

Hooks::Hook<void()>& AutoHooks::CancelTaskSelect() {
    static Hooks::Hook<void()> hook;
    return hook;
}
