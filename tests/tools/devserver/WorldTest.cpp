#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "World.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

// What one player was told, decoded again.
struct Heard {
    std::vector<std::int64_t> appeared;
    std::vector<std::int64_t> gone;
    std::vector<std::int64_t> moved;
    std::vector<std::int64_t> stopped;
    std::vector<int> npcHp;
    int syncs = 0;
    World::Sink Sink() {
        return [this](int id, const google::protobuf::Message& message) {
            const std::string body = message.SerializeAsString();
            switch (static_cast<GameCode>(id)) {
                case GameCode::cmd_gs2c_look_info_monster: {
                    ProtoNetWorkMessage::gs2c_look_info_monster m;
                    m.ParseFromString(body);
                    appeared.push_back(m.id());
                    break;
                }
                case GameCode::cmd_gs2c_look_info_npc: {
                    ProtoNetWorkMessage::gs2c_look_info_npc m;
                    m.ParseFromString(body);
                    appeared.push_back(m.id());
                    npcHp.push_back(m.hp());
                    break;
                }
                case GameCode::cmd_gs2c_look_info_player: {
                    ProtoNetWorkMessage::gs2c_look_info_player m;
                    m.ParseFromString(body);
                    appeared.push_back(m.id());
                    break;
                }
                case GameCode::cmd_gs2c_actor_disapearlist: {
                    ProtoNetWorkMessage::gs2c_actor_disapearlist m;
                    m.ParseFromString(body);
                    gone.insert(gone.end(), m.id_list().begin(), m.id_list().end());
                    break;
                }
                case GameCode::cmd_gs2c_monster_move_info:
                case GameCode::cmd_gs2c_player_move: {
                    ProtoNetWorkMessage::gs2c_monster_move_info m;  // the id is field 1 in both
                    m.ParseFromString(body);
                    moved.push_back(m.id());
                    break;
                }
                case GameCode::cmd_gs2c_monster_stop_move:
                case GameCode::cmd_gs2c_player_stop_move: {
                    ProtoNetWorkMessage::gs2c_monster_stop_move m;
                    m.ParseFromString(body);
                    stopped.push_back(m.id());
                    break;
                }
                case GameCode::cmd_gs2c_player_sync_pos:
                    ++syncs;
                    break;
                default:
                    break;
            }
        };
    }
};

WorldData OneMap(double spawnRadius = 0, int number = 1) {
    WorldData data;
    data.AddMonster({7, 50, 200});
    MapInfo map;
    map.id = 1;
    map.npcs.push_back({900, {0, 0}});
    if (number > 0)
        map.spawns.push_back({7, {100, 100}, spawnRadius, number});
    data.AddMap(map);
    return data;
}

TEST(World, ViewRadius_AppearsWithinAndDisappearsBeyond) {
    struct Case {
        const char* what;
        Ground start;
        Ground walkTo;
        bool seenAtStart;
        bool goneAfterWalk;
    } cases[] = {
        {"inside", {10, 0}, {20, 0}, true, false},
        {"on the edge", {30, 0}, {30, 0}, true, false},
        {"just beyond", {30.01, 0}, {30.01, 0}, false, false},
        {"walks out", {25, 0}, {31, 0}, true, true},
        {"far away", {500, 500}, {500, 500}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WorldData data = OneMap(0, 0);
        World::Options options;
        options.viewRadius = 30;
        World world(data, options);
        Heard heard;
        ASSERT_TRUE(world.AddPlayer({MakeUnitId(UnitKind::Player, 1), "P"}, 1, c.start, heard.Sink(), 0));
        const std::int64_t npc = MakeUnitId(UnitKind::Npc, 1);
        EXPECT_EQ(heard.appeared == std::vector<std::int64_t>{npc}, c.seenAtStart);
        EXPECT_TRUE(world.PlayerStop(MakeUnitId(UnitKind::Player, 1), c.walkTo, 1000000));
        world.Tick(1000000);
        EXPECT_EQ(heard.gone == std::vector<std::int64_t>{npc}, c.goneAfterWalk);
        // Coming back in brings a second look.
        EXPECT_TRUE(world.PlayerStop(MakeUnitId(UnitKind::Player, 1), {0, 0}, 2000000));
        world.Tick(2000000);
        ASSERT_FALSE(heard.appeared.empty());
        EXPECT_EQ(heard.appeared.back(), npc);
    }
}

TEST(World, NpcLook_CarriesTheHpTheServerKeepsForIt) {
    const WorldData data = OneMap(0, 0);
    for (const bool hooked : {false, true}) {
        SCOPED_TRACE(hooked ? "a mine's ore" : "no hook");
        World world(data, World::Options{});
        if (hooked)
            world.SetNpcHp([](int npcDataId) { return npcDataId == 900 ? 30 : 1; });
        Heard heard;
        ASSERT_TRUE(world.AddPlayer({MakeUnitId(UnitKind::Player, 1), "P"}, 1, {5, 0}, heard.Sink(), 0));
        EXPECT_EQ(heard.npcHp, std::vector<int>{hooked ? 30 : 1});
    }
}

TEST(World, Monsters_WanderButNeverLeaveTheirSpawnRadius) {
    for (const double radius : {0.0, 1.0, 5.0, 12.5}) {
        SCOPED_TRACE(radius);
        const WorldData data = OneMap(radius, 20);
        World world(data, World::Options{});
        Heard heard;
        world.AddPlayer({MakeUnitId(UnitKind::Player, 1), "P"}, 1, {100, 100}, heard.Sink(), 0);
        const Ground home{100, 100};
        double furthest = 0;
        for (std::int64_t t = 0; t <= 60000; t += 100) {
            world.Tick(t);
            for (const auto& m : *world.Monsters(1)) {
                furthest = std::max(furthest, std::hypot(m.pos.x - home.x, m.pos.z - home.z));
                furthest = std::max(furthest, std::hypot(m.target.x - home.x, m.target.z - home.z));
            }
        }
        EXPECT_LE(furthest, radius + 1e-9);
        if (radius > 0) {
            EXPECT_GT(heard.moved.size(), 20u);
            EXPECT_GT(heard.stopped.size(), 20u);
        } else {
            EXPECT_TRUE(heard.moved.empty());
        }
    }
}

TEST(World, UnitIds_CarryTheirKindInBits47To51) {
    const WorldData data = OneMap(3, 2);
    World world(data, World::Options{});
    Heard heard;
    world.AddPlayer({MakeUnitId(UnitKind::Player, 5), "P"}, 1, {90, 90}, heard.Sink(), 0);
    const std::int64_t spawned = world.SpawnMonster(1, 7, {95, 95}, 2, 0);
    const std::int64_t scripted = world.AddScriptedPlayer(1, "S", {92, 92}, 0);
    EXPECT_EQ(world.SpawnMonster(1, 8, {95, 95}, 2, 0), 0);  // no such monster
    world.Tick(0);
    for (const auto id : heard.appeared) {
        SCOPED_TRACE(id);
        EXPECT_EQ((id >> 47) & 31, id == scripted ? 1 : 2);
    }
    EXPECT_EQ(heard.appeared.size(), 4u);  // two spawned from the config, one more, one player
    EXPECT_EQ(KindOf(spawned), 2);
    EXPECT_EQ(KindOf(MakeUnitId(UnitKind::Npc, 1)), 3);
}

TEST(World, PlayerReports_FollowedAndSeenByOthers_ATeleportIsPutBack) {
    const WorldData data = OneMap(0, 0);
    World world(data, World::Options{});
    Heard first, second;
    const std::int64_t a = MakeUnitId(UnitKind::Player, 1), b = MakeUnitId(UnitKind::Player, 2);
    world.AddPlayer({a, "A"}, 1, {0, 0}, first.Sink(), 0);
    world.AddPlayer({b, "B"}, 1, {5, 0}, second.Sink(), 0);
    world.Tick(0);
    // Each sees the other: B at once on entering, A when B came.
    EXPECT_EQ(second.appeared.back(), a);
    EXPECT_EQ(first.appeared.back(), b);

    EXPECT_TRUE(world.PlayerMove(a, {1, 0}, {10, 0}, 1000));
    EXPECT_EQ(second.moved, std::vector<std::int64_t>{a});
    EXPECT_TRUE(world.PlayerStop(a, {6, 0}, 2000));
    EXPECT_EQ(second.stopped, std::vector<std::int64_t>{a});
    EXPECT_DOUBLE_EQ(world.PlayerPosition(a)->x, 6);
    // 6 units per second: 100 units in 1 s is refused, and the player hears where it is.
    EXPECT_FALSE(world.PlayerMove(a, {106, 0}, {110, 0}, 3000));
    EXPECT_EQ(first.syncs, 1);
    EXPECT_DOUBLE_EQ(world.PlayerPosition(a)->x, 6);
    EXPECT_EQ(second.moved.size(), 1u);

    world.RemovePlayer(a);
    EXPECT_EQ(second.gone, std::vector<std::int64_t>{a});
}

}  // namespace

namespace {

// Every frame one player hears, decoded again by id.
struct Frames {
    std::vector<std::pair<int, std::string>> all;
    World::Sink Sink() {
        return [this](int id, const google::protobuf::Message& m) {
            all.emplace_back(id, m.SerializeAsString());
        };
    }
    template <class M>
    std::vector<M> Of(GameCode code) const {
        std::vector<M> out;
        for (const auto& [id, body] : all)
            if (id == static_cast<int>(code)) {
                M m;
                m.ParseFromString(body);
                out.push_back(m);
            }
        return out;
    }
};

TEST(World, MonsterDiesAndRevives_ThroughPropertyUpdates_LooksCarryTheState) {
    const WorldData data = OneMap(0, 1);
    World world(data, World::Options{});
    Frames heard;
    ASSERT_TRUE(world.AddPlayer({MakeUnitId(UnitKind::Player, 1), "P"}, 1, {100, 100}, heard.Sink(), 0));
    world.Tick(0);
    const auto looks =
        heard.Of<ProtoNetWorkMessage::gs2c_look_info_monster>(GameCode::cmd_gs2c_look_info_monster);
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0].move_speed(), 2);  // 200 hundredths: world units per second, as monsters travel
    EXPECT_EQ(looks[0].hpmax(), 50);
    const std::int64_t monster = looks[0].id();

    ASSERT_TRUE(world.SetMonsterDead(monster, true));
    ASSERT_TRUE(world.SetMonsterDead(monster, false));
    EXPECT_FALSE(world.SetMonsterDead(424242, true));
    const auto syncs = heard.Of<ProtoNetWorkMessage::gs2c_player_single_property_sync>(
        GameCode::cmd_gs2c_player_single_property_sync);
    ASSERT_EQ(syncs.size(), 4u);
    const std::pair<int, std::int64_t> want[] = {{6, 0}, {9, 128}, {6, 50}, {9, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(syncs[i].player_id(), monster);
        EXPECT_EQ(syncs[i].type(), want[i].first) << i;
        EXPECT_EQ(syncs[i].value(), want[i].second) << i;
    }
}

TEST(World, Teleport_ThePlayerAndItsViewersHearIt) {
    const WorldData data = OneMap(0, 0);
    World world(data, World::Options{});
    Frames mover, watcher;
    const std::int64_t a = MakeUnitId(UnitKind::Player, 1), b = MakeUnitId(UnitKind::Player, 2);
    ASSERT_TRUE(world.AddPlayer({a, "A"}, 1, {0, 0}, mover.Sink(), 0));
    ASSERT_TRUE(world.AddPlayer({b, "B"}, 1, {5, 0}, watcher.Sink(), 0));
    world.Tick(0);
    ASSERT_TRUE(world.Teleport(a, {10, 3}));
    EXPECT_FALSE(world.Teleport(424242, {0, 0}));
    for (const Frames* f : {&mover, &watcher}) {
        const auto t = f->Of<ProtoNetWorkMessage::gs2c_teleport>(GameCode::cmd_gs2c_teleport);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].id(), a);
        EXPECT_EQ(t[0].pos_x(), ToWire(10));
        EXPECT_EQ(t[0].pos_y(), ToWire(3));
    }
    EXPECT_DOUBLE_EQ(world.PlayerPosition(a)->x, 10);
}

}  // namespace

namespace {

TEST(World, Pets_RecordToTheMaster_LookToItsViewers_RemovalToBoth) {
    const WorldData data = OneMap(0, 0);
    World world(data, World::Options{});
    Frames master, viewer, far;
    const std::int64_t a = MakeUnitId(UnitKind::Player, 1);
    ASSERT_TRUE(world.AddPlayer({a, "A"}, 1, {0, 0}, master.Sink(), 0));
    ASSERT_TRUE(world.AddPlayer({MakeUnitId(UnitKind::Player, 2), "B"}, 1, {5, 0}, viewer.Sink(), 0));
    ASSERT_TRUE(world.AddPlayer({MakeUnitId(UnitKind::Player, 3), "C"}, 1, {500, 0}, far.Sink(), 0));
    world.Tick(0);
    const std::int64_t pet = world.AddPet(a, 8);
    ASSERT_NE(pet, 0);
    EXPECT_EQ(KindOf(pet), 4);
    EXPECT_EQ(world.AddPet(424242, 8), 0);
    EXPECT_EQ(master.Of<ProtoNetWorkMessage::gs2c_pet_info>(GameCode::cmd_gs2c_pet_info).size(), 1u);
    EXPECT_TRUE(viewer.Of<ProtoNetWorkMessage::gs2c_pet_info>(GameCode::cmd_gs2c_pet_info).empty());
    for (const Frames* f : {&master, &viewer}) {
        const auto looks = f->Of<ProtoNetWorkMessage::gs2c_look_info_pet>(GameCode::cmd_gs2c_look_info_pet);
        ASSERT_EQ(looks.size(), 1u);
        EXPECT_EQ(looks[0].master_id(), a);
        EXPECT_EQ(looks[0].first(), 1);
    }
    EXPECT_TRUE(far.Of<ProtoNetWorkMessage::gs2c_look_info_pet>(GameCode::cmd_gs2c_look_info_pet).empty());
    ASSERT_TRUE(world.RemovePet(pet));
    EXPECT_FALSE(world.RemovePet(pet));
    EXPECT_EQ(master.Of<ProtoNetWorkMessage::gs2c_remove_pet>(GameCode::cmd_gs2c_remove_pet).size(), 1u);
    EXPECT_EQ(viewer.Of<ProtoNetWorkMessage::gs2c_remove_pet>(GameCode::cmd_gs2c_remove_pet).size(), 1u);
}

}  // namespace

namespace {

// An escort carriage appears beside its owner with the owner's name and its row's numbers, and
// rolls after the owner when left behind, stopping short of it.
TEST(World, Carriage_AppearsWithItsOwner_Follows) {
    WorldData data = OneMap(0, 0);
    data.AddMonster({20005, 5000, 300});
    World world(data, World::Options{});
    Frames heard, other;
    const std::int64_t a = MakeUnitId(UnitKind::Player, 1), b = MakeUnitId(UnitKind::Player, 2);
    world.AddPlayer({a, "Owner"}, 1, {10, 10}, heard.Sink(), 0);
    world.AddPlayer({b, "Other"}, 1, {12, 10}, other.Sink(), 0);
    EXPECT_EQ(world.AddCarriage(MakeUnitId(UnitKind::Player, 9), 20005, 0), 0) << "no such player";
    EXPECT_EQ(world.AddCarriage(a, 4242, 0), 0) << "no such row";
    const std::int64_t carriage = world.AddCarriage(a, 20005, 0);
    ASSERT_NE(carriage, 0);
    world.Tick(0);
    for (Frames* f : {&heard, &other}) {
        const auto looks =
            f->Of<ProtoNetWorkMessage::gs2c_look_info_monster>(GameCode::cmd_gs2c_look_info_monster);
        ASSERT_FALSE(looks.empty());
        EXPECT_EQ(looks.back().id(), carriage);
        EXPECT_EQ(looks.back().monster_data_id(), 20005);
        EXPECT_EQ(looks.back().owner_name(), "Owner");
        EXPECT_EQ(looks.back().hpmax(), 5000);
        EXPECT_EQ(looks.back().x(), 800000);  // two units behind the owner
    }
    // The owner walks off 10 units: the carriage heads after it and ends 2 short.
    ASSERT_TRUE(world.PlayerStop(a, {20, 10}, 2000));
    world.Tick(2000);
    const auto moves =
        heard.Of<ProtoNetWorkMessage::gs2c_monster_move_info>(GameCode::cmd_gs2c_monster_move_info);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().id(), carriage);
    for (std::int64_t t = 2100; t <= 20000; t += 100)
        world.Tick(t);
    const World::Unit* unit = world.MonsterUnit(carriage);
    ASSERT_NE(unit, nullptr);
    EXPECT_NEAR(unit->pos.x, 18, 1e-6);
    EXPECT_NEAR(unit->pos.z, 10, 1e-6);
    EXPECT_FALSE(unit->moving);
}

}  // namespace

namespace {

TEST(World, Hold_StopsEveryWalkerWhereItIs_NoneWalksUntilLetGo) {
    const WorldData data = OneMap(5, 20);
    World world(data, World::Options{});
    Heard heard;
    world.AddPlayer({MakeUnitId(UnitKind::Player, 1), "P"}, 1, {100, 100}, heard.Sink(), 0);
    std::int64_t t = 0;
    auto walking = [&] {
        int n = 0;
        for (const auto& m : *world.Monsters(1))
            n += m.moving ? 1 : 0;
        return n;
    };
    for (; t <= 60000 && walking() < 3; t += 100)
        world.Tick(t);
    const int walkers = walking();
    ASSERT_GE(walkers, 3);
    heard.stopped.clear();
    world.Hold(true, t);
    EXPECT_EQ(walking(), 0);
    EXPECT_EQ(heard.stopped.size(), static_cast<std::size_t>(walkers));
    std::vector<Ground> held;
    for (const auto& m : *world.Monsters(1))
        held.push_back(m.pos);
    heard.moved.clear();
    for (const std::int64_t end = t + 30000; t <= end; t += 100)
        world.Tick(t);
    EXPECT_TRUE(heard.moved.empty());
    for (std::size_t i = 0; i < held.size(); ++i) {
        EXPECT_EQ((*world.Monsters(1))[i].pos.x, held[i].x);
        EXPECT_EQ((*world.Monsters(1))[i].pos.z, held[i].z);
    }
    world.Hold(false, t);
    for (const std::int64_t end = t + 30000; t <= end; t += 100)
        world.Tick(t);
    EXPECT_FALSE(heard.moved.empty());
}

}  // namespace

namespace {

// A walking player is found in a portal where it stands now, not where it last reported from,
// within the slack a report is given (3 units).
TEST(World, PortalAt_ReckonsAWalkingPlayerOnFromItsLastReport) {
    WorldData data = OneMap(0, 0);
    MapInfo map;
    map.id = 2;
    map.portals.push_back({5, {40, 0}, 2, {0, 0}, 1, 0});
    data.AddMap(map);
    World world(data, World::Options{});
    const std::int64_t a = MakeUnitId(UnitKind::Player, 1);
    Heard heard;
    world.AddPlayer({a, "A"}, 2, {10, 0}, heard.Sink(), 0);
    EXPECT_EQ(world.PortalAt(a, 0), nullptr);
    ASSERT_TRUE(world.PlayerMove(a, {10, 0}, {60, 0}, 1000));
    // 6 units per second: at 34 after 4 s (out), at 37 after 4.5 s (in), and at its target, out
    // of the portal, later on.
    const struct {
        std::int64_t ms;
        bool inside;
    } cases[] = {{1000, false}, {5000, false}, {5500, true}, {20000, false}};
    for (const auto& c : cases)
        EXPECT_EQ(world.PortalAt(a, c.ms) != nullptr, c.inside) << c.ms;
    ASSERT_TRUE(world.PlayerStop(a, {41, 0}, 6100));
    EXPECT_NE(world.PortalAt(a, 90000), nullptr);
}

}  // namespace

namespace {

// Two roles entering on one born point stand apart, so that their names do not print over each
// other; the one entering and players elsewhere do not push it, and a third finds a spot of its own.
// NPCs push only when asked (a scripted player is set down clear of them).
TEST(World, FreeSpot_AnotherPlayerOnTheSpot_StepsAsideToTheNearestFreePoint) {
    const WorldData data = OneMap(0, 0);
    World world(data, World::Options{});
    Heard heard;
    const std::int64_t a = MakeUnitId(UnitKind::Player, 1), b = MakeUnitId(UnitKind::Player, 2),
                       c = MakeUnitId(UnitKind::Player, 3);
    const auto apart = [](Ground p, Ground q) { return std::hypot(p.x - q.x, p.z - q.z); };
    EXPECT_DOUBLE_EQ(world.FreeSpot(1, {20, 20}, a).x, 20);  // no one there
    world.AddPlayer({a, "A"}, 1, {20, 20}, heard.Sink(), 0);
    const Ground own = world.FreeSpot(1, {20, 20}, a);  // its own spot is free to itself
    EXPECT_DOUBLE_EQ(own.x, 20);
    EXPECT_DOUBLE_EQ(own.z, 20);
    const Ground second = world.FreeSpot(1, {20, 20}, b);
    EXPECT_GE(apart(second, {20, 20}), 4.0);
    EXPECT_LE(apart(second, {20, 20}), 5.5);
    world.AddPlayer({b, "B"}, 1, second, heard.Sink(), 0);
    const Ground third = world.FreeSpot(1, {20, 20}, c);
    EXPECT_GE(apart(third, {20, 20}), 4.0);
    EXPECT_GE(apart(third, second), 4.0);
    EXPECT_DOUBLE_EQ(world.FreeSpot(1, {60, 60}, c).x, 60);   // far from both
    EXPECT_DOUBLE_EQ(world.FreeSpot(99, {20, 20}, c).x, 20);  // a map the world lacks
    // The map's NPC stands at the origin.
    EXPECT_DOUBLE_EQ(world.FreeSpot(1, {1, 0}, c).x, 1);
    EXPECT_GE(apart(world.FreeSpot(1, {1, 0}, c, true), {0, 0}), 4.0);
}

// A crowd on a map brings its group spawns again, one round for as many players as the groups
// hold; a lone monster's spawn is never repeated, and a few players change nothing.
TEST(World, Crowd_MorePlayersThanGroupMonsters_TheGroupsSpawnAgain) {
    WorldData data = OneMap(5, 3);
    MapInfo second = *data.Map(1);
    second.spawns.push_back({7, {200, 200}, 0, 1});  // a lone monster
    data.AddMap(second);
    World world(data, World::Options{});
    EXPECT_EQ(world.MonsterCount(), 4u);
    std::vector<Heard> heard(7);
    const std::size_t want[] = {4, 4, 4, 7, 7, 7, 10};
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(world.AddPlayer({MakeUnitId(UnitKind::Player, i + 1), "P"}, 1, {100, 100},
                                    heard[static_cast<std::size_t>(i)].Sink(), 0));
        EXPECT_EQ(world.MonsterCount(), want[i]) << i + 1 << " players";
    }
    // Every new one stands within its group's spawn radius, and each player sees them all.
    for (const World::Unit& m : *world.Monsters(1))
        EXPECT_LE(std::hypot(m.pos.x - m.home.x, m.pos.z - m.home.z), m.radius + 1e-9);
    world.Tick(100);
    EXPECT_EQ(heard[0].appeared.size(), 9u + 6u);  // the groups and the other players; the rest is far
    // Players without a client (scripted) do not count.
    World quiet(data, World::Options{});
    for (int i = 0; i < 5; ++i)
        quiet.AddScriptedPlayer(1, "S", {100, 100}, 0);
    EXPECT_EQ(quiet.MonsterCount(), 4u);
}

// Leaving the middle of a map's list moves the players after it: each is still found by its id.
TEST(World, PlayerLeaves_TheOthersAreStillFoundMovedAndSeen) {
    const WorldData data = OneMap(0, 0);
    World world(data, World::Options{});
    Heard a, b, c;
    const std::int64_t ida = MakeUnitId(UnitKind::Player, 1), idb = MakeUnitId(UnitKind::Player, 2),
                       idc = MakeUnitId(UnitKind::Player, 3);
    world.AddPlayer({ida, "A"}, 1, {10, 0}, a.Sink(), 0);
    world.AddPlayer({idb, "B"}, 1, {12, 0}, b.Sink(), 0);
    world.AddPlayer({idc, "C"}, 1, {14, 0}, c.Sink(), 0);
    world.Tick(0);  // A sees the two who came after it
    world.RemovePlayer(idb);
    EXPECT_FALSE(world.HasPlayer(idb));
    EXPECT_EQ(world.PlayerMap(idb), 0);
    ASSERT_TRUE(world.PlayerPosition(idc).has_value());
    EXPECT_DOUBLE_EQ(world.PlayerPosition(idc)->x, 14);
    EXPECT_EQ(world.PlayerMap(idc), 1);
    EXPECT_EQ(a.gone, std::vector<std::int64_t>{idb});
    EXPECT_TRUE(world.PlayerMove(idc, {14, 0}, {16, 0}, 1000));
    EXPECT_EQ(a.moved, std::vector<std::int64_t>{idc});
    // Back on another spot, then off again: found anew each time.
    world.AddPlayer({idb, "B"}, 1, {20, 0}, b.Sink(), 2000);
    EXPECT_DOUBLE_EQ(world.PlayerPosition(idb)->x, 20);
    world.RemovePlayer(ida);
    EXPECT_DOUBLE_EQ(world.PlayerPosition(idb)->x, 20);
    EXPECT_DOUBLE_EQ(world.PlayerPosition(idc)->x, 14);
    EXPECT_EQ(world.PlayerCount(), 2u);
}

// A newcomer takes the place among the viewers that a leaver gave back: it is shown what it comes
// to see, not taken to have seen what the leaver saw, and the others hear of its moves.
TEST(World, ANewcomerInALeaversPlace_SeesWhatItsOwnViewHolds) {
    const WorldData data = OneMap(0, 1);
    World world(data, World::Options{});
    Heard a, b, c;
    const std::int64_t ida = MakeUnitId(UnitKind::Player, 1), idb = MakeUnitId(UnitKind::Player, 2),
                       idc = MakeUnitId(UnitKind::Player, 3);
    const std::int64_t npc = MakeUnitId(UnitKind::Npc, 1);
    world.AddPlayer({ida, "A"}, 1, {100, 100}, a.Sink(), 0);  // by the monster, far from the NPC
    world.AddPlayer({idc, "C"}, 1, {0, 5}, c.Sink(), 0);
    ASSERT_EQ(a.appeared.size(), 1u);
    const std::int64_t monster = a.appeared.front();
    world.RemovePlayer(ida);
    world.AddPlayer({idb, "B"}, 1, {0, 0}, b.Sink(), 1000);  // by the NPC, far from the monster
    EXPECT_EQ(b.appeared, (std::vector<std::int64_t>{npc, idc}));
    world.Tick(1000);  // the others see it from their next view update
    EXPECT_EQ(c.appeared.back(), idb);
    EXPECT_TRUE(world.PlayerMove(idb, {0, 0}, {3, 0}, 1500));
    EXPECT_EQ(c.moved, std::vector<std::int64_t>{idb});
    // It walks over to the monster: shown it, and the NPC and C go.
    EXPECT_TRUE(world.PlayerStop(idb, {95, 100}, 1'000'000));
    world.Tick(1'000'000);
    EXPECT_EQ(b.appeared.back(), monster);
    EXPECT_EQ(b.gone, (std::vector<std::int64_t>{npc, idc}));
}

// The pet walks after its master a step behind, stops at its side, and is brought to the master
// again (record and look) when the master comes onto a map.
TEST(World, Pets_FollowTheirMaster_StopBeside_AndComeAlongOntoAMap) {
    const WorldData data = OneMap(0, 0);
    World world(data, World::Options{});
    Frames master;
    const std::int64_t a = MakeUnitId(UnitKind::Player, 1);
    ASSERT_TRUE(world.AddPlayer({a, "A"}, 1, {0, 0}, master.Sink(), 0));
    world.Tick(0);
    const std::int64_t pet = world.AddPet(a, 8);
    ASSERT_TRUE(world.PlayerStop(a, {1, 0}, 200));
    world.Tick(300);
    EXPECT_TRUE(master.Of<ProtoNetWorkMessage::gs2c_pet_move_info>(GameCode::cmd_gs2c_pet_move_info).empty())
        << "a pet a step away walks nowhere";
    ASSERT_TRUE(world.PlayerMove(a, {1, 0}, {10, 0}, 400));
    ASSERT_TRUE(world.PlayerStop(a, {7, 0}, 1400));
    world.Tick(1500);
    const auto moves = master.Of<ProtoNetWorkMessage::gs2c_pet_move_info>(GameCode::cmd_gs2c_pet_move_info);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].id(), pet);
    EXPECT_EQ(moves[0].pos_x(), 0);
    EXPECT_EQ(moves[0].pos_infos().x(), ToWire(5.5));
    world.Tick(2500);
    const auto stops = master.Of<ProtoNetWorkMessage::gs2c_pet_stop_move>(GameCode::cmd_gs2c_pet_stop_move);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].pos_x(), ToWire(5.5));
    world.Tick(2600);
    EXPECT_EQ(master.Of<ProtoNetWorkMessage::gs2c_pet_stop_move>(GameCode::cmd_gs2c_pet_stop_move).size(),
              1u);
    // Onto the map again (a map change) somewhere else: the pet stands at the master's feet.
    ASSERT_TRUE(world.AddPlayer({a, "A"}, 1, {40, 0}, master.Sink(), 2700));
    const auto looks = master.Of<ProtoNetWorkMessage::gs2c_look_info_pet>(GameCode::cmd_gs2c_look_info_pet);
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[1].first(), 0);
    EXPECT_EQ(looks[1].x(), ToWire(40));
    EXPECT_EQ(master.Of<ProtoNetWorkMessage::gs2c_pet_info>(GameCode::cmd_gs2c_pet_info).size(), 2u);
}

}  // namespace
