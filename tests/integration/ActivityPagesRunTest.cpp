#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace {

const std::string kGrid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";

// What the dump shows under a prefix: the shown objects' labels, sprites and bars by path (a
// later clone of a name overwrites an earlier one; `all` keeps every shown label).
struct Shown {
    std::map<std::string, std::string> label;
    std::map<std::string, std::string> sprite;
    std::map<std::string, double> progress;
    std::vector<std::string> labels;
    bool Has(const std::string& path) const { return label.count(path) || sprite.count(path); }
};

Shown Read(const nlohmann::json& tree, const std::string& prefix) {
    Shown out;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(prefix, 0) != 0 || !e.value("activeInHierarchy", false))
            continue;
        const std::string rest = path.substr(prefix.size());
        if (e.contains("label")) {
            out.label[rest] = e.value("label", std::string());
            out.labels.push_back(out.label[rest]);
        }
        if (e.contains("sprite"))
            out.sprite[rest] = e.value("sprite", std::string());
        if (e.contains("progress"))
            out.progress[rest] = e.value("progress", 0.0);
    }
    return out;
}

std::string Tail(const std::string& text) {
    return text.substr(text.size() > 3000 ? text.size() - 3000 : 0);
}

// The real client opens the daily goals from the HUD once the player has done a goal to its most
// (3 completions of 10): the liveness bar of the all-play window is filled to the day's liveness
// on the scale its boxes stand on (30 of the dearest box's 100), its number reads 30, and the
// boxes stand along it, the one of 20 claimable and the one of 60 not yet.
TEST(ActivityPagesRunTest, DailyGoalsWindow_TheLivenessBarFilled) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string window = kUiAnchors + "Anchor(Center)/UIAllPlayActivity/UIAllPlayActivity(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kGrid << "DailyGoals 10\n"
           << "waitfor " << window << "Liveness/Number 30\n"
           << "wait 2\nquit\n";
    ClientRun run;
    std::thread player([&] { run = road.Run("liveness", script.str(), 3000, 150000); });
    const bool entered = server.WaitForCount("recv game 32020", 1, 120000) >= 1;
    if (entered)
        server.Command("daily-goal 5 3");
    player.join();
    ASSERT_TRUE(entered) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << Tail(run.output);

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const Shown shown = Read(tree, window + "Liveness/");
    EXPECT_EQ(shown.label.count("Number") ? shown.label.at("Number") : "<none>", "30");
    ASSERT_TRUE(shown.progress.count("Bar")) << "the bar is shown";
    EXPECT_NEAR(shown.progress.at("Bar"), 0.3, 1e-6);
    std::vector<std::string> thresholds;
    for (const auto& [path, text] : shown.label)
        if (path.size() > 7 && path.compare(path.size() - 7, 7, "/Number") == 0)
            thresholds.push_back(text);
    EXPECT_GE(thresholds.size(), 2u) << "the template box and its clones, deduplicated by path";
    bool reachedGreen = false, beyondGreen = false;
    for (const std::string& text : shown.labels) {
        reachedGreen = reachedGreen || text == "[09e127]20[-]";
        beyondGreen = beyondGreen || text == "[09e127]60[-]";
    }
    EXPECT_TRUE(reachedGreen) << "the box of 20 is within the day's liveness";
    EXPECT_FALSE(beyondGreen) << "the box of 60 is beyond it";
}

// The real client opens the open-server window from the HUD and picks the people-boss entry: the
// page shows the group's name, its boss and its reward icon; once the boss has fallen to the
// player, the claim button of the achieved group claims the reward on the local server, and the
// page moves on to the next group.
TEST(ActivityPagesRunTest, OpenServerWindow_PeopleBossPageFilled_TheRewardClaimed) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string window =
        kUiAnchors + "Anchor(Center)/UIOpenServerActivity/UIOpenServerActivity(Clone)/";
    const std::string page = window + "RightContent/PeopleBossPK/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 4\n"
           << "tap " << kGrid << "SaleBag 10\n"
           << "waitfor " << window << "LeftTab/LeftList/Grid/LeftButton(Clone) 30\n"
           << "waittext 全民BOSS 20\n"
           << "wait 1\n"
           << "tap " << window << "LeftTab/LeftList/Grid/LeftButton(Clone) 5\n"
           << "waitfor " << page << "BossTeamInfos/PKBtn 10\n"
           << "waittext 半兽勇士 10\n"
           << "wait 1\n"
           << "tap " << page << "BossTeamInfos/PKBtn 5\n"
           << "waittext 领取成功 20\n"
           << "wait 1\nquit\n";
    ClientRun run;
    std::thread player([&] { run = road.Run("peopleboss", script.str(), 3000, 150000); });
    // The boss falls once the player is in the world, before the window asks for the groups.
    const bool entered = server.WaitForCount("recv game 32020", 1, 120000) >= 1;
    if (entered)
        server.Command("slay 20003 1");
    player.join();
    ASSERT_TRUE(entered) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << Tail(run.output);
    EXPECT_GE(server.WaitForCount("recv game 32022", 1, 2000), 1) << "the claim";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const Shown shown = Read(tree, page);
    EXPECT_EQ(shown.label.count("TitleInfos/TitleName") ? shown.label.at("TitleInfos/TitleName") : "",
              "全民BOSS");
    EXPECT_EQ(shown.label.count("BossTeamInfos/BossGrid/BossItem_0/Name")
                  ? shown.label.at("BossTeamInfos/BossGrid/BossItem_0/Name")
                  : "",
              "半兽勇士");
    EXPECT_FALSE(shown.Has("BossTeamInfos/BossGrid/BossItem_1/Name")) << "a group of one boss";
    EXPECT_FALSE(shown.label.count("TitleInfos/Time/TimeLab")
                     ? shown.label.at("TitleInfos/Time/TimeLab").empty()
                     : true);
    bool rewardIcon = false;
    for (const auto& [path, sprite] : shown.sprite)
        rewardIcon =
            rewardIcon || (path.rfind("BossTeamInfos/RewardsGrid/RewardsItem", 0) == 0 && path.size() > 5 &&
                           path.compare(path.size() - 5, 5, "/Icon") == 0 && !sprite.empty());
    EXPECT_TRUE(rewardIcon) << "the group's reward shows its item icon";
    // After the claim the page shows the next group, not yet achieved: the button sends to the boss.
    EXPECT_EQ(
        shown.label.count("BossTeamInfos/PKBtn/Label") ? shown.label.at("BossTeamInfos/PKBtn/Label") : "",
        "前往击杀");
    EXPECT_EQ(
        shown.label.count("TitleInfos/RewardsName") ? shown.label.at("TitleInfos/RewardsName").empty() : true,
        false);
}

}  // namespace
