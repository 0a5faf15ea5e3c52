#pragma once

#include "platform/module/Registry.h"

namespace HotFix {

// Hooks of a completed map change and of the end of its closing step; the module does nothing on
// a map change yet.
class HFSceneChangeOver {
public:
    static void Register(Engine::Module::Registry& registry);
    static void Enter();
    static void Close();
};

}  // namespace HotFix
