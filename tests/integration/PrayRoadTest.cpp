/*
 * Plays one scripted session of the client against a local server and checks a free coin pray from
 * three sides: the requests the server logged, the counts in the pray window, and the coins in the
 * bag. The script leaves three dumps in the client's data directory, the bag before, the pray
 * window after the tap and the bag afterwards. They are parsed only once the run has ended, so a
 * script that stopped early is reported first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace {

// The coins the bag window reads, or -1.
long long BagCoins(const ScriptedRoad& road, const std::string& dump) {
    // A dump that was never written parses as discarded, because exceptions are switched off, and
    // so ends as -1 like an unreadable one.
    std::ifstream in(road.client.dataDir() / dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    if (tree.is_discarded())
        return -1;
    const std::string path = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/Top/BindCoin";
    for (const auto& e : tree["objects"])
        if (e.value("path", "") == path && e.value("activeInHierarchy", false)) {
            // The whole label must be digits before it is converted: stoll throws on text with no
            // leading number and would quietly read "12x" as 12.
            const std::string text = e.value("label", std::string());
            return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos
                       ? std::stoll(text)
                       : -1;
        }
    return -1;
}

// The real client opens the pray window from the HUD, which asks for the pray records; the
// server's first coin pray of the day is free, so the item's button prays at once without a
// confirmation, and the reply moves the item's count on. Its 10000 coins are in the bag's 金币.
TEST(PrayRoadTest, HudPrayButton_FreeCoinPray_CountMovesOn) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string window = kUiAnchors + "Anchor(Center)/UIQifu/UIQifu(Clone)/";
    const std::string bag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";
    const std::string dir = road.client.dataDir().string() + "/";
    // Closes the bag again after its dump, so that the script's next tap starts from the HUD. Each
    // call needs its own file name, or the second dump would replace the first.
    const auto openBag = [&](const std::string& dump) {
        return "tap " + kUiAnchors + "Anchor(Bottom)/HpMp/Bag 10\nwaitfor " + bag +
               "Top/Gold 20\nwait 2\ndump " + dir + dump + "\ntap " + bag + "Top/Close 5\nwait 1\n";
    };
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << openBag("bag-before.json") << "tap " << grid << "Pray 10\n"
           << "waitfor " << window << "Coin/Infos/PrayButton 30\n"
           << "wait 2\n"
           << "tap " << window << "Coin/Infos/PrayButton 5\n"
           << "wait 3\ndump " << dir << "prayed.json\n"
           << "tap " << window << "Close 5\nwait 1\n"
           << openBag("bag-after.json") << "quit\n";
    const ClientRun run = road.Run("prayer", script.str(), 4000, 150000);
    ASSERT_FALSE(run.timedOut) << run.output;
    // Without the quit line the script stopped on the way, so the pray objects of the dump are
    // listed as non-fatal failures before FAIL ends the test.
    if (!run.Printed("input script: quit")) {
        const nlohmann::json tree = road.ReadDump();
        if (!tree.is_discarded())
            for (const auto& e : tree["objects"]) {
                const std::string path = e.value("path", "");
                if (path.find("Pray") != std::string::npos || path.find("UIQifu") != std::string::npos)
                    ADD_FAILURE() << path << " shown " << e.value("activeInHierarchy", false);
            }
        // The size is unsigned, so the comparison keeps a short output from wrapping: 5000
        // characters print from 2000, 1200 from 0.
        FAIL() << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    }
    EXPECT_GE(server.WaitForCount("recv game 32030", 1, 1000), 1) << "the records were asked for";
    EXPECT_EQ(server.WaitForCount("recv game 32032", 1, 1000), 1) << "one pray, sent at once";

    std::ifstream prayed(road.client.dataDir() / "prayed.json");
    const nlohmann::json tree = nlohmann::json::parse(prayed, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    // A label that is not found stays empty and fails the comparisons below.
    std::string coinCount, goldCount;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path == window + "Coin/Infos/PrayNumber/Number")
            coinCount = e.value("label", std::string());
        if (path == window + "Gold/Infos/PrayNumber/Number")
            goldCount = e.value("label", std::string());
    }
    EXPECT_EQ(coinCount, "1/10") << "one coin pray used of the VIP level's ten";
    EXPECT_EQ(goldCount, "0/10");
    const long long before = BagCoins(road, "bag-before.json");
    // Rules out the -1 of a failed reading, which would otherwise make the expected sum 9999.
    ASSERT_GE(before, 0) << run.output;
    EXPECT_EQ(BagCoins(road, "bag-after.json"), before + 10000) << "the coin pray's yield";
}

}  // namespace
