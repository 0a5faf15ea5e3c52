#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "ScriptedRoad.h"

namespace line_switch_road {

const std::string kMap = kUiAnchors + "Anchor(TopRight)/Map/";

struct Screen {
    int width, height;
};

void PrintTo(const Screen& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class LineSwitchRoadTest : public ::testing::TestWithParam<Screen> {};

// The minimap names the player's line from the entry on; 视野 marks, beside its word, that the other
// players are hidden. A tap on it as soon as the player arrives
// opens the map's lines once the server has named them, each button whole on the screen with its
// line and its state in words and taking its own tap; the second line taken, the minimap reads 2线.
TEST_P(LineSwitchRoadTest,
       TheLineListStandsWholeOnScreen_TheSecondLineIsTaken_TheSeeMarkStandsBesideItsWord) {
    const Screen c = GetParam();
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    DevServerProcess server({});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto at = [&](const std::string& file) { return (road.client.dataDir() / file).string(); };
    std::ostringstream s;
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\ndump " << at("pre.json") << "\n"
      << "tap " << kMap << "See 10\nwait 0.5\ndump " << at("hidden.json") << "\ntap " << kMap
      << "See 10\nwait 0.5\ndump " << at("shown.json") << "\n"
      << "tap " << kMap << "Line 10\nwaitfor " << kMap << "Lines/3 10\nanswered 3\ndump " << at("lines.json")
      << "\ntap " << kMap << "Lines/2 10\nwaittext 2线 30\nwait 0.5\ndump " << at("taken.json") << "\nquit\n";
    const ClientRun run = road.RunAt("lines" + std::to_string(c.width), s.str(), 4000, 200000, c.width,
                                     c.height, {"--set", "autoFight=false"});
    ASSERT_TRUE(PlayedThrough(run));
    // From the entry on, before any list is opened, the minimap names the line the player is on.
    EXPECT_EQ(road.Page("pre.json").Text(kMap + "Line"), "1线");
    const DumpTree lines = road.Page("lines.json");
    ASSERT_FALSE(lines.tree.is_discarded());
    const std::array<float, 4> screen{0, 0, lines.tree["screen"][0].get<float>(),
                                      lines.tree["screen"][1].get<float>()};
    for (int line = 1; line <= 3; ++line) {
        const std::string button = kMap + "Lines/" + std::to_string(line);
        const auto box = ShownRect(lines.tree, button);
        ASSERT_TRUE(box) << "at " << size << " line " << line << " has no button";
        EXPECT_TRUE(RectWithin(*box, screen))
            << "at " << size << " the button of line " << line << " is cut at the screen's edge";
        const auto label = ShownRect(lines.tree, button + "/Label");
        ASSERT_TRUE(label);
        EXPECT_TRUE(RectWithin(*label, screen))
            << "at " << size << " \"" << lines.Text(button + "/Label") << "\" is cut at the screen's edge";
        EXPECT_NE(lines.Text(button + "/Label").find(std::to_string(line) + "线("), std::string::npos)
            << lines.Text(button + "/Label");
        const nlohmann::json* e = lines.At(button);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->value("hit", std::string()), button) << "at " << size << " a tap on line " << line;
    }
    const DumpTree taken = road.Page("taken.json");
    EXPECT_NE(taken.Text(kMap + "Line").find("2线"), std::string::npos) << taken.Text(kMap + "Line");

    // 视野 hides the other players: its mark shows while they are hidden, beside its word, not on it.
    const DumpTree hidden = road.Page("hidden.json");
    const auto mark = ShownRect(hidden.tree, kMap + "See/Marker");
    const auto word = ShownRect(hidden.tree, kMap + "See/Caption");
    ASSERT_TRUE(mark) << "at " << size << " 视野 shows no mark with the other players hidden";
    ASSERT_TRUE(word);
    EXPECT_EQ(hidden.Text(kMap + "See/Caption"), "视野");
    EXPECT_FALSE(RectsMeet(*mark, *word)) << "at " << size << " the mark lies on the word 视野";
    EXPECT_TRUE(RectWithin(*mark, *ShownRect(hidden.tree, kMap + "See"))) << "the mark leaves its button";
    EXPECT_FALSE(road.Page("shown.json").Shown(kMap + "See/Marker"))
        << "the mark stays with the players shown";
}

INSTANTIATE_TEST_SUITE_P(Screens, LineSwitchRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace line_switch_road
