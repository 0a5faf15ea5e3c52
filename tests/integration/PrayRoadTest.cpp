#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace {

// The real client opens the pray window from the HUD, which asks for the pray records; the
// server's first coin pray of the day is free, so the item's button prays at once without a
// confirmation, and the reply moves the item's count on.
TEST(PrayRoadTest, HudPrayButton_FreeCoinPray_CountMovesOn) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string window = kUiAnchors + "Anchor(Center)/UIQifu/UIQifu(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << grid << "Pray 10\n"
           << "waitfor " << window << "Coin/Infos/PrayButton 30\n"
           << "wait 2\n"
           << "tap " << window << "Coin/Infos/PrayButton 5\n"
           << "wait 3\nquit\n";
    const ClientRun run = road.Run("prayer", script.str(), 3000, 150000);
    ASSERT_FALSE(run.timedOut) << run.output;
    if (!run.Printed("input script: quit")) {
        const nlohmann::json tree = road.ReadDump();
        if (!tree.is_discarded())
            for (const auto& e : tree["objects"]) {
                const std::string path = e.value("path", "");
                if (path.find("Pray") != std::string::npos || path.find("UIQifu") != std::string::npos)
                    ADD_FAILURE() << path << " shown " << e.value("activeInHierarchy", false);
            }
        FAIL() << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    }
    EXPECT_GE(server.WaitForCount("recv game 32030", 1, 1000), 1) << "the records were asked for";
    EXPECT_EQ(server.WaitForCount("recv game 32032", 1, 1000), 1) << "one pray, sent at once";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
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
}

}  // namespace
