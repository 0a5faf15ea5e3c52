#pragma once

#include <string>
#include <string_view>

#include "platform/ClassRegistry.h"

namespace Engine {

// Component classes that find or make their parts themselves, or whose fields are all settings
// with defaults: a layout may place them with no field bound. Any other game class placed so is a
// blank part, and the layout tests fail on it.
class SelfBuiltClasses {
public:
    static void Add(std::string className);
    static bool Contains(std::string_view className);
};

}  // namespace Engine

// One line beside the class's registration: ORRIN_BUILDS_ITSELF("UIPanelControl");
#define ORRIN_BUILDS_ITSELF(Name)                                                              \
    [[maybe_unused]] static const bool ORRIN_CLASS_CONCAT(orrin_builds_itself_, __COUNTER__) = \
        (::Engine::SelfBuiltClasses::Add(Name), true)
