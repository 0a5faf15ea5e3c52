#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"

namespace {

// The sample transfer reel: it leads to the field map (1002).
constexpr long long kReel = 40000050;
constexpr int kReelField = 1002;
const std::string kReelBag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";
// The reel sits in the bag's second cell, after the potions.
const std::string kReelCell = kReelBag + "PackagePanel/Scroll/Grid/Box_1/PackageItem_1/Icon";
const std::string kReelTips = kUiAnchors + "Anchor(Center)/UIGoodsTips/UIGoodsTips(Clone)/OtherGoodsTips/";
const std::string kReelQuick1 = kUiAnchors + "Anchor(BottomRight)/RightButtons/Quick1";

struct ReelRoad {
    const char* name;
    // From the town's HUD to the reel used.
    std::string script;
};

std::string OpenTheReelsTips() {
    std::ostringstream s;
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/Bag 120\nwait 2\n"
      << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/Bag\n"
      << "waitfor " << kReelCell << " 20\nwait 1\n"
      << "tap " << kReelCell << "\n"
      << "waitfor " << kReelTips << "Btn1 10\nwait 1\n";
    return s.str();
}

// The real client enters the town with a transfer reel in its bag and uses it: from the bag's
// tips, or put into the first quick slot from the tips and used from there. The local server
// answers the first use with where the reel leads, the client changes map and commits with the
// second use, the server spends one reel and the client arrives on the field.
TEST(ReelRoadTest, ReelUsedFromTheBagOrTheQuickSlot_MovesThePlayerToItsMap) {
    const ReelRoad roads[] = {
        {"bag", OpenTheReelsTips() + "tap " + kReelTips + "Btn1\n"},
        {"quick slot", OpenTheReelsTips() + "tap " + kReelTips + "Btn2\nwait 2\n" + "tap " + kReelBag +
                           "Top/Close\nwait 2\n" + "tap " + kReelQuick1 + "\n"},
    };
    for (const ReelRoad& road : roads) {
        SCOPED_TRACE(road.name);
        ClientProcess probe;
        FrameLogFile log(probe.dataDir());
        std::vector<std::string> args = log.ServerArgs();
        args.insert(args.end(), {"--start-items", std::to_string(kReel) + ",2"});
        DevServerProcess server(WithSpedClock(args, SpedServerArgs()));
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad client{server, {}};
        const ClientRun run = client.Run(std::string("reel") + (road.name[0] == 'b' ? "b" : "q"),
                                         road.script + "wait 8\nquit\n", 4000, 180000,
                                         {"--set", "autoPlay=false", "--set", "autoLogin=true"});
        ASSERT_FALSE(run.timedOut) << run.output;
        ASSERT_TRUE(run.Printed("input script: quit"))
            << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
        EXPECT_TRUE(run.Printed("arrived on map 1001")) << run.output;
        EXPECT_TRUE(run.Printed("arrived on map " + std::to_string(kReelField))) << run.output;

        // Two uses of the reel's cell: the ask (type 0) and the commit (type 1, one reel).
        const auto uses = log.Of("recv", 16009);
        ASSERT_EQ(uses.size(), 2u) << run.output;
        for (const auto& use : uses) {
            EXPECT_EQ(FrameLogFile::Int(use, "item_data_id"), kReel);
            EXPECT_EQ(FrameLogFile::Int(use, "index"), 1);
        }
        EXPECT_EQ(FrameLogFile::Int(uses[0], "type"), 0);
        EXPECT_EQ(FrameLogFile::Int(uses[1], "type"), 1);
        EXPECT_EQ(FrameLogFile::Int(uses[1], "num"), 1);
        const auto replies = log.Of("send", 12042);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(FrameLogFile::Int(replies[0], "map_data_id"), kReelField);
        // One reel spent: the cell's count goes from 2 to 1.
        bool spent = false;
        for (const auto& change : log.Of("send", 16002))
            if (FrameLogFile::Int(change, "index") == 1)
                for (const auto& c : change.value("changes", nlohmann::json::array()))
                    spent = spent || FrameLogFile::Int(c, "value") == 1;
        EXPECT_TRUE(spent);
        const auto confirmed = log.Of("send", 13001);
        ASSERT_FALSE(confirmed.empty());
        EXPECT_EQ(FrameLogFile::Int(confirmed.back(), "map_id"), kReelField);
        if (std::string(road.name) == "quick slot") {
            const auto keys = log.Of("recv", 16016);
            ASSERT_FALSE(keys.empty()) << "the reel put into the first quick slot";
            EXPECT_EQ(FrameLogFile::Int(keys.back(), "value"), kReel);
        }
        log.Finish(HasFailure());
    }
}

// The random transfer stone, every new role's first quick slot: used from the bag's tips (its
// 使用, which its tips lacked) or from that slot, it costs one stone and the role stands elsewhere
// on its map at once, where the HUD's map corner reads it. The local server took the stone and moved
// nobody.
TEST(ReelRoadTest, RandomStoneUsedFromTheBagOrTheQuickSlot_MovesTheRoleOnItsMap) {
    constexpr long long kStone = 40000005;
    const std::string pos = kUiAnchors + "Anchor(TopRight)/Map/Pos";
    const ReelRoad roads[] = {
        {"bag", OpenTheReelsTips() + "dump TIPS\ntap " + kReelTips + "Btn1\nanswered 5\nwait 1\ntap " +
                    kReelBag + "Top/Close\n"},
        {"quick slot", "waitfor " + kReelQuick1 + " 120\nwait 2\ntap " + kReelQuick1 + "\n"},
    };
    for (const ReelRoad& road : roads) {
        SCOPED_TRACE(road.name);
        ClientProcess probe;
        FrameLogFile log(probe.dataDir());
        std::vector<std::string> args = log.ServerArgs();
        args.insert(args.end(), {"--start-items", std::to_string(kStone) + ",2"});
        DevServerProcess server(WithSpedClock(args, SpedServerArgs()));
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad client{server, {}};
        const std::string tips = (client.client.dataDir() / "tips.json").string();
        std::string script = road.script;
        if (const auto at = script.find("TIPS"); at != std::string::npos)
            script.replace(at, 4, tips);
        const ClientRun run = client.Run(std::string("stone") + (road.name[0] == 'b' ? "b" : "q"),
                                         script + "answered 5\nwait 2\nquit\n", 4000, 180000,
                                         {"--set", "autoPlay=false", "--set", "autoLogin=true"});
        ASSERT_FALSE(run.timedOut) << run.output;
        ASSERT_TRUE(run.Printed("input script: quit"))
            << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
        if (road.name[0] == 'b') {
            const DumpTree page = client.Page("tips.json");
            EXPECT_EQ(page.Text(kReelTips + "Name"), "随机传送石");
            EXPECT_EQ(page.Text(kReelTips + "Btn1/Label"), "使用");
        }
        const auto uses = log.Of("recv", 16009);
        ASSERT_EQ(uses.size(), 1u) << run.output;
        EXPECT_EQ(FrameLogFile::Int(uses[0], "item_data_id"), kStone);
        bool spent = false;
        for (const auto& change : log.Of("send", 16002))
            if (FrameLogFile::Int(change, "index") == 1)
                for (const auto& c : change.value("changes", nlohmann::json::array()))
                    spent = spent || FrameLogFile::Int(c, "value") == 1;
        EXPECT_TRUE(spent) << "one stone of two spent";
        const auto moved = log.Of("send", 14019);
        ASSERT_EQ(moved.size(), 1u) << "the role is not moved";
        const double x = FrameLogFile::Int(moved[0], "pos_x") / 100000.0,
                     z = FrameLogFile::Int(moved[0], "pos_y") / 100000.0;
        const std::string shown = client.Page("ui.json").Text(pos);
        const std::string floorText = "(" + std::to_string(static_cast<int>(std::floor(x))) + "," +
                                      std::to_string(static_cast<int>(std::floor(z))) + ")",
                          nearText = "(" + std::to_string(static_cast<int>(std::lround(x))) + "," +
                                     std::to_string(static_cast<int>(std::lround(z))) + ")";
        EXPECT_TRUE(shown == floorText || shown == nearText)
            << shown << " where the stone led to " << nearText;
        log.Finish(HasFailure());
    }
}

}  // namespace
