#pragma once

#include "platform/module/Registry.h"

namespace HotFix {

// Hooks of the world entry: before the per-role managers are reset (the module drops its per-role
// state), on entering and after the first requests in the world (nothing to request yet).
class HFEnterGame {
public:
    static void Register(Engine::Module::Registry& registry);
    static void BeforeOnEnter();
    static void OnEnter();
    static void AfterOnEnter();
};

}  // namespace HotFix
