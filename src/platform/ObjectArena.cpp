#include "platform/ObjectArena.h"

#include <sys/mman.h>

#include <algorithm>

#ifdef ORRIN_OBJECT_ARENA_ASAN
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine::detail {

namespace {

// Addresses are made writable this much at a time.
constexpr std::size_t kCommitStep = std::size_t{8} << 20;
// The size of a huge page on the machines the client runs on (x86-64, arm64 with 4 KB pages).
constexpr std::size_t kHugePage = std::size_t{2} << 20;
#ifdef ORRIN_OBJECT_ARENA_ASAN
// Each block is followed by poisoned bytes, so that a write past its end is caught.
constexpr std::size_t kRedZone = ObjectArena::kGrain;
constexpr std::size_t kQuarantineBytes = std::size_t{64} << 20;
#else
constexpr std::size_t kRedZone = 0;
#endif

void Poison(const void* p, std::size_t n) {
#ifdef ORRIN_OBJECT_ARENA_ASAN
    ASAN_POISON_MEMORY_REGION(p, n);
#else
    (void)p;
    (void)n;
#endif
}

void Unpoison(const void* p, std::size_t n) {
#ifdef ORRIN_OBJECT_ARENA_ASAN
    ASAN_UNPOISON_MEMORY_REGION(p, n);
#else
    (void)p;
    (void)n;
#endif
}

constexpr std::size_t RoundUp(std::size_t n, std::size_t to) {
    return (n + to - 1) / to * to;
}

}  // namespace

ObjectArena::ObjectArena(std::size_t reserve) {
    reserve = RoundUp(reserve, kCommitStep);
    // Addresses only, so that a strict overcommit policy counts what is used, not the range. One
    // huge page more, so that the range can start on one.
    void* base = reserve == 0 ? MAP_FAILED
                              : ::mmap(nullptr, reserve + kHugePage, PROT_NONE,
                                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED)
        return;
    const auto at = reinterpret_cast<std::uintptr_t>(base);
    const std::uintptr_t aligned = RoundUp(at, kHugePage);
    if (aligned > at)
        ::munmap(base, aligned - at);
    if (const std::size_t after = kHugePage - (aligned - at))
        ::munmap(reinterpret_cast<void*>(aligned + reserve), after);
    m_base = reinterpret_cast<char*>(aligned);
    m_reserved = reserve;
#ifdef MADV_HUGEPAGE
    // Where the system gives huge pages only to whom asks, this asks; refused, the pages stay
    // small and only the objects' nearness is gained.
    ::madvise(m_base, m_reserved, MADV_HUGEPAGE);
#endif
#ifdef ORRIN_OBJECT_ARENA_ASAN
    // The leak check looks for pointers in the objects too: what they own is held from here.
    __lsan_register_root_region(m_base, m_reserved);
#endif
}

ObjectArena::~ObjectArena() {
    if (!m_base)
        return;
    Unpoison(m_base, m_committed);
#ifdef ORRIN_OBJECT_ARENA_ASAN
    __lsan_unregister_root_region(m_base, m_reserved);
#endif
    ::munmap(m_base, m_reserved);
}

void* ObjectArena::Allocate(std::size_t bytes) {
    if (!m_base || bytes > kLargest)
        return nullptr;
    const std::size_t size = RoundUp(bytes == 0 ? 1 : bytes, kGrain);
    auto& free = m_free[size / kGrain - 1];
    void* block = nullptr;
    if (!free.empty()) {
        block = free.back();
        free.pop_back();
    } else {
        const std::size_t end = m_top + size + kRedZone;
        if (end > m_reserved)
            return nullptr;
        if (end > m_committed) {
            const std::size_t to = std::min(RoundUp(end, kCommitStep), m_reserved);
            if (::mprotect(m_base + m_committed, to - m_committed, PROT_READ | PROT_WRITE) != 0)
                return nullptr;
            Poison(m_base + m_committed, to - m_committed);
            m_committed = to;
        }
        block = m_base + m_top;
        m_top = end;
    }
    m_inUse += size;
    Unpoison(block, bytes);
    return block;
}

void ObjectArena::Free(void* block, std::size_t bytes) noexcept {
    if (!block)
        return;
    const std::size_t size = RoundUp(bytes == 0 ? 1 : bytes, kGrain);
    m_inUse -= size;
    Poison(block, size);
#ifdef ORRIN_OBJECT_ARENA_ASAN
    try {
        m_quarantine.emplace_back(block, size);
    } catch (...) {
        return;
    }
    m_quarantined += size;
    while (m_quarantined > kQuarantineBytes) {
        const auto [oldest, oldestSize] = m_quarantine.front();
        m_quarantine.pop_front();
        m_quarantined -= oldestSize;
        try {
            m_free[oldestSize / kGrain - 1].push_back(oldest);
        } catch (...) {
        }
    }
#else
    try {
        m_free[size / kGrain - 1].push_back(block);
    } catch (...) {
        // No room to remember it: the block stays unused.
    }
#endif
}

ObjectArena& ObjectArena::Process() {
    // Room for far more objects than any scene holds; a 32-bit process gets what it can.
    static ObjectArena* const arena = [] {
        const std::size_t sizes[] = {sizeof(void*) >= 8 ? std::size_t{4} << 30 : std::size_t{256} << 20,
                                     std::size_t{64} << 20};
        for (const std::size_t size : sizes) {
            auto* a = new ObjectArena(size);
            if (a->m_base)
                return a;
            delete a;
        }
        return new ObjectArena(0);
    }();
    return *arena;
}

}  // namespace Engine::detail
