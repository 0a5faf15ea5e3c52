/*
 * Plays flying, directed and object-bound effects on simulated frames and checks where they move
 * and when they stop being live. Monsters are created by delivering a look message, and casts are
 * recorded in SkillUseCheckManager before the effect carrying the same caster and cast ids is
 * initialised, so an arrival can be matched to its record. The tests then advance time and read
 * positions, liveness and the shown flags. The group effects get their scene object through Action
 * and are checked against its hiding, moving and absence.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "world/combat/SkillUseCheckManager.h"
#include "world/combat/effects/DirEffect.h"
#include "world/combat/effects/EffectBase.h"
#include "world/combat/effects/EffectTestSupport.h"
#include "world/combat/effects/TargetEffect.h"
#include "world/units/CharacterBase.h"
#include "world/units/UnitProcessers.h"

namespace {

using NetWorkMessage::Processergs2c_look_info_monster;

class EffectGroupsTest : public EffectTest {
protected:
    // Creates the unit by delivering its look message, then moves it, since the position is set on
    // the finished unit. Returns null if the manager has no unit of that id afterwards.
    CharacterBase* Monster(std::int64_t id, Engine::Vector3 at) {
        Deliver<Processergs2c_look_info_monster>(MonsterLook(id));
        CharacterBase* unit = CharacterManager::instance().GetCharacter(id);
        if (unit)
            unit->transform()->set_position(at);
        return unit;
    }
    // The casts whose hit moment has been shown.
    static std::size_t Shown() {
        // Walks every caster's records; a null record counts as not shown.
        std::size_t n = 0;
        for (const auto& [caster, records] : SkillUseCheckManager::instance().m_dic)
            for (const auto& [time, record] : records)
                n += record && record->m_show ? 1 : 0;
        return n;
    }
};

TEST_F(EffectGroupsTest, TargetEffect_FliesLevelToTheUnit_ShowsTheHitOnceOnArrival) {
    CharacterBase* target = Monster(2, {10, 3, 0});
    ASSERT_TRUE(target);
    auto* fx = PlayLoaded<TargetEffect>("fx_a");
    ASSERT_TRUE(fx);
    fx->m_skillID = 5000;
    // The cast the hit belongs to, as its use message recorded it.
    SkillUseCheckManager::instance().Use(77, 5000, 123456);
    fx->Init({0, 1, 0}, 2, 5, 77, 123456);
    Frames(1);
    // Level at the start height, 5 along the ground after 1 s.
    EXPECT_NEAR(fx->transform()->position().x, 5, 0.2f);
    // The target stands at height 3, yet the effect keeps its starting height of 1.
    EXPECT_FLOAT_EQ(fx->transform()->position().y, 1);
    EXPECT_EQ(Shown(), 0u);
    // The straight distance is sqrt(104) = 10.2: still flying at 10 travelled.
    Frames(1);
    EXPECT_TRUE(Live(fx));
    // At speed 5 this makes 10.5 travelled after 2.1 s, past the 10.2 needed.
    Frames(0.1f);
    EXPECT_FALSE(Live(fx));
    EXPECT_TRUE(SkillUseCheckManager::instance().IsShown(77, 123456));
    Frames(1);
    EXPECT_EQ(Shown(), 1u);
}

TEST_F(EffectGroupsTest, TargetEffect_StandingOrLosingItsTarget_ReportsNoHit) {
    // One recorded cast for each case below, so Shown() staying at 0 means that none of the first
    // four reported a hit.
    for (std::int64_t cast = 1; cast <= 5; ++cast)
        SkillUseCheckManager::instance().Use(77, 5000, cast);
    // Speed 0 never moves.
    Monster(2, {3, 0, 0});
    auto* still = PlayLoaded<TargetEffect>("fx_a");
    ASSERT_TRUE(still);
    still->Init({0, 0, 0}, 2, 0, 77, 1);
    Frames(3);
    EXPECT_EQ(still->transform()->position(), Engine::Vector3(0, 0, 0));
    EXPECT_TRUE(Live(still));
    // No such unit at the start: removed at once.
    auto* lost = EffectManager::instance().Play<TargetEffect>("fx_a", 1);
    // Init runs straight after Play here, with no wait for the model.
    lost->Init({0, 0, 0}, 99, 5, 77, 2);
    EXPECT_FALSE(Live(lost));
    // The unit goes while the effect flies.
    Monster(3, {50, 0, 0});
    auto* flying = EffectManager::instance().Play<TargetEffect>("fx_a", 1);
    flying->Init({0, 0, 0}, 3, 5, 77, 3);
    Frames(0.5f);
    EXPECT_TRUE(Live(flying));
    CharacterManager::instance().DelCharacterUnit(3);
    Frames(0.1f);
    EXPECT_FALSE(Live(flying));
    // Flying to the point zero never moves.
    auto* nowhere = EffectManager::instance().Play<TargetEffect>("fx_b", 1);
    nowhere->Init({1, 0, 1}, Engine::Vector3::Zero(), 5, 77, 4);
    Frames(1);
    EXPECT_EQ(nowhere->transform()->position(), Engine::Vector3(1, 0, 1));
    EXPECT_EQ(Shown(), 0u);
    // To a fixed point: shown once it is passed.
    nowhere->Init({0, 0, 0}, Engine::Vector3(2, 0, 0), 4, 77, 5);
    Frames(0.6f);
    EXPECT_FALSE(Live(nowhere));
    EXPECT_TRUE(SkillUseCheckManager::instance().IsShown(77, 5));
}

TEST_F(EffectGroupsTest, DirAndPosEffects_MoveAlongTheRawDirection_EndWithTheirLifeTime) {
    auto* dir = PlayLoaded<DirEffect>("fx_a");
    ASSERT_TRUE(dir);
    dir->Init({0, 2, 0}, {2, 0, 0}, 1, 4);
    // The effect sits 0.1 above the height it was given, 2 in this case.
    EXPECT_NEAR(dir->transform()->position().y, 2.1f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(dir->transform()->position().x, 2, 0.1f);  // a direction of length 2 doubles it
    auto* pos = PlayLoaded<PosEffect>("fx_b");
    ASSERT_TRUE(pos);
    // With speed 0 the direction has no effect: only the lift of 0.1 shows in the position.
    pos->Init({5, 0, 5}, {1, 0, 0}, 0, 4);
    Frames(2.8f);
    EXPECT_LT(Engine::Vector3::Distance(pos->transform()->position(), {5, 0.1f, 5}), 1e-4f);
    EXPECT_TRUE(Live(pos));
    // This brings pos to 4.1 s and dir to at least 5.1 s, both beyond their lifetime of 4 s.
    Frames(1.3f);
    EXPECT_FALSE(Live(pos));
    EXPECT_FALSE(Live(dir));
    // Each kind went back to a pool of its own.
    EXPECT_EQ(EffectManager::instance().Play<PosEffect>("fx_b", 1), pos);
    EXPECT_EQ(EffectManager::instance().Play<DirEffect>("fx_a", 1), dir);
}

TEST_F(EffectGroupsTest, Groups_GoWithinOneWatchStepOnceTheirObjectHides) {
    // Each kind has an Action with its own parameters, so the switch calls it on the concrete type
    // and keeps the base pointer for the common checks. If a unit fails to load, fx stays null and
    // the assertion names the group.
    for (int group = 0; group < 4; ++group) {
        Engine::SceneObject* go = Engine::SceneObject::Create("caster");
        go->transform()->set_localPosition({1, 2, 3});
        ParticleSystemBase* fx = nullptr;
        switch (group) {
            case 0:
                if (auto* e = PlayLoaded<EffectGroup0>("fx_loop0")) {
                    e->Action(go, {}, 0, false);
                    fx = e;
                }
                break;
            case 1:
                if (auto* e = PlayLoaded<EffectGroup1>("fx_loop1")) {
                    e->Action(go, false);
                    fx = e;
                }
                break;
            case 2:
                if (auto* e = PlayLoaded<EffectGroup2>("fx_loop2")) {
                    e->Action(go, 2, false);
                    fx = e;
                }
                break;
            case 3:
                if (auto* e = PlayLoaded<EffectGroup3>("fx_loop3")) {
                    e->Action(go, {1, 2, 10}, 0, false);
                    fx = e;
                }
                break;
        }
        ASSERT_TRUE(fx) << group;
        // A second with the object visible shows that the later removal comes from hiding it.
        Frames(1);
        EXPECT_TRUE(Live(fx)) << group;
        go->set_active(false);
        Frame(0.03f);
        EXPECT_FALSE(Live(fx)) << group;
        // The watch itself must be gone too, or it would still be pending on a unit that is no
        // longer live.
        EXPECT_TRUE(fx->m_timeTask.empty()) << group;
        Engine::DestroyNow(go);
    }
}

TEST_F(EffectGroupsTest, Groups_PlaceFollowAndTravel) {
    Engine::SceneObject* go = Engine::SceneObject::Create("caster");
    go->transform()->set_localPosition({1, 0, 1});
    go->transform()->set_localRotation(Engine::Quaternion::Euler(0, 90, 0));

    auto* bound = PlayLoaded<EffectGroup0>("fx_loop0");
    ASSERT_TRUE(bound);
    // With true the unit becomes a child of the object at local zero; the follower below gets
    // false and stays under the effect root, copying the object's position instead.
    bound->Action(go, {}, 0, true);
    EXPECT_EQ(bound->transform()->parent(), go->transform());
    EXPECT_EQ(bound->transform()->localPosition(), Engine::Vector3::Zero());

    auto* follower = PlayLoaded<EffectGroup1>("fx_loop1");
    ASSERT_TRUE(follower);
    follower->Action(go, false);
    EXPECT_EQ(follower->transform()->parent(), EffectManager::instance().root());
    go->transform()->set_localPosition({4, 0, 4});
    // The follower moves only when its watch step runs, so a frame has to pass before the check.
    Frame(0.03f);
    EXPECT_EQ(follower->transform()->localPosition(), Engine::Vector3(4, 0, 4));

    auto* ahead = PlayLoaded<EffectGroup2>("fx_loop2");
    ASSERT_TRUE(ahead);
    ahead->Action(go, 2, false);
    // The object is at (4, 0, 4) and the distance is 2, so the unit lands at x = 4 + 2 = 6 with z
    // unchanged.
    EXPECT_NEAR(ahead->transform()->localPosition().x, 6, 1e-4f);  // forward is +x after the turn
    EXPECT_NEAR(ahead->transform()->localPosition().z, 4, 1e-4f);

    // Back to the origin, so that the distance travelled can be read directly from z.
    go->transform()->set_localPosition({0, 0, 0});
    auto* traveller = PlayLoaded<EffectGroup3>("fx_loop3");
    ASSERT_TRUE(traveller);
    traveller->Action(go, {0, 0, 10}, -5, false);
    Frames(1, 0.03f);
    EXPECT_NEAR(traveller->transform()->localPosition().z, 1, 0.05f);  // speed -5 travels at 1

    // Groups 1 to 3 end with their particles, group 0 only with its object.
    auto* short0 = PlayLoaded<EffectGroup0>("fx_a");
    ASSERT_TRUE(short0);
    short0->Action(go, {}, 0, true);
    auto* short1 = PlayLoaded<EffectGroup1>("fx_b");
    ASSERT_TRUE(short1);
    short1->Action(go, true);
    Frames(2);
    EXPECT_TRUE(Live(short0));
    EXPECT_FALSE(Live(short1));

    // Without an object nothing happens at all.
    auto* orphan = PlayLoaded<EffectGroup1>("fx_anim");
    ASSERT_TRUE(orphan);
    // A null object must neither start a watch nor mark the unit for removal.
    orphan->Action(nullptr, false);
    EXPECT_TRUE(orphan->m_timeTask.empty());
    EXPECT_FALSE(orphan->m_autoRemove);
}

}  // namespace
