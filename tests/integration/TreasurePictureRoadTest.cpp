/*
 * Starts a local server and a client, walks the client into the treasure window by an input
 * script, and judges the interface tree dumped there. The script is written in full before the
 * run, so its waits, not the test, keep the taps in step with the screen. The checks read the dump
 * after the client has ended.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "WalkJudge.h"

namespace treasure_picture {

struct Screen {
    int width, height;
};

class TreasurePictureRoadTest : public ::testing::TestWithParam<Screen> {};

// The 宝物 window's large picture names the treasure it shows, inside it: with no art it stood as a
// large blank box.
TEST_P(TreasurePictureRoadTest, TheTreasuresPicture_NamesWhatItShows) {
    const Screen s = GetParam();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string infos = walk::Root("UICimelia") + "CimeliaItem/CimeliaInfos/";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\nwait 2\n"
           << walk::kLoginNoticesGone << "tap " << bottom << "HpMp/back\nwait 1\ntap " << bottom
           << "BottomBtn/GameObject/TreasureButton 30\nwaitfor " << infos << "Tex 20\nwait 1\n"
           << walk::kPageSettles << "dump " << (dir / "treasure.json").string() << "\nquit\n";
    const ClientRun run =
        road.RunAt("treasurepic" + std::to_string(s.width), script.str(), 4000, 150000, s.width, s.height);
    ASSERT_TRUE(PlayedThrough(run));
    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
    const DumpTree t = road.Page("treasure.json");
    // The caption is compared with the window's own name first; the fixed name then rules out both
    // being empty or wrong in the same way.
    EXPECT_EQ(t.Text(infos + "Tex/Caption"), t.Text(infos + "Name")) << size;
    EXPECT_EQ(t.Text(infos + "Tex/Caption"), "血玉") << size;
    const std::vector<float> words = t.Rect(infos + "Tex/Caption"), picture = t.Rect(infos + "Tex");
    // This must stop the test on failure, because the lines below index four numbers in both
    // rectangles.
    ASSERT_TRUE(words.size() == 4 && picture.size() == 4) << size;
    EXPECT_TRUE(RectWithin({words[0], words[1], words[2], words[3]},
                           {picture[0], picture[1], picture[2], picture[3]}))
        << size << ": the name lies outside the picture";
}

INSTANTIATE_TEST_SUITE_P(Screens, TreasurePictureRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}), [](const auto& info) {
                             // Gives case names such as 1280x720; GoogleTest accepts only letters,
                             // digits and underscores here.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace treasure_picture
