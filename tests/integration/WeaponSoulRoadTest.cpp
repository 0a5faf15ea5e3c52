#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "support/ShippedText.h"

namespace {

const std::string kBook = kUiAnchors + "Anchor(Center)/UIEquipHandbook/UIEquipHandbook(Clone)/Content/";
const std::string kTracker = kUiAnchors + "Anchor(TopLeft)/Mission_Party/Task/View/Grid/";
const std::string kTalk = kUiAnchors + "Anchor(Center)/UINPCTalk/UINPCTalk(Clone)/";

// The weapon-soul chain played from its page, as a new role starts it: the first task's 前往 takes
// the role to the weapon-soul envoy in the field, whose dialogue shows the task with its reward and
// hands it in; the hand-in gives exactly the row's one feather, and the next task (five kills)
// stands in the tracker at once. An envoy of its own: every new role holds the task, and an NPC
// with a task to take back shows it in place of his services (the village chief's transfer list).
class WeaponSoulRoadTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(WeaponSoulRoadTest, TheFirstTasksGoReachesItsHandInAndTheChainGoesOn) {
    const auto [width, height] = GetParam();
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    DevServerProcess server(frames.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/back\nwait 1\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/BottomBtn/GameObject/AchievementBtn 10\n"
           << "waitfor " << kBook << "BtnGrid/hunwubtn 20\nwait 1\n"
           << "tap " << kBook << "BtnGrid/hunwubtn 5\nwait 2\n"
           << "dump " << dir << "page.json\npicture " << dir << "page.png\n"
           << "tap " << kBook << "HunWu/Detail/GoBtn 5\n"
           << "waitfor " << kTalk << "Specific/Complete 120\n"
           << "dump " << dir << "envoy.json\npicture " << dir
           << "envoy.png\n"
           // Its 完成 is tapped as a player would, unless the view's own timer handed it in first.
           << "wait 1\ntapif " << kTalk << "Specific/Complete\nanswered 20\nwait 1\n"
           << "dump " << dir << "after.json\npicture " << dir << "after.png\nquit\n";
    // The script steers the role: the demo's own play stays off. Left on, it walks the role back to
    // its first map as soon as the walk to the envoy ends, taking the dialogue away before its
    // 完成 is tapped whenever a second of the machine's clock passes first (a loaded machine, the
    // large screen's pictures).
    const ClientRun run = road.RunAt("soulchain", script.str(), 9000, 300000, width, height,
                                     {"--set", "autoFight=false", "--screenshot", dir + "end.png"});
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree page = road.Page("page.json");
    EXPECT_EQ(page.Text(kBook + "HunWu/Detail/Target"), "找武魂使者唤醒武魂");
    EXPECT_TRUE(page.Shown(kBook + "HunWu/Detail/GoBtn"));

    const DumpTree envoy = road.Page("envoy.json");
    EXPECT_EQ(envoy.Text(kTalk + "Title"), NpcName(10013));
    EXPECT_EQ(envoy.Text(kTalk + "Talk"), "你的兵器里睡着一缕武魂，我已替你唤醒了它，这份赏赐拿去。");
    EXPECT_EQ(envoy.Text(kTalk + "Specific/Rewards/Reward0/Name"), "羽毛");
    EXPECT_EQ(envoy.Text(kTalk + "Specific/Rewards/Reward0/Count"), "1");
    EXPECT_FALSE(envoy.Shown(kTalk + "Specific/Rewards/Reward1"));
    EXPECT_EQ(envoy.Text(kTalk + "Specific/Complete/Label"), ShippedText(301802008));

    const auto handIn = frames.Of("recv", 19027);
    ASSERT_EQ(handIn.size(), 1u) << "the 前往 reaches the task's hand-in\n" << OutputTail(run);
    EXPECT_EQ(FrameLogFile::Int(handIn[0], "task_data_id"), 101);
    const auto answer = frames.Of("send", 19028);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(answer[0], "ret_code"), 0);
    // The bag changes the hand-in made, between its request and its answer (the fight in the field
    // after it changes the potions).
    std::vector<nlohmann::json> feather;
    bool handing = false;
    for (const FrameLogFile::Frame& f : frames.Frames()) {
        if (f.dir == "recv" && f.id == 19027)
            handing = true;
        else if (f.dir == "send" && f.id == 19028)
            handing = false;
        else if (handing && f.dir == "send" && f.id == 16002)
            feather.push_back(f.fields);
    }
    ASSERT_EQ(feather.size(), 1u) << "one bag change: the row's one feather";
    EXPECT_EQ(FrameLogFile::Int(feather[0]["changes"][0], "value"), 11) << "the start's 10 feathers and 1";
    const auto next = frames.Of("send", 19024);
    ASSERT_GE(next.size(), 2u);
    EXPECT_EQ(FrameLogFile::Int(next.back(), "task_data_id"), 102);

    const DumpTree after = road.Page("after.json");
    bool shown = false;
    for (const auto& e : after.tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(kTracker, 0) == 0 && path.ends_with("/Target") &&
            e.value("activeInHierarchy", false) && e.value("label", "").find("击败怪物") != std::string::npos)
            shown = true;
    }
    EXPECT_TRUE(shown) << "the tracker shows the next task, 击败怪物";
    frames.Finish(HasFailure());
}

INSTANTIATE_TEST_SUITE_P(Screens, WeaponSoulRoadTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
