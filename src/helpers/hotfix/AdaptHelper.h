#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/hotfix/HFMethod.h"
#include "platform/module/Host.h"

// Finds, once per record, the method a module class provides for a client type it builds on.
class AdaptHelper {
public:
    struct AdaptMethod {
        std::string Name;
        std::int32_t ParamCount = 0;
        std::optional<HFMethod> Method;
    };

    // The method of the object's class named and counted by `m`, kept in `m` after the first
    // look-up. A class without it is a std::runtime_error naming class, method and count.
    static const HFMethod& GetMethod(const Engine::Module::ModuleObject& type, AdaptMethod& m);
};
