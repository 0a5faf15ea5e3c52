#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "DevServerProcess.h"
#include "DumpPage.h"
#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"

// A quick slot of the main view whose item is used up opens the chooser: it offers each kind of
// the bag that a quick slot can use, once with its whole count, and never a material (a feather
// put there was spent by a tap for nothing); an empty offer says so. A row chosen fills the slot.
namespace quick_chooser {

using walk::kLoginNoticesGone;

const std::string kRight = kUiAnchors + "Anchor(BottomRight)/RightButtons/";
const std::string kQuick = kUiAnchors + "Anchor(Center)/UIQuickItem/UIQuickItem(Clone)/";
constexpr int kQuickChange = 16016, kScroll = 40000050;

struct Case {
    const char* name;
    const char* items;              // --start-items
    std::vector<std::string> rows;  // the rows' words, in any order
    bool hint;                      // the empty offer's words shown
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class QuickChooserRoadTest : public ::testing::TestWithParam<Case> {};

TEST_P(QuickChooserRoadTest, AnEmptySlotsChooser_OffersTheBagsQuickKindsOnly) {
    const Case& c = GetParam();
    ClientProcess probe;  // only names the frame log beside a data folder of this test
    FrameLogFile frames(probe.dataDir());
    std::vector<std::string> args = frames.ServerArgs();
    if (*c.items)
        args.insert(args.end(), {"--start-items", c.items});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto at = [&](const std::string& file) { return (road.client.dataDir() / file).string(); };
    std::ostringstream s;
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
      << kLoginNoticesGone << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/back\nwait 1\n"
      << "tap " << kRight << "Quick1 30\nwaitfor " << kQuick << "Close 10\nwait 1\ndump "
      << at("chooser.json") << "\n";
    if (!c.rows.empty())
        s << "tap " << kQuick << "List/Grid/Row 10\nwaitgone " << kQuick << "Close 10\nanswered 3\nwait 1\n"
          << "dump " << at("slot.json") << "\n";
    s << "quit\n";
    const ClientRun run = road.Run("quickchooser" + std::string(c.name), s.str(), 3000, 200000);
    ASSERT_TRUE(PlayedThrough(run));

    const dump_page::Page chooser = dump_page::Read(at("chooser.json"), kQuick);
    std::vector<std::string> rows = chooser.LabelsUnder("List/Grid/");
    std::vector<std::string> expected = c.rows;
    std::sort(rows.begin(), rows.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(chooser.Label("Tips") == "背包中没有可放入快捷栏的物品", c.hint) << chooser.Label("Tips");
    EXPECT_EQ(chooser.Label("Title"), "选择快捷物品");
    if (!c.rows.empty()) {
        // The first row (the scrolls) went into slot 5, and the slot reads it with its count.
        const auto asked = frames.Of("recv", kQuickChange);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(FrameLogFile::Int(asked[0], "index"), 5);
        EXPECT_EQ(FrameLogFile::Int(asked[0], "value"), kScroll);
        const dump_page::Page slot = dump_page::Read(at("slot.json"), kRight);
        EXPECT_EQ(slot.Label("Quick1/Name"), "传送卷轴");
        EXPECT_EQ(slot.Label("Quick1/Count"), "5");
    }
    frames.Finish(::testing::Test::HasFailure());
}

INSTANTIATE_TEST_SUITE_P(
    Bags, QuickChooserRoadTest,
    ::testing::Values(Case{"newrole", "", {}, true},
                      // Two stacks of scrolls are one row of their sum; the 回城石 is the second
                      // slot's kind, so the first slot's chooser leaves it out.
                      Case{"scrolls",
                           "40000050,3;40000050,2;50030001,1",
                           {"传送卷轴", "拥有:5", "使用后传送到野外"},
                           false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace quick_chooser
