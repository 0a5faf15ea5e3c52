#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"

// A named namespace: the folder's tests share translation units.
namespace WingTipsResolveRoad {

const std::string kHpMp = kUiAnchors + "Anchor(Bottom)/HpMp/";
const std::string kBag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";
const std::string kWingTips = kUiAnchors + "Anchor(Center)/WingGoodsTips/WingGoodsTips(Clone)/View/";
const std::string kResolveShop = kUiAnchors + "Anchor(Center)/UIResolveShop/UIResolveShop(Clone)/";
// The sample data's wing pieces: one a new role's wing may wear, one that needs stage 2.
constexpr int kWingPiece = 71100001;
constexpr int kStrongerPiece = 71100002;

class WingTipsResolveRoadTest : public ::testing::Test {
protected:
    WingTipsResolveRoadTest() : log(probe.dataDir()), server(log.ServerArgs()) {}
    void TearDown() override { log.Finish(HasFailure()); }

    // Runs the script while the server, once the client is in the world, pushes what the road
    // starts from: a wing piece (its item row) into the bag's second cell, or (0) VIP level 1.
    ClientRun Play(const std::string& account, const std::string& script, int wingPiece) {
        ScriptedRoad road{server, {}};
        ClientRun run;
        std::thread player([&] { run = road.Run(account, script, 3000, 200000); });
        // The fashion list is among the requests sent once the world's scene has loaded.
        entered = server.WaitForCount("recv game 32340", 1, 120000) == 1;
        if (entered) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            if (wingPiece) {
                ProtoNetWorkMessage::gs2c_bag_add_item add;
                add.set_type(1);
                auto* item = add.mutable_add_item();
                item->set_id(990001);
                item->set_item_id(wingPiece);
                item->set_count(1);
                item->set_index(40);
                server.PushGame(16007, add);
            } else {
                ProtoNetWorkMessage::gs2c_player_single_property vip;
                vip.set_type(18);
                vip.set_value(1);
                server.PushGame(12010, vip);
            }
        }
        player.join();
        tree = road.ReadDump();
        return run;
    }
    static std::string OpenBag() {
        std::ostringstream script;
        script << "waitfor " << kHpMp << "back 120\nwait 4\n"
               << "tap " << kHpMp << "Bag\nwaitfor " << kBag << "Top/Resolve 20\nwait 1\n";
        return script.str();
    }

    ClientProcess probe;
    FrameLogFile log;
    DevServerProcess server;
    bool entered = false;
    nlohmann::json tree;
};

// A wing piece tapped in the bag opens the wing tips, not the general ones, with the bag's
// buttons (wear and share).
TEST_F(WingTipsResolveRoadTest, WingPieceTappedInTheBag_OpensTheWingTips) {
    ASSERT_GT(server.httpPort(), 0);
    // The equipment tab lists equipment, then wing pieces: the new role holds no equipment in its bag.
    const std::string tab = kBag + "PackagePanel/Tabs/Equip";
    const std::string cell = kBag + "PackagePanel/Scroll/Grid/Box_1/PackageItem_0/Icon";
    const ClientRun run = Play("wingtap",
                               OpenBag() + "tap " + tab + "\nwait 1\nwaitfor " + cell + " 10\ntap " + cell +
                                   "\nwaitfor " + kWingTips + "equipBtn 10\nwait 2\nquit\n",
                               kWingPiece);
    ASSERT_TRUE(entered) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    int pushed = 0;
    for (const auto& add : log.Of("send", 16007))
        pushed += FrameLogFile::Int(add.value("add_item", nlohmann::json::object()), "item_id") == kWingPiece;
    ASSERT_EQ(pushed, 1) << "the pushed piece";
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const nlohmann::json* wear = DumpEntry(tree, kWingTips + "equipBtn");
    ASSERT_NE(wear, nullptr) << run.output;
    EXPECT_TRUE(wear->value("activeInHierarchy", false));
    const nlohmann::json* share = DumpEntry(tree, kWingTips + "fenxiangBtn");
    ASSERT_NE(share, nullptr);
    EXPECT_TRUE(share->value("activeInHierarchy", false));
    const nlohmann::json* general =
        DumpEntry(tree, kUiAnchors + "Anchor(Center)/UIGoodsTips/UIGoodsTips(Clone)");
    EXPECT_TRUE(general == nullptr || !general->value("activeInHierarchy", false)) << "no general tips";
    // Each row reads its word and its figure: rank 1, the need of stage 1 level 1, the combat
    // power of 50 HP and 3 defence (50 / 10 + 3), the recycle value of its row.
    const DumpTree page{tree};
    const std::pair<const char*, const char*> rows[] = {
        {"Name", "羽翼碎片"},   {"rank", "等级"},           {"rank/value", "一级"},
        {"yaoqiu", "需求"},     {"yaoqiu/val", "一阶一星"}, {"Durable", "战力"},
        {"Durable/value", "8"}, {"RecoverExp", "回收经验"}, {"RecoverExp/value", "5"},
    };
    for (const auto& [path, text] : rows)
        EXPECT_EQ(page.Text(kWingTips + path), text) << path;
}

// A piece that needs a wing of stage 2 shows its need in red with why, and wearing it is refused
// in words that say what it takes: nothing is asked of the server.
TEST_F(WingTipsResolveRoadTest, APieceAboveTheWing_ReadsItsNeedInRed_AndWearingItSaysWhatItTakes) {
    ASSERT_GT(server.httpPort(), 0);
    const std::string cell = kBag + "PackagePanel/Scroll/Grid/Box_1/PackageItem_0/Icon";
    const std::string refusal = "翅膀达到二阶一星才可穿戴";
    const ClientRun run =
        Play("wingneed",
             OpenBag() + "tap " + kBag + "PackagePanel/Tabs/Equip\nwait 1\nwaitfor " + cell + " 10\ntap " +
                 cell + "\nwaitfor " + kWingTips + "equipBtn 10\nwait 1\ndump " +
                 (probe.dataDir() / "need.json").string() + "\ntap " + kWingTips + "equipBtn\nwaittext " +
                 refusal + " 10\nwait 1\nquit\n",
             kStrongerPiece);
    ASSERT_TRUE(entered) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    std::ifstream in(probe.dataDir() / "need.json");
    const DumpTree page{nlohmann::json::parse(in, nullptr, false)};
    EXPECT_EQ(page.Text(kWingTips + "Name"), "灵羽碎片");
    EXPECT_EQ(page.Text(kWingTips + "yaoqiu/val"), "二阶一星");
    EXPECT_EQ(page.Text(kWingTips + "Tips"), "等级不足");
    const nlohmann::json* need = page.At(kWingTips + "yaoqiu/val");
    ASSERT_NE(need, nullptr);
    EXPECT_EQ(need->value("rgb", nlohmann::json::array()), nlohmann::json::array({0xFF0000})) << "in red";
    EXPECT_TRUE(log.Of("recv", 32287).empty()) << "no wear request";
}

// The bag opened from the HUD, a piece's share closes the tips and the bag and opens the chat,
// which stays open: the bag's opening, still waiting on the bar, does not come back over it.
TEST_F(WingTipsResolveRoadTest, APieceShared_TheChatOpensInPlaceOfTheBag) {
    ASSERT_GT(server.httpPort(), 0);
    const std::string cell = kBag + "PackagePanel/Scroll/Grid/Box_1/PackageItem_0/Icon";
    const ClientRun run =
        Play("wingshare",
             OpenBag() + "tap " + kBag + "PackagePanel/Tabs/Equip\nwait 1\nwaitfor " + cell + " 10\ntap " +
                 cell + "\nwaitfor " + kWingTips + "fenxiangBtn 10\nwait 2\ndump " +
                 (probe.dataDir() / "shared.json").string() + "\ntap " + kWingTips +
                 "fenxiangBtn\nframes 3\nwait 2\nquit\n",
             kWingPiece);
    ASSERT_TRUE(entered) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    const DumpTree page{tree};
    EXPECT_TRUE(page.Shown(kUiAnchors + "Anchor(Left)/UIChat/UIChat(Clone)")) << "the chat";
    EXPECT_FALSE(page.Shown(kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)")) << "the bag";
    EXPECT_FALSE(page.Shown(kUiAnchors + "Anchor(Center)/WingGoodsTips/WingGoodsTips(Clone)")) << "the tips";
}

// With VIP above 0 the bag's resolve button opens the resolve shop.
TEST_F(WingTipsResolveRoadTest, ResolveButtonWithVip_OpensTheResolveShop) {
    ASSERT_GT(server.httpPort(), 0);
    const ClientRun run = Play(
        "resolver",
        OpenBag() + "tap " + kBag + "Top/Resolve\nwaitfor " + kResolveShop + "BtnClose 10\nwait 2\nquit\n",
        0);
    ASSERT_TRUE(entered) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_GE(log.Of("send", 12010).size(), 1u) << "the pushed VIP level";
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const nlohmann::json* close = DumpEntry(tree, kResolveShop + "BtnClose");
    ASSERT_NE(close, nullptr) << run.output;
    EXPECT_TRUE(close->value("activeInHierarchy", false));
}

}  // namespace WingTipsResolveRoad
