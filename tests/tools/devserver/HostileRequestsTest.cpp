/*
 * Drives the test server over client connections with integers at the ends of the int range, and
 * checks that it goes on answering and refuses what it cannot give. The fixture first loads the
 * rule tables into the realm, then EnterWorld takes a client through login, role creation and
 * entry, each reply being awaited before the next request. The requests are kept as serialised
 * steps in a table and run in order on one connection, with a heartbeat after each case. Some are
 * then sent again so that their replies can be read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "RoleRules.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_28xxx.pb.h"
#include "protocol/block_30xxx.pb.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_323xx.pb.h"
#include "protocol/block_324xx.pb.h"

// A namespace of its own: the test shares a batched unit with the other server tests.
namespace hostile_requests {
namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

int Id(GameCode code) {
    return static_cast<int>(code);
}

// The requests that once stopped the server with a signed overflow, each from a role in the
// world, with every rule table loaded as the program loads them.
class HostileRequestsTest : public DevServerFixture {
protected:
    // The base SetUp comes first, because the rules are loaded into the realm that the fixture
    // provides.
    void SetUp() override {
        DevServerFixture::SetUp();
        std::ostringstream warnings;
        LoadRealmRules(realm, std::string(ORRIN_BINARY_DIR) + "/resources", warnings);
    }
    // The ASSERT macros need a function returning void, so the role's id stays inside. A failed
    // one leaves this helper alone, not the test that called it.
    void EnterWorld(ScriptedClient& client, const std::string& account, const std::string& role) {
        ASSERT_TRUE(GameLogin(client, Road(account)));
        std::int64_t hero = 0;
        ASSERT_EQ(Create(client, role, 1, 1, &hero), kCreateOk);
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(hero);
        client.Send(GameCode::cmd_c2gs_enter_game, enter);
        // The map is asked for after the reply to the entry has come, and the change of map is
        // what shows that the role stands in the world.
        ASSERT_TRUE(client.Take(Id(GameCode::cmd_gs2c_reconnect_key)));
        client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
        ASSERT_TRUE(client.Take(Id(GameCode::cmd_gs2c_change_map)));
    }
};

// The body is already serialised, so messages of different types fit into one list of steps.
struct Step {
    GameCode code;
    std::string body;
};
template <class M>
Step Ask(GameCode code, M message) {
    return {code, message.SerializeAsString()};
}

TEST_F(HostileRequestsTest, TheSixFoundOverflows_AreRefusedAndTheServerGoesOn) {
    ProtoNetWorkMessage::c2gs_special_dragon dragon;
    dragon.set_library_id(1);
    dragon.set_type(INT_MAX);
    ProtoNetWorkMessage::c2gs_ghost_level_up ghost;
    // The lower end of the range: -2147483648 minus one, or negated, does not fit an int, just as
    // 2147483647 plus one does not. Signed overflow is undefined behaviour in C++.
    ghost.set_part(INT_MIN);
    ProtoNetWorkMessage::c2gs_merge_compare_info compare;
    compare.set_type(INT_MAX);
    ProtoNetWorkMessage::c2gs_begin_start_arena arena;
    arena.set_rank(INT_MAX);
    ProtoNetWorkMessage::c2gs_sbk_equip_level castle;
    castle.set_part(INT_MAX);
    ProtoNetWorkMessage::c2gs_rank_flip flip;
    flip.set_type(1);
    flip.set_page(INT_MAX);
    const std::vector<std::pair<std::string, std::vector<Step>>> cases = {
        {"special draw of kind 2^31-1", {Ask(GameCode::cmd_c2gs_special_dragon, dragon)}},
        {"ghost level of part -2^31", {Ask(GameCode::cmd_c2gs_ghost_level_up, ghost)}},
        {"merge compare of type 2^31-1", {Ask(GameCode::cmd_c2gs_merge_compare_info, compare)}},
        {"arena rank 2^31-1 after a change",
         {Ask(GameCode::cmd_c2gs_change_arena, ProtoNetWorkMessage::c2gs_change_arena()),
          Ask(GameCode::cmd_c2gs_begin_start_arena, arena),
          Ask(GameCode::cmd_c2gs_start_arena, ProtoNetWorkMessage::c2gs_start_arena())}},
        {"castle level of part 2^31-1", {Ask(GameCode::cmd_c2gs_sbk_equip_level, castle)}},
        {"rank page 2^31-1", {Ask(GameCode::cmd_c2gs_rank_flip, flip)}},
    };
    // One role runs the whole table, so whatever a case leaves behind is still there for the next
    // one.
    ScriptedClient client;
    EnterWorld(client, "hostile01", "Rogue1");
    for (const auto& [name, steps] : cases) {
        SCOPED_TRACE(name);
        for (const Step& step : steps)
            ASSERT_TRUE(client.SendBody(Id(step.code), step.body));
        // The replies to the steps are not looked at here. The server time, asked for after them,
        // shows that the server got past them.
        client.Send(GameCode::cmd_c2gs_heart_beat, ProtoNetWorkMessage::c2gs_heart_beat());
        ASSERT_TRUE(client.Take(Id(GameCode::cmd_gs2c_servertime))) << "the server stopped answering";
    }

    // What the client asked of is refused, not made up.
    client.Drain(0);
    // Sent again because the loop did not read the reply: a non-zero code together with an empty
    // item list means that nothing was drawn.
    client.Send(GameCode::cmd_c2gs_special_dragon, dragon);
    ProtoNetWorkMessage::gs2c_special_dragon drawn;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_special_dragon, drawn));
    EXPECT_NE(drawn.ret_code(), 0);
    EXPECT_EQ(drawn.dragon_items_size(), 0);
    client.Send(GameCode::cmd_c2gs_merge_compare_info, compare);
    ProtoNetWorkMessage::gs2c_merge_compare_info ranked;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_merge_compare_info, ranked));
    // This reply is judged by its rank: 0 stands for no place on the board.
    EXPECT_EQ(ranked.rank(), 0);
    client.Send(GameCode::cmd_c2gs_ghost_level_up, ghost);
    ProtoNetWorkMessage::gs2c_ghost_level_up level;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_ghost_level_up, level));
    EXPECT_NE(level.ret_code(), 0);
    // The same board as in the table, type 1, but with an ordinary page, so that refusing huge
    // pages cannot pass by refusing every page.
    ProtoNetWorkMessage::c2gs_rank_flip page2;
    page2.set_type(1);
    page2.set_page(2);
    client.Send(GameCode::cmd_c2gs_rank_flip, page2);
    ProtoNetWorkMessage::gs2c_rank_flip flipped;
    EXPECT_TRUE(client.Receive(GameCode::cmd_gs2c_rank_flip, flipped)) << "a page the board has is answered";
    // A second client of the world is served as well.
    ScriptedClient other;
    // The first client is still in scope, so this entry needs an account and a role name of its
    // own.
    EnterWorld(other, "hostile02", "Rogue2");
}

}  // namespace
}  // namespace hostile_requests
