#pragma once

#include "platform/module/Registry.h"

namespace HotFix {

// Loads the tables that the client's own start-up list leaves to the module.
class HFConfigure {
public:
    static void Register(Engine::Module::Registry& registry);
    static void LoadConfigure();
};

}  // namespace HotFix
