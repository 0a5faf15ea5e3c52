/*
 * Drives the real client with an input script through the character window to its 'ba' page, then
 * judges the result from dumps of the object tree. The first test checks which page is visible
 * after switching tabs. The second decomposes two pieces and also reads the server's frame log, so
 * that the yield shown beforehand can be compared with what was really given. Scripts tap by
 * object path, so a renamed or moved object breaks them.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kRight = kUiAnchors + "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)/Right/";

// The real client opens the character window from the bottom bar and taps the 'ba' tab, the last
// but one of the tab bar at the window's right edge: the 'ba' page shows.
TEST(BaSuitTabRunTest, TheTabBarIsOnScreenAndTheBaTabOpensItsPage) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    std::ostringstream script;
    // The fashion tab is tapped before the 'ba' tab on purpose: only a page that had been opened
    // can show that switching tabs hides it again.
    script << "waitfor " << bottom << "HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << bottom << "HpMp/back\n"
           << "wait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/RoleButton 10\n"
           << "waitfor " << kRight << "Tabs/Scroll/BaEquip 30\n"
           << "wait 1\n"
           << "tap " << kRight << "Tabs/Scroll/Fashion 5\n"
           << "wait 1\n"
           << "tap " << kRight << "Tabs/Scroll/BaEquip 5\n"
           << "wait 2\nquit\n";
    const ClientRun run = road.Run("batab", script.str(), 6000, 180000);
    ASSERT_FALSE(run.timedOut) << run.output;
    // A tap the bar could not take ends the script before its quit.
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    bool baShown = false;
    bool fashionShown = false;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        const bool shown = e.value("activeInHierarchy", false);
        // Any object under the character window counts, not just those below its right side, so a
        // page is found wherever in the window it hangs.
        if (path.rfind(kRight, 0) != 0 && path.find("UIMainCharacter(Clone)") == std::string::npos)
            continue;
        // Keeps the last part of the path. The tests below ask whether it begins with the page's
        // name, so ".../BaEquipPanel(Clone)" counts in spite of its suffix.
        const std::string name = path.substr(path.rfind('/') + 1);
        // One visible match anywhere in the tree is enough, and a later hidden object cannot undo
        // it.
        baShown = baShown || (shown && name.rfind("BaEquipPanel", 0) == 0);
        fashionShown = fashionShown || (shown && name.rfind("FashionPanel", 0) == 0);
    }
    EXPECT_TRUE(baShown) << run.output;
    EXPECT_FALSE(fashionShown) << "the fashion page gave way to the 'ba' page";
}

// The 'ba' page's decompose, played with two pieces in the bag: 全选 ticks and chooses both, 分解可得
// names 霸者碎片 6 (their 2 and 4), and one 分解 takes both pieces and gives exactly those six.
TEST(BaSuitTabRunTest, DecomposeAll_GivesTheFragmentsItsYieldNames) {
    // Serves only to give the frame log a data folder to be named after: the server needs the
    // log's arguments at its start, and the road with its own client needs the running server.
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    std::vector<std::string> args = frames.ServerArgs();
    args.insert(args.end(), {"--start-ba", "8081003,8081013"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string page = kRight + "BaEquipPanel(Clone)/";
    std::ostringstream script;
    // Two dumps are taken because the yield has to be read while both pieces are chosen, before
    // the decompose tap, and the empty bag only after it.
    script << "waitfor " << bottom << "HpMp/back 120\nwait 2\n"
           << "tap " << bottom << "HpMp/back\nwait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/RoleButton 10\n"
           << "waitfor " << kRight << "Tabs/Scroll/BaEquip 30\nwait 1\n"
           << "tap " << kRight << "Tabs/Scroll/BaEquip 5\nwait 2\n"
           << "tap " << page << "Buttons/Decompose 5\nwait 1\n"
           << "tap " << page << "Decompose/All 5\nwait 1\n"
           << "dump " << dir << "chosen.json\n"
           << "tap " << page << "Decompose/FenJie 5\nwait 1\nanswered 5\n"
           << "dump " << dir << "done.json\nquit\n";
    const ClientRun run = road.Run("badecompose", script.str(), 6000, 180000);
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree chosen = road.Page("chosen.json");
    ASSERT_TRUE(chosen.Shown(page + "Decompose/All/Check"));
    EXPECT_EQ(chosen.Sprite(page + "Decompose/All/Check"), "check_tick") << "全选 shows its tick";
    // A null pointer means the dump has no such object, so it is checked before the caption is
    // read through it.
    const nlohmann::json* yield = chosen.At(page + "Decompose/Rewards/Reward0/Icon");
    ASSERT_NE(yield, nullptr);
    EXPECT_EQ(yield->value("caption", ""), "霸者碎片");
    EXPECT_EQ(chosen.Text(page + "Decompose/Rewards/Reward0/Count"), "6");

    const auto asked = frames.Of("recv", 32334);
    // One request carrying both indexes is expected; two requests with one index each would fail
    // here.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["indexes"].size(), 2u);
    ASSERT_EQ(frames.Of("send", 32335).size(), 1u);
    // The fragments' one cell ends holding what the yield named.
    long long held = 0;
    // Frames up to the request are passed over, as earlier ones may fill the bag too and would
    // otherwise set the count.
    bool after = false;
    for (const auto& f : frames.Frames()) {
        if (f.dir == "recv" && f.id == 32334)
            after = true;
        if (!after || f.dir != "send")
            continue;
        // The count is replaced, never summed, because each frame tells what the cell holds. A new
        // stack of 2 followed by a change to 6 ends at 6, as does a single new stack of 6; with
        // neither frame it stays 0.
        if (f.id == 16007 && f.fields.contains("add_item") &&
            FrameLogFile::Int(f.fields["add_item"], "item_id") == 8080801)
            held = FrameLogFile::Int(f.fields["add_item"], "count");
        // Neither cell nor item is looked at here, so this counts on the fragments being the only
        // stack whose count changes after the request.
        if (f.id == 16002 && f.fields.contains("changes"))
            for (const auto& c : f.fields["changes"])
                if (FrameLogFile::Int(c, "type") == 1)
                    held = FrameLogFile::Int(c, "value");
    }
    EXPECT_EQ(held, 6);
    // Counted over the whole log, so no other item may leave the bag during the run.
    EXPECT_EQ(frames.Of("send", 16008).size(), 2u) << "both pieces leave the bag";
    EXPECT_TRUE(road.Page("done.json").Shown(page + "Decompose/Empty")) << "the bag side says it is empty";
    // Stays last, so that the failure state handed over includes every check above.
    frames.Finish(HasFailure());
}

}  // namespace
