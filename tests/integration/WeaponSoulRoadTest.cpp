#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kBook = kUiAnchors + "Anchor(Center)/UIEquipHandbook/UIEquipHandbook(Clone)/Content/";
const std::string kTracker = kUiAnchors + "Anchor(TopLeft)/Mission_Party/Task/View/Grid/";

// The weapon-soul chain played from its page, as a new role starts it: the first task's 前往 takes
// the role to the village chief, whose dialogue hands the task in; the hand-in gives exactly the
// row's one feather, and the next task (five kills) stands in the tracker at once.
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
           << "tap " << kBook << "HunWu/Detail/GoBtn 5\nwait 3\nanswered 20\nwait 1\n"
           << "dump " << dir << "after.json\npicture " << dir << "after.png\nquit\n";
    const ClientRun run = road.RunAt("soulchain", script.str(), 6000, 240000, width, height);
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree page = road.Page("page.json");
    EXPECT_EQ(page.Text(kBook + "HunWu/Detail/Target"), "找村长唤醒武魂");
    EXPECT_TRUE(page.Shown(kBook + "HunWu/Detail/GoBtn"));

    const auto handIn = frames.Of("recv", 19027);
    ASSERT_EQ(handIn.size(), 1u) << "the 前往 reaches the task's hand-in";
    EXPECT_EQ(FrameLogFile::Int(handIn[0], "task_data_id"), 101);
    const auto answer = frames.Of("send", 19028);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(answer[0], "ret_code"), 0);
    const auto feather = frames.Of("send", 16002);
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
