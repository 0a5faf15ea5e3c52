#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/PageArena.h"
#include "platform/Pages.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define ARENA_TEST_ASAN 1
#endif
#endif

namespace {

using Engine::PageArena;

constexpr std::size_t kMB = std::size_t{1} << 20;

std::size_t Page() {
    return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// How many of the pages that [from, to) past base spans are in memory, and how many it spans.
std::pair<std::size_t, std::size_t> ResidentPages(const char* base, std::size_t from, std::size_t to) {
    const std::size_t page = Page();
    from = from / page * page;
    to = (to + page - 1) / page * page;
    std::vector<unsigned char> in((to - from) / page);
    if (in.empty() || ::mincore(const_cast<char*>(base) + from, to - from, in.data()) != 0)
        return {0, in.size()};
    std::size_t n = 0;
    for (const unsigned char c : in)
        n += c & 1;
    return {n, in.size()};
}

void Fill(void* block, std::size_t bytes, unsigned char value) {
    std::memset(block, value, bytes);
}
bool Holds(const void* block, std::size_t bytes, unsigned char value) {
    const auto* p = static_cast<const unsigned char*>(block);
    for (std::size_t i = 0; i < bytes; ++i)
        if (p[i] != value)
            return false;
    return true;
}

// Blocks are aligned and apart; a freed block's room is taken again, joined with its freed
// neighbours, and freeing the last blocks brings the end back down.
TEST(PageArena, BlocksAreApartAndFreedRoomIsTakenAgain) {
    PageArena arena(64 * kMB, PageArena::kAhead, PageArena::kNoHelper);
    const std::size_t sizes[] = {100000, 3000, 70000, 70000, 200000};
    std::vector<char*> blocks;
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        auto* b = static_cast<char*>(arena.Allocate(sizes[i]));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(arena.Owns(b));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % PageArena::kAlign, 0u);
        Fill(b, sizes[i], static_cast<unsigned char>(i + 1));
        blocks.push_back(b);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_TRUE(Holds(blocks[i], sizes[i], static_cast<unsigned char>(i + 1))) << i;
    const std::size_t top = arena.top();

    // The two 70000-byte blocks side by side, freed: one block of their joint size fits there.
    arena.Free(blocks[2], sizes[2]);
    arena.Free(blocks[3], sizes[3]);
    auto* joined = static_cast<char*>(arena.Allocate(140000));
    EXPECT_EQ(joined, blocks[2]);
    EXPECT_EQ(arena.top(), top);
    EXPECT_TRUE(Holds(blocks[4], sizes[4], 5));
    arena.Free(joined, 140000);

    // A smaller block takes the first room that fits, the rest of it stays free.
    auto* small = static_cast<char*>(arena.Allocate(1000));
    EXPECT_EQ(small, blocks[2]);
    arena.Free(small, 1000);

    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (i != 2 && i != 3)
            arena.Free(blocks[i], sizes[i]);
    EXPECT_EQ(arena.inUse(), 0u);
    EXPECT_EQ(arena.top(), 0u);
    EXPECT_EQ(arena.Allocate(50000), blocks[0]);
}

// A range used up, a zero or oversized ask, and an arena without a range give no block; the
// process's bulk blocks then come from operator new and go back there.
TEST(PageArena, AsksItCannotMeetGiveNoBlock) {
    PageArena arena(32 * kMB, PageArena::kAhead, PageArena::kNoHelper);
    EXPECT_EQ(arena.Allocate(0), nullptr);
    EXPECT_EQ(arena.Allocate(64 * kMB), nullptr);
    void* most = arena.Allocate(30 * kMB);
    ASSERT_NE(most, nullptr);
    EXPECT_EQ(arena.Allocate(4 * kMB), nullptr);
    EXPECT_NE(arena.Allocate(kMB), nullptr);
    int outside = 0;
    EXPECT_FALSE(arena.Owns(&outside));

    PageArena none(0);
    EXPECT_EQ(none.Allocate(4096), nullptr);
    EXPECT_FALSE(none.Owns(&outside));

    for (const std::size_t bytes : {std::size_t{16}, Engine::kBulkLeast - 1, Engine::kBulkLeast, 3 * kMB}) {
        void* block = Engine::AllocateBulk(bytes);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(PageArena::Process().Owns(block), bytes >= Engine::kBulkLeast) << bytes;
        Fill(block, bytes, 0x5A);
        EXPECT_TRUE(Holds(block, bytes, 0x5A));
        Engine::FreeBulk(block, bytes);
    }
}

// The helper brings the pages beyond the last block in before they are taken, a quiet spell
// gives them back, and neither touches what the blocks hold.
TEST(PageArena, HelperBringsPagesInAheadAndTheyAreGivenBack) {
    PageArena arena(64 * kMB, 2 * kMB, 0);
    const std::size_t first = 300000;
    auto* a = static_cast<char*>(arena.Allocate(first));
    ASSERT_NE(a, nullptr);
    Fill(a, first, 0x11);
    arena.WaitForHelper();
    const std::size_t top = arena.top();
    EXPECT_GE(arena.populated(), top + 2 * kMB);
    // Every page up to the helper's mark is in, though nothing was written there.
    const auto ahead = ResidentPages(a, top, top + 2 * kMB);
    EXPECT_EQ(ahead.first, ahead.second);

    // Taken while the helper works on what follows: the block is whole, its bytes stay.
    std::vector<std::pair<char*, std::size_t>> blocks;
    for (std::size_t i = 0; i < 40; ++i) {
        const std::size_t bytes = 20000 + i * 7777;
        auto* b = static_cast<char*>(arena.Allocate(bytes));
        ASSERT_NE(b, nullptr);
        Fill(b, bytes, static_cast<unsigned char>(i));
        blocks.emplace_back(b, bytes);
    }
    arena.WaitForHelper();
    const std::size_t end = arena.top();
    const auto stillAhead = ResidentPages(a, end, end + 2 * kMB);
    EXPECT_EQ(stillAhead.first, stillAhead.second);
    arena.GiveBackAhead();
    EXPECT_LT(arena.populated(), end + Page());
    EXPECT_EQ(ResidentPages(a, (end + Page() - 1) / Page() * Page(), end + 2 * kMB).first, 0u);
    EXPECT_TRUE(Holds(a, first, 0x11));
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_TRUE(Holds(blocks[i].first, blocks[i].second, static_cast<unsigned char>(i))) << i;

    // The next block past the end has its pages brought in again.
    auto* next = static_cast<char*>(arena.Allocate(kMB));
    ASSERT_NE(next, nullptr);
    const auto taken =
        ResidentPages(a, static_cast<std::size_t>(next - a), static_cast<std::size_t>(next - a) + kMB);
    EXPECT_EQ(taken.first, taken.second);
}

#ifdef ARENA_TEST_ASAN
// Under the address sanitizer the bytes past a block and a freed block are poisoned, as they are
// for operator new's blocks.
TEST(PageArena, BytesOutsideLiveBlocksArePoisoned) {
    PageArena arena(32 * kMB, PageArena::kAhead, PageArena::kNoHelper);
    auto* b = static_cast<char*>(arena.Allocate(1000));
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(__asan_address_is_poisoned(b));
    EXPECT_FALSE(__asan_address_is_poisoned(b + 999));
    EXPECT_TRUE(__asan_address_is_poisoned(b + 1000));
    arena.Free(b, 1000);
    EXPECT_TRUE(__asan_address_is_poisoned(b));
}
#endif

}  // namespace
