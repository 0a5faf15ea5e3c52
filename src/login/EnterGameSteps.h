#pragma once

#include "core/Hooks.h"

// The steps of entering the world with a role. The order is stated once, in EnterGameSteps.cpp;
// each step is filled by the part that owns what it touches, from its own file.
struct EnterGameSteps {
    // Before a role is entered again: every per-role manager back to empty.
    static Hooks::OrderedSteps& RoleReset();
    // Once the first map has loaded: each feature's first request.
    static Hooks::OrderedSteps& FirstRequests();

    // Forgets a per-role manager: its next use makes a fresh one.
    template <class T>
    static void Forget() {
        if (T::HasInstance())
            T::instance().Destroy();
    }
};
