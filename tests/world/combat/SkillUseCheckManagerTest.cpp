/*
 * Tests how a cast's effects, sent by the server, are held back until the local hit moment and
 * then applied to the targets. A cast is identified by caster and time; its record joins the
 * effect message with the hit, whichever comes first, and a delayed re-check applies the effects
 * if no hit arrives. Further cases cover the choice of a new target when the player is attacked,
 * effects without a caster, the echo of the player's own cast and the push list. Most results are
 * read from recording units, whose call lists show the order of reactions as well as their values.
 */
#include <gtest/gtest.h>

#include "core/GameGlobalData.h"
#include "pvp/ProgressTransport.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/CombatProcessers.h"
#include "world/combat/CombatTestSupport.h"
#include "world/combat/SkillUseCheckManager.h"
#include "world/scene/SceneHelper.h"
#include "world/units/UnitProcessers.h"
#include "world/units/UnitTestSupport.h"

namespace {

using namespace NetWorkMessage;
using Calls = std::vector<std::string>;

// Effect type numbers as they travel in the effect entries, named here so that the lists in the
// tests can be read.
constexpr int kHit = 2, kHitAni = 3, kDead = 5, kElude = 1, kSuck = 8, kRecover = 7, kBoom = 10;

class CastSyncTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // One plain skill row is enough: every cast below uses 1201, and "HitEffect 1201" in the
        // expected lists shows that the row was found.
        SkillDef row;
        row.m_id = 1201;
        row.m_type = 1;
        Skills({row});
        // Auto-fight settings and the map type live outside the fixture, so they are set here for
        // each test instead of being inherited from the one before.
        AutoRealize::instance().set_AutoFightState(false);
        AutoRealize::instance().set_AutoFightBack(false);
        SceneHelper::s_currentMapType = Map_Type::World_Map;
    }
    SkillUseCheckManager& casts() { return SkillUseCheckManager::instance(); }

    // The server's effect message of a cast.
    static ProtoNetWorkMessage::gs2c_skill_effect EffectMessage(
        std::int64_t caster, std::int64_t time, std::vector<ProtoNetWorkMessage::skill_effect> list) {
        ProtoNetWorkMessage::gs2c_skill_effect m;
        m.set_casterid(caster);
        // Together with the caster this time names the cast, so it must equal the time passed to
        // Use and Show for the two halves to meet.
        m.set_time(time);
        m.set_skillid(1201);
        for (auto& e : list)
            *m.add_effectlist() = e;
        return m;
    }
};

TEST_F(CastSyncTest, EffectsAndHitMoment_WhicheverComesSecondApplies_OwnAndOtherCasts) {
    struct Case {
        const char* name;
        bool ownCast;
        bool hitFirst;
    };
    for (const Case& c :
         {Case{"own, effects first", true, false}, Case{"own, hit first", true, true},
          Case{"other, effects first", false, false}, Case{"other, hit first", false, true}}) {
        SCOPED_TRACE(c.name);
        RecordingUnit* monster = Unit(500);
        const std::int64_t caster = c.ownCast ? kOwnId : 600;
        if (!c.ownCast)
            Unit(600);
        // The own cast is registered when it starts, while another unit's record first appears
        // with the server's effect message.
        if (c.ownCast)
            casts().Use(kOwnId, 1201, 1000);
        if (c.hitFirst)
            casts().Show(caster, 1201, 1000);
        Deliver<Processergs2c_skill_effect>(
            EffectMessage(caster, 1000, {Entry(500, {{kHit, 120}, {kHitAni, 0}})}));
        // The reaction comes before the damage number and the hit effect, although the entry lists
        // the damage first: the order is that of the applying code, not of the message.
        const Calls applied{"OnHit " + std::to_string(caster), "Damage 120 " + std::to_string(caster),
                            "HitEffect 1201"};
        if (c.hitFirst && c.ownCast) {
            // The own cast's record was there from its start: the hit moment waited for the effects.
            EXPECT_EQ(monster->calls, applied);
        } else {
            // Effects first, or another unit's hit before its record existed: they wait.
            EXPECT_TRUE(monster->calls.empty());
            // For another unit's cast with the hit first, the earlier Show found no record and
            // left nothing behind, so the hit has to be shown again.
            casts().Show(caster, 1201, 1000);
            EXPECT_EQ(monster->calls, applied);
        }
        // Once applied, the record no longer counts as in use and can be taken over by another
        // cast.
        EXPECT_FALSE(casts().IsUsed(caster, 1000));
        // Units and records are dropped together, since the next case adds the same ids and reuses
        // time 1000.
        PlayerManager::instance().m_dic.Clear();
        casts().Clear();
    }
}

TEST_F(CastSyncTest, NoHitMoment_TheReCheckAppliesThreeSecondsAfterTheEffects_OnlyOnce) {
    RecordingUnit* monster = Unit(500);
    Unit(600);
    Deliver<Processergs2c_skill_effect>(EffectMessage(600, 1000, {Entry(500, {{kHit, 7}})}));
    // Just short of three seconds; the 0.2 s that follow pass the limit and land at 3.1 s.
    Frames(2.9f);
    EXPECT_TRUE(monster->calls.empty());
    Frames(0.2f);
    EXPECT_EQ(monster->calls, (Calls{"Damage 7 600", "HitEffect 1201"}));
    // Running well past another three seconds shows that the re-check does not repeat.
    Frames(4);
    EXPECT_EQ(monster->calls.size(), 2u);
}

TEST_F(CastSyncTest, ReusedRecord_IgnoresTheReCheckOfTheCastItHeldBefore) {
    RecordingUnit* monster = Unit(500);
    Unit(600);
    // Two lists for one cast: the first list's re-check keeps running after the second's.
    Deliver<Processergs2c_skill_effect>(EffectMessage(600, 1000, {Entry(500, {{kHit, 1}})}));
    Deliver<Processergs2c_skill_effect>(EffectMessage(600, 1000, {Entry(500, {{kHit, 2}})}));
    casts().Show(600, 1201, 1000);
    // Both lists are applied at the one hit moment, in order of arrival.
    EXPECT_EQ(monster->calls, (Calls{"Damage 1 600", "HitEffect 1201", "Damage 2 600", "HitEffect 1201"}));
    monster->calls.clear();
    // A later cast of the same caster takes the applied record over.
    Frames(1);
    // Arrives at 1 s, so its own re-check is due at 4 s, while those of the first cast are still
    // due at 3 s.
    Deliver<Processergs2c_skill_effect>(EffectMessage(600, 2000, {Entry(500, {{kHit, 3}})}));
    // The old cast's re-check comes due at 3 s and must leave the new cast waiting for its own.
    Frames(2.5f);
    EXPECT_TRUE(monster->calls.empty());
    EXPECT_TRUE(casts().IsUsed(600, 2000));
    // The clock goes from 3.5 s to 4.1 s, past the new cast's own limit, so its effects are
    // applied now.
    Frames(0.6f);
    EXPECT_EQ(monster->calls, (Calls{"Damage 3 600", "HitEffect 1201"}));
    EXPECT_FALSE(casts().IsUsed(600, 2000));
}

TEST_F(CastSyncTest, SlowEarlierCast_KeepsItsEffects_WhenALaterCastOfTheSameCasterApplies) {
    RecordingUnit* monster = Unit(500);
    casts().Use(kOwnId, 1201, 1000);
    // The first cast is still open, so this one needs its own record; sharing one would mix the
    // effects of the two times.
    casts().Use(kOwnId, 1201, 2000);
    Deliver<Processergs2c_skill_effect>(EffectMessage(kOwnId, 1000, {Entry(500, {{kHit, 11}})}));
    casts().Show(kOwnId, 1201, 2000);
    Deliver<Processergs2c_skill_effect>(EffectMessage(kOwnId, 2000, {Entry(500, {{kHit, 22}})}));
    // Cast 1000 has its effects but no hit yet, so applying cast 2000 must neither show its damage
    // of 11 nor drop it.
    EXPECT_EQ(monster->calls, (Calls{"Damage 22 77", "HitEffect 1201"}));
    ASSERT_TRUE(casts().IsUsed(kOwnId, 1000));
    casts().Show(kOwnId, 1201, 1000);
    EXPECT_EQ(monster->calls, (Calls{"Damage 22 77", "HitEffect 1201", "Damage 11 77", "HitEffect 1201"}));
}

TEST_F(CastSyncTest, DeadEntry_DiesOnArrival_AndPlaysTheDeathAtTheHitInsteadOfTheHitReaction) {
    RecordingUnit* monster = Unit(500);
    casts().Use(kOwnId, 1201, 1000);
    Deliver<Processergs2c_skill_effect>(
        EffectMessage(kOwnId, 1000, {Entry(500, {{kHit, 90}, {kHitAni, 0}, {kDead, 0}})}));
    // The logical death does not wait for the hit, so the unit counts as dead at once, while
    // animation, damage number and hit effect come later.
    EXPECT_EQ(monster->calls, Calls{"OnDead 77"});
    casts().Show(kOwnId, 1201, 1000);
    // OnAnimationDead stands where OnHit would, although the entry also asks for the hit reaction.
    EXPECT_EQ(monster->calls, (Calls{"OnDead 77", "OnAnimationDead 77", "Damage 90 77", "HitEffect 1201"}));
}

TEST_F(CastSyncTest, EffectKinds_EludeOnThePlayer_SuckBloodHidesTheHitEffect_RecoverAndBoom) {
    RecordingUnit* monster = Unit(500);
    ProgressTransport::instance().state = ProgressTransport::TransportState::Start;
    casts().Use(600, 1201, 1000);
    // With the hit already shown, each Effect call in this test applies its list straight away.
    casts().Show(600, 1201, 1000);
    Unit(600);
    // The player's own unit reacts through its controller; the transport only stops without a dodge.
    casts().Effect(600, 1201, 1000, {Entry(kOwnId, {{kHit, 5}, {kElude, 0}})});
    // The entry holds damage and a dodge; the dodge alone keeps the transport running, as the next
    // cast with the same damage stops it.
    EXPECT_EQ(ProgressTransport::instance().state, ProgressTransport::TransportState::Start);
    casts().Use(600, 1201, 1100);
    casts().Show(600, 1201, 1100);
    casts().Effect(600, 1201, 1100, {Entry(kOwnId, {{kHit, 5}})});
    EXPECT_EQ(ProgressTransport::instance().state, ProgressTransport::TransportState::Stop);

    casts().Use(600, 1201, 1200);
    casts().Show(600, 1201, 1200);
    casts().Effect(600, 1201, 1200, {Entry(500, {{kSuck, 3}, {kRecover, 0}, {kBoom, 4}})});
    // The entry lists suck, recover, boom, but the calls come out as recover, boom, suck, and
    // there is no hit effect at the end.
    EXPECT_EQ(monster->calls, (Calls{"Alive", "Other 10 600 1201", "Other 8 600 1201"}));
}

TEST_F(CastSyncTest, AttackerChoice_ByAutoFightAndWhatIsSelected) {
    struct Case {
        const char* name;
        bool autoFight;
        bool fightBack;
        eObjectType selected;  // NTYPE_ALL: nothing selected
        eObjectType caster;
        bool takesCaster;
        int pkRequests;
    };
    // With auto-fight off, the attacker is taken when nothing is selected or when a player attacks
    // while a monster is selected. With it on, fight-back must be enabled and the attacker must be
    // a player.
    const Case cases[] = {
        {"off, nothing selected, monster", false, false, eObjectType::NTYPE_ALL, eObjectType::NTYPE_MONSTER,
         true, 0},
        {"off, monster selected, player", false, false, eObjectType::NTYPE_MONSTER, eObjectType::NTYPE_PLAYER,
         true, 0},
        {"off, monster selected, monster", false, false, eObjectType::NTYPE_MONSTER,
         eObjectType::NTYPE_MONSTER, false, 0},
        {"off, player selected, player", false, false, eObjectType::NTYPE_PLAYER, eObjectType::NTYPE_PLAYER,
         false, 0},
        {"on, no fight-back", true, false, eObjectType::NTYPE_ALL, eObjectType::NTYPE_PLAYER, false, 0},
        {"on, fight-back, monster caster", true, true, eObjectType::NTYPE_ALL, eObjectType::NTYPE_MONSTER,
         false, 0},
        {"on, fight-back, monster selected", true, true, eObjectType::NTYPE_MONSTER,
         eObjectType::NTYPE_PLAYER, true, 1},
        {"on, fight-back, player selected", true, true, eObjectType::NTYPE_PLAYER, eObjectType::NTYPE_PLAYER,
         false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop so that each case counts its own frames from zero.
        SentFrames sent;
        AutoRealize::instance().set_AutoFightState(c.autoFight);
        AutoRealize::instance().set_AutoFightBack(c.fightBack);
        own->Info().m_pkState = 1;
        GameGlobalData& global = GameGlobalData::instance();
        // Selection and check flag are global and the previous case may have changed them, so both
        // are reset before this case selects its own unit.
        global.set_m_seleteChatacter({});
        global.set_CheckSelectChar(false);
        RecordingUnit* selected = nullptr;
        if (c.selected != eObjectType::NTYPE_ALL) {
            selected = Unit(700, c.selected);
            global.set_m_seleteChatacter(Engine::Ref<MessageCharacterController>(selected));
        }
        RecordingUnit* caster = Unit(600, c.caster);
        casts().Use(600, 1201, 1000);
        casts().Show(600, 1201, 1000);
        casts().Effect(600, 1201, 1000, {Entry(kOwnId, {{kHit, 1}})});
        // When nothing was selected and the attacker is not taken, selected is null and the global
        // reference must be empty too.
        EXPECT_EQ(global.m_seleteChatacter().Get(), c.takesCaster ? caster : selected);
        // The flag is raised just when auto-fight itself took the attacker; with auto-fight off
        // the target changes but the flag stays false.
        EXPECT_EQ(global.CheckSelectChar(), c.takesCaster && c.autoFight);
        int pk = 0;
        // The comparison adds 1 for each frame with this id and 0 for the rest.
        for (const auto& f : sent.Frames())
            pk += f.id == 12035;
        EXPECT_EQ(pk, c.pkRequests);
        PlayerManager::instance().m_dic.Clear();
        casts().Clear();
    }
}

TEST_F(CastSyncTest, RoleEffect_AppliesAtOnceWithoutACaster) {
    RecordingUnit* monster = Unit(500);
    ProtoNetWorkMessage::gs2c_role_effect m;
    *m.add_effectlist() = Entry(500, {{kHit, 33}});
    Deliver<Processergs2c_role_effect>(m);
    // No Show is needed here. Caster and skill are both missing from this message, so they are
    // recorded as 0.
    EXPECT_EQ(monster->calls, (Calls{"Damage 33 0", "HitEffect 0"}));
    // A message with an empty list must pass without adding calls.
    Deliver<Processergs2c_role_effect>(ProtoNetWorkMessage::gs2c_role_effect());
    EXPECT_EQ(monster->calls.size(), 2u);
}

TEST_F(CastSyncTest, UseSkill_OtherUnitsCast_TheOwnEchoChangesNothing) {
    ProtoNetWorkMessage::gs2c_use_skill m;
    m.set_casterid(kOwnId);
    m.set_skillid(1201);
    Deliver<Processergs2c_use_skill>(m);
    // The own character began its cast locally, so the server's echo must not queue another state.
    EXPECT_EQ(own->m_fsmMachine.GetNextState(), nullptr);
}

TEST_F(CastSyncTest, PushList_DashesTheCaster_KnocksTheOthers_AFailingUnitStopsNoOne) {
    RecordingUnit* caster = Unit(600);
    RecordingUnit* first = Unit(601);
    RecordingUnit* second = Unit(602);
    first->throwOnPush = true;
    ProtoNetWorkMessage::gs2c_skill_push_role_list m;
    m.set_castid(600);
    m.set_skill_id(1201);
    // Positions are sent as integers in units of 1/100000: 50000 becomes 0.5 and 150000 becomes
    // 1.5. The message's y is the world's z, and the world's y is 0.
    for (auto [id, x, y] :
         {std::tuple{600, 100000, 200000}, std::tuple{601, 300000, 0}, std::tuple{602, 50000, 150000}}) {
        auto* role = m.add_affect_roles();
        role->set_id(id);
        role->set_target_x(x);
        role->set_target_y(y);
    }
    Deliver<Processergs2c_skill_push_role_list>(m);
    // The caster is in the list too, but its id equals the cast id, so it dashes instead of being
    // pushed.
    EXPECT_EQ(caster->calls, Calls{"Dash 1.000000 2.000000 1201"});
    EXPECT_TRUE(first->calls.empty());
    // The failing unit stands before this one in the list, so the push arriving here proves that
    // the exception was contained per unit.
    EXPECT_EQ(second->calls, Calls{"Push 600 0.500000 0.000000 1.500000 1201"});
}

}  // namespace
