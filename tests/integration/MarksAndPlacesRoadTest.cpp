#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "WalkJudge.h"

namespace {

namespace fs = std::filesystem;
using walk::kLoginNoticesGone;
using walk::kPageSettles;
using walk::Root;

constexpr int kMaterialEnvoy = 109601;
constexpr int kArenaGoal = 32, kTowerGoal = 33;

using Page = DumpTree;

// The real client on the local server at the small screen, level 80: the settings' check boxes,
// the card flip's one-card pop-up, the material envoy's rewards, the arena's rivals and the
// endless tower's floors, each as a player reads them.
TEST(MarksAndPlacesRoadTest, TicksDimmersRewardsPlacesAndPortraits_ReadAsMeant) {
    DevServerProcess server({"--start-level", "80"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string settings = Root("UISystem"), timed = Root("UITimeLimitActivity"),
                      npc = Root("UINpcFunc");
    const std::string bigMap = Root("UIMap");
    const std::string hall = Root("UIAllPlayActivity"), arena = Root("UIArena"),
                      tower = Root("UIEndlessPurgatory");
    const std::string rows = hall + "PlayInfos/bg/ScrollView/Grid/";
    const std::string envoy = NpcName(kMaterialEnvoy);
    const auto goal = [&](int id, const std::string& shows) {
        // The tower's row lies below the list's fold for a role with no goal done yet: the list
        // slid up one row first.
        const std::string slide = id == kTowerGoal ? "drag " + rows + "4 0 100\nwait 1.5\n" : "";
        return "tap " + grid + "DailyGoals 10\nwaitfor " + rows + std::to_string(id) +
               "/finish 30\nwait 1\n" + slide + "tap " + rows + std::to_string(id) + "/finish 10\nwaitfor " +
               shows + " 30\nwait 2\n";
    };
    std::ostringstream s;
    s << "waitfor " << bottom << "HpMp/back 120\nwait 2\n"
      << kLoginNoticesGone << "tap " << bottom
      << "HpMp/back 10\nwait 1\n"
      // The big map of the village, where the role starts.
      << "tap " << kUiAnchors << "Anchor(TopRight)/Map/Map 10\nwaitfor " << bigMap
      << "CurrentMapObj/GoTo 20\n"
      << kPageSettles << "dump " << (dir / "map.json").string() << "\n"
      << "tap " << bigMap
      << "Close 10\nwait 1\n"
      // The settings' base page.
      << "tap " << kUiAnchors << "Anchor(TopRight)/Map/Set 10\nwaitfor " << settings << "Tabs/Auto 20\n"
      << kPageSettles << "dump " << (dir / "settings.json").string() << "\n"
      << "tap " << settings
      << "Close 10\nwait 1\n"
      // The card flip's one card.
      << "tap " << grid << "TimeLimit 10\nwaitfor " << timed << "Tabs/Grid/Tab9013 20\nwait 1\n"
      << "tap " << timed << "Tabs/Grid/Tab9013 10\nwaitfor " << timed << "Pages/DrawCardPanel/Board/01 20\n"
      << "wait 1\ntap " << timed << "Pages/DrawCardPanel/Board/01 10\nwaitfor " << timed
      << "Pages/DrawCardPanel/PopOne/Draw 10\n"
      << kPageSettles << "dump " << (dir / "flip.json").string() << "\n"
      << "tap " << timed << "Pages/DrawCardPanel/PopOne/Cancel 10\nwait 1\ntap " << timed
      << "BtnClose 10\nwait 1\n"
      // The material envoy's first copy.
      << "tapunit " << envoy << " 30\nwait 1\ntapunit " << envoy << " 30\nwaitfor " << npc
      << "Mat/Buttons/Button0 30\nwait 1\ntap " << npc << "Mat/Buttons/Button0 10\nwaitfor " << npc
      << "Detail/OneKey 10\n"
      << kPageSettles << "dump " << (dir / "envoy.json").string() << "\n"
      << "tap " << npc
      << "Mat/Close 10\nwait 1\n"
      // The daily hall's arena and tower.
      << goal(kArenaGoal, arena + "Opponents/Slot0/Challenge") << kPageSettles << "dump "
      << (dir / "arena.json").string() << "\n"
      << "tap " << arena << "Frame/BtnClose 10\nwait 1\n"
      << goal(kTowerGoal, tower + "Challenge") << kPageSettles << "dump " << (dir / "tower.json").string()
      << "\nquit\n";
    ASSERT_TRUE(PlayedThrough(road.RunAt("marks", s.str(), 8000, 300000, 1280, 720)));
    const auto read = [&road](const char* name) { return road.Page(name); };

    // The big map: every NPC's marker has its name beside it, clear of every marker and of the
    // player's own, and nearer its own marker than any other, so each name reads as that marker's.
    {
        const Page p = read("map.json");
        ASSERT_FALSE(p.tree.is_discarded());
        const std::string on = bigMap + "CurrentMapObj/Map/";
        struct Marker {
            std::string path;
            std::vector<float> dot, name;
        };
        std::vector<Marker> npcs;
        std::vector<std::vector<float>> blocks;
        for (const auto& e : p.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (path.rfind(on, 0) != 0 || !e.value("activeInHierarchy", false) || !e.contains("rect"))
                continue;
            const std::string rest = path.substr(on.size());
            const auto rect = e["rect"].get<std::vector<float>>();
            if (rest.rfind("Npc", 0) == 0 && rest.find('/') == std::string::npos)
                npcs.push_back({path, rect, p.Rect(path + "/Label")});
            if (rest.find("Label") == std::string::npos && rest.find("Hint") == std::string::npos &&
                rect[2] - rect[0] < 40)
                blocks.push_back(rect);
        }
        const auto meets = [](const std::vector<float>& a, const std::vector<float>& b) {
            return a[0] < b[2] - 0.5f && b[0] < a[2] - 0.5f && a[1] < b[3] - 0.5f && b[1] < a[3] - 0.5f;
        };
        const auto gap = [](const std::vector<float>& a, const std::vector<float>& b) {
            const float dx = std::max({0.0f, a[0] - b[2], b[0] - a[2]});
            const float dy = std::max({0.0f, a[1] - b[3], b[1] - a[3]});
            return std::hypot(dx, dy);
        };
        EXPECT_GE(npcs.size(), 10u);
        for (const Marker& m : npcs) {
            ASSERT_TRUE(p.Shown(m.path + "/Label") && m.name.size() == 4u) << m.path << " has its name";
            EXPECT_FALSE(p.Text(m.path + "/Label").empty()) << m.path;
            for (const auto& b : blocks)
                EXPECT_FALSE(meets(m.name, b)) << m.path << "'s name lies over a marker";
            for (const Marker& o : npcs)
                if (o.path != m.path || o.dot != m.dot) {
                    EXPECT_FALSE(meets(m.dot, o.dot)) << m.path << " stands on another marker";
                    EXPECT_LT(gap(m.name, m.dot), gap(m.name, o.dot))
                        << m.path << "'s name is nearer another";
                }
        }
        const std::vector<float> player = p.Rect(on + "MainFlag/Arrow");
        ASSERT_EQ(player.size(), 4u);
        for (const Marker& m : npcs)
            EXPECT_FALSE(meets(m.dot, player)) << m.path << " lies under the player's own marker";
    }
    // Settings: each box that is on shows the lit box with its tick, not an empty frame.
    {
        const Page p = read("settings.json");
        ASSERT_FALSE(p.tree.is_discarded());
        int on = 0;
        for (const auto& e : p.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (path.rfind(settings + "Pages/Base/", 0) != 0 || !e.value("activeInHierarchy", false) ||
                !e.contains("sprite") || path.size() < 6 || path.compare(path.size() - 6, 6, "/Check") != 0)
                continue;
            ++on;
            EXPECT_EQ(e.value("sprite", std::string()), "check_tick") << path;
            EXPECT_EQ(e.value("caption", std::string()), "\u2713") << path << " shows its tick";
            EXPECT_FALSE(e.contains("outline")) << path << " is a lit box, not a frame";
        }
        EXPECT_GT(on, 0) << "some of the base page's boxes are on";
    }
    // The card flip: the pop-up dims the page and the world beside it.
    {
        const Page p = read("flip.json");
        ASSERT_FALSE(p.tree.is_discarded());
        const std::string pop = timed + "Pages/DrawCardPanel/PopOne/";
        EXPECT_TRUE(p.Shown(pop + "Dim"));
        EXPECT_EQ(p.Sprite(pop + "Dim"), "black");
        const std::vector<float> dim = p.Rect(pop + "Dim");
        ASSERT_EQ(dim.size(), 4u);
        EXPECT_TRUE(dim[0] <= 0 && dim[1] <= 0 && dim[2] >= 1280 && dim[3] >= 720) << "it covers the screen";
    }
    // The envoy: two rewards, centred under the detail's heading, each named under its icon.
    {
        const Page p = read("envoy.json");
        ASSERT_FALSE(p.tree.is_discarded());
        const std::string rewards = npc + "Detail/Rewards/";
        EXPECT_EQ(p.Text(rewards + "Reward0/Name"), "[E8DB0F]绑定金币[-]");
        EXPECT_NE(p.Text(rewards + "Reward1/Name").find("金创药"), std::string::npos);
        EXPECT_FALSE(p.Shown(rewards + "Reward2"));
        const std::vector<float> face = p.Rect(npc + "Detail"), first = p.Rect(rewards + "Reward0/Icon"),
                                 last = p.Rect(rewards + "Reward1/Icon");
        ASSERT_TRUE(face.size() == 4 && first.size() == 4 && last.size() == 4);
        EXPECT_NEAR((first[0] + last[2]) / 2, (face[0] + face[2]) / 2, 1.5f) << "the row sits in the middle";
        const std::vector<float> heading = p.Rect(npc + "Detail/RewardsHeading");
        ASSERT_EQ(heading.size(), 4u);
        EXPECT_NEAR((heading[0] + heading[2]) / 2, (face[0] + face[2]) / 2, 1.5f)
            << "and its heading over it";
        for (const char* k : {"Reward0", "Reward1"}) {
            const std::vector<float> icon = p.Rect(rewards + k + "/Icon"),
                                     name = p.Rect(rewards + k + "/Name");
            ASSERT_TRUE(icon.size() == 4 && name.size() == 4);
            EXPECT_LE(name[3], icon[1]) << k << "'s name lies under its icon";
        }
    }
    // The arena: each rival's place reads as a place, the three just above a new role's 20th.
    {
        const Page p = read("arena.json");
        ASSERT_FALSE(p.tree.is_discarded());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(p.Text(arena + "Opponents/Slot" + std::to_string(i) + "/Rank"),
                      "第" + std::to_string(17 + i) + "名");
        // The own place's word stands inside the window, clear of its edge.
        const std::vector<float> frame = p.Rect(arena + "Frame"), word = p.Rect(arena + "MyReward/RankWord");
        ASSERT_TRUE(frame.size() == 4 && word.size() == 4);
        EXPECT_GE(word[0], frame[0] + 16) << "我的排名 keeps off the window's edge";
    }
    // The tower: each floor's portrait names its boss, and the floors' portraits are pictures of
    // their own.
    {
        const Page p = read("tower.json");
        ASSERT_FALSE(p.tree.is_discarded());
        std::set<std::string> pictures;
        int floors = 0;
        for (const auto& e : p.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (path.rfind(tower + "Tower/Grid/", 0) != 0 || !e.value("activeInHierarchy", false) ||
                path.size() < 5 || path.compare(path.size() - 5, 5, "/Icon") != 0 || !e.contains("texture"))
                continue;
            ++floors;
            pictures.insert(e.value("texture", std::string()));
            const std::string body = path.substr(0, path.size() - 5);
            EXPECT_FALSE(p.Text(body + "/Name").empty()) << body;
            EXPECT_EQ(p.Text(path + "/Caption"), p.Text(body + "/Name")) << path << " names its boss";
        }
        EXPECT_GE(floors, 2);
        // The challenge button says one word, not the same word twice.
        EXPECT_EQ(p.Text(tower + "Challenge/Label"), "挑战");
        EXPECT_EQ(p.At(tower + "Challenge/State"), nullptr);
        EXPECT_EQ(pictures.size(), static_cast<std::size_t>(floors)) << "one picture a floor";
    }
}

}  // namespace
