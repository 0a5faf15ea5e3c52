#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"

namespace {

// The skill bar stands under the UI root's bottom-right anchor once the map is entered.
const std::string kBar = "UIRootInstrance/UI Root/Camera/Anchor/Panel/Anchor(BottomRight)/SkillButton";

// The real client enters the world on the local server; an input script waits for the skill
// bar and taps its first slot through the pointer path, as a finger would.
TEST(SkillBarRunTest, AfterEntry_TheBarIsInTheUiTree_AndSlotZeroTaps) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const auto scriptFile = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    std::ofstream(scriptFile) << "waitfor " << kBar << "/Button1 60\ntap " << kBar
                              << "/Button1 5\nwait 0.5\nquit\n";
    const std::string account = "skillbar" + std::to_string(::getpid());
    ClientRun run;
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
             account, "--input-script", scriptFile.string(), "--ui-dump", dump.string(), "--frames", "1800"},
            90000);
    });
    player.join();
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("input script: tap " + kBar + "/Button1")) << run.output;
    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded());
    std::map<std::string, nlohmann::json> objects;
    for (const auto& e : tree["objects"])
        objects[e.value("path", "")] = e;
    for (const std::string& path : {kBar, kBar + "/Button1", kBar + "/Wheel/Button9"})
        ASSERT_TRUE(objects.count(path)) << path;
    EXPECT_TRUE(objects[kBar].value("activeInHierarchy", false));
    EXPECT_TRUE(objects[kBar + "/Button1"].value("activeInHierarchy", false));
    // A new player's wheel holds no skill in its last slot, and an empty slot stays hidden.
    EXPECT_FALSE(objects[kBar + "/Wheel/Button9"].value("activeInHierarchy", true));
}

// The bar's gestures as a player makes them, at the small and the wide screen: a swipe up on the
// first button aims auto fight at players, down at monsters again; a sideways swipe turns the wheel
// half round (the new role's four skills out of sight, the empty half in) and another brings them
// back; a slot held under a second opens nothing, held a second opens the skill window on its slot
// page, the bar's skills in its slots. The role stays in town (auto fight off), where a map change
// would close the window.
TEST(SkillBarRunTest, SwipesAimAndTurnTheWheel_ASlotHeldASecondOpensTheSlotPage) {
    const std::string bar = kUiAnchors + "Anchor(BottomRight)/SkillButton/";
    const std::string window = kUiAnchors + "Anchor(Center)/UISkill/UISkill(Clone)", skill = window + "/";
    const std::string character = kUiAnchors + "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)";
    struct Screen {
        int width, height;
    };
    for (const Screen screen : {Screen{1280, 720}, Screen{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        DevServerProcess server;
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const std::filesystem::path dir = road.client.dataDir();
        std::ostringstream script;
        auto dump = [&](const char* name) { script << "dump " << (dir / name).string() << "\n"; };
        script << "waitfor " << bar << "Wheel/Button2 120\nwait 3\n"
               << "tapif " << kUiAnchors
               << "Anchor(Bottom)/BottomBtn/Close\nwait 1\n"
               // Roads start past the guide's first steps: the role stands in town, once the
               // entry's gifts have been told.
               << "settle 2\nwaittextgone 获得 [ 30\nwait 1\n";
        dump("start.json");
        // Swipes longer than a tap's 40 px, or the taoist's first slot, a heal, is cast too.
        script << "drag " << bar << "Button1 0 60\nwait 0.5\n";
        dump("up.json");
        script << "drag " << bar << "Button1 0 -60\nwait 0.5\n";
        dump("down.json");
        script << "drag " << bar << "Wheel/Button3 -60 0\nwait 1\n";
        dump("turned.json");
        script << "drag " << bar << "Button1 60 0\nwait 1\n";
        dump("back.json");
        script << "hold " << bar << "Wheel/Button2 0.7\nwait 1.5\n";
        dump("short.json");
        script << "hold " << bar << "Wheel/Button2 1.3\nwait 2\n";
        dump("held.json");
        script << "quit\n";
        const ClientRun run = road.RunAt("skillgest", script.str(), 4000, 180000, screen.width, screen.height,
                                         {"--set", "autoFight=false"});
        ASSERT_TRUE(PlayedThrough(run));

        const DumpTree start = road.Page("start.json"), up = road.Page("up.json"),
                       down = road.Page("down.json"), turned = road.Page("turned.json"),
                       back = road.Page("back.json"), shortHold = road.Page("short.json"),
                       held = road.Page("held.json");
        EXPECT_EQ(start.Sprite(bar + "Button1/Target"), "Ui_Main_Btn_skill_bk_04");
        EXPECT_EQ(up.Sprite(bar + "Button1/Target"), "Ui_Main_Btn_skill_bk_03") << "players";
        EXPECT_EQ(down.Sprite(bar + "Button1/Target"), "Ui_Main_Btn_skill_bk_04") << "monsters";
        ASSERT_TRUE(start.Shown(bar + "Wheel/Button2"));
        EXPECT_FALSE(turned.Shown(bar + "Wheel/Button2")) << "the wheel's other half";
        EXPECT_TRUE(back.Shown(bar + "Wheel/Button2"));
        EXPECT_EQ(back.Rect(bar + "Wheel/Button2"), start.Rect(bar + "Wheel/Button2"));

        EXPECT_FALSE(shortHold.Shown(window)) << "held 0.7 s";
        EXPECT_FALSE(held.Shown(character));
        ASSERT_TRUE(held.Shown(window)) << "held 1.3 s\n" << OutputTail(run);
        const nlohmann::json* set = held.At(skill + "Tabs/Set");
        ASSERT_NE(set, nullptr);
        const nlohmann::json toggle = set->value("toggle", nlohmann::json::array());
        EXPECT_TRUE(toggle.size() > 1 && toggle[1] == true) << "the slot tab chosen";
        EXPECT_EQ(held.Text(skill + "Tabs/Set/Label"), "技能设置");
        EXPECT_TRUE(held.Shown(skill + "SkillSlots"));
        EXPECT_FALSE(held.Shown(skill + "SkillList")) << "the slot page alone";
        // The first slot holds what the bar's first button shows.
        EXPECT_EQ(held.Text(skill + "SkillSlots/Slot0/Name"), start.Text(bar + "Button1/name"));
        EXPECT_NE(held.Text(skill + "SkillSlots/Slot0/Name"), "");
    }
}

}  // namespace
