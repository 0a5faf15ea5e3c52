/*
 * Holds each hook in a function-local static, built on first call, so code filling one during
 * static initialisation finds it constructed.
 */
#include "world/combat/CombatHooks.h"

Hooks::Hook<void()>& CombatHooks::OwnUnitStruck() {
    static Hooks::Hook<void()> point;
    return point;
}

Hooks::Hook<void(Engine::UI::Sprite*)>& CombatHooks::SkillIconSet() {
    static Hooks::Hook<void(Engine::UI::Sprite*)> point;
    return point;
}

Hooks::Hook<void()>& CombatHooks::BackToBookShop() {
    static Hooks::Hook<void()> point;
    return point;
}
