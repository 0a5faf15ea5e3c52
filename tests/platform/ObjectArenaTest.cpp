/*
 * Checks an arena that hands out aligned blocks from a range of fixed size, first on arenas local
 * to a test and then on the shared ones that scene objects and their transforms come from.
 * Allocate answers null when it has no block to give, which callers must expect. Free is handed
 * the size that was asked for, and inUse counts rounded sizes, so it falls back to its earlier
 * figure once the blocks are returned.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "platform/Loop.h"
#include "platform/ObjectArena.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"

namespace {

using Engine::detail::ObjectArena;

constexpr std::size_t kMB = std::size_t{1} << 20;

TEST(ObjectArenaTest, BlocksAreAlignedApartAndTakenInOrder) {
    ObjectArena arena(16 * kMB);
    const std::size_t sizes[] = {1, 16, 17, 200, 1000, 8192};
    std::vector<std::pair<char*, std::size_t>> blocks;
    for (const std::size_t size : sizes) {
        auto* p = static_cast<char*>(arena.Allocate(size));
        ASSERT_NE(p, nullptr) << size;
        EXPECT_TRUE(arena.Owns(p));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % ObjectArena::kGrain, 0u);
        std::memset(p, 0x5a, size);
        blocks.emplace_back(p, size);
    }
    // A spawn's objects lie one after the other, each within its own bytes.
    for (std::size_t i = 1; i < blocks.size(); ++i)
        EXPECT_GE(blocks[i].first, blocks[i - 1].first + blocks[i - 1].second);
    // Sizes count rounded up to a multiple of 16: 1 becomes 16, 17 becomes 32, 200 becomes 208 and
    // 1000 becomes 1008, while 16 and 8192 stay as they are.
    EXPECT_EQ(arena.inUse(), 16u + 16 + 32 + 208 + 1008 + 8192);
    for (const auto& [p, size] : blocks)
        arena.Free(p, size);
    EXPECT_EQ(arena.inUse(), 0u);
}

TEST(ObjectArenaTest, BigBlocksAndAFullRangeAreLeftToOperatorNew) {
    ObjectArena arena(8 * kMB);
    EXPECT_EQ(arena.Allocate(ObjectArena::kLargest + 1), nullptr);
    std::size_t taken = 0;
    while (arena.Allocate(4096))
        ++taken;
    // Of the 8 MB at least 7 must be usable, which is 1792 blocks of 4096 bytes.
    EXPECT_GE(taken * 4096, 7 * kMB);
    // The small blocks use up whatever tail was too short for 4096 bytes, so afterwards neither
    // size can be met.
    while (arena.Allocate(16))
        ;
    EXPECT_EQ(arena.Allocate(16), nullptr);
    EXPECT_EQ(arena.Allocate(4096), nullptr);
    EXPECT_FALSE(arena.Owns(&taken));
}

TEST(ObjectArenaTest, FreedBlocksAreTakenAgainBySize) {
    ObjectArena arena(8 * kMB);
    void* a = arena.Allocate(100);
    void* b = arena.Allocate(300);
    arena.Free(a, 100);
    arena.Free(b, 300);
    const std::size_t top = arena.top();
    std::set<void*> again;
    // Under the address sanitizer freed blocks wait a while first; then the top moves on.
    for (int i = 0; i < 2; ++i) {
        // Asked for in the opposite order to the frees, so a block must be matched by its size and
        // not by which was freed last.
        again.insert(arena.Allocate(300));
        again.insert(arena.Allocate(100));
    }
    EXPECT_EQ(again.size(), 4u);
#ifndef ORRIN_ARENA_ASAN
    EXPECT_TRUE(again.count(a) && again.count(b));
    // The first round reuses a and b, and only the second moves the top, by the rounded sizes: 100
    // takes 112 and 300 takes 304.
    EXPECT_EQ(arena.top(), top + 112 + 304);
#else
    EXPECT_GT(arena.top(), top);
#endif
}

// Transforms have an arena of their own, so that a crowd's steps read them one after the other.
TEST(ObjectArenaTest, SceneObjectsAndComponentsComeFromTheProcessArenaTransformsFromTheirOwn) {
    Engine::TestWorld world;
    auto& arena = ObjectArena::Process();
    auto& transforms = ObjectArena::Transforms();
    // The arenas are shared by the whole process and may already hold blocks, so the counts are
    // compared with these figures and not with zero.
    const std::size_t before = arena.inUse();
    const std::size_t transformsBefore = transforms.inUse();
    Engine::SceneObject* o = Engine::SceneObject::Create("unit");
    Engine::SceneObject* child = Engine::SceneObject::Create("part");
    child->transform()->SetParent(o->transform(), false);
    EXPECT_TRUE(arena.Owns(o));
    EXPECT_FALSE(arena.Owns(o->transform()));
    EXPECT_TRUE(transforms.Owns(o->transform()));
    EXPECT_TRUE(transforms.Owns(child->transform()));
    EXPECT_GT(arena.inUse(), before);
    EXPECT_GE(transforms.inUse(), transformsBefore + 2 * sizeof(Engine::Transform));
    Engine::DestroyNow(o);
    // Only the parent is destroyed by name. The child's memory must come back with it, and a frame
    // runs before the counts are read.
    Engine::Loop::RunFrame(0);
    EXPECT_EQ(arena.inUse(), before);
    EXPECT_EQ(transforms.inUse(), transformsBefore);
}

}  // namespace
