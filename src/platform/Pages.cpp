/*
 * Gets and releases bulk blocks from the process's arena or the general heap, keeping no record of
 * which: a release works it out from size and address, so it needs the size first asked for.
 */
#include "platform/Pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "platform/PageArena.h"

namespace Engine {

void PrefaultPages(void* block, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    // Below this the faults cost less than the call.
    constexpr std::size_t kLeast = std::size_t{64} << 10;
    if (!block || bytes < kLeast)
        return;
    static const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    // Rounded inwards, so only pages wholly inside the block are touched: with 4096-byte pages,
    // 0x10000 bytes at 0x10010 give 0x11000 to 0x20000, 15 pages.
    const auto from = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(page - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
    (void)block;
    (void)bytes;
#endif
}

void* AllocateBulk(std::size_t bytes) {
    if (bytes >= kBulkLeast)
        if (void* block = PageArena::Process().Allocate(bytes))
            return block;
    void* block = ::operator new(bytes);
    // Heap blocks only; the arena brings in its own pages.
    PrefaultPages(block, bytes);
    return block;
}

void FreeBulk(void* block, std::size_t bytes) noexcept {
    if (!block)
        return;
    // Size alone cannot decide: a large block came from operator new if the arena returned null.
    if (bytes >= kBulkLeast && PageArena::Process().Owns(block))
        PageArena::Process().Free(block, bytes);
    else
        ::operator delete(block);
}

}  // namespace Engine
