#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "RoleRules.h"
#include "protocol/block_12xxx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

struct Threshold {
    double ms;
    bool writes;
};

// The tick's account of itself: over the threshold one line a tick with every phase and what the
// world did in it; at or under it, or with no threshold, nothing.
class SlowTickTest : public DevServerFixture, public ::testing::WithParamInterface<Threshold> {
protected:
    void SetUp() override {
        slowTickMs = GetParam().ms;
        DevServerFixture::SetUp();
    }
};

TEST_P(SlowTickTest, ATickOverTheThreshold_TellsWhereItsTimeWent) {
    ScriptedClient client;
    ASSERT_TRUE(GameLogin(client, Road("slow01")));
    std::int64_t hero = 0;
    ASSERT_EQ(Create(client, "Tia", 1, 0, &hero), kCreateOk);
    ProtoNetWorkMessage::c2gs_enter_game enter;
    enter.set_player_id(hero);
    client.Send(GameCode::cmd_c2gs_enter_game, enter);
    client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
    ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));
    client.Drain(200);
    const MapInfo* town = realm.data.Map(realm.data.DefaultMap());
    ASSERT_NE(town, nullptr);
    // Two monsters come up beside the role: the next tick shows it both.
    ASSERT_NE(game->SpawnMonster(20001, town->born.x + 2, town->born.z, 0), 0);
    ASSERT_NE(game->SpawnMonster(20001, town->born.x, town->born.z + 2, 0), 0);
    game->TickNow(GameServer::NowMs());
    game->TickNow(GameServer::NowMs());
    if (!GetParam().writes) {
        EXPECT_TRUE(logLines.empty()) << logLines.front();
        return;
    }
    ASSERT_EQ(logLines.size(), 2u);
    const std::string& line = logLines.front();
    EXPECT_EQ(line.rfind("slow-tick ", 0), 0u) << line;
    for (const char* part : {"world ", "combat ", "pay ", "bosses ", "roles ", "echoes ", "writes ", "; cpu ",
                             "faults ", "preempted", "views ", "players 1,", "looks 2,", "clients 1"})
        EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
    // Seen once, a unit is not looked at again.
    EXPECT_NE(logLines.back().find("looks 0,"), std::string::npos) << logLines.back();
}

INSTANTIATE_TEST_SUITE_P(Thresholds, SlowTickTest,
                         ::testing::Values(Threshold{1e-6, true}, Threshold{0, false},
                                           Threshold{1e6, false}));

}  // namespace
