#pragma once

#include <cstdint>

// Two's-complement int32 arithmetic for the places that rely on wrap-around, as the original's
// unchecked arithmetic did; signed overflow is undefined in C++.
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
// The low 32 bits of a 64-bit value, as a cast to int32 keeps them.
constexpr std::int32_t NarrowInt32(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}
// A float truncated toward zero into int32; out of range and NaN give the value the original's
// runtime gave on these machines (int32 minimum).
inline std::int32_t TruncInt32(float f) {
    if (!(f > -2147483649.0f && f < 2147483648.0f))
        return INT32_MIN;
    return static_cast<std::int32_t>(f);
}
