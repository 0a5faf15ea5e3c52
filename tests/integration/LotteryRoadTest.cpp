#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

// Item id -> icon name, from the sample pack's item table (id first, icon in the sixth column).
std::map<int, std::string> Icons() {
    std::map<int, std::string> out;
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/ConfigFiles/ItemDef.txt");
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::stringstream s(line);
        for (std::string cell; std::getline(s, cell, '\t');)
            cells.push_back(cell);
        if (cells.size() > 5 && !cells[0].empty() && std::isdigit(static_cast<unsigned char>(cells[0][0])))
            out[std::stoi(cells[0])] = cells[5];
    }
    return out;
}

// The real client draws the treasure lottery on the local server: the HUD's lottery button opens
// the window, its ten-draw button sends 27057, the award window lists the ten prizes the server
// dealt, the client asks for the warehouse again (27059), and once the award is accepted the
// warehouse tab shows the ten prizes and their count.
TEST(LotteryRoadTest, TenDraws_TheAwardListsThePrizes_ThenTheWarehouseTabShowsThem) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string window = kUiAnchors + "Anchor(Center)/UILottery/UILottery(Clone)/";
    const std::string award = kUiAnchors + "Anchor(Center)/UILotteryAward/UILotteryAward(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 3\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/Lottery 30\n"
           << "waitfor " << window << "RightContent/Lottery/Ten 30\n"
           << "wait 1\n"
           << "tap " << window << "RightContent/Lottery/Ten 10\n"
           << "waitfor " << award << "Content/Prizes/Grid/Cell 30\n"
           << "wait 2\n"
           << "tap " << award << "Content/Accept 10\n"
           << "waitgone " << award << "Content 10\n"
           << "tap " << window << "Tabs/Inventory 10\n"
           << "waittext 10/200 20\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("lottery", script.str(), 4000, 180000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;

    const auto draws = log.Of("recv", 27057);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].value("type", 0), 3) << "the ten-draw kind";
    const auto replies = log.Of("send", 27058);
    ASSERT_EQ(replies.size(), 1u);
    std::vector<int> dealt;
    for (const auto& item : replies[0].value("items", nlohmann::json::array()))
        dealt.push_back(item.value("item_data_id", 0));
    ASSERT_EQ(dealt.size(), 10u) << replies[0].dump();
    // Once after the draw's answer, once more for the tab.
    EXPECT_GE(log.Of("recv", 27059).size(), 2u);
    EXPECT_GE(log.Of("send", 27060).size(), 2u);

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const std::map<int, std::string> icons = Icons();
    std::multiset<std::string> expected, listed, stored;
    for (int id : dealt)
        expected.insert(icons.count(id) ? icons.at(id) : "?");
    bool countShown = false, drawPageHidden = false;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        // The accepted award is hidden with its cells as they were filled.
        if (path.rfind(award + "Content/Prizes/Grid/Cell", 0) == 0 && path.size() > 5 &&
            path.compare(path.size() - 5, 5, "/Icon") == 0 && !e.value("sprite", "").empty())
            listed.insert(e.value("sprite", ""));
        if (path.rfind(window + "RightContent/Inventory/Warehouse/grid/", 0) == 0 && path.size() > 5 &&
            path.compare(path.size() - 5, 5, "/Icon") == 0 && e.value("activeInHierarchy", false) &&
            !e.value("sprite", "").empty())
            stored.insert(e.value("sprite", ""));
        if (path == window + "RightContent/Inventory/CountingLabel")
            countShown = e.value("activeInHierarchy", false) && e.value("label", "") == "10/200";
        if (path == window + "RightContent/Lottery")
            drawPageHidden = !e.value("activeInHierarchy", true);
    }
    EXPECT_EQ(listed, expected) << "the award lists what the server dealt";
    EXPECT_EQ(stored, expected) << "the warehouse tab shows the same prizes";
    EXPECT_TRUE(countShown);
    EXPECT_TRUE(drawPageHidden) << "the warehouse tab replaced the draw page";
    log.Finish(HasFailure());
}

// The real client plays the local server's gold draw through the time-limited window: the page
// asks for the wins (32258) and lists them, the skip box set, the draw jumps onto the sector the
// server chose and the reward window takes the prize (32256 with its count); the answer (32257)
// brings the new progress (32254), where the next stage waits.
TEST(LotteryRoadTest, GoldDraw_TheWinsListed_TheStageClaimedWithItsCount_TheNextWaits) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string window = kUiAnchors + "Anchor(Center)/UITimeLimitActivity/UITimeLimitActivity(Clone)/";
    const std::string page = window + "Pages/GoldDrawActivityPanel/";
    const std::string gain = kUiAnchors + "Anchor(Center)/UICommonGainReward/UICommonGainReward(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/TimeLimit 60\n"
           << "waitfor " << window << "Tabs/Grid/Tab9010 30\n"
           << "wait 1\n"
           << "tap " << window << "Tabs/Grid/Tab9010 10\n"
           << "waitfor " << page << "DaZhuanPan/drawBtn 20\n"
           << "tap " << page << "toggle 10\n"
           << "wait 1\n"
           << "tap " << page << "DaZhuanPan/drawBtn 10\n"
           << "waitfor " << gain << "Gain 20\n"
           << "wait 1\n"
           << "tap " << gain << "Gain 10\n"
           << "waitgone " << gain << "Gain 10\n"
           << "wait 6\nquit\n";
    const ClientRun run = road.Run("golddraw", script.str(), 3000, 150000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;

    EXPECT_GE(log.Of("recv", 32258).size(), 1u);
    EXPECT_GE(log.Of("send", 32259).size(), 1u);
    const auto claims = log.Of("recv", 32256);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].value("activity_id", 0), 9010);
    EXPECT_EQ(claims[0].value("prize_id", 0), 1);
    // Stage 1 lands on sector 4: award item 6, whose count is 16.
    EXPECT_EQ(claims[0].value("times", 0), 16);
    const auto answers = log.Of("send", 32257);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].value("ret_code", 0), 0) << answers[0].dump();
    EXPECT_GE(log.Of("recv", 32254).size(), 2u) << "the progress asked for again after the claim";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::set<std::string> names;
    std::string chances;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(page + "DaZhuanPan/Scroll View/Grid/", 0) == 0 && path.size() > 5 &&
            path.compare(path.size() - 5, 5, "/name") == 0 && e.value("activeInHierarchy", false))
            names.insert(e.value("label", ""));
        if (path == page + "DaZhuanPan/drawTimes/times")
            chances = e.value("label", "");
    }
    for (const char* name : {"风之子", "剑心", "铁壁", "小虎"})
        EXPECT_TRUE(names.count(name)) << name;
    EXPECT_GE(names.size(), 6u) << "the five wins and the player's own";
    EXPECT_EQ(chances, "1") << "stage 2 waits now";
    log.Finish(HasFailure());
}

// The real client draws the local server's lucky bag through the time-limited window: the first
// draw is free and pays the bag the pre-draw named (the ring's third, 随机传送石 x2); the page then
// names the price and offers the first draw prize, which is claimed; the second draw (the
// animation skipped) takes those 50 ingots and pays the bag it named (the eighth, 双倍经验书 x1),
// and the draw count reads 2.
TEST(LotteryRoadTest, LuckyBag_EachDrawPaysTheBagItsPreDrawNamed_TheSecondTakesThePriceNamed) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string window = kUiAnchors + "Anchor(Center)/UITimeLimitActivity/UITimeLimitActivity(Clone)/";
    const std::string page = window + "Pages/LuckyBag/";
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/TimeLimit 60\n"
           << "waitfor " << window << "Tabs/Grid/Tab9014 30\n"
           << "wait 1\n"
           << "tap " << window << "Tabs/Grid/Tab9014 10\n"
           << "waitfor " << page << "Draw 20\n"
           << "wait 1\n"
           << "dump " << dir << "free.json\n"
           << "tap " << page << "Draw 10\n"
           << "waitfor " << page << "Pop/Close 40\n"
           << "wait 1\n"
           << "dump " << dir << "won1.json\n"
           << "tap " << page << "Pop/Close 10\n"
           << "wait 1\n"
           << "dump " << dir << "paid.json\n"
           << "tap " << page << "Days/Day1/Gain 10\n"
           << "waittext 已领取 20\n"
           << "tap " << page << "Skip 10\n"
           << "tap " << page << "Draw 10\n"
           << "waitfor " << page << "Pop/Close 40\n"
           << "wait 1\n"
           << "dump " << dir << "won2.json\n"
           << "quit\n";
    const ClientRun run = road.Run("luckybag", script.str(), 3000, 150000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;

    const auto named = log.Of("send", 32352);
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[0].value("prize_id", 0), 3);
    EXPECT_EQ(named[1].value("prize_id", 0), 8);
    std::vector<std::pair<int, int>> gained;
    for (const auto& add : log.Of("send", 16007))
        gained.emplace_back(add["add_item"].value("item_id", 0), add["add_item"].value("count", 0));
    EXPECT_NE(std::find(gained.begin(), gained.end(), std::pair{40000005, 2}), gained.end());
    EXPECT_NE(std::find(gained.begin(), gained.end(), std::pair{54000003, 1}), gained.end());
    EXPECT_EQ(std::count_if(gained.begin(), gained.end(), [](const auto& g) { return g.first == 50000000; }),
              0)
        << "no potion the pre-draw never named";
    std::vector<int> charged;
    for (const auto& money : log.Of("send", 16015))
        if (money.value("change_reason", 0) == 32353)
            charged.push_back(money.value("money_value", 0));
    EXPECT_EQ(charged, std::vector<int>{950}) << "only the second draw paid, its 50 ingots";
    // The first draw reached the first draw prize: claimed, its upgrade stone paid.
    const auto claims = log.Of("send", 32257);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].value("prize_id", 0), 13);
    EXPECT_EQ(claims[0].value("ret_code", 0), 0);
    EXPECT_NE(std::find(gained.begin(), gained.end(), std::pair{40000019, 1}), gained.end());

    const DumpTree free = road.Page("free.json"), won1 = road.Page("won1.json"),
                   paid = road.Page("paid.json"), won2 = road.Page("won2.json");
    EXPECT_TRUE(free.Shown(page + "Draw/Free"));
    EXPECT_EQ(free.Sprite(page + "Ring/Bag3/Icon"), "item_stone");
    EXPECT_EQ(won1.Text(page + "Pop/Title"), "恭喜获得");
    EXPECT_EQ(won1.Sprite(page + "Pop/Grid/Prop0/Icon"), "item_stone");
    EXPECT_EQ(won1.Text(page + "Pop/Grid/Prop0/Count"), "2");
    EXPECT_EQ(paid.Text(page + "Draw/Cost"), "50");
    EXPECT_EQ(paid.Text(page + "Draw/Cost/Word"), "元宝");
    EXPECT_FALSE(paid.Shown(page + "Draw/Free"));
    EXPECT_EQ(paid.Text(page + "Count"), "1");
    EXPECT_EQ(paid.Text(page + "Days/Day1/Gain/Label"), "领取") << "one draw reaches the first prize";
    EXPECT_EQ(won2.Sprite(page + "Pop/Grid/Prop0/Icon"), "item_expbook");
    EXPECT_EQ(won2.Text(page + "Count"), "2");
    EXPECT_EQ(won2.Text(page + "Days/Day1/Box/Done/Caption"), "已领取");
    EXPECT_FALSE(won2.Shown(page + "Days/Day1/Gain"));
    log.Finish(HasFailure());
}

}  // namespace
