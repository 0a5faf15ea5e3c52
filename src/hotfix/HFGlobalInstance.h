#pragma once

#include <string>

#include "platform/module/Registry.h"

namespace HotFix {

// The module's own start: told of the host, then asked for its version; called every frame once
// the client has it loaded.
class HFGlobalInstance {
public:
    static constexpr const char* HFVersion = "1.0.0";

    static void Register(Engine::Module::Registry& registry);

    static void RegistDelegate(const Engine::Module::ObjectRef& appDomain);
    static std::string InitInstance();
    static void Update();
};

}  // namespace HotFix
