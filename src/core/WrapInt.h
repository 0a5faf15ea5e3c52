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

// One below or above a number that a server or a table gives, which may be any int: at the ends
// of the range the step stays put instead of wrapping.
constexpr std::int32_t StepDown(std::int32_t v) {
    return v == INT32_MIN ? v : v - 1;
}
constexpr std::int32_t StepUp(std::int32_t v) {
    return v == INT32_MAX ? v : v + 1;
}

// Sums and differences of 64-bit amounts a server gives: past either end the result stays at it.
constexpr std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    return __builtin_add_overflow(a, b, &r) ? (b < 0 ? INT64_MIN : INT64_MAX) : r;
}
constexpr std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    return __builtin_sub_overflow(a, b, &r) ? (b < 0 ? INT64_MAX : INT64_MIN) : r;
}
constexpr std::int64_t SaturatingMul(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    return __builtin_mul_overflow(a, b, &r) ? ((a < 0) != (b < 0) ? INT64_MIN : INT64_MAX) : r;
}
// Whether a 64-bit id made from a server's numbers is one an int table key can be.
constexpr bool FitsInt32(std::int64_t v) {
    return v >= INT32_MIN && v <= INT32_MAX;
}
// A 64-bit count shown or kept as an int: past either end it stays at that end.
constexpr std::int32_t ClampInt32(std::int64_t v) {
    return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(v);
}
