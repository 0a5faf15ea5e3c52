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
const std::string kSoul = kAnchors + "Anchor(Center)/UIFightSoul/UIFightSoul(Clone)/Content/";

// The real client opens the war-soul window from the bottom bar, hunts once with the hunt items
// the local server gave the role, puts the found soul into a feed slot from its tips and feeds it:
// the server hears both requests, the hunt page counts one item less and the feed bag holds the
// next soul of the line.
TEST(WarSoulRoadTest, OneHuntAndOneFeedAgreeWithTheServer) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const std::string account = "soul" + std::to_string(::getpid());
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const std::string bottom = kAnchors + "Anchor(Bottom)/";
    std::ofstream(script) << "waitfor " << bottom << "HpMp/back 120\n"
                          << "wait 2\n"
                          << "tap " << bottom << "HpMp/back\n"
                          << "wait 1\n"
                          << "tap " << bottom << "BottomBtn/GameObject/FightSoul 10\n"
                          << "waitfor " << kSoul << "Hunt/One 30\n"
                          << "wait 1\n"
                          << "tap " << kSoul << "Hunt/One\n"
                          << "waitfor " << kSoul << "Hunt/Result 20\n"
                          << "tap " << kSoul << "Hunt/Result/Ok\n"
                          << "tap " << kSoul << "Tabs/Tab2\n"
                          << "wait 1\n"
                          << "tap " << kSoul << "Feed/Bag/Grid/Cell\n"
                          << "waitfor " << kSoul << "Tips/PutIn 10\n"
                          << "tap " << kSoul << "Tips/PutIn\n"
                          << "wait 1\n"
                          << "tap " << kSoul << "Feed/Feed\n"
                          << "wait 4\n"
                          << "tap " << kSoul << "Feed/Bag/Grid/Cell\n"
                          << "waitfor " << kSoul << "Tips/PutIn 10\n"
                          << "wait 1\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
             account, "--input-script", script.string(), "--ui-dump", dump.string(), "--frames", "9000"},
            240000);
    });
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_EQ(server.WaitForCount("recv game 32196", 1, 1000), 1) << "asked at entry";
    EXPECT_EQ(server.WaitForCount("recv game 32198", 1, 1000), 1) << run.output;
    EXPECT_EQ(server.WaitForCount("recv game 32200", 1, 1000), 1) << run.output;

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
    EXPECT_EQ(label(kSoul + "Hunt/Own"), "9") << "one of the ten hunt items was spent";
    EXPECT_EQ(label(kSoul + "Feed/Bag/Grid/Cell/Num"), "1");
    EXPECT_EQ(label(kSoul + "Tips/Level").substr(0, 1), "2") << "the fed soul became its level-2 soul";
    EXPECT_EQ(label(kSoul + "Tips/Name"), "战魂·血");
    // The tab the player chose names the page it shows: the feed page, whose button feeds.
    EXPECT_EQ(label(kSoul + "Tabs/Tab2/Caption"), "喂养");
    EXPECT_EQ(label(kSoul + "Feed/Feed/Caption"), "喂养");
    EXPECT_EQ(label(kSoul + "Feed/BagTitle"), "背包中可喂养的战魂");
}

}  // namespace
