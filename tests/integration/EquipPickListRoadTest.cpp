/*
 * Plays the client by script against a local server, once for each screen size, and checks the
 * weapon pick list from two dumps of the UI. The script opens the character window, taps the
 * weapon slot and dumps the page, then taps the second row and dumps it again. The labels, badge
 * and ring are read from those dumps by object path. The first dump also gives the rectangles that
 * show whether the list covers an attribute caption.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptedRoad.h"

namespace equip_pick_list_road {

const std::string kWindow = kUiAnchors + "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)/";
const std::string kList = kWindow + "Left/ChangeObj";
// Ends in a slash because row names are appended to it, while kList names an object that is itself
// looked up.
const std::string kRows = kList + "/Scroll View/Grid/";

struct Screen {
    int width, height;
};

// googletest finds this by argument-dependent lookup, so it must stay in Screen's namespace; a
// failure then shows the parameter as 1280x720 instead of raw bytes.
void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

class EquipPickListRoadTest : public ::testing::TestWithParam<Screen> {};

// With no weapon worn and two in the bag, the weapon slot's tap opens the pick list: under its
// title, each row shows its combat power once after its word, the best one carries the
// recommended badge and the chosen ring, a tap on the other moves the ring there, and the list in
// a face of its own leaves the attribute captions beside it whole.
TEST_P(EquipPickListRoadTest, TheListReadsWithItsMarks_BesideTheAttributes) {
    const Screen screen = GetParam();
    // Each start item is an id and a count, and the semicolon separates the two weapons.
    DevServerProcess server({"--start-weapon", "0", "--start-items", "10010004,1;10010001,1"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto at = [&](const std::string& file) { return (road.client.dataDir() / file).string(); };
    std::ostringstream s;
    // open.json is written before the second row is tapped and other.json after it, so the ring's
    // move shows as a difference between them.
    s << "waitfor " << kUiAnchors
      << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
      // The bottom bar folded, unfolded, and its role button.
      << "tapif " << kUiAnchors << "Anchor(Bottom)/BottomBtn/Close\ntap " << kUiAnchors
      << "Anchor(Bottom)/HpMp/back\nwait 1\ntap " << kUiAnchors
      << "Anchor(Bottom)/BottomBtn/GameObject/RoleButton 30\n"
      << "waitfor " << kWindow << "Right/Close 30\nwait 1\n"
      << "tap " << kWindow << "Left/Equip/Weapon\nwaitfor " << kRows << "ChangeItem 10\nwait 0.5\ndump "
      << at("open.json") << "\n"
      << "tap " << kRows << "ChangeItem(Clone)\nwait 0.5\ndump " << at("other.json") << "\nquit\n";
    // The width goes into the run's name, giving picklist1280 and picklist2340.
    const ClientRun run = road.RunAt("picklist" + std::to_string(screen.width), s.str(), 6000, 240000,
                                     screen.width, screen.height);
    ASSERT_TRUE(PlayedThrough(run));
    const DumpTree open = road.Page("open.json");
    EXPECT_EQ(open.Text(kList + "/Title"), "选择装备");
    EXPECT_EQ(open.Text(kRows + "ChangeItem/IconName"), "精钢剑");
    // The word and the number are separate labels, joined here with a space to compare them as one
    // text.
    EXPECT_EQ(
        open.Text(kRows + "ChangeItem/Zhanli/Word") + " " + open.Text(kRows + "ChangeItem/Zhanli/Label"),
        "战力 50");
    // The clone is the second row. Its 7 against the first row's 50 is why the badge is expected
    // on the first row only.
    EXPECT_EQ(open.Text(kRows + "ChangeItem(Clone)/Zhanli/Word") + " " +
                  open.Text(kRows + "ChangeItem(Clone)/Zhanli/Label"),
              "战力 7");
    EXPECT_FALSE(open.Shown(kRows + "ChangeItem/Up/Label")) << "the combat power stands twice";
    EXPECT_TRUE(open.Shown(kRows + "ChangeItem/Tuijian"));
    EXPECT_FALSE(open.Shown(kRows + "ChangeItem(Clone)/Tuijian"));
    EXPECT_EQ(open.At(kRows + "ChangeItem/Tuijian")->value("caption", std::string()), "推荐");
    EXPECT_TRUE(open.Shown(kRows + "ChangeItem/ChoseBg"));
    EXPECT_FALSE(open.Sprite(kRows + "ChangeItem/ChoseBg").empty()) << "the chosen mark paints nothing";
    const DumpTree other = road.Page("other.json");
    // Both rows are checked, since a ring that was added to the second without leaving the first
    // would otherwise pass.
    EXPECT_FALSE(other.Shown(kRows + "ChangeItem/ChoseBg"));
    EXPECT_TRUE(other.Shown(kRows + "ChangeItem(Clone)/ChoseBg"));

    const auto list = ShownRect(open.tree, kList);
    // This has to be an ASSERT, because the loop below dereferences the rectangle.
    ASSERT_TRUE(list) << "the list draws no face";
    int captions = 0;
    for (const auto& e : open.tree["objects"]) {
        const std::string path = e.value("path", "");
        // Only active entries with a text and a rectangle count. The rectangle's presence must be
        // tested before it is read below, as a const JSON object may not be indexed by a missing
        // key.
        if (path.rfind(kWindow + "Right/Attribute/", 0) != 0 || !e.value("activeInHierarchy", false) ||
            e.value("label", std::string()).empty() || !e.contains("rect"))
            continue;
        ++captions;
        const auto r = e["rect"].get<std::vector<float>>();
        EXPECT_FALSE(RectsMeet(*list, {r[0], r[1], r[2], r[3]}))
            << "the pick list cuts \"" << e.value("label", std::string()) << "\" (" << path << ")";
    }
    // Without this count the overlap check would pass on a page that shows no captions; at least
    // 11 must have been compared.
    EXPECT_GT(captions, 10) << "the attributes beside the list are not shown";
}

INSTANTIATE_TEST_SUITE_P(Screens, EquipPickListRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}), [](const auto& info) {
                             // googletest wants parameter names that are unique and free of spaces
                             // and punctuation, which the two sizes joined by an "x" satisfy.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace equip_pick_list_road
