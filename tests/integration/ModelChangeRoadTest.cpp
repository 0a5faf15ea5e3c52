/*
 * Checks that a change of equipment reaches the character's model in the world, by comparing dumps
 * taken before the change, after the sword and after the helmet. The client runs its script on a
 * second thread while the main thread waits for the map request in the server's output and then
 * gives the sword, which brings up the offer the script is waiting for. After the join, the frame
 * log shows what was asked of the server and the dumps show what the character wears.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace model_change_road {

// The first two are looked up among the frames the server received; kEnterMap is awaited in its
// output to time the gift.
constexpr int kEquip = 17004, kEquipFashion = 32342, kEnterMap = 25007;

// The own character's worn models in the world as a dump saw them: body, weapon, helmet.
struct Worn {
    // An empty string means no such model was found in the dump.
    std::string body, weapon, helmet;
};

// Never fails outright: a file that is missing, malformed or without a player gives a Worn with
// all three fields empty.
Worn WornIn(const std::filesystem::path& file) {
    std::ifstream in(file);
    // The false turns exceptions off, so bad input comes back as a discarded value, which is
    // tested below.
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    Worn worn;
    if (tree.is_discarded() || !tree.contains("player"))
        return worn;
    const auto& player = tree["player"];
    worn.body = player.value("body", std::string());
    worn.weapon = player.value("weapon", std::string());
    worn.helmet = player.value("helmet", std::string());
    return worn;
}

// An empty-handed role wields the steel sword its bag is given, from the offer, and then puts on
// the helmet fashion its wardrobe holds: the player's own character in the world takes the
// sword's model in its hand, then the helmet's on its head, each as it changes.
TEST(ModelChangeRoadTest, AWeaponWieldedAndAHelmetPutOn_ChangeTheCharactersModelInTheWorld) {
    constexpr int kSword = 10010004, kHelmetFashion = 1003;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    // The log's own arguments are kept and the empty start weapon is added to them; without it the
    // empty-handed check on the first dump would have nothing to rest on.
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), {"--start-weapon", "0"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string offer = kUiAnchors + "Anchor(BottomRight)/UIEquipmentTips/UIEquipmentTips(Clone)/";
    const std::string window = kUiAnchors + "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)/";
    const std::string wardrobe = window + "Right/FashionPanel(Clone)/Fashion/";
    const auto dir = road.client.dataDir();
    // bare.json is dumped before EquipBtn is tapped, so the script has wielded nothing yet even if
    // the sword is already in the bag. The offer is waited for up to 60, which leaves room for the
    // main thread's pause before the gift. wardrobe.json is dumped before the slot is tapped, to
    // record what was on offer.
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\n"
           << "wait 2\n"
           << "dump " << (dir / "bare.json").string() << "\n"
           << "waitfor " << offer << "GameObject/EquipBtn 60\n"
           << "wait 1\n"
           << "tap " << offer << "GameObject/EquipBtn 10\n"
           << "wait 3\n"
           << "dump " << (dir / "sword.json").string() << "\n"
           << "tap " << bottom << "HpMp/back\n"
           << "wait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/RoleButton 10\n"
           << "waitfor " << window << "Right/Tabs/Scroll/Fashion 30\n"
           << "wait 1\n"
           << "tap " << window << "Right/Tabs/Scroll/Fashion\n"
           << "waitfor " << wardrobe << "Parts/3 10\n"
           << "wait 1\n"
           << "tap " << wardrobe << "Parts/3\n"
           << "waitfor " << wardrobe << "Bag/Scroll/Grid/Slot 10\n"
           << "wait 1\n"
           << "dump " << (dir / "wardrobe.json").string() << "\n"
           << "tap " << wardrobe << "Bag/Scroll/Grid/Slot\n"
           << "wait 1\n"
           << "tap " << wardrobe << "Bag/Done\n"
           << "wait 3\n"
           << "dump " << (dir / "helmet.json").string() << "\n"
           << "picture " << (dir / "helmet.png").string() << "\n"
           << "quit\n";
    ClientRun run;
    std::thread player([&] {
        // Login stays automatic but automatic play is off, leaving the equipping to the script's
        // taps.
        run = roadPtr->Run("modelchange", script.str(), 6000, 240000,
                           {"--set", "autoPlay=false", "--set", "autoLogin=true", "--screenshot",
                            (dir / "end.png").string()});
    });
    // If the map request does not come within 120000 ms, no sword is given and the test still goes
    // on to the join. An ASSERT here would return with the thread joinable, which terminates the
    // process.
    if (server.WaitForCount("recv game " + std::to_string(kEnterMap), 1, 120000) >= 1) {
        std::this_thread::sleep_for(std::chrono::seconds(5));
        server.Command("give " + std::to_string(kSword));
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_EQ(log.Of("recv", kEquip).size(), 1u) << "the sword asked to be wielded";
    const auto fashion = log.Of("recv", kEquipFashion);
    // Guards the read of fashion[0] as well as proving that a single request was sent.
    ASSERT_EQ(fashion.size(), 1u) << "the helmet asked to be put on";
    EXPECT_EQ(FrameLogFile::Int(fashion[0], "fashion_id"), kHelmetFashion);

    const Worn bare = WornIn(dir / "bare.json"), sword = WornIn(dir / "sword.json"),
               helmet = WornIn(dir / "helmet.json");
    // WornIn gives empty fields for an unreadable dump too, so a body must be found before the
    // empty weapon and helmet below can mean bare hands and head.
    EXPECT_FALSE(bare.body.empty()) << "the character stands in the world with its body";
    EXPECT_EQ(bare.weapon, "") << "empty-handed";
    EXPECT_EQ(bare.helmet, "");
    EXPECT_EQ(sword.weapon, "WQ_LV01_JingGang") << "the sword's model in its hand";
    EXPECT_EQ(sword.helmet, "");
    // Checked again in the last dump, because putting on the helmet must not take the sword's
    // model away.
    EXPECT_EQ(helmet.weapon, "WQ_LV01_JingGang") << "the sword stays";
    EXPECT_EQ(helmet.helmet, "Helmet_Fasion_TY_ChengZhu") << "the helmet fashion's model on its head";
    // The wardrobe offered the helmet by its name.
    std::ifstream in(dir / "wardrobe.json");
    const DumpTree offered{nlohmann::json::parse(in, nullptr, false)};
    // This is the icon of the very slot the script taps, so the caption here and the fashion_id in
    // the request describe the same choice.
    const nlohmann::json* icon = offered.At(wardrobe + "Bag/Scroll/Grid/Slot/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->value("caption", std::string()), "龙吟冠");
    log.Finish(HasFailure());
}

}  // namespace model_change_road
