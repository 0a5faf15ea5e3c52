/*
 * Drives a real client through a tap script to the preview of a featured suit in the wardrobe,
 * then judges the UI dump taken there. The script, the run and the checks share one temporary
 * directory: the script writes preview.json into it, and the checks read that file once the run is
 * over. The whole road is played afresh for each screen size.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ScriptedRoad.h"
#include "support/LayoutWalk.h"

namespace {

const std::string kWindow = kUiAnchors + "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)/";
// Must stay below kWindow: strings at namespace scope in one file are initialised in the order
// they are defined.
const std::string kWardrobe = kWindow + "Right/FashionPanel(Clone)/Wardrobe/";

// A suit's pieces in the wardrobe's preview, as a new role owns them: each piece's name, written in
// its icon, stands clear of its 永久 mark ("龙吟袍·男" ran onto two lines, its first under the mark).
class WardrobeCaptionRoadTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(WardrobeCaptionRoadTest, APiecesNameStandsClearOfItsPermanentMark) {
    const auto [width, height] = GetParam();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    // Each tap that opens a page is followed by a waitfor on a widget of that page, so the next
    // tap has something to hit. The dump comes before quit, while the preview is still open.
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/back\nwait 1\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/BottomBtn/GameObject/RoleButton 10\n"
           << "waitfor " << kWindow << "Right/Tabs/Scroll/Fashion 30\nwait 1\n"
           << "tap " << kWindow << "Right/Tabs/Scroll/Fashion\n"
           << "waitfor " << kWindow << "Right/FashionTab2 10\nwait 1\n"
           << "tap " << kWindow << "Right/FashionTab2\n"
           << "waitfor " << kWardrobe << "Show/Featured 10\nwait 1\n"
           << "tap " << kWardrobe << "Show/Featured\n"
           << "waitfor " << kWardrobe << "Preview/Pieces/Piece1 10\nwait 2\n"
           << "dump " << dir << "preview.json\npicture " << dir << "preview.png\nquit\n";
    const ClientRun run =
        road.RunAt("wardrobe", script.str(), 6000, 240000, width, height, {"--screenshot", dir + "end.png"});
    // Stops here on a failed run, since the checks below need the dump that the script writes near
    // its end.
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree page = road.Page("preview.json");
    // Covers Piece0 to Piece3; EXPECT lets the remaining pieces be checked after one fails.
    for (int i = 0; i < 4; ++i) {
        const std::string piece = kWardrobe + "Preview/Pieces/Piece" + std::to_string(i) + "/";
        EXPECT_TRUE(page.Shown(piece + "Forever")) << piece << " is owned for good";
        EXPECT_EQ(page.Text(piece + "Forever"), "永久") << piece;
        EXPECT_EQ(page.Text(piece + "State"), "已显示") << piece;
    }
    // Compared with an empty list, so a failure prints the entries found.
    EXPECT_EQ(layout_walk::MarksOverCaptions(page.tree, layout_walk::Marks(), {}, "UIMainCharacter"),
              std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, WardrobeCaptionRoadTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}),
                         [](const auto& info) {
                             // Gives names such as 1280x720; gtest accepts only letters, digits
                             // and underscores here.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
