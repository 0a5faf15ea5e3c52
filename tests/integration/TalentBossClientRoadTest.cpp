#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/MessageId.h"

namespace {

namespace P = ProtoNetWorkMessage;
constexpr int kTalentAsk = static_cast<int>(P::GameCode::cmd_c2gs_talent_boss_info);
constexpr int kTalentInfo = static_cast<int>(P::GameCode::cmd_gs2c_talent_boss_info);
constexpr int kRefresh = static_cast<int>(P::GameCode::cmd_c2gs_refresh_talent_boss);
constexpr int kRefreshed = static_cast<int>(P::GameCode::cmd_gs2c_refresh_talent_boss);
// The local server deals these two talent bosses in turn.
constexpr int kFirstBoss = 20003;
constexpr int kSecondBoss = 20004;

const std::string kHub = kUiAnchors + "Anchor(Center)/UIWorldBoss/UIWorldBoss(Clone)/";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";

// The real client opens the boss hub from the HUD on its talent tab, which shows the boss the
// server dealt; the refresh control asks first, and once confirmed the server's next boss comes
// onto the card.
TEST(TalentBossClientRoadTest, TalentTab_ShowsTheServersBoss_ConfirmedRefreshDealsTheNext) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    // The talent boss opens at level 50.
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), {"--start-level", "50"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string tab = kHub + "RightContent/TianFuBoss/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 10\n"
           << "waitfor " << kHub << "LeftTabs/TabList/Grid/TianFuBossButton 30\n"
           << "wait 2\n"
           << "tap " << kHub << "LeftTabs/TabList/Grid/TianFuBossButton 10\n"
           << "waittext 半兽勇士 20\n"
           << "wait 1\n"
           << "tap " << tab << "Bottom/refreshButton 10\n"
           << "tap " << kHint << "Right 10\n"
           << "waittext 魔王 20\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("talent", script.str(), 6000, 200000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);

    EXPECT_GE(log.Of("recv", kTalentAsk).size(), 1u) << "the talent state is asked for after the entry";
    const auto info = log.Of("send", kTalentInfo);
    ASSERT_GE(info.size(), 1u);
    EXPECT_EQ(info[0].value("info", nlohmann::json::object()).value("boss_id", 0), kFirstBoss);
    EXPECT_EQ(log.Of("recv", kRefresh).size(), 1u) << "one refresh, after the confirmation";
    const auto refreshed = log.Of("send", kRefreshed);
    ASSERT_EQ(refreshed.size(), 1u);
    EXPECT_EQ(refreshed[0].value("boss_id", 0), kSecondBoss);
    log.Finish(HasFailure());
}

}  // namespace
