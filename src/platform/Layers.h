#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Names of the 32 object layers. Layer 0 is "Default" and layer 5 "UI"; the rest are unnamed
// until defined.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;

    // -1 when no layer has that name.
    static int FromName(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string_view Name(int layer);
    // False (nothing changed) for an out-of-range layer.
    static bool Define(int layer, std::string name);
    static void Reset();
};

}  // namespace Engine
