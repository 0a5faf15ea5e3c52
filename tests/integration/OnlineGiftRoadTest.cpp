#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kOnline = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/Online";
const std::string kReward = kUiAnchors + "Anchor(Center)/UIRewardActivity/UIRewardActivity(Clone)/";
const std::string kPanel = kReward + "Panels/RewardUsual/";
const std::string kPrizes = kPanel + "Prizes/Grid/";
constexpr int kClaim = 27008, kAnswer = 27009, kReset = 27003, kMoney = 16015, kStack = 16002, kCell = 16007,
              kProperty = 12008;
constexpr int kOnlineGift = 401;

struct Screen {
    int width, height;
};

class OnlineGiftRoadTest : public ::testing::TestWithParam<Screen> {};

// The prize rows as the page reads them, top to bottom: each row's condition and what stands on
// its right (the button's caption, or the taken mark).
std::vector<std::pair<std::string, std::string>> Rows(const DumpTree& page,
                                                      const std::string& prizes = kPrizes) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& e : page.tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(prizes, 0) != 0 || !e.value("activeInHierarchy", false) || !e.contains("label"))
            continue;
        const std::string label = e.value("label", "");
        const auto ends = [&path](const std::string& tail) {
            return path.size() > tail.size() &&
                   path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
        };
        if (ends("/Condition"))
            rows.emplace_back(label, "");
        else if ((ends("/Button/Label") || ends("/Taken/Caption")) && !rows.empty())
            rows.back().second = label;
    }
    return rows;
}

// A countdown caption's minutes: "9分51秒" reads 9; anything else -1.
int Minutes(const std::string& caption) {
    const auto at = caption.find("分");
    if (at == std::string::npos || caption.find("秒") == std::string::npos)
        return -1;
    try {
        return std::stoi(caption.substr(0, at));
    } catch (...) {
        return -1;
    }
}

// Whether a countdown caption reads `full` minutes less the few seconds the road took: "5分0秒" or
// "4分57秒" for five.
bool CountsFrom(const std::string& caption, int full) {
    const int minutes = Minutes(caption);
    return minutes == full || minutes == full - 1;
}

// The online gift played in the real client against the local server: a new role's main view
// offers 在线 with the first prize's countdown; once the day's five minutes are online (the
// server's control) the button reads 领取 with its dot, and its tap opens the reward window on
// the gift, whose first row reads 领取 while the next ones count down; the claim gives the row's
// 金创药×2 and 500 bound coin and marks it 已领取, and the button moves on to the next prize; at
// the server's midnight (27003) every prize counts from five minutes again.
TEST_P(OnlineGiftRoadTest, TheDaysFiveMinutesOnline_GiveTheFirstPrize_AndMidnightStartsAgain) {
    const Screen screen = GetParam();
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    DevServerProcess server(frames.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << "dump " << dir << "entered.json\nsettle 3\n"
           << "dump " << dir << "reached.json\npicture " << dir << "reached.png\n"
           << "tap " << kOnline << " 10\nwaitfor " << kPrizes << "Row0/Button 20\nwait 1\n"
           << "dump " << dir << "page.json\npicture " << dir << "page.png\n"
           << "tap " << kPrizes << "Row0/Button 5\nwait 1\nanswered 10\n"
           << "dump " << dir << "claimed.json\npicture " << dir << "claimed.png\n"
           << "tap " << kReward << "Close 5\nwait 1\ndump " << dir << "next.json\n"
           << "dump " << dir << "night.json\nsettle 3\ndump " << dir << "morning.json\n"
           << "tap " << kOnline << " 10\nwaitfor " << kPrizes << "Row0/Button 20\nwait 1\n"
           << "dump " << dir << "newday.json\npicture " << dir << "newday.png\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.RunAt("online", script.str(), 20000, 240000, screen.width, screen.height,
                         {"--screenshot", dir + "end.png"});
        ended = true;
    });
    bool reached = false, midnight = false;
    if (AwaitFile(dir + "entered.json", ended)) {
        server.Command("online-time 300");
        reached = server.WaitForCount("ok online-time", 1, 5000) == 1;
    }
    if (AwaitFile(dir + "night.json", ended)) {
        server.Command("next-day");
        midnight = server.WaitForCount("ok next-day", 1, 5000) == 1;
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_TRUE(reached);
    ASSERT_TRUE(midnight);

    // Before: the first prize's countdown; the five minutes reached: 领取, with its dot.
    const DumpTree entered = road.Page("entered.json");
    ASSERT_TRUE(entered.Shown(kOnline)) << "a new role is offered the online gift";
    EXPECT_EQ(entered.Text(kOnline + "/Caption"), "在线");
    EXPECT_TRUE(CountsFrom(entered.Text(kOnline + "/Time"), 5)) << entered.Text(kOnline + "/Time");
    const DumpTree atFive = road.Page("reached.json");
    EXPECT_EQ(atFive.Text(kOnline + "/Time"), "领取");
    EXPECT_TRUE(atFive.Shown(kOnline + "/State"));

    const DumpTree page = road.Page("page.json");
    EXPECT_EQ(page.Text(kPanel + "Explain"), "今日在线累计达到指定时长即可领取奖励");
    const auto rows = Rows(page);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"今日在线5分钟", "领取"}));
    EXPECT_EQ(rows[1].first, "今日在线15分钟");
    EXPECT_EQ(Minutes(rows[1].second), 9) << rows[1].second;
    EXPECT_EQ(rows[2].first, "今日在线30分钟");
    EXPECT_EQ(Minutes(rows[2].second), 24) << rows[2].second;

    // The claim: answered yes, the row's bound coin (500) and potions given once, the row taken.
    const auto claims = frames.Of("recv", kClaim);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(claims[0], "id"), kOnlineGift);
    EXPECT_EQ(FrameLogFile::Int(claims[0], "order"), 1);
    const auto answers = frames.Of("send", kAnswer);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(answers[0], "ret_code"), 0);
    // What the claim put in the bag, between the request and its answer: the entry's bound coin
    // and a new role's 20 potions, each moved by the row's figure.
    const long long coinAtEntry = FrameLogFile::Int(frames.Of("send", kProperty).at(0), "bind_coin");
    std::vector<std::pair<int, long long>> given;
    bool inClaim = false;
    for (const auto& f : frames.Frames()) {
        if (f.dir == "recv" && f.id == kClaim)
            inClaim = true;
        else if (f.dir == "send" && f.id == kAnswer)
            inClaim = false;
        else if (inClaim && f.dir == "send" && f.id == kMoney)
            given.emplace_back(static_cast<int>(FrameLogFile::Int(f.fields, "money_type")),
                               FrameLogFile::Int(f.fields, "money_value"));
        else if (inClaim && f.dir == "send" && f.id == kStack)
            for (const auto& change : f.fields.value("changes", nlohmann::json::array()))
                given.emplace_back(0, FrameLogFile::Int(change, "value"));
    }
    EXPECT_EQ(given, (std::vector<std::pair<int, long long>>{{3, coinAtEntry + 500}, {0, 20 + 2}}));
    const auto taken = Rows(road.Page("claimed.json"));
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken.back(), (std::pair<std::string, std::string>{"今日在线5分钟", "已领取"}));
    const DumpTree next = road.Page("next.json");
    EXPECT_EQ(Minutes(next.Text(kOnline + "/Time")), 9)
        << "on to the 15 minutes: " << next.Text(kOnline + "/Time");
    EXPECT_FALSE(next.Shown(kOnline + "/State"));

    // Midnight: told once; the day's count starts again, every prize to be earned.
    EXPECT_EQ(frames.Of("send", kReset).size(), 1u);
    EXPECT_TRUE(CountsFrom(road.Page("morning.json").Text(kOnline + "/Time"), 5));
    const auto fresh = Rows(road.Page("newday.json"));
    ASSERT_EQ(fresh.size(), 3u);
    const int freshMinutes[] = {5, 15, 30};
    for (std::size_t i = 0; i < fresh.size(); ++i)
        EXPECT_TRUE(CountsFrom(fresh[i].second, freshMinutes[i]))
            << fresh[i].first << ": " << fresh[i].second;
    frames.Finish(HasFailure());
}

// The frames the server sent while it answered each claim of activity `id` (between the request
// and its answer), by claim.
std::vector<std::vector<FrameLogFile::Frame>> ClaimPushes(const FrameLogFile& frames, int id) {
    std::vector<std::vector<FrameLogFile::Frame>> out;
    bool inClaim = false;
    for (const auto& f : frames.Frames()) {
        if (f.dir == "recv" && f.id == kClaim && FrameLogFile::Int(f.fields, "id") == id) {
            inClaim = true;
            out.emplace_back();
        } else if (inClaim && f.dir == "send" && f.id == kAnswer) {
            inClaim = false;
        } else if (inClaim && f.dir == "send") {
            out.back().push_back(f);
        }
    }
    return out;
}

// The seven-day awards on the reward window's 登录礼 tab, in the real client: the page opens on
// the role's second login day with 领取; its claim gives that day's 200 bound ingots and ten
// 强化石 and marks the day 已领取; day 1 chosen and claimed gives its 50,000 bound coin, twenty
// 金创药 and the career's weapon it shows (the role's own career list); a day not reached shows
// its items with neither 领取 nor 已领取.
TEST_P(OnlineGiftRoadTest, SevenDayAwards_EachReachedDayGivesWhatItShows_Once) {
    const Screen screen = GetParam();
    const std::string high = kReward + "Panels/HighAward/";
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    DevServerProcess server(frames.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const auto claim = [&](const std::string& name) {
        return "tap " + high + "Get 5\nwait 1\nanswered 10\ndump " + dir + name + ".json\npicture " + dir +
               name + ".png\n";
    };
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/Reward 20\n"
           << "waitfor " << kReward << "Tabs/Tab2 30\nwait 1\ntap " << kReward << "Tabs/Tab2 10\nwait 2\n"
           << "tap " << kReward << "List/Grid/Button0(Clone) 10\nwaitfor " << high << "Get 10\nwait 1\n"
           << "dump " << dir << "seven.json\n"
           << claim("day2") << "tap " << high << "Days/Day1 5\nwait 1\n"
           << claim("day1") << "tap " << high << "Days/Day3 5\nwait 1\ndump " << dir << "day3.json\nquit\n";
    const ClientRun run = road.RunAt("sevendays", script.str(), 20000, 180000, screen.width, screen.height,
                                     {"--screenshot", dir + "end.png"});
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree seven = road.Page("seven.json");
    EXPECT_EQ(seven.Text(high + "Day"), "2") << "the role's second login day";
    EXPECT_EQ(seven.Text(high + "Get/Label"), "领取");
    const DumpTree day2 = road.Page("day2.json");
    EXPECT_EQ(day2.Text(high + "Got/Caption"), "已领取");
    EXPECT_EQ(day2.Text(high + "Days/Day2/Done/Caption"), "已领取");
    EXPECT_FALSE(day2.Shown(high + "Get"));
    const DumpTree day1 = road.Page("day1.json");
    EXPECT_EQ(day1.Text(high + "Days/Day1/Done/Caption"), "已领取");
    const DumpTree day3 = road.Page("day3.json");
    EXPECT_EQ(day3.Text(high + "Day"), "3");
    EXPECT_FALSE(day3.Shown(high + "Get"));
    EXPECT_FALSE(day3.Shown(high + "Got"));
    EXPECT_TRUE(day3.Shown(high + "Awards/Award0")) << "a day not reached still shows its items";

    // What each claim put in the purse and the bag: (money type or 0 for an item, its id, the figure).
    const auto pushes = ClaimPushes(frames, 38);
    ASSERT_EQ(pushes.size(), 2u);
    const long long coinAtEntry = FrameLogFile::Int(frames.Of("send", kProperty).at(0), "bind_coin");
    const auto read = [](const std::vector<FrameLogFile::Frame>& claimFrames) {
        std::vector<std::tuple<int, long long, long long>> out;
        for (const auto& f : claimFrames) {
            if (f.id == kMoney)
                out.emplace_back(static_cast<int>(FrameLogFile::Int(f.fields, "money_type")), 0,
                                 FrameLogFile::Int(f.fields, "money_value"));
            else if (f.id == kCell)
                out.emplace_back(0, FrameLogFile::Int(f.fields["add_item"], "item_id"),
                                 FrameLogFile::Int(f.fields["add_item"], "count"));
            else if (f.id == kStack)
                for (const auto& change : f.fields.value("changes", nlohmann::json::array()))
                    out.emplace_back(0, 0, FrameLogFile::Int(change, "value"));
        }
        return out;
    };
    using Given = std::vector<std::tuple<int, long long, long long>>;
    EXPECT_EQ(read(pushes[0]), (Given{{4, 0, 200}, {0, 10001, 10}})) << "day 2: 200 bound ingots, ten 强化石";
    EXPECT_EQ(read(pushes[1]), (Given{{3, 0, coinAtEntry + 50000}, {0, 0, 20 + 20}, {0, 10010002, 1}}))
        << "day 1: 50,000 bound coin, twenty 金创药 and the career's weapon";
    const auto answers = frames.Of("send", kAnswer);
    ASSERT_EQ(answers.size(), 2u);
    for (const auto& a : answers)
        EXPECT_EQ(FrameLogFile::Int(a, "ret_code"), 0);
    frames.Finish(HasFailure());
}

// The new-server login on the reward window's 登录礼 tab, in the real client: the role's two login
// days read 领取 and the third 未达成; claiming day 1 gives its three 金创药 and 1,000 bound coin,
// once, and the row moves to the foot marked 已领取 while day 2 stays to be claimed.
TEST_P(OnlineGiftRoadTest, NewServerLogin_EachDayLoggedInGivesItsPrizeOnce) {
    const Screen screen = GetParam();
    const std::string prizes = kReward + "Panels/NewServiceLogin/Prizes/Grid/";
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    DevServerProcess server(frames.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/Reward 20\n"
           << "waitfor " << kReward << "Tabs/Tab2 30\nwait 1\ntap " << kReward << "Tabs/Tab2 10\nwait 2\n"
           << "tap " << kReward << "List/Grid/Button0(Clone)[2] 10\nwaitfor " << prizes << "Row0/Button 10\n"
           << "wait 2\ndump " << dir << "login.json\npicture " << dir << "login.png\n"
           << "tap " << prizes << "Row0/Button 5\nwait 1\nanswered 10\nwait 1\ndump " << dir
           << "claimed.json\npicture " << dir << "claimed.png\nquit\n";
    const ClientRun run = road.RunAt("newserver", script.str(), 20000, 180000, screen.width, screen.height,
                                     {"--screenshot", dir + "end.png"});
    ASSERT_TRUE(PlayedThrough(run));

    using Page = std::vector<std::pair<std::string, std::string>>;
    const DumpTree login = road.Page("login.json");
    EXPECT_EQ(login.Text(kReward + "Panels/NewServiceLogin/Explain"),
              "新服开启后每日登录即可领取当天奖励，错过的日子可花元宝补领");
    EXPECT_EQ(Rows(login, prizes),
              (Page{{"开服第1天登录", "领取"}, {"开服第2天登录", "领取"}, {"开服第3天登录", "未达成"}}));
    const DumpTree claimed = road.Page("claimed.json");
    EXPECT_EQ(Rows(claimed, prizes),
              (Page{{"开服第2天登录", "领取"}, {"开服第3天登录", "未达成"}, {"开服第1天登录", "已领取"}}));

    const auto pushes = ClaimPushes(frames, 101);
    ASSERT_EQ(pushes.size(), 1u);
    const long long coinAtEntry = FrameLogFile::Int(frames.Of("send", kProperty).at(0), "bind_coin");
    std::vector<std::pair<int, long long>> given;
    for (const auto& f : pushes[0])
        if (f.id == kMoney)
            given.emplace_back(static_cast<int>(FrameLogFile::Int(f.fields, "money_type")),
                               FrameLogFile::Int(f.fields, "money_value"));
        else if (f.id == kStack)
            for (const auto& change : f.fields.value("changes", nlohmann::json::array()))
                given.emplace_back(0, FrameLogFile::Int(change, "value"));
    EXPECT_EQ(given, (std::vector<std::pair<int, long long>>{{3, coinAtEntry + 1000}, {0, 20 + 3}}))
        << "three 金创药 and 1,000 bound coin, nothing more";
    const auto answers = frames.Of("send", kAnswer);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(answers[0], "ret_code"), 0);
    frames.Finish(HasFailure());
}

// The VIP discount on the reward window's 返利活动 tab, in the real client, as a new role (VIP 0)
// sees it: each VIP level's package with its items, 原价 and 特价 and a 购买 button; a tap on one
// asks for the VIP level first (with 充值 to get there) and sends nothing.
TEST_P(OnlineGiftRoadTest, VipDiscount_ANewRoleSeesEachPackage_AndIsToldTheLevelItNeeds) {
    const Screen screen = GetParam();
    const std::string prizes = kReward + "Panels/VipDiscount/Prizes/Grid/";
    const std::string hint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    DevServerProcess server(frames.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/Reward 20\n"
           << "waitfor " << kReward << "Tabs/Tab4 30\nwait 1\ntap " << kReward << "Tabs/Tab4 10\nwait 2\n"
           << "tap " << kReward << "List/Grid/Button0(Clone) 10\nwaitfor " << prizes << "Row0/Button 10\n"
           << "wait 2\ndump " << dir << "vip.json\npicture " << dir << "vip.png\n"
           << "tap " << prizes << "Row0/Button 5\nwait 1\nanswered 5\ndump " << dir << "hint.json\npicture "
           << dir << "hint.png\nquit\n";
    const ClientRun run = road.RunAt("vipdiscount", script.str(), 20000, 180000, screen.width, screen.height,
                                     {"--screenshot", dir + "end.png"});
    ASSERT_TRUE(PlayedThrough(run));

    using Page = std::vector<std::pair<std::string, std::string>>;
    const DumpTree vip = road.Page("vip.json");
    EXPECT_EQ(
        Rows(vip, prizes),
        (Page{{"VIP1可购买  再充值1元可达到", "购买"}, {"VIP2可购买", "购买"}, {"VIP3可购买", "购买"}}));
    EXPECT_EQ(vip.Text(prizes + "Row0/Price1Word"), "原价");
    EXPECT_EQ(vip.Text(prizes + "Row0/Price1"), "300");
    EXPECT_EQ(vip.Text(prizes + "Row0/Price2Word"), "特价");
    EXPECT_EQ(vip.Text(prizes + "Row0/Price2"), "100");
    const DumpTree asked = road.Page("hint.json");
    EXPECT_EQ(asked.Text(hint + "Text"), "VIP1才可购买");
    EXPECT_EQ(asked.Text(hint + "Right/Label"), "充值");
    EXPECT_TRUE(frames.Of("recv", kClaim).empty()) << "nothing is bought below the package's VIP level";
    frames.Finish(HasFailure());
}

// A reached ranking prize and a VIP package bought, each from a new role's reward window in the
// real client against the local server: the wing ranking's first place is the server's only role
// (its name on the row, 领取 beside it), and its claim gives the row's three 羽翼碎片 and 2,000
// bound ingots; a VIP 1 role's package reads 购买, asks 是否花费100元宝购买VIP1特惠礼包？ and, once
// confirmed, takes 100 of its 1,000 ingots for ten 强化石, nothing more.
TEST_P(OnlineGiftRoadTest, RankingPrizeAndVipPackage_AreClaimedForWhatTheRowShows) {
    const Screen screen = GetParam();
    const std::string hint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
    struct Case {
        std::string name;
        std::vector<std::string> serverArgs;
        int tab, activity;
        std::string panel, condition, caption;
        std::vector<std::pair<int, long long>> given;  // money type (0 for an item) and what it reads
    };
    const std::vector<Case> cases = {
        {"ranking", {}, 5, 3401, "Ranking", "羽翼排行第1名", "领取", {{4, 2000}, {0, 1}, {0, 1}, {0, 1}}},
        {"vip", {"--start-vip", "1"}, 4, 3501, "VipDiscount", "VIP1可购买", "购买", {{2, 900}, {0, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string prizes = kReward + "Panels/" + c.panel + "/Prizes/Grid/";
        ClientProcess probe;
        FrameLogFile frames(probe.dataDir());
        std::vector<std::string> args = frames.ServerArgs();
        args.insert(args.end(), c.serverArgs.begin(), c.serverArgs.end());
        DevServerProcess server(args);
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const std::string dir = road.client.dataDir().string() + "/";
        std::ostringstream script;
        // The main task's route leaves town a few seconds in and closes the window: no long waits.
        script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 1\n"
               << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/Reward 20\n"
               << "waitfor " << kReward << "Tabs/Tab" << c.tab << " 30\ntap " << kReward << "Tabs/Tab"
               << c.tab << " 10\nwait 1\n";
        if (c.panel == "VipDiscount")
            script << "tap " << kReward << "List/Grid/Button0(Clone) 10\n";
        script << "waitfor " << prizes << "Row0/Button 10\nwait 1\ndump " << dir << "page.json\npicture "
               << dir << "page.png\ntap " << prizes << "Row0/Button 5\nwait 1\n";
        if (c.panel == "VipDiscount")
            script << "dump " << dir << "ask.json\ntap " << hint << "Right 5\nwait 1\n";
        script << "answered 10\nwait 1\nquit\n";
        const ClientRun run = road.RunAt("claim" + c.name, script.str(), 20000, 180000, screen.width,
                                         screen.height, {"--screenshot", dir + "end.png"});
        ASSERT_TRUE(PlayedThrough(run));

        const DumpTree page = road.Page("page.json");
        EXPECT_EQ(page.Text(prizes + "Row0/Condition"), c.condition);
        EXPECT_EQ(page.Text(prizes + "Row0/Button/Label"), c.caption);
        if (c.panel == "Ranking") {
            const auto replies = frames.Of("send", 28008);
            ASSERT_FALSE(replies.empty());
            const auto& first = replies.back().at("reward_list").at(0);
            EXPECT_EQ(FrameLogFile::Int(first, "state"), 1) << "the only role holds the first place";
            EXPECT_EQ(page.Text(prizes + "Row0/Des"), first.value("name", "")) << "the holder's name";
            EXPECT_EQ(page.Text(prizes + "Row0(Clone)/Des"), "暂无") << "nobody holds the second place";
        } else {
            EXPECT_EQ(road.Page("ask.json").Text(hint + "Text"), "是否花费100元宝购买VIP1特惠礼包？");
        }
        const auto pushes = ClaimPushes(frames, c.activity);
        ASSERT_EQ(pushes.size(), 1u);
        std::vector<std::pair<int, long long>> given;
        for (const auto& f : pushes[0])
            if (f.id == kMoney)
                given.emplace_back(static_cast<int>(FrameLogFile::Int(f.fields, "money_type")),
                                   FrameLogFile::Int(f.fields, "money_value"));
            else if (f.id == kCell)
                given.emplace_back(0, FrameLogFile::Int(f.fields.at("add_item"), "count"));
        EXPECT_EQ(given, c.given) << "what the row shows, its price taken, nothing more";
        const auto answers = frames.Of("send", kAnswer);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(FrameLogFile::Int(answers[0], "ret_code"), 0);
        frames.Finish(HasFailure());
    }
}

// The level rush's prizes of a level-50 role whose bag is full, in the real client at 1280x720:
// the level-50 row (bound ingots, 神炼石 and a 宝箱, none of them in the bag yet) is refused by
// the client itself with 背包空间不足 and no claim is sent, its 领取 stays; the level-10 row's
// 金创药 go onto the bag's stack of them, so that claim is sent and paid.
TEST(OnlineGiftRoadTest, LevelRushWithAFullBag_AClaimNeedingACellIsRefusedUnsent_OneThatStacksIsPaid) {
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    std::vector<std::string> args = frames.ServerArgs();
    std::string swords;  // one a cell, past the bag's 50
    for (int i = 0; i < 60; ++i)
        swords += (i ? ";" : "") + std::string("10010050,1");
    args.insert(args.end(), {"--start-level", "50", "--start-items", swords});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string fifty = kPrizes + "Row0(Clone)[4]/Button";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/Reward 20\n"
           << "waitfor " << fifty << " 30\nwait 2\ndump " << dir << "rush.json\n"
           << "tap " << fifty << " 10\nwait 0.3\ndump " << dir << "refused.json\nanswered 10\nwait 2\n"
           << "tap " << kPrizes << "Row0/Button 10\nwait 1\nanswered 10\nwait 1\ndump " << dir
           << "claimed.json\nquit\n";
    const ClientRun run = road.RunAt("rushfull", script.str(), 20000, 180000, 1280, 720);
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;

    using Page = std::vector<std::pair<std::string, std::string>>;
    const Page five{{"等级达到10级", "领取"},
                    {"等级达到20级", "领取"},
                    {"等级达到30级", "领取"},
                    {"等级达到40级", "领取"},
                    {"等级达到50级", "领取"}};
    EXPECT_EQ(Rows(road.Page("rush.json")), five);
    const DumpTree refused = road.Page("refused.json");
    EXPECT_EQ(Rows(refused), five) << "the refused row keeps its 领取";
    bool said = false;
    for (const auto& e : refused.tree["objects"])
        said = said || (e.value("path", "").find("UIMessageNode") != std::string::npos &&
                        e.value("activeInHierarchy", false) &&
                        e.value("label", std::string()).find("背包空间不足") != std::string::npos);
    EXPECT_TRUE(said) << "the floating line says why";
    EXPECT_EQ(Rows(road.Page("claimed.json")).back(),
              (std::pair<std::string, std::string>{"等级达到10级", "已领取"}));

    const auto claims = frames.Of("recv", kClaim);
    ASSERT_EQ(claims.size(), 1u) << "only the level-10 claim leaves the client";
    EXPECT_EQ(FrameLogFile::Int(claims[0], "order"), 1);
    const auto answers = frames.Of("send", kAnswer);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(answers[0], "ret_code"), 0);
    frames.Finish(HasFailure());
}

INSTANTIATE_TEST_SUITE_P(Screens, OnlineGiftRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
