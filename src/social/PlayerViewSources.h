#pragma once

#include "core/Hooks.h"
#include "helpers/GameEnums.h"

// The windows a player view can be asked from, by kind: each closes itself for the view, and the
// view returns to it when closed. Each window fills its own kind.
struct PlayerViewSources {
    static Hooks::HookTable<eBeforeSeeType, void()>& Close();
    static Hooks::HookTable<eBeforeSeeType, void()>& ReturnTo();
};
