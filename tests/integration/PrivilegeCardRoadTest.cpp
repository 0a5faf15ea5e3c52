#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <thread>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

// The real client asks for its privilege cards once the map has loaded, and plays on with the
// local server's answer (a role holding no card gets an empty list).
TEST(PrivilegeCardRoadTest, EnteringTheWorld_AsksForTheCards_AndTheServerAnswers) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string script = "waitfor " + kUiAnchors + "Anchor(Bottom)/HpMp/back 120\nwait 3\nquit\n";
    const ClientRun run = road.Run("privilege-cards", script, 3000, 150000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    EXPECT_GE(server.WaitForCount("recv game 32176", 1, 1000), 1) << "the cards were asked for";
}

// A card bought on the VIP window's 特权卡 tab takes its 300 元宝 once and gives its gift once a day:
// the take button reads 已领取 after the take, and after midnight 领取 again, whose take is paid.
TEST(PrivilegeCardRoadTest, CardBought_ItsGiftTakenOnceADay_AgainAfterMidnight) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string window = kUiAnchors + "Anchor(Center)/UIVipPrepaid/UIVipPrepaid(Clone)/";
    const std::string card = window + "VipCard/cardList/Grid/Card0/";
    const std::string hint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopLeft)/HeadInfo/VipBtn\n"
           << "waitfor " << window << "Tabs/Card 30\ntap " << window << "Tabs/Card\nwait 2\n"
           << "dump " << dir << "fresh.json\n"
           << "tap " << card << "buyBtn 10\nwait 1\ntapif " << hint << "Right 5\nwait 2\nanswered 10\n"
           << "tap " << card << "takeBtn 10\nwait 2\nanswered 10\n"
           << "dump " << dir
           << "taken.json\n"
           // Midnight comes (the test moves the server's clock on at this mark).
           << "dump " << dir << "midnight.json\nwait 3\nanswered 10\n"
           << "dump " << dir << "next-day.json\n"
           << "tap " << card << "takeBtn 10\nwait 2\nanswered 10\n"
           << "dump " << dir << "taken-again.json\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("privilege-card-day", script.str(), 6000, 240000);
        ended = true;
    });
    bool midnight = false;
    if (AwaitFile(dir + "midnight.json", ended)) {
        server.Command("next-day");
        midnight = !server.WaitFor("ok next-day", 5000).empty();
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_TRUE(midnight);
    EXPECT_FALSE(run.Printed("did not appear")) << OutputTail(run);

    EXPECT_EQ(road.Page("fresh.json").Text(card + "buyBtn/Label"), "购买银尊");
    EXPECT_EQ(road.Page("taken.json").Text(card + "takeBtn/Label"), "已领取");
    EXPECT_EQ(road.Page("next-day.json").Text(card + "takeBtn/Label"), "领取");
    EXPECT_EQ(road.Page("taken-again.json").Text(card + "takeBtn/Label"), "已领取");
    // The price once; one take a day, each answered with success.
    int charged = 0;
    for (const auto& m : log.Of("send", 16015))
        if (FrameLogFile::Int(m, "money_type") == 2 && FrameLogFile::Int(m, "change_reason") == 36) {
            ++charged;
            EXPECT_EQ(FrameLogFile::Int(m, "money_value"), 700) << "a new role's 1000 less the card's 300";
        }
    EXPECT_EQ(charged, 1);
    const auto takes = log.Of("send", 32181);
    ASSERT_EQ(takes.size(), 2u);
    for (const auto& t : takes)
        EXPECT_EQ(FrameLogFile::Int(t, "ret_code"), 0);
    log.Finish(HasFailure());
}

}  // namespace
