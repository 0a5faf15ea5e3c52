#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"
#include "protocol/block_20xxx.pb.h"

namespace castle_war_road {

constexpr int kVariants = 20001;
constexpr int kActiveInfo = 20002;
constexpr int kEnterMap = 25007;
constexpr int kWorldVariants = 2;
constexpr int kOpenTime = 10;
// The sample's castle-war row (detail type 27, in the daily tab).
constexpr int kCastleWar = 2701;

// 2026-12-21, a Monday, 15:00 in zone 0: no activity of the sample's table is due within the hour,
// so the server runs every one on demand.
constexpr std::int64_t kQuietHour = 1'797'811'200'000 + 15 * 3'600'000;

// The local server opens the sample's castle war after entry, so the main view's notice announces
// it; the server's open time then arrives twice more, and the notice is tapped: it still leads to
// the war (the guild window's castle tab), not to the object the first build made and a later one
// freed (the sanitizer client stops at such a read).
TEST(CastleWarRoadTest, NoticeOfTheOpenWar_TappedAfterRepeatedOpenTimes_OpensTheGuild) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(WithSpedClock(
        WithSpedClock(log.ServerArgs(), {"--clock", std::to_string(kQuietHour)}), SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    const std::string notice = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/ActivityTime";
    const std::string guild = kUiAnchors + "Anchor(Center)/UIGuild/UIGuild(Clone)";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "waitfor " << notice << " 30\n"
           << "wait 16\n"
           << "dump " << (road.client.dataDir() / "war.json").string() << "\n"
           << "tap " << notice << " 10\n"
           << "waitfor " << guild << " 20\n"
           << "wait 1\n"
           << "quit\n";
    ClientRun run;
    std::thread player([&] { run = roadPtr->Run("castlewar", script.str(), 6000, 240000); });
    int pushes = 0;
    if (server.WaitForCount("recv game " + std::to_string(kEnterMap), 1, 120000) >= 1) {
        // While the script waits with the notice shown; the client runs at its own pace.
        for (int i = 0; i < 2; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(6000 / SpedClockRate()));
            ProtoNetWorkMessage::gs2c_variant_data_set push;
            push.set_variant_type(kWorldVariants);
            auto* openTime = push.add_variant_list();
            openTime->set_index(kOpenTime);
            openTime->set_value(1700000000);
            server.PushGame(kVariants, push);
            ++pushes;
        }
    }
    player.join();
    ASSERT_EQ(pushes, 2);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    EXPECT_FALSE(run.Printed("AddressSanitizer")) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);

    // The war was opened by the server's push, not by the client.
    bool opened = false;
    for (const auto& push : log.Of("send", kActiveInfo))
        for (const auto& entry : push.value("ids", nlohmann::json::array()))
            opened = opened || FrameLogFile::Int(entry, "id") == kCastleWar;
    EXPECT_TRUE(opened);

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    bool guildShown = false;
    std::string noticeText;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path == guild)
            guildShown = e.value("activeInHierarchy", false);
        if (path == notice + "/Time")
            noticeText = e.value("label", std::string());
    }
    // The corner's timed-activity notice pictured the war while it ran, though the server opened
    // it at its own hour and the row is numbered apart from its kind.
    const DumpTree war = road.Page("war.json");
    const std::string timed = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Activity";
    EXPECT_EQ(war.Sprite(timed + "/Icon"), "Ui_Main_Btn_SandCityWar");
    EXPECT_EQ(war.Text(timed + "/Tip"), "活动进行中");
    EXPECT_TRUE(guildShown) << "the notice's tap opens the guild on its castle tab";
    EXPECT_EQ(noticeText, "进行中") << "the notice still says the war is on";
    log.Finish(HasFailure());
}

// 2026-12-21, a Monday, 11:55 in zone 0: the sample's monster siege (row 1001) starts at 12:00.
constexpr std::int64_t kBeforeSiege = 1'797'811'200'000 + (11 * 60 + 55) * 60'000;
constexpr int kSiege = 1001;
constexpr std::int32_t kSiegeStart = 1'797'811'200 + 12 * 3600;

// Five minutes before the siege's hour the server announces its window ahead, after the rounds it
// runs on demand: the main view's notice counts down to it under its name and icon, and a tap
// before the start says the activity has not begun.
TEST(CastleWarRoadTest, BeforeTheSiegesHour_TheNoticeCountsDownToIt_ATapSaysNotYet) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(WithSpedClock(
        WithSpedClock(log.ServerArgs(), {"--clock", std::to_string(kBeforeSiege)}), SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string notice = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/ActivityTime";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "waitfor " << notice << " 30\n"
           << "wait 1\n"
           << "dump " << (road.client.dataDir() / "coming.json").string() << "\n"
           << "tap " << notice << " 10\n"
           << "waittext 活动尚未开始 10\n"
           << "quit\n";
    const ClientRun run = road.Run("siegesoon", script.str(), 6000, 240000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);

    // The window the server announced is the table's own, last in its push.
    std::int32_t start = 0, lastId = 0;
    for (const auto& push : log.Of("send", kActiveInfo))
        for (const auto& entry : push.value("ids", nlohmann::json::array())) {
            lastId = FrameLogFile::Int(entry, "id");
            if (lastId == kSiege)
                start = FrameLogFile::Int(entry, "start_time");
        }
    EXPECT_EQ(start, kSiegeStart);
    EXPECT_EQ(lastId, kSiege);

    const DumpTree coming = road.Page("coming.json");
    EXPECT_EQ(coming.Text(notice + "/Caption"), "怪物攻城");
    EXPECT_EQ(coming.Sprite(notice + "/Icon"), "Ui_Main_Btn_MonsterSiege");
    const std::string time = coming.Text(notice + "/Time");
    EXPECT_NE(time.find("秒\n后开启"), std::string::npos) << time;
    const int minutes = std::atoi(time.c_str());
    EXPECT_TRUE(minutes >= 1 && minutes <= 4) << time;
    log.Finish(HasFailure());
}

}  // namespace castle_war_road
