#pragma once

#include "core/Hooks.h"

namespace ProtoNetWorkMessage {
class gs2c_rank_look;
}

// What the growth pages ask of the windows that show them or that they open; each owner fills its
// hooks from its own file.
struct GrowthHooks {
    // The other player the character pages show, as the other-player window looked them up; null
    // before any look-up.
    static Hooks::Hook<const ProtoNetWorkMessage::gs2c_rank_look*()>& LookedAtPlayer();
    // A sweep of a refine copy came back: an open challenge page then only shows the new count.
    static Hooks::Hook<void()>& RefineSwept();
    // The weapon-soul chain reached its end: the handbook opens on the weapon souls.
    static Hooks::Hook<void()>& ShowSoulsInHandbook();
};
