#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "DevServerFixture.h"
#include "MagicRefineServer.h"
#include "RoleRules.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_323xx.pb.h"

// A namespace of its own: the test shares a batched unit with the other server tests.
namespace refine_copy_entry {
namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

constexpr int kRefineCopy = 9094, kFirstBoss = 20111;

// A new role in the world, with every rule table loaded as the program loads them.
class RefineCopyEntryTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        std::ostringstream warnings;
        LoadRealmRules(realm, std::string(ORRIN_BINARY_DIR) + "/resources", warnings);
        ASSERT_TRUE(GameLogin(client, Road("climber")));
        std::int64_t hero = 0;
        ASSERT_EQ(Create(client, "攀天客", 1, 1, &hero), kCreateOk);
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(hero);
        client.Send(GameCode::cmd_c2gs_enter_game, enter);
        ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_reconnect_key)));
        client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
        ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));
    }
    // The entry's verdict for a stage (1 grants); the floating line that came with it, if any.
    int Ask(int stage, ProtoNetWorkMessage::gs2c_chat_system* line) {
        client.Drain(50);  // the lines of the entry before
        ProtoNetWorkMessage::c2gs_pre_enter_copy_map ask;
        ask.set_copy_id(kRefineCopy);
        ask.set_enter_type(1);
        ask.set_boss_data_id(stage);
        client.Send(GameCode::cmd_c2gs_pre_enter_copy_map, ask);
        ProtoNetWorkMessage::gs2c_pre_enter_copy_map reply;
        if (!client.Receive(GameCode::cmd_gs2c_pre_enter_copy_map, reply))
            return -1;
        if (reply.ret() != 1)
            EXPECT_TRUE(client.Receive(GameCode::cmd_gs2c_chat_system, *line, 500)) << "no line says why";
        return reply.ret();
    }
    ScriptedClient client;
};

// The entry to a stage not open is refused, and a floating line says why: a stage past the next
// one, or a role below the stage's boss. The stage open to the role is entered and its boss's fall
// clears it; the next stage then waits for the role's level.
TEST_F(RefineCopyEntryTest, AStageNotOpen_IsRefusedWithItsLine_TheOpenOneIsFought) {
    ProtoNetWorkMessage::gs2c_chat_system line;
    EXPECT_NE(Ask(1002, &line), 1) << "beyond the next stage";
    EXPECT_EQ(line.code(), MagicRefineServer::kClosedLine);
    EXPECT_EQ(line.display_type(), 1);

    ASSERT_EQ(Ask(1001, &line), 1);
    ProtoNetWorkMessage::c2gs_enter_copy_map enter;
    enter.set_copy_id(kRefineCopy);
    client.Send(GameCode::cmd_c2gs_enter_copy_map, enter);
    client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
    ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));
    ASSERT_TRUE(game->Slay(kFirstBoss, 1));
    ProtoNetWorkMessage::gs2c_refine_copy_info info;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_refine_copy_info, info));
    EXPECT_EQ(info.cur_copy_id(), 1001);
    client.Send(GameCode::cmd_c2gs_pre_leave_copy_map, ProtoNetWorkMessage::c2gs_pre_leave_copy_map());
    client.Send(GameCode::cmd_c2gs_leave_copy_map, ProtoNetWorkMessage::c2gs_leave_copy_map());
    client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
    ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));

    // The control's fall brought no experience: the role is still below 黑风岭's boss.
    line.Clear();
    EXPECT_NE(Ask(1002, &line), 1);
    EXPECT_EQ(line.code(), MagicRefineServer::kLevelLine);
    ASSERT_EQ(line.args_size(), 2);
    EXPECT_EQ(line.args(0).common_str(), "黑风岭");
    EXPECT_EQ(line.args(1).common_str(), "3");
    ASSERT_TRUE(game->GiveExp(500));
    EXPECT_EQ(Ask(1002, &line), 1) << "at level 3";
}

}  // namespace
}  // namespace refine_copy_entry
