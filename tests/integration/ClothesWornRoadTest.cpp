#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace clothes_worn_road {

constexpr int kEquip = 17004, kEnterMap = 25007;

// The cloth robe comes into a new role's bag: the offer to wear it shows, and once worn the robe
// fills the character window's clothes slot and the role's body is the robe's model for its career,
// in the world and in the window's live copy.
TEST(ClothesWornRoadTest, TheClothRobeWorn_FillsTheClothesSlot_AndDressesTheBody) {
    constexpr int kRobe = 10020001;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string offer = kUiAnchors + "Anchor(BottomRight)/UIEquipmentTips/UIEquipmentTips(Clone)/";
    const std::string window = kUiAnchors + "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)/";
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\n"
           << "waitfor " << offer << "GameObject/EquipBtn 60\n"
           << "wait 1\n"
           << "tap " << offer << "GameObject/EquipBtn 10\n"
           << "wait 3\n"
           << "tap " << bottom << "HpMp/back\n"
           << "wait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/RoleButton 10\n"
           << "waitfor " << window << "Left/Equip/Clothe 30\n"
           << "wait 2\n"
           << "picture " << (dir / "robe.png").string() << "\n"
           << "quit\n";
    ClientRun run;
    std::thread player([&] {
        run = roadPtr->Run("clothrobe", script.str(), 5000, 200000,
                           {"--set", "autoPlay=false", "--set", "autoLogin=true", "--screenshot",
                            (dir / "end.png").string()});
    });
    if (server.WaitForCount("recv game " + std::to_string(kEnterMap), 1, 120000) >= 1) {
        std::this_thread::sleep_for(std::chrono::seconds(5));
        server.Command("give " + std::to_string(kRobe));
    }
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    const auto worn = log.Of("recv", kEquip);
    ASSERT_EQ(worn.size(), 1u) << "the robe asked to be worn";
    EXPECT_EQ(worn[0].value("part", -1), 1) << "in the clothes slot";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::string slot, body;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (!e.value("activeInHierarchy", false))
            continue;
        if (path == window + "Left/Equip/Clothe/good")
            slot = e.value("caption", std::string());
        // The live copy's body: the model loaded under the window's model stand.
        if (path.rfind(window + "Left/Model/", 0) == 0 && path.find("_buyi") != std::string::npos)
            body = path;
    }
    EXPECT_EQ(slot, "布衣") << "the clothes slot shows the robe";
    EXPECT_NE(body, "") << "the window's copy of the role wears the robe's model";
    // And the character in the world wears it too.
    const std::string world = tree.contains("player") ? tree["player"].value("body", std::string()) : "";
    EXPECT_NE(world.find("_buyi"), std::string::npos) << "the body in the world: " << world;
    log.Finish(HasFailure());
}

}  // namespace clothes_worn_road
