#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "platform/ReservedPages.h"

namespace Engine::detail {

// Where scene objects and components live. A frame's walks read some ten objects of every unit
// in view; from the general heap a crowd of thousands spans more pages than the processor keeps
// addresses for, and every unit's turn paid for looking its pages up again. Here the blocks come
// from one range of addresses in huge pages, and a spawn's objects, taken one after the other,
// lie side by side. Blocks are kept by size, freed ones taken again first; bigger blocks than
// kLargest are left to operator new, as is everything once the range is used up. Main thread
// only, as objects are (Object.h).
class ObjectArena {
public:
    // `reserve` bytes of addresses; nothing is committed until used.
    explicit ObjectArena(std::size_t reserve);
    ~ObjectArena();
    ObjectArena(const ObjectArena&) = delete;
    ObjectArena& operator=(const ObjectArena&) = delete;

    // A block of at least `bytes`, aligned to kGrain; null when it is bigger than kLargest or the
    // range is used up (the caller takes it from operator new).
    void* Allocate(std::size_t bytes);
    // A block of Allocate, with the size it was asked for.
    void Free(void* block, std::size_t bytes) noexcept;
    bool Owns(const void* block) const noexcept { return InRange(m_base, m_reserved, block); }

    // Bytes in blocks taken, and the end of the last block (for the tests).
    std::size_t inUse() const noexcept { return m_inUse; }
    std::size_t top() const noexcept { return m_top; }

    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargest = 8192;

    // The process's own, never destroyed (objects may outlive every static).
    static ObjectArena& Process();
    // The process's transforms, apart from the other objects (Transform.h); never destroyed.
    static ObjectArena& Transforms();

private:
    static constexpr std::size_t kClasses = kLargest / kGrain;

    // The first of the two ranges the system grants, else an arena that holds nothing.
    static ObjectArena* FirstGranted(std::size_t wanted, std::size_t fallback);

    char* m_base = nullptr;
    std::size_t m_reserved = 0;
    std::size_t m_top = 0;
    std::size_t m_committed = 0;
    std::size_t m_inUse = 0;
    std::vector<void*> m_free[kClasses];
#ifdef ORRIN_ARENA_ASAN
    // Under the address sanitizer a freed block waits here before it is taken again, so that a
    // use after free is caught as it is in operator new's blocks.
    std::deque<std::pair<void*, std::size_t>> m_quarantine;
    std::size_t m_quarantined = 0;
#endif
};

}  // namespace Engine::detail
