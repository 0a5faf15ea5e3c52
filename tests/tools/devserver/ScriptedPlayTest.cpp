/*
 * Scripted clients log in to a game server over a connection, and the tests check the frames that
 * come back: entering a map, returning to role selection, walking through a portal and the
 * heartbeat echo. Most expectations are read from the realm's map data and role store, so they
 * follow the loaded data instead of repeating its numbers. World time is moved on by calling
 * TickNow with a chosen time. The requests depend on order: login first, then role creation,
 * enter_game and enter_map, before anything that needs the role to stand on a map.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "DevServerFixture.h"
#include "RoleRules.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_20xxx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

int Id(GameCode code) {
    return static_cast<int>(code);
}

// The radius is set in the constructor, which gtest runs before SetUp, so it is in place before
// any set-up or test body. With 70 the monsters at 56 units lie inside the view as soon as the
// hero enters.
class ScriptedPlayTest : public DevServerFixture {
protected:
    // The sample's first map has its monsters 56 units from the born point.
    ScriptedPlayTest() { viewRadius = 70; }
};

TEST_F(ScriptedPlayTest, LogInCreateEnter_SeesTheMapsUnitsAppearAndMonstersMove) {
    ScriptedClient client;
    ASSERT_TRUE(GameLogin(client, Road("player01")));
    std::int64_t hero = 0;
    ASSERT_EQ(Create(client, "Hero", 2, 0, &hero), kCreateOk);

    ProtoNetWorkMessage::c2gs_enter_game enter;
    enter.set_player_id(hero);
    client.Send(GameCode::cmd_c2gs_enter_game, enter);
    ASSERT_TRUE(client.Take(Id(GameCode::cmd_gs2c_reconnect_key)));
    // The reconnect key has been taken off already, so exactly the two entry frames may be left.
    // The size is asserted because both are then read by index.
    const auto frames = client.Drain(0);
    // The properties come before the entry reply.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].id, Id(GameCode::cmd_gs2c_player_property));
    EXPECT_EQ(frames[1].id, Id(GameCode::cmd_gs2c_enter_game_ret));
    ProtoNetWorkMessage::gs2c_player_property property;
    ASSERT_TRUE(property.ParseFromString(frames[0].body));
    EXPECT_EQ(property.player_id(), hero);
    EXPECT_EQ(property.career(), 2);
    ProtoNetWorkMessage::gs2c_enter_game_ret entered;
    ASSERT_TRUE(entered.ParseFromString(frames[1].body));
    EXPECT_EQ(entered.rolestate(), 0);
    const MapInfo* map = realm.data.Map(entered.map_data_id());
    ASSERT_NE(map, nullptr) << "map " << entered.map_data_id() << " has no MapDef row";
    // The message's y carries the map's z: positions on the wire are the ground plane, scaled by
    // ToWire.
    EXPECT_EQ(entered.x(), ToWire(map->born.x));
    EXPECT_EQ(entered.y(), ToWire(map->born.z));
    // Only a lower bound, as the exact moment of creation is not known here; a field left at 0
    // fails.
    EXPECT_GT(entered.createtime(), 1700000000);

    client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
    ProtoNetWorkMessage::gs2c_change_map change;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_change_map, change));
    EXPECT_EQ(change.map_id(), entered.map_data_id());
    // The map's NPCs and monsters come into view at once.
    std::set<std::int64_t> monsters;
    // Frames of other kinds are passed over, and the set counts a monster once even if it is
    // announced twice.
    for (const auto& frame : client.Drain(200)) {
        if (frame.id == Id(GameCode::cmd_gs2c_look_info_monster)) {
            ProtoNetWorkMessage::gs2c_look_info_monster look;
            ASSERT_TRUE(look.ParseFromString(frame.body));
            EXPECT_NE(realm.data.Monster(look.monster_data_id()), nullptr);
            EXPECT_EQ(KindOf(look.id()), static_cast<std::int64_t>(UnitKind::Monster));
            monsters.insert(look.id());
        }
    }
    // Only the first spawn group is counted, so this holds while exactly that group is in view
    // from the born point.
    EXPECT_EQ(monsters.size(), static_cast<std::size_t>(map->spawns.at(0).number));

    // Ten seconds of the server's clock, tick by tick.
    const std::int64_t start = GameServer::NowMs();
    // The ticks run from start + 100 to start + 10000 in steps of 100 ms. The time is passed in,
    // so the test does not have to wait for it.
    for (int i = 1; i <= 100; ++i)
        game->TickNow(start + i * 100);
    int moves = 0, stops = 0;
    for (const auto& frame : client.Drain(300)) {
        if (frame.id == Id(GameCode::cmd_gs2c_monster_move_info)) {
            ProtoNetWorkMessage::gs2c_monster_move_info move;
            ASSERT_TRUE(move.ParseFromString(frame.body));
            // A move may only name a monster that was announced on entry; the client could not
            // place any other id.
            EXPECT_TRUE(monsters.count(move.id()));
            ++moves;
        }
        stops += frame.id == Id(GameCode::cmd_gs2c_monster_stop_move);
    }
    // This compares totals: with three monsters, three moves are enough, even if one monster made
    // them all.
    EXPECT_GE(moves, static_cast<int>(monsters.size()));
    EXPECT_GT(stops, 0);

    // Another player, scripted on the server, comes into view beside the hero.
    const std::int64_t other = game->AddScriptedPlayer("游侠");
    ASSERT_NE(other, 0);
    // One step of 100 ms after the last tick of the loop, so the world's time keeps running
    // forward.
    game->TickNow(start + 10100);
    ProtoNetWorkMessage::gs2c_look_info_player look;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_look_info_player, look));
    EXPECT_EQ(look.id(), other);
    EXPECT_EQ(look.name(), "游侠");
}

TEST_F(ScriptedPlayTest, LeavingAndComingBack_ThePositionIsKept) {
    ScriptedClient client;
    const auto choice = Road("player02");
    ASSERT_TRUE(GameLogin(client, choice));
    std::int64_t hero = 0;
    ASSERT_EQ(Create(client, "Stayer", 1, 1, &hero), kCreateOk);
    ProtoNetWorkMessage::c2gs_enter_game enter;
    enter.set_player_id(hero);
    client.Send(GameCode::cmd_c2gs_enter_game, enter);
    ASSERT_TRUE(client.Take(Id(GameCode::cmd_gs2c_enter_game_ret)));
    client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
    ASSERT_TRUE(client.Take(Id(GameCode::cmd_gs2c_change_map)));
    // This is a copy of the role, so it still holds the starting position after the store has
    // taken the stop.
    const auto born = *realm.store.FindRole(hero);
    ProtoNetWorkMessage::c2gs_player_stop_move stop;
    // The store holds positions in wire units, so the offset is added without ToWire.
    stop.set_pos_x(born.x + 100000);
    stop.set_pos_y(born.y);
    client.Send(GameCode::cmd_c2gs_player_stop_move, stop);
    client.Send(GameCode::cmd_c2gs_return_select_role, ProtoNetWorkMessage::c2gs_return_select_role());
    ProtoNetWorkMessage::gs2c_return_select_role back;
    // The stop was sent first on the same connection, so once this reply is here the stop has been
    // handled and the store can be read.
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_return_select_role, back));
    ASSERT_EQ(back.player_list_size(), 1);
    EXPECT_EQ(realm.store.FindRole(hero)->x, born.x + 100000);

    client.Send(GameCode::cmd_c2gs_enter_game, enter);
    ProtoNetWorkMessage::gs2c_enter_game_ret entered;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_enter_game_ret, entered));
    EXPECT_EQ(entered.x(), born.x + 100000);
}

class PortalTest : public DevServerFixture {
protected:
    // Walks are reported in real time; a fast player reaches the portal at once.
    PortalTest() { playerSpeed = 10000; }
};

// The change takes two steps. The first request names the map being left and is answered with the
// destination and arrival point; the second names that destination and performs the change.
TEST_F(PortalTest, ThroughAPortal_ToTheMapItsRowNamesAtTheArrivalPortal) {
    ScriptedClient client;
    ASSERT_TRUE(GameLogin(client, Road("walker01")));
    std::int64_t hero = 0;
    ASSERT_EQ(Create(client, "Walker", 1, 1, &hero), kCreateOk);
    ProtoNetWorkMessage::c2gs_enter_game enter;
    enter.set_player_id(hero);
    client.Send(GameCode::cmd_c2gs_enter_game, enter);
    client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
    ASSERT_TRUE(client.Take(Id(GameCode::cmd_gs2c_change_map)));
    const int from = realm.store.FindRole(hero)->mapId;
    const MapInfo* map = realm.data.Map(from);
    // front() on an empty list is undefined, so the test stops here if the map has no portal.
    ASSERT_FALSE(map->portals.empty());
    const PortalSpot& portal = map->portals.front();
    const auto through = realm.data.Through(portal);
    ASSERT_TRUE(through);

    auto ask = [&](int mapId) {
        ProtoNetWorkMessage::c2gs_pre_changemap_at_transport request;
        request.set_map_data_id(mapId);
        client.Send(GameCode::cmd_c2gs_pre_changemap_at_transport, request);
        ProtoNetWorkMessage::gs2c_pre_changemap_at_transport reply;
        // EXPECT is used because a failing ASSERT returns without a value, which this lambda
        // cannot do. If no reply comes, the failure is recorded and ret stays 0.
        EXPECT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_changemap_at_transport, reply));
        return reply;
    };
    EXPECT_EQ(ask(from).ret(), 0);  // not standing in it
    // Walked there in stops no farther apart than the server's slack, which it takes at any pace:
    // one jump would be taken only once enough time had passed since the entry.
    const auto entered = realm.store.FindRole(hero);
    ASSERT_TRUE(entered);
    const double startX = FromWire(entered->x), startZ = FromWire(entered->y);
    const double dx = portal.at.x - startX, dz = portal.at.z - startZ;
    // Each step is shorter than 2 units: a distance of 9 gives 4 + 1 = 5 steps of 1.8. The added 1
    // also keeps the divisor above zero when the player already stands at the portal.
    const int steps = static_cast<int>(std::hypot(dx, dz) / 2.0) + 1;
    for (int i = 1; i <= steps; ++i) {
        ProtoNetWorkMessage::c2gs_player_stop_move stop;
        stop.set_pos_x(ToWire(startX + dx * i / steps));
        stop.set_pos_y(ToWire(startZ + dz * i / steps));
        client.Send(GameCode::cmd_c2gs_player_stop_move, stop);
    }
    EXPECT_EQ(ask(from + 1).ret(), 0);  // not the map it is on
    const auto go = ask(from);
    ASSERT_EQ(go.ret(), 1);
    EXPECT_EQ(go.map_data_id(), through->first);
    EXPECT_EQ(go.x(), ToWire(through->second.x));
    EXPECT_EQ(go.y(), ToWire(through->second.z));

    ProtoNetWorkMessage::c2gs_changemap_at_transport commit;
    commit.set_map_data_id(go.map_data_id());
    client.Send(GameCode::cmd_c2gs_changemap_at_transport, commit);
    ProtoNetWorkMessage::gs2c_change_map change;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_change_map, change));
    EXPECT_EQ(change.map_id(), go.map_data_id());
    // Read after the change_map reply, so the commit has been handled by then.
    const auto role = realm.store.FindRole(hero);
    EXPECT_EQ(role->mapId, go.map_data_id());
    EXPECT_EQ(role->x, go.x());
}

// A heartbeat whose time is below zero is an echo: a scripted client's mark that the server has
// answered all it sent. It goes back with its time after the next tick, once only, while a
// heartbeat sent after it is answered at once.
TEST_F(ScriptedPlayTest, AnEcho_GoesBackAfterTheNextTick_BehindWhatCameBefore) {
    ScriptedClient client;
    ASSERT_TRUE(GameLogin(client, Road("echo01")));
    ProtoNetWorkMessage::c2gs_heart_beat echo;
    echo.set_servertime(-7);
    client.Send(GameCode::cmd_c2gs_heart_beat, echo);
    // The default time is 0, which is not below zero, so this heartbeat is no echo and is answered
    // at once.
    client.Send(GameCode::cmd_c2gs_heart_beat, ProtoNetWorkMessage::c2gs_heart_beat());
    const auto before = client.Drain(200);
    // Exactly one frame: the echo was sent first but is still held, as the test has not ticked
    // yet.
    ASSERT_EQ(before.size(), 1u);
    ProtoNetWorkMessage::gs2c_servertime time;
    ASSERT_EQ(before[0].id, Id(GameCode::cmd_gs2c_servertime));
    ASSERT_TRUE(ProtoNetWorkMessage::Decode(time, before[0].body.data(), before[0].body.size()));
    EXPECT_GT(time.servertime(), 0);

    game->TickNow(GameServer::NowMs());
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_servertime, time));
    EXPECT_EQ(time.servertime(), -7);
    // A second tick must find nothing left to send, which shows that the echo was dropped once it
    // had gone out.
    game->TickNow(GameServer::NowMs() + 100);
    EXPECT_FALSE(client.Take(Id(GameCode::cmd_gs2c_servertime), 200));
}

}  // namespace
