#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

// 2026-12-21, a Monday, 20:10 UTC: the secret realms (20:00-21:00 every day) are running.
const std::string kGrid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
constexpr long long kRealmsRunning = 1'797'811'200'000LL + (20 * 60 + 10) * 60'000LL;
// The first realm's boss; each realm's is the next row.
constexpr int kRealmBoss = 20701;

// At 20:10 the samsara window's secret realms read alive, and its 进入秘境 flies the player into one
// of the six realms: the local server answers the flight with that realm's map, and the client
// arrives there and names it, with the realm's boss standing in it. Once the boss falls the page
// reads that realm's boss dead; pressed again inside, it says the player is already there.
TEST(SecretRealmRoadTest, At20_10_EnterTheRealmLeadsOntoARealmMap_ItsBossFalls_AndInsideItSaysSo) {
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    std::vector<std::string> args = frames.ServerArgs();
    args.insert(args.end(), {"--clock", std::to_string(kRealmsRunning)});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string samsara = kUiAnchors + "Anchor(Center)/UISamsara/UISamsara(Clone)/";
    const std::string page = samsara + "Holder/SamsaraMJ(Clone)/";
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\nwait 3\n"
           << "tap " << kGrid << "Samsara 10\n"
           << "waitfor " << samsara << "Tab5 20\nwait 1\n"
           << "tap " << samsara << "Tab5 5\nwaittext 混沌秘境 10\nwait 1\n"
           << "dump " << dir << "realms.json\npicture " << dir << "realms.png\n"
           << "tap " << page << "Change 10\n"
           << "waittext 轮回· 60\nwait 3\n"
           << "dump " << dir << "inside.json\npicture " << dir
           << "inside.png\n"
           // The realm's boss falls (the test slays it at this mark).
           << "dump " << dir << "slay.json\nsettle 3\n"
           << "tap " << kGrid << "Samsara 10\n"
           << "waitfor " << samsara << "Tab5 20\nwait 1\n"
           << "tap " << samsara << "Tab5 5\nwait 1\n"
           << "dump " << dir << "dead.json\npicture " << dir << "dead.png\n"
           << "tap " << page << "Change 10\nwaittext 你已在该地图中 10\n"
           << "dump " << dir << "again.json\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.RunAt("realmgoer", script.str(), 6000, 240000, 1280, 720);
        ended = true;
    });
    long long entered = 0;
    bool slain = false;
    if (AwaitFile(dir + "slay.json", ended)) {
        const auto flights = frames.Of("send", 31002);
        if (!flights.empty())
            entered = FrameLogFile::Int(flights[0], "map_data_id");
        server.Command("slay " + std::to_string(kRealmBoss + (entered - 884801)));
        slain = !server.WaitFor("ok slay", 5000).empty();
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_TRUE(slain);

    const DumpTree realms = road.Page("realms.json");
    EXPECT_EQ(realms.Text(page + "Change/Caption"), "进入秘境");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(realms.Text(page + "Realms/Cell" + std::to_string(i) + "/State"), "[63e74d]存活[-]") << i;
    // One flight asked, for one of the six realms' activities, answered with that realm's map.
    const auto asked = frames.Of("recv", 31001);
    ASSERT_EQ(asked.size(), 1u);
    const long long activity = FrameLogFile::Int(asked[0], "activity_id");
    EXPECT_GE(activity, 57);
    EXPECT_LE(activity, 62);
    const auto answered = frames.Of("send", 31002);
    ASSERT_EQ(answered.size(), 1u);
    const long long map = FrameLogFile::Int(answered[0], "map_data_id");
    EXPECT_EQ(map, 884801 + (activity - 57));
    EXPECT_TRUE(run.Printed("arrived on map " + std::to_string(map)));
    // The realm holds its own boss, seen on arrival; felled, it is pushed dead and the page says so.
    bool bossSeen = false;
    for (const auto& look : frames.Of("send", 14007))
        bossSeen = bossSeen || FrameLogFile::Int(look, "monster_data_id") == kRealmBoss + (map - 884801);
    EXPECT_TRUE(bossSeen) << "no boss stands in realm " << map;
    // Auto play may fell it first (it is a newcomer's match), and again once it is back.
    const auto dead = frames.Of("send", 32391);
    ASSERT_GE(dead.size(), 1u);
    for (const auto& push : dead)
        EXPECT_EQ(FrameLogFile::Int(push, "dead_map_id"), map);
    const DumpTree after = road.Page("dead.json");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(after.Text(page + "Realms/Cell" + std::to_string(i) + "/State"),
                  884801 + i == map ? "[e5223e]已击杀[-]" : "[63e74d]存活[-]")
            << i;
    EXPECT_EQ(after.Text(page + "Change/Caption"), "进入秘境");
    EXPECT_EQ(frames.Of("recv", 31001).size(), 1u) << "inside a realm the page sends nothing";
    frames.Finish(HasFailure());
}

}  // namespace
