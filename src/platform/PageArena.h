#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <new>
#include <thread>

#include "platform/ReservedPages.h"

namespace Engine {

// Large blocks that are written through soon after they are taken (table rows and their indexes).
// In a fresh process every page of such a block is new, and bringing the pages in one by one was
// most of a first table load. The blocks come from one reserved range of addresses whose pages a
// helper thread brings in a little ahead of the blocks being taken, on another core, while the
// load fills the blocks taken before. Freed blocks keep their pages for the next ones; the pages
// brought in ahead and not taken are given back after a quiet spell.
class PageArena {
public:
    // `reserve` bytes of addresses (nothing is committed until used); `ahead` bytes brought in
    // beyond the last block taken by the helper thread, which starts once the blocks reach
    // `helperAfter` bytes (kNoHelper: never).
    explicit PageArena(std::size_t reserve, std::size_t ahead = kAhead,
                       std::size_t helperAfter = kHelperAfter);
    ~PageArena();
    PageArena(const PageArena&) = delete;
    PageArena& operator=(const PageArena&) = delete;

    // A block of at least `bytes`, aligned to kAlign; null when the range is used up or could
    // not be reserved (the caller takes the block elsewhere).
    void* Allocate(std::size_t bytes);
    // A block of Allocate, with the size it was asked for.
    void Free(void* block, std::size_t bytes) noexcept;
    bool Owns(const void* block) const noexcept { return detail::InRange(m_base, m_reserved, block); }

    // What the arena holds now: bytes in blocks taken, the end of the last block, and the bytes
    // whose pages are in (for the tests and the benchmarks).
    std::size_t inUse() const;
    std::size_t top() const;
    std::size_t populated() const;
    // Waits until the helper has brought in what it is after (for the tests).
    void WaitForHelper() const;
    // Gives back now the pages brought in ahead and not taken, as a quiet spell does.
    void GiveBackAhead();

    static constexpr std::size_t kAlign = 64;
    static constexpr std::size_t kAhead = std::size_t{4} << 20;
    // A start on small tables is over before a thread would pay for itself (the thread and the
    // pages it brings in ahead cost more than the faults it spares).
    static constexpr std::size_t kHelperAfter = std::size_t{2} << 20;
    static constexpr std::size_t kNoHelper = static_cast<std::size_t>(-1);

    // The process's own, never destroyed (blocks may be freed by static destructors).
    static PageArena& Process();

private:
    std::size_t Rounded(std::size_t bytes) const;
    bool Commit(std::size_t end);
    void Populate(std::size_t from, std::size_t to);
    std::size_t AheadTarget() const;
    void StartHelper();
    void RunHelper();
    void GiveBackAheadLocked();

    char* m_base = nullptr;
    std::size_t m_reserved = 0;
    const std::size_t m_ahead;
    const std::size_t m_helperAfter;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::size_t m_top = 0;        // end of the last block; above it nothing is taken
    std::size_t m_committed = 0;  // writable up to here
    std::size_t m_populated = 0;  // pages in (or being brought in by the helper) up to here
    std::size_t m_inUse = 0;
    std::size_t m_allocations = 0;
    bool m_helperBusy = false;
    bool m_stop = false;
    std::map<std::size_t, std::size_t> m_holes;  // freed blocks below m_top: offset -> length
    std::thread m_helper;
};

}  // namespace Engine
