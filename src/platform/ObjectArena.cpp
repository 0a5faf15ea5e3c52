/*
 * Serves object memory from one reserved address range whose pages are committed step by step as
 * `m_top` climbs. A freed block goes to a list for its rounded size, and the next allocation of
 * that size takes it from there before any new address is used. Blocks carry no header, so the
 * size given at release picks the list. A null from `Allocate` sends `Object::operator new` to the
 * general heap.
 */
#include "platform/ObjectArena.h"

namespace Engine::detail {

namespace {

// Addresses are made writable this much at a time.
constexpr std::size_t kCommitStep = std::size_t{8} << 20;
#ifdef ORRIN_ARENA_ASAN
// Each block is followed by poisoned bytes, so that a write past its end is caught.
constexpr std::size_t kRedZone = ObjectArena::kGrain;
constexpr std::size_t kQuarantineBytes = std::size_t{64} << 20;
#else
constexpr std::size_t kRedZone = 0;
#endif

}  // namespace

ObjectArena::ObjectArena(std::size_t reserve) {
    reserve = RoundUp(reserve, kCommitStep);
    m_base = ReserveHugeAligned(reserve);
    if (m_base)
        m_reserved = reserve;
}

ObjectArena::~ObjectArena() {
    ReleaseReserved(m_base, m_reserved, m_committed);
}

void* ObjectArena::Allocate(std::size_t bytes) {
    if (!m_base || bytes > kLargest)
        return nullptr;
    // Zero bytes count as one, so the smallest block is one grain and the list index below starts
    // at 0 instead of wrapping.
    const std::size_t size = RoundUp(bytes == 0 ? 1 : bytes, kGrain);
    auto& free = m_free[size / kGrain - 1];
    void* block = nullptr;
    if (!free.empty()) {
        block = free.back();
        free.pop_back();
    } else {
        // `m_top` moves only after the commit succeeds, so a failed call leaves the arena as it
        // was.
        const std::size_t end = m_top + size + kRedZone;
        if (end > m_reserved)
            return nullptr;
        if (!CommitUpTo(m_base, m_reserved, m_committed, end, kCommitStep))
            return nullptr;
        block = m_base + m_top;
        m_top = end;
    }
    m_inUse += size;
    UnpoisonBytes(block, bytes);
    return block;
}

// `bytes` must round to the same size as in `Allocate`; otherwise the block joins the wrong list
// and `m_inUse` drifts.
void ObjectArena::Free(void* block, std::size_t bytes) noexcept {
    if (!block)
        return;
    const std::size_t size = RoundUp(bytes == 0 ? 1 : bytes, kGrain);
    m_inUse -= size;
    PoisonBytes(block, size);
#ifdef ORRIN_ARENA_ASAN
    try {
        m_quarantine.emplace_back(block, size);
    } catch (...) {
        return;
    }
    m_quarantined += size;
    // Oldest blocks leave first, which delays reuse so that a stale pointer meets poisoned bytes
    // for longer.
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

ObjectArena* ObjectArena::FirstGranted(std::size_t wanted, std::size_t fallback) {
    for (const std::size_t size : {wanted, fallback}) {
        auto* a = new ObjectArena(size);
        if (a->m_base)
            return a;
        delete a;
    }
    // With nothing reserved, every `Allocate` returns null, so callers need no separate check for
    // a missing arena.
    return new ObjectArena(0);
}

// The arena is held by pointer and never deleted, so objects destroyed during static destruction
// can still return their blocks.
ObjectArena& ObjectArena::Process() {
    // Room for far more objects than any scene holds; a 32-bit process gets what it can.
    static ObjectArena* const arena = FirstGranted(
        sizeof(void*) >= 8 ? std::size_t{4} << 30 : std::size_t{256} << 20, std::size_t{64} << 20);
    return *arena;
}

ObjectArena& ObjectArena::Transforms() {
    static ObjectArena* const arena = FirstGranted(
        sizeof(void*) >= 8 ? std::size_t{1} << 30 : std::size_t{64} << 20, std::size_t{16} << 20);
    return *arena;
}

}  // namespace Engine::detail
