#pragma once

#include "platform/module/Registry.h"

// The one function every module defines. The host calls it once, right after loading the module,
// to fill the registry with the module's classes; an exception it raises fails the load and
// nothing of the module stays.
extern "C" __attribute__((visibility("default"))) void OrrinModuleRegister(
    Engine::Module::Registry& registry);

namespace Engine::Module {

inline constexpr const char* kEntryPoint = "OrrinModuleRegister";

}  // namespace Engine::Module
