#include "platform/PageArena.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <system_error>

#include "platform/Processors.h"
#include "platform/ReservedPages.h"

namespace Engine {

using detail::CommitUpTo;
using detail::PoisonBytes;
using detail::ReleaseReserved;
using detail::ReserveHugeAligned;
using detail::RoundUp;
using detail::UnpoisonBytes;

namespace {

// The helper brings pages in this much at a time. Each call holds the process's map lock, which a
// new mapping (a large file buffer read meanwhile) waits for: at 256 KB a first start waited 25 ms
// on it; at this size the calls still cost little beside the pages.
constexpr std::size_t kStep = std::size_t{64} << 10;
// Addresses are made writable this much at a time (each change is a call that blocks the others).
constexpr std::size_t kCommitStep = std::size_t{32} << 20;
// After this long with no block taken, the pages brought in ahead are given back.
constexpr auto kQuiet = std::chrono::seconds(1);
#ifdef ORRIN_ARENA_ASAN
// Under the address sanitizer each block is followed by poisoned bytes, so that a write past its
// end is caught as it is in operator new's blocks.
constexpr std::size_t kRedZone = 64;
#else
constexpr std::size_t kRedZone = 0;
#endif

std::size_t PageSize() {
    static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return page;
}

}  // namespace

PageArena::PageArena(std::size_t reserve, std::size_t ahead, std::size_t helperAfter)
    : m_ahead(ahead), m_helperAfter(helperAfter) {
    // Pages are committed as the blocks reach them. Tables are tens of megabytes written once: in
    // huge pages a first load brings them in a five-hundredth as many steps (each page's fault,
    // charge and mapping cost more than clearing it), and reading them misses the address cache
    // far less.
    reserve = RoundUp(reserve, kCommitStep);
    m_base = ReserveHugeAligned(reserve);
    if (m_base)
        m_reserved = reserve;
}

PageArena::~PageArena() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    if (m_helper.joinable())
        m_helper.join();
    ReleaseReserved(m_base, m_reserved, m_committed);
}

PageArena& PageArena::Process() {
    // Room for far more tables than any data set holds; a 32-bit process gets what it can.
    static PageArena* const arena = [] {
        const std::size_t sizes[] = {sizeof(void*) >= 8 ? std::size_t{16} << 30 : std::size_t{512} << 20,
                                     std::size_t{256} << 20};
        for (const std::size_t size : sizes) {
            // On one processor the helper would only take turns with the load it is to run ahead of.
            auto* a = new PageArena(size, kAhead, OneProcessorOnly() ? kNoHelper : kHelperAfter);
            if (a->m_base)
                return a;
            delete a;
        }
        return new PageArena(0);
    }();
    return *arena;
}

std::size_t PageArena::Rounded(std::size_t bytes) const {
    return RoundUp(bytes + kRedZone, kAlign);
}

bool PageArena::Commit(std::size_t end) {
    return CommitUpTo(m_base, m_reserved, m_committed, end, kCommitStep);
}

void PageArena::Populate(std::size_t from, std::size_t to) {
#ifdef MADV_POPULATE_WRITE
    // The call takes whole pages from a page's start; a part page at `from` came in with the one
    // before.
    from = from / PageSize() * PageSize();
    if (to > from)
        ::madvise(m_base + from, to - from, MADV_POPULATE_WRITE);
#else
    (void)from;
    (void)to;
#endif
}

void* PageArena::Allocate(std::size_t bytes) {
    if (!m_base || bytes == 0 || bytes > m_reserved)
        return nullptr;
    const std::size_t n = Rounded(bytes);
    std::unique_lock lock(m_mutex);
    std::size_t at = m_top;
    // First fit among the freed blocks: a reloaded table takes the room its last rows left.
    auto hole = m_holes.begin();
    while (hole != m_holes.end() && hole->second < n)
        ++hole;
    if (hole != m_holes.end()) {
        at = hole->first;
        const std::size_t rest = hole->second - n;
        m_holes.erase(hole);
        if (rest)
            m_holes.emplace(at + n, rest);
    } else {
        if (n > m_reserved - m_top || !Commit(m_top + n))
            return nullptr;
        m_top += n;
        // Where the helper will go next; a failure only means it stops at the committed end.
        Commit(std::min(m_top + m_ahead, m_reserved));
    }
    m_inUse += n;
    ++m_allocations;
    // The helper is behind (or there is none): the block's pages in one call rather than a fault
    // each.
    if (at + n > m_populated) {
        const std::size_t to = std::min(RoundUp(at + n, kStep), m_committed);
        Populate(m_populated, to);
        m_populated = to;
    }
    if (m_top >= m_helperAfter && !m_helper.joinable())
        StartHelper();
    // Woken only when there is room to bring in: a load of many small tables takes hundreds of
    // blocks a second, each wake a switch to the helper and back for nothing.
    const bool wake = m_helper.joinable() && m_populated < AheadTarget();
    lock.unlock();
    if (wake)
        m_changed.notify_all();
    char* block = m_base + at;
    UnpoisonBytes(block, bytes);
    return block;
}

void PageArena::Free(void* block, std::size_t bytes) noexcept {
    if (!block)
        return;
    const std::size_t n = Rounded(bytes);
    PoisonBytes(block, n);
    std::lock_guard lock(m_mutex);
    std::size_t at = static_cast<std::size_t>(static_cast<char*>(block) - m_base);
    std::size_t length = n;
    m_inUse -= n;
    // Joined with the freed blocks on either side, so that the room is whole for the next one.
    auto next = m_holes.lower_bound(at);
    if (next != m_holes.begin()) {
        auto before = std::prev(next);
        if (before->first + before->second == at) {
            at = before->first;
            length += before->second;
            m_holes.erase(before);
        }
    }
    if (next != m_holes.end() && at + length == next->first) {
        length += next->second;
        m_holes.erase(next);
    }
    if (at + length == m_top)
        m_top = at;
    else
        m_holes.emplace(at, length);
}

std::size_t PageArena::AheadTarget() const {
    // Whole steps, so that every call starts on a page.
    return std::min(RoundUp(m_top + m_ahead, kStep), m_committed);
}

void PageArena::StartHelper() {
    try {
        m_helper = std::thread([this] { RunHelper(); });
    } catch (const std::system_error&) {
        // No thread to be had: the blocks' pages are brought in as they are taken.
    }
}

void PageArena::RunHelper() {
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        const std::size_t target = AheadTarget();
        if (m_populated < target) {
            // Claimed before the lock is let go: a block taken meanwhile does not bring the same
            // pages in again, and a write to them while they come in is kept.
            const std::size_t from = m_populated;
            const std::size_t to = std::min(from + kStep, target);
            m_populated = to;
            m_helperBusy = true;
            lock.unlock();
            Populate(from, to);
            lock.lock();
            m_helperBusy = false;
            m_changed.notify_all();
            continue;
        }
        // Caught up: until a block calls for more, or a quiet spell with no block taken at all.
        const std::size_t seen = m_allocations;
        if (m_changed.wait_for(lock, kQuiet, [&] { return m_stop || m_populated < AheadTarget(); }))
            continue;
        if (m_allocations != seen)
            continue;
        GiveBackAheadLocked();
        // Then until the next block (the room given back would otherwise be brought in again).
        const std::size_t quiet = m_allocations;
        m_changed.wait(lock, [&] { return m_stop || m_allocations != quiet; });
    }
}

void PageArena::GiveBackAheadLocked() {
    const std::size_t keep = std::min(RoundUp(m_top, PageSize()), m_populated);
    if (m_populated > keep)
        ::madvise(m_base + keep, m_populated - keep, MADV_DONTNEED);
    m_populated = keep;
}

void PageArena::GiveBackAhead() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return !m_helperBusy; });
    GiveBackAheadLocked();
}

void PageArena::WaitForHelper() const {
    std::unique_lock lock(m_mutex);
    if (!m_helper.joinable())
        return;
    m_changed.wait(lock, [&] { return m_stop || (!m_helperBusy && m_populated >= AheadTarget()); });
}

std::size_t PageArena::inUse() const {
    std::lock_guard lock(m_mutex);
    return m_inUse;
}
std::size_t PageArena::top() const {
    std::lock_guard lock(m_mutex);
    return m_top;
}
std::size_t PageArena::populated() const {
    std::lock_guard lock(m_mutex);
    return m_populated;
}

}  // namespace Engine
