#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

namespace {

const std::string kAnchors = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
const std::string kTreasure = kAnchors + "Anchor(Center)/UICimelia/UICimelia(Clone)/";
const std::string kRing = kAnchors + "Anchor(Center)/UISpecialRing/UISpecialRing(Clone)/";

// The real client opens the treasure window from the bottom bar and levels the blood jade once on
// the local server's material (100, the first level costs 10), closes it, opens the special rings
// and activates the first ring, which is free. The page's material count and the server's answer
// agree, and the activated ring offers its level-up.
TEST(TreasureRingRoadTest, LevelATreasureOnce_ThenActivateARing) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const std::string account = "jade" + std::to_string(::getpid());
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const std::string bottom = kAnchors + "Anchor(Bottom)/";
    std::ofstream(script) << "waitfor " << bottom << "HpMp/back 120\n"
                          << "wait 2\n"
                          << "tap " << bottom << "HpMp/back\n"
                          << "wait 1\n"
                          << "tap " << bottom << "BottomBtn/GameObject/TreasureButton 10\n"
                          << "waitfor " << kTreasure << "CimeliaItem/LvUpBtn 30\n"
                          << "wait 1\n"
                          << "tap " << kTreasure << "CimeliaItem/LvUpBtn\n"
                          << "wait 2\n"
                          << "tap " << kTreasure << "PanelFrame/BtnClose\n"
                          << "wait 2\n"
                          << "tap " << bottom << "BottomBtn/GameObject/SpecialRingBtn 10\n"
                          << "waitfor " << kRing << "SpecialRingItem/BtnInfos/ActivateBtn 30\n"
                          << "wait 1\n"
                          << "tap " << kRing << "SpecialRingItem/BtnInfos/ActivateBtn\n"
                          << "wait 2\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
             account, "--input-script", script.string(), "--ui-dump", dump.string(), "--frames", "9000"},
            240000);
    });
    const int levelUps = server.WaitForCount("recv game 26033", 1, 150000);
    const int activations = server.WaitForCount("recv game 32043", 1, 60000);
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_EQ(levelUps, 1) << run.output;
    EXPECT_EQ(activations, 1) << run.output;

    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, nlohmann::json> objects;
    for (const auto& e : tree["objects"])
        objects[e.value("path", "")] = e;
    const auto label = [&objects](const std::string& path) {
        const auto it = objects.find(path);
        return it == objects.end() ? std::string("<none>") : it->second.value("label", std::string());
    };
    const auto shown = [&objects](const std::string& path) {
        const auto it = objects.find(path);
        return it != objects.end() && it->second.value("activeInHierarchy", false);
    };
    // 100 held, 10 paid for level 1; level 2 costs 11.
    EXPECT_EQ(label(kTreasure + "CimeliaItem/ConsumMaterial/ConsumSlider/ConsumNum"), "90/11") << run.output;
    EXPECT_TRUE(shown(kRing + "SpecialRingItem/BtnInfos/LvUpBtn")) << run.output;
    EXPECT_FALSE(shown(kRing + "SpecialRingItem/BtnInfos/ActivateBtn"));
}

}  // namespace
