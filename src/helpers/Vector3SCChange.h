#pragma once

#include <cstdint>

#include "platform/Vector.h"

// World positions and the integer coordinates of the wire: each wire value is the world value
// times 100000, and the wire's y is the world's z (horizontal) while its z is the height.
class Vector3SCChange {
public:
    static void C2S(Engine::Vector3 world, std::int32_t& x, std::int32_t& y, std::int32_t& z);
    static Engine::Vector3 S2C(std::int32_t x, std::int32_t y, std::int32_t z);
    // Model offsets in windows: no exchange of axes.
    static Engine::Vector3 UIS2C(std::int32_t x, std::int32_t y, std::int32_t z, float unit);
};
