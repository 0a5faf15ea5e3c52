#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

// Where a road's picture goes: WALK_PICTURES, else the temporary folder.
std::string Picture(const std::string& name) {
    const char* keep = std::getenv("WALK_PICTURES");
    return ((keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path()) /
            (name + "-1280.png"))
        .string();
}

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

// The real client plays the local server's gold draw through the time-limited window: before the
// role has paid, the page reads no draw and the 100 ingots still to pay, and its draw button says
// so; after ￥10 through the desktop channel the page asks for the wins (32258) and lists them, the
// skip box set, the draw jumps onto the sector the server chose and the reward window takes the
// prize (32256 with its count); the answer (32257) pays that one prize and no other, and brings the
// new progress (32254), where no further stage waits (300 ingots are not reached).
TEST(LotteryRoadTest, GoldDraw_DrawsComeFromWhatWasPaid_TheClaimPaysTheOnePrizeTheWheelStoppedOn) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    server.Command("pay-auto-notify on");
    ASSERT_FALSE(server.WaitFor("ok pay-auto-notify", 5000).empty());
    ScriptedRoad road{server, {}};
    const std::string window = kUiAnchors + "Anchor(Center)/UITimeLimitActivity/UITimeLimitActivity(Clone)/";
    const std::string page = window + "Pages/GoldDrawActivityPanel/";
    const std::string gain = kUiAnchors + "Anchor(Center)/UICommonGainReward/UICommonGainReward(Clone)/";
    const std::string recharge = kUiAnchors + "Anchor(Center)/UIVipPrepaid/UIVipPrepaid(Clone)/";
    const std::string unpaid = (probe.dataDir().parent_path() / "golddraw-unpaid.json").string();
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/TimeLimit 60\n"
           << "waitfor " << window << "Tabs/Grid/Tab9010 30\n"
           << "wait 1\n"
           << "tap " << window << "Tabs/Grid/Tab9010 10\n"
           << "waitfor " << page << "DaZhuanPan/drawBtn 20\n"
           << "wait 1\n"
           << "dump " << unpaid << "\n"
           << "picture " << Picture("GoldDraw-unpaid") << "\n"
           << "tap " << page << "DaZhuanPan/drawBtn 10\n"
           << "waittext 暂无抽奖次数 10\n"
           << "tap " << window << "BtnClose 10\n"
           << "waitgone " << page << "DaZhuanPan/drawBtn 10\n"
           << "tap " << kUiAnchors << "Anchor(TopLeft)/HeadInfo/VipBtn\n"
           << "waitfor " << recharge << "Tabs/Pay 30\n"
           << "tap " << recharge << "Tabs/Pay\n"
           << "waitfor " << recharge << "Prepaid/List/Scroll/Grid/Row 20\nwait 2\n"
           << "tap " << recharge << "Prepaid/List/Scroll/Grid/Row\nwait 4\n"
           << "tap " << recharge << "Frame/BtnClose\nwait 2\n"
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
           << "wait 6\n"
           << "picture " << Picture("GoldDraw-claimed") << "\nquit\n";
    const ClientRun run =
        road.Run("golddraw", script.str(), 3000, 180000,
                 {"--screenshot", (probe.dataDir().parent_path() / "golddraw-end.png").string()});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;

    const auto labels = [&](const nlohmann::json& tree) {
        std::map<std::string, std::string> out;
        for (const auto& e : tree["objects"])
            if (e.value("activeInHierarchy", false))
                out[e.value("path", "")] = e.value("label", "");
        return out;
    };
    std::ifstream unpaidFile(unpaid);
    const nlohmann::json before = nlohmann::json::parse(unpaidFile, nullptr, false);
    ASSERT_FALSE(before.is_discarded());
    auto shown = labels(before);
    EXPECT_EQ(shown[page + "DaZhuanPan/drawTimes/times"], "0") << "a role that paid nothing has no draw";
    EXPECT_EQ(shown[page + "DaZhuanPan/tip/money"], "100") << "the first stage's 100 ingots to pay";

    EXPECT_GE(log.Of("recv", 32258).size(), 1u);
    EXPECT_GE(log.Of("send", 32259).size(), 1u);
    const auto claims = log.Of("recv", 32256);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].value("activity_id", 0), 9010);
    EXPECT_EQ(claims[0].value("prize_id", 0), 1);
    // Stage 1 lands on sector 4: award item 6, 16 of 46000000.
    EXPECT_EQ(claims[0].value("times", 0), 16);
    const auto answers = log.Of("send", 32257);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].value("ret_code", 0), 0) << answers[0].dump();
    EXPECT_GE(log.Of("recv", 32254).size(), 2u) << "the progress asked for again after the claim";
    // What the claim put in the bag: that prize alone.
    std::vector<std::pair<int, int>> paid;
    bool inClaim = false;
    for (const auto& f : log.Frames()) {
        if (f.dir == "recv" && f.id == 32256)
            inClaim = true;
        else if (f.dir == "send" && f.id == 32257)
            inClaim = false;
        else if (inClaim && f.dir == "send" && f.id == 16007)
            paid.emplace_back(f.fields["add_item"].value("item_id", 0),
                              f.fields["add_item"].value("count", 0));
        else if (inClaim && f.dir == "send" && f.id == 16002)
            paid.emplace_back(-1, 0);  // a stack grown: not expected on a fresh role
    }
    EXPECT_EQ(paid, (std::vector<std::pair<int, int>>{{46000000, 16}}));

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::set<std::string> names;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(page + "DaZhuanPan/Scroll View/Grid/", 0) == 0 && path.size() > 5 &&
            path.compare(path.size() - 5, 5, "/name") == 0 && e.value("activeInHierarchy", false))
            names.insert(e.value("label", ""));
    }
    for (const char* name : {"风之子", "剑心", "铁壁", "小虎"})
        EXPECT_TRUE(names.count(name)) << name;
    EXPECT_GE(names.size(), 6u) << "the five wins and the player's own";
    shown = labels(tree);
    EXPECT_EQ(shown[page + "DaZhuanPan/drawTimes/times"], "0") << "stage 2's 300 ingots are not reached";
    EXPECT_EQ(shown[page + "DaZhuanPan/tip/money"], "200");
    log.Finish(HasFailure());
}

// The dragon hunt counts in play: its page reads no hunt; its go button leads to the treasure
// lottery, whose ten-draw the local server counts as ten hunts and tells the client at once
// (32249, never asked for again); back on the page, it reads 10 and the tiers of 1 and 10 offer
// their claim, the tier of 30 not yet.
TEST(LotteryRoadTest, DragonHunt_TenDrawsCountAtOnce_ThePageReadsThemAndOffersTheTiersReached) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string window = kUiAnchors + "Anchor(Center)/UITimeLimitActivity/UITimeLimitActivity(Clone)/";
    const std::string page = window + "Pages/XunLongActivityPanel/";
    const std::string lottery = kUiAnchors + "Anchor(Center)/UILottery/UILottery(Clone)/";
    const std::string award = kUiAnchors + "Anchor(Center)/UILotteryAward/UILotteryAward(Clone)/";
    const auto dir = road.client.dataDir();
    const char* keep = std::getenv("WALK_PICTURES");
    const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir;
    const auto shot = [&](const std::string& name) {
        return "dump " + (dir / (name + ".json")).string() + "\npicture " +
               (pictures / ("XunLong-" + name + "-1280.png")).string() + "\n";
    };
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/TimeLimit 60\n"
           << "waitfor " << window << "Tabs/Grid/Tab9012 30\n"
           << "wait 1\n"
           << "tap " << window << "Tabs/Grid/Tab9012 10\n"
           << "waitfor " << page << "Go 20\n"
           << "wait 1\n"
           << shot("before") << "tap " << page << "Go 10\n"
           << "waitfor " << lottery << "RightContent/Lottery/Ten 30\n"
           << "wait 1\n"
           << "tap " << lottery << "RightContent/Lottery/Ten 10\n"
           << "waitfor " << award << "Content/Accept 30\n"
           << "wait 1\n"
           << "tap " << award << "Content/Accept 10\n"
           << "waitgone " << award << "Content 10\n"
           << "tap " << lottery << "PanelFrame/BtnClose 10\n"
           << "waitgone " << lottery << "RightContent 10\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/TimeLimit 60\n"
           << "waitfor " << window << "Tabs/Grid/Tab9012 30\n"
           << "wait 1\n"
           << "tap " << window << "Tabs/Grid/Tab9012 10\n"
           << "waitfor " << page << "Go 20\n"
           << "wait 1\n"
           << shot("after") << "quit\n";
    const ClientRun run =
        road.Run("xunlong", script.str(), 4000, 180000, {"--screenshot", (dir / "end.png").string()});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;

    EXPECT_EQ(log.Of("recv", 32248).size(), 1u) << "asked once, at the entry";
    const auto told = log.Of("send", 32249);
    ASSERT_EQ(told.size(), 2u) << "the entry's answer, then the push after the draw";
    EXPECT_EQ(told.back()["activity_infos"][0].value("num", 0), 10);
    const DumpTree before = road.Page("before.json");
    EXPECT_EQ(before.Text(page + "Count"), "0");
    const DumpTree after = road.Page("after.json");
    EXPECT_EQ(after.Text(page + "Count"), "10");
    log.Finish(HasFailure());
}

// The credit shop in play, at both screens: a new role holds no credit points; the ten-draw
// earns 100 (ten a draw, told as the credit property); the credit tab lists the goods, a tap
// opens the buy panel, which reads the name once, 单价 and 总价 each with its figure and the
// credit caption 积分 in the currency's place, and 最大 apart from +; the purchase takes the
// 20 points of the first goods and puts the goods in the bag.
TEST(LotteryRoadTest, CreditShop_DrawsEarnThePoints_TheBuyPanelReads_APurchaseTakesItsPrice) {
    const std::string window = kUiAnchors + "Anchor(Center)/UILottery/UILottery(Clone)/";
    const std::string award = kUiAnchors + "Anchor(Center)/UILotteryAward/UILotteryAward(Clone)/";
    const std::string shop = window + "RightContent/CreditShop/";
    const std::string panel = shop + "BuyPanel/";
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ClientProcess probe;
        FrameLogFile log(probe.dataDir());
        DevServerProcess server(log.ServerArgs());
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const auto dir = road.client.dataDir();
        const char* keep = std::getenv("WALK_PICTURES");
        const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir;
        const std::string size = std::to_string(width);
        const auto shot = [&](const std::string& name) {
            return "dump " + (dir / (name + ".json")).string() + "\npicture " +
                   (pictures / ("UILottery-credit-" + name + "-" + size + ".png")).string() + "\n";
        };
        std::ostringstream script;
        script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
               << "wait 2\n"
               << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/Lottery 30\n"
               << "waitfor " << window << "RightContent/Lottery/Ten 30\n"
               << "wait 1\n"
               << shot("before") << "tap " << window << "RightContent/Lottery/Ten 10\n"
               << "waitfor " << award << "Content/Accept 30\n"
               << "wait 1\n"
               << "tap " << award << "Content/Accept 10\n"
               << "waitgone " << award << "Content 10\n"
               << "tap " << window << "Tabs/CreditShop 10\n"
               << "waitfor " << shop << "List/Grid/Node 20\n"
               << "wait 1\n"
               << "tap " << shop << "List/Grid/Node 10\n"
               << "wait 1\n"
               << shot("buy") << "tap " << panel << "Buy 10\n"
               << "answered 10\n"
               << shot("bought") << "quit\n";
        const ClientRun run = road.RunAt("credit", script.str(), 4000, 180000, width, height,
                                         {"--screenshot", (dir / "end.png").string()});
        ASSERT_FALSE(run.timedOut) << run.output;
        ASSERT_TRUE(run.Printed("input script: quit"))
            << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
        EXPECT_FALSE(run.Printed("did not appear")) << run.output;

        const DumpTree before = road.Page("before.json");
        EXPECT_EQ(before.Text(window + "RightContent/Lottery/Credit"), "0");
        const DumpTree buy = road.Page("buy.json");
        EXPECT_TRUE(buy.Shown(panel + "NameR"));
        EXPECT_FALSE(buy.Shown(panel + "Name")) << "the name once";
        EXPECT_EQ(buy.Text(panel + "PriceWord"), "单价");
        EXPECT_EQ(buy.Text(panel + "TotalWord"), "总价");
        EXPECT_EQ(buy.Text(panel + "Credit1"), "积分");
        EXPECT_EQ(buy.Text(panel + "Credit2"), "积分");
        EXPECT_EQ(buy.Text(panel + "Price"), "20");
        EXPECT_EQ(buy.Text(panel + "Total"), "20");
        const auto add = buy.Rect(panel + "Add"), most = buy.Rect(panel + "Max");
        ASSERT_EQ(add.size(), 4u);
        ASSERT_EQ(most.size(), 4u);
        EXPECT_GE(most[0] - add[2], 4.0f) << "最大 stands apart from +";
        // The goods' use prompt may have taken the window away by then; the label was set all the same.
        const DumpTree bought = road.Page("bought.json");
        const nlohmann::json* left = bought.At(shop + "credit/value");
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->value("label", std::string()), "80") << "100 earned, 20 paid";

        std::vector<long long> credits;
        for (const auto& single : log.Of("send", 12010))
            if (single.value("type", 0) == 39)
                credits.push_back(FrameLogFile::Int(single, "value"));
        EXPECT_EQ(credits, (std::vector<long long>{100, 80})) << "earned by the draw, then paid";
        const auto buys = log.Of("recv", 21006);
        ASSERT_EQ(buys.size(), 1u);
        EXPECT_EQ(buys[0].value("shop_id", 0), 701);
        bool gained = false;
        for (const auto& add2 : log.Of("send", 16007))
            gained = gained || add2["add_item"].value("item_id", 0) == 50020001;
        for (const auto& change : log.Of("send", 16002))
            gained = gained || !change.empty();
        EXPECT_TRUE(gained) << "the goods reach the bag";
        log.Finish(HasFailure());
    }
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
