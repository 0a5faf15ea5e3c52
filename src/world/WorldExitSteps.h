#pragma once

#include "core/Hooks.h"

// The steps of leaving the world, in an order stated once, in WorldExitSteps.cpp; each step is
// filled by the part that owns what it touches, from its own file.
struct WorldExitSteps {
    // Every road out of the world (logout, role choice, a refused reconnect): the managers that
    // hold one role's state.
    static Hooks::OrderedSteps& RoleReset();
    // An accepted reconnect: the replies lost with the old connection never come.
    static Hooks::OrderedSteps& Reconnected();
};
