#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORRIN_ARENA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(ORRIN_ARENA_ASAN)
#define ORRIN_ARENA_ASAN 1
#endif

// A range of addresses for an arena of our own: reserved whole, starting on a huge page, made
// writable a step at a time. Under the address sanitizer what is not handed out stays poisoned,
// and the range is searched for pointers by the leak check.
namespace Engine::detail {

constexpr std::size_t RoundUp(std::size_t n, std::size_t to) {
    return (n + to - 1) / to * to;
}

// `p` lies in the `bytes` from `base` (a null base holds nothing).
inline bool InRange(const void* base, std::size_t bytes, const void* p) {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    const auto from = reinterpret_cast<std::uintptr_t>(base);
    return base && at >= from && at - from < bytes;
}

void PoisonBytes(const void* p, std::size_t n);
void UnpoisonBytes(const void* p, std::size_t n);

// `bytes` of addresses only, so that a strict overcommit policy counts what is used, not the
// range; huge pages asked for. Null when they cannot be had.
char* ReserveHugeAligned(std::size_t bytes);
// Gives back a range of ReserveHugeAligned, of which `committed` bytes were made writable.
void ReleaseReserved(char* base, std::size_t bytes, std::size_t committed);
// Makes the range writable up to at least `end` (in steps of `step`, never past `bytes`), the new
// part poisoned; false when the system refuses.
bool CommitUpTo(char* base, std::size_t bytes, std::size_t& committed, std::size_t end, std::size_t step);

}  // namespace Engine::detail
