/*
 * Plays a scripted client against a local server at two screen sizes, folds and unfolds the
 * minimap with two taps on one button, and compares the three pages dumped along the way. The
 * button and its side buttons are held to the same rule in every state, while the face, name and
 * position are judged by where they lie. The start page supplies the face's rectangle for the last
 * comparison, and the two pages after a tap also pass through the HUD's layout rules.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "WalkJudge.h"
#include "support/LayoutGeometry.h"

namespace min_map_fold {

namespace fs = std::filesystem;

// Beneath this path Back is the fold button, the thing tapped, and Map is the face that moves.
const std::string kMap = kUiAnchors + "Anchor(TopRight)/Map/";

struct Screen {
    int width, height;
};

// Holds no state of its own: each screen size starts its own server and client in the test body.
class MinMapFoldRoadTest : public ::testing::TestWithParam<Screen> {};

// The minimap's 收起 folds the map's face away past the right edge and leaves its own button, now
// saying 展开, with the side buttons under it at the edge; a second tap brings the face back. The
// button used to slide itself off the screen, the face staying, with no way to bring it back.
TEST_P(MinMapFoldRoadTest, TheFoldButtonPutsTheMapAwayAndStaysToBringItBack) {
    const Screen s = GetParam();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const auto page = [&](const char* name) { return (dir / (std::string(name) + ".json")).string(); };
    std::ostringstream script;
    // Both taps go to the same path, so the second works only if the button is still reachable
    // after the fold.
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\nsettle 2\n"
           << "dump " << page("plain") << "\n"
           << "tap " << kMap << "Back\nwait 1\nsettle 0.5\ndump " << page("folded") << "\n"
           << "tap " << kMap << "Back\nwait 1\nsettle 0.5\ndump " << page("unfolded") << "\nquit\n";
    // The width in the run's name tells the two sizes apart: minmapfold1280 and minmapfold2340.
    const ClientRun run = road.RunAt("minmapfold" + std::to_string(s.width), script.str(), 3000, 150000,
                                     s.width, s.height, {"--auto-map", "1001"});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);

    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
    const DumpTree plain = road.Page("plain.json"), folded = road.Page("folded.json"),
                   unfolded = road.Page("unfolded.json");
    // A page that could not be parsed stops the test here, before its paths are looked up.
    for (const DumpTree* t : {&plain, &folded, &unfolded})
        ASSERT_FALSE(t->tree.is_discarded()) << run.output;
    // Judges left and right edges only, not top or bottom. A part without a rectangle counts as
    // out of view; at width 1280 a right edge of 1280 passes and 1281 fails.
    const auto inView = [&](const DumpTree& t, const std::string& part) {
        const std::vector<float> r = t.Rect(kMap + part);
        return r.size() == 4 && r[0] >= 0 && r[2] <= s.width;
    };
    const auto button = [&](const DumpTree& t, const char* state, const std::string& word) {
        EXPECT_TRUE(inView(t, "Back")) << size << " " << state << ": the fold button lies past the edge";
        const nlohmann::json* caption = t.At(kMap + "Back/Caption");
        ASSERT_TRUE(caption && caption->value("activeInHierarchy", false)) << size << " " << state;
        EXPECT_EQ(caption->value("label", std::string()), word) << size << " " << state;
        // The dump's hit must name the button itself; another path there means something else
        // would take the tap.
        const nlohmann::json* hit = t.At(kMap + "Back");
        EXPECT_TRUE(hit && hit->value("hit", std::string()) == kMap + "Back")
            << size << " " << state << ": a tap on the fold button does not reach it";
        for (const char* side : {"See", "Rank", "Set"})
            EXPECT_TRUE(inView(t, side)) << size << " " << state << ": " << side << " lies past the edge";
    };
    const std::vector<float> face = plain.Rect(kMap + "Map");
    ASSERT_EQ(face.size(), 4u);
    EXPECT_TRUE(inView(plain, "Map")) << size << ": the map is not in view at the start";
    button(plain, "at the start", "收起");

    button(folded, "folded", "展开");
    // No rectangle at all counts as away. Otherwise the left edge must have reached the screen's
    // width: at 1280, a face starting at 1279 still shows. This is stricter than failing inView,
    // which a face half over the edge would do.
    const std::vector<float> away = folded.Rect(kMap + "Map");
    EXPECT_TRUE(away.empty() || away[0] >= s.width) << size << ": the folded map's face still shows";
    for (const char* part : {"Name", "Pos"}) {
        const std::vector<float> r = folded.Rect(kMap + part);
        EXPECT_TRUE(r.empty() || r[0] >= s.width) << size << ": the folded map's " << part << " still shows";
    }

    button(unfolded, "unfolded", "收起");
    EXPECT_EQ(unfolded.Rect(kMap + "Map"), face) << size << ": the map's face did not come back";
    const fs::path layouts = fs::path(ORRIN_SOURCE_DIR) / "data" / "UI";
    const auto marks = layout_geometry::Marks::Load(layouts);
    const auto floating = layout_geometry::FloatingLayouts(layouts);
    // Each fault is reported without stopping, so one run lists those of both pages.
    for (const auto& [state, t] : {std::pair{"folded", &folded}, std::pair{"unfolded", &unfolded}})
        for (const auto& [rule, f] : walk::Faults(t->tree, layout_geometry::kHud, marks, floating))
            ADD_FAILURE() << size << " " << state << ": " << rule << ": " << f;
}

INSTANTIATE_TEST_SUITE_P(Screens, MinMapFoldRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace min_map_fold
