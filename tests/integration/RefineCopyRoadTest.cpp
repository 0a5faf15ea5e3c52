#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/MessageId.h"

namespace refine_copy_road {

namespace P = ProtoNetWorkMessage;
constexpr int kPreEnter = static_cast<int>(P::GameCode::cmd_c2gs_pre_enter_copy_map);
constexpr int kPreEntered = static_cast<int>(P::GameCode::cmd_gs2c_pre_enter_copy_map);
constexpr int kInfo = static_cast<int>(P::GameCode::cmd_gs2c_refine_copy_info);
constexpr int kComplete = static_cast<int>(P::GameCode::cmd_gs2c_copy_complete);
// The refine copy, its boss map, and the first stage and its boss.
constexpr int kRefineCopy = 9094, kRefineMap = 2020, kFirstStage = 1001, kFirstBoss = 20101;

const std::string kGrid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
const std::string kRefine = kUiAnchors + "Anchor(Center)/UIShenLianPanel/UIShenLian(Clone)/";

// A new role opens the refining window's trial tab and challenges its first stage: the client
// enters the trial's boss map, where the stage's boss stands; its fall ends the copy and the
// server's record names the stage cleared, the challenges untouched.
TEST(RefineCopyRoadTest, TheFirstStageChallenged_ItsBossFalls_TheStageIsCleared) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 3\n"
           << "tap " << kGrid << "ShenLian 10\n"
           << "waitfor " << kRefine << "Tabs/T2 20\n"
           << "wait 1\n"
           << "tap " << kRefine << "Tabs/T2 5\n"
           << "waittext 青石关 10\n"
           << "wait 1\n"
           << "tap " << kRefine << "ChuangTianGuan/Goto 5\n"
           << "wait 20\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = road.Run("skyclimber", script.str(), 6000, 200000, {"--set", "autoFight=false"});
    });
    bool slain = false;
    if (server.WaitForCount("recv game " + std::to_string(kPreEnter), 1, 150000) >= 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(6000));
        server.Command("slay " + std::to_string(kFirstBoss) + " 1");
        slain = !server.WaitFor("ok slay", 10000).empty();
    }
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_TRUE(slain) << "the stage's boss stands in the copy";
    EXPECT_TRUE(run.Printed("arrived on map " + std::to_string(kRefineMap))) << run.output;

    const auto asked = log.Of("recv", kPreEnter);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].value("copy_id", 0), kRefineCopy);
    EXPECT_EQ(asked[0].value("boss_data_id", 0), kFirstStage);
    const auto granted = log.Of("send", kPreEntered);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].value("ret", 0), 1);
    EXPECT_EQ(log.Of("send", kComplete).size(), 1u) << "the boss's fall ends the copy";
    const auto records = log.Of("send", kInfo);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().value("cur_copy_id", 0), kFirstStage);
    EXPECT_EQ(records.back().value("challenge_cnt", 0), 3) << "a first clear takes no challenge";
    log.Finish(HasFailure());
}

}  // namespace refine_copy_road
