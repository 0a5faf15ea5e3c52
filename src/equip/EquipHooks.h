#pragma once

#include "core/Hooks.h"

// What the equipment windows ask of the pages they hold from other features; each owner fills its
// hooks from its own file.
struct EquipHooks {
    // The handbook received the achievement records: a live achievement page refreshes from them.
    static Hooks::Hook<void()>& AchievementsArrived();
};
