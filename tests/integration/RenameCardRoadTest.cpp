#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <thread>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

constexpr int kRenameCard = 4040101;
const std::string kCenter = kUiAnchors + "Anchor(Center)/";
const std::string kBag = kCenter + "UIBagPanel/UIBagPanel(Clone)/";
const std::string kRename = kCenter + "UIChangeName/UIChangeName(Clone)/Form/";
const std::string kHint = kCenter + "UICommonHint/UICommonHint(Clone)/";
// The hint the logout leaves on the top camera, over the emptied world.
const std::string kTopHint = "UIRootInstrance/UI Root/Camera2/UICommonHint/UICommonHint(Clone)/";
const std::string kCells = kBag + "PackagePanel/Scroll/Grid/Box_1/";

std::string OpenBag() {
    return "tap " + kUiAnchors + "Anchor(Bottom)/HpMp/Bag 30\nwaitfor " + kBag + "Top/Close 20\nwait 2\n";
}

// A rename is paid with a rename card, in the real client against the local server: the dialog the
// card opens says what a rename costs; with the card gone from the bag the server refuses the name
// and the dialog says there is no card; with one the name is taken, the card with it, and the role
// comes back under its new name with no card to rename again.
TEST(RenameCardRoadTest, ARenameTakesOneCard_WithoutOneItIsRefusedInItsOwnWords) {
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    DevServerProcess server(frames.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string card = std::to_string(kRenameCard);
    // The first visit: the card is given at the entry and found in the bag, after what every new
    // role starts with.
    ClientRun first;
    std::atomic<bool> firstEnded{false};
    std::thread visit([&] {
        first = road.Run("rename",
                         "waitfor " + kUiAnchors + "Anchor(Bottom)/HpMp/back 120\ndump " + dir +
                             "entered.json\nwait 3\n" + OpenBag() + "dump " + dir + "bag.json\nquit\n",
                         6000, 180000);
        firstEnded = true;
    });
    bool given = false;
    if (AwaitFile(dir + "entered.json", firstEnded)) {
        server.Command("give " + card + " 1");
        given = !server.WaitFor("ok give", 5000).empty();
    }
    visit.join();
    ASSERT_TRUE(PlayedThrough(first));
    ASSERT_TRUE(given);
    std::string cell;
    const DumpTree bag = road.Page("bag.json");
    for (const auto& e : bag.tree["objects"]) {
        const std::string path = e.value("path", std::string());
        if (e.value("sprite", std::string()) == "item_" + card && path.rfind(kCells, 0) == 0)
            cell = path.substr(0, path.size() - std::string("Icon").size());
    }
    ASSERT_FALSE(cell.empty()) << "the card is not in the bag";

    // The second: the card used, the rename refused without it and taken with it.
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << OpenBag() << "tap " << cell << "Icon 20\nwait 2\n"
           << "tap " << kCenter << "UIGoodsTips/UIGoodsTips(Clone)/OtherGoodsTips/Btn3 20\n"
           << "waitfor " << kRename << "Sure 20\nwait 1\n"
           << "dump " << dir << "dialog.json\npicture " << dir
           << "dialog.png\n"
           // The card leaves the bag while the dialog stands (the test takes it at this mark).
           << "dump " << dir << "take.json\nwait 3\n"
           << "tap " << kRename << "Input 10\ntype 新名字\n"
           << "tap " << kRename << "Sure 10\nwaitfor " << kHint << "Center 20\nwait 1\n"
           << "dump " << dir << "refused.json\npicture " << dir << "refused.png\n"
           << "tap " << kHint
           << "Center 10\nwait 1\n"
           // A card again (given at this mark): the name is taken, then the client logs in again.
           << "dump " << dir << "give.json\nwait 3\n"
           << "tap " << kRename << "Sure 10\nwaitgone " << kUiAnchors
           << "Anchor(Bottom)/HpMp/back 30\n"
           // The logout's 重新登录游戏, then the login road again.
           << "waitfor " << kTopHint << "Center 30\nwait 1\ntap " << kTopHint << "Center 10\n"
           << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << "dump " << dir << "back.json\n"
           << OpenBag() << "dump " << dir << "after.json\n"
           << "quit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("rename", script.str(), 12000, 240000, {"--screenshot", dir + "end.png"});
        ended = true;
    });
    bool taken = false, again = false;
    if (AwaitFile(dir + "take.json", ended)) {
        server.Command("take " + card + " 1");
        taken = !server.WaitFor("ok take", 5000).empty();
    }
    if (AwaitFile(dir + "give.json", ended)) {
        server.Command("give " + card + " 1");
        again = !server.WaitFor("ok give", 5000).empty();
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_TRUE(taken && again);

    // The dialog names its price.
    const DumpTree dialog = road.Page("dialog.json");
    EXPECT_EQ(dialog.Text(kRename + "Title"), "修改角色名");
    EXPECT_EQ(dialog.Text(kRename + "Cost"), "每次改名消耗1张改名卡");
    // No card: refused in its own words, the name kept.
    const DumpTree refused = road.Page("refused.json");
    EXPECT_EQ(refused.Text(kHint + "Text"), "背包中没有改名卡，无法改名");
    // Renamed: the card is gone with the rename, the new name is the role's.
    const DumpTree after = road.Page("after.json");
    for (const auto& e : after.tree["objects"])
        EXPECT_NE(e.value("sprite", std::string()), "item_" + card) << "the card stays in the bag";
    const auto renames = frames.Of("send", 12044);
    ASSERT_EQ(renames.size(), 2u);
    EXPECT_EQ(FrameLogFile::Int(renames[0], "ret_code"), 3);
    EXPECT_EQ(FrameLogFile::Int(renames[1], "ret_code"), 0);
    EXPECT_EQ(road.Page("back.json").Text(kUiAnchors + "Anchor(TopLeft)/HeadInfo/Name"), "新名字")
        << "the role comes back under its new name";
    frames.Finish(HasFailure());
}

}  // namespace
