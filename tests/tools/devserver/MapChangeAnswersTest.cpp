/*
 * Drives a scripted client against the dev server and checks how a role changes map. Most moves
 * take two steps: a first-phase request is answered with the destination, then a commit moves the
 * role and brings the change-map confirmation; a line change needs a single request. Each test
 * begins with Enter, which puts a new role in the world and records its map in home. Replies are
 * taken off the client as they are checked, so the order of sends and receives matters, and the
 * realm's store is read to see where the server really holds the role.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Controls.h"
#include "DevServerFixture.h"
#include "HttpServer.h"
#include "RoleRules.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

// Take wants a plain integer id, while Send and Receive accept the GameCode itself.
int Id(GameCode code) {
    return static_cast<int>(code);
}

// A role in the world of the sample's first map.
class MapChangeAnswersTest : public DevServerFixture {
protected:
    // An ASSERT that fails in here ends only this helper, not the calling test, which would go on
    // with hero or home still 0.
    void Enter(const std::string& account, const std::string& name) {
        ASSERT_TRUE(GameLogin(client, Road(account)));
        ASSERT_EQ(Create(client, name, 1, 1, &hero), kCreateOk);
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(hero);
        client.Send(GameCode::cmd_c2gs_enter_game, enter);
        client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
        // Taking the entry's own confirmation here keeps later waits for the same message from
        // matching it instead of the answer to their own request.
        ASSERT_TRUE(client.Take(Id(GameCode::cmd_gs2c_change_map)));
        home = realm.store.FindRole(hero)->mapId;
    }
    // The other sample map.
    int Other() const {
        // Picks the first map in the container's order that is not home; 0 means the sample has no
        // second map.
        for (const auto& [id, map] : realm.data.maps())
            if (id != home)
                return id;
        return 0;
    }

    ScriptedClient client;
    std::int64_t hero = 0;
    // Set once by Enter; it does not follow the role when a test moves it.
    int home = 0;
};

// Each first phase names the map and the point, and its commit moves the role there and confirms.
TEST_F(MapChangeAnswersTest, FirstPhasesAndCommitsMoveTheRole) {
    Enter("shoes01", "Flyer");
    const int field = Other();
    ASSERT_NE(field, 0);

    ProtoNetWorkMessage::c2gs_pre_transfer_shoes shoes;
    shoes.set_map_data_id(field);
    shoes.set_x(300000);
    shoes.set_y(400000);
    shoes.set_use_type(7);
    shoes.set_line_id(2);
    client.Send(GameCode::cmd_c2gs_pre_transfer_shoes, shoes);
    ProtoNetWorkMessage::gs2c_pre_transfer_shoes go;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_transfer_shoes, go));
    EXPECT_EQ(go.ret_code(), 0);
    EXPECT_EQ(go.map_data_id(), field);
    EXPECT_EQ(go.x(), 300000);
    EXPECT_EQ(go.use_type(), 7);
    EXPECT_EQ(go.line_id(), 2);
    // The commit names only the map. The x of 300000 found in the store afterwards therefore comes
    // from the first phase, which the server has to remember between the two messages.
    ProtoNetWorkMessage::c2gs_transfer_shoes commit;
    commit.set_map_data_id(field);
    client.Send(GameCode::cmd_c2gs_transfer_shoes, commit);
    ProtoNetWorkMessage::gs2c_change_map change;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_change_map, change));
    EXPECT_EQ(change.map_id(), field);
    EXPECT_EQ(realm.store.FindRole(hero)->mapId, field);
    EXPECT_EQ(realm.store.FindRole(hero)->x, 300000);

    // An id outside the sample is refused in the same reply type, with a non-zero code. No commit
    // follows, so the role stays on field for the next step.
    ProtoNetWorkMessage::c2gs_pre_transfer_shoes nowhere;
    nowhere.set_map_data_id(424242);
    client.Send(GameCode::cmd_c2gs_pre_transfer_shoes, nowhere);
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_transfer_shoes, go));
    EXPECT_NE(go.ret_code(), 0);

    // Leaving a copy goes back to the first map.
    client.Send(GameCode::cmd_c2gs_pre_leave_copy_map, ProtoNetWorkMessage::c2gs_pre_leave_copy_map());
    ProtoNetWorkMessage::gs2c_pre_leave_copy_map back;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_leave_copy_map, back));
    // The reply's copy_id carries a map id here, the same one the confirmation names after the
    // commit.
    EXPECT_EQ(back.copy_id(), realm.data.DefaultMap());
    client.Send(GameCode::cmd_c2gs_leave_copy_map, ProtoNetWorkMessage::c2gs_leave_copy_map());
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_change_map, change));
    EXPECT_EQ(change.map_id(), realm.data.DefaultMap());

    // An NPC transport to an NPC of the sample lands beside it.
    const MapInfo* fieldMap = realm.data.Map(field);
    // Prefers an NPC on field and falls back to home's map. Either lookup may give null, so the
    // pointer and its NPC list are checked before front() is used.
    const MapInfo* withNpc = fieldMap && !fieldMap->npcs.empty() ? fieldMap : realm.data.Map(home);
    ASSERT_TRUE(withNpc && !withNpc->npcs.empty());
    ProtoNetWorkMessage::c2gs_pre_transport_by_npc npc;
    npc.set_to_npc_data_id(withNpc->npcs.front().npcId);
    client.Send(GameCode::cmd_c2gs_pre_transport_by_npc, npc);
    ProtoNetWorkMessage::gs2c_pre_transport_by_npc byNpc;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_transport_by_npc, byNpc));
    // Success is 1 in this reply, whereas the shoes' ret_code uses 0.
    EXPECT_EQ(byNpc.ret(), 1);
    EXPECT_EQ(byNpc.map_data_id(), withNpc->id);
    client.Send(GameCode::cmd_c2gs_transport_by_npc, ProtoNetWorkMessage::c2gs_transport_by_npc());
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_change_map, change));
    EXPECT_EQ(change.map_id(), withNpc->id);
}

// Lines: three, all open; a line change keeps the map and confirms the new line.
TEST_F(MapChangeAnswersTest, LinesAndLineChange) {
    Enter("lines01", "Liner");
    client.Send(GameCode::cmd_c2gs_get_lines, ProtoNetWorkMessage::c2gs_get_lines());
    ProtoNetWorkMessage::gs2c_get_lines lines;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_get_lines, lines));
    EXPECT_EQ(lines.lines(), 3);
    EXPECT_EQ(lines.line_infos_size(), 3);
    // There is no first phase for a line: this one request is answered directly by the change-map
    // confirmation.
    ProtoNetWorkMessage::c2gs_change_line line;
    line.set_line_id(2);
    client.Send(GameCode::cmd_c2gs_change_line, line);
    ProtoNetWorkMessage::gs2c_change_map change;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_change_map, change));
    EXPECT_EQ(change.map_id(), home);
    EXPECT_EQ(change.line_id(), 2);
}

// The controls: the next confirmation withheld, a first phase answered twice, a confirmation
// unasked, and a fly-shoe reply pushed whose commit is honoured.
TEST_F(MapChangeAnswersTest, Controls) {
    Enter("controls01", "Knobs");
    HttpServer http(nullptr);
    // The commands below are run by direct calls, not over HTTP; the server object is there
    // because Controls takes one.
    Controls controls(*login, *game, http);
    const int field = Other();

    EXPECT_EQ(controls.Run("withhold-change-map"), "ok withhold-change-map");
    ProtoNetWorkMessage::c2gs_change_line line;
    line.set_line_id(3);
    client.Send(GameCode::cmd_c2gs_change_line, line);
    EXPECT_FALSE(client.Take(Id(GameCode::cmd_gs2c_change_map), 300));
    // The identical request is confirmed this time, which shows that the control swallows one
    // confirmation and is then spent.
    client.Send(GameCode::cmd_c2gs_change_line, line);
    EXPECT_TRUE(client.Take(Id(GameCode::cmd_gs2c_change_map)));

    EXPECT_EQ(controls.Run("duplicate-first-phase"), "ok duplicate-first-phase");
    // None of these first phases is committed, so the role is still on home when the next control
    // is tried.
    ProtoNetWorkMessage::c2gs_pre_transfer_shoes shoes;
    shoes.set_map_data_id(field);
    client.Send(GameCode::cmd_c2gs_pre_transfer_shoes, shoes);
    EXPECT_TRUE(client.Take(Id(GameCode::cmd_gs2c_pre_transfer_shoes)));
    EXPECT_TRUE(client.Take(Id(GameCode::cmd_gs2c_pre_transfer_shoes)));
    client.Send(GameCode::cmd_c2gs_pre_transfer_shoes, shoes);
    EXPECT_TRUE(client.Take(Id(GameCode::cmd_gs2c_pre_transfer_shoes)));
    EXPECT_FALSE(client.Take(Id(GameCode::cmd_gs2c_pre_transfer_shoes), 300)) << "only the next one twice";

    // With 0 for the map, the confirmation names the role's present map.
    EXPECT_EQ(controls.Run("change-map 0 2"), "ok change-map");
    ProtoNetWorkMessage::gs2c_change_map unasked;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_change_map, unasked));
    EXPECT_EQ(unasked.map_id(), home);

    // A refusal echoes the whole command, while success returns just its name. Had the unknown map
    // been pushed all the same, the map check on the next shoes reply would catch it.
    EXPECT_EQ(controls.Run("transfer 424242"), "bad transfer 424242");
    EXPECT_EQ(controls.Run("transfer " + std::to_string(field)), "ok transfer");
    ProtoNetWorkMessage::gs2c_pre_transfer_shoes pushed;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_transfer_shoes, pushed));
    EXPECT_EQ(pushed.map_data_id(), field);
    EXPECT_EQ(pushed.ret_code(), 0);
    ProtoNetWorkMessage::c2gs_transfer_shoes commit;
    commit.set_map_data_id(field);
    client.Send(GameCode::cmd_c2gs_transfer_shoes, commit);
    ProtoNetWorkMessage::gs2c_change_map change;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_change_map, change));
    EXPECT_EQ(change.map_id(), field);
    // A confirmation alone does not prove a move, as the unasked one above shows, so the stored
    // map is checked too.
    EXPECT_EQ(realm.store.FindRole(hero)->mapId, field);
}

}  // namespace
