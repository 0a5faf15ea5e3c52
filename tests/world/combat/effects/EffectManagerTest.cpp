/*
 * Takes effect units through play, model loading, removal and reuse on simulated frames.
 * EffectManager::Play hands out a unit from the pool of its name and the unit is then live in
 * ParticleSystemManager's m_set; its model comes some frames later, unless a pooled unit already
 * has it. Removal by call or by timer hides the unit in its pool, while destroying its object just
 * drops it from the list. Pools, live list and sorting orders belong to shared managers, so within
 * a test the order of plays and removals decides which unit comes back and which numbers it has.
 * The last tests cover components that are attached directly to scene objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Material.h"
#include "platform/Prefab.h"
#include "platform/Time.h"
#include "support/AllocationCounting.h"
#include "world/combat/effects/DirEffect.h"
#include "world/combat/effects/EffectTestSupport.h"
#include "world/combat/effects/ParticleRenderQueue.h"
#include "world/combat/effects/ParticleScaleControl.h"
#include "world/combat/effects/TargetEffect.h"
#include "world/combat/effects/UpdateParticleActive.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"

namespace {

// Checks both sides of a pool bound to a name: the same kind gets its old unit back with the model
// still loaded, and another kind gets null even though the name is known.
TEST_F(EffectTest, PoolReuse_SameUnitAndModel_AnotherKindOfTheSameNameGetsNothing) {
    ParticleSystemBase* first = PlayLoaded("fx_a");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform()->parent(), EffectManager::instance().root());
    // Remembered so that the later comparison can tell a reused model from one loaded again.
    Engine::Ref<Engine::ParticleSystem> model = first->m_particles->front();
    ASSERT_TRUE(Live(first));
    EffectManager::instance().Remove(first);
    EXPECT_FALSE(Live(first));
    EXPECT_FALSE(first->sceneObject()->active());  // hidden in its pool

    ParticleSystemBase* again = EffectManager::instance().Play<ParticleSystemBase>("fx_a", 1);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->sceneObject()->active());
    EXPECT_EQ(again->transform()->parent(), EffectManager::instance().root());
    EXPECT_EQ(again->m_particles->front().Get(), model.Get());
    EXPECT_TRUE(again->m_particles->front()->isPlaying());  // plays at once, no new load

    // A second live one of the same name is a new unit; the pool is bound to its first kind.
    ParticleSystemBase* second = EffectManager::instance().Play<ParticleSystemBase>("fx_a", 1);
    EXPECT_NE(second, first);
    // The log is emptied first, so the messages found below can only come from the refused play.
    Engine::Log::Clear();
    EXPECT_EQ(EffectManager::instance().Play<DirEffect>("fx_a", 1), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("Pool fx_a spawn is null."));
    EXPECT_TRUE(Engine::Log::Contains("effect fx_a get null."));

    Engine::Log::Clear();
    // Counted before the call, to show that a refused play adds no entry to the live list.
    const std::size_t live = ParticleSystemManager::instance().m_set.size();
    EXPECT_EQ(EffectManager::instance().Play<ParticleSystemBase>("", 1), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("Name of effect is the empty string."));
    EXPECT_EQ(ParticleSystemManager::instance().m_set.size(), live);
}

// A model that is one particle system is kept on the unit's own object; what it draws is what the
// model's copy under the unit drew: the same place, order, settings and state.
TEST_F(EffectTest, SingleSystemModel_DrawsFromTheUnitWhatItsCopyDrew) {
    struct Case {
        const char* name;
        const char* xml;
        bool locked;  // riding on a moved, turned and scaled unit
    };
    // These two texts have to describe the same models that the effects load under these names,
    // because the copy to compare with is built from them.
    const char* fxA =
        "<Object name=\"fx_a\"><Object name=\"Spark\">"
        "<ParticleSystem duration=\"1\" startLifetime=\"0.5\" rateOverTime=\"10\"/></Object></Object>";
    const char* forge =
        "<Object name=\"ui_qianghua_1\"><Object name=\"Spark\"><ParticleSystem duration=\"1\"/>"
        "<ParticleRenderer sortingOrder=\"7\"/></Object></Object>";
    // Each stays live until the end, so that every case loads its own unit (a pooled one keeps
    // the orders it was loaded with).
    struct Shown {
        // Holds what one case produced, so the checks on hiding can run after every case has
        // loaded its own unit.
        Engine::Ref<ParticleSystemBase> unit;
        Engine::Ref<Engine::ParticleSystem> now, was;
        Engine::Ref<Engine::SceneObject> stand;
    };
    std::vector<Shown> shown;
    for (const Case c :
         {Case{"fx_a", fxA, false}, Case{"fx_a", fxA, true}, Case{"ui_qianghua_1", forge, false}}) {
        SCOPED_TRACE(std::string(c.name) + (c.locked ? " locked" : ""));
        Engine::SceneObject* rider = nullptr;
        if (c.locked) {
            rider = Engine::SceneObject::Create("Rider");
            rider->transform()->set_position({3, 1, -2});
            rider->transform()->set_localEulerAngles({0, 90, 0});
            rider->transform()->set_localScale({2, 2, 2});
        }
        ParticleSystemBase* unit = EffectManager::instance().Play<ParticleSystemBase>(c.name, 1);
        ASSERT_TRUE(unit);
        // Done before the wait, so the model arrives on a unit that already has its place. The
        // rider is null in the cases that aren't locked.
        unit->LockMesh(rider);
        unit = WaitLoaded(unit);
        ASSERT_TRUE(unit);
        // No child means that the model's system went onto the unit's own object and wasn't
        // instantiated below it.
        EXPECT_EQ(unit->transform()->childCount(), 0);
        ASSERT_EQ(unit->m_particles->size(), 1u);
        Engine::ParticleSystem* now = unit->m_particles->front().Get();
        ASSERT_TRUE(now);

        // The model's copy under a stand-in of the unit, placed and ordered as the unit placed it.
        Engine::SceneObject* stand = Engine::SceneObject::Create(c.name);
        // The same parent and the same three local values give the same world placement, including
        // the rider's quarter turn and its scale of 2.
        stand->transform()->SetParent(unit->transform()->parent(), false);
        stand->transform()->set_localPosition(unit->transform()->localPosition());
        stand->transform()->set_localRotation(unit->transform()->localRotation());
        stand->transform()->set_localScale(unit->transform()->localScale());
        std::string error;
        const auto prefab = Engine::Prefab::Parse("Effect/model.xml", "model.xml", c.xml, error);
        ASSERT_TRUE(prefab) << error;
        prefab->Instantiate(stand->transform());
        EffectManager::instance().SetParticleOrderLayer(stand);
        auto* was = stand->GetComponentInChildren<Engine::ParticleSystem>(true);
        ASSERT_TRUE(was);
        // Started by hand, since no effect unit plays this copy.
        was->Play(false);

        const auto* drawn = now->sceneObject()->GetComponent<Engine::ParticleRenderer>();
        const auto* drew = was->sceneObject()->GetComponent<Engine::ParticleRenderer>();
        ASSERT_TRUE(drawn && drew);
        // Putting the model on the unit must leave exactly one renderer, or the effect would be
        // drawn twice.
        EXPECT_EQ(unit->sceneObject()->GetComponentsInChildren<Engine::ParticleRenderer>(true).size(), 1u);
        EXPECT_EQ(drawn->sortingOrder(), drew->sortingOrder());
        EXPECT_EQ(drawn->enabled(), drew->enabled());
        EXPECT_EQ(drawn->sharedMaterial()->shaderName(), drew->sharedMaterial()->shaderName());
        EXPECT_EQ(drawn->sharedMaterial()->mainTexture(), drew->sharedMaterial()->mainTexture());
        const Engine::Transform* at = now->transform();
        const Engine::Transform* wasAt = was->transform();
        EXPECT_LT((at->position() - wasAt->position()).magnitude(), 1e-5f);
        EXPECT_LT((at->lossyScale() - wasAt->lossyScale()).magnitude(), 1e-5f);
        // A quaternion and its negative are the same rotation, so the absolute value of the dot
        // product is compared with 1.
        EXPECT_GT(std::abs(Engine::Quaternion::Dot(at->rotation(), wasAt->rotation())), 1 - 1e-5f);
        EXPECT_EQ(now->sceneObject()->layer(), was->sceneObject()->layer());
        EXPECT_EQ(now->sceneObject()->activeInHierarchy(), was->sceneObject()->activeInHierarchy());
        EXPECT_EQ(now->duration, was->duration);
        EXPECT_EQ(now->startLifetime, was->startLifetime);
        EXPECT_EQ(now->rateOverTime, was->rateOverTime);
        EXPECT_EQ(now->loop, was->loop);
        EXPECT_EQ(now->simulationSpeed(), was->simulationSpeed());
        EXPECT_TRUE(now->isPlaying());
        EXPECT_TRUE(now->IsAlive(false));

        shown.push_back({unit, now, was, stand});
    }
    // Hidden in their pool they are stopped, as the copies were below hidden units.
    for (const Shown& s : shown) {
        EffectManager::instance().Remove(s.unit.Get());
        s.stand->set_active(false);
        EXPECT_FALSE(s.now->sceneObject()->activeInHierarchy());
        EXPECT_EQ(s.now->isStopped(), s.was->isStopped());
        EXPECT_TRUE(s.now->isStopped());
    }
}

// Units keeping their model on their own object hold one use of its loader between them, given
// back when the last of them goes, as each unit's own use was.
TEST_F(EffectTest, SingleSystemModels_ShareOneUseOfTheirLoader_GivenBackWithTheLast) {
    // Follows the loader's use count through three units: above 0 while they are live, 1 once all
    // three are pooled, and 0 when the last of them is destroyed.
    std::vector<ParticleSystemBase*> units;
    for (int i = 0; i < 3; ++i)
        units.push_back(PlayLoaded("fx_a"));
    ASSERT_TRUE(units[0] && units[1] && units[2]);
    ASSERT_TRUE(units[0]->m_creater && units[0]->m_creater->m_creater);
    // Kept in a local because the units drop their m_creater on removal, while the count still has
    // to be read afterwards.
    const auto loader = units[0]->m_creater->m_creater->GetLoader();
    ASSERT_TRUE(loader);
    EXPECT_GT(loader->GetCount(), 0);
    for (ParticleSystemBase* unit : units)
        EffectManager::instance().Remove(unit);
    for (ParticleSystemBase* unit : units)
        EXPECT_FALSE(unit->m_creater);
    // One use for three units; a use held by each would leave 3 here.
    EXPECT_EQ(loader->GetCount(), 1);
    // Played again from the pool, they load nothing and draw at once.
    ParticleSystemBase* again = EffectManager::instance().Play<ParticleSystemBase>("fx_a", 1);
    ASSERT_TRUE(again && again->m_particles);
    EXPECT_TRUE(again->m_particles->front()->isPlaying());
    EXPECT_EQ(loader->GetCount(), 1);
    // Clearing reaches just the units lying in the pool. The one played again is outside it, so it
    // is destroyed separately before the count can fall to 0.
    Common::Pool::Orrin::PoolManager::instance().Clear();
    Engine::DestroyNow(again->sceneObject());
    EXPECT_EQ(loader->GetCount(), 0);
}

TEST_F(EffectTest, PlayedBeforeItsModel_KeepsItsSpeedAndPlaysWhenTheModelArrives) {
    ParticleSystemBase* unit = EffectManager::instance().Play<ParticleSystemBase>("fx_b", 0.5f);
    ASSERT_TRUE(unit);
    // The list is null until the model arrives, so calls such as the Pause below have to cope with
    // its absence.
    EXPECT_FALSE(unit->m_particles);
    unit->Pause();  // nothing to pause yet
    unit = PlayLoaded("fx_b", 0.5f);
    ASSERT_TRUE(unit);
    ASSERT_EQ(unit->m_particles->size(), 2u);  // the nested one too
    for (const auto& p : *unit->m_particles) {
        EXPECT_FLOAT_EQ(p->simulationSpeed(), 0.5f);
        EXPECT_TRUE(p->isPlaying());
    }
    // The checks alternate between the first and the last system, so pausing, resuming and
    // stopping are seen to reach the nested one as well as the outer one.
    unit->Pause();
    EXPECT_TRUE(unit->m_particles->front()->isPaused());
    unit->Resume();
    EXPECT_TRUE(unit->m_particles->back()->isPlaying());
    unit->Stop();
    EXPECT_TRUE(unit->m_particles->back()->isStopped());
}

// Orders are numbered per path: a path seen before gets its old number, a new path takes the next
// one. Removing everything empties the table and restarts the count.
TEST_F(EffectTest, SortingOrders_FromTwoThousandOnePerPath_ResetByTheGlobalRemoval) {
    ParticleSystemBase* a = PlayLoaded("fx_a");
    ParticleSystemBase* b = PlayLoaded("fx_b");
    EXPECT_EQ(Orders(a), (std::vector<int>{2001}));
    // fx_b has two systems and takes two numbers, following the one that fx_a used.
    EXPECT_EQ(Orders(b), (std::vector<int>{2002, 2003}));
    // The same model under the effect root has the same paths: the same orders.
    ParticleSystemBase* a2 = PlayLoaded("fx_a");
    ASSERT_NE(a2, a);
    EXPECT_EQ(Orders(a2), (std::vector<int>{2001}));
    // Loaded while riding on a unit, its paths are new.
    Engine::SceneObject* rider = Engine::SceneObject::Create("Rider");
    ParticleSystemBase* a3 = EffectManager::instance().Play<ParticleSystemBase>("fx_a", 1);
    a3->LockMesh(rider);
    EXPECT_EQ(a3->transform()->localPosition(), Engine::Vector3(0, 0.1f, 0));
    // A few frames for the model to arrive, as the unit was played without waiting.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(Orders(a3), (std::vector<int>{2004}));
    // The field holds the next number to give out: 2001 to 2004 are taken.
    EXPECT_EQ(EffectManager::instance().maxorder, 2005);
    // The forge frames keep the orders of their model.
    EXPECT_EQ(Orders(PlayLoaded("ui_qianghua_1")), (std::vector<int>{7}));

    // Without an argument this removes every live unit, those riding on other objects included.
    EffectManager::instance().Remove();
    EXPECT_TRUE(ParticleSystemManager::instance().m_set.empty());
    EXPECT_EQ(EffectManager::instance().maxorder, EffectManager::kFirstOrder);
    EXPECT_TRUE(EffectManager::instance().dicOrder.empty());
    EXPECT_FALSE(a->sceneObject()->active());
    EXPECT_FALSE(a3->sceneObject()->active());
    // A new model after the reset numbers from 2001 again; pooled units keep theirs.
    EXPECT_EQ(Orders(PlayLoaded("fx_loop")), (std::vector<int>{2001}));
    EXPECT_EQ(Orders(PlayLoaded("fx_b")), (std::vector<int>{2002, 2003}));
}

// The length of one loop can be asked for before or after the model is there. Both ways have to
// end at the same fallback length, counted from when the model is present.
TEST_F(EffectTest, LoopOnce_ThreeSecondsAfterTheModel_WhenTheParticlesReportNoTime) {
    struct Case {
        const char* what;
        bool loadFirst;  // the model is there before the removal is asked for
    };
    for (const Case c : {Case{"asked before the model", false}, Case{"asked of a pooled unit", true}}) {
        ParticleSystemBase* unit = nullptr;
        if (c.loadFirst) {
            unit = PlayLoaded("fx_loop");
            ASSERT_TRUE(unit);
            // Nobody has asked for a single loop yet, so the flag is still clear on the loaded
            // unit.
            EXPECT_FALSE(unit->m_isLoop);
            EffectManager::instance().Remove(unit);
            unit = EffectManager::instance().Play<ParticleSystemBase>("fx_loop", 1);
            unit->AutoRemoveByLoopOnce();
        } else {
            unit = EffectManager::instance().Play<ParticleSystemBase>("fx_loop", 1);
            unit->AutoRemoveByLoopOnce();
            // Before the model comes the request is just noted: the flag is set and the length
            // stays 0 until the particle systems can be read.
            EXPECT_TRUE(unit->m_isLoop);
            EXPECT_EQ(unit->m_maxTime, 0);
            unit = WaitLoaded(unit);
        }
        ASSERT_TRUE(unit) << c.what;
        EXPECT_FLOAT_EQ(unit->m_maxTime, ParticleSystemBase::m_maxTimeDefine) << c.what;
        // 2.9 s and then 3.1 s enclose the fallback of 3 s from both sides.
        Frames(2.9f);
        EXPECT_TRUE(Live(unit)) << c.what;
        Frames(0.2f);
        EXPECT_FALSE(Live(unit)) << c.what;
        EXPECT_FALSE(unit->sceneObject()->active()) << c.what;
        // The next spawn of the pooled unit keeps the loop-once length.
        ParticleSystemBase* reused = EffectManager::instance().Play<ParticleSystemBase>("fx_loop", 1);
        EXPECT_EQ(reused, unit);
        reused->AutoRemoveByLoopOnce();
        Frames(3.1f);
        EXPECT_FALSE(Live(reused)) << c.what;
        // Live units are removed first and the pool is cleared after that, so the next case loads
        // a new unit and doesn't inherit a length already worked out.
        EffectManager::instance().Remove();
        Common::Pool::Orrin::PoolManager::instance().Clear();
    }
}

TEST_F(EffectTest, RemovalClearsPendingTimers_AReusedUnitStartsClean) {
    ParticleSystemBase* unit = PlayLoaded("fx_loop");
    // Two removals are pending at once, a timer and a watch on the particles, and the one Remove
    // below has to cancel both.
    unit->AutoRemoveByTime(1);
    unit->AutoRemoveActive();
    Frames(0.5f);
    EffectManager::instance().Remove(unit);
    EXPECT_FALSE(unit->m_autoRemove);
    EXPECT_TRUE(unit->m_timeTask.empty());
    ParticleSystemBase* again = EffectManager::instance().Play<ParticleSystemBase>("fx_loop", 1);
    ASSERT_EQ(again, unit);
    // The cancelled timer had 0.5 s left, so 2 s would have been ample for it to fire on the
    // reused unit.
    Frames(2);
    EXPECT_TRUE(Live(again));  // the old 1 s timer is gone
    // A unit whose timers were cleared must still accept a new one.
    again->AutoRemoveByTime(0.5f);
    Frames(0.6f);
    EXPECT_FALSE(Live(again));
}

TEST_F(EffectTest, AutoRemoveActive_WaitsForEveryParticleAndAnimation) {
    struct Case {
        const char* name;
        float alive;  // seconds during which something still plays
    };
    // fx_a emits for 1 s and its last particles live for another 0.5 s, which makes 1.5 s. The
    // checks fall at 1.3 s and 1.6 s, on either side of that.
    for (const Case c : {Case{"fx_a", 1.5f}, Case{"fx_anim", 2}}) {
        ParticleSystemBase* unit = PlayLoaded(c.name);
        ASSERT_TRUE(unit) << c.name;
        unit->AutoRemoveActive();
        Frames(c.alive - 0.2f);
        EXPECT_TRUE(Live(unit)) << c.name;
        Frames(0.3f);
        EXPECT_FALSE(Live(unit)) << c.name;
        EXPECT_FALSE(unit->m_autoRemove) << c.name;
    }
    ParticleSystemBase* looping = PlayLoaded("fx_loop");
    looping->AutoRemoveActive();
    // A looping system never runs out, so the watch alone doesn't remove it, however long it
    // waits.
    Frames(5);
    EXPECT_TRUE(Live(looping));
    // The frame's walk passes over a unit only while it is not watching: asked before its model
    // has come, and again once taken back from the pool, it is still removed at its end.
    for (int round = 0; round < 2; ++round) {
        ParticleSystemBase* early = EffectManager::instance().Play<ParticleSystemBase>("fx_a", 1);
        ASSERT_TRUE(early);
        early->AutoRemoveActive();
        // Again on either side of the 1.5 s: live at 1.3 s, gone by 1.7 s.
        Frames(1.3f);
        EXPECT_TRUE(Live(early)) << round;
        Frames(0.4f);
        EXPECT_FALSE(Live(early)) << round;
    }
}

// Covers the edges of the live list: units that have left it, one that was never in it, one
// destroyed while in it, and an entry that is null.
TEST_F(EffectTest, RemovalOfWhatIsNotLive_AndProofreadOfDestroyedEntries) {
    ParticleSystemBase* a = PlayLoaded("fx_a");
    ParticleSystemBase* b = PlayLoaded("fx_b");
    ParticleSystemBase* c = PlayLoaded("fx_loop");
    auto& live = ParticleSystemManager::instance().m_set;
    ASSERT_EQ(live.size(), 3u);

    // Not in the list: neither stopped nor pooled.
    ParticleSystemManager::instance().Remove(a);
    ParticleSystemManager::instance().Remove(a);
    EXPECT_FALSE(a->sceneObject()->active());
    // Built without Play, so it gets its model through the object's name but isn't entered in the
    // live list. Remove and Stop must therefore leave it active and playing.
    ParticleSystemBase* stray = Engine::SceneObject::Create("fx_loop")->AddComponent<ParticleSystemBase>();
    for (int i = 0; i < 5; ++i)
        Frame();
    ASSERT_TRUE(stray->m_particles);
    EXPECT_TRUE(stray->m_particles->front()->isPlaying());
    ParticleSystemManager::instance().Remove(stray);
    EXPECT_TRUE(stray->sceneObject()->active());
    EXPECT_TRUE(stray->m_particles->front()->isPlaying());
    ParticleSystemManager::instance().Stop(stray);
    EXPECT_TRUE(stray->m_particles->front()->isPlaying());

    // A destroyed unit leaves the list by itself; an entry that is gone is skipped and dropped.
    Engine::DestroyNow(b->sceneObject());
    // One of three is left: a was removed above and b has just been destroyed.
    EXPECT_EQ(live.size(), 1u);
    // An empty reference takes the place of an entry whose unit is gone. Each of the three walks
    // below has to pass over it, log its own message and still reach c.
    live.emplace_back(nullptr);
    Engine::Log::Clear();
    ParticleSystemManager::instance().Pause();
    ParticleSystemManager::instance().Resume();
    ParticleSystemManager::instance().Stop();
    EXPECT_TRUE(Engine::Log::Contains("ParticleSystemManager object of pause is null at pause all."));
    EXPECT_TRUE(Engine::Log::Contains("ParticleSystemManager object of resume is null at resume all."));
    EXPECT_TRUE(Engine::Log::Contains("ParticleSystemManager object of stop is null at stop all."));
    EXPECT_TRUE(c->m_particles->front()->isStopped());
    // A removal naming no unit still clears out the empty entry, which brings the list from two
    // entries back to one.
    EffectManager::instance().Remove(nullptr);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].Get(), c);
    EXPECT_TRUE(c->sceneObject()->active());  // only destroyed entries go
}

// Takes units out by removal, by repeated removal and by destroying their object or its parent.
// After each step both the size and the remaining members are checked, since an entry lost or
// mixed up in the list would leave some unit unmanaged.
TEST_F(EffectTest, LiveList_LeavingInAnyOrder_KeepsEveryOtherUnitLive) {
    std::vector<ParticleSystemBase*> units;
    for (int i = 0; i < 6; ++i)
        units.push_back(EffectManager::instance().Play<ParticleSystemBase>("fx_loop", 1));
    // Two units riding on one object go together when it is destroyed.
    Engine::SceneObject* carrier = Engine::SceneObject::Create("carrier");
    for (int i = 0; i < 2; ++i) {
        // These two become units 6 and 7, the ones that disappear with the carrier.
        units.push_back(EffectManager::instance().Play<ParticleSystemBase>("fx_loop", 1));
        units.back()->LockMesh(carrier);
    }
    auto& live = ParticleSystemManager::instance().m_set;
    ASSERT_EQ(live.size(), 8u);
    // The size is compared as well as each member, so an entry that should have gone is noticed
    // too.
    const auto expectLive = [&](std::vector<int> alive) {
        EXPECT_EQ(live.size(), alive.size());
        for (int i : alive)
            EXPECT_TRUE(Live(units[static_cast<std::size_t>(i)])) << i;
    };
    EffectManager::instance().Remove(units[0]);
    EffectManager::instance().Remove(units[3]);
    // A repeated removal must not take some other unit off the list in its place.
    EffectManager::instance().Remove(units[3]);
    expectLive({1, 2, 4, 5, 6, 7});
    EXPECT_FALSE(Live(units[0]));
    EXPECT_FALSE(Live(units[3]));
    // One destruction takes two entries off the list, the second leaving while the first departure
    // is still part of the same call.
    Engine::DestroyNow(carrier);
    expectLive({1, 2, 4, 5});
    Engine::DestroyNow(units[2]->sceneObject());
    expectLive({1, 4, 5});
    // Neither in the order they were played nor in its reverse.
    for (int i : {5, 1, 4})
        EffectManager::instance().Remove(units[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(live.empty());
    // Pooled units come back live again.
    ParticleSystemBase* again = EffectManager::instance().Play<ParticleSystemBase>("fx_loop", 1);
    EXPECT_TRUE(Live(again));
    EXPECT_EQ(live.size(), 1u);
}

// The scale comes from the parent alone. If a play left 2 on the pooled unit's own scale, the next
// lock would show 4 and the one after it 8, which is why the test plays three times.
TEST_F(EffectTest, LockedToAScaledUnit_EachPlayShowsTheUnitsScaleOnce) {
    Engine::SceneObject* giant = Engine::SceneObject::Create("giant");
    giant->transform()->set_localScale({2, 2, 2});
    for (int play = 0; play < 3; ++play) {
        ParticleSystemBase* fx = EffectManager::instance().Play<ParticleSystemBase>("fx_a", 1);
        ASSERT_TRUE(fx);
        // Checked before locking: the unit has to come out of the pool at scale one, whatever it
        // was attached to before.
        EXPECT_EQ(fx->transform()->localScale(), Engine::Vector3::One()) << play;
        fx->LockMesh(giant);
        EXPECT_NEAR(fx->transform()->lossyScale().y, 2, 1e-4f) << play;
        EffectManager::instance().Remove(fx);
        EXPECT_FALSE(fx->sceneObject()->active());
    }
}

// Once models, pool and timers are warm, a whole cycle of play, placement and timed removal must
// not touch the heap.
TEST_F(EffectTest, WarmPool_PlayedPlacedAndRemovedByTheirTimers_AllocateNothing) {
    Engine::SceneObject* carrier = Engine::SceneObject::Create("carrier");
    auto& live = ParticleSystemManager::instance().m_set;
    bool emptied = true;
    // One cycle: four units are played, the first riding on the carrier and the others placed in
    // the world, and all of them are left to their loop-once timers. Nothing is removed by hand,
    // so the timers have to empty the live list.
    auto wave = [&] {
        for (int i = 0; i < 4; ++i) {
            ParticleSystemBase* fx = EffectManager::instance().Play<ParticleSystemBase>("fx_a", 1);
            if (!fx)
                continue;
            if (i == 0)
                fx->LockMesh(carrier);
            else
                fx->transform()->set_position({static_cast<float>(i), 0, 0});
            fx->AutoRemoveByLoopOnce();
        }
        // Longer than the 3 s fallback, so every timer has run out before the list is looked at.
        Frames(3.5f);
        // Gathered in a flag and checked after the measurement, which keeps the test's own
        // assertions out of the counted part.
        emptied = emptied && live.empty();
    };
    // The first wave loads the models; the second finds their timers to reuse.
    wave();
    wave();
    // Only the third and fourth waves are measured, after the two that warm things up.
    const long long allocations = AllocationCounting::Count([&] {
        wave();
        wave();
    });
    EXPECT_TRUE(emptied);
    // Where allocations can't be counted, the waves still run and just the emptied list is
    // checked.
    if (AllocationCounting::kCounts) {
        EXPECT_EQ(allocations, 0);
    }
}

// Builds a small tree to show which renderers one ParticleRenderQueue governs: those on its own
// object and below it, except inactive ones and those with an enabled queue component of their
// own.
TEST_F(EffectTest, RenderQueue_AppliedOnTheFirstFrameAndAfterEachChangeOnly) {
    Engine::SceneObject* root = Engine::SceneObject::Create("fx");
    auto* queue = root->AddComponent<ParticleRenderQueue>();
    // Creates a named child with a renderer; the returned renderer is what the checks read.
    auto add = [](Engine::SceneObject* parent, const char* name) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return o->AddComponent<Engine::Renderer>();
    };
    Engine::Renderer* own = root->AddComponent<Engine::Renderer>();
    Engine::Renderer* child = add(root, "child");
    Engine::Renderer* hidden = add(root, "hidden");
    hidden->sceneObject()->set_active(false);
    Engine::Renderer* governed = add(root, "governed");
    auto* governor = governed->sceneObject()->AddComponent<ParticleRenderQueue>();
    // Its own value, different from the root's, shows which of the two components set the
    // material.
    governor->renderQueue = 4000;
    Engine::Renderer* released = add(root, "released");
    auto* off = released->sceneObject()->AddComponent<ParticleRenderQueue>();
    // A disabled component gives no protection, so this renderer follows the root like the plain
    // ones.
    off->set_enabled(false);
    // Two levels down, to show that the value passes beyond direct children.
    Engine::Renderer* deep = add(child->sceneObject(), "deep");

    Frame();
    for (Engine::Renderer* r : {own, child, deep, released})
        EXPECT_EQ(r->sharedMaterial()->renderQueue(), 3015) << r->name();
    // The inactive renderer keeps the queue its material had before.
    EXPECT_EQ(hidden->sharedMaterial()->renderQueue(), 2000);
    EXPECT_EQ(governed->sharedMaterial()->renderQueue(), 4000);
    // Applied only on a change: a material set meanwhile is left alone.
    own->sharedMaterial()->set_renderQueue(1);
    Frame();
    EXPECT_EQ(own->sharedMaterial()->renderQueue(), 1);
    // A new value on the component counts as a change, so this frame applies it again, over the 1
    // as well.
    queue->renderQueue = 3100;
    Frame();
    EXPECT_EQ(own->sharedMaterial()->renderQueue(), 3100);
    EXPECT_EQ(deep->sharedMaterial()->renderQueue(), 3100);
    queue->CloseMe();
    EXPECT_FALSE(root->active());
}

TEST_F(EffectTest, ScaleControl_ScalesTheActiveSystemsFromTheirFirstValues) {
    Engine::SceneObject* root = Engine::SceneObject::Create("fx");
    auto* on = root->AddComponent<Engine::ParticleSystem>();
    on->startSizeMultiplier = 2;
    on->startSpeedMultiplier = 3;
    Engine::SceneObject* off = Engine::SceneObject::Create("off");
    off->transform()->SetParent(root->transform(), false);
    auto* skipped = off->AddComponent<Engine::ParticleSystem>();
    // Hidden before the control is added, because the control gathers its systems when it is
    // attached and takes just the active ones.
    off->set_active(false);
    auto* scale = root->AddComponent<ParticleScaleControl>();
    ASSERT_EQ(scale->m_particle.size(), 1u);
    // Half of 2 is 1 and half of 3 is 1.5. Were the second call to start from the current values,
    // they would come out as 0.5 and 0.75.
    scale->SetSize(0.5f);
    scale->SetSize(0.5f);  // from the first values, not compounding
    EXPECT_FLOAT_EQ(on->startSizeMultiplier, 1);
    EXPECT_FLOAT_EQ(on->startSpeedMultiplier, 1.5f);
    // Left at its starting value, since the control never gathered it.
    EXPECT_FLOAT_EQ(skipped->startSizeMultiplier, 1);
    scale->Reset();
    EXPECT_FLOAT_EQ(on->startSizeMultiplier, 2);
    EXPECT_FLOAT_EQ(on->startSpeedMultiplier, 3);
    on->Play();
    Frames(0.5f);
    // Clearing a playing system restarts it: its time returns to 0, but it goes on playing.
    scale->Clear();
    EXPECT_TRUE(on->isPlaying());
    EXPECT_FLOAT_EQ(on->time(), 0);  // started over
}

// Children are switched by their distance from the player along the ground, at 25 and on frames
// whose count is a multiple of 20. Both the limit and the rhythm are tested from either side.
TEST_F(EffectTest, ParticleActive_ByThePlayersGroundDistance_EveryTwentiethFrame) {
    Engine::SceneObject* own = Engine::SceneObject::Create("own");
    MainCharacter* character = own->AddComponent<MainCharacter>();
    character->m_control = own->AddComponent<MainCharacterController>();
    // A height of 50 would put every child out of range if the vertical distance counted.
    character->m_control->Info().m_pos = Engine::Vector3(0, 50, 0);

    Engine::SceneObject* deco = Engine::SceneObject::Create("deco");
    auto child = [deco](const char* name, Engine::Vector3 at, bool active) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name);
        o->transform()->SetParent(deco->transform(), false);
        o->transform()->set_localPosition(at);
        o->set_active(active);
        return o;
    };
    // Exactly 25 away along the ground, which already counts as too far.
    Engine::SceneObject* far = child("far", {25, 0, 0}, true);
    // Just inside the limit at 24.99, although its height differs from the player's by 59.
    Engine::SceneObject* near = child("near", {0, -9, 24.99f}, true);
    // Close to the player but inactive before the component is added, and it has to stay that way:
    // the component doesn't switch on what it didn't find active.
    Engine::SceneObject* ignored = child("ignored", {1, 0, 0}, false);
    deco->AddComponent<UpdateParticleActive>();
    // Stops one frame before a multiple of 20, so the next frame is the one that checks the
    // distances.
    while (Engine::Time::frameCount() % 20 != 19)
        Frame();
    EXPECT_TRUE(far->active());
    Frame();  // a multiple of 20
    EXPECT_FALSE(far->active());
    EXPECT_TRUE(near->active());
    EXPECT_FALSE(ignored->active());
    // Now far is 5 away and near about 39, so the two have to change places at the next check.
    character->m_control->Info().m_pos = Engine::Vector3(30, 0, 0);
    // Nineteen frames bring no check, so the old states hold; the twentieth applies the new
    // position.
    for (int i = 0; i < 19; ++i)
        Frame();
    EXPECT_FALSE(far->active());
    Frame();
    EXPECT_TRUE(far->active());
    EXPECT_FALSE(near->active());
}

}  // namespace
