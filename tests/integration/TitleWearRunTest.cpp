#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "protocol/block_320xx.pb.h"
#include "support/LayoutHeads.h"

namespace {

const std::string kTitleWindow =
    "UIRootInstrance/UI Root/Camera/Anchor/Panel/Anchor(Center)/UITitle/UITitle(Clone)";
const std::string kHeadTitle = "UIRootInstrance/UI Root/Camera/Anchor/HUDPanel/MainCharacterHead/panel/title";
// The experience from level 1 to level 10 of the sample level table, and a little of the next.
constexpr int kExpToLevel10 = 28500 + 500;

// The real client on the local server: its new role earns its way to level 10, the server gives it
// the level's title, the new-title tip shows it, the player taps the tip's use button, and its own
// overhead bar then shows the title the server confirmed as the unit's title state.
TEST(TitleWearRunTest, TitleGainedAtItsLevel_IsWornThroughTheTip_AndShowsOverThePlayer) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const auto scriptFile = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const auto tip = client.dataDir() / "tip.json";
    const auto picture = client.dataDir() / "tip.png";
    std::ofstream(scriptFile) << "waitfor " << kTitleWindow << "/TipTitle/UseBtn 60\nwait 1\ndump "
                              << tip.string() << "\npicture " << picture.string() << "\ntap " << kTitleWindow
                              << "/TipTitle/UseBtn 10\nwaitgone " << kTitleWindow
                              << "/TipTitle 10\nwait 1\nquit\n";
    const std::string account = "title" + std::to_string(::getpid());
    ClientRun run;
    std::thread player([&] {
        run = client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto",
                          "--account", account, "--input-script", scriptFile.string(), "--ui-dump",
                          dump.string(), "--frames", "1800", "--set", "autoFight=false"},
                         90000);
    });
    // The fashion list is among the requests sent once the world's scene has loaded.
    const bool entered = server.WaitForCount("recv game 32340", 1, 60000) == 1;
    std::string earned;
    if (entered) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        // No title is the new role's before its level: the local server's own level-up gives it.
        server.Command("exp " + std::to_string(kExpToLevel10));
        earned = server.WaitFor("ok exp", 5000);
    }
    player.join();
    ASSERT_TRUE(entered) << run.output;
    EXPECT_EQ(earned, "ok exp");
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("input script: tap " + kTitleWindow + "/TipTitle/UseBtn")) << run.output;
    EXPECT_EQ(server.WaitForCount("recv game 32006", 1, 3000), 1);

    // The tip says what it shows: a title just gained.
    std::ifstream tipIn(tip);
    const nlohmann::json shown = nlohmann::json::parse(tipIn, nullptr, false);
    ASSERT_FALSE(shown.is_discarded()) << run.output;
    std::string heading;
    for (const auto& e : shown["objects"])
        if (e.value("path", "") == kTitleWindow + "/TipTitle/Heading" && e.value("activeInHierarchy", false))
            heading = e.value("label", std::string());
    EXPECT_EQ(heading, "获得新称号");
    std::string icon;
    for (const auto& e : shown["objects"])
        if (e.value("path", "") == kTitleWindow + "/TipTitle/Icon" && e.value("activeInHierarchy", false))
            icon = e.value("sprite", std::string());
    EXPECT_EQ(icon, "ui_title_01") << "the tip shows the level's title";

    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded());
    // The player's own bar shows the worn title's sprite.
    const nlohmann::json* bar = nullptr;
    for (const auto& e : tree["objects"])
        if (e.value("path", "") == kHeadTitle)
            bar = &e;
    ASSERT_NE(bar, nullptr) << run.output;
    EXPECT_TRUE(bar->value("activeInHierarchy", false));
    EXPECT_EQ(bar->value("sprite", std::string()), "ui_title_01");
    // The plate stands above the name, which it used to cover whole.
    std::vector<std::string> own;
    for (const std::string& f : layout_heads::HeadTextsOverEachOther(tree))
        if (f.find("its own") != std::string::npos && f.rfind("MainCharacterBind", 0) == 0)
            own.push_back(f);
    EXPECT_EQ(own, std::vector<std::string>{});
}

}  // namespace
