/*
 * Holds one hook object per extension point that the money texts and shortage hints call through.
 * Each accessor keeps its hook in a function-local static and returns a reference to it, so
 * whoever fills a hook and whoever calls it reach the same object. A hook is built on the first
 * call of its accessor, so code that fills it during static initialisation in another source file
 * can't meet it unbuilt.
 */
#include "helpers/UIHelperHooks.h"

Hooks::Hook<void(HintButtons, const std::string& text, const std::string& firstLabel,
                 UIHelperHooks::Action first, const std::string& secondLabel, UIHelperHooks::Action second)>&
UIHelperHooks::ShowHint() {
    // The language runs a local static's initialisation once even when threads race to it; that
    // covers building the hook, not filling or calling it.
    static Hooks::Hook<void(HintButtons, const std::string& text, const std::string& firstLabel,
                            UIHelperHooks::Action first, const std::string& secondLabel,
                            UIHelperHooks::Action second)>
        hook;
    return hook;
}

Hooks::Hook<void()>& UIHelperHooks::CloseHint() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void()>& UIHelperHooks::CloseAllWindows() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<bool()>& UIHelperHooks::FirstPayOnOffer() {
    static Hooks::Hook<bool()> hook;
    return hook;
}

Hooks::Hook<bool()>& UIHelperHooks::DailyPayTurn() {
    static Hooks::Hook<bool()> hook;
    return hook;
}

Hooks::Hook<void(const std::string& returnKey)>& UIHelperHooks::OpenFirstPay() {
    static Hooks::Hook<void(const std::string& returnKey)> hook;
    return hook;
}

Hooks::Hook<void(const std::string& returnKey)>& UIHelperHooks::OpenDailyPay() {
    static Hooks::Hook<void(const std::string& returnKey)> hook;
    return hook;
}

Hooks::Hook<void(bool privilege, const std::string& returnKey)>& UIHelperHooks::OpenVipWindow() {
    static Hooks::Hook<void(bool privilege, const std::string& returnKey)> hook;
    return hook;
}

Hooks::Hook<std::int32_t()>& UIHelperHooks::MaxVipLevel() {
    static Hooks::Hook<std::int32_t()> hook;
    return hook;
}

Hooks::Hook<void(std::int32_t itemId, const std::string& text, std::int32_t needNum, std::int32_t haveNum)>&
UIHelperHooks::OfferQuickBuy() {
    static Hooks::Hook<void(std::int32_t itemId, const std::string& text, std::int32_t needNum,
                            std::int32_t haveNum)>
        hook;
    return hook;
}
