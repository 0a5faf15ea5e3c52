#include <gtest/gtest.h>

#include <string>

#include "DevServerProcess.h"
#include "InWorldRoad.h"
#include "ScriptedClient.h"
#include "core/GameGlobalData.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "login/ChoiceRoleData.h"
#include "net/MapServer.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "protocol/block_321xx.pb.h"
#include "tasks/ChengJiuManager.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

// The sample medal rows: 200 honour for the first step, 500 for the second.
constexpr int kFirstStep = 200;
constexpr int kStartHonour = 600;

// The client's own handlers and records against the local server: the role enters with the
// server's honour, which is also the gold book's amount; a medal level-up spends it and the
// client follows the pushed honour; a step it cannot pay is refused, which ends a one-key run.
class MedalRoadTest : public InWorldRoadTest {
protected:
    void SetUp() override {
        InWorldRoadTest::SetUp();
        ASSERT_GT(server.gamePort(), 0);
        EnterWorld(server, "medal", "Medo");
        ASSERT_FALSE(HasFatalFailure());
        UIEM::instance().AddEvent(UIEventEnum::RemoveMedalOneKeyLvUpOn, this, nullptr, [this] { ++stops; });
    }
    void TearDown() override {
        UIEM::instance().RemoveEvent(UIEventEnum::RemoveMedalOneKeyLvUpOn, this, nullptr);
        NetTest::TearDown();
    }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    static void LevelUp() {
        ProtoNetWorkMessage::c2gs_medal_level_up request;
        request.set_item_id(1);
        request.set_pos(0);
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_medal_level_up);
    }

    DevServerProcess server;
    int stops = 0;
};

TEST_F(MedalRoadTest, ALevelUpSpendsTheServersHonour_AStepTooDearIsRefused) {
    ASSERT_TRUE(FrameUntil([] { return Player().m_goldBook == kStartHonour; }, 600))
        << "honour at entry: " << Player().m_goldBook;
    EXPECT_EQ(UICimeliaDataMgr::instance().MyCimeliaOwn[eCimeliaType::GoldBook], kStartHonour);

    LevelUp();
    ASSERT_TRUE(FrameUntil([] { return Player().m_info.m_honor == kStartHonour - kFirstStep; }, 600))
        << "honour after a level-up: " << Player().m_info.m_honor;
    EXPECT_EQ(stops, 0) << "a level-up done keeps a one-key run going";
    EXPECT_EQ(Player().m_goldBook, kStartHonour - kFirstStep);

    LevelUp();
    ASSERT_TRUE(FrameUntil([this] { return stops == 1; }, 600)) << "400 left, the next step costs 500";
    EXPECT_EQ(Player().m_info.m_honor, kStartHonour - kFirstStep);
}

// The achievement medal a role gains is the one it wears from then on: the local server keeps it and
// sends it with the next entry's record, and the achievement manager (read by the medal window and
// the character window's medal slot) holds it again after a logout forgot it.
TEST_F(MedalRoadTest, GainedMedal_WornAgainAtTheNextEntry) {
    constexpr int kMedal = 1;
    ASSERT_TRUE(FrameUntil([] { return Player().m_goldBook == kStartHonour; }, 600)) << "the entry's record";
    EXPECT_EQ(ChengJiuManager::instance().currentChengJiuId, 0) << "a new role wears none";
    ProtoNetWorkMessage::c2gs_get_medal gain;
    gain.set_id(kMedal);
    MapServer::instance().Send(&gain, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_medal);
    ASSERT_EQ(server.WaitForCount("recv game 32125", 1, 5000), 1);
    FrameUntil([] { return false; }, 30);

    // A logout forgets the worn medal; the next entry brings it back.
    ChengJiuManager::instance().Destroy();
    Player().m_goldBook = 0;
    ProtoNetWorkMessage::c2gs_enter_game enter;
    enter.set_player_id(roleId);
    MapServer::instance().Send(&enter, ProtoNetWorkMessage::GameCode::cmd_c2gs_enter_game);
    ASSERT_TRUE(FrameUntil([] { return ChengJiuManager::instance().currentChengJiuId != 0; }, 600))
        << "no medal at the second entry";
    EXPECT_EQ(ChengJiuManager::instance().currentChengJiuId, kMedal);
}

}  // namespace
