#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "WalkJudge.h"

// Pages a player reads after a step of play, the real client on the local server at each screen:
// the mailbox after a gift is taken, the growth pages' marks, the 'ba' compose filter's sub-pages,
// the activity hall on a server whose clock runs ahead, the recharge totals after ￥10 paid and the
// people's boss page with its go button.
namespace pages_and_marks {

namespace fs = std::filesystem;
using walk::kLoginNoticesGone;
using walk::kPageSettles;
using walk::Root;

struct Screen {
    int width, height;
};

using Page = DumpTree;

const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kGrid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
// The roles start with the chief's task to take, in town: the sample's first task would carry a
// role to the field, and the map change would close the windows opened on the way.
const std::vector<std::string> kInTown = {"--start-task", "1003"};
const std::string kEntered = "waitfor " + kBottom + "HpMp/back 120\nwait 2\n";

std::vector<std::string> InTown(std::vector<std::string> args) {
    args.insert(args.end(), kInTown.begin(), kInTown.end());
    return args;
}

std::string BottomBar() {
    return "tapif " + kBottom + "BottomBtn/Close\nwait 0.5\ntap " + kBottom + "HpMp/back 10\nwait 0.5\n";
}

std::string Take(const fs::path& dir, const std::string& name) {
    std::string s = "dump " + (dir / (name + ".json")).string() + "\n";
    if (const char* pictures = std::getenv("WALK_PICTURES"))
        s += "picture " + std::string(pictures) + "/marks-" + name + ".png\n";
    return s;
}

std::vector<std::string> Pictures(const fs::path& dir) {
    if (std::getenv("WALK_PICTURES"))
        return {"--screenshot", (dir / "end.png").string()};
    return {};
}

// A window's root, as a path to wait on.
std::string WindowRoot(const std::string& layout) {
    std::string root = Root(layout);
    root.pop_back();
    return root;
}

std::string ScreenName(const Screen& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

class PagesAndMarksRoadTest : public ::testing::TestWithParam<Screen> {};

// The mailbox: the gift taken, the rows left stand where the list stood, inside its column. The
// growth pages: the wing resolve cell's upgrade mark is an arrow, lian-mo's combo counts have their
// word, the gilding's maximum reads MAX with no progress row left, and the rune upgrade and up-star
// costs name the bound coin they take. The 'ba' compose filter: each sub-page lists its recipe.
TEST_P(PagesAndMarksRoadTest, MailboxGrowthMarksAndBaFilter_ReadWhatTheyAre) {
    const Screen screen = GetParam();
    DevServerProcess server(InTown(
        {"--start-level", "60", "--start-items", "71100001,1;10010050,1;10020050,1;8080801,30;8080802,3"}));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string social = Root("UISocial"), forge = Root("UIForge") + "Forge/", wing = Root("UIWing");
    const std::string ghost = Root("UIMoHun"), role = Root("UIMainCharacter") + "Right/";
    const std::string gild = forge + "UITurnIntoGold(Clone)/",
                      rune = forge + "RuneControl/UIRuneControl(Clone)/";
    const std::string lianmo = ghost + "Pages/lianmoPanel(Clone)/",
                      compose = role + "BaEquipPanel(Clone)/Compose/";
    const std::string menu = compose + "Menus/Table/Menu(Clone)/Drop-down List/";
    std::ostringstream s;
    s << kEntered << kLoginNoticesGone << BottomBar() << "tap " << kBottom
      << "BottomBtn/GameObject/SocialButton 20\nwaitfor " << social << "Frame/BtnClose 20\nwait 2\n"
      << "tap " << social << "Tabs/MailTab 10\nwaitfor " << social << "Mail/Information/Receive 20\n"
      << kPageSettles << Take(dir, "mail") << "tap " << social << "Mail/Information/Receive 10\n"
      << kPageSettles << "wait 2\n"
      << Take(dir, "taken") << "tap " << social
      << "Frame/BtnClose 10\nwait 1\n"
      // The gilding, raised to its top with the stones the server gave: three levels, 2, 3 and 4 tries.
      << BottomBar() << "tap " << kBottom << "BottomBtn/GameObject/ForgeButton 20\nwaitfor " << forge
      << "PanelFrame/BtnClose 20\nwait 2\ntap " << forge << "Tabs/TurnIntoGold 10\nwaitfor " << gild
      << "TurnIntoGoldBtn 20\n"
      << kPageSettles;
    for (int i = 0; i < 9; ++i)
        s << "tapif " << gild << "TurnIntoGoldBtn 3\n" << kPageSettles << "wait 0.5\n";
    s << "wait 1\n"
      << Take(dir, "gild") << "tap " << forge << "Tabs/Rune 10\nwaitfor " << rune
      << "Main/Runes/Circle/1 20\n"
      << kPageSettles << "tap " << rune << "Main/Runes/Circle/1 10\n"
      << kPageSettles << "wait 1\n"
      << Take(dir, "rune") << "tap " << forge
      << "PanelFrame/BtnClose 10\nwait 1\n"
      // The up-star page, from the make-strong guide's third row.
      << "tap " << kUiAnchors << "Anchor(TopLeft)/HeadInfo/Strong 30\nwait 2\ntapat " << Root("UIStrong")
      << "StrongList/infolist 200 -200\nwaitfor " << forge << "UpStartPanel/Left 60\n"
      << kPageSettles << "wait 1\n"
      << Take(dir, "upstar") << "tap " << forge << "PanelFrame/BtnClose 10\nwait 1\n"
      << "tap " << kGrid << "MoHun 10\nwaitfor " << ghost << "Tabs/LianMo 20\nwait 1\ntap " << ghost
      << "Tabs/LianMo 10\nwaitfor " << lianmo << "ComboBtn 20\n"
      << kPageSettles << "tap " << lianmo << "ComboBtn 10\nwait 1\n"
      << Take(dir, "lianmo") << "tapif " << lianmo << "Combo/Close 3\ntap " << ghost << "Close 10\nwait 1\n"
      << BottomBar() << "tap " << kBottom << "BottomBtn/GameObject/Wing 20\nwaitfor " << wing
      << "Close 20\nwait 1\ntap " << wing << "Tab2 10\nwaitfor " << wing << "WingCloth/Right/Gain 20\ntap "
      << wing << "WingCloth/Right/Gain 10\nwaitfor " << wing << "WingCloth/Resolve 10\n"
      << kPageSettles << "wait 1\n"
      << Take(dir, "wing") << "tap " << wing << "WingCloth/Resolve/Shut 10\nwait 1\ntap " << wing
      << "Close 10\nwait 1\n"
      // The 'ba' compose panel, its filter's four sub-pages one after another.
      << BottomBar() << "tap " << kBottom << "BottomBtn/GameObject/RoleButton 20\nwaitfor " << role
      << "Close 20\nwait 1\ntap " << role << "Tabs/Scroll/BaEquip 10\nwaitfor " << role
      << "BaEquipPanel(Clone)/Buttons/Compose 20\n"
      << kPageSettles << "tap " << role << "BaEquipPanel(Clone)/Buttons/Compose 10\nwaitfor " << compose
      << "Close 10\nwait 1\n";
    // Each entry tapped on its word, as a finger lands (its object stands at its collider's edge).
    for (int i = 0; i < 4; ++i)
        s << "tapat " << menu << i << " 0 0\nwait 1\n" << Take(dir, "ba" + std::to_string(i));
    s << "quit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        std::vector<std::string> extra{"--set", "autoFight=false"};
        for (const std::string& a : Pictures(dir))
            extra.push_back(a);
        run = road.RunAt("marks" + ScreenName(screen), s.str(), 20000, 300000, screen.width, screen.height,
                         extra);
        ended = true;
    });
    // The gilding stones, once the role is in the world.
    if (server.WaitForCount("recv game 32020", 1, 120000) >= 1)
        server.Command("give 40000034 12");
    player.join();
    ASSERT_TRUE(PlayedThrough(run));

    // The gift taken: the two mails left stand where the three stood, at the list's left.
    {
        const Page before = road.Page("mail.json"), after = road.Page("taken.json");
        ASSERT_FALSE(before.tree.is_discarded());
        ASSERT_FALSE(after.tree.is_discarded());
        const std::string row = social + "Mail/Scroll/Grid/Row", clone = row + "(Clone)";
        const std::vector<float> first = before.Rect(row);
        ASSERT_EQ(first.size(), 4u);
        std::vector<std::vector<float>> rows;
        if (after.Shown(row))
            rows.push_back(after.Rect(row));
        for (const auto& r : after.Rects(clone))
            rows.push_back(r);
        ASSERT_EQ(rows.size(), 2u) << "the gift's mail goes, two mails stay";
        for (const auto& r : rows) {
            ASSERT_EQ(r.size(), 4u);
            EXPECT_NEAR(r[0], first[0], 1) << "a row slid sideways out of the list's clip";
            EXPECT_NEAR(r[2], first[2], 1);
            EXPECT_LE(r[3], first[3] + 1) << "a row above the list's top";
        }
        EXPECT_EQ(after.Text(social + "Mail/Number"), "2");
    }
    // The gilding at its top: MAX in the button's place.
    {
        const Page p = road.Page("gild.json");
        ASSERT_FALSE(p.tree.is_discarded());
        ASSERT_TRUE(p.Shown(gild + "max"));
        EXPECT_EQ(p.At(gild + "max")->value("caption", std::string()), "MAX");
        EXPECT_FALSE(p.Shown(gild + "TurnIntoGoldBtn"));
        // Nothing is left to try for: neither the word 进度 nor an empty groove stays on the page.
        for (const auto& e : p.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (path.rfind(gild, 0) != 0 || !e.value("activeInHierarchy", false))
                continue;
            EXPECT_NE(e.value("label", std::string()), "进度") << path;
            EXPECT_NE(e.value("sprite", std::string()), "bar_bg") << path;
        }
    }
    // The rune upgrade's third cost and the up-star's coin name the bound coin they take.
    {
        const Page p = road.Page("rune.json");
        ASSERT_FALSE(p.tree.is_discarded());
        EXPECT_EQ(p.Text(rune + "Leveling/LevelUp/Cost/Gold/Name"), "绑定金币");
        const Page up = road.Page("upstar.json");
        ASSERT_FALSE(up.tree.is_discarded());
        EXPECT_EQ(up.Text(forge + "UpStartPanel/Left/Material_1/CoinWord"), "消耗绑定金币:");
    }
    // 炼魔's combo: the count of parts stands after its word, each on its own.
    {
        const Page p = road.Page("lianmo.json");
        ASSERT_FALSE(p.tree.is_discarded());
        const std::string next = lianmo + "Combo/Parts/Next/";
        EXPECT_EQ(p.Text(next + "CountWord"), "达标部位");
        EXPECT_EQ(p.Text(next + "Count").rfind("(", 0), 0u) << p.Text(next + "Count");
        const std::vector<float> word = p.Rect(next + "CountWord"), count = p.Rect(next + "Count");
        EXPECT_EQ(word.size(), 4u);
        if (word.size() == 4 && count.size() == 4)
            EXPECT_LE(word[2], count[0] + 1) << "the word runs into its count";
    }
    // The wing resolve: the piece the bag holds, an upgrade, carries the up arrow, not a tick box.
    {
        const Page p = road.Page("wing.json");
        ASSERT_FALSE(p.tree.is_discarded());
        const std::string up = wing + "WingCloth/Resolve/Bag/Grid/Cell/Up";
        ASSERT_TRUE(p.Shown(up));
        EXPECT_EQ(p.Sprite(up), "ui_common_up");
        EXPECT_EQ(p.At(up)->value("caption", std::string()), "▲");
    }
    // The 'ba' filter: 初品 lists the helmet and the ring, 地品 the war helmet, 圣品 and 至尊 theirs.
    {
        const std::vector<std::vector<std::string>> wanted = {
            {"霸者之盔", "霸者之戒"}, {"霸者战盔"}, {"霸者圣盔"}, {"霸者至尊盔"}};
        for (int i = 0; i < 4; ++i) {
            const Page p = road.Page("ba" + std::to_string(i) + ".json");
            ASSERT_FALSE(p.tree.is_discarded()) << i;
            std::vector<std::string> titles;
            for (const auto& e : p.tree["objects"]) {
                const std::string path = e.value("path", "");
                if (path.rfind(compose + "Scroll/Grid/", 0) == 0 && path.ends_with("/Title") &&
                    e.value("activeInHierarchy", false))
                    titles.push_back(std::regex_replace(e.value("label", std::string()),
                                                        std::regex(R"(\[[0-9A-Fa-f]{6}\]|\[-\])"), ""));
            }
            std::sort(titles.begin(), titles.end());
            std::vector<std::string> want = wanted[static_cast<std::size_t>(i)];
            std::sort(want.begin(), want.end());
            EXPECT_EQ(titles, want) << "sub-page " << i + 1;
        }
    }
}

// The server's clock a day and more ahead of the machine's, at 20:10 of its day: the hall lists
// every activity of the day, not the castle war alone, and each row that cannot be entered says
// why: 已结束 for the noon ones, 未开启 for those that start later.
TEST_P(PagesAndMarksRoadTest, ActivityHall_ServerClockAhead_ListsTheDayAndWordsItsMarks) {
    const Screen screen = GetParam();
    const std::int64_t today = static_cast<std::int64_t>(std::time(nullptr)) / 86400;
    const std::int64_t pinned = ((today + 1) * 86400 + (20 * 60 + 10) * 60) * 1000;
    DevServerProcess server(InTown({"--clock", std::to_string(pinned)}));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string hall = Root("UILobbyActivity");
    std::ostringstream s;
    s << kEntered << kLoginNoticesGone << "tap " << kGrid << "ActivityLobby 20\nwaitfor " << hall
      << "DesInfo/Name 20\n"
      << kPageSettles << "wait 1\n"
      << Take(dir, "hall") << "quit\n";
    const ClientRun run = road.RunAt("hall" + ScreenName(screen), s.str(), 6000, 240000, screen.width,
                                     screen.height, Pictures(dir));
    ASSERT_TRUE(PlayedThrough(run));
    // The sample's daily-tab activities the hall lists (every one but the dreamland).
    int daily = 0;
    {
        std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/ConfigFiles/ActivityDef.txt");
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line)) {
            std::vector<std::string> cells;
            std::stringstream row(line);
            for (std::string c; std::getline(row, c, '\t');)
                cells.push_back(c);
            daily += cells.size() > 5 && cells[4] == "3" && cells[5] != "21";
        }
    }
    const Page p = road.Page("hall.json");
    ASSERT_FALSE(p.tree.is_discarded());
    const std::string rows = hall + "PlayInfos/ScrollView/Grid/";
    int listed = 0, over = 0, notOpen = 0, going = 0;
    for (const auto& e : p.tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(rows, 0) != 0 || !e.value("activeInHierarchy", false))
            continue;
        const std::string tail = path.substr(rows.size());
        if (tail.find('/') == std::string::npos)
            continue;
        const std::string part = tail.substr(tail.find('/') + 1);
        listed += part == "name";
        going += part == "goBtn";
        if (part == "over") {
            ++over;
            EXPECT_EQ(e.value("label", std::string()), "已结束") << tail;
        }
        if (part == "noOpen") {
            ++notOpen;
            EXPECT_EQ(e.value("label", std::string()), "未开启") << tail;
        }
    }
    EXPECT_EQ(listed, daily) << "the hall lists the day's activities";
    EXPECT_GE(over, 2) << "the noon siege and palace rows are over";
    EXPECT_GE(notOpen, 2) << "the guild boss and battlefield rows are still to start";
    EXPECT_GE(going, 1) << "the activities of 20:00 are on";
    EXPECT_EQ(listed, over + notOpen + going) << "a row with no state shown";
}

// ￥10 paid: the channel recharge reads 10元 for the role and the channel and its first tier is
// reached; the group buy's third tier asks 10元 more. The people's boss page shows its boss's head,
// its button says 前往击杀 and a tap opens the boss window on that boss.
TEST_P(PagesAndMarksRoadTest, RechargeTotalsInYuan_PeopleBossGoesToItsBoss) {
    const Screen screen = GetParam();
    DevServerProcess server(kInTown);
    ASSERT_GT(server.httpPort(), 0);
    server.Command("pay-auto-notify on");
    ASSERT_FALSE(server.WaitFor("ok pay-auto-notify", 5000).empty());
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string vip = Root("UIVipPrepaid"), limit = Root("UITimeLimitActivity");
    const std::string open = Root("UIOpenServerActivity"), boss = open + "RightContent/PeopleBossPK/";
    const std::string channel = limit + "Pages/QuDaoLeiChongPanel/",
                      group = limit + "Pages/FirstPayGroupBuy/";
    std::ostringstream s;
    s << kEntered << kLoginNoticesGone << "tap " << kUiAnchors
      << "Anchor(TopLeft)/HeadInfo/VipBtn 10\nwaitfor " << vip << "Tabs/Pay 30\ntap " << vip
      << "Tabs/Pay 10\nwaitfor " << vip << "Prepaid/List/Scroll/Grid/Row 20\nwait 2\ntap " << vip
      << "Prepaid/List/Scroll/Grid/Row 10\nwait 4\n"
      << kPageSettles << "tap " << vip << "Frame/BtnClose 10\nwait 2\n"
      << "tap " << kGrid << "TimeLimit 60\nwaitfor " << limit << "Tabs/Grid/Tab9006 30\nwait 1\ntap " << limit
      << "Tabs/Grid/Tab9006 10\n"
      << kPageSettles << "wait 2\n"
      << Take(dir, "channel") << "tap " << limit << "Tabs/Grid/Tab9003 10\n"
      << kPageSettles << "wait 1\ntap " << group << "BtnGrid/Btn(Clone)[2] 10\n"
      << kPageSettles << "wait 1\n"
      << Take(dir, "group") << "tap " << limit << "BtnClose 10\nwait 2\n"
      << "tap " << kGrid << "SaleBag 10\nwaitfor " << open << "LeftTab/LeftList/Grid/LeftButton(Clone) 30\n"
      << "waittext 全民BOSS 20\nwait 1\ntap " << open << "LeftTab/LeftList/Grid/LeftButton(Clone) 5\nwaitfor "
      << boss << "BossTeamInfos/PKBtn 10\n"
      << kPageSettles << "wait 1\n"
      << Take(dir, "people") << "tap " << boss << "BossTeamInfos/PKBtn 5\nwaitfor "
      << WindowRoot("UIWorldBoss") << " 20\nwait 2\n"
      << Take(dir, "boss") << "quit\n";
    std::vector<std::string> extra{"--set", "autoFight=false", "--set", "desktopPayOutcome=success"};
    for (const std::string& a : Pictures(dir))
        extra.push_back(a);
    const ClientRun run =
        road.RunAt("totals" + ScreenName(screen), s.str(), 8000, 300000, screen.width, screen.height, extra);
    ASSERT_TRUE(PlayedThrough(run));

    const Page c = road.Page("channel.json");
    ASSERT_FALSE(c.tree.is_discarded());
    EXPECT_EQ(c.Text(channel + "AllMoney"), "10元");
    EXPECT_EQ(c.Text(channel + "QdAllMoney"), "10元");
    EXPECT_EQ(c.Text(channel + "Strip/Grid/Tier/Name"), "全渠道累充10元") << "the ￥10 tier is reached";
    const Page g = road.Page("group.json");
    ASSERT_FALSE(g.tree.is_discarded());
    EXPECT_EQ(g.Text(group + "PrizePanel/Grid/Item/lbl_2"), "且充值满10元");
    EXPECT_EQ(g.Text(group + "Trans/moneytip/money"), "10") << "我的充值 reads the ￥10 paid";

    const Page p = road.Page("people.json");
    ASSERT_FALSE(p.tree.is_discarded());
    const std::string slot = boss + "BossTeamInfos/BossGrid/BossItem_0/";
    ASSERT_TRUE(p.Shown(slot + "Icon"));
    EXPECT_EQ(p.Sprite(slot + "Icon"), "bosshead_20003");
    EXPECT_EQ(p.At(slot + "Icon")->value("caption", std::string()), "半兽勇士");
    EXPECT_EQ(p.Text(boss + "BossTeamInfos/PKBtn/Label"), "前往击杀");
    const Page b = road.Page("boss.json");
    ASSERT_FALSE(b.tree.is_discarded());
    EXPECT_TRUE(b.Shown(WindowRoot("UIWorldBoss"))) << "the go button opens the boss window";
    EXPECT_FALSE(b.Shown(open + "LeftTab")) << "and closes the open-server window";
    bool named = false;
    for (const auto& e : b.tree["objects"])
        named =
            named || (e.value("path", "").rfind(Root("UIWorldBoss"), 0) == 0 &&
                      e.value("activeInHierarchy", false) && e.value("label", std::string()) == "半兽勇士");
    EXPECT_TRUE(named) << "the boss window shows the people's boss";
}

// The hunt boss's first stage names one boss: once it has fallen to the player the page offers
// 领取 and the claim gives the stage's row (the common reward and the career's), then the page
// moves on to the next stage, its boss alive again and not yet claimable.
TEST_P(PagesAndMarksRoadTest, HuntBoss_TheStagesBossFalls_TheClaimGivesItsRowAndMovesOn) {
    const Screen screen = GetParam();
    const fs::path frames = fs::temp_directory_path() / ("hunt-frames-" + std::to_string(::getpid()) + "-" +
                                                         ScreenName(screen) + ".jsonl");
    fs::remove(frames);
    DevServerProcess server(InTown({"--log", frames.string()}));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string window = Root("UIOpenServerBiPinActivity"), hunt = window + "RightContent/HuntBoss/";
    std::ostringstream s;
    s << kEntered << kLoginNoticesGone << "tap " << kGrid << "QuanFu 10\nwaittext 猎杀BOSS 20\nwait 1\n"
      << "tapat " << window << "LeftTab/LeftList/Grid 0 -128\nwaitfor " << hunt << "Cards/C0/Name 10\n"
      << kPageSettles << "wait 1\n"
      << Take(dir, "hunt") << "waittext 已死亡 60\nwait 1\n"
      << Take(dir, "killed") << "tap " << hunt << "Gain 5\nwaittext 获得 20\nwait 2\n"
      << Take(dir, "claimed") << "quit\n";
    std::vector<std::string> extra{"--set", "autoFight=false"};
    for (const std::string& a : Pictures(dir))
        extra.push_back(a);
    ClientRun run;
    std::thread player([&] {
        run = road.RunAt("hunt" + ScreenName(screen), s.str(), 6000, 240000, screen.width, screen.height,
                         extra);
    });
    // The boss falls once the page has been read with it alive.
    bool slain = false;
    for (int i = 0; i < 2400 && !slain; ++i) {
        if (fs::exists(dir / "hunt.json")) {
            server.Command("slay 20003 1");
            slain = true;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_TRUE(slain);

    struct Reward {
        std::string name, count;
        bool operator==(const Reward&) const = default;
    };
    const auto rewards = [&](const Page& p) {
        std::vector<Reward> out;
        for (const auto& e : p.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (path.rfind(hunt + "Rewards/", 0) != 0 || !e.value("activeInHierarchy", false))
                continue;
            if (path.ends_with("/Icon"))
                out.push_back({e.value("caption", std::string()), ""});
            else if (path.ends_with("/Count") && !out.empty())
                out.back().count = e.value("label", std::string());
        }
        return out;
    };
    const Page before = road.Page("hunt.json");
    ASSERT_FALSE(before.tree.is_discarded());
    EXPECT_EQ(before.Text(hunt + "Cards/C0/Name"), "半兽勇士(首领)");
    EXPECT_EQ(before.Text(hunt + "Cards/C0/State"), "存活");
    EXPECT_FALSE(before.Shown(hunt + "Cards/C1")) << "the stage names one boss";
    EXPECT_EQ(before.Text(hunt + "No"), "未达成");
    EXPECT_FALSE(before.Shown(hunt + "Gain"));
    const std::vector<Reward> stage1 = rewards(before);
    ASSERT_EQ(stage1.size(), 3u);
    EXPECT_EQ(stage1[0], (Reward{"绑定金币", "5万"}));
    EXPECT_EQ(stage1[1], (Reward{"升星石", "2"}));
    // The career's piece: the warrior's sword, the others' staff.
    const bool warrior = stage1[2].name == "青铜剑";
    EXPECT_TRUE(warrior || stage1[2].name == "裁决之杖") << stage1[2].name;

    const Page killed = road.Page("killed.json");
    ASSERT_FALSE(killed.tree.is_discarded());
    EXPECT_EQ(killed.Text(hunt + "Cards/C0/State"), "已死亡");
    EXPECT_TRUE(killed.Shown(hunt + "Cards/C0/Kill"));
    EXPECT_EQ(killed.Text(hunt + "Gain/Label"), "领取") << "the stage's only boss has fallen";
    EXPECT_FALSE(killed.Shown(hunt + "No"));

    const Page after = road.Page("claimed.json");
    ASSERT_FALSE(after.tree.is_discarded());
    EXPECT_EQ(after.Text(hunt + "Cards/C0/State"), "存活") << "the next stage's boss";
    EXPECT_EQ(after.Text(hunt + "No"), "未达成");
    EXPECT_FALSE(after.Shown(hunt + "Gain"));
    const std::vector<Reward> stage2 = rewards(after);
    ASSERT_GE(stage2.size(), 2u);
    EXPECT_EQ(stage2[0], (Reward{"绑定金币", "10万"}));
    EXPECT_EQ(stage2[1], (Reward{"升星石", "4"}));

    // What the claim gave, from the server's frames: the row's bound coin, its item and the career's.
    std::ifstream log(frames);
    std::int64_t coin = 0, coinBefore = -1;
    bool claiming = false, answered = false;
    int code = -1;
    std::vector<std::pair<int, int>> items;
    for (std::string line; std::getline(log, line);) {
        const nlohmann::json f = nlohmann::json::parse(line, nullptr, false);
        if (f.is_discarded() || f.value("server", "") != "game")
            continue;
        const int id = f.value("id", 0);
        const nlohmann::json fields = f.value("fields", nlohmann::json::object());
        // The role's entry holds its bound coin; each change after it tells the new sum.
        if (!claiming && fields.contains("bind_coin") && fields.contains("career"))
            coin = fields.value("bind_coin", std::int64_t{0});
        if (id == 16015 && fields.value("money_type", 0) == 3) {
            if (claiming)
                coinBefore = coin;
            coin = fields.value("money_value", std::int64_t{0});
        }
        if (id == 32224 && f.value("dir", "") == "recv")
            claiming = true;
        if (claiming && id == 16007)
            items.emplace_back(fields["add_item"].value("item_id", 0), fields["add_item"].value("count", 0));
        if (claiming && id == 32225) {
            code = fields.value("ret_code", 0);
            answered = true;
            break;
        }
    }
    fs::remove(frames);
    ASSERT_TRUE(answered) << "the claim is answered";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(coin - coinBefore, 50000) << "the row's 5万 bound coin";
    const std::vector<std::pair<int, int>> row{{40000019, 2}, {warrior ? 10010002 : 10010060, 1}};
    EXPECT_EQ(items, row) << "the row's items, no more";
}

INSTANTIATE_TEST_SUITE_P(Screens, PagesAndMarksRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const auto& info) { return ScreenName(info.param); });

}  // namespace pages_and_marks
