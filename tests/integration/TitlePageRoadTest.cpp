#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "WalkJudge.h"
#include "support/LayoutGeometry.h"

namespace title_page {

namespace fs = std::filesystem;

struct Case {
    int level, width, height;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << "level " << c.level << " " << c.width << "x" << c.height;
}

class TitlePageRoadTest : public ::testing::TestWithParam<Case> {};

// The 称号 tab of the role window as a new role reads it and as one of level 10 does: 初出茅庐,
// gained at level 10, stands under 未获得称号 saying so, with no 穿戴, until the level is reached;
// then under 已获得称号 with 穿戴. It stood under 已获得称号 at level 1 reading 达到10级即可获得,
// and the window's left half was empty: the player now stands there in what they wear.
TEST_P(TitlePageRoadTest, TheLevelTitle_StandsInTheGroupItsLevelEarns_BesideThePlayer) {
    const Case c = GetParam();
    DevServerProcess server({"--start-level", std::to_string(c.level)});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string window = walk::Root("UIMainCharacter");
    const std::string page = window + "Right/CurrentTitle(Clone)/";
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\nwait 2\n"
           << walk::kLoginNoticesGone << "tap " << bottom << "HpMp/back\nwait 1\ntap " << bottom
           << "BottomBtn/GameObject/RoleButton 30\nwaitfor " << window
           << "Right/Tabs/Scroll/Title 30\nwait 1\ntap " << window << "Right/Tabs/Scroll/Title 10\nwaitfor "
           << page << "Categories/Table/TitleItemPoplist_0 20\n"
           << walk::kPageSettles << "wait 1\ndump " << (dir / "title.json").string() << "\nquit\n";
    const ClientRun run = road.RunAt("titlepage" + std::to_string(c.level) + "w" + std::to_string(c.width),
                                     script.str(), 4000, 150000, c.width, c.height, {"--auto-map", "1001"});
    ASSERT_TRUE(PlayedThrough(run));
    const std::string at = "level " + std::to_string(c.level) + " " + std::to_string(c.width);
    const DumpTree t = road.Page("title.json");
    // The group 初出茅庐 is listed in, and whether it is the one open (its entries shown).
    std::string group;
    for (const auto& o : t.tree["objects"]) {
        const std::string p = o.value("path", "");
        if (p.rfind(page + "Categories/Table/TitleItemPoplist_", 0) == 0 &&
            o.value("activeInHierarchy", false) && o.value("caption", std::string()) == "初出茅庐") {
            const std::string category = p.substr(0, p.find("/Drop-down List"));
            group = t.Text(category + "/Name");
        }
    }
    const bool gained = c.level >= 10;
    EXPECT_EQ(group, gained ? "已获得称号" : "未获得称号") << at;
    // Open on its first group's first title: 初出茅庐 either way.
    EXPECT_EQ(t.Text(page + "Detail/Gain"), "达到10级即可获得") << at;
    EXPECT_EQ(t.Shown(page + "Detail/Up"), gained) << at << ": 穿戴 " << (gained ? "missing" : "offered");
    if (gained)
        EXPECT_EQ(t.Text(page + "Detail/Up/Label"), "穿戴") << at;
    EXPECT_TRUE(t.Shown(window + "Left")) << at << ": the window's left half is empty";
    const std::vector<float> back = t.Rect(page + "Back");
    ASSERT_EQ(back.size(), 4u) << at;
    for (const auto& o : t.tree["objects"]) {
        const std::string p = o.value("path", "");
        if (!layout_geometry::Under(p, window + "Left") || !o.value("activeInHierarchy", false) ||
            o.value("label", std::string()).empty() || !o.contains("rect"))
            continue;
        const std::vector<float> r = o["rect"].get<std::vector<float>>();
        EXPECT_FALSE(RectsMeet({r[0], r[1], r[2], r[3]}, {back[0], back[1], back[2], back[3]}))
            << at << ": the title page lies over " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, TitlePageRoadTest,
                         ::testing::Values(Case{1, 1280, 720}, Case{1, 2340, 1080}, Case{10, 1280, 720},
                                           Case{10, 2340, 1080}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "_" +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace title_page
