#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace {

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
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/back\n"
           << "wait 1\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/BottomBtn/Auction 10\n"
           << "waitfor " << window << "Browse/Goods/Grid/Row0 30\n"
           << "wait 2\n"
           << "tap " << window << "Tabs/Shelf 5\n"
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

}  // namespace
