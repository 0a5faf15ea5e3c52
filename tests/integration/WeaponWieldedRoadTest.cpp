#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace weapon_wielded_road {

constexpr int kEquip = 17004, kEnterMap = 25007;

// A steel sword comes into an empty-handed role's bag: the offer to wield it shows, and once
// wielded the character window's weapon slot holds it and the window's live copy of the role holds
// the sword's model.
TEST(WeaponWieldedRoadTest, TheSteelSwordWielded_IsTheBodysWeaponModel) {
    constexpr int kSword = 10010004;
    const std::string model = "WQ_LV01_JingGang";
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    // A role that enters empty-handed: the sword's offer follows its coming into the bag.
    args.insert(args.end(), {"--start-weapon", "0"});
    DevServerProcess server(args);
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
           << "waitfor " << window << "Left/Equip/Weapon 30\n"
           << "wait 2\n"
           << "picture " << (dir / "sword.png").string() << "\n"
           << "quit\n";
    ClientRun run;
    std::thread player([&] {
        run = roadPtr->Run("steelsword", script.str(), 5000, 200000,
                           {"--set", "autoPlay=false", "--set", "autoLogin=true"});
    });
    if (server.WaitForCount("recv game " + std::to_string(kEnterMap), 1, 120000) >= 1) {
        std::this_thread::sleep_for(std::chrono::seconds(5));
        server.Command("give " + std::to_string(kSword));
    }
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    const auto worn = log.Of("recv", kEquip);
    ASSERT_EQ(worn.size(), 1u) << "the sword asked to be wielded";
    EXPECT_EQ(worn[0].value("part", -1), 5) << "in the weapon slot";

    // Where the sword's model hangs under the window's copy of the role (the dump holds the
    // windows only).
    struct Seen {
        std::string copy, slot;
    };
    const auto look = [&](const nlohmann::json& tree) {
        Seen seen;
        for (const auto& e : tree["objects"]) {
            const std::string path = e.value("path", "");
            if (!e.value("activeInHierarchy", false))
                continue;
            if (path == window + "Left/Equip/Weapon/good")
                seen.slot = e.value("caption", std::string());
            if (path.find(model) == std::string::npos)
                continue;
            if (path.rfind(window + "Left/Model/", 0) == 0)
                seen.copy = path;
        }
        return seen;
    };
    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const Seen after = look(tree);
    EXPECT_EQ(after.slot, "精钢剑") << "the weapon slot shows the sword";
    EXPECT_NE(after.copy, "") << "the window's copy of the role holds the sword's model";
    log.Finish(HasFailure());
}

}  // namespace weapon_wielded_road
