#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"

namespace {

// What the local server does once the player is in the world, and what the player then reads in
// which window: the notices a game server pushes unasked, as its state moves.
struct Case {
    const char* name;
    std::vector<std::string> serverArgs;
    // What the player does once in the world, and the request the server waits for before it
    // moves (the world's first requests when the player does nothing).
    std::string actions;
    const char* asked;
    std::vector<std::string> controls;
    const char* reads;
    const char* window;
    // A title that lapses on the way: the last titles list the server sends holds it no more.
    int lapsedTitle = 0;
};

// NOTICE_PICTURES=DIR keeps the pictures; otherwise they go with the client's data folder.
std::filesystem::path Pictures(const std::filesystem::path& client) {
    const char* dir = std::getenv("NOTICE_PICTURES");
    return dir ? std::filesystem::path(dir) : client;
}

class ServerNoticesRoadTest : public ::testing::TestWithParam<Case> {};

TEST_P(ServerNoticesRoadTest, TheServerMoves_ThePlayerReadsItsNotice) {
    const Case& c = GetParam();
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), c.serverArgs.begin(), c.serverArgs.end());
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << c.actions << "waittext " << c.reads << " 60\n"
           << "picture " << (Pictures(dir) / (std::string(c.name) + ".png")).string() << "\n"
           << "dump " << (dir / "notice.json").string() << "\nwait 1\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = road.Run(c.name, script.str(), 6000, 180000,
                       {"--set", "autoPlay=false", "--set", "autoLogin=true"});
    });
    // The first requests of the world sent, and the main view up, the server moves on.
    const bool entered = server.WaitForCount(std::string("recv game ") + c.asked, 1, 120000) >= 1;
    if (entered) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        for (const std::string& control : c.controls) {
            server.Command(control);
            const std::string verb = control.substr(0, control.find(' '));
            EXPECT_FALSE(server.WaitFor("ok " + verb, 5000).empty()) << control;
        }
    }
    player.join();
    ASSERT_TRUE(entered) << run.output;
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_FALSE(run.Printed("was not shown")) << c.reads << "\n" << OutputTail(run);

    const DumpTree page = road.Page("notice.json");
    ASSERT_FALSE(page.tree.is_discarded());
    // The text was read while shown (the wait above); the window's own label holds it, though the
    // login driver may have closed the window since, as a player would.
    bool read = false;
    const std::string window = walk::Root(c.window);
    for (const auto& e : page.tree["objects"])
        read =
            read || (e.value("path", "").rfind(window, 0) == 0 && e.value("label", std::string()) == c.reads);
    EXPECT_TRUE(read) << c.window << " reads " << c.reads;
    if (c.lapsedTitle != 0) {
        const auto lists = log.Of("send", 32005);
        ASSERT_FALSE(lists.empty());
        for (const auto& t : lists.back().value("title_list", nlohmann::json::array()))
            EXPECT_NE(t.value("id", 0), c.lapsedTitle) << "the lapsed title is still listed";
        bool told = false;
        for (const auto& line : log.Of("send", 32070))
            told = told || FrameLogFile::Int(line, "title_id") == c.lapsedTitle;
        EXPECT_TRUE(told);
    }
    log.Finish(HasFailure());
}

const std::string kVip = walk::Root("UIVipPrepaid");
const std::string kHint = walk::Root("UICommonHint");
// The supreme privilege card bought from the VIP window's 特权卡 tab, and its 确定.
const std::string kBuySupremeCard = "tap " + kUiAnchors + "Anchor(TopLeft)/HeadInfo/VipBtn 10\nwaitfor " +
                                    kVip + "Tabs/Card 20\nwait 1\ntap " + kVip + "Tabs/Card\nwaitfor " +
                                    kVip + "VipCard/cardList/Grid/Card2/buyBtn 20\nwait 1\ntap " + kVip +
                                    "VipCard/cardList/Grid/Card2/buyBtn\nwaitfor " + kHint +
                                    "Right 20\ntap " + kHint + "Right\nwaitgone " + kHint + "Right 20\n";

std::vector<std::string> Days(int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), "next-day");
}

INSTANTIATE_TEST_SUITE_P(Notices, ServerNoticesRoadTest,
                         ::testing::Values(
                             // The operator posts the game server's notice board: it opens over the world.
                             Case{"announce",
                                  {},
                                  "",
                                  "32020",
                                  {"announce 2 沙城公告|今晚八点沙城开战，各行会速来报名"},
                                  "今晚八点沙城开战，各行会速来报名",
                                  "UINotice"},
                             // The supreme privilege card's title lasts its 30 days: a month on, the card and
                             // the title have run out, and the player is told the title is no longer held.
                             Case{"titlelapse",
                                  {"--start-ingots", "2000"},
                                  kBuySupremeCard,
                                  "32178",
                                  Days(31),
                                  "您的称号【至尊特权】已过期",
                                  "UICommonHint",
                                  20},
                             // Kills fill the exp ball to its limit: the player is told it waits to be taken.
                             Case{"expballfull",
                                  {"--start-level", "40", "--start-items", "47100006,1"},
                                  "",
                                  "32020",
                                  {"ball-exp 1000"},
                                  "您的经验球已经存满，快去领取经验吧",
                                  "UICommonHint"}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
