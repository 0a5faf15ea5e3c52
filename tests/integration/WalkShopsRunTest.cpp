#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "WalkInPlay.h"
#include "WalkJudge.h"
#include "WalkManifest.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"

// The walk over the shops, the recharges and the prompts a player meets in play, at level 29: the
// offer of a ring that enters the bag, a full experience ball, a transfer challenge's result, the
// town's daily envoy and trials guide, the apothecary's shop and its sell page, the bag's resolve
// shop, the daily recharge after the first one and the guide's hand at level 30. Each state is set
// up as a player reaches it, through the local server's controls and pushes where play brings it;
// each page is judged as WalkStatesRunTest judges its states, with the same to-mend list.
namespace walk::shops {

using play::RootAt;
using play::State;

constexpr int kShopNpc = 10002, kDailyNpc = 10008, kTrailNpc = 10009, kRing = 10090002;
constexpr int kExpBall = 47100006, kExpBallFull = 1000, kBallId = 990102;

const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kHpMp = kBottom + "HpMp/";
const std::string kBottomRight = kUiAnchors + "Anchor(BottomRight)/";

// A stack pushed into the bag, as a pick-up or a reward brings it.
void PushIntoBag(DevServerProcess& server, int id, int itemId, int index, int lucky) {
    ProtoNetWorkMessage::gs2c_bag_add_item add;
    add.set_type(1);
    auto* item = add.mutable_add_item();
    item->set_id(id);
    item->set_item_id(itemId);
    item->set_count(1);
    item->set_index(index);
    if (lucky)
        item->set_lucky(lucky);
    server.PushGame(16007, add);
}

std::vector<State> States() {
    const std::string sell = Root("UIShopSell");
    const std::string shop = Root("UIShop"), bag = Root("UIBagPanel"), resolve = Root("UIResolveShop");
    const std::string offer = RootAt(kBottomRight, "UIEquipmentTips"), ball = Root("UIExpBall");
    const std::string trans = Root("UITransResult"), first = Root("UIFirstPay"), daily = Root("UIDailyPay");
    const std::string recharge = Root("UIVipPrepaid"), guide = Root("UIGuide"), talk = Root("UINPCTalk");
    const std::string accept = Root("UIDailyTaskAccept"), trail = Root("UIBraveTrailNpc");
    const std::string hudBall = Root("UIMain") + "ExpBallBtn";
    const std::string apothecary = NpcName(kShopNpc), envoy = NpcName(kDailyNpc),
                      guideNpc = NpcName(kTrailNpc);
    // An NPC tapped as a player does: the role walks up to it and talks.
    const auto tapNpc = [](const std::string& name) { return "tapunit " + name + " 60\n"; };
    std::vector<State> out;
    // A ring enters the bag with no ring worn: the offer to wear it shows at the bottom right.
    out.push_back(
        {{"S", "UIEquipmentTips", "", "GameObject/Close", {}},
         kBottomRight,
         "waitfor " + offer + "GameObject/EquipBtn 60\nwait 2\n",
         [](DevServerProcess& server) { PushIntoBag(server, 990101, kRing, 30, 0); },
         "tap " + offer + "GameObject/Close 10\nwaitgone " + offer + "GameObject/EquipBtn 10\nwait 1\n",
         {{"GameObject/Name", "银戒指"},
          {"GameObject/EquipBtn/Label", "穿戴"},
          {"GameObject/Fighting", "战力+"}}});
    // An experience ball fills up with what the role earns: the HUD's ball button opens what it
    // gives.
    out.push_back({{"S", "UIExpBall", "", "CloseBtn", {}},
                   kCenter,
                   "waitfor " + hudBall + " 60\nwait 1\ntap " + hudBall + " 10\nwaitfor " + ball +
                       "CloseBtn 20\nwait 2\n",
                   [](DevServerProcess& server) {
                       PushIntoBag(server, kBallId, kExpBall, 31, 0);
                       std::this_thread::sleep_for(std::chrono::seconds(1));
                       ProtoNetWorkMessage::gs2c_add_item_exp full;
                       full.set_id(kBallId);
                       full.set_exp(kExpBallFull);
                       full.set_limit(kExpBallFull);
                       server.PushGame(32100, full);
                   },
                   "tap " + ball + "CloseBtn 10\nwaitgone " + ball + "CloseBtn 10\nwait 1\n",
                   {{"Normal/Label", "1000"}}});
    // A transfer's challenge lost: the result counts down to leaving, from its first figure (the
    // page is taken as soon as it shows).
    out.push_back({{"S", "UITransResult", "", "Content/LeaveBtn", {}},
                   kCenter,
                   "waitfor " + trans + "Content/LeaveBtn 60\n",
                   [](DevServerProcess& server) {
                       ProtoNetWorkMessage::gs2c_transmigrate_result lost;
                       lost.set_ret_code(0);
                       server.PushGame(32064, lost);
                   },
                   "tap " + trans + "Content/LeaveBtn 10\nwaitgone " + trans + "Content 20\nwait 2\n",
                   {{"Content/Lose/Label", "挑战失败"}, {"Content/Countdown", "秒后离开"}}});
    // The daily envoy offers the day's task.
    out.push_back({{"S", "UIDailyTaskAccept", "", "Close", {}},
                   kCenter,
                   tapNpc(envoy) + "waitfor " + accept + "Accept 30\nwait 2\n",
                   nullptr,
                   "tap " + accept + "Close 10\nwaitgone " + accept + "Close 10\nwait 1\n",
                   {{"Accept/Label", "接受任务"}, {"LeftTimes", "10"}, {"StarCaption", "星级"}}});
    // The trials' guide tells of the brave trials.
    out.push_back({{"S", "UIBraveTrailNpc", "", "Content/Close", {}},
                   kCenter,
                   tapNpc(guideNpc) + "waitfor " + trail + "Content/Close 30\nwait 2\n",
                   nullptr,
                   "tap " + trail + "Content/Close 10\nwaitgone " + trail + "Content/Close 10\nwait 1\n",
                   {{"Content/Title", "勇者试炼"}, {"Content/Enter/Label", "进入"}}});
    // The apothecary's talk: its shop service opens the shop in buy mode, its sell tab the sale.
    out.push_back({{"S", "UIShop", "", "Top/Close", {{"Right/Buy", "", kChosen}, {"Right/Sell", ""}}},
                   kCenter,
                   tapNpc(apothecary) + "waitfor " + talk + "Func/TopLeft/Npc_Accessories 60\nwait 1\ntap " +
                       talk + "Func/TopLeft/Npc_Accessories 10\nwaitfor " + shop +
                       "Left/Scroll/Grid/2 60\nwait 2\n",
                   nullptr,
                   "tap " + shop + "Top/Close 10\nwaitgone " + shop + "Top/Close 10\nwait 1\n",
                   {{"Left/Scroll/Grid/2/Name", "铜戒指"}, {"Top/CoinWord", "金币"}}});
    // The shop's sell mode offers the sale list: every sellable bag item with its tick, the
    // totals and the sale.
    out.push_back({{"S", "UIShopSell", "", "Shell/CloseBtn", {}},
                   kCenter,
                   tapNpc(apothecary) + "waitfor " + talk + "Func/TopLeft/Npc_Accessories 60\nwait 1\ntap " +
                       talk + "Func/TopLeft/Npc_Accessories 10\nwaitfor " + shop +
                       "Left/Scroll/Grid/2 60\nwait 1\ntap " + shop + "Right/Sell 10\nwaitfor " + shop +
                       "Top/SellList 20\nwait 1\ntap " + shop + "Top/SellList 10\nwaitfor " + sell +
                       "Shell/SellPanel/BatchSellBtn 20\nwait 2\n",
                   nullptr,
                   "tap " + sell + "Shell/CloseBtn 10\nwaitgone " + sell + "Shell/CloseBtn 10\nwait 1\n",
                   {{"Title", "批量出售"},
                    {"Shell/CloseBtn/Label", "关闭"},
                    {"Shell/SellPanel/Bottom/coin/Word", "金币"},
                    {"Shell/SellPanel/BatchSellBtn/Label", "出售"}}});
    // With a VIP level the bag's 分解 opens the resolve shop.
    out.push_back({{"S", "UIResolveShop", "", "BtnClose", {}},
                   kCenter,
                   "tap " + kHpMp + "Bag 10\nwaitfor " + bag + "Top/Resolve 20\nwait 1\ntap " + bag +
                       "Top/Resolve 10\nwaitfor " + resolve + "BtnClose 20\nwait 2\n",
                   [](DevServerProcess& server) {
                       ProtoNetWorkMessage::gs2c_player_single_property vip;
                       vip.set_type(18);
                       vip.set_value(1);
                       server.PushGame(12010, vip);
                   },
                   "tap " + resolve + "BtnClose 10\nwaitgone " + resolve + "BtnClose 10\nwait 1\ntapif " +
                       bag + "Top/Close 5\nwaitgone " + bag + "Top/Close 10\nwait 1\n"});
    // A first recharge paid and its reward claimed: the first-recharge window gives way to the
    // daily recharge.
    out.push_back({{"S", "UIDailyPay", "", "Content/Close", {}},
                   kCenter,
                   "tap " + kUiAnchors + "Anchor(TopLeft)/HeadInfo/VipBtn 10\nwaitfor " + recharge +
                       "Tabs/Pay 30\ntap " + recharge + "Tabs/Pay 10\nwaitfor " + recharge +
                       "Prepaid/List/Scroll/Grid/Row 20\nwait 2\ntap " + recharge +
                       "Prepaid/List/Scroll/Grid/Row 10\nwait 4\ntap " + recharge +
                       "Frame/BtnClose 10\nwait 2\ntap " + kUiAnchors +
                       "Anchor(TopRight)/TopRightButtons/Panel/Grid/FirstPay 10\nwaitfor " + first +
                       "Content/Button 20\nwait 2\ntap " + first + "Content/Button 10\nwaitfor " + daily +
                       "Content/Close 20\nwait 5\n",
                   [](DevServerProcess& server) { server.Command("pay-auto-notify on"); },
                   "tap " + daily + "Content/Close 10\nwaitgone " + daily + "Content/Close 10\nwait 1\n",
                   // Today's first tier is reached: in place of "还需充值 0" the player reads so.
                   {{"Content/Done", "今日充值已达成"},
                    {"Content/RewardWord", "充值奖励"},
                    {"Content/ReceiveBtn/Label", "领取"},
                    // The reward of the level on show, in the grid as the window opens.
                    {"Content/Grid/Slot/Count", "2"}}});
    // Level 30 reached: the guide's hand points at the HUD's auto-fight button.
    out.push_back({{"S", "UIGuide", "", "OverBtn", {}},
                   kCenter,
                   "waitfor " + guide + "OverBtn 90\nwait 2\n",
                   [](DevServerProcess& server) {
                       for (int level = 30; level < 36; ++level) {
                           server.Command("level-up " + std::to_string(level));
                           if (server.WaitForCount("recv game 32120", 1, 1500) == 1)
                               break;
                       }
                   },
                   "tap " + guide + "OverBtn 10\nwaitgone " + guide + "OverBtn 10\nwait 1\n",
                   {{"OverBtn/Caption", "跳过"}}});
    return out;
}

class WalkShopsRunTest : public ::testing::TestWithParam<Screen> {};

// Every shop and prompt at one screen: each page as the player sees it breaks no rule but those the
// to-mend list names, and each entry of the list for these pages still fails.
const bool kJudged = Judges("WalkShopsRunTest", [] { return play::LayoutsOf(States()); });

// The offer to wear a better piece lies over no control of the main view a player needs: no
// skill button, quick slot or HUD button under its face.
void LookAtTheOffer(const nlohmann::json& dump, const State& st, const std::string& page) {
    if (!page.empty() || st.window.layout != std::string("UIEquipmentTips"))
        return;
    const std::string root = play::RootAt(st.anchor, st.window.layout);
    const nlohmann::json* face = DumpEntry(dump, root + "GameObject");
    ASSERT_NE(face, nullptr);
    const std::vector<float> f = (*face)["rect"].get<std::vector<float>>();
    int controls = 0;
    for (const auto& e : dump["objects"]) {
        const std::string path = e.value("path", "");
        if (!e.value("activeInHierarchy", false) || !e.value("hears", false) || !e.contains("rect") ||
            path.rfind(root, 0) == 0 || path.find("/Anchor(") == std::string::npos)
            continue;
        ++controls;
        const std::vector<float> r = e["rect"].get<std::vector<float>>();
        EXPECT_FALSE(r[0] < f[2] && r[2] > f[0] && r[1] < f[3] && r[3] > f[1])
            << path << " lies under the offer";
    }
    EXPECT_GT(controls, 10) << "the main view's controls are there to be judged";
}

TEST_P(WalkShopsRunTest, EveryShopPage_ReadsAsAPlayerSeesIt) {
    // At level 29: a ring of level 20 may be worn, and the next level opens the guide's step. The
    // script steers the role (fighting by itself it would take the first touch on the NPC as the
    // end of auto fight); the desktop channel pays what is ordered.
    play::Walk(GetParam(),
               {"shops", {"--start-level", "29"}, {"autoFight=false", "desktopPayOutcome=success"}}, States(),
               LookAtTheOffer);
}

// The recharge page while a payment waits, from a tier's tap on: the order on its way (the local
// server holds its reply back a while), then the channel's payment screen open (it never answers),
// then the page once that wait's time is out. Each wait says what it waits for and takes the taps
// of the page beneath it; the order's ends with its answer, the payment's with its time.
TEST_P(WalkShopsRunTest, ThePaymentWait_SaysWhatItWaitsFor_AndEndsByItself) {
    const Screen r = GetParam();
    const std::string size = SizeOf(r);
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    server.Command("pay-reply-delay 6000 1");
    ASSERT_FALSE(server.WaitFor("ok pay-reply-delay", 5000).empty());
    ScriptedRoad road{server, {}};
    const std::string recharge = Root("UIVipPrepaid");
    const fs::path dir = road.client.dataDir();
    const char* pictures = std::getenv("WALK_PICTURES");
    struct Page {
        std::string name, lines;
    };
    // Each page is taken the moment it shows: a wait does not stand for a settled page.
    const std::vector<Page> pages = {
        {"Tabs/Pay", "tap " + kUiAnchors + "Anchor(TopLeft)/HeadInfo/VipBtn 10\nwaitfor " + recharge +
                         "Tabs/Pay 30\nwait 1\ntap " + recharge + "Tabs/Pay 10\nwaitfor " + recharge +
                         "Prepaid/List/Scroll/Grid/Row 20\n" + kPageSettles},
        {"order wait", "tap " + recharge + "Prepaid/List/Scroll/Grid/Row 10\nwaitfor " + recharge +
                           "Prepaid/OrderWait 10\n"},
        {"payment wait", "waitfor " + recharge + "Prepaid/PayHoldOn/Spin 30\n"},
        {"after the wait", "waitgone " + recharge + "Prepaid/PayHoldOn/Spin 30\nwait 0.5\n"},
    };
    std::ostringstream script;
    script << "waitfor " << kHpMp << "back 120\nwait 2\n" << kLoginNoticesGone;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        script << pages[k].lines << "dump " << (dir / ("wait" + std::to_string(k) + ".json")).string()
               << "\n";
        if (pictures) {
            std::string file = "UIVipPrepaid@paywait-" + pages[k].name + "-" + size + ".png";
            std::replace(file.begin(), file.end(), '/', '_');
            script << "picture " << (fs::path(pictures) / file).string() << "\n";
        }
    }
    script << "tap " << recharge << "Frame/BtnClose 10\nwaitgone " << recharge << "Frame/BtnClose 10\nquit\n";
    std::vector<std::string> sets{"--set", "autoFight=false", "--set", "desktopPayOutcome=none"};
    if (pictures)
        sets.insert(sets.end(), {"--screenshot", (dir / "end.png").string()});
    const ClientRun run = road.RunAt("walkpaywait", script.str(), 4000, 330000, r.width, r.height, sets);
    const std::string tail = run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    ASSERT_FALSE(run.timedOut) << tail;
    ASSERT_TRUE(run.Printed("input script: quit")) << tail;
    std::cout << "walk paywait at " << size << ": " << pages.size() << " pages\n";

    const Window window{"S",
                        "UIVipPrepaid",
                        "",
                        "Frame/BtnClose",
                        {{"Tabs/Vip", "Privilege"}, {"Tabs/Card", "VipCard"}, {"Tabs/Pay", "Prepaid"}}};
    const auto marks = layout_geometry::Marks::Load(fs::path(ORRIN_SOURCE_DIR) / "data" / "UI");
    Judge judge(size);
    std::vector<nlohmann::json> dumps;
    std::size_t from = 0;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        dumps.push_back(nlohmann::json::parse(std::ifstream(dir / ("wait" + std::to_string(k) + ".json")),
                                              nullptr, false));
        ASSERT_FALSE(dumps.back().is_discarded()) << pages[k].name << " left no dump";
        // The tiers' page chosen throughout; what the waits add is judged with it.
        judge.Page(dumps.back(), window, k == 0 ? "Tabs/Pay" : pages[k].name);
        judge.Complaints(window, pages[k].name, ComplaintsOfPage(run.output, "", "", from));
    }
    auto shown = [&](std::size_t k, const std::string& path) {
        const nlohmann::json* e = DumpEntry(dumps[k], recharge + path);
        return e && e->value("activeInHierarchy", false);
    };
    auto label = [&](std::size_t k, const std::string& path) {
        const nlohmann::json* e = DumpEntry(dumps[k], recharge + path);
        return e && e->value("activeInHierarchy", false) ? e->value("label", std::string()) : std::string();
    };
    // What the player sees of each: the order's wait and its words, then the payment's over it.
    EXPECT_FALSE(shown(0, "Prepaid/OrderWait")) << size;
    EXPECT_EQ(label(1, "Prepaid/OrderWait/Label"), "订单已提交, 正在等待服务器答复, 请稍候") << size;
    EXPECT_FALSE(shown(1, "Prepaid/PayHoldOn")) << size;
    EXPECT_TRUE(shown(2, "Prepaid/PayHoldOn/Background")) << size;
    EXPECT_EQ(label(2, "Prepaid/PayHoldOn/Label"), "支付页面已打开，正在等待支付结果，请稍候") << size;
    // Each wait ends by itself: the order's with its answer, the payment's with its time.
    for (const std::string& f : layout_walk::WaitsEnded(dumps[1], dumps[2], marks, "UIVipPrepaid"))
        judge.Add("UIVipPrepaid", "payment wait", "modal wait", WidgetOf(f), f);
    for (const std::string& f : layout_walk::WaitsEnded(dumps[2], dumps[3], marks, "UIVipPrepaid"))
        judge.Add("UIVipPrepaid", "after the wait", "modal wait", WidgetOf(f), f);
    EXPECT_FALSE(shown(3, "Prepaid/OrderWait")) << size;
    // Kept apart from the recharge page's other walks, whose to-mend entries are theirs.
    Verdict verdict(size, {"UIVipPrepaid@paywait"});
    verdict.Of(judge, [](const std::string& layout) { return layout + "@paywait"; });
    verdict.Give();
}

INSTANTIATE_TEST_SUITE_P(Screens, WalkShopsRunTest, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace walk::shops
