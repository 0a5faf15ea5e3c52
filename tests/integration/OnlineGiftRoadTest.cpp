#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kOnline = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/Online";
const std::string kReward = kUiAnchors + "Anchor(Center)/UIRewardActivity/UIRewardActivity(Clone)/";
const std::string kPanel = kReward + "Panels/RewardUsual/";
const std::string kPrizes = kPanel + "Prizes/Grid/";
constexpr int kClaim = 27008, kAnswer = 27009, kReset = 27003, kMoney = 16015, kStack = 16002, kProperty = 12008;
constexpr int kOnlineGift = 401;

struct Screen {
    int width, height;
};

class OnlineGiftRoadTest : public ::testing::TestWithParam<Screen> {};

// The prize rows as the page reads them, top to bottom: each row's condition and what stands on
// its right (the button's caption, or the taken mark).
std::vector<std::pair<std::string, std::string>> Rows(const DumpTree& page) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& e : page.tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(kPrizes, 0) != 0 || !e.value("activeInHierarchy", false) || !e.contains("label"))
            continue;
        const std::string label = e.value("label", "");
        const auto ends = [&path](const std::string& tail) {
            return path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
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
    EXPECT_EQ(Minutes(next.Text(kOnline + "/Time")), 9) << "on to the 15 minutes: " << next.Text(kOnline + "/Time");
    EXPECT_FALSE(next.Shown(kOnline + "/State"));

    // Midnight: told once; the day's count starts again, every prize to be earned.
    EXPECT_EQ(frames.Of("send", kReset).size(), 1u);
    EXPECT_TRUE(CountsFrom(road.Page("morning.json").Text(kOnline + "/Time"), 5));
    const auto fresh = Rows(road.Page("newday.json"));
    ASSERT_EQ(fresh.size(), 3u);
    const int freshMinutes[] = {5, 15, 30};
    for (std::size_t i = 0; i < fresh.size(); ++i)
        EXPECT_TRUE(CountsFrom(fresh[i].second, freshMinutes[i])) << fresh[i].first << ": " << fresh[i].second;
    frames.Finish(HasFailure());
}

INSTANTIATE_TEST_SUITE_P(Screens, OnlineGiftRoadTest, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
