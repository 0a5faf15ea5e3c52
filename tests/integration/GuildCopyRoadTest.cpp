#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
const std::string kFace = kGuildWindow + "Join/Build/CopyFace/";
const std::string kInfo = kUiAnchors + "Anchor(TopLeft)/CopyMapInfo/Tween/Info/";
constexpr int kCopyMap = 2023, kBoss = 20601, kFund = 6000, kPrice = 5000;

struct Screen {
    int width, height;
};

class GuildCopyRoadTest : public ::testing::TestWithParam<Screen> {};

// The guild copy played by its guild's leader, in the real client against the local server: the
// copy page names the boss, the fund it costs and its prizes; its 开启 asks to spend that fund and,
// confirmed, the guild's fund falls by exactly that and the page offers the entry (已开启); the
// entry leads to the copy's own map, where the copy's boss stands to be fought and the in-copy
// panel names it; its fall pays the prizes the page showed and the panel says the copy closes.
TEST_P(GuildCopyRoadTest, TheLeaderOpensTheCopyForItsFund_EntersIt_AndItsBossPaysWhatThePageShows) {
    const Screen screen = GetParam();
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    DevServerProcess server(frames.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << FoundGuildScript("铁血盟")
           // The donations' fund (the test sets it at this mark), then the copy page.
           << "dump " << dir << "founded.json\nsettle 2\n"
           << "tap " << kGuildWindow << "Join/Tabs/BuildButton 10\n"
           << "tap " << kGuildWindow << "Join/Build/Buttons/CopyFaceBtn 10\nwait 2\nanswered 5\n"
           << "dump " << dir << "page.json\npicture " << dir << "page.png\n"
           << "tap " << kFace << "BeginBtn 10\nwaitfor " << kHint << "Right 10\nwait 1\n"
           << "dump " << dir << "confirm.json\n"
           << "tap " << kHint << "Right 10\nwait 1\nanswered 5\n"
           << "dump " << dir << "opened.json\npicture " << dir << "opened.png\n"
           << "tap " << kFace << "BeginBtn 10\nwaitgone " << kGuildWindow << "Join 30\n"
           << "waittext 行会副本 60\nwait 2\nanswered 5\n"
           << "dump " << dir << "copy.json\npicture " << dir
           << "copy.png\n"
           // The boss falls (the test slays it at this mark).
           << "dump " << dir << "slay.json\nsettle 3\nanswered 5\n"
           << "dump " << dir << "beaten.json\npicture " << dir << "beaten.png\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.RunAt("guildcopy", script.str(), 20000, 300000, screen.width, screen.height,
                         {"--screenshot", dir + "end.png"});
        ended = true;
    });
    bool funded = false, slain = false;
    if (AwaitFile(dir + "founded.json", ended)) {
        server.Command("guild-fund " + std::to_string(kFund));
        funded = !server.WaitFor("ok guild-fund", 5000).empty();
    }
    if (AwaitFile(dir + "slay.json", ended)) {
        server.Command("slay " + std::to_string(kBoss));
        slain = !server.WaitFor("ok slay", 5000).empty();
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_TRUE(funded && slain);

    // The page: the first copy's boss, its price in fund, 开启 for the leader.
    const DumpTree page = road.Page("page.json");
    EXPECT_EQ(page.Text(kFace + "NameValue"), "黑风魔将");
    EXPECT_EQ(page.Text(kFace + "Coin/CoinValue"), std::to_string(kPrice));
    EXPECT_EQ(page.Text(kFace + "BeginBtn/Label"), "开启");
    EXPECT_EQ(road.Page("confirm.json").Text(kHint + "Text"), "开启副本需要消耗5000行会资金，是否开启？");
    EXPECT_EQ(road.Page("opened.json").Text(kFace + "BeginBtn/Label"), "已开启");
    // The fund taken as named, once.
    const auto opens = frames.Of("send", 29026);
    ASSERT_GE(opens.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(opens[0], "fund"), kFund - kPrice);
    // The entry: 29028 leads to the copy's map, where its boss stands.
    const auto entries = frames.Of("send", 29028);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(entries[0], "map_data_id"), kCopyMap);
    EXPECT_TRUE(run.Printed("arrived on map " + std::to_string(kCopyMap)));
    const DumpTree copy = road.Page("copy.json");
    EXPECT_EQ(copy.Text(kInfo + "NormalBg/List/Number1"), "黑风魔将 0/1");
    // Beaten: the copy's state and its close, the page's prizes in the bag.
    const auto beaten = frames.Of("send", 29026);
    ASSERT_EQ(beaten.size(), 2u);
    EXPECT_EQ(FrameLogFile::Int(beaten[1]["copy"], "state"), 2);
    EXPECT_GT(FrameLogFile::Int(beaten[1], "end_time"), 0);
    const DumpTree after = road.Page("beaten.json");
    EXPECT_EQ(after.Text(kInfo + "NormalBg/CloseCopy"), "首领已击败，副本关闭还剩");
    EXPECT_EQ(after.Text(kInfo + "NormalBg/EndTime/Unit"), "秒");
    // What the bag took as the boss fell (within the second: auto play's pick-ups come later).
    long long fell = -1;
    for (const FrameLogFile::Frame& f : frames.Frames())
        if (f.dir == "send" && f.id == 29026 && FrameLogFile::Int(f.fields, "end_time") > 0)
            fell = f.ms;
    std::map<long long, long long> gained;
    for (const FrameLogFile::Frame& f : frames.Frames())
        if (f.dir == "send" && f.id == 16007 && fell >= 0 && f.ms >= fell && f.ms < fell + 1000) {
            const nlohmann::json item = f.fields.value("add_item", nlohmann::json::object());
            gained[FrameLogFile::Int(item, "item_id")] += FrameLogFile::Int(item, "count");
        }
    for (const auto& [item, count] : {std::pair{10001LL, 5LL}, {10002LL, 2LL}, {40000019LL, 2LL}})
        EXPECT_EQ(gained[item], count) << item;
    frames.Finish(HasFailure());
}

INSTANTIATE_TEST_SUITE_P(Screens, GuildCopyRoadTest, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
