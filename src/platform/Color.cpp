/*
 * Converts colours to and from hex text, one byte per channel, and blends them; parsing and
 * writing share the same 0 to 255 scale.
 */
#include "platform/Color.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int ToByte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#')
        hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Alpha starts at 1, so six digits give an opaque colour; a pair "80" becomes 128 / 255, about
    // 0.502.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex(bool withAlpha) const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    const float channels[4] = {r, g, b, a};
    for (int i = 0; i < (withAlpha ? 4 : 3); ++i) {
        int v = ToByte(channels[i]);
        out += kDigits[v / 16];
        out += kDigits[v % 16];
    }
    return out;
}

Color Color::Lerp(Color x, Color y, float t) {
    // A t outside 0 to 1 gives one of the end colours, not one beyond them.
    t = std::clamp(t, 0.0f, 1.0f);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

}  // namespace Engine
