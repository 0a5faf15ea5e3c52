#pragma once

// Counts the allocations made while a test asks. The test tree runs under the address sanitizer,
// whose allocator calls a hook for every allocation; elsewhere nothing is counted and the tests
// that need the count skip.

// GCC says so with __SANITIZE_ADDRESS__, clang only through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORRIN_TEST_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ORRIN_TEST_ADDRESS_SANITIZER 1
#endif

#if defined(ORRIN_TEST_ADDRESS_SANITIZER) && __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#define ORRIN_TEST_COUNTS_ALLOCATIONS 1
#else
#define ORRIN_TEST_COUNTS_ALLOCATIONS 0
#endif

#include <atomic>
#include <cstddef>

namespace AllocationCounting {

inline std::atomic<bool> g_counting{false};
inline std::atomic<long long> g_count{0};

#if ORRIN_TEST_COUNTS_ALLOCATIONS
inline void OnMalloc(const volatile void*, std::size_t) {
    if (g_counting.load(std::memory_order_relaxed))
        g_count.fetch_add(1, std::memory_order_relaxed);
}
inline void OnFree(const volatile void*) {}
// Installed once per test program.
inline const bool g_hooked = [] {
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    return true;
}();
#endif

constexpr bool kCounts = ORRIN_TEST_COUNTS_ALLOCATIONS != 0;

// The allocations made by f().
template <class F>
long long Count(F&& f) {
    g_count = 0;
    g_counting = true;
    f();
    g_counting = false;
    return g_count.load();
}

}  // namespace AllocationCounting
