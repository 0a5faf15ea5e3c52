/*
 * Drives Combat together with a real World and the sample tables, by serialized requests and fixed
 * timestamps, and checks the messages and state that result. What the players are sent is
 * collected by the fixture as frames, which its helpers pick by id, parse and shorten to pairs. No
 * clock is involved: a cast is given its time, and the world and the fight move on when they are
 * ticked. Each test starts with one warrior two units from one monster and no message collected,
 * so counts begin at zero, and a test clears the frames again before a step it wants to see alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "Combat.h"
#include "World.h"
#include "config/SkillDefManager.h"
#include "config/tables/CharacterCombat.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_15xxx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

struct Frame {
    int id = 0;
    std::string body;
};

// A body that does not parse fails the test without stopping it, and the message is returned with
// whatever was read. It is returned by value, so a frame from a temporary list, as in
// As<M>(Of(code)[0]), may go right after the call.
template <class M>
M As(const Frame& f) {
    M m;
    EXPECT_TRUE(m.ParseFromString(f.body));
    return m;
}

// One player on map 1002 beside a chicken (20001: 30 HP, 5 experience, drop rule 1), with the
// sample data pack's combat tables.
class CombatRoad : public ::testing::Test {
protected:
    static constexpr std::int64_t kPlayer = MakeUnitId(UnitKind::Player, 1);

    // The order matters: the tables and maps are filled before the World and Combat that are built
    // on them, the player is in the world before the fight is entered, and the first tick comes
    // last, when there is something to see.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(tables.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        data.AddMonster({20001, 30, 100});
        MapInfo map;
        // One MapInfo serves for both maps, so 1002 has to be added before the safe area is set.
        // With the town's area on it, the points around (10, 10) where the other tests fight would
        // lie inside.
        map.id = 1002;
        data.AddMap(map);
        map.id = 1001;
        map.safeAreas = {{0, 0, 50, 40}};  // the town's, as its config draws it
        data.AddMap(map);
        world = std::make_unique<World>(data, World::Options{});
        combat = std::make_unique<Combat>(tables, *world);
        const auto sink = [this](int id, const google::protobuf::Message& m) {
            heard.push_back({id, m.SerializeAsString()});
        };
        ASSERT_TRUE(world->AddPlayer({kPlayer, "P", 1, 1, 1}, 1002, {10, 10}, sink, 0));
        monster = world->SpawnMonster(1002, 20001, {12, 10}, 0, 0);
        ProtoNetWorkMessage::gs2c_player_property property;
        property.set_hp(100);
        property.set_hp_total(100);
        property.set_mp(50);
        property.set_mp_total(50);
        combat->Enter(kPlayer, 1, 1, property, sink);
        // Copied after Enter, which adds the learned skills to the message it is given; a copy
        // made earlier would have HP and MP but no skills.
        entered = property;
        // The tick at 0 brings the monster into the player's sight. The messages of the entry are
        // dropped afterwards, so that a test counts its own alone.
        world->Tick(0);
        heard.clear();
    }
    // Answers given to the request's own callback and messages sent through the player's sink end
    // up in the same list, in the order they were sent. Acts for kPlayer; tests with another
    // caster call Handle themselves.
    void Request(int id, const google::protobuf::Message& m, std::int64_t now) {
        combat->Handle(kPlayer, id, m.SerializeAsString(), now,
                       [this](int rid, const google::protobuf::Message& r) {
                           heard.push_back({rid, r.SerializeAsString()});
                       });
    }
    // The client's time is set 300 ms before the server's, so that a test can tell which of the
    // two a message carries.
    void Cast(int skill, std::int64_t target, std::int64_t now) {
        ProtoNetWorkMessage::c2gs_use_skill use;
        use.set_skill_id(skill);
        use.set_targetid(target);
        use.set_time(now - 300);
        Request(static_cast<int>(GameCode::cmd_c2gs_use_skill), use, now);
    }
    // Keeps the order in which the frames were heard, so front() is the earliest and back() the
    // latest. An empty list means that none came since the last clear.
    std::vector<Frame> Of(GameCode code) const {
        std::vector<Frame> out;
        for (const Frame& f : heard)
            if (f.id == static_cast<int>(code))
                out.push_back(f);
        return out;
    }
    // The type and value of each property message about the player itself, in order. The types met
    // in these tests are 5 for experience, 6 for HP, 7 for MP and 15 for the fighting mode.
    std::vector<std::pair<int, std::int64_t>> Singles() const {
        std::vector<std::pair<int, std::int64_t>> out;
        for (const Frame& f : Of(GameCode::cmd_gs2c_player_single_property)) {
            const auto m = As<ProtoNetWorkMessage::gs2c_player_single_property>(f);
            out.push_back({m.type(), m.value()});
        }
        return out;
    }
    // Both ends are ticked when the span is a multiple of 100: Run(7000, 7100) ticks twice. At
    // each step the world moves first and the fight second, so the fight works on the positions of
    // that same moment.
    void Run(std::int64_t from, std::int64_t to) {
        for (std::int64_t t = from; t <= to; t += 100) {
            world->Tick(t);
            combat->Tick(t);
        }
    }

    // Combat is built on the tables and the world, and the world on the data. Members are
    // destroyed in reverse order, so each goes before what it was built on; keep this order when
    // adding to them.
    CombatData tables;
    WorldData data;
    std::unique_ptr<World> world;
    std::unique_ptr<Combat> combat;
    std::vector<Frame> heard;
    ProtoNetWorkMessage::gs2c_player_property entered;
    std::int64_t monster = 0;
};

// The expected pairs are skill id and place on the bar. Places are given without gaps to the
// actives, 0 to 3, while the passive 10021 is learned but gets -1, which means no place.
TEST_F(CombatRoad, Entry_TheCareersDefaultSkillsLearned_ActivesOnTheBar) {
    std::vector<std::pair<int, int>> skills;
    for (const auto& s : entered.skills())
        skills.push_back({s.skill_id(), s.place()});
    EXPECT_EQ(skills, (std::vector<std::pair<int, int>>{
                          {10011, 0}, {10021, -1}, {10031, 1}, {10041, 2}, {10051, 3}}));
}

TEST_F(CombatRoad, Casts_UntilTheKill_DamageByTheFormula_ExperienceDisappearanceDropRespawn) {
    const SkillDef* row = tables.skills->GetDataByID(10011);
    ASSERT_NE(row, nullptr);
    const int damage = Combat::Damage(tables, 1, 1, *row, 20001);
    EXPECT_EQ(damage, 11);  // mean attack 1, percent 100, power 10, no defence
    // Starts one step early, at -100, because the loop adds 1100 before it casts: the blows fall
    // at 1000, 2100 and 3200, far enough apart for the skill's cooldown.
    std::int64_t now = 1000 - 1100;
    std::vector<int> hp;
    for (int i = 0; i < 3; ++i) {
        now += 1100;
        // Cleared in each round, so index 0 below is this round's cast, and after the loop the
        // list still holds the messages of the killing blow.
        heard.clear();
        Cast(10011, monster, now);
        ASSERT_EQ(Of(GameCode::cmd_gs2c_use_skill).size(), 1u);
        const auto cast = As<ProtoNetWorkMessage::gs2c_use_skill>(Of(GameCode::cmd_gs2c_use_skill)[0]);
        // The cast is sent out with the client's own time, not with the server's time of handling
        // it.
        EXPECT_EQ(cast.time(), now - 300);
        const auto effect =
            As<ProtoNetWorkMessage::gs2c_skill_effect>(Of(GameCode::cmd_gs2c_skill_effect).at(0));
        EXPECT_EQ(effect.effectlist(0).targetid(), monster);
        // Holds for the third blow as well: the message tells the full 11 although the monster has
        // just 8 HP left.
        EXPECT_EQ(effect.effectlist(0).effects(0).data(), damage);
        hp.push_back(world->MonsterUnit(monster)->hp);
    }
    // 30 - 11 = 19, then 19 - 11 = 8, then 8 - 11 would be -3 and stops at 0.
    EXPECT_EQ(hp, (std::vector<int>{19, 8, 0}));
    const auto last = As<ProtoNetWorkMessage::gs2c_skill_effect>(Of(GameCode::cmd_gs2c_skill_effect).at(0));
    // A killing blow carries more than the damage: the damage stays first, and the third effect,
    // of type 5, marks the death.
    ASSERT_EQ(last.effectlist(0).effects_size(), 3);
    EXPECT_EQ(last.effectlist(0).effects(2).effect_type(), 5);
    EXPECT_EQ(Singles().back(), (std::pair<int, std::int64_t>{5, 5}));  // 5 experience
    const auto drops = Of(GameCode::cmd_gs2c_look_info_item);
    ASSERT_EQ(drops.size(), 1u);
    const auto drop = As<ProtoNetWorkMessage::gs2c_look_info_item>(drops[0]);
    EXPECT_EQ(drop.item_data_id(), 40000005);
    // The drop belongs to the killer, and the fight keeps it in its own list too.
    EXPECT_EQ(drop.owner_id(0), kPlayer);
    ASSERT_EQ(combat->drops().size(), 1u);

    heard.clear();
    // The kill was at 3200. The body stays in sight through 4100, is gone by 4400, and by 8300 the
    // monster stands again with its full 30 HP and has been shown once more. Each Run goes on
    // where the last one ended, since time must not go back.
    Run(now, now + 900);
    EXPECT_TRUE(Of(GameCode::cmd_gs2c_actor_disapearlist).empty());
    Run(now + 1000, now + 1200);
    EXPECT_EQ(Of(GameCode::cmd_gs2c_actor_disapearlist).size(), 1u);
    Run(now + 1300, now + 5100);
    EXPECT_EQ(world->MonsterUnit(monster)->hp, 30);
    EXPECT_EQ(Of(GameCode::cmd_gs2c_look_info_monster).size(), 1u);
}

// The mage's fire ring throws its target and whatever else stands within its reach 3 units further
// from the mage, and names each landing point; a monster beyond the reach stays, and a bolt that
// is not the ring throws nothing.
TEST_F(CombatRoad, FireRing_ThrowsTheTargetAndTheNearOnesBack_TheFarOneStays) {
    constexpr std::int64_t kMage = MakeUnitId(UnitKind::Player, 2);
    // The mage's messages go to the same list as the warrior's. Whatever is sent to both is
    // therefore heard twice.
    const auto sink = [this](int id, const google::protobuf::Message& m) {
        heard.push_back({id, m.SerializeAsString()});
    };
    ASSERT_TRUE(world->AddPlayer({kMage, "M", 1, 2, 1}, 1002, {10, 10}, sink, 0));
    ProtoNetWorkMessage::gs2c_player_property mage;
    mage.set_hp(100);
    mage.set_hp_total(100);
    mage.set_mp(50);
    mage.set_mp_total(50);
    combat->Enter(kMage, 2, 1, mage, sink);
    // Seen from the mage at (10, 10), one monster is 2 units to the side, this one is 2 units the
    // other way along z, and the last is 5 units off, beyond the ring's reach.
    const std::int64_t near = world->SpawnMonster(1002, 20001, {10, 8}, 0, 0);
    const std::int64_t far = world->SpawnMonster(1002, 20001, {10, 15}, 0, 0);
    // The two new monsters come into sight with this tick; its messages are then dropped.
    world->Tick(0);
    heard.clear();
    // The fixture's Cast acts for kPlayer, so the mage needs one of its own.
    const auto cast = [&](int skill, std::int64_t now) {
        ProtoNetWorkMessage::c2gs_use_skill use;
        use.set_skill_id(skill);
        use.set_targetid(monster);
        use.set_time(now - 300);
        combat->Handle(kMage, static_cast<int>(GameCode::cmd_c2gs_use_skill), use.SerializeAsString(), now,
                       sink);
    };
    cast(20011, 1000);
    ASSERT_FALSE(Of(GameCode::cmd_gs2c_skill_effect).empty());
    // Since no push was heard up to here, those counted after the ring all come from the ring,
    // without a clear in between.
    EXPECT_TRUE(Of(GameCode::cmd_gs2c_skill_push_role_list).empty());

    cast(20031, 3000);
    // Heard by the mage and by the warrior beside it, alike.
    const auto pushes = Of(GameCode::cmd_gs2c_skill_push_role_list);
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(pushes[0].body, pushes[1].body);
    const auto push = As<ProtoNetWorkMessage::gs2c_skill_push_role_list>(pushes[0]);
    EXPECT_EQ(push.castid(), kMage);
    EXPECT_EQ(push.skill_id(), 20031);
    // Coordinates are sent as whole numbers, 100000 to the unit, with the ground's z in target_y.
    // The target goes from x 12 to 15, thus 1500000, and the near one from z 8 to 5, thus 500000.
    // The warrior, who stands on the mage's own spot, is not in the list.
    std::vector<std::tuple<std::int64_t, int, int>> thrown;
    for (const auto& role : push.affect_roles())
        thrown.emplace_back(role.id(), role.target_x(), role.target_y());
    std::sort(thrown.begin(), thrown.end());
    std::vector<std::tuple<std::int64_t, int, int>> expected{{monster, 1500000, 1000000},
                                                             {near, 1000000, 500000}};
    // Both lists are sorted, so the test depends neither on the order in which the ring finds its
    // targets nor on how unit ids are numbered.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(thrown, expected);
    // The server's own positions have moved to the landing points too, so later reach checks start
    // from there.
    EXPECT_DOUBLE_EQ(world->MonsterUnit(monster)->pos.x, 15);
    EXPECT_DOUBLE_EQ(world->MonsterUnit(near)->pos.z, 5);
    EXPECT_DOUBLE_EQ(world->MonsterUnit(far)->pos.z, 15);
}

// In a fighting mode the fire ring throws back the player it strikes, as it does a monster: the
// one struck hears where it lands and stands there on the server; a plain blow throws no one.
TEST_F(CombatRoad, FireRing_AtAPlayer_ThrowsItBack_ThePlainBlowDoesNot) {
    constexpr std::int64_t kMage = MakeUnitId(UnitKind::Player, 2);
    // The mage gets a list of its own here. `heard` then holds what the struck player is told, and
    // one push is expected instead of two.
    std::vector<Frame> mageHeard;
    const auto sink = [&mageHeard](int id, const google::protobuf::Message& m) {
        mageHeard.push_back({id, m.SerializeAsString()});
    };
    ASSERT_TRUE(world->AddPlayer({kMage, "M", 1, 2, 1}, 1002, {8, 10}, sink, 0));
    ProtoNetWorkMessage::gs2c_player_property mage;
    mage.set_hp(100);
    mage.set_hp_total(100);
    mage.set_mp(50);
    mage.set_mp_total(50);
    combat->Enter(kMage, 2, 1, mage, sink);
    world->Tick(0);
    const auto cast = [&](int skill, std::int64_t now) {
        ProtoNetWorkMessage::c2gs_use_skill use;
        use.set_skill_id(skill);
        use.set_targetid(kPlayer);
        use.set_time(now - 300);
        combat->Handle(kMage, static_cast<int>(GameCode::cmd_c2gs_use_skill), use.SerializeAsString(), now,
                       sink);
    };
    ProtoNetWorkMessage::c2gs_change_pk_state pk;
    // The mode is the mage's alone; the player it strikes has not changed its own. It is set
    // before the first cast, as both blows are aimed at a player.
    pk.set_pk_state(4);
    combat->Handle(kMage, static_cast<int>(GameCode::cmd_c2gs_change_pk_state), pk.SerializeAsString(), 500,
                   sink);
    heard.clear();
    cast(20011, 1000);
    ASSERT_FALSE(Of(GameCode::cmd_gs2c_skill_effect).empty()) << "the plain blow lands";
    EXPECT_TRUE(Of(GameCode::cmd_gs2c_skill_push_role_list).empty());

    // Without this the plain blow's frames would still be in the list when the ring's are read.
    heard.clear();
    cast(20031, 3000);
    const auto pushes = Of(GameCode::cmd_gs2c_skill_push_role_list);
    ASSERT_EQ(pushes.size(), 1u) << "the struck player hears it";
    const auto push = As<ProtoNetWorkMessage::gs2c_skill_push_role_list>(pushes[0]);
    EXPECT_EQ(push.castid(), kMage);
    EXPECT_EQ(push.skill_id(), 20031);
    ASSERT_EQ(push.affect_roles_size(), 1);
    EXPECT_EQ(push.affect_roles(0).id(), kPlayer);
    // From (10, 10), 2 east of the mage, 3 further east.
    EXPECT_EQ(push.affect_roles(0).target_x(), 1300000);
    EXPECT_EQ(push.affect_roles(0).target_y(), 1000000);
    const auto at = world->PlayerPosition(kPlayer);
    ASSERT_TRUE(at);
    // The server moved the player from x 10 to 13 and left z alone, in line with the push it sent.
    EXPECT_DOUBLE_EQ(at->x, 13);
    EXPECT_DOUBLE_EQ(at->z, 10);
}

// The taoist's heal gives back its row's power in HP, to the caster or a team mate in reach, up to
// the full bar; a stranger, a mate out of reach or a monster is refused and nothing is spent.
TEST_F(CombatRoad, Heal_TheCasterOrATeamMateInReach_UpToTheFullBar) {
    // The four differ in one point each: the mate is of the team and 1 unit away, the stranger is
    // as near but not of the team, and the far one is of the team but 20 units away. Each refusal
    // below thus has a single cause.
    constexpr std::int64_t kTaoist = MakeUnitId(UnitKind::Player, 2), kMate = MakeUnitId(UnitKind::Player, 3),
                           kStranger = MakeUnitId(UnitKind::Player, 4),
                           kFar = MakeUnitId(UnitKind::Player, 5);
    const auto sink = [this](int id, const google::protobuf::Message& m) {
        heard.push_back({id, m.SerializeAsString()});
    };
    // Returns nothing because ASSERT_TRUE leaves the enclosing function with a plain return. A
    // failure here ends this lambda, not the test.
    const auto enter = [&](std::int64_t id, int career, Ground at, int hp) {
        ASSERT_TRUE(world->AddPlayer({id, "R" + std::to_string(id % 10), 1, career, 1}, 1002, at, sink, 0));
        ProtoNetWorkMessage::gs2c_player_property p;
        p.set_hp(hp);
        p.set_hp_total(100);
        p.set_mp(50);
        p.set_mp_total(50);
        combat->Enter(id, career, 1, p, sink);
    };
    enter(kTaoist, 3, {10, 10}, 95);
    enter(kMate, 1, {11, 10}, 50);
    enter(kStranger, 1, {10, 11}, 50);
    enter(kFar, 1, {30, 10}, 50);
    // Combat asks this hook who belongs together. It answers the same whichever of the two comes
    // first, and also for the taoist with itself.
    combat->m_teamMates = [&](std::int64_t a, std::int64_t b) {
        return (a == kTaoist || a == kMate || a == kFar) && (b == kTaoist || b == kMate || b == kFar);
    };
    world->Tick(0);
    // hpAfter is the HP once this row has run, not the change. The monster's row leaves it at 0,
    // as it is not checked.
    struct Case {
        std::int64_t target;
        std::int64_t healedId;  // 0: refused
        int healed;
        int hpAfter;
    };
    // The rows build on each other: the last one finds the taoist at 100 because the row before
    // last but one healed it from 95. A heal of 0 is still a cast, with its effect message and its
    // cost.
    const Case cases[] = {
        {kStranger, 0, 0, 50},       // not of the team
        {kFar, 0, 0, 50},            // a mate 20 away
        {monster, 0, 0, 0},          // not a player at all
        {kTaoist, kTaoist, 5, 100},  // 5 short of full: the 10 of the row stop at the bar
        {kMate, kMate, 10, 60},     {0, kTaoist, 0, 100},  // no target is the caster, already full
    };
    std::int64_t now = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        heard.clear();
        ProtoNetWorkMessage::c2gs_use_skill use;
        use.set_skill_id(30011);
        use.set_targetid(c.target);
        use.set_time(now - 300);
        combat->Handle(kTaoist, static_cast<int>(GameCode::cmd_c2gs_use_skill), use.SerializeAsString(), now,
                       sink);
        const auto effects = Of(GameCode::cmd_gs2c_skill_effect);
        // MP is told to the caster alone, so one message of type 7 means one payment, although all
        // the players here share a list. The effect goes to everyone who sees it, hence the check
        // below that it is there, not how often.
        const auto mp = std::count_if(heard.begin(), heard.end(), [](const Frame& f) {
            return f.id == static_cast<int>(GameCode::cmd_gs2c_player_single_property) &&
                   As<ProtoNetWorkMessage::gs2c_player_single_property>(f).type() == 7;
        });
        if (c.healedId == 0) {
            EXPECT_TRUE(effects.empty());
            EXPECT_EQ(mp, 0);
            // A monster's HP is read from the world in these tests, not from a fighter, so its row
            // skips this check.
            if (c.target != monster)
                EXPECT_EQ(combat->FindFighter(c.target)->hp, c.hpAfter);
        } else {
            ASSERT_FALSE(effects.empty());
            const auto e = As<ProtoNetWorkMessage::gs2c_skill_effect>(effects.front());
            ASSERT_EQ(e.effectlist_size(), 1);
            EXPECT_EQ(e.effectlist(0).targetid(), c.healedId);
            ASSERT_EQ(e.effectlist(0).effects_size(), 1);
            // Type 4 is the heal, and data is what was really given: 5 for the taoist at 95, not
            // the row's 10.
            EXPECT_EQ(e.effectlist(0).effects(0).effect_type(), 4);
            EXPECT_EQ(e.effectlist(0).effects(0).data(), c.healed);
            EXPECT_EQ(combat->FindFighter(c.healedId)->hp, c.hpAfter);
            EXPECT_EQ(mp, 1);
        }
        now += 1000;  // the row's cooldown
    }
    // Three rows were granted at 2 MP each, the one that healed nothing included, so 44 is left.
    // The three refusals cost nothing.
    EXPECT_EQ(combat->FindFighter(kTaoist)->mp, 50 - 3 * 2);
}

// A monster that falls once (a copy's boss) vanishes as any other and never comes back.
TEST_F(CombatRoad, AMonsterThatFallsOnce_DoesNotComeBack) {
    const std::int64_t boss = world->SpawnMonster(1002, 20001, {11, 10}, 0, 0, /*once=*/true);
    ASSERT_NE(boss, 0);
    world->Tick(0);  // in sight
    std::int64_t now = 1000;
    // Casts at 1000, 2100 and 3200 take its 30 HP at 11 a blow. The loop leaves `now` at 4300,
    // 1100 ms after the kill.
    for (int i = 0; i < 3; ++i, now += 1100)
        Cast(10011, boss, now);
    ASSERT_EQ(world->MonsterUnit(boss)->hp, 0);
    heard.clear();
    // Runs until 9100 ms after the kill, well past the time by which an ordinary monster is back,
    // so its absence is not a matter of waiting longer.
    Run(now, now + 8000);
    EXPECT_EQ(Of(GameCode::cmd_gs2c_actor_disapearlist).size(), 1u) << "it vanishes";
    EXPECT_EQ(world->MonsterUnit(boss)->hp, 0);
    EXPECT_TRUE(Of(GameCode::cmd_gs2c_look_info_monster).empty()) << "and is not shown again";
}

// The slay control fells what stands: the monster's death is seen (HP 0 to its viewers), the kill's
// hook runs, and it vanishes and comes back as after a blow; it gives no experience or drop. Only
// those of the row standing on the player's map fall, and a fallen one not twice.
TEST_F(CombatRoad, Slay_FellsTheStandingMonstersOfTheRow) {
    std::vector<int> killed;
    // Set before the slaying, since the hook runs during it. The list holds row ids, not unit ids.
    combat->m_onKill = [&](std::int64_t, int dataId, const Combat::Send&) { killed.push_back(dataId); };
    const std::int64_t elsewhere = world->SpawnMonster(1001, 20001, {12, 10}, 0, 0);
    ASSERT_NE(elsewhere, 0);
    // The number asked for is an upper limit: three are wanted, one stands on the player's map,
    // and the result is the number felled.
    EXPECT_EQ(combat->Slay(kPlayer, 20001, 3, 1000), 1) << "one of the row stands on the map";
    EXPECT_EQ(killed, std::vector<int>{20001});
    EXPECT_EQ(world->MonsterUnit(monster)->hp, 0);
    // 128 is the bit of charstate that marks the dead. Other bits may be set beside it, so it is
    // masked, not compared.
    EXPECT_TRUE(world->MonsterUnit(monster)->charstate & 128);
    EXPECT_EQ(world->MonsterUnit(elsewhere)->hp, 30) << "not one on another map";
    // The sync message names the unit it is about, here the monster, while the plain property
    // message speaks of the player who gets it. Type 6 is HP in both.
    bool toldDead = false;
    for (const Frame& f : Of(GameCode::cmd_gs2c_player_single_property_sync)) {
        const auto sync = As<ProtoNetWorkMessage::gs2c_player_single_property_sync>(f);
        toldDead = toldDead || (sync.player_id() == monster && sync.type() == 6 && sync.value() == 0);
    }
    EXPECT_TRUE(toldDead) << "the client sees it fall";
    EXPECT_TRUE(Singles().empty()) << "no experience";
    EXPECT_TRUE(combat->drops().empty());
    EXPECT_EQ(combat->Slay(kPlayer, 20001, 1, 1100), 0) << "a fallen monster does not fall again";
    EXPECT_EQ(combat->Slay(kPlayer, 99999, 1, 1100), 0);
    heard.clear();
    // The kill was at 1000, so this covers 5200 ms after it: time to vanish once and to stand
    // again at full HP.
    Run(1100, 6200);
    EXPECT_EQ(Of(GameCode::cmd_gs2c_actor_disapearlist).size(), 1u);
    EXPECT_EQ(world->MonsterUnit(monster)->hp, 30) << "it comes back";
}

TEST_F(CombatRoad, Refusals_LoggedAndIgnored) {
    struct Case {
        const char* what;
        int skill;
        std::int64_t target;
        Ground at;
    };
    // In the third case the player stands at (20, 10), 8 units from the monster at (12, 10); in
    // the others it is 2 units away. The skill not learned is one of the mage's.
    for (const Case& c :
         {Case{"unknown skill", 99999, monster, {10, 10}}, Case{"not learned", 20011, monster, {10, 10}},
          Case{"out of reach", 10011, monster, {20, 10}}, Case{"no such target", 10011, 5, {10, 10}}}) {
        SCOPED_TRACE(c.what);
        // Done for each case, so the distant spot of one case does not become the reason for the
        // next refusal.
        world->Teleport(kPlayer, c.at);
        heard.clear();
        Cast(c.skill, c.target, 1000);
        EXPECT_TRUE(Of(GameCode::cmd_gs2c_use_skill).empty());
        EXPECT_TRUE(Of(GameCode::cmd_gs2c_skill_effect).empty());
    }
    world->Teleport(kPlayer, {10, 10});
    Cast(10011, monster, 1000);
    heard.clear();
    // Refused just because the cast at 1000 went through. That also shows that the four refusals
    // before it, at the same time 1000, had started no cooldown.
    Cast(10011, monster, 1500);  // cooling down
    EXPECT_TRUE(Of(GameCode::cmd_gs2c_use_skill).empty());
    Cast(10031, monster, 1500);  // another skill: its own cooldown
    EXPECT_EQ(Of(GameCode::cmd_gs2c_use_skill).size(), 1u);
    // 46 MP after the two casts that were granted, at 2 each. The refused ones, the one in
    // cooldown included, took nothing.
    EXPECT_EQ(Singles().front(), (std::pair<int, std::int64_t>{7, 50 - 2 - 2}));
}

// Two players in 全体 mode in the town: no blow lands in its safe area, struck from inside it or
// into it, and the striker is told why; both outside, the blow lands.
TEST_F(CombatRoad, PlayersInTheSafeArea_AreNotStruck_TheStrikerIsToldWhy) {
    constexpr std::int64_t kOther = MakeUnitId(UnitKind::Player, 2);
    // The target's messages are kept apart from the striker's, so that being hurt and being told
    // why not are read from different lists.
    std::vector<Frame> struck;
    const auto otherSink = [&struck](int id, const google::protobuf::Message& m) {
        struck.push_back({id, m.SerializeAsString()});
    };
    ProtoNetWorkMessage::gs2c_player_property property;
    property.set_hp(100);
    property.set_hp_total(100);
    combat->Enter(kOther, 1, 1, property, otherSink);
    ProtoNetWorkMessage::c2gs_change_pk_state pk;
    pk.set_pk_state(4);
    // The striker alone changes its mode; the player struck keeps the one it entered with.
    Request(static_cast<int>(GameCode::cmd_c2gs_change_pk_state), pk, 500);
    struct Case {
        const char* what;
        Ground striker, target;
        bool lands;
    };
    std::int64_t now = 1000;
    // The town's area runs from (0, 0) to (50, 40). The two middle cases put the players 4 units
    // apart across its edge at z 40, once from each side; in the last both x and z are beyond it.
    for (const Case& c : {Case{"both inside", {20, 20}, {22, 20}, false},
                          Case{"the striker inside", {49, 38}, {49, 42}, false},
                          Case{"the target inside", {49, 42}, {49, 38}, false},
                          Case{"both outside", {52, 42}, {54, 42}, true}}) {
        SCOPED_TRACE(c.what);
        // Both are entered on 1001 again for each case, at that case's points, so a position never
        // carries over. The striker moves there from 1002, where SetUp put it.
        ASSERT_TRUE(world->AddPlayer(
            {kPlayer, "P", 1, 1, 1}, 1001, c.striker,
            [this](int id, const auto& m) {
                heard.push_back({id, m.SerializeAsString()});
            },
            now));
        ASSERT_TRUE(world->AddPlayer({kOther, "O", 1, 1, 1}, 1001, c.target, otherSink, now));
        heard.clear();
        struck.clear();
        Cast(10011, kOther, now);
        // Leaves the cooldown behind. Otherwise the last case could be refused for that reason and
        // not land.
        now += 5000;
        // HP told to the struck player itself is the sign of a blow that landed.
        const bool hurt = std::any_of(struck.begin(), struck.end(), [](const Frame& f) {
            return f.id == static_cast<int>(GameCode::cmd_gs2c_player_single_property) &&
                   As<ProtoNetWorkMessage::gs2c_player_single_property>(f).type() == 6;
        });
        EXPECT_EQ(hurt, c.lands);
        EXPECT_EQ(Of(GameCode::cmd_gs2c_use_skill).size(), c.lands ? 1u : 0u);
        const auto tips = Of(GameCode::cmd_gs2c_chat_system);
        if (c.lands) {
            EXPECT_TRUE(tips.empty());
            continue;
        }
        ASSERT_EQ(tips.size(), 1u);
        const auto tip = As<ProtoNetWorkMessage::gs2c_chat_system>(tips[0]);
        EXPECT_EQ(tip.display_type(), 1);  // floated over the striker's screen
        ASSERT_EQ(tip.args_size(), 1);
        EXPECT_EQ(tip.args(0).language_id(), 300001020);
    }
}

// A cast at a monster that has fallen, or left the caster's sight, is answered: a body the caster
// still sees is told dead again, anything else is told gone, so that its client lets go of it.
TEST_F(CombatRoad, CastAtTheFallenOrTheGone_TellsTheCasterItsTargetIsDeadOrGone) {
    // Gives what was told of one unit, as type and value pairs, so that messages about others do
    // not count.
    const auto deadTold = [this](std::int64_t id) {
        std::vector<std::pair<int, std::int64_t>> told;
        for (const Frame& f : Of(GameCode::cmd_gs2c_player_single_property_sync)) {
            const auto m = As<ProtoNetWorkMessage::gs2c_player_single_property_sync>(f);
            if (m.player_id() == id)
                told.push_back({m.type(), m.value()});
        }
        return told;
    };
    // A disappearance message carries a list of ids, and one of them is enough.
    const auto goneTold = [this](std::int64_t id) {
        for (const Frame& f : Of(GameCode::cmd_gs2c_actor_disapearlist)) {
            const auto list = As<ProtoNetWorkMessage::gs2c_actor_disapearlist>(f);
            if (std::find(list.id_list().begin(), list.id_list().end(), id) != list.id_list().end())
                return true;
        }
        return false;
    };
    std::int64_t now = 0;
    while (world->MonsterUnit(monster)->hp > 0) {
        now += 1100;
        Cast(10011, monster, now);
    }
    heard.clear();
    // Another skill than the one that killed, so the refusal comes from the dead target and not
    // from a cooldown.
    Cast(10031, monster, now + 100);
    EXPECT_TRUE(Of(GameCode::cmd_gs2c_use_skill).empty()) << "no cast at a body";
    // Type 6 with 0 is the HP, type 9 with 128 the charstate with its bit for the dead. The body
    // has not vanished yet, so it must not be reported gone.
    EXPECT_EQ(deadTold(monster), (std::vector<std::pair<int, std::int64_t>>{{6, 0}, {9, 128}}));
    EXPECT_FALSE(goneTold(monster));

    // Takes the fight past the vanishing, counted from the kill at `now`, but not as far as the
    // return.
    Run(now + 100, now + Combat::kVanishMs + 200);
    heard.clear();
    Cast(10041, monster, now + Combat::kVanishMs + 300);
    EXPECT_TRUE(goneTold(monster)) << "vanished from sight";
    EXPECT_TRUE(deadTold(monster).empty());

    heard.clear();
    // An id of the monster kind that was never spawned gets the same answer as one that has
    // vanished.
    const std::int64_t nobody = MakeUnitId(UnitKind::Monster, 4242);
    Cast(10011, nobody, now + Combat::kVanishMs + 400);
    EXPECT_TRUE(goneTold(nobody)) << "no such monster";

    // Back at its spawn point, alive: cast at as ever.
    Run(now + Combat::kVanishMs + 400, now + Combat::kRespawnMs + 1200);
    heard.clear();
    Cast(10011, monster, now + Combat::kRespawnMs + 1300);
    EXPECT_EQ(Of(GameCode::cmd_gs2c_use_skill).size(), 1u);
    EXPECT_FALSE(goneTold(monster));
}

// The casts spend the fight's own MP: once it is spent a cast is refused, and a potion's MP (no
// more than the maximum) lets the next one go.
TEST_F(CombatRoad, MpSpent_ACastIsRefused_APotionsMpLetsTheNextGo) {
    ProtoNetWorkMessage::gs2c_player_property low = entered;
    low.set_mp(2);
    // Entering again replaces the fighter's values: it now has 2 MP, the price of a single cast,
    // while the maximum stays at 50.
    combat->Enter(kPlayer, 1, 1, low, [this](int id, const google::protobuf::Message& m) {
        heard.push_back({id, m.SerializeAsString()});
    });
    Cast(10011, monster, 1000);
    ASSERT_EQ(Of(GameCode::cmd_gs2c_use_skill).size(), 1u);
    heard.clear();
    // The skill is a different one, so no cooldown stands in the way and the missing MP is the
    // cause.
    Cast(10031, monster, 1500);
    EXPECT_TRUE(Of(GameCode::cmd_gs2c_use_skill).empty()) << "no MP left";
    // Returns the MP after the potion: 0 + 500 stops at 50. An id without a fighter gives -1,
    // which no real amount can be.
    EXPECT_EQ(combat->RestoreMp(kPlayer, 500), 50) << "up to the maximum";
    EXPECT_EQ(combat->RestoreMp(12345, 10), -1) << "no such fighter";
    // The same skill goes 100 ms after its refusal, so being refused did not start its cooldown.
    Cast(10031, monster, 1600);
    EXPECT_EQ(Of(GameCode::cmd_gs2c_use_skill).size(), 1u);
}

TEST_F(CombatRoad, HitMonster_FollowsStrikesBack_WalksHomeBeyondItsRadius) {
    Cast(10011, monster, 1000);
    // The player's own blow is a skill effect too. Once it is dropped, the first effect in the
    // list is the monster's.
    heard.clear();
    Run(1100, 4000);
    const auto strikes = Of(GameCode::cmd_gs2c_skill_effect);
    ASSERT_GE(strikes.size(), 1u);
    const auto strike = As<ProtoNetWorkMessage::gs2c_skill_effect>(strikes[0]);
    EXPECT_EQ(strike.casterid(), monster);
    EXPECT_EQ(strike.effectlist(0).targetid(), kPlayer);
    EXPECT_LT(combat->FindFighter(kPlayer)->hp, 100);
    EXPECT_EQ(Singles().back().first, 6);
    // Away beyond the follow radius (8): it gives up and walks back.
    world->Teleport(kPlayer, {30, 10});
    heard.clear();
    Run(4100, 9000);
    EXPECT_TRUE(Of(GameCode::cmd_gs2c_skill_effect).empty());
}

// A player who left the map, even for the same spot on another map, is out of its reach.
TEST_F(CombatRoad, HitMonster_StrikesNoMoreOnceThePlayerIsOnAnotherMap) {
    Cast(10011, monster, 1000);
    Run(1100, 4000);
    ASSERT_FALSE(Of(GameCode::cmd_gs2c_skill_effect).empty());
    // Noted before the change of map, to compare with at the end: the fighter stays in the fight
    // while the player leaves one map and enters another.
    const int hp = combat->FindFighter(kPlayer)->hp;
    world->RemovePlayer(kPlayer);
    // The new spot has the coordinates of the monster's spawn point. A distance taken without
    // regard to the map would put the player in reach.
    ASSERT_TRUE(world->AddPlayer(
        {kPlayer, "P", 1, 1, 1}, 1001, {12, 10},
        [this](int id, const google::protobuf::Message& m) {
            heard.push_back({id, m.SerializeAsString()});
        },
        4000));
    heard.clear();
    Run(4100, 9000);
    EXPECT_TRUE(Of(GameCode::cmd_gs2c_skill_effect).empty());
    EXPECT_EQ(combat->FindFighter(kPlayer)->hp, hp);
}

TEST_F(CombatRoad, TheBlowThatTakesTheLastHp_Kills_AndTheReviveStartsAgainFromFull) {
    std::vector<std::int64_t> died;
    combat->m_onPlayerDeath = [&](std::int64_t id) { died.push_back(id); };
    // Revive also works on a living player, and here sets so little HP that the first blow kills.
    combat->Revive(kPlayer, 1);  // one blow left
    Cast(10011, monster, 1000);
    heard.clear();
    Run(1100, 4000);
    const auto strikes = Of(GameCode::cmd_gs2c_skill_effect);
    ASSERT_GE(strikes.size(), 1u);
    const auto strike = As<ProtoNetWorkMessage::gs2c_skill_effect>(strikes[0]);
    std::vector<int> types;
    for (const auto& e : strike.effectlist(0).effects())
        types.push_back(e.effect_type());
    // As with a monster's death, the blow carries three effects and the last is of type 5.
    EXPECT_EQ(types, (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(died, std::vector<std::int64_t>{kPlayer});
    // A dead player is struck no more.
    EXPECT_EQ(strikes.size(), 1u);
    // HP ends at the maximum of 100 that the player entered with, although 1000 was passed.
    combat->Revive(kPlayer, 1000);
    EXPECT_EQ(combat->FindFighter(kPlayer)->hp, 100);
}

TEST_F(CombatRoad, SelfBuff_AttachThenRemoveAtItsEnd_PkStateAnswered_SlotsKept) {
    // Target 0 is the caster itself. The buff starts at 1000 and lasts 6000 ms, so the tick at
    // 6900 leaves it and the one at 7000 takes it off.
    Cast(10051, 0, 1000);
    const auto attach =
        As<ProtoNetWorkMessage::gs2c_buffer_attach>(Of(GameCode::cmd_gs2c_buffer_attach).at(0));
    EXPECT_EQ(attach.buff_id(), 1001);
    EXPECT_EQ(attach.duration(), 6000);
    Run(1100, 6900);
    EXPECT_TRUE(Of(GameCode::cmd_gs2c_buffer_remove).empty());
    Run(7000, 7100);
    EXPECT_EQ(Of(GameCode::cmd_gs2c_buffer_remove).size(), 1u);

    heard.clear();
    ProtoNetWorkMessage::c2gs_change_pk_state pk;
    pk.set_pk_state(5);
    Request(static_cast<int>(GameCode::cmd_c2gs_change_pk_state), pk, 8000);
    EXPECT_EQ(Singles(), (std::vector<std::pair<int, std::int64_t>>{{15, 5}}));

    ProtoNetWorkMessage::c2gs_set_skill set;
    set.set_skill_id(10011);
    set.set_position(7);
    Request(static_cast<int>(GameCode::cmd_c2gs_set_skill), set, 8000);
    // The slot is kept under the player's id after it leaves. The second entry gets an empty
    // message, so place 7 can come from nowhere but the fight's own memory.
    combat->Leave(kPlayer);
    ProtoNetWorkMessage::gs2c_player_property again;
    combat->Enter(kPlayer, 1, 1, again, nullptr);
    // -1 already means a skill without a place, so -2 shows that the skill was not in the list at
    // all.
    int place = -2;
    for (const auto& s : again.skills())
        if (s.skill_id() == 10011)
            place = s.place();
    EXPECT_EQ(place, 7);
}

// The last digit of a skill id is its level: 10011 is followed by 10012, and both draw on the
// proficiency kept under 1001. A reply with ret_code 0 and the old id is a refusal, 1 with the
// next id a success.
TEST_F(CombatRoad, LevelUp_NeedsTheProficiency_BooksAddIt) {
    ProtoNetWorkMessage::c2gs_level_up_skill up;
    up.set_skill_id(10011);
    Request(static_cast<int>(GameCode::cmd_c2gs_level_up_skill), up, 1000);
    auto reply = As<ProtoNetWorkMessage::gs2c_level_up_skill>(Of(GameCode::cmd_gs2c_level_up_skill).at(0));
    EXPECT_EQ(reply.ret_code(), 0);
    EXPECT_EQ(reply.new_skill_id(), 10011);
    combat->AddProficiencyForTest(kPlayer, 1001, 10);
    heard.clear();
    Request(static_cast<int>(GameCode::cmd_c2gs_level_up_skill), up, 1000);
    EXPECT_EQ(
        As<ProtoNetWorkMessage::gs2c_level_up_skill>(Of(GameCode::cmd_gs2c_level_up_skill).at(0)).ret_code(),
        0);  // the second level asks for level 5
    ProtoNetWorkMessage::gs2c_player_property property;
    // Entering again at level 5 keeps the 10 points added before, so with both conditions met the
    // same request succeeds. The null sink does not matter for the reply, which goes to the
    // request's own callback.
    combat->Enter(kPlayer, 1, 5, property, nullptr);
    heard.clear();
    Request(static_cast<int>(GameCode::cmd_c2gs_level_up_skill), up, 1000);
    reply = As<ProtoNetWorkMessage::gs2c_level_up_skill>(Of(GameCode::cmd_gs2c_level_up_skill).at(0));
    EXPECT_EQ(reply.ret_code(), 1);
    EXPECT_EQ(reply.new_skill_id(), 10012);
}

// An experience book's buff doubles the experience of a kill for its hour; a second use halfway
// starts the hour again, so the first one's end takes nothing off.
TEST_F(CombatRoad, ExperienceBook_DoublesKillExperience_ForItsHour_ASecondUseStartsItAgain) {
    EXPECT_FALSE(combat->AttachItemBuff(kPlayer, 99999999, 0)) << "no such buff";
    ASSERT_TRUE(combat->AttachItemBuff(kPlayer, 54000003, 0));
    const auto attach =
        As<ProtoNetWorkMessage::gs2c_buffer_attach>(Of(GameCode::cmd_gs2c_buffer_attach).at(0));
    EXPECT_EQ(attach.duration(), 3600000);
    // The percentage is added to the normal experience: 100 makes it 5 + 5 = 10 for this monster.
    // Without a running buff it is 0.
    EXPECT_EQ(combat->ExpBuffPercent(kPlayer, 1000), 100);
    // Three casts, at 1000, 2100 and 3200, which is what the monster's 30 HP take at 11 a blow.
    for (std::int64_t now = 1000; now <= 3200; now += 1100)
        Cast(10011, monster, now);
    EXPECT_EQ(Singles().back(), (std::pair<int, std::int64_t>{5, 10}));  // the chicken's 5, doubled

    ASSERT_TRUE(combat->AttachItemBuff(kPlayer, 54000003, 1800000));
    heard.clear();
    // One tick straight at the first hour's end, where stepping there with Run would take tens of
    // thousands. The second use at 1800000 moved the end to 5400000, so nothing may be removed
    // yet.
    combat->Tick(3600000);
    EXPECT_TRUE(Of(GameCode::cmd_gs2c_buffer_remove).empty());
    EXPECT_EQ(combat->ExpBuffPercent(kPlayer, 3600000), 100);
    // The buff is over at its very end, not one tick later, and its removal is told once for the
    // two uses.
    combat->Tick(5400000);
    EXPECT_EQ(Of(GameCode::cmd_gs2c_buffer_remove).size(), 1u);
    EXPECT_EQ(combat->ExpBuffPercent(kPlayer, 5400000), 0);
}

// On hook, each learned active skill short of its next level takes its share, never past what
// that level needs; the passive sword art and the shield at its last level take none.
TEST_F(CombatRoad, TrainOnHook_EachActiveSkillUpToWhatItsLevelNeeds) {
    // Sets 10031 to 8 so that a share of 5 would overshoot the 10 its level needs: it takes 2 and
    // stops.
    combat->AddProficiencyForTest(kPlayer, 1003, 8);
    // Returns how many skills gained something, not the points handed out.
    EXPECT_EQ(combat->TrainOnHook(kPlayer, 5), 3);
    const auto open = As<ProtoNetWorkMessage::gs2c_open_skill>(Of(GameCode::cmd_gs2c_open_skill).at(0));
    std::vector<std::pair<int, int>> told;
    for (const auto& info : open.skill_info())
        told.push_back({info.skill_id(), info.proficiency()});
    // The message tells the new totals and not the gains: 0 + 5, 8 + 2 and 0 + 5.
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{10011, 5}, {10031, 10}, {10041, 5}}));
    // A share of 0 raises no skill, so the count is 0.
    EXPECT_EQ(combat->TrainOnHook(kPlayer, 0), 0);
}

}  // namespace
