#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DevServerProcess.h"
#include "WalkInPlay.h"
#include "WalkJudge.h"
#include "WalkManifest.h"

// The walk over the malls a player meets in play: the token mall, which opens itself once the
// operator opens its season, and again from the HUD's 兑换; the special lottery, from the HUD's
// button once its season runs, its libraries' draw page, the preview, a draw (taken once its result
// shows, past the draw's second of dimmed page) and the house; and the
// shop mall, offered when a revenge on an enemy finds no revenge token in the bag, which asks for
// every shop as it opens: the tabs of the kinds the sample goods fill (a kind with no goods hides
// its tab), 绑元 among them, and a good's buy panel. The seasons are opened through the
// local server's control, as an operator's change reaches a running game.
namespace walk::malls {

using play::RootAt;
using play::State;

const std::string kTopRight = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kBottomBtn = kBottom + "BottomBtn/GameObject/";

std::vector<State> States() {
    const std::string tokenMall = Root("UIActivityMall"), special = Root("UISpecialLotteryPanel");
    const std::string social = Root("UISocial"), hint = Root("UICommonHint"), mall = Root("UIMall");
    std::vector<State> out;
    // The token mall's season opens: the mall opens itself with its goods; a good tapped shows the
    // exchange.
    out.push_back({{"M",
                    "UIActivityMall",
                    "",
                    "BtnClose",
                    {{"infoPanel/List/itemsGrid/Node", ""}, {"DuiHuanPanel/Cancel", ""}}},
                   kCenter,
                   "waitfor " + tokenMall + "infoPanel/List/itemsGrid/Node 60\nwait 2\n",
                   [](DevServerProcess& server) { server.Command("activity-season mall on"); },
                   "tap " + tokenMall + "BtnClose 10\nwaitgone " + tokenMall + "BtnClose 10\nwait 1\n",
                   {{"Title", "代币商城"}, {"infoPanel/List/itemsGrid/Node/Need", "100"}}});
    // While it runs, the HUD's 兑换 opens it again.
    out.push_back({{"M", "UIActivityMall", "", "BtnClose", {}},
                   kCenter,
                   "tap " + kTopRight + "ActivityMall 20\nwaitfor " + tokenMall +
                       "infoPanel/List/itemsGrid/Node 20\nwait 2\n",
                   nullptr,
                   "tap " + tokenMall + "BtnClose 10\nwaitgone " + tokenMall + "BtnClose 10\nwait 1\n",
                   {{"Title", "代币商城"}},
                   "hud"});
    // The special lottery's season opens: the HUD's button opens its libraries; one chosen shows
    // its draw page, the preview of its goods and a free draw's result; back on the libraries, the
    // house.
    out.push_back(
        {{"M",
          "UISpecialLotteryPanel",
          "",
          "PanelFrame/BtnClose",
          {{"Enter/Library1", "Draw"},
           {"Draw/PreviewBtn", ""},
           {"Draw/Preview/Ok", "Draw"},
           {"Draw/One", "", "", "", "", "", "Draw/Result/Ok"},
           {"Draw/Result/Ok", "Draw"},
           {"Draw/Back", "Enter"},
           {"Enter/CangKuBtn", "CangKu"},
           {"CangKu/Close", "Enter"}}},
         kCenter,
         "waitfor " + kTopRight + "SpecialLottery 60\nwait 1\ntap " + kTopRight +
             "SpecialLottery 10\nwaitfor " + special + "Enter/Library1 20\nwait 2\n",
         [](DevServerProcess& server) { server.Command("activity-season special-lottery on"); },
         "tap " + special + "PanelFrame/BtnClose 10\nwaitgone " + special +
             "PanelFrame/BtnClose 10\nwait 1\n",
         {{"Enter/Library1/Title", "宝石奖库"}, {"Enter/Des", "选择一个奖库"}, {"Enter/Time", "活动时间"}}});
    // A revenge on the enemy with no revenge token: the offer to buy one opens the shop mall.
    out.push_back({{"M",
                    "UIMall",
                    "",
                    "BtnClose",
                    // A good tapped shows its buy panel over the page.
                    {{"Tabs/Point", "Gold"},
                     {"Tabs/Drug", "Gold"},
                     {"Tabs/Gems", "Gold"},
                     {"Tabs/Gold", "Gold"},
                     {"Gold/Scroll/Grid/Node(Clone)", ""},
                     {"BuyPanel/Cancel", "Gold"}}},
                   kCenter,
                   "tapif " + kBottom + "BottomBtn/Close 1\nwait 1\ntap " + kBottom +
                       "HpMp/back 10\nwait 1\ntap " + kBottomBtn + "SocialButton 10\nwaitfor " + social +
                       "Friend/Options/Enemy 20\nwait 2\nwaitstill " + kCenter + "UISocial 10\ntap " +
                       social + "Friend/Options/Enemy 10\nwaitfor " + social +
                       "Friend/Scroll/Grid/Row/Revenge 20\nwait 1\ntap " + social +
                       "Friend/Scroll/Grid/Row/Revenge 10\nwaitfor " + hint + "Right 20\nwait 1\ntap " +
                       hint + "Right 10\nwait 1.5\nwaitfor " + hint + "Right 20\nwait 1\ntap " + hint +
                       "Right 10\nwaitfor " + mall + "Tabs/Gold 30\nwait 3\n",
                   nullptr,
                   "tap " + mall + "BtnClose 10\nwaitgone " + mall + "BtnClose 10\nwait 1\ntapif " + social +
                       "Frame/BtnClose 5\nwait 1\n",
                   {{"Tabs/Gold/Label", "元宝"},
                    {"Tabs/Point/Label", "绑元"},
                    {"Other/Gold/Word", "元宝"},
                    {"Other/BindGold/Word", "绑元"},
                    {"Other/Recharge/Label", "充值"}}});
    out.back().panels = {{"Gold/Scroll/Grid/Node(Clone)", "BuyPanel"}};
    return out;
}

class WalkMallsRunTest : public ::testing::TestWithParam<Screen> {};

// Every mall page at one screen: each page as the player sees it breaks no rule but those the
// to-mend list names, reads what its state says it reads, and each entry of the list for these
// pages still fails.
const bool kJudged = Judges("WalkMallsRunTest", [] { return play::LayoutsOf(States()); });

TEST_P(WalkMallsRunTest, EveryMallPage_ReadsAsAPlayerSeesIt) {
    const std::string size = SizeOf(GetParam());
    // The shop mall's 绑元 tab shows its goods, each with its price's word and the 绑元 mark of
    // those sold for it.
    const play::Look bindGold = [&](const nlohmann::json& dump, const play::State& st,
                                    const std::string& page) {
        const auto text = [&dump](const std::string& path) {
            const nlohmann::json* label = DumpEntry(dump, path);
            return label && label->value("activeInHierarchy", false) ? label->value("label", std::string())
                                                                     : std::string("<hidden>");
        };
        // The token mall's exchange with no token held: none can be exchanged, whatever the count
        // box's least count of one.
        if (st.window.layout == std::string("UIActivityMall") && page == "infoPanel/List/itemsGrid/Node") {
            EXPECT_EQ(text(RootAt(st.anchor, "UIActivityMall") + "DuiHuanPanel/Range"), "0") << size;
            return;
        }
        if (st.window.layout != std::string("UIMall"))
            return;
        const std::string cells = Root("UIMall") + "Gold/Scroll/Grid/";
        // The buy dialog of the 元宝 page's first good (金创药, limited to 5): its "可购买" is that limit.
        if (page == "Gold/Scroll/Grid/Node(Clone)") {
            EXPECT_EQ(text(Root("UIMall") + "BuyPanel/Range"), "5") << size;
            return;
        }
        // The 宝石 tab shows gems.
        if (page == "Tabs/Gems") {
            int shown = 0;
            for (const auto& o : dump.at("objects")) {
                const std::string p = o.value("path", "");
                if (p.rfind(cells, 0) != 0 || !o.value("activeInHierarchy", false) || p.size() < 5 ||
                    p.compare(p.size() - 5, 5, "/Name") != 0)
                    continue;
                ++shown;
                EXPECT_NE(o.value("label", std::string()).find("宝石"), std::string::npos)
                    << size << ": the 宝石 tab shows " << o.value("label", std::string());
            }
            EXPECT_GE(shown, 2) << size;
            return;
        }
        if (page != "Tabs/Point")
            return;
        std::vector<std::string> names, words;
        int bound = 0;
        const auto ends = [](const std::string& p, const std::string& end) {
            return p.size() > end.size() && p.compare(p.size() - end.size(), end.size(), end) == 0;
        };
        for (const auto& o : dump.at("objects")) {
            const std::string p = o.value("path", "");
            if (p.rfind(cells, 0) != 0 || !o.value("activeInHierarchy", false))
                continue;
            if (ends(p, "/Name"))
                names.push_back(o.value("label", std::string()));
            else if (ends(p, "/GoldMode/Word"))
                words.push_back(o.value("label", std::string()));
            else if (ends(p, "/GoldMode/Icon"))
                ++bound;
        }
        EXPECT_TRUE(
            std::any_of(names.begin(), names.end(),
                        [](const std::string& n) { return n.find("双倍经验书") != std::string::npos; }))
            << size << ": the 绑元 tab shows " << names.size() << " goods";
        EXPECT_EQ(words.size(), names.size()) << size << ": a good's price stands without its word";
        EXPECT_GE(bound, 2) << size << ": the goods sold for 绑元 show its mark";
    };
    // The script steers the role; fighting by itself it would walk off the town.
    play::Walk(
        GetParam(),
        {.tag = "malls", .server = {"--start-level", "29"}, .sets = {"autoFight=false"}, .spedClock = true},
        States(), bindGold);
}

INSTANTIATE_TEST_SUITE_P(Screens, WalkMallsRunTest, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace walk::malls
