/*
 * Logs a role in at two screen sizes, opens its role window soon after the login's gain lines
 * appear, and checks that no floating line lies over the window's texts. One input script drives
 * the client and leaves three dumps: one with the gain lines standing, two with the window open.
 * The test reads them only after the run has ended. The first dump proves there was something to
 * clear away; the other two go through the overlap search, which compares the labels' rectangles.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "WalkJudge.h"
#include "support/LayoutGeometry.h"

namespace login_gains {

namespace fs = std::filesystem;

struct Screen {
    int width, height;
};

class LoginGainsRoadTest : public ::testing::TestWithParam<Screen> {};

// The texts of the window `root` that a floating line (the message stack's, the combat-power
// count's) standing in the dump lies over.
std::vector<std::string> LinesOverTheWindow(const nlohmann::json& dump, const std::string& root) {
    std::vector<std::string> lines, out;
    // Counts only what a player could read: active, with a rectangle, a label and an alpha of at
    // least 0.3. A line fading at 0.2 is ignored, while an object whose dump gives no alpha counts
    // as opaque. Checking for the rectangle here is also what lets the code below use at("rect")
    // without throwing.
    const auto shown = [](const nlohmann::json& o) {
        return o.value("activeInHierarchy", false) && o.contains("rect") &&
               !o.value("label", std::string()).empty() && o.value("alpha", 1.0f) >= 0.3f;
    };
    for (const auto& o : dump["objects"]) {
        const std::string p = o.value("path", "");
        if (!shown(o) || (!layout_geometry::Under(p, walk::kCenter + "UIMessage") &&
                          !layout_geometry::Under(p, walk::kCenter + "FightingChange")))
            continue;
        const layout_geometry::Box line = layout_geometry::ReadBox(o.at("rect"));
        // Each overlapping pair gives its own entry, so one line across three texts is reported
        // three times, with both boxes.
        for (const auto& w : dump["objects"])
            if (shown(w) && layout_geometry::Under(w.value("path", ""), root) &&
                layout_geometry::Overlap(line, layout_geometry::ReadBox(w.at("rect"))))
                out.push_back("\"" + o.value("label", std::string()) + "\" " +
                              layout_geometry::Show(layout_geometry::ReadBox(o.at("rect"))) +
                              " lies over \"" + w.value("label", std::string()) + "\" " +
                              layout_geometry::Show(layout_geometry::ReadBox(w.at("rect"))));
    }
    return out;
}

// What the login gives (the 获得 lines of the items a new role starts with) floats over the main
// view as the role arrives; the first window the player opens then reads whole: the lines that
// stood over the world leave rather than lie over its figures (获得 猎魂符 x10 lay on 幸运一击).
TEST_P(LoginGainsRoadTest, TheGainsOfTheLogin_LeaveTheFirstWindowOpenedWhole) {
    const Screen s = GetParam();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const auto page = [&](const char* name) { return (dir / (std::string(name) + ".json")).string(); };
    const std::string role = walk::kCenter + "UIMainCharacter/UIMainCharacter(Clone)";
    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
    // WALK_PICTURES=DIR keeps a picture beside each dump.
    const char* pictures = std::getenv("WALK_PICTURES");
    const auto take = [&](const char* name) {
        return "dump " + page(name) + "\n" +
               (pictures
                    ? "picture " +
                          (fs::path(pictures) / ("LoginGains-" + std::string(name) + "-" + size + ".png"))
                              .string() +
                          "\n"
                    : std::string());
    };
    std::ostringstream script;
    // The first dump follows the text wait with no pause, so that the gain line is still standing
    // in it.
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwaittext 获得 [ 60\n"
           << take("gains") << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/back\nwait 0.5\ntap "
           << kUiAnchors << "Anchor(Bottom)/BottomBtn/GameObject/RoleButton 30\nwaitfor " << role
           << " 30\nwait 0.6\n"
           << take("open") << "wait 0.8\n"
           << take("later") << "quit\n";
    std::vector<std::string> extra{"--auto-map", "1001"};
    if (pictures)
        extra.insert(extra.end(), {"--screenshot", (dir / "end.png").string()});
    const ClientRun run = road.RunAt("logingains" + std::to_string(s.width), script.str(), 3000, 120000,
                                     s.width, s.height, extra);
    ASSERT_TRUE(PlayedThrough(run));
    // Without a gain line at the start, the overlap checks below would pass with nothing tested.
    // Alpha is not looked at here, so a fading line counts too.
    bool stood = false;
    const DumpTree gains = road.Page("gains.json");
    for (const auto& o : gains.tree["objects"])
        stood = stood || (layout_geometry::Under(o.value("path", ""), walk::kCenter + "UIMessage") &&
                          o.value("activeInHierarchy", false) &&
                          o.value("label", std::string()).find("获得") != std::string::npos);
    EXPECT_TRUE(stood) << size << ": no line of the login's gains stood as the role arrived";
    // The second dump comes 0.8 seconds after the first, so a line that reaches the window late is
    // caught as well.
    for (const char* name : {"open.json", "later.json"}) {
        const DumpTree t = road.Page(name);
        // A closed window has no shown texts to overlap, and the search would come back empty as
        // if all were well.
        ASSERT_TRUE(t.Shown(role)) << size << ": the role window is not open in " << name;
        for (const std::string& f : LinesOverTheWindow(t.tree, role))
            ADD_FAILURE() << size << " in " << name << ": " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LoginGainsRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}), [](const auto& info) {
                             // Gives the suffix 1280x720 or 2340x1080; test names may hold only
                             // letters, digits and underscores.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace login_gains
