#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace {

// The script's lines that bring the bottom bar up, open the auction house from it and wait for the
// market's first row.
std::string OpenTheHouse(const std::string& window) {
    return "waitfor " + kUiAnchors + "Anchor(Bottom)/HpMp/back 120\n" + "wait 2\n" + "tap " + kUiAnchors +
           "Anchor(Bottom)/HpMp/back\n" + "wait 1\n" + "tap " + kUiAnchors +
           "Anchor(Bottom)/BottomBtn/Auction 10\n" + "waitfor " + window + "Browse/Goods/Grid/Row0 30\n" +
           "wait 2\n";
}

// The real client opens the auction house from the HUD's bottom bar (brought up by the HP/MP
// ball): it asks for the house and the
// quota, the browse tab searches, and the server's market listings fill the first page in unit
// price order; the shelf and consignment tabs take their turn and browse comes back. The cheapest
// listing, bought through the purchase panel, is charged by the server at its own price: the
// gold shown drops by it and the house is searched again.
TEST(AuctionRoadTest, HudAuctionButton_MarketListings_CheapestBoughtAtTheServersPrice) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string window = kUiAnchors + "Anchor(Center)/UIAuctionHouse/UIAuctionHouse(Clone)/";
    std::ostringstream script;
    script << OpenTheHouse(window) << "tap " << window << "Tabs/Shelf 5\n"
           << "wait 1\n"
           << "tap " << window << "Tabs/Consignment 5\n"
           << "wait 1\n"
           << "tap " << window << "Tabs/Browse 5\n"
           << "wait 2\n"
           << "tap " << window << "Browse/Goods/Grid/Row0 5\n"
           << "waitfor " << window << "BuyPanel/Buy 10\n"
           << "wait 1\n"
           << "tap " << window << "BuyPanel/Buy 5\n"
           << "wait 3\nquit\n";
    const ClientRun run = road.Run("auctioneer", script.str(), 3000, 150000);
    ASSERT_FALSE(run.timedOut) << run.output;
    if (!run.Printed("input script: quit")) {
        const nlohmann::json tree = road.ReadDump();
        if (!tree.is_discarded())
            for (const auto& e : tree["objects"]) {
                const std::string path = e.value("path", "");
                if (path.find("Auction") != std::string::npos)
                    ADD_FAILURE() << path << " shown " << e.value("activeInHierarchy", false);
            }
        FAIL() << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    }
    EXPECT_GE(server.WaitForCount("recv game 26001", 1, 1000), 1) << "the house was asked for";
    EXPECT_GE(server.WaitForCount("recv game 32433", 1, 1000), 1) << "and the quota";
    EXPECT_GE(server.WaitForCount("recv game 32435", 1, 1000), 1);
    EXPECT_GE(server.WaitForCount("recv game 26003", 3, 1000), 3)
        << "browse searched, again, and after the purchase";
    EXPECT_EQ(server.WaitForCount("recv game 26011", 1, 1000), 1) << "one purchase";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::string counter, firstUnit, gold;
    bool firstShown = false, browseShown = false, shelfShown = true;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        const bool shown = e.value("activeInHierarchy", false);
        if (path == window + "Browse/Pages/Num")
            counter = e.value("label", std::string());
        if (path == window + "Browse/Goods/Grid/Row0/Unit")
            firstUnit = e.value("label", std::string());
        if (path == window + "Browse/Gold")
            gold = e.value("label", std::string());
        if (path == window + "Browse/Goods/Grid/Row0")
            firstShown = shown;
        if (path == window + "Browse")
            browseShown = shown;
        if (path == window + "Shelf")
            shelfShown = shown;
    }
    EXPECT_TRUE(browseShown);
    EXPECT_FALSE(shelfShown);
    EXPECT_TRUE(firstShown) << "the market's listings are on the first page";
    EXPECT_EQ(counter, "1/1") << "five listings left make one page";
    EXPECT_EQ(firstUnit, "10") << "the one-gold potion was bought; the cheapest left costs 10";
    EXPECT_EQ(gold, "999") << "the start's 1000 gold less the potion's one";
}

// A player puts a bag item up: the consignment tab lists what the bag may sell beside the form
// (the start's potions and a wooden sword), a tap on the sword fills the form with its advice
// price, the put-up button's fee dialog is confirmed, and the server's answer puts the sword on the
// player's shelf, gone from the list.
TEST(AuctionRoadTest, ConsignmentSelect_PickedItemPutUp_OnTheShelf) {
    DevServerProcess server({"--start-items", "10010001,1"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string window = kUiAnchors + "Anchor(Center)/UIAuctionHouse/UIAuctionHouse(Clone)/";
    const std::string hint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
    std::ostringstream script;
    script << OpenTheHouse(window) << "tap " << window << "Tabs/Consignment 5\n"
           << "waitfor " << window << "Select/Scroll/Grid/Row1 10\n"
           << "wait 1\n"
           << "tap " << window << "Select/Scroll/Grid/Row1 5\n"
           << "waitfor " << window << "Select/Scroll/Grid/Row1/Chosen 10\n"
           << "wait 1\n"
           << "dump " << (road.client.dataDir() / "form.json").string() << "\n"
           << "tap " << window << "Consignment/PutUp 5\n"
           << "waitfor " << hint << "Right 20\n"
           << "wait 0.5\n"
           << "tap " << hint << "Right 10\n"
           << "waitgone " << window << "Select/Scroll/Grid/Row1 20\n"
           << "wait 1\n"
           << "tap " << window << "Tabs/Shelf 5\n"
           << "wait 2\nquit\n";
    const ClientRun run = road.Run("consignor", script.str(), 3000, 150000, BackToBack());
    ASSERT_FALSE(run.timedOut) << run.output;
    if (!run.Printed("input script: quit")) {
        const nlohmann::json tree = road.ReadDump();
        if (!tree.is_discarded())
            for (const auto& e : tree["objects"]) {
                const std::string path = e.value("path", "");
                if (path.find("Select/") != std::string::npos ||
                    path.find("Consignment") != std::string::npos ||
                    path.find("UICommonHint") != std::string::npos)
                    ADD_FAILURE() << path << " shown " << e.value("activeInHierarchy", false) << " "
                                  << e.value("label", std::string());
            }
        FAIL() << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    }
    EXPECT_GE(server.WaitForCount("recv game 26013", 1, 1000), 1) << "the lowest price was asked";
    EXPECT_EQ(server.WaitForCount("recv game 26007", 1, 1000), 1) << "one listing";

    // The filled form as the player reads it: the custody fee with its coin beside it, and the quota
    // "used / most" as one figure, with no gap after the used part.
    {
        std::ifstream in(road.client.dataDir() / "form.json");
        const nlohmann::json form = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(form.is_discarded()) << run.output;
        const nlohmann::json* coin = DumpEntry(form, window + "Consignment/StorageIcon");
        ASSERT_NE(coin, nullptr);
        EXPECT_TRUE(coin->value("activeInHierarchy", false));
        EXPECT_EQ(coin->value("sprite", std::string()), "ui_common_icon_jinbi");
        const auto span = [&](const char* leaf) {
            const nlohmann::json* e = DumpEntry(form, window + "Consignment/Quota/" + leaf);
            if (!e || !e->contains("rect"))
                return std::pair<float, float>{0, 0};
            const auto& r = (*e)["rect"];
            return std::pair<float, float>{std::min(r[0].get<float>(), r[2].get<float>()),
                                           std::max(r[0].get<float>(), r[2].get<float>())};
        };
        const auto now = span("Now"), slash = span("Slash"), all = span("All");
        ASSERT_GT(now.second, now.first);
        EXPECT_LT(slash.first - now.second, 12.f) << "a gap after the quota used";
        EXPECT_GE(slash.first, now.second - 1.f);
        EXPECT_LT(all.first - slash.second, 12.f);
        EXPECT_GE(all.first, slash.second - 1.f);
    }

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::string shelfName, shelfCount, firstName;
    bool shelfRow = false, sellShown = true;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        const bool shown = e.value("activeInHierarchy", false);
        if (path.rfind(window + "Shelf/Scroll/Grid/Row(Clone)", 0) == 0 && shown) {
            if (path == window + "Shelf/Scroll/Grid/Row(Clone)")
                shelfRow = true;
            if (path == window + "Shelf/Scroll/Grid/Row(Clone)/Name")
                shelfName = e.value("label", std::string());
        }
        if (path == window + "Shelf/Num")
            shelfCount = e.value("label", std::string());
        if (path == window + "Select")
            sellShown = shown;
        if (path == window + "Select/Scroll/Grid/Row0/Name")
            firstName = e.value("label", std::string());
    }
    EXPECT_TRUE(shelfRow) << "the listing is on the shelf";
    EXPECT_NE(shelfName.find("木剑"), std::string::npos) << shelfName;
    EXPECT_EQ(shelfCount.rfind("1/", 0), 0u) << shelfCount;
    EXPECT_FALSE(sellShown) << "the select panel goes with its tab";
    EXPECT_NE(firstName.find("金创药"), std::string::npos) << "the potions are still offered: " << firstName;
}

}  // namespace
