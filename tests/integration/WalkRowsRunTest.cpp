#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "WalkInPlay.h"
#include "WalkJudge.h"
#include "WalkManifest.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_15xxx.pb.h"

// The walk over list pages with rows in them, as play fills them: the chat's 世界 and 私聊 with
// lines from other roles, the bag's resolve shop with equipment to resolve, and every ranking board.
// Each state is set up through the local server as play brings it (what others say comes as the
// server's pushes, the equipment through its give control) and judged as the other walks in play
// judge theirs (WalkInPlay.h), with the same to-mend list, under the window's name "@rows"; each
// page must show its rows.
namespace walk::rows {

namespace P = ProtoNetWorkMessage;
using play::RootAt;
using play::State;

constexpr std::int64_t kOther = 900000001;  // the friend server's first scripted player, "傲天"
constexpr int kWorld = 2, kVipProperty = 18;
// Equipment a player brings home from the fields: swords, rings and an armour.
constexpr int kLoot[] = {10010002, 10010003, 10090001, 10090002, 10020050, 10010004};

const std::string kLeft = kUiAnchors + "Anchor(Left)/";
const std::string kHpMp = kUiAnchors + "Anchor(Bottom)/HpMp/";

// What another role says in the world channel, and one line to this role alone.
void OthersSpeak(DevServerProcess& server) {
    const char* world[] = {"有人一起去打沃玛教主吗？", "收购祖玛装备，价格好商量，私聊",
                           "行会招人，每晚八点攻沙，来的都是兄弟"};
    const char* names[] = {"傲天", "白羽", "苍云"};
    for (int i = 0; i < 3; ++i) {
        P::gs2c_chat line;
        line.set_channel_id(kWorld);
        line.set_sender_id(kOther + i);
        line.set_sender_name(names[i]);
        line.set_level(40 + 5 * i);
        line.set_career(1 + i);
        line.set_msg(world[i]);
        server.PushGame(static_cast<int>(P::GameCode::cmd_gs2c_chat), line);
    }
    P::gs2c_chat_private_to_recver whisper;
    whisper.set_sender_id(kOther);
    whisper.set_sender_name("傲天");
    whisper.set_level(40);
    whisper.set_career(1);
    whisper.set_msg("你好，一起组队升级吧？");
    server.PushGame(static_cast<int>(P::GameCode::cmd_gs2c_chat_private_to_recver), whisper);
}

// How many shown objects below `root` are named `leaf` and read or draw something.
int RowsShown(const nlohmann::json& dump, const std::string& root, const std::string& leaf) {
    int n = 0;
    for (const auto& o : dump["objects"]) {
        const std::string p = o.value("path", "");
        if (p.rfind(root, 0) == 0 && p.size() > leaf.size() &&
            p.compare(p.size() - leaf.size() - 1, leaf.size() + 1, "/" + leaf) == 0 &&
            o.value("activeInHierarchy", false) &&
            !(o.value("label", std::string()) + o.value("sprite", std::string())).empty())
            ++n;
    }
    return n;
}

std::vector<State> States() {
    const std::string chat = RootAt(kLeft, "UIChat"), bag = Root("UIBagPanel"),
                      resolve = Root("UIResolveShop");
    const std::string rank = Root("UIRankingList");
    std::vector<State> out;
    // The chat, opened from the small chat once others have spoken.
    out.push_back(
        {{"R", "UIChat", "", "Chat/Exit", {{"Chat/Channels/World", ""}, {"Chat/Channels/Private", ""}}},
         kLeft,
         "tap " + kUiAnchors + "Anchor(TopLeft)/MinChat/ChatBtn 10\nwaitfor " + chat +
             "Chat/Exit 20\nwait 2\n",
         OthersSpeak,
         "tap " + chat + "Chat/Exit 10\nwaitgone " + chat + "Chat/Exit 10\nwait 1\n",
         {},
         "rows"});
    // With a VIP level and equipment in the bag, the bag's 分解 lists what may be resolved.
    out.push_back({{"R", "UIResolveShop", "", "BtnClose", {}},
                   kCenter,
                   "tap " + kHpMp + "Bag 10\nwaitfor " + bag + "Top/Resolve 20\nwait 1\ntap " + bag +
                       "Top/Resolve 10\nwaitfor " + resolve + "BtnClose 20\nwait 2\n",
                   [](DevServerProcess& server) {
                       P::gs2c_player_single_property vip;
                       vip.set_type(kVipProperty);
                       vip.set_value(1);
                       server.PushGame(12010, vip);
                       for (int id : kLoot)
                           server.Command("give " + std::to_string(id));
                   },
                   "tap " + resolve + "BtnClose 10\nwaitgone " + resolve + "BtnClose 10\nwait 1\ntapif " +
                       bag + "Top/Close 5\nwaitgone " + bag + "Top/Close 10\nwait 1\n",
                   {},
                   "rows"});
    // Every ranking board, each filled by the server's board, and the career tabs of a player's
    // board.
    // The combat-power board chosen as the window opens, by each career.
    std::vector<Tab> boards{{"Tabs/Tab1", "", kChosen},
                            {"Careers/Warrior", ""},
                            {"Careers/Master", ""},
                            {"Careers/Taoist", ""},
                            {"Careers/All", ""}};
    for (const char* tab : {"Tabs/Tab2", "Tabs/Tab3", "Tabs/Tab4", "Tabs/Tab5", "Tabs/Tab6", "Tabs/Tab7",
                            "Tabs/Tab8", "Tabs/Tab9", "Tabs/Tab10"})
        boards.push_back({tab, ""});
    out.push_back({{"R", "UIRankingList", "", "Frame/BtnClose", boards},
                   kCenter,
                   "tap " + kUiAnchors + "Anchor(TopRight)/Map/Rank 10\nwaitfor " + rank +
                       "Scroll/Fighting/Row 20\nwait 2\n",
                   nullptr,
                   "tap " + rank + "Frame/BtnClose 10\nwaitgone " + rank + "Frame/BtnClose 10\nwait 1\n",
                   {},
                   "rows"});
    return out;
}

class WalkRowsRunTest : public ::testing::TestWithParam<Screen> {};

// Every list page with its rows at one screen: each page as the player sees it breaks no rule but
// those the to-mend list names, shows its rows (the others' lines, the equipment, the board's
// entries), and each entry of the list for these pages still fails.
TEST_P(WalkRowsRunTest, EveryListPageWithRows_ReadsAsAPlayerSeesIt) {
    const std::vector<State> states = States();
    play::Walk(GetParam(), {"rows", {}, {"autoFight=false"}}, states,
               [](const nlohmann::json& dump, const State& st, const std::string& page) {
                   const std::string root = RootAt(st.anchor, st.window.layout);
                   const std::string layout = st.window.layout;
                   if (layout == "UIChat" && !page.empty())
                       EXPECT_GE(RowsShown(dump, root + "Chat/List/", "Label"),
                                 page == "Chat/Channels/World" ? 3 : 1)
                           << page << " shows fewer lines than the others said";
                   if (layout == "UIResolveShop")
                       EXPECT_EQ(RowsShown(dump, root + "List/", "Icon"), static_cast<int>(std::size(kLoot)))
                           << "the resolve shop lists other than the equipment in the bag";
                   if (layout == "UIRankingList")
                       EXPECT_GE(RowsShown(dump, root + "Scroll/", "Rank"), 5) << page << " shows no board";
               });
}

INSTANTIATE_TEST_SUITE_P(Screens, WalkRowsRunTest, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace walk::rows
