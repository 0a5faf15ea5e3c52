#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "protocol/block_320xx.pb.h"

namespace {

const std::string kAnchors = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
const std::string kBottom = kAnchors + "Anchor(Bottom)/";
const std::string kPanel = kAnchors + "Anchor(Center)/UIHero/UIHero(Clone)/";

// The real client opens the hero window from the main view's mage button, activates the first mage
// and calls it into combat: the local server answers each action with success and the changed
// hero, and sends the hero into the world as the player's pet. Once the server reports the hero
// dead with every free revive used, the button asks for the price before it sends the revive.
TEST(HeroCombatRoadTest, ActivateCallIntoCombat_ThenAPaidReviveAsksThePriceFirst) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    // The hero buttons open from level 10.
    server.Command("entry-role 13 800 1000 300 500 0");
    ClientProcess client;
    const std::string account = "hero" + std::to_string(::getpid());
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const auto opened = client.dataDir() / "opened.json";
    std::ofstream(script) << "waitfor " << kBottom << "HpMp/back 120\n"
                          << "wait 2\n"
                          << "tap " << kBottom << "HeroButtons/Master 10\n"
                          << "waitfor " << kPanel << "Operation 30\n"
                          << "wait 2\n"
                          << "dump " << opened.string() << "\n"
                          << "tap " << kPanel << "Operation\n"
                          << "wait 2\n"
                          << "tap " << kPanel << "Operation\n"
                          << "waitfor " << kBottom << "HeroButtons/Master/Dead 60\n"
                          << "wait 1\n"
                          << "tap " << kBottom << "HeroButtons/Master\n"
                          << "waitfor " << kAnchors << "Anchor(Center)/UICommonHint 20\n"
                          << "wait 2\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto",
                          "--account", account, "--input-script", script.string(), "--ui-dump", dump.string(),
                          "--world-report", "300", "--frames", "9000"},
                         240000);
    });
    // Activation and the call into combat reach the server; then it reports the hero fallen with
    // both free revives used.
    const int actions = server.WaitForCount("recv game 32073", 2, 150000);
    if (actions == 2) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        ProtoNetWorkMessage::gs2c_hero_info fallen;
        fallen.set_type(2);
        fallen.set_free_times(2);
        auto* hero = fallen.add_data();
        hero->set_hero_data_id(301);
        hero->set_type(3);
        hero->set_state(3);
        server.PushGame(32072, fallen);
    }
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_EQ(actions, 2) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_EQ(server.CountSeen("recv game 32071"), 2) << "the main view and the hero window ask for the list";
    EXPECT_EQ(server.CountSeen("recv game 32073"), 2)
        << "the paid revive waits for the price to be confirmed";

    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, nlohmann::json> objects;
    for (const auto& e : tree["objects"])
        objects[e.value("path", "")] = e;
    const auto hint = objects.find(kAnchors + "Anchor(Center)/UICommonHint");
    ASSERT_NE(hint, objects.end());
    EXPECT_TRUE(hint->second.value("activeInHierarchy", false));
    // The hero's unit stands in the world beside the player.
    bool pet = false;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        pet = pet || (line.rfind("unit ", 0) == 0 && line.find(" pet ") != std::string::npos);
    EXPECT_TRUE(pet) << run.output;
    // The panel, closed by the call, last drew the hero in combat.
    const auto operation = objects.find(kPanel + "Operation/Label");
    if (operation != objects.end()) {
        EXPECT_FALSE(operation->second.value("label", std::string()).empty());
    }
    // As it opened, the window showed the first mage with the button that activates it and the
    // hero's worn weapon and armour, each its item's own icon, and printed no missing item.
    std::ifstream openedIn(opened);
    const nlohmann::json first = nlohmann::json::parse(openedIn, nullptr, false);
    ASSERT_FALSE(first.is_discarded()) << run.output;
    std::map<std::string, nlohmann::json> shown;
    for (const auto& e : first["objects"])
        shown[e.value("path", "")] = e;
    EXPECT_EQ(shown[kPanel + "Operation/Label"].value("label", std::string()), "激活");
    EXPECT_EQ(shown[kPanel + "Weapon/Icon"].value("sprite", std::string()), "item_10010060");
    EXPECT_EQ(shown[kPanel + "Armour/Icon"].value("sprite", std::string()), "equip_cloth");
    EXPECT_EQ(run.output.find("道具不存在"), std::string::npos) << run.output;
    // Every figure of the hero reads "caption:value", its level and power as its attributes.
    const auto reads = [&shown](const std::string& path) {
        return shown[kPanel + path].value("label", std::string());
    };
    for (const auto& [path, caption] :
         std::vector<std::pair<std::string, std::string>>{{"Power", "战力:"},
                                                          {"Figures/Level", "等级:"},
                                                          {"Figures/Hp", "生命:"},
                                                          {"Figures/Attack", "攻击:"},
                                                          {"Figures/PhyDefense", "物防:"},
                                                          {"Figures/MagicDefense", "魔防:"}}) {
        const std::string text = reads(path);
        EXPECT_EQ(text.rfind(caption, 0), 0u) << path << " reads " << text;
        EXPECT_GT(text.size(), caption.size()) << path << " has no figure";
        EXPECT_EQ(text.find("\uFF1A"), std::string::npos) << path << " reads " << text;
    }
    // The main view's mage button: the revive mask over the fallen hero.
    const auto dead = objects.find(kBottom + "HeroButtons/Master/Dead");
    ASSERT_NE(dead, objects.end());
    EXPECT_TRUE(dead->second.value("activeInHierarchy", false));
}

}  // namespace
