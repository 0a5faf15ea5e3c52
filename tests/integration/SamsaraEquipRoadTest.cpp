/*
 * Plays the suit tab of the samsara window through a real client and judges each run by the UI
 * tree the client dumped and by what the local server received. Each test gives the server its own
 * starting items, builds an input script from widget path prefixes and runs it through a
 * ScriptedRoad. The script's quit must have been reached before the result checks read a dump. The
 * first test reads the tree left at the end; the second names four dumps along the way and sets
 * them beside the server's frame log.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

// A role carrying two samsara pieces opens the samsara window's suit tab from the HUD: the empty
// weapon and armour slots offer a piece, the chooser wears each one, and the page shows both in
// their slots with the suit bonus two pieces bring and the next bonus at four.
TEST(SamsaraEquipRoadTest, TwoPiecesWorn_ShowInTheirSlots_WithTheSuitBonus) {
    DevServerProcess server({"--start-items", "82000101,1;82000201,1"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string window = kUiAnchors + "Anchor(Center)/UISamsara/UISamsara(Clone)/";
    const std::string page = window + "Holder/samsaraEquipPanel(Clone)/";
    std::ostringstream script;
    // Slot1/Add marks the slot as empty: it is awaited before the tap and awaited gone after
    // Equip, so the second slot is opened only once the first piece is worn.
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/Samsara 10\n"
           << "waitfor " << window << "Tab2 20\n"
           << "wait 1\n"
           << "tap " << window << "Tab2 5\n"
           << "waitfor " << page << "Slots/Slot1/Add 10\n"
           << "tap " << page << "Slots/Slot1 5\n"
           << "waittext 轮回之刃 10\n"
           << "tap " << page << "Chooser/Equip 5\n"
           << "waitgone " << page << "Slots/Slot1/Add 10\n"
           << "tap " << page << "Slots/Slot2 5\n"
           << "waittext 轮回之铠 10\n"
           << "tap " << page << "Chooser/Equip 5\n"
           << "waittext 套装2阶（2/2） 10\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("samsara", script.str(), 3000, 150000);
    ASSERT_FALSE(run.timedOut) << run.output;
    // A run that stopped early first reports whether the Slot1 widgets were shown, since several
    // of the script's waits hang on that slot, and then fails with the last 3000 characters of
    // output.
    if (!run.Printed("input script: quit")) {
        const nlohmann::json tree = road.ReadDump();
        if (!tree.is_discarded())
            for (const auto& e : tree["objects"])
                if (e.value("path", "").find("Slot1") != std::string::npos)
                    ADD_FAILURE() << e.value("path", "") << " shown " << e.value("activeInHierarchy", false);
        FAIL() << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    }
    EXPECT_GE(server.WaitForCount("recv game 32377", 2, 1000), 2) << "both pieces asked to be worn";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    // Keyed by the path below the page. Clones share a path and emplace keeps the first entry, so
    // the first shown one in dump order counts. Hidden widgets are skipped, so a missing key means
    // not shown or without that property.
    std::map<std::string, std::string> label, sprite;
    for (const auto& e : tree["objects"]) {
        if (!e.value("activeInHierarchy", false))
            continue;
        const std::string path = e.value("path", "");
        if (path.rfind(page, 0) != 0)
            continue;
        const std::string rest = path.substr(page.size());
        if (e.contains("label"))
            label.emplace(rest, e.value("label", std::string()));
        if (e.contains("sprite"))
            sprite.emplace(rest, e.value("sprite", std::string()));
    }
    // operator[] turns a missing widget into an empty string, which fails the comparison; the
    // absence checks use count instead, which adds nothing to the map.
    EXPECT_EQ(sprite["Slots/Slot1/good"], "item_82000101");
    EXPECT_EQ(sprite["Slots/Slot2/good"], "item_82000201");
    EXPECT_FALSE(label.count("Slots/Slot1/Part")) << "a worn piece's picture reads its name, not the slot's";
    EXPECT_EQ(label["Slots/Slot3/Part"], "头盔") << "an empty slot says what it takes";
    EXPECT_EQ(label["Attrs/Cur/Level"], "套装2阶（2/2）");
    EXPECT_EQ(label["Attrs/Next/Level"], "套装4阶（2/4）");
    EXPECT_FALSE(label.count("Chooser/Equip/Caption")) << "the chooser closed";
    // The bonus rows: the two pieces' life (600) and the suit's 500 in the total, the suit's own.
    std::string rows;
    // Each row text becomes a line of path=text, such as Attrs/Cur/Row0/value=500, so one search
    // checks both the place and the number.
    for (const auto& [path, text] : label)
        if (path.rfind("Attrs/", 0) == 0 && path.find("/Row") != std::string::npos)
            rows += path + "=" + text + "\n";
    EXPECT_NE(rows.find("Attrs/Cur/Row0/value=500"), std::string::npos) << rows;
    EXPECT_NE(rows.find("1100"), std::string::npos) << "600 worn and 500 of the suit\n" << rows;
}

// The suit tab's compose and decompose, played from a role holding ten fragments and one piece:
// the compose row names its price (10 fragments, 拥有 10/10); one compose takes exactly those and
// gives the one piece the row shows. Decomposing both pieces gives what 分解可得 names, in one stack.
TEST(SamsaraEquipRoadTest, ComposeTakesTheRowsFragments_DecomposeGivesWhatTheYieldNames) {
    // The probe is never run: it only lends its data folder to the frame log. The log comes before
    // the server because its ServerArgs() start the server's command line.
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    std::vector<std::string> args = frames.ServerArgs();
    args.insert(args.end(), {"--start-items", "82000001,10;82000201,1"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string window = kUiAnchors + "Anchor(Center)/UISamsara/UISamsara(Clone)/";
    const std::string page = window + "Holder/samsaraEquipPanel(Clone)/";
    const std::string row = page + "Compose/List/Grid/Row0/";
    std::ostringstream script;
    // compose.json shows the row before the compose and composed.json after it; decompose.json is
    // taken between All and FenJie, while the yield is still only promised; again.json needs the
    // compose page opened anew.
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/Samsara 10\n"
           << "waitfor " << window << "Tab2 20\nwait 1\n"
           << "tap " << window << "Tab2 5\nwaitfor " << page << "ComposeBtn 10\nwait 1\n"
           << "tap " << page << "ComposeBtn 5\nwait 1\n"
           << "dump " << dir << "compose.json\n"
           << "tap " << row << "Btn 5\nwait 1\nanswered 5\n"
           << "dump " << dir << "composed.json\n"
           << "tap " << page << "Compose/Close 5\nwait 1\n"
           << "tap " << page << "DecomposeBtn 5\nwait 1\n"
           << "tap " << page << "Decompose/All 5\nwait 1\n"
           << "dump " << dir << "decompose.json\n"
           << "tap " << page << "Decompose/FenJie 5\nwait 1\nanswered 5\n"
           << "tap " << page << "Decompose/Close 5\nwait 1\n"
           << "tap " << page << "ComposeBtn 5\nwait 1\n"
           << "dump " << dir << "again.json\nquit\n";
    const ClientRun run = road.Run("samsaracompose", script.str(), 4000, 150000);
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree compose = road.Page("compose.json");
    // The row's texts carry their quality and have-enough colours.
    EXPECT_EQ(compose.Text(row + "Title"), "[b845e3]轮回之刃[-]");
    EXPECT_EQ(compose.Text(row + "Need"), "[63e74e]10/10[-]");
    EXPECT_EQ(compose.Text(row + "Cost/Count"), "10");
    // The log is written from the server's side: "recv" is what the client asked, "send" what the
    // server handed out.
    const auto asked = frames.Of("recv", 32383);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(asked[0], "samsara_id"), 82000101);
    EXPECT_EQ(road.Page("composed.json").Text(row + "Need"), "[e5223e]0/10[-]") << "the fragments are spent";

    // What the decompose names, against what the server hands into the bag after it.
    const DumpTree decompose = road.Page("decompose.json");
    const nlohmann::json* yieldIcon = decompose.At(page + "Decompose/Yield/Prop0/Icon");
    ASSERT_NE(yieldIcon, nullptr);
    EXPECT_EQ(yieldIcon->value("caption", ""), "轮回碎片");
    // By now the bag holds the starting 82000201 and the composed 82000101, so All picks two
    // pieces: 2 x 5 = 10.
    EXPECT_EQ(decompose.Text(page + "Decompose/Yield/Prop0/Count"), "10") << "5 for each piece";
    const auto broken = frames.Of("recv", 32381);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0]["indexes"].size(), 2u) << "both pieces chosen";
    int stacks = 0;
    // Frames are walked in log order and count only once the decompose request has passed, so that
    // earlier bag changes cannot add to the stacks.
    bool after = false;
    for (const auto& f : frames.Frames()) {
        if (f.dir == "recv" && f.id == 32381)
            after = true;
        if (!after || f.dir != "send" || f.id != 16007 || !f.fields.contains("add_item"))
            continue;
        if (FrameLogFile::Int(f.fields["add_item"], "item_id") != 82000001)
            continue;
        ++stacks;
    }
    EXPECT_EQ(stacks, 1) << "the fragments fill one bag cell, not one each";
    // The compose left 0 and the decompose gave 10, so the row is back at 10/10 in its first
    // colour.
    EXPECT_EQ(road.Page("again.json").Text(row + "Need"), "[63e74e]10/10[-]")
        << "the compose row counts the ten fragments the decompose gave";
    frames.Finish(HasFailure());
}

}  // namespace
