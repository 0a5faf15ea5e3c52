#pragma once

#include <cstdint>

// high * factor + low in 32 bits, wrapping as the keys have always been computed: a cell far out
// of range gives some key, never undefined behaviour.
constexpr std::int32_t ComposedKey(std::int32_t high, std::int32_t factor, std::int32_t low) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(high) * static_cast<std::uint32_t>(factor) +
                                     static_cast<std::uint32_t>(low));
}
