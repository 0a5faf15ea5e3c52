#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/MessageId.h"

namespace refine_copy_road {

namespace P = ProtoNetWorkMessage;
constexpr int kPreEnter = static_cast<int>(P::GameCode::cmd_c2gs_pre_enter_copy_map);
constexpr int kPreEntered = static_cast<int>(P::GameCode::cmd_gs2c_pre_enter_copy_map);
constexpr int kInfo = static_cast<int>(P::GameCode::cmd_gs2c_refine_copy_info);
constexpr int kComplete = static_cast<int>(P::GameCode::cmd_gs2c_copy_complete);
constexpr int kMopup = static_cast<int>(P::GameCode::cmd_c2gs_refine_copy_mopup);
constexpr int kAward = static_cast<int>(P::GameCode::cmd_c2gs_refine_copy_award);
// The refine copy, its boss map, and the first stage and its boss.
constexpr int kRefineCopy = 9094, kRefineMap = 2020, kFirstStage = 1001, kFirstBoss = 20111;

const std::string kGrid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
const std::string kRefine = kUiAnchors + "Anchor(Center)/UIShenLianPanel/UIShenLian(Clone)/";
const std::string kTrial = kRefine + "ChuangTianGuan/";
const std::string kAutoFight = kUiAnchors + "Anchor(BottomRight)/RightButtons/GJ(Button)";

TEST(RefineCopyRoadTest, Explore) {
    const std::filesystem::path dir = "/tmp/refine5";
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
           << "picture " << (dir / "before.png").string() << "\n"
           << "dump " << (dir / "before.json").string() << "\n"
           << "tap " << kTrial << "Stages/S1 5\nwait 0.5\n"
           << "tap " << kTrial << "Goto 5\n"
           << "waittext 该关卡尚未开启 5\n"
           << "dump " << (dir / "closed.json").string() << "\n"
           << "tap " << kTrial << "Stages/S0 5\nwait 0.5\n"
           << "tap " << kTrial << "Goto 5\n"
           << "wait 40\n"
           << "dump " << (dir / "fought.json").string() << "\n"
           << "picture " << (dir / "fought.png").string() << "\n"
           << "wait 15\n"
           << "dump " << (dir / "later.json").string() << "\n"
           << "picture " << (dir / "later.png").string() << "\n"
           << "quit\n";
    const ClientRun run = road.Run("skyclimber", script.str(), 9000, 300000, {"--set", "autoFight=false", "--screenshot", (dir / "end.png").string()});
    std::ofstream(dir / "out.txt") << run.output;
    EXPECT_TRUE(PlayedThrough(run));
    log.Finish(true);
}

}  // namespace refine_copy_road
