#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Colour with float channels in [0, 1].
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // "RRGGBB" or "RRGGBBAA", with or without a leading '#'; nullopt for anything else.
    static std::optional<Color> FromHex(std::string_view hex);
    // "RRGGBB" (alpha left out) or "RRGGBBAA" when withAlpha; lower-case digits.
    std::string ToHex(bool withAlpha = false) const;

    static Color Lerp(Color x, Color y, float t);

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace Engine
