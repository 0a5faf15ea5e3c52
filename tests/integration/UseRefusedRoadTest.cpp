/*
 * Plays the same tap on a chest twice, once with a full bag and once with room, and checks both
 * ends of the exchange. Each test gives the server its start items and frame log through its
 * arguments, then runs one scripted client from the HUD to the bag, the chest's tips and their
 * first button. The pages dumped on the way show what the player saw, and the frame log shows what
 * the server received and sent. The log is read only after the run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace use_refused_road {

// Directions in the log are the server's: a use is looked up under "recv", a system line under
// "send".
constexpr int kUse = 16009, kSystemLine = 15007;

// A role whose bag is full opens a chest from its tips: the contents would need cells the bag
// has not, so the local server refuses, the chest stays, and the player reads why.
TEST(UseRefusedRoadTest, AChestInAFullBag_IsRefused_TheChestStays_AndThePlayerReadsWhy) {
    constexpr int kChest = 60000001, kRing = 10090001, kNoRoom = 10071;
    const std::string why = "背包空间不足";
    // The log's directory has to be known before the server starts, while the road and its own
    // client need a running server; this extra client only lends its data directory.
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    // The potions take cell 0 and the chest cell 1; rings fill the other 48 of the 50 cells.
    std::string start = std::to_string(kChest) + ",1";
    // Each ring is its own entry, giving "60000001,1;10090001,1;..." with 49 entries in all, so
    // that every ring takes a cell.
    for (int i = 0; i < 48; ++i)
        start += ";" + std::to_string(kRing) + ",1";
    args.insert(args.end(), {"--start-items", start});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string hpMp = kUiAnchors + "Anchor(Bottom)/HpMp";
    const std::string cell =
        kUiAnchors +
        "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/PackagePanel/Scroll/Grid/Box_1/PackageItem_1";
    const std::string tips = kUiAnchors + "Anchor(Center)/UIGoodsTips/UIGoodsTips(Clone)/OtherGoodsTips/";
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    // Each tap waits for its target first. The tips are dumped before Btn1 is tapped, because
    // their name and button label are checked later; the picture follows the awaited text, so the
    // refusal is still fresh on the screen.
    script << "waitfor " << hpMp << "/Bag 120\nwait 2\n"
           << "tap " << hpMp << "/Bag\nwaitfor " << cell << "/Icon 10\nwait 1\n"
           << "tap " << cell << "/Icon\nwaitfor " << tips << "Btn1 10\nwait 1\n"
           << "dump " << (dir / "tips.json").string() << "\n"
           << "tap " << tips << "Btn1\n"
           << "waittext " << why << " 10\n"
           << "picture " << (dir / "refused.png").string() << "\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run(
        "userefused", script.str(), 5000, 200000,
        {"--set", "autoPlay=false", "--set", "autoLogin=true", "--screenshot", (dir / "end.png").string()});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << OutputTail(run);
    EXPECT_FALSE(run.Printed("was not shown")) << "the refusal's reason is read on the screen\n"
                                               << OutputTail(run);

    const DumpTree shown = road.Page("tips.json");
    EXPECT_EQ(shown.Text(tips + "Name"), "宝箱");
    EXPECT_EQ(shown.Text(tips + "Btn1/Label"), "使用");

    const auto asked = log.Of("recv", kUse);
    // Must stop the test on a mismatch, since the next line reads the first entry.
    ASSERT_EQ(asked.size(), 1u) << "the chest was asked to be opened once";
    EXPECT_EQ(FrameLogFile::Int(asked[0], "item_data_id"), kChest);
    // Other system lines may be logged too, so one match is enough, but display type and reason
    // must sit in the same line. A line without args falls back to an empty array and is passed
    // over.
    bool told = false;
    for (const auto& line : log.Of("send", kSystemLine))
        for (const auto& arg : line.value("args", nlohmann::json::array()))
            told = told || (FrameLogFile::Int(line, "display_type") == 1 &&
                            FrameLogFile::Int(arg, "language_id") == kNoRoom);
    EXPECT_TRUE(told) << "the refusal's floating line carries its reason";
    // Here the whole log is searched, not just the part after the use, so nothing before the tap
    // may have sent these messages either.
    EXPECT_TRUE(log.Of("send", 16008).empty()) << "no cell was emptied";
    EXPECT_TRUE(log.Of("send", 16002).empty()) << "no count was changed";
    // Comes last so that HasFailure covers the checks above; a failed ASSERT returns before
    // reaching it.
    log.Finish(HasFailure());
}

// With room in the bag the same chest opens: it leaves its cell and gives what its row holds, two
// potions onto the stack and a fly shoe into a cell, and the bag shows both at once.
TEST(UseRefusedRoadTest, AChestWithRoom_Opens_AndGivesWhatItsRowHolds) {
    constexpr int kChest = 60000001;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    // The chest is the only extra item, so it again lands in cell 1, behind the potions, and the
    // rest of the bag stays free.
    args.insert(args.end(), {"--start-items", std::to_string(kChest) + ",1"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string hpMp = kUiAnchors + "Anchor(Bottom)/HpMp";
    const std::string grid =
        kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/PackagePanel/Scroll/Grid/Box_1/";
    const std::string tips = kUiAnchors + "Anchor(Center)/UIGoodsTips/UIGoodsTips(Clone)/OtherGoodsTips/";
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    // After the last tap the script waits a fixed time instead of for a path: cell 1 has an icon
    // both before and after the opening, so its presence would prove nothing.
    script << "waitfor " << hpMp << "/Bag 120\nwait 2\n"
           << "tap " << hpMp << "/Bag\nwaitfor " << grid << "PackageItem_1/Icon 10\nwait 1\n"
           << "tap " << grid << "PackageItem_1/Icon\nwaitfor " << tips << "Btn1 10\nwait 1\n"
           << "tap " << tips << "Btn1\nwait 3\n"
           << "dump " << (dir / "bag.json").string() << "\n"
           << "picture " << (dir / "opened.png").string() << "\n"
           << "quit\n";
    const ClientRun run = road.Run(
        "chestopen", script.str(), 5000, 200000,
        {"--set", "autoPlay=false", "--set", "autoLogin=true", "--screenshot", (dir / "end.png").string()});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << OutputTail(run);

    // The counter rises only on matching frames, so usedAt keeps the time of the first use. The
    // check for exactly one use also guards the -1, with which every sent frame would count as an
    // answer.
    long long usedAt = -1;
    int uses = 0;
    for (const auto& frame : log.Frames())
        if (frame.dir == "recv" && frame.id == kUse && ++uses == 1)
            usedAt = frame.ms;
    ASSERT_EQ(uses, 1);
    // What the use answered (the role's first gifts arrive before it).
    const auto after = [&](int id) {
        int n = 0;
        // Each frame adds 1 or 0. The comparison includes equality, as an answer can carry the
        // same millisecond as the request.
        for (const auto& frame : log.Frames())
            n += frame.dir == "send" && frame.id == id && frame.ms >= usedAt;
        return n;
    };
    EXPECT_EQ(after(16008), 1) << "the chest's cell";
    EXPECT_EQ(after(16002), 1) << "the potions' count";
    EXPECT_EQ(after(16007), 1) << "the shoe, and nothing more";
    const DumpTree bag = road.Page("bag.json");
    EXPECT_EQ(bag.Text(grid + "PackageItem_0/Num"), "22") << "two potions onto the twenty";
    // The purse's words name each currency as the character window does.
    const std::string top = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/Top/";
    EXPECT_EQ(bag.Text(top + "BindCoinWord"), "绑定金币");
    EXPECT_EQ(bag.Text(top + "GoldWord"), "元宝");
    EXPECT_EQ(bag.Sprite(grid + "PackageItem_1/Icon"), "item_shoe") << "the shoe in the chest's cell";
    log.Finish(HasFailure());
}

}  // namespace use_refused_road
