/*
 * Plays a scripted client against a local server at two screen sizes, taps the mini chat's toggle
 * twice and judges the pages dumped before, between and after the taps. The client runs to its end
 * first and the dumps are read afterwards, so no check can change what the script does. The first
 * dump also gives the box's rectangle that the last one must match.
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

namespace min_chat_fold {

namespace fs = std::filesystem;

// Ends in a slash, so a child's name is appended directly.
const std::string kChat = kUiAnchors + "Anchor(TopLeft)/MinChat/";

// The width both sizes the client and bounds the dump's rectangles, so the two must stay in one
// unit.
struct Screen {
    int width, height;
};

class MinChatFoldRoadTest : public ::testing::TestWithParam<Screen> {};

// The mini chat's slide toggle says what a tap on it does: 收起聊天 puts the box away past the
// left edge, leaving the toggle in view saying 展开聊天, and a second tap brings the box back. It used to
// read 频道, as if it chose the channels, and slid the box away.
TEST_P(MinChatFoldRoadTest, TheToggleSaysItFoldsTheBoxAway_AndBringsItBack) {
    const Screen s = GetParam();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const auto page = [&](const char* name) { return (dir / (std::string(name) + ".json")).string(); };
    std::ostringstream script;
    // Each dump follows a wait and a settle, so it catches the box at rest; one taken during the
    // slide would fit neither state.
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\nsettle 2\n"
           << "dump " << page("plain") << "\n"
           << "tap " << kChat << "SetBtn\nwait 1.5\nsettle 0.5\ndump " << page("folded") << "\n"
           << "tap " << kChat << "SetBtn\nwait 1.5\nsettle 0.5\ndump " << page("unfolded") << "\nquit\n";
    const ClientRun run = road.RunAt("minchatfold" + std::to_string(s.width), script.str(), 3000, 150000,
                                     s.width, s.height, {"--auto-map", "1001"});
    ASSERT_FALSE(run.timedOut) << run.output;
    // The quit line proves the script reached its end, which a client that stopped early would not
    // print. The size test keeps the subtraction from wrapping: 5000 characters print from 1000,
    // 3000 from 0.
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);

    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
    const DumpTree plain = road.Page("plain.json"), folded = road.Page("folded.json"),
                   unfolded = road.Page("unfolded.json");
    for (const DumpTree* t : {&plain, &folded, &unfolded})
        ASSERT_FALSE(t->tree.is_discarded()) << run.output;
    // An ASSERT in here leaves only the lambda; the test goes on with its next check.
    const auto toggle = [&](const DumpTree& t, const char* state, const std::string& word) {
        const nlohmann::json* caption = t.At(kChat + "SetBtn/Caption");
        ASSERT_TRUE(caption && caption->value("activeInHierarchy", false)) << size << " " << state;
        EXPECT_EQ(caption->value("label", std::string()), word) << size << " " << state;
        const std::vector<float> r = t.Rect(kChat + "SetBtn");
        ASSERT_EQ(r.size(), 4u) << size << " " << state;
        EXPECT_TRUE(r[0] >= 0 && r[2] <= s.width)
            << size << " " << state << ": the toggle lies past the edge";
        const nlohmann::json* hit = t.At(kChat + "SetBtn");
        EXPECT_TRUE(hit && hit->value("hit", std::string()) == kChat + "SetBtn")
            << size << " " << state << ": a tap on the toggle does not reach it";
    };
    toggle(plain, "at the start", "收起聊天");
    // Only the right edge is tested, so a box partly in view passes here.
    const std::vector<float> glass = plain.Rect(kChat + "Back");
    ASSERT_EQ(glass.size(), 4u);
    EXPECT_GT(glass[2], 0) << size << ": the box is not in view at the start";

    toggle(folded, "folded", "展开聊天");
    EXPECT_FALSE(folded.Shown(kChat + "Back")) << size << ": the folded box's glass still shows";
    EXPECT_FALSE(folded.Shown(kChat + "View")) << size << ": the folded box's lines still show";

    toggle(unfolded, "unfolded", "收起聊天");
    // Compared exactly, all four edges: a box that stops slightly off its old place fails.
    EXPECT_EQ(unfolded.Rect(kChat + "Back"), glass) << size << ": the box did not come back";
    const fs::path layouts = fs::path(ORRIN_SOURCE_DIR) / "data" / "UI";
    const auto marks = layout_geometry::Marks::Load(layouts);
    const auto floating = layout_geometry::FloatingLayouts(layouts);
    for (const auto& [state, t] : {std::pair{"folded", &folded}, std::pair{"unfolded", &unfolded}})
        for (const auto& [rule, f] : walk::Faults(t->tree, layout_geometry::kHud, marks, floating))
            ADD_FAILURE() << size << " " << state << ": " << rule << ": " << f;
}

INSTANTIATE_TEST_SUITE_P(Screens, MinChatFoldRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}), [](const auto& info) {
                             // Test names allow no punctuation, hence 1280x720 with a plain x; two
                             // equal sizes would clash.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace min_chat_fold
