#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "support/LayoutWalk.h"

// The real client against the local server: controls a player taps do what they say.
namespace taps_road {

namespace fs = std::filesystem;

const std::string kCenter = kUiAnchors + "Anchor(Center)/";
const std::string kHud = kUiAnchors + "Anchor(Bottom)/HpMp/back";
const std::string kHint = kCenter + "UICommonHint/UICommonHint(Clone)/";

int Count(const FrameLogFile& log, const std::string& dir, int id) {
    int n = 0;
    for (const auto& f : log.Frames())
        n += f.dir == dir && f.id == id;
    return n;
}

// The centre of a painted box (left, bottom, right, top).
std::pair<float, float> Middle(const std::vector<float>& r) {
    return {(r[0] + r[2]) / 2, (r[1] + r[3]) / 2};
}

// A finger held on the potion slot opens the settings on the auto-drink page; its auto-buy tick shows
// the switch as it stands and a tap turns it over where the player sees it.
TEST(TapsRoadTest, PotionSlotHeld_OpensAutoDrink_TheAutoBuyTickTurnsOver) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string page = kCenter + "UISystem/UISystem(Clone)/Pages/Auto/";
    std::ostringstream s;
    s << "waitfor " << kHud << " 120\nwait 3\n"
      << "hold " << kUiAnchors << "Anchor(BottomRight)/RightButtons/Quick1 2.5\n"
      << "waitfor " << page << "AutoBuy 10\nwait 1\ndump " << (dir / "on.json").string() << "\n"
      << "tap " << page << "AutoBuy 5\nwait 1\ndump " << (dir / "off.json").string() << "\nquit\n";
    const ClientRun run = road.Run("hold", s.str(), 3000, 180000);
    ASSERT_TRUE(PlayedThrough(run));
    const DumpTree on = road.Page("on.json"), off = road.Page("off.json");
    ASSERT_FALSE(on.tree.is_discarded());
    EXPECT_TRUE(on.Shown(page + "HpBtn")) << "the auto-drink page is up";
    // The switch stands on for a new account: its tick is painted, and gone after the tap.
    EXPECT_FALSE(on.Rect(page + "AutoBuy/Check").empty()) << "the tick shows the switch on";
    EXPECT_TRUE(off.Rect(page + "AutoBuy/Check").empty()) << "the tap took the tick away";
    EXPECT_EQ(on.Text(page + "AutoBuy/TipsLabel"), "自动购买(每次最多5个)");
}

// The pray window's paid pray asks first; ticking 不再提示 on the dialog and confirming prays, and
// the next paid pray goes straight to the server.
TEST(TapsRoadTest, DoNotAskAgain_TickedOnce_ThePaidPrayAsksNoMore) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string pray = kCenter + "UIQifu/UIQifu(Clone)/Coin/Infos/PrayButton";
    std::ostringstream s;
    s << "waitfor " << kHud << " 120\nwait 3\n"
      << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/Pray 20\n"
      << "waitfor " << pray << " 20\nwait 1\n"
      << "tap " << pray << "\nanswered 1\n"  // the first pray is free
      << "tap " << pray << "\nwaitfor " << kHint << "Remember 10\nwait 0.5\n"
      << "tap " << kHint << "Remember\nwait 0.5\ndump " << (dir / "ticked.json").string() << "\n"
      << "tap " << kHint << "Right\nanswered 1\n"
      << "tap " << pray << "\nanswered 1\ndump " << (dir / "straight.json").string() << "\nquit\n";
    const ClientRun run = road.Run("remember", s.str(), 3000, 180000);
    ASSERT_TRUE(PlayedThrough(run));
    const DumpTree ticked = road.Page("ticked.json"), straight = road.Page("straight.json");
    ASSERT_FALSE(ticked.tree.is_discarded());
    EXPECT_EQ(ticked.Text(kHint + "Remember/Label"), "不再提示");
    EXPECT_FALSE(ticked.Rect(kHint + "Remember/Tick").empty()) << "the box shows its tick";
    // The caption stands beside the box, and a tap on either reaches the box.
    const auto box = ticked.Rect(kHint + "Remember"), label = ticked.Rect(kHint + "Remember/Label");
    ASSERT_FALSE(box.empty() || label.empty());
    EXPECT_GE(label[0], box[2] - 1);
    EXPECT_EQ(ticked.At(kHint + "Remember")->value("hit", std::string()) + "/", kHint + "Remember/")
        << "the box takes its own tap";
    EXPECT_FALSE(straight.Shown(kHint + "Remember")) << "the third pray asks nothing";
    EXPECT_EQ(Count(log, "recv", 32032), 3) << "the free pray, the one confirmed, the one not asked";
}

// The leader's 招募 pops out the four channels over the member cards: each takes its own tap at its
// centre, posts the team's recruit line to its channel and folds the list away.
TEST(TapsRoadTest, RecruitList_OverTheCards_EachChannelTakesItsTapAndPosts) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string team = kCenter + "UITeam/UITeam(Clone)/";
    const std::string recruit = team + "Content/MyTeam/HaveTeam/Recruit";
    const std::string list = team + "Content/RecruitList/";
    std::ostringstream s;
    s << "waitfor " << kHud << " 120\nwait 3\n"
      << "tap " << kUiAnchors << "Anchor(TopLeft)/Mission_Party/TeamBtn 10\nwait 0.5\n"
      << "tap " << kUiAnchors << "Anchor(TopLeft)/Mission_Party/Team/None/MyTeam 10\n"
      << "waitfor " << recruit << " 20\nwait 0.5\n"
      << "tap " << recruit << "\nwait 0.5\ndump " << (dir / "list.json").string() << "\n"
      << "tap " << list << "World\nanswered 1\ndump " << (dir / "posted.json").string() << "\n"
      << "tap " << recruit << "\nwait 0.5\ntap " << list << "Recruit\nanswered 1\nquit\n";
    const ClientRun run = road.Run("recruit", s.str(), 3000, 180000);
    ASSERT_TRUE(PlayedThrough(run));
    const DumpTree open = road.Page("list.json"), posted = road.Page("posted.json");
    ASSERT_FALSE(open.tree.is_discarded());
    ASSERT_TRUE(open.Shown(list + "Frame")) << "the list has its face";
    for (const char* channel : {"Recruit", "Current", "Faction", "World"}) {
        const nlohmann::json* e = open.At(list + channel);
        ASSERT_NE(e, nullptr) << channel;
        EXPECT_EQ(e->value("hit", std::string()), list + channel) << channel << " takes its own tap";
        // Drawn over the cards' scrolled panel.
        EXPECT_GT(e->at("draw").at(1).get<int>(),
                  open.At(team + "Content/MyTeam/HaveTeam/Cards/Grid/Card2/Add")->at("draw").at(1).get<int>())
            << channel;
    }
    EXPECT_EQ(open.Text(list + "World/Caption"), "世界频道");
    EXPECT_FALSE(posted.Shown(list + "Frame")) << "a channel's tap folds the list";
    EXPECT_EQ(Count(log, "recv", 15001), 2) << "the world and recruit channels each got the line";
}

// A finger on the map picture walks the player to the point under it: the target flag stands where
// the finger touched, and the player sets off towards it.
TEST(TapsRoadTest, MapPicture_ATouchWalksToTheTouchedPoint) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string map = kCenter + "UIMap/UIMap(Clone)/CurrentMapObj/Map";
    std::ostringstream s;
    s << "waitfor " << kHud << " 120\nwait 3\n"
      << "tap " << kUiAnchors << "Anchor(TopRight)/Map/Map 10\nwaitfor " << map << " 20\nwait 1\n"
      << "dump " << (dir / "before.json").string() << "\n"
      << "tapat " << map << " 120 80\nwait 1\ndump " << (dir / "touched.json").string() << "\n"
      << "wait 4\ndump " << (dir / "walked.json").string() << "\nquit\n";
    const ClientRun run = road.Run("maptouch", s.str(), 3000, 180000);
    ASSERT_TRUE(PlayedThrough(run));
    const DumpTree before = road.Page("before.json"), touched = road.Page("touched.json"),
                   walked = road.Page("walked.json");
    ASSERT_FALSE(touched.tree.is_discarded());
    const auto picture = touched.Rect(map), flag = touched.Rect(map + "/TargetFlag");
    ASSERT_FALSE(picture.empty() || flag.empty()) << "a touch sets the target flag";
    const auto [cx, cy] = Middle(picture);
    const auto [fx, fy] = Middle(flag);
    EXPECT_NEAR(fx, cx + 120, 3) << "the flag stands where the finger was, not at the map's corner";
    EXPECT_NEAR(fy, cy + 80, 3);
    // The player's marker has moved towards the flag.
    const auto from = Middle(before.Rect(map + "/MainFlag/Arrow")),
               to = Middle(walked.Rect(map + "/MainFlag/Arrow"));
    EXPECT_GT(to.first, from.first + 20);
    EXPECT_GT(to.second, from.second + 20);
}

// A touch on the portal's mark routes the player there: the flag stands on the mark, and its
// point reads below it, clear of every name the map prints over its marks (比奇城郊 above the
// portal among them), at both screens.
TEST(TapsRoadTest, MapPicture_TheFlagOnAPortal_ReadsClearOfItsName) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        DevServerProcess server;
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const std::string map = kCenter + "UIMap/UIMap(Clone)/CurrentMapObj/Map";
        std::ostringstream s;
        s << "waitfor " << kHud << " 120\nwait 3\n"
          << "tap " << kUiAnchors << "Anchor(TopRight)/Map/Map 10\nwaitfor " << map << "/Trans0 20\nwait 1\n"
          << "tapat " << map << "/Trans0 0 0\nwaitfor " << map << "/TargetFlag/Pos 10\nwait 0.5\ndump "
          << (road.client.dataDir() / "flag.json").string() << "\nquit\n";
        const ClientRun run =
            road.RunAt("mapflag" + std::to_string(width), s.str(), 3000, 180000, width, height);
        ASSERT_TRUE(PlayedThrough(run));
        const DumpTree page = road.Page("flag.json");
        const auto pos = ShownRect(page.tree, map + "/TargetFlag/Pos"),
                   portal = ShownRect(page.tree, map + "/Trans0");
        ASSERT_TRUE(pos && portal);
        const auto flag = ShownRect(page.tree, map + "/TargetFlag");
        ASSERT_TRUE(flag && RectsMeet(*flag, *portal)) << "the flag is not on the portal's mark";
        EXPECT_EQ(page.Text(map + "/Trans0/Label"), "比奇城郊");
        int names = 0;
        for (const auto& e : page.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (path.rfind(map + "/", 0) != 0 || path.rfind(map + "/TargetFlag", 0) == 0 ||
                !e.value("activeInHierarchy", false) || e.value("label", std::string()).empty() ||
                !e.contains("rect"))
                continue;
            ++names;
            const auto r = e["rect"].get<std::vector<float>>();
            EXPECT_FALSE(RectsMeet(*pos, {r[0], r[1], r[2], r[3]}))
                << "at " << width << "x" << height << " the flag's point \""
                << page.Text(map + "/TargetFlag/Pos") << "\" lies over \"" << e.value("label", std::string())
                << "\" (" << path << ")";
        }
        EXPECT_GT(names, 3);
    }
}

// A whisper's notice opens the private chat on its sender; a summon call's notice asks whether to
// go, and going asks the server, whose answer the player reads.
TEST(TapsRoadTest, Notices_AWhisperOpensThePrivateChat_ASummonCallIsAnswered) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string icon = kCenter + "UIMain/UIMain(Clone)/NewTips/Icon";
    const std::string chat = kUiAnchors + "Anchor(Left)/UIChat/UIChat(Clone)/Chat/";
    const fs::path whisper = dir / "whisper.json", call = dir / "call.json";
    std::ostringstream s;
    s << "waitfor " << kHud << " 120\nwait 3\ndump " << whisper.string() << "\n"
      << "waitfor " << icon << " 20\nwait 1\ntap " << icon << "\nwaitfor " << chat << "Exit 20\nwait 1.5\n"
      << "dump " << (dir / "chat.json").string() << "\ntap " << chat << "Exit\nwait 1.5\n"
      << "dump " << call.string() << "\nwaitfor " << icon << " 20\nwait 1\ntap " << icon << "\n"
      << "waitfor " << kHint << "Left 10\nwait 1\ndump " << (dir / "asked.json").string() << "\n"
      << "tap " << kHint << "Left\nanswered 1\nwait 1\ndump " << (dir / "answered.json").string()
      << "\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("notices", s.str(), 3000, 180000);
        ended = true;
    });
    // Ann whispers "你好"; then Cal, on the town map, calls for help.
    if (AwaitFile(whisper, ended))
        server.Command("push game 15004 08091203416e6e180a20013206e4bda0e5a5bd");
    if (AwaitFile(call, ended))
        server.Command("push game 13043 0809120343616c18e907");
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    const DumpTree opened = road.Page("chat.json"), asked = road.Page("asked.json"),
                   answered = road.Page("answered.json");
    ASSERT_FALSE(opened.tree.is_discarded());
    EXPECT_EQ(opened.Text(chat + "InputArea/Receiver/Label"), "Ann")
        << "the private chat opens on the sender";
    EXPECT_EQ(asked.Text(kHint + "Text"), "是否前往新手村支援Cal？");
    ASSERT_EQ(Count(log, "recv", 13044), 1) << "going answers the call";
    EXPECT_EQ(answered.Text(kHint + "Text"), "对方已离开")
        << "the server's word on a caller not in the world";
}

// Review mode's settings, mall and recharge load their own layouts: the two settings tabs each show
// their page, the mall its gold goods, the recharge its rows, and the base page leads back to the
// role choice.
TEST(TapsRoadTest, ReviewMode_SettingsMallAndRechargeRead_TheBasePageLeadsBackToRoleChoice) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    server.Command("list-review 1");
    ASSERT_FALSE(server.WaitFor("ok list-review", 5000).empty());
    ClientProcess client;
    const fs::path dir = client.dataDir();
    const std::string recent = kCenter + "UIRecentServer/UIRecentServer_1(Clone)/";
    const std::string create = kCenter + "UICreateRole/UIChoiceRole_1(Clone)/";
    const std::string main = kCenter + "UIMain_1/UIMain_1(Clone)/";
    const std::string settings = kCenter + "UISystem/UISystem_1(Clone)/";
    const std::string mall = kCenter + "UIMall/UIMall_1(Clone)/";
    const std::string vip = kCenter + "UIVipPrepaid/UIVipPrepaid_1(Clone)/";
    std::ostringstream s;
    s << "waitfor " << recent << "Enter 60\nwait 2\ntapif " << kCenter << "UINotice/UINotice(Clone)/Close 5\n"
      << "wait 1\ntap " << recent << "Enter 10\nwaitfor " << create << "Create 60\nwait 2\n"
      << "tap " << create << "Input 10\ntype 审核者\ntap " << create << "Create 10\n"
      << "waitfor " << main << "Bag 120\nwait 3\n"
      << "tap " << main << "Setting 10\nwaitfor " << settings << "Tabs/Auto 20\nwait 1.5\n"
      << "dump " << (dir / "base.json").string() << "\n"
      << "tap " << settings << "Tabs/Auto 10\nwait 1.5\ndump " << (dir / "auto.json").string() << "\n"
      << "tap " << settings << "Close 10\nwait 1\n"
      << "tap " << main << "Mall 10\nwaitfor " << mall << "BtnClose 20\nwait 2\n"
      << "dump " << (dir / "mall.json").string() << "\n"
      << "tap " << mall << "Other/Recharge 10\nwaitfor " << vip << "Frame/BtnClose 20\nwait 2\n"
      << "dump " << (dir / "vip.json").string() << "\n"
      << "tap " << vip << "Frame/BtnClose 10\nwait 1\ntapif " << mall << "BtnClose 3\nwait 1\n"
      << "tap " << main << "Setting 10\nwaitfor " << settings << "Pages/Base/Bottom/ChangeRole 20\nwait 1\n"
      << "tap " << settings << "Pages/Base/Bottom/ChangeRole 10\nwaitfor " << kHint << "Right 10\nwait 0.5\n"
      << "tap " << kHint << "Right 10\nwaitfor " << kCenter << "UIChoiceRole/UIChoiceRole_1(Clone)/Into 60\n"
      << "wait 1\nquit\n";
    std::ofstream(dir / "script.txt") << s.str();
    std::vector<std::string> args{
        "--server-list",  server.HttpBase() + "/world/worldInfo.php",
        "--set",          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip",
        "--account",      "tapsreview" + std::to_string(::getpid()),
        "--input-script", (dir / "script.txt").string(),
        "--frames",       "4000"};
    const ClientRun run = client.Run(args, 240000);
    ASSERT_TRUE(PlayedThrough(run));
    const auto page = [&](const char* name) {
        std::ifstream in(dir / name);
        return DumpTree{nlohmann::json::parse(in, nullptr, false)};
    };
    const DumpTree base = page("base.json"), autoPage = page("auto.json"), goods = page("mall.json"),
                   rows = page("vip.json");
    ASSERT_FALSE(base.tree.is_discarded());
    // Two tabs, each with its page; the base page offers the screen quality and the ways back.
    EXPECT_TRUE(base.Shown(settings + "Pages/Base/Screen/High"));
    EXPECT_FALSE(base.Shown(settings + "Pages/Auto"));
    EXPECT_EQ(base.Text(settings + "Pages/Base/Bottom/ChangeRole/Label"), "返回选角");
    EXPECT_EQ(base.Text(settings + "Pages/Base/Bottom/BackLogin/Label"), "返回登录");
    EXPECT_EQ(base.At(settings + "Tabs/Push"), nullptr) << "review mode offers two tabs";
    EXPECT_TRUE(autoPage.Shown(settings + "Pages/Auto/HpBtn"));
    EXPECT_FALSE(autoPage.Shown(settings + "Pages/Base"));
    EXPECT_EQ(autoPage.Text(settings + "Pages/Auto/HpLabel"), "HP低于80%时使用");
    EXPECT_EQ(autoPage.At(settings + "Pages/Auto/AutoBuy"), nullptr) << "no control the review leaves bare";
    // The gold mall alone, with its goods; the recharge rows stand on their own page.
    EXPECT_EQ(goods.Text(mall + "Tabs/Gold/Label"), "元宝");
    EXPECT_TRUE(goods.Shown(mall + "Gold/Scroll/Grid/Node(Clone)"));
    EXPECT_EQ(rows.Text(vip + "Frame/Title"), "充值");
    EXPECT_TRUE(rows.Shown(vip + "Prepaid/List/Scroll/Grid/Row(Clone)"));
}

// The nearby page's 刷新 waits ten seconds after a tap: its caption counts them down in grey, still
// readable on the button, and reads 刷新 in its own colour again once the button works.
TEST(TapsRoadTest, NearbyRefresh_WaitingGreysItsCaption_ReadyAgainRestoresIt) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string social = kCenter + "UISocial/UISocial(Clone)/";
    const std::string refresh = social + "Friend/Refresh";
    std::ostringstream s;
    s << "waitfor " << kHud << " 120\nwait 3\ntap " << kHud << " 10\nwait 1\n"
      << "tap " << bottom << "BottomBtn/GameObject/SocialButton 10\n"
      << "waitfor " << social << "Friend/Options/Nearby 20\nwait 2\n"
      << "tap " << social << "Friend/Options/Nearby 10\nwaitfor " << refresh << " 10\nwait 1\n"
      << "dump " << (dir / "ready.json").string() << "\n"
      << "tap " << refresh << "\nwait 1\ndump " << (dir / "waiting.json").string() << "\n"
      << "wait 11\ndump " << (dir / "again.json").string() << "\nquit\n";
    const ClientRun run = road.Run("refresh", s.str(), 3000, 180000);
    ASSERT_TRUE(PlayedThrough(run));
    const DumpTree ready = road.Page("ready.json"), waiting = road.Page("waiting.json"),
                   again = road.Page("again.json");
    ASSERT_FALSE(waiting.tree.is_discarded());
    const auto ink = [](const DumpTree& d, const std::string& path) -> std::uint32_t {
        const nlohmann::json* e = d.At(path);
        return e && e->contains("rgb") ? e->at("rgb").at(0).get<std::uint32_t>() : 0;
    };
    const std::string caption = refresh + "/Label";
    EXPECT_EQ(ready.Text(caption), "刷新");
    EXPECT_EQ(waiting.Text(caption).rfind("刷新(", 0), 0u) << "the wait counts down on the button";
    EXPECT_NE(ink(waiting, caption), ink(ready, caption)) << "a waiting button's caption greys";
    EXPECT_GE(layout_walk::Contrast(ink(waiting, caption), ink(waiting, refresh)), 3.0)
        << "the grey still reads on the button";
    EXPECT_EQ(again.Text(caption), "刷新");
    EXPECT_EQ(ink(again, caption), ink(ready, caption)) << "a working button reads in its own colour";
}

}  // namespace taps_road
