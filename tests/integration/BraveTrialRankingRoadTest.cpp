#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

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
// (32150) and the targeted boss's head reads (归属:name).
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
           << "wait 12\ndump " << dir << "fought.json\nquit\n";
    const ClientRun run = road.Run("trialist", script.str(), 6000, 180000, {"--set", "autoFight=false"});
    ASSERT_TRUE(PlayedThrough(run));

    EXPECT_EQ(log.Of("recv", 31015).size(), 1u) << "the ranking is asked for once";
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
    log.Finish(HasFailure());
}

}  // namespace
