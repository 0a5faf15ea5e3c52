#include "platform/ReservedPages.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

#ifdef ORRIN_ARENA_ASAN
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine::detail {

namespace {

// The size of a huge page on the machines the client runs on (x86-64, arm64 with 4 KB pages).
constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

void PoisonBytes(const void* p, std::size_t n) {
#ifdef ORRIN_ARENA_ASAN
    ASAN_POISON_MEMORY_REGION(p, n);
#else
    (void)p;
    (void)n;
#endif
}

void UnpoisonBytes(const void* p, std::size_t n) {
#ifdef ORRIN_ARENA_ASAN
    ASAN_UNPOISON_MEMORY_REGION(p, n);
#else
    (void)p;
    (void)n;
#endif
}

char* ReserveHugeAligned(std::size_t bytes) {
    // One huge page more, so that the range can start on one.
    void* base = bytes == 0 ? MAP_FAILED
                            : ::mmap(nullptr, bytes + kHugePage, PROT_NONE,
                                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED)
        return nullptr;
    const auto at = reinterpret_cast<std::uintptr_t>(base);
    const std::uintptr_t aligned = RoundUp(at, kHugePage);
    if (aligned > at)
        ::munmap(base, aligned - at);
    if (const std::size_t after = kHugePage - (aligned - at))
        ::munmap(reinterpret_cast<void*>(aligned + bytes), after);
    char* range = reinterpret_cast<char*>(aligned);
#ifdef MADV_HUGEPAGE
    // Where the system gives huge pages only to whom asks, this asks; refused, the pages stay
    // small.
    ::madvise(range, bytes, MADV_HUGEPAGE);
#endif
#ifdef ORRIN_ARENA_ASAN
    // The blocks hold pointers to what they own: the leak check looks for them here too.
    __lsan_register_root_region(range, bytes);
#endif
    return range;
}

void ReleaseReserved(char* base, std::size_t bytes, std::size_t committed) {
    if (!base)
        return;
    UnpoisonBytes(base, committed);
#ifdef ORRIN_ARENA_ASAN
    __lsan_unregister_root_region(base, bytes);
#endif
    ::munmap(base, bytes);
}

bool CommitUpTo(char* base, std::size_t bytes, std::size_t& committed, std::size_t end, std::size_t step) {
    if (end <= committed)
        return true;
    const std::size_t to = std::min(RoundUp(end, step), bytes);
    if (::mprotect(base + committed, to - committed, PROT_READ | PROT_WRITE) != 0)
        return false;
    PoisonBytes(base + committed, to - committed);
    committed = to;
    return true;
}

}  // namespace Engine::detail
