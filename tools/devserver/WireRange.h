#pragma once

#include <cstdint>
#include <utility>

namespace DevServer {

// Whether a number a client sent lies in [lo, hi]. Every handler asks this of a wire integer
// before it does arithmetic with it, indexes with it or keys a role's record with it: a client may
// send any value its type holds, and one overflow would stop the server for every player. The
// comparison is exact across signedness (a uint64 field against an int bound).
template <class T, class L, class H>
constexpr bool InWireRange(T value, L lo, H hi) {
    return std::cmp_greater_equal(value, lo) && std::cmp_less_equal(value, hi);
}

// A counter a client's requests keep raising, kept at the top of its type instead of wrapping:
// requests repeated without end must not overflow it.
inline int AddSaturating(int value, std::int64_t add) {
    const std::int64_t sum = std::int64_t{value} + add;
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum);
}

// Bounds the handlers share: a row id of the game's tables, a page of a list, a count a client
// asks to buy, use or sell at once, a part or slot of a role's equipment.
inline constexpr std::int64_t kWireMaxRowId = 999'999'999;
inline constexpr std::int64_t kWireMaxPage = 100'000;
inline constexpr std::int64_t kWireMaxCount = 1'000'000;
inline constexpr std::int64_t kWireMaxPart = 1'000;

}  // namespace DevServer
