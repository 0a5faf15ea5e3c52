/*
 * Converts between float world positions and integer wire coordinates, exchanging y and z in both
 * directions so that C2S followed by S2C restores the axes.
 */
#include "helpers/Vector3SCChange.h"

#include <cmath>
#include <limits>

namespace {

// A position far outside any map would overflow; it is held at the int32 range instead.
std::int32_t ToWire(float v) {
    const float scaled = std::trunc(v * 100000.0f);
    // Only NaN is unequal to itself; it goes out as 0 because casting it to an integer is
    // undefined.
    if (!(scaled == scaled))
        return 0;
    // A coordinate of 30000 scales to 3000000000, which the cast can't hold, so it goes out as
    // 2147483647.
    if (scaled >= 2147483647.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (scaled <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(scaled);
}

}  // namespace

void Vector3SCChange::C2S(Engine::Vector3 world, std::int32_t& x, std::int32_t& y, std::int32_t& z) {
    x = ToWire(world.x);
    y = ToWire(world.z);
    z = ToWire(world.y);
}

Engine::Vector3 Vector3SCChange::S2C(std::int32_t x, std::int32_t y, std::int32_t z) {
    return {static_cast<float>(x) / 100000.0f, static_cast<float>(z) / 100000.0f,
            static_cast<float>(y) / 100000.0f};
}

Engine::Vector3 Vector3SCChange::UIS2C(std::int32_t x, std::int32_t y, std::int32_t z, float unit) {
    return {static_cast<float>(x) / unit, static_cast<float>(y) / unit, static_cast<float>(z) / unit};
}
