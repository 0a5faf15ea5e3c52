#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

// 2026-12-21, a Monday, 20:10 UTC: the brave trials (20:00-20:30 every day) are running.
constexpr long long kTrialsRunning = 1'797'811'200'000LL + (20 * 60 + 10) * 60'000LL;
constexpr int kGuideNpc = 10009;

// The real client enters the brave trials from the trials guide and opens the damage ranking (asked
// once, 31015), where the role stands first with no damage. Auto fight strikes the trial's boss:
// each blow moves the ranking, which the local server pushes (31017), and the ranking's rows read
// the damage pushed without being asked again. The boss is the striker's: its owner is pushed
// (32150) and the targeted boss's head reads (归属:name). On the next day the ranking, asked again,
// starts from no damage: the day before's table is not carried into the next day's trial.
// The foe stands within sight of the entry wherever on its circle it spawned: the spot once lay
// on the edge of sight, so the road struck only under some wander seeds (the monsters of every map
// draw from the one sequence).
TEST(BraveTrialRankingRoadTest,
     EachBlowInTheTrialPushesTheRanking_TheOpenRankingShowsTheDamage_TheBossHeadItsOwner) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), {"--start-level", "29", "--clock", std::to_string(kTrialsRunning)});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string npc = kUiAnchors + "Anchor(Center)/UIBraveTrailNpc/UIBraveTrailNpc(Clone)/";
    const std::string trial = kUiAnchors + "Anchor(TopLeft)/UIBraveTrails/UIBraveTrails(Clone)/";
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << "tapunit " << NpcName(kGuideNpc) << " 60\n"
           << "waitfor " << npc << "Content/Enter 30\nwait 1\ntap " << npc << "Content/Enter 10\n"
           << "waitfor " << trial << "Info/LeaveBtn 60\nwait 3\n"
           << "tap " << trial << "Info/RankingBtn 10\nwaitfor " << trial << "Ranking/Mine 10\nwait 1\n"
           << "dump " << dir << "asked.json\n"
           << "tap " << kUiAnchors << "Anchor(BottomRight)/RightButtons/GJ(Button) 10\n"
           << "wait 12\ndump " << dir
           << "fought.json\n"
           // The next day (the test moves the server's clock on at this mark): its trial ranks afresh.
           << "tap " << kUiAnchors << "Anchor(BottomRight)/RightButtons/GJ(Button) 10\nwait 3\n"
           << "dump " << dir << "night.json\nsettle 3\n"
           << "tap " << trial << "Info/RankingBtn 10\nwait 2\nanswered 10\n"
           << "dump " << dir << "nextday.json\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("trialist", script.str(), 9000, 240000, {"--set", "autoFight=false"});
        ended = true;
    });
    bool nextDay = false;
    if (AwaitFile(dir + "night.json", ended)) {
        server.Command("next-day");
        nextDay = server.WaitForCount("ok next-day", 1, 5000) == 1;
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_TRUE(nextDay);

    EXPECT_EQ(log.Of("recv", 31015).size(), 2u) << "the ranking is asked for once a day";
    const auto pushed = log.Of("send", 31017);
    ASSERT_FALSE(pushed.empty()) << "no blow's ranking was pushed";
    std::set<std::string> damages;
    for (const auto& push : pushed)
        damages.insert(std::to_string(FrameLogFile::Int(push["brave_damage_info"], "damage")));
    EXPECT_FALSE(damages.count("0"));
    const DumpTree asked = road.Page("asked.json"), fought = road.Page("fought.json");
    EXPECT_EQ(asked.Text(trial + "Ranking/Mine/Label/score"), "--");
    // A blow may land between the dump and the quit: the row reads one of the pushed figures.
    const std::string own = fought.Text(trial + "Ranking/Mine/Label/score");
    EXPECT_TRUE(damages.count(own)) << own;
    EXPECT_EQ(fought.Text(trial + "Ranking/Rows/R0/Label/score"), own);
    EXPECT_EQ(fought.Text(trial + "Ranking/Mine/rank"), "第1名");

    const auto ranked = log.Of("send", 31016);
    ASSERT_FALSE(ranked.empty());
    const std::string name = ranked[0]["brave_damage_infos"][0].value("player_name", "");
    const auto owned = log.Of("send", 32150);
    ASSERT_FALSE(owned.empty()) << "the boss's owner was never pushed";
    EXPECT_EQ(owned[0].value("owner_name", ""), name);
    EXPECT_EQ(fought.Text(kUiAnchors + "Anchor(Top)/OtherHeadInfo/Name"), "魔王");
    EXPECT_EQ(fought.Text(kUiAnchors + "Anchor(Top)/OtherHeadInfo/Owner"), "(归属:" + name + ")");

    // The day before's damage is not the next day's: its ranking starts from what was done since
    // (auto fight was stopped before the night, so hardly a blow).
    long long lastDay = 0;
    for (const auto& push : pushed)
        lastDay = std::max(lastDay, FrameLogFile::Int(push["brave_damage_info"], "damage"));
    ASSERT_EQ(ranked.size(), 2u);
    long long nextDayOwn = -1;
    for (const auto& e : ranked[1]["brave_damage_infos"])
        if (e.value("player_name", "") == name)
            nextDayOwn = FrameLogFile::Int(e, "damage");
    EXPECT_GE(nextDayOwn, 0) << "the role stands in the next day's ranking";
    EXPECT_LT(nextDayOwn, lastDay) << "yesterday's damage carried into today's ranking";
    const DumpTree nextDayPage = road.Page("nextday.json");
    const std::string today = nextDayPage.Text(trial + "Ranking/Mine/Label/score");
    EXPECT_EQ(today, nextDayOwn == 0 ? std::string("--") : std::to_string(nextDayOwn));
    log.Finish(HasFailure());
}

}  // namespace
