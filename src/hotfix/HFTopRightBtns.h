#pragma once

#include "platform/module/Registry.h"

namespace HotFix {

// Hooks of the HUD's top-right corner, each given the corner's component: when it is created,
// when it starts and when it goes. This edition's corner needs nothing more of the module.
class HFTopRightBtns {
public:
    static void Register(Engine::Module::Registry& registry);
};

}  // namespace HotFix
