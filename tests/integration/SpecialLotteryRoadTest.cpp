#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kTopRight = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
const std::string kPanel = kUiAnchors + "Anchor(Center)/UISpecialLotteryPanel/UISpecialLotteryPanel(Clone)/";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
constexpr int kDraw = 32308, kDrawn = 32309, kTakeOut = 32310, kTakenOut = 32311;
constexpr int kDefinitions = 32253;

// The goods of the first library (宝石奖库) as the activity the client was sent shows them: the
// first part of its second description.
std::set<long long> FirstLibrary(const FrameLogFile& frames) {
    std::set<long long> goods;
    for (const auto& info : frames.Of("send", kDefinitions))
        for (const auto& act : info.value("activitys", nlohmann::json::array()))
            if (act.value("activity_type", 0) == 211) {
                std::istringstream parts(act.value("desc2", std::string()));
                std::string first;
                std::getline(parts, first, ';');
                std::istringstream ids(first);
                for (std::string id; std::getline(ids, id, ',');)
                    goods.insert(std::stoll(id));
            }
    return goods;
}

// The special lottery as a player meets it, in the real client against the local server, once
// its season opens: ten draws of 宝石奖库 ask for 450 元宝 and take them, the ten goods drawn are
// that library's (what its showcase and preview show, not another library's weapons) and fill the
// result panel, and the house's 全部取出 moves all ten into the bag.
TEST(SpecialLotteryRoadTest, TenDrawsOfALibrary_TakeTheirPrice_GiveItsGoods_IntoTheHouseAndOut) {
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    DevServerProcess server(frames.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream s;
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 1\n"
      << "waitfor " << kTopRight << "SpecialLottery 60\nwait 1\n"
      << "tap " << kTopRight << "SpecialLottery 10\nwaitfor " << kPanel << "Enter/Library1 20\nwait 1\n"
      << "tap " << kPanel << "Enter/Library1 5\nwaitfor " << kPanel << "Draw/Ten 10\nwait 1\n"
      << "tap " << kPanel << "Draw/Ten 5\nwaitfor " << kHint << "Right 10\n"
      << "dump " << dir << "asked.json\n"
      << "tap " << kHint << "Right 5\nwaitfor " << kPanel << "Draw/Result/Ok 30\nwait 1\n"
      << "dump " << dir << "result.json\n"
      << "tap " << kPanel << "Draw/Result/Ok 5\nwait 1\ntap " << kPanel << "Draw/Back 5\nwait 1\n"
      << "tap " << kPanel << "Enter/CangKuBtn 5\nwaitfor " << kPanel << "CangKu/TakeAll 10\nwait 1\n"
      << "tap " << kPanel << "CangKu/TakeAll 5\nwait 1\nanswered 10\nwait 1\n"
      << "dump " << dir << "out.json\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("speciallottery", s.str(), 6000, 200000);
        ended = true;
    });
    // The season opens once the role stands in the world.
    bool opened = false;
    if (server.WaitForCount("recv game 25007", 1, 120000) >= 1) {
        server.Command("activity-season special-lottery on");
        opened = !server.WaitFor("ok activity-season", 5000).empty();
    }
    player.join();
    ASSERT_TRUE(opened);
    ASSERT_TRUE(PlayedThrough(run));

    EXPECT_EQ(road.Page("asked.json").Text(kHint + "Text"), "是否花费450元宝寻龙");
    // Paid: 1000 less the 450 asked.
    long long ingots = -1;
    for (const auto& m : frames.Of("send", 16015))
        if (FrameLogFile::Int(m, "change_reason") == kDraw)
            ingots = FrameLogFile::Int(m, "money_value");
    EXPECT_EQ(ingots, 550);
    // Drawn: ten of the first library's goods, each shown in the result panel.
    const std::set<long long> library = FirstLibrary(frames);
    ASSERT_EQ(library.size(), 9u);
    const auto drawn = frames.Of("send", kDrawn);
    ASSERT_EQ(drawn.size(), 1u);
    const auto& prizes = drawn[0].value("dragon_items", nlohmann::json::array());
    EXPECT_EQ(prizes.size(), 10u);
    for (const auto& prize : prizes)
        EXPECT_TRUE(library.count(prize.value("item_data_id", 0LL))) << prize.dump();
    EXPECT_EQ(road.Page("result.json").Rects(kPanel + "Draw/Result/Scroll/Grid/Cell").size() +
                  road.Page("result.json").Rects(kPanel + "Draw/Result/Scroll/Grid/Cell(Clone)").size(),
              10u);
    // Taken out: all ten slots, the house empty.
    ASSERT_EQ(frames.Of("recv", kTakeOut).size(), 1u);
    const auto out = frames.Of("send", kTakenOut);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(out[0], "ret_code"), 0);
    EXPECT_EQ(out[0].value("indexes", nlohmann::json::array()).size(), 10u);
    frames.Finish(HasFailure());
}

}  // namespace
