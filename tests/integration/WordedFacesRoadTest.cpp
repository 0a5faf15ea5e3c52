/*
 * Plays one input script in the client at two screen sizes, then checks in the UI dumps it leaves
 * that pages carry their words and that these words are neither cut nor run into their neighbours.
 * The script goes from the guild window to the boss window to the castle window and dumps five
 * pages on the way. The checks start only after the run has ended, so a page must be dumped while
 * it is open, under the name later given to road.Page. Texts are compared through Printed, places
 * through the dumped rectangles.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "WalkJudge.h"

namespace worded_faces {

namespace fs = std::filesystem;

// The width alone goes into the run's name, so two screens of equal width would share it; the
// pictures and failure messages carry both numbers.
struct Screen {
    int width, height;
};

class WordedFacesRoadTest : public ::testing::TestWithParam<Screen> {};

// What a label prints (its mark-up read), or "<not shown>".
std::string Printed(const DumpTree& t, const std::string& path) {
    const nlohmann::json* e = t.At(path);
    // A missing object and an inactive one give the same answer, so a label that exists but is
    // hidden cannot satisfy a comparison with its text.
    if (!e || !e->value("activeInHierarchy", false))
        return "<not shown>";
    // The "printed" value wins over "label"; an entry with neither gives an empty string, which
    // stays distinct from "<not shown>".
    return e->value("printed", e->value("label", std::string()));
}

// Faces that said nothing of what they hold now say it: the guild's create face has its heading,
// names what the founding takes with its count, and its empty name field says what goes in it
// (a bare 金创药 stood above the price); the boss window's 可击杀 page names its drop cells
// 可能掉落 before them, as the VIP BOSS page does.
TEST_P(WordedFacesRoadTest, TheGuildsCreateFaceAndTheKillablePage_SayWhatTheyHold) {
    const Screen s = GetParam();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const auto page = [&](const char* name) { return (dir / (std::string(name) + ".json")).string(); };
    // WALK_PICTURES=DIR keeps a picture of each page beside its dump.
    const char* pictures = std::getenv("WALK_PICTURES");
    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
    // Gives the script lines that record the open page: take("create") dumps to create.json and,
    // with WALK_PICTURES set, adds a picture named create-1280x720.png. The size in that name
    // keeps the second screen's run from overwriting the first one's pictures.
    const auto take = [&](const char* name) {
        return "dump " + page(name) + "\n" +
               (pictures
                    ? "picture " + (fs::path(pictures) / (std::string(name) + "-" + size + ".png")).string() +
                          "\n"
                    : std::string());
    };
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string face = kGuildWindow + "Find/CreateFace/";
    const std::string boss = walk::Root("UIWorldBoss");
    const std::string castle = walk::Root("UINewShaBaKe");
    const std::string drops = boss + "RightContent/CanBeatBoss/HaveBoss/BottomInfos/RewardsInfos/";
    std::ostringstream script;
    // Order matters: each window is closed before the next is opened, and the create face is
    // cancelled before the guild window is closed. The take calls stand after the waits, so that a
    // page is dumped once it is up.
    script << "waitfor " << bottom << "HpMp/back 120\nwait 2\n"
           << walk::kLoginNoticesGone << "tap " << bottom << "HpMp/back\nwait 1\ntap " << bottom
           << "BottomBtn/GameObject/LeagueButton 60\nwaitfor " << kGuildWindow
           << "Find/List/Scroll/Row 60\nwait 1\ntap " << kGuildWindow << "Find/Create 30\nwaitfor " << face
           << "CreateBtn 10\nwait 0.5\n"
           << take("create") << "tap " << face << "CancelBtn 10\nwait 0.5\ntap " << kGuildWindow
           << "Close 10\nwait 1\ntap " << kUiAnchors
           << "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 30\nwaitfor " << boss
           << "LeftTabs/TabList/Grid/CanBeatBossButton 30\nwait 1\ntap " << boss
           << "LeftTabs/TabList/Grid/CanBeatBossButton 10\nwait 1.5\n"
           << walk::kPageSettles << take("killable") << "tap " << boss
           << "LeftTabs/TabList/Grid/VIPBossButton 10\nwait 2\n"
           << walk::kPageSettles << take("vip") << "tap " << boss << "PanelFrame/BtnClose 10\nwait 1\ntap "
           << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/NewShaBaKe 10\nwaitfor " << castle
           << "Close 20\nwait 1\ntap " << castle << "ShaCheng/Reward 10\nwaitfor " << castle
           << "ShaCheng/RewardPreview/Close 10\nwait 0.5\n"
           << take("preview") << "tap " << castle << "ShaCheng/RewardPreview/Close 10\nwait 0.5\ntap "
           << castle << "ShaCheng/Rule 10\nwaitfor " << castle << "ShaCheng/RulePanel/Close 10\nwait 0.5\n"
           << take("rule") << "quit\n";
    const ClientRun run = road.RunAt(
        "wordedfaces" + std::to_string(s.width), script.str(), 5000, 180000, s.width, s.height,
        pictures ? std::vector<std::string>{"--auto-map", "1001", "--screenshot", (dir / "end.png").string()}
                 : std::vector<std::string>{"--auto-map", "1001"});
    // Stops here when the script was not played to its end, since the dumps read below might then
    // be absent.
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree create = road.Page("create.json");
    EXPECT_EQ(Printed(create, face + "Heading"), "创建行会") << size;
    EXPECT_EQ(Printed(create, face + "ItemName"), "消耗金创药*1") << size;
    EXPECT_EQ(Printed(create, face + "Name/Label"), "请输入行会名称") << size << ": the empty name field";

    const DumpTree killable = road.Page("killable.json");
    EXPECT_EQ(Printed(killable, drops + "AwardsWord"), "可能掉落") << size;
    // The rectangle's length is asserted inside the loop, before its numbers are indexed.
    const std::vector<float> word = killable.Rect(drops + "AwardsWord");
    bool cells = false;
    for (const auto& o : killable.tree["objects"]) {
        const std::string p = o.value("path", "");
        // rfind with position 0 tests for a prefix only. Entries without a sprite are passed over,
        // so the containers in the grid do not count as drop cells.
        if (p.rfind(drops + "RewardsGrid/", 0) != 0 || !o.value("activeInHierarchy", false) ||
            !o.contains("rect") || o.value("sprite", std::string()).empty())
            continue;
        // Records that at least one cell was compared; otherwise an empty grid would skip the
        // loop's checks and pass.
        cells = true;
        const std::vector<float> cell = o["rect"].get<std::vector<float>>();
        ASSERT_EQ(word.size(), 4u) << size;
        // The word stands before the row of cells, level with it, clear of each.
        EXPECT_LE(word[2], cell[0] + 1) << size << ": 可能掉落 runs into " << p;
        // Level means that the vertical spans overlap. A word from 100 to 120 is level with a cell
        // from 90 to 150 (100 < 150 and 90 < 120), but not with one from 120 to 180, where they
        // only touch.
        EXPECT_TRUE(word[1] < cell[3] && cell[1] < word[3]) << size << ": 可能掉落 is not level with " << p;
    }
    EXPECT_TRUE(cells) << size << ": the 可击杀 page shows no drop cell";

    // Every card of the VIP BOSS page stands whole inside its list: the third's words were cut.
    const DumpTree vip = road.Page("vip.json");
    const std::string cards = boss + "RightContent/VIPBoss/";
    int words = 0;
    for (const auto& o : vip.tree["objects"]) {
        const std::string p = o.value("path", "");
        if (p.rfind(cards, 0) != 0 || p.find("/WorldList/") == std::string::npos ||
            !o.value("activeInHierarchy", false) || o.value("label", std::string()).empty() ||
            !o.contains("rect"))
            continue;
        // Counted before the clip test, so a label without a clip rectangle still counts as shown
        // although there is nothing to hold it against.
        ++words;
        const std::vector<float> r = o["rect"].get<std::vector<float>>();
        if (o.contains("clip")) {
            const std::vector<float> c = o["clip"].get<std::vector<float>>();
            EXPECT_TRUE(RectWithin({r[0], r[1], r[2], r[3]}, {c[0], c[1], c[2], c[3]}))
                << size << ": \"" << o.value("label", std::string()) << "\" (" << p << ") is cut by its list";
        }
    }
    // Guards the loop above against passing on a page that lists nothing.
    EXPECT_GE(words, 6) << size << ": the VIP BOSS page shows no cards";

    // The castle war's reward preview and its rules are headed as what they show.
    for (const auto& [name, panel, heading] :
         {std::tuple{"preview.json", "ShaCheng/RewardPreview/", "奖励预览"},
          std::tuple{"rule.json", "ShaCheng/RulePanel/", "规则"}}) {
        // Both panels go through the same checks, so another one needs only its dump name, its
        // path with the trailing slash, and its heading.
        const DumpTree t = road.Page(name);
        EXPECT_EQ(Printed(t, castle + panel + "Heading"), heading) << size << " " << name;
        const std::vector<float> head = t.Rect(castle + panel + "Heading"),
                                 close = t.Rect(castle + panel + "Close");
        // Both rectangles must have four numbers before they are indexed; a heading or close
        // button without one ends the test here.
        ASSERT_TRUE(head.size() == 4 && close.size() == 4) << size << " " << name;
        EXPECT_FALSE(
            RectsMeet({head[0], head[1], head[2], head[3]}, {close[0], close[1], close[2], close[3]}))
            << size << " " << name << ": the heading runs into the close button";
        for (const auto& o : t.tree["objects"]) {
            const std::string p = o.value("path", "");
            // The heading itself is skipped because it would meet its own rectangle. What remains
            // are the panel's other active objects with a non-empty label.
            if (p.rfind(castle + panel, 0) != 0 || p == castle + panel + "Heading" ||
                !o.value("activeInHierarchy", false) || o.value("label", std::string()).empty() ||
                !o.contains("rect"))
                continue;
            const std::vector<float> r = o["rect"].get<std::vector<float>>();
            EXPECT_FALSE(RectsMeet({head[0], head[1], head[2], head[3]}, {r[0], r[1], r[2], r[3]}))
                << size << " " << name << ": the heading lies over " << p;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WordedFacesRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}), [](const auto& info) {
                             // Names the cases 1280x720 and 2340x1080 in place of an index.
                             // GoogleTest needs these names to be unique and free of spaces and
                             // punctuation, hence the plain "x".
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace worded_faces
