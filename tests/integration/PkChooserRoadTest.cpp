#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptedRoad.h"

namespace pk_chooser_road {

const std::string kHead = kUiAnchors + "Anchor(TopLeft)/HeadInfo/";
const std::string kChooser = kHead + "Chooser/";
const std::string kFindWay = kUiAnchors + "Anchor(Center)/UIMain/UIMain(Clone)/FindWay";

// The chooser's entries from the top, as the player reads them.
const std::array<const char*, 6> kModes = {"和平模式", "组队",     "行会模式",
                                           "全体模式", "善恶模式", "攻沙模式"};

struct Case {
    int level, width, height;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << "level " << c.level << " " << c.width << "x" << c.height;
}

class PkChooserRoadTest : public ::testing::TestWithParam<Case> {};

// Above the protection level the head panel's mode chooser drops its six named modes over the task
// tracker, each taking its own tap behind a catcher that paints nothing; the player goes to 全体,
// is told why 行会 needs a guild, and comes back to peace. Below the level the tap on the mode says
// why the chooser stays shut. Beside the route indicator the fly shoe reads as one, its face the
// size of what takes its tap, clear of the indicator's words.
TEST_P(PkChooserRoadTest, TheChooserReadsAndLeadsBackToPeace) {
    const Case c = GetParam();
    DevServerProcess server({"--start-level", std::to_string(c.level)});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto at = [&](const std::string& file) { return (road.client.dataDir() / file).string(); };
    std::ostringstream s;
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n";
    if (c.level < 30) {
        s << "tap " << kHead << "State\nwaittext 新手保护期内无法切换PK模式 10\ndump " << at("shut.json")
          << "\n";
    } else {
        // The tracker's first task walks the player there, with the route indicator up.
        s << "tap " << kUiAnchors << "Anchor(TopLeft)/Mission_Party/Task/View/Grid/Line0 30\n"
          << "waitfor " << kFindWay << "/FlyBtn/Icon 30\nwait 0.5\n"
          << "tap " << kHead << "State\nwaitfor " << kChooser << "Mode1 10\nwait 0.5\ndump "
          << at("open.json") << "\ntap " << kChooser << "Mode4\nanswered 3\nwait 0.5\ndump " << at("all.json")
          << "\n"
          << "tap " << kHead << "State\nwaitfor " << kChooser << "Mode3 10\ntap " << kChooser
          << "Mode3\nwaittext 你还没有加入行会，无法切换到行会模式 10\n"
          << "tap " << kChooser << "Mode1\nanswered 3\nwait 0.5\ndump " << at("peace.json") << "\n";
    }
    s << "quit\n";
    const ClientRun run = road.RunAt("pkchooser" + std::to_string(c.level) + "w" + std::to_string(c.width),
                                     s.str(), 6000, 240000, c.width, c.height);
    ASSERT_TRUE(PlayedThrough(run));
    if (c.level < 30) {
        EXPECT_FALSE(road.Page("shut.json").Shown(kChooser + "Mode1"))
            << "the chooser opened below the level";
        return;
    }
    const DumpTree open = road.Page("open.json");
    for (std::size_t i = 0; i < kModes.size(); ++i) {
        const std::string mode = kChooser + "Mode" + std::to_string(i + 1);
        EXPECT_EQ(open.Text(mode + "/Caption"), kModes[i]) << mode;
        const nlohmann::json* e = open.At(mode);
        ASSERT_NE(e, nullptr) << mode;
        EXPECT_EQ(e->value("hit", std::string()), mode)
            << "a tap on " << kModes[i] << " reaches another widget";
    }
    // The catcher paints nothing and takes a tap anywhere beside the list.
    const nlohmann::json* back = open.At(kChooser + "Back");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->contains("sprite") || back->contains("rect")) << back->dump();
    const auto catches = back->value("tap", std::vector<float>{});
    ASSERT_EQ(catches.size(), 4u);
    EXPECT_TRUE(
        RectWithin({0, 0, float(c.width), float(c.height)}, {catches[0], catches[1], catches[2], catches[3]}))
        << "a tap beside the list does not close it everywhere";
    const auto frame = ShownRect(open.tree, kChooser + "Frame");
    // A new role stands in peace mode: the mark sits on its entry.
    const auto mark = ShownRect(open.tree, kChooser + "Mode1/Current");
    ASSERT_TRUE(frame && mark);
    EXPECT_TRUE(RectWithin(*mark, *frame)) << "the current mode's mark lies outside the list";
    EXPECT_EQ(road.Page("all.json").Text(kHead + "State/Name"), "全体模式");
    EXPECT_FALSE(road.Page("all.json").Shown(kChooser + "Mode1")) << "the chooser stayed open after a choice";
    EXPECT_EQ(road.Page("peace.json").Text(kHead + "State/Name"), "和平模式");
    EXPECT_EQ(road.Page("peace.json").Sprite(kHead + "State/Icon"), "Ui_Main_zhandouType_heping");

    const nlohmann::json* icon = open.At(kFindWay + "/FlyBtn/Icon");
    const nlohmann::json* button = open.At(kFindWay + "/FlyBtn");
    ASSERT_TRUE(icon && button && icon->contains("rect") && button->contains("tap"));
    EXPECT_EQ(icon->value("caption", std::string()), "飞鞋");
    EXPECT_EQ(icon->at("rect"), button->at("tap")) << "the shoe's face and its collider differ";
    const auto way = ShownRect(open.tree, kFindWay);
    const auto shoe = ShownRect(open.tree, kFindWay + "/FlyBtn/Icon");
    ASSERT_TRUE(way && shoe);
    EXPECT_FALSE(RectsMeet(*way, *shoe)) << "the fly shoe lies over the route indicator";
}

INSTANTIATE_TEST_SUITE_P(Screens, PkChooserRoadTest,
                         ::testing::Values(Case{35, 1280, 720}, Case{35, 2340, 1080}, Case{1, 1280, 720}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "_" +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace pk_chooser_road
