#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DevServerProcess.h"
#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"

// The bag's locked cells: a tap on one offers the next five for the price and the level the
// global row names for that step ("开启背包格子需要{0}元宝，或等级达到{1}级免费开启"); confirmed,
// the server opens them free from that level and takes exactly the price below it.
namespace bag_unlock {

using walk::kLoginNoticesGone;

const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kBag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";
const std::string kCells = kBag + "PackagePanel/Scroll/Grid/Box_1/";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
constexpr int kOpenBag = 16018, kOpened = 16019, kMoney = 16015, kIngots = 2;

struct Case {
    const char* name;
    int level;
    // What the two offers read and what each confirm takes, in ingots.
    const char* firstOffer;
    const char* secondOffer;
    long long firstPrice, secondPrice;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class BagUnlockRoadTest : public ::testing::TestWithParam<Case> {};

TEST_P(BagUnlockRoadTest, ALockedCellsOffer_TakesThePriceItNamed_BelowItsLevelOnly) {
    const Case& c = GetParam();
    ClientProcess probe;  // only names the frame log beside a data folder of this test
    FrameLogFile frames(probe.dataDir());
    std::vector<std::string> serverArgs = frames.ServerArgs();
    serverArgs.insert(serverArgs.end(), {"--start-level", std::to_string(c.level)});
    DevServerProcess server(serverArgs);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto at = [&](const std::string& file) { return (road.client.dataDir() / file).string(); };
    // The grid is slid to its tenth row from an item cell (an empty cell takes no touch); an
    // unlock refills it where it stands, so the next locks are still in view.
    const std::string slide = "drag " + kCells + "PackageItem_5/Icon 0 700\nwait 2\n";
    std::ostringstream s;
    s << "waitfor " << kBottom << "HpMp/back 120\n"
      << kLoginNoticesGone << "tap " << kBottom << "HpMp/back\nwait 1\n"
      << "tap " << kBottom << "BottomBtn/GameObject/BagButton 10\nwaitfor " << kCells
      << "PackageItem_5/Icon 30\nwait 1\n"
      << slide << "tap " << kCells << "PackageItem_50/Icon\nwaitfor " << kHint << "Right 10\nwait 0.5\n"
      << "dump " << at("offer1.json") << "\ntap " << kHint << "Right\nanswered 5\nwait 1\n"
      << "tap " << kCells << "PackageItem_55/Icon\nwaitfor " << kHint << "Right 10\nwait 0.5\n"
      << "dump " << at("offer2.json") << "\ntap " << kHint << "Right\nanswered 5\nwait 1\n"
      << "dump " << at("opened.json") << "\nquit\n";
    const ClientRun run = road.Run("bagunlock" + std::string(c.name), s.str(), 4000, 200000);
    ASSERT_TRUE(PlayedThrough(run));

    EXPECT_EQ(road.Page("offer1.json").Text(kHint + "Text"),
              std::string("开启背包格子需要10元宝，或等级达到") + c.firstOffer + "级免费开启，是否开启？");
    EXPECT_EQ(road.Page("offer2.json").Text(kHint + "Text"),
              std::string("开启背包格子需要20元宝，或等级达到") + c.secondOffer + "级免费开启，是否开启？");

    // Each confirm asked once and was answered with five cells; the purse moved by the prices only.
    EXPECT_EQ(frames.Of("recv", kOpenBag).size(), 2u);
    const auto opened = frames.Of("send", kOpened);
    ASSERT_EQ(opened.size(), 2u);
    for (const auto& f : opened)
        EXPECT_EQ(FrameLogFile::Int(f, "add_grids"), 5);
    std::vector<long long> paid;
    for (const auto& f : frames.Of("send", kMoney))
        if (FrameLogFile::Int(f, "money_type") == kIngots &&
            FrameLogFile::Int(f, "change_reason") == kOpenBag)
            paid.push_back(FrameLogFile::Int(f, "money_value"));
    std::vector<long long> expected;
    long long purse = 1000;
    for (const long long price : {c.firstPrice, c.secondPrice})
        if (price > 0)
            expected.push_back(purse -= price);
    EXPECT_EQ(paid, expected);

    const DumpTree page = road.Page("opened.json");
    EXPECT_NE(page.Text(kBag + "Top/BagNum").find("/60"), std::string::npos)
        << page.Text(kBag + "Top/BagNum");
    EXPECT_NE(page.Text(kBag + "Top/Gold").find(std::to_string(purse)), std::string::npos)
        << page.Text(kBag + "Top/Gold");
    frames.Finish(::testing::Test::HasFailure());
}

INSTANTIATE_TEST_SUITE_P(Levels, BagUnlockRoadTest,
                         ::testing::Values(Case{"level1", 1, "1", "10", 0, 20},
                                           Case{"level10", 10, "1", "10", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace bag_unlock
