/*
 * Checks the pools that keep objects for reuse: a stack pool, a first-in first-out utility, a pool
 * that starts filled, and a manager that keeps a pool of scene units per name. The tests follow
 * objects through spawn, free and clear, and compare addresses to see whether an object was reused
 * or newly made. They also cover double frees, wrong types and objects destroyed while pooled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreTestWorld.h"
#include "core/ItemPool.h"
#include "core/ObjectPoolUtility.h"
#include "core/OrrinPool.h"
#include "core/PoolManager.h"
#include "items/model/Item.h"
#include "platform/Transform.h"
#include "support/AllocationCounting.h"

namespace {

using Common::Pool::Orrin::ItemPool;
using Common::Pool::Orrin::PoolManager;

struct Thing {
    int n = 0;
};

class ThingPool : public Common::Pool::Pool<std::shared_ptr<Thing>> {
public:
    int made = 0;
    // Empties the base class's stack directly, without going through Spawn, so a separate record
    // of pooled objects would be left out of date.
    void Forget() { m_data.clear(); }

protected:
    std::shared_ptr<Thing> Create() override {
        // Counts new objects, which tells a reused object from one made for want of a free one.
        ++made;
        return std::make_shared<Thing>();
    }
    void Hide(std::shared_ptr<Thing>) override {}
    void Show(std::shared_ptr<Thing>) override {}
};

class Drop : public OrrinCommon::UnitBase {
public:
    // Loads nothing and leaves the callback uncalled, so the manager tests need no resource files.
    void InitResource(const std::string&, LoadAction) override {}
};
class Effect : public OrrinCommon::UnitBase {
public:
    void InitResource(const std::string&, LoadAction) override {}
};

using PoolTest = CoreTest;

TEST_F(PoolTest, StackPool_LastFreedFirst_DoubleFreePoolsOnce) {
    ThingPool pool;
    auto a = std::make_shared<Thing>(), b = std::make_shared<Thing>();
    pool.Free(a);
    pool.Free(b);
    pool.Free(b);
    // Neither the second free of b nor the null is pooled, so the count stays at 2.
    pool.Free(nullptr);
    EXPECT_EQ(pool.FreeCount(), 2u);
    EXPECT_EQ(pool.Spawn(), b);
    EXPECT_EQ(pool.Spawn(), a);
    EXPECT_EQ(pool.made, 0);
    // Both pooled objects are out by now, so this is the first spawn that has to create one.
    pool.Spawn();
    EXPECT_EQ(pool.made, 1);
    // Spawned again, an object may go back; freed twice it still pools once.
    pool.Free(b);
    pool.Free(b);
    EXPECT_EQ(pool.FreeCount(), 1u);
    // A pool that empties its own stack can take the same objects back.
    pool.Forget();
    // b was pooled when the stack was emptied; a leftover mark saying so would wrongly refuse it
    // here.
    pool.Free(b);
    EXPECT_EQ(pool.FreeCount(), 1u);
}

TEST_F(PoolTest, StackPool_WarmSpawnsAndFrees_AllocateNothing_DoubleFreeStillCaught) {
    ThingPool pool;
    std::vector<std::shared_ptr<Thing>> out;
    // Reserved up front so that growth of this vector is not counted as an allocation of the pool.
    out.reserve(8);
    auto round = [&] {
        for (int i = 0; i < 8; ++i)
            out.push_back(pool.Spawn());
        // Out of order, and one freed twice.
        for (std::size_t i : {3u, 0u, 7u, 1u, 6u, 2u, 5u, 4u, 4u})
            pool.Free(out[i]);
        out.clear();
    };
    // The first round creates the eight objects and lets the pool's storage grow; measuring starts
    // after two rounds, when reuse should be enough.
    round();
    round();
    const long long allocations = AllocationCounting::Count([&] {
        for (int i = 0; i < 4; ++i)
            round();
    });
    if (AllocationCounting::kCounts) {
        EXPECT_EQ(allocations, 0);
    }
    EXPECT_EQ(pool.made, 8);
    // Nine frees per round for eight objects: index 4 comes twice, and a double free let through
    // would leave more than 8 here.
    EXPECT_EQ(pool.FreeCount(), 8u);
    // The count itself sees a pool that has to make a new one.
    if (AllocationCounting::kCounts) {
        pool.Forget();
        EXPECT_GT(AllocationCounting::Count([&] { pool.Spawn(); }), 0);
    }
}

TEST_F(PoolTest, ObjectPoolUtility_RecycledComeBackOldestFirst_UsedListInOrder) {
    Utility::ObjectPoolUtility<Thing> pool;
    auto a = pool.Spawn(), b = pool.Spawn(), c = pool.Spawn();
    EXPECT_EQ(pool.usingObjects(), (std::vector<std::shared_ptr<Thing>>{a, b, c}));
    pool.Recycle(a);
    pool.Recycle(b);
    EXPECT_EQ(pool.usingObjects(), (std::vector<std::shared_ptr<Thing>>{c}));
    // a was recycled first and comes back first, the opposite of the stack pool.
    EXPECT_EQ(pool.Spawn(), a);
    EXPECT_EQ(pool.Spawn(), b);
}

TEST_F(PoolTest, ItemPool_StartsWithGivenObjects) {
    struct Case {
        int size;
    };
    for (Case c : {Case{0}, Case{3}}) {
        ItemPool<Item> pool(c.size);
        EXPECT_EQ(pool.FreeCount(), static_cast<std::size_t>(c.size));
        pool.Clear();
        EXPECT_EQ(pool.FreeCount(), 0u);
        // An emptied pool makes a new object instead of answering null.
        EXPECT_NE(pool.Spawn(), nullptr);
    }
}

TEST_F(PoolTest, PoolManager_SpawnFreeUnderHolder_TypeMismatchLogsAndAnswersNull) {
    auto& mgr = PoolManager::instance();
    ASSERT_NE(mgr.root(), nullptr);
    EXPECT_TRUE(mgr.m_root->persistent());
    EXPECT_EQ(mgr.m_root->layer(), 5);
    Drop* d = mgr.Spawn<Drop>("drop1");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_resourceName, "drop1");
    EXPECT_EQ(d->sceneObject()->name(), "drop1");
    // Freeing deactivates the object and moves it below a holder named after the pool; the next
    // spawn under this name activates the same object again.
    mgr.Free<Drop>("drop1", d);
    EXPECT_FALSE(d->sceneObject()->active());
    EXPECT_EQ(d->transform()->parent()->sceneObject()->name(), "Set [drop1]");
    EXPECT_EQ(mgr.Spawn<Drop>("drop1"), d);
    EXPECT_TRUE(d->sceneObject()->active());

    // The first spawn tied "drop1" to Drop, so a request for another type under that name is
    // refused.
    EXPECT_EQ(mgr.Spawn<Effect>("drop1"), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("PoolManager Spawn:drop1 Drop != Effect"));
}

TEST_F(PoolTest, PoolManager_AfterClear_FreeLeavesObject_NextSpawnMakesNewHolder) {
    auto& mgr = PoolManager::instance();
    Drop* kept = mgr.Spawn<Drop>("d");
    Drop* pooledUnit = mgr.Spawn<Drop>("d");
    mgr.Free<Drop>("d", pooledUnit);
    // These references turn false once their target is destroyed, so they can be tested after
    // Clear, where the raw pointers to the same objects may not be used.
    Engine::Ref<Engine::SceneObject> holder = pooledUnit->transform()->parent()->sceneObject();
    Engine::Ref<Drop> pooled = pooledUnit;
    mgr.Clear();
    EXPECT_FALSE(holder);
    EXPECT_FALSE(pooled);
    EXPECT_TRUE(kept->alive());
    // Clear dropped the pool of "d", so this object has none to return to and stays active. The
    // spawn that follows makes a new unit and a new pool.
    mgr.Free<Drop>("d", kept);
    EXPECT_TRUE(kept->sceneObject()->active());
    Drop* fresh = mgr.Spawn<Drop>("d");
    EXPECT_NE(fresh, kept);
    EXPECT_EQ(mgr.PoolCount(), 1u);
}

TEST_F(PoolTest, UnitPoolClear_ReportsObjectsDestroyedBehindItsBack) {
    auto& mgr = PoolManager::instance();
    Drop* d = mgr.Spawn<Drop>("x");
    mgr.Free<Drop>("x", d);
    // Destroyed while the pool still lists it, so Clear comes upon a dead entry and logs it with
    // the holder's name.
    Engine::DestroyNow(d->sceneObject());
    mgr.Clear();
    EXPECT_TRUE(Engine::Log::Contains("Clear Set [x] pool find null."));
}

}  // namespace
