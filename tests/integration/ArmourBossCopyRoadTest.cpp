#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/MessageId.h"

namespace armour_boss_road {

namespace P = ProtoNetWorkMessage;
constexpr int kPreEnter = static_cast<int>(P::GameCode::cmd_c2gs_pre_enter_copy_map);
constexpr int kMagicInfo = static_cast<int>(P::GameCode::cmd_gs2c_magic_info);
constexpr int kComplete = static_cast<int>(P::GameCode::cmd_gs2c_copy_complete);
constexpr int kFirstBoss = 9001;

const std::string kGrid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
const std::string kArmour = kUiAnchors + "Anchor(Center)/UIMagicJiaActive/UIMagicJiaActive(Clone)/";

// The boxes of every shown widget whose path's last part starts with `tail`'s (a clone's name is
// its template's with a suffix).
std::vector<std::array<float, 4>> ShownRects(const DumpTree& page, const std::string& tail) {
    std::vector<std::array<float, 4>> out;
    for (const auto& e : page.tree["objects"]) {
        const std::string path = e.value("path", "");
        const auto at = path.find(tail);
        if (e.value("activeInHierarchy", false) && e.contains("rect") && at != std::string::npos &&
            path.find('/', at + tail.size()) == std::string::npos) {
            const auto& r = e["rect"];
            out.push_back({r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()});
        }
    }
    return out;
}

// On entering the copy the map's name comes up while the boss, targeted, shows its head with its
// drops at the top of the screen: the name stands clear of every drop.
void ExpectBannerClearOfDrops(const DumpTree& page, const std::string& screen) {
    const auto names = ShownRects(page, "/MapName/Banner/Name");
    const auto drops = ShownRects(page, "/OtherHeadInfo/Drops/DropListItem");
    ASSERT_EQ(names.size(), 1u) << screen << ": the map's name is up";
    ASSERT_GE(drops.size(), 3u) << screen << ": the boss's three drops";
    for (const auto& drop : drops)
        EXPECT_FALSE(RectsMeet(names[0], drop)) << screen << ": the map's name over a drop of the boss";
}

// The road into the copy: the armour's page opened from the top-right buttons, its first boss
// challenged; `page` is dumped (and pictured) as the copy's panel names the boss.
std::string IntoTheCopy(const std::filesystem::path& dir, const std::filesystem::path& pictures,
                        const std::string& shot) {
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << "tap " << kGrid << "MagicJia 10\n"
           << "waitfor " << kArmour << "Scroll/Table/Item0/Check/Changle 20\nwait 1\n"
           << "picture " << (pictures / "ArmourBoss-page.png").string() << "\n"
           << "tap " << kArmour << "Scroll/Table/Item0/Check/Changle 5\n"
           << "waittext 击杀：幻甲守卫 60\nwait 1\n"
           << "dump " << (dir / "copy.json").string() << "\n"
           << "picture " << (pictures / shot).string() << "\n";
    return script.str();
}

// A new role challenges the armour's first boss from its page: the copy it enters names the boss
// to kill by its monster's name, the boss stands there, and the player's own fight (auto fight,
// which a copy's entry turns on) fells it; its
// fall ends the copy and the armour's record has it beaten, its reward to take.
TEST(ArmourBossCopyRoadTest, TheFirstBossChallenged_ItStandsInItsCopyByName_AndFallsToThePlayer) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    // With WALK_PICTURES set to a folder, the pictures are left there.
    const char* keep = std::getenv("WALK_PICTURES");
    const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir;
    std::ostringstream script;
    script << IntoTheCopy(dir, pictures, "ArmourBoss-copy.png") << "waittext (1/1) 90\nwait 1\n"
           << "dump " << (dir / "beaten.json").string() << "\n"
           << "picture " << (pictures / "ArmourBoss-beaten.png").string() << "\nquit\n";
    const ClientRun run = road.Run("armour", script.str(), 9000, 240000,
                                   {"--set", "autoFight=false", "--screenshot", (dir / "end.png").string()});
    ASSERT_TRUE(PlayedThrough(run));

    const auto asked = log.Of("recv", kPreEnter);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].value("boss_data_id", 0), kFirstBoss);
    // The copy's panel names the boss, and the boss stands in the world under its name.
    const DumpTree copy = road.Page("copy.json");
    ASSERT_FALSE(copy.tree.is_discarded());
    bool named = false;
    for (const auto& e : copy.tree["objects"])
        named = named || (e.value("activeInHierarchy", false) &&
                          e.value("path", "").ends_with("CopyMapInfo/Tween/Info/CopyBg/BossName") &&
                          e.value("label", "") == "击杀：幻甲守卫");
    EXPECT_TRUE(named);
    ExpectBannerClearOfDrops(copy, "1280x720");
    // Where the boss strikes, the mini-map reads the place as one of danger, not of safety.
    std::string flag = "<not shown>";
    for (const auto& e : copy.tree["objects"])
        if (e.value("activeInHierarchy", false) && e.value("path", "").ends_with("/Map/Flag"))
            flag = e.value("label", "");
    EXPECT_EQ(flag, "危险区域");
    // After the fall the panel still names the boss, now beaten, and counts down what is left of
    // the copy's ten minutes.
    const DumpTree beaten = road.Page("beaten.json");
    ASSERT_FALSE(beaten.tree.is_discarded());
    const std::string info = kUiAnchors + "Anchor(TopLeft)/CopyMapInfo/Tween/Info/CopyBg/";
    EXPECT_EQ(beaten.Text(info + "BossName"), "击杀：幻甲守卫");
    EXPECT_EQ(beaten.Text(info + "BossKill"), "[00ff00](1/1)[-]");
    const std::string head = "剩余时间:0";
    for (const DumpTree* page : {&copy, &beaten}) {
        // 0M:SS, at least five of the ten minutes left.
        const std::string left = page->Text(info + "Time");
        const std::string rest = left.starts_with(head) ? left.substr(head.size()) : std::string();
        EXPECT_TRUE(rest.size() == 4 && rest[0] >= '5' && rest[0] <= '9' && rest[1] == ':') << left;
    }
    EXPECT_EQ(log.Of("send", kComplete).size(), 1u) << "the boss's fall ends the copy";
    const auto records = log.Of("send", kMagicInfo);
    ASSERT_FALSE(records.empty());
    const auto bosses = records.back().value("armor_boss_info", nlohmann::json::array());
    ASSERT_EQ(bosses.size(), 1u);
    EXPECT_EQ(bosses[0].value("boss_data_id", 0), kFirstBoss);
    EXPECT_EQ(bosses[0].value("state", 0), 0) << "beaten, its reward to take (a 0 is not written)";
    log.Finish(HasFailure());
}

// On the wide screen too the map's name keeps clear of the boss's drops.
TEST(ArmourBossCopyRoadTest, OnTheWideScreen_TheMapNameStandsClearOfTheBossDrops) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    const char* keep = std::getenv("WALK_PICTURES");
    const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir;
    // Paced as the road above: its waits for the server are not eaten by frames run back to back.
    const ClientRun run = road.Run(
        "armourwide", IntoTheCopy(dir, pictures, "ArmourBoss-copy-wide.png") + "wait 1\nquit\n", 9000, 240000,
        {"--set", "screenWidth=2340", "--set", "screenHeight=1080", "--set", "autoFight=false",
         "--screenshot", (dir / "end.png").string()});
    ASSERT_TRUE(PlayedThrough(run));
    const DumpTree copy = road.Page("copy.json");
    ASSERT_FALSE(copy.tree.is_discarded());
    ExpectBannerClearOfDrops(copy, "2340x1080");
}

}  // namespace armour_boss_road
