#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "RoleRules.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_30xxx.pb.h"

namespace {

using ProtoNetWorkMessage::GameCode;

// The arena's rivals carry the combat power a role of their level reads as its own: at levels the
// property table has rows for and past its last one (where it once read 11), a rival a level below
// the player is weaker than the player, one two levels above stronger, and power rises with level.
class ArenaRivalPowerTest : public DevServerFixture {};

TEST_F(ArenaRivalPowerTest, ARivalsPower_IsWhatARoleOfItsLevelReadsAsItsOwn) {
    for (const int level : {10, 81}) {
        SCOPED_TRACE(level);
        realm.startLevel = level;
        DevServer::ScriptedClient client;
        std::int64_t hero = 0;
        ASSERT_TRUE(GameLogin(client, Road("arena" + std::to_string(level))));
        ASSERT_EQ(Create(client, "Lv" + std::to_string(level), 1, 1, &hero), DevServer::kCreateOk);
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(hero);
        client.Send(GameCode::cmd_c2gs_enter_game, enter);
        ProtoNetWorkMessage::gs2c_player_property own;
        ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_player_property, own));
        ASSERT_EQ(own.level(), level);
        client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
        ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));
        client.Send(GameCode::cmd_c2gs_open_arena, ProtoNetWorkMessage::c2gs_open_arena());
        ProtoNetWorkMessage::gs2c_open_arena arena;
        ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_open_arena, arena));
        ASSERT_EQ(arena.players_size(), 3);
        for (const auto& rival : arena.players()) {
            SCOPED_TRACE(rival.level());
            if (rival.level() < level)
                EXPECT_LT(rival.fight(), own.fight());
            else if (rival.level() > level)
                EXPECT_GT(rival.fight(), own.fight());
            else
                EXPECT_EQ(rival.fight(), own.fight()) << "the same level, nothing worn";
            EXPECT_GT(rival.fight(), 100 * level / 10);
        }
    }
}

}  // namespace
