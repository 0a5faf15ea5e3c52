#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"

namespace {

// The real client opens the open-server window from the HUD: the open-server reply rebuilds its
// left list, which carries the special bundles and the discount shop the server opened at entry;
// then the merge button, shown by the merge configuration, opens the merge window on its first
// competition, which asks for the player's place; its ranking button opens the leaders' list; a row
// of its discount shop bought is paid for.
TEST(OpenServerRoadTest, OpenServerLeftList_ThenTheMergeWindow) {
    ClientProcess probe;
    const FrameLogFile frames(probe.dataDir());
    DevServerProcess server(WithSpedClock(frames.ServerArgs(), SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string ranking = (road.client.dataDir() / "ranking.json").string();
    const std::string hint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string window =
        kUiAnchors + "Anchor(Center)/UIOpenServerActivity/UIOpenServerActivity(Clone)/";
    const std::string merge = kUiAnchors + "Anchor(Center)/UIMergeActivity/UIMergeActivity(Clone)/";
    const std::string shop = window + "RightContent/DiscountActivity/";
    const std::string shopDump = (road.client.dataDir() / "discount.json").string();
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << grid << "SaleBag 10\n"
           << "waitfor " << window << "LeftTab/LeftList/Grid/LeftButton(Clone) 30\n"
           << "waittext 折扣商店 20\n"
           << "wait 1\n"
           // The discount shop's cheapest row bought, its price confirmed: it sinks below the
           // unbought one with its bought mark.
           << "tap " << window << "LeftTab/LeftList/Grid/LeftButton(Clone)[5] 5\n"
           << "waitfor " << shop << "Rows/Row/Buy 20\nwait 1\n"
           << "tap " << shop << "Rows/Row/Buy 5\n"
           << "waitfor " << hint << "Right 20\nwait 1\n"
           << "tap " << hint << "Right 5\n"
           << "waitfor " << shop << "Rows/Row(Clone)/Bought 20\nwait 1\n"
           << "dump " << shopDump << "\n"
           << "tap " << window << "PanelFrame/BtnClose 5\n"
           << "wait 2\n"
           << "tap " << grid << "Merge 10\n"
           << "waitfor " << merge << "Tabs/Luck 30\n"
           << "wait 2\n"
           << "tap " << merge << "Head/RankBtn 5\n"
           << "waittext 玩家1 20\n"
           << "wait 1\ndump " << ranking
           << "\n"
           // The discount shop's first row bought, its price confirmed.
           << "tap " << merge << "RankList/Close 5\nwait 1\n"
           << "tap " << merge << "Tabs/Discount 5\n"
           << "waitfor " << merge << "Views/Discount/Rows/Grid/1/Buy 20\nwait 1\n"
           << "tap " << merge << "Views/Discount/Rows/Grid/1/Buy 5\n"
           << "waitfor " << hint << "Right 20\nwait 1\n"
           << "tap " << hint << "Right 5\nwait 3\nquit\n";
    const ClientRun run = road.Run("opener", script.str(), 3000, 150000);
    ASSERT_FALSE(run.timedOut) << run.output;
    if (!run.Printed("input script: quit")) {
        const nlohmann::json tree = road.ReadDump();
        if (!tree.is_discarded())
            for (const auto& e : tree["objects"]) {
                const std::string path = e.value("path", "");
                if (path.find("SaleBag") != std::string::npos || path.find("Merge") != std::string::npos ||
                    path.find("LeftButton") != std::string::npos ||
                    path.find("Discount") != std::string::npos)
                    ADD_FAILURE() << path << " shown " << e.value("activeInHierarchy", false) << " "
                                  << e.value("label", std::string());
            }
        FAIL() << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    }
    // At entry and again when the window showed: the people-boss and open-server requests.
    EXPECT_GE(server.WaitForCount("recv game 32012", 2, 1000), 2);
    EXPECT_GE(server.WaitForCount("recv game 27074", 1, 1000), 1);
    EXPECT_GE(server.WaitForCount("recv game 32137", 1, 1000), 1) << "the merge records after its config";
    EXPECT_GE(server.WaitForCount("recv game 32133", 1, 1000), 1) << "the luck page asked for the place";

    std::ifstream rankingDump(ranking);
    const nlohmann::json tree = nlohmann::json::parse(rankingDump, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, std::string> captions;
    std::map<std::string, bool> shown;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        shown[path] = e.value("activeInHierarchy", false);
        if (path.rfind(window + "LeftTab/LeftList/Grid/", 0) == 0 && path.size() > 6 &&
            path.compare(path.size() - 6, 6, "/Label") == 0)
            captions[path] = e.value("label", std::string());
        if (path == merge + "Head/EndTime")
            captions["time"] = e.value("label", std::string());
        if (path == merge + "RankList/RankType")
            captions["ranking"] = e.value("label", std::string());
        if (path == merge + "RankList/View/Grid/Row(Clone)/Name" && e.value("activeInHierarchy", false))
            captions["leader"] = e.value("label", std::string());
    }
    int bundles = 0, discount = 0;
    for (const auto& [path, text] : captions) {
        bundles += text == "特惠礼包";
        discount += text == "折扣商店";
    }
    EXPECT_EQ(bundles, 1) << "the special bundles come first";
    EXPECT_EQ(discount, 1);
    EXPECT_TRUE(shown[merge + "Tabs/Luck"]);
    EXPECT_TRUE(shown[merge + "Views/Luck"]) << "the first open competition is selected";
    EXPECT_FALSE(captions["time"].empty());
    // The ranking button opened the luck ranking with the leaders the local server sent.
    EXPECT_TRUE(shown[merge + "RankList"]);
    EXPECT_EQ(captions["ranking"], "幸运榜");
    EXPECT_EQ(captions["leader"].rfind("玩家", 0), 0u) << captions["leader"];
    EXPECT_GE(server.WaitForCount("recv game 32135", 1, 1000), 1) << "the leaders asked for";

    // The purchase took the row's price in ingots and gave its gift.
    EXPECT_GE(server.WaitForCount("recv game 32139", 1, 5000), 1) << "the purchase was asked for";
    const auto bought = frames.Of("send", 32140);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(bought[0], "ret_code"), 0);
    long long paid = -1;
    for (const auto& change : frames.Of("send", 16015))
        if (FrameLogFile::Int(change, "change_reason") == 32139 &&
            FrameLogFile::Int(change, "money_type") == 2)
            paid = FrameLogFile::Int(change, "money_value");
    EXPECT_EQ(paid, 1000 - 50 - 100) << "the first row costs 100 of the 950 ingots the discount left";

    // The discount purchase took the row's 50 ingots and gave its two stones, nothing else; the
    // page moved at once: the gold read 950, the row bought its mark instead of its button.
    const std::vector<FrameLogFile::Frame> all = frames.Frames();
    const auto asked = std::find_if(all.begin(), all.end(), [](const FrameLogFile::Frame& f) {
        return f.dir == "recv" && f.id == 27076;
    });
    ASSERT_NE(asked, all.end()) << "the discount purchase was asked for";
    EXPECT_EQ(FrameLogFile::Int(asked->fields, "id"), 1);
    const auto answered = std::find_if(
        asked, all.end(), [](const FrameLogFile::Frame& f) { return f.dir == "send" && f.id == 27077; });
    ASSERT_NE(answered, all.end());
    EXPECT_EQ(FrameLogFile::Int(answered->fields, "ret_code"), 0);
    std::vector<std::string> between;
    for (auto f = asked + 1; f != answered; ++f) {
        if (f->id == 16015)
            between.push_back("money " + std::to_string(FrameLogFile::Int(f->fields, "change_reason")) + " " +
                              std::to_string(FrameLogFile::Int(f->fields, "money_type")) + " " +
                              std::to_string(FrameLogFile::Int(f->fields, "money_value")));
        else if (f->id == 16007)
            between.push_back("item " + std::to_string(FrameLogFile::Int(f->fields["add_item"], "item_id")) +
                              " x" + std::to_string(FrameLogFile::Int(f->fields["add_item"], "count")));
        else
            between.push_back("frame " + std::to_string(f->id));
    }
    EXPECT_EQ(between, (std::vector<std::string>{"money 27076 2 950", "item 10001 x2"}));
    const DumpTree page = road.Page("discount.json");
    EXPECT_EQ(page.Text(shop + "Gold"), "950");
    EXPECT_EQ(page.Text(shop + "Rows/Row(Clone)/Name"), "药水礼包");
    EXPECT_EQ(page.Text(shop + "Rows/Row(Clone)/Bought/Caption"), "已购买");
    EXPECT_FALSE(page.Shown(shop + "Rows/Row(Clone)/Buy"));
    EXPECT_EQ(page.Text(shop + "Rows/Row/Name"), "强化礼包");
    EXPECT_TRUE(page.Shown(shop + "Rows/Row/Buy"));
    frames.Finish(::testing::Test::HasFailure());
}

}  // namespace
