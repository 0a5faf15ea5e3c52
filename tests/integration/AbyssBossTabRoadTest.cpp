/*
 * Drives the real client against a freshly started local server through a typed input script, then
 * judges the run by what was left behind. The first test reads one dump of the UI tree and looks
 * objects up by their path under the world-boss window. The second repeats a longer road at two
 * screen sizes and checks it twice: in named dumps written at fixed points of the script, and in
 * the server's frame log, where "recv" is what the client asked and "send" is what the server
 * answered. Each server must be up before its road is built on it, and dumps and frames are read
 * only after the run returns.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/MessageId.h"

namespace {

const std::string kWindow = kUiAnchors + "Anchor(Center)/UIWorldBoss/UIWorldBoss(Clone)/";

// The real client at the abyss boss's level opens the world-boss window from the HUD and taps the
// abyss tab: its page shows with the boss the server names.
TEST(AbyssBossTabRoadTest, AtItsLevel_TheAbyssTabOpensItsPage) {
    DevServerProcess server({"--start-level", "70"});
    // ASSERT returns from the test at once, so with port 0 no client is started against a server
    // that isn't listening.
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 30\n"
           << "waitfor " << kWindow << "LeftTabs/TabList/Grid/SYBossButton 30\n"
           << "wait 1\n"
           << "tap " << kWindow << "LeftTabs/TabList/Grid/SYBossButton 10\n"
           << "waitfor " << kWindow << "RightContent/SYBoss/monsterName 20\n"
           << "wait 2\nquit\n";
    const ClientRun run = road.Run("abysstab", script.str(), 3000, 150000,
                                   {"--set", "autoPlay=false", "--set", "autoLogin=true"});
    ASSERT_FALSE(run.timedOut) << run.output;
    // A run that ended in time need not have reached its last step, so the echo of the closing
    // quit is required as well. The message keeps the last 4000 characters; the size test is
    // needed because size() is unsigned and would wrap: 10000 characters start at 6000, 2500 start
    // at 0.
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const nlohmann::json* page = DumpEntry(tree, kWindow + "RightContent/SYBoss");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->value("activeInHierarchy", false)) << "the abyss page is open";
    const nlohmann::json* name = DumpEntry(tree, kWindow + "RightContent/SYBoss/monsterName");
    ASSERT_NE(name, nullptr);
    // A missing label reads as an empty string, so an object without text fails here just as a
    // blank name does.
    EXPECT_FALSE(name->value("label", std::string()).empty()) << "the boss is named";
    EXPECT_TRUE(DumpEntry(tree, kWindow + "LeftTabs/TabList/Grid/SYBossButton/Select")
                    ->value("activeInHierarchy", false))
        << "its tab is the one selected";
    // Below the boss, what it may drop, under its heading, each cell with its item.
    const nlohmann::json* word = DumpEntry(tree, kWindow + "RightContent/SYBoss/AwardsWord");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->value("label", std::string()), "可能掉落");
    int drops = 0;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        // rfind with position 0 matches only at the start of the path, so this is a prefix test.
        // An icon counts only when it is shown and carries a sprite, which leaves empty reward
        // cells out of the total.
        if (path.rfind(kWindow + "RightContent/SYBoss/Reward/", 0) == 0 && path.ends_with("/Icon") &&
            e.value("activeInHierarchy", false) && !e.value("sprite", std::string()).empty())
            ++drops;
    }
    EXPECT_EQ(drops, 3) << "the boss's three drops";
}

// The abyss boss played through, at 18:30 of the server's day (the second ticket window): the
// tab offers the window's ticket and no ticket is held; a challenge without one is refused in the
// words of the shortage; the ticket taken arrives in the bag, marks the second window taken (the
// take button goes and the next window, 21:00~23:00, is named); the challenge then enters the
// boss's copy 9093, paid with the ticket, and the boss stands there. At both screens, pictured.
TEST(AbyssBossTabRoadTest, TheTicketOfTheOpenWindowArrives_ThenTheChallengeEntersTheBossCopy) {
    namespace P = ProtoNetWorkMessage;
    // The ids are cast to int so they can be compared with the plain numbers in the logged frames.
    constexpr int kPreEnter = static_cast<int>(P::GameCode::cmd_c2gs_pre_enter_copy_map);
    constexpr int kPreEntered = static_cast<int>(P::GameCode::cmd_gs2c_pre_enter_copy_map);
    constexpr int kMonsterLook = static_cast<int>(P::GameCode::cmd_gs2c_look_info_monster);
    constexpr int kBagAdd = static_cast<int>(P::GameCode::cmd_gs2c_bag_add_item);
    constexpr int kTicket = 40000093, kBoss = 20003, kCopy = 9093;
    const std::string page = kWindow + "RightContent/SYBoss/";
    // Each size gets its own server, client and log. The ticket taken in the first pass is
    // therefore not held in the second, which must again start from a count of 0.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ClientProcess probe;
        FrameLogFile log(probe.dataDir());
        // The log supplies the server's arguments, so it has to exist before the server is
        // constructed; the level and the pinned clock are added to them.
        std::vector<std::string> args = log.ServerArgs();
        // 2027-01-04 18:30 UTC.
        for (const char* a : {"--start-level", "70", "--clock", "1799087400000"})
            args.push_back(a);
        DevServerProcess server(args);
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const auto dir = road.client.dataDir();
        // With WALK_PICTURES unset the pictures land beside the dumps in the client's data
        // directory. The dumps stay there in either case, because they are read back by name after
        // the run.
        const char* keep = std::getenv("WALK_PICTURES");
        const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir;
        const std::string size = std::to_string(width);
        // Returns two script lines, a dump and a picture. For "taken" at width 1280 they write
        // taken.json and UISYBoss-taken-1280.png; the width keeps the second size from overwriting
        // the first one's pictures in a shared directory.
        const auto shot = [&](const std::string& name) {
            return "dump " + (dir / (name + ".json")).string() + "\npicture " +
                   (pictures / ("UISYBoss-" + name + "-" + size + ".png")).string() + "\n";
        };
        std::ostringstream script;
        // The order carries the test: "offered" is captured before anything on the page is tapped,
        // the first challenge is made while no ticket is held, and "taken" is captured only after
        // the take button has gone. The second challenge then has the ticket to pay with, and the
        // wait before "copy" leaves time for the map to change.
        script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
               << "wait 2\n"
               << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 30\n"
               << "waitfor " << kWindow << "LeftTabs/TabList/Grid/SYBossButton 30\n"
               << "wait 1\n"
               << "tap " << kWindow << "LeftTabs/TabList/Grid/SYBossButton 10\n"
               << "waitfor " << page << "takeRewardBtn 20\n"
               << "wait 1\n"
               << shot("offered") << "tap " << page << "challengeBtn 10\n"
               << "waittext 深渊门票不足，无法挑战 10\n"
               << "tap " << page << "takeRewardBtn 10\n"
               << "waitgone " << page << "takeRewardBtn 10\n"
               << "wait 1\n"
               << shot("taken") << "tap " << page << "challengeBtn 10\n"
               << "waitgone " << page << "challengeBtn 30\n"
               << "wait 8\n"
               << shot("copy") << "quit\n";
        const ClientRun run = road.RunAt("abyssplay", script.str(), 6000, 240000, width, height,
                                         {"--set", "autoPlay=false", "--set", "autoLogin=true", "--set",
                                          "autoFight=false", "--screenshot", (dir / "end.png").string()});
        ASSERT_FALSE(run.timedOut) << run.output;
        ASSERT_TRUE(run.Printed("input script: quit"))
            << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
        EXPECT_FALSE(run.Printed("did not appear")) << run.output;
        EXPECT_TRUE(run.Printed("arrived on map " + std::to_string(kCopy)));

        const DumpTree offered = road.Page("offered.json");
        EXPECT_EQ(offered.Text(page + "itemCount"), "0");
        EXPECT_EQ(offered.Text(page + "costItemCount"), "1");
        EXPECT_TRUE(offered.Shown(page + "takeRewardBtn"));
        const DumpTree taken = road.Page("taken.json");
        EXPECT_EQ(taken.Text(page + "itemCount"), "1") << "the ticket is in the bag";
        EXPECT_FALSE(taken.Shown(page + "takeRewardBtn")) << "the open window's ticket is taken";
        EXPECT_EQ(taken.Text(page + "nextGetTime"), "21:00~23:00");

        const auto infos = log.Of("send", static_cast<int>(P::GameCode::cmd_gs2c_abyss_boss_info));
        ASSERT_FALSE(infos.empty());
        // The last info frame sent is the one that counts, since earlier ones may describe the
        // page before the ticket was taken. The check for an empty list above is what makes back()
        // valid.
        EXPECT_EQ(infos.back().value("state", 0), 10) << "the second window's mark";
        bool ticketAdded = false;
        // Other items may be added to the bag during the run, so one matching frame among them is
        // enough.
        for (const auto& add : log.Of("send", kBagAdd))
            ticketAdded = ticketAdded || add["add_item"].value("item_id", 0) == kTicket;
        EXPECT_TRUE(ticketAdded);
        const auto asked = log.Of("recv", kPreEnter);
        // The script taps the challenge button twice, yet exactly one request may reach the
        // server: the refusal for want of a ticket is made on the client. Two frames here would
        // mean the first tap was sent too.
        ASSERT_EQ(asked.size(), 1u) << "the challenge without a ticket asked nothing";
        EXPECT_EQ(asked[0].value("copy_id", 0), kCopy);
        EXPECT_EQ(asked[0].value("enter_type", 0), 27);
        const auto granted = log.Of("send", kPreEntered);
        ASSERT_EQ(granted.size(), 1u);
        EXPECT_EQ(granted[0].value("ret", 0), 1);
        bool entered = false, bossShown = false;
        // The flag latches at the server's grant, and only monster frames after it count. A look
        // for 20003 logged before the grant leaves bossShown false, so a boss seen on the starting
        // map can't satisfy the check.
        for (const FrameLogFile::Frame& f : log.Frames()) {
            entered = entered || (f.dir == "send" && f.id == kPreEntered);
            if (entered && f.dir == "send" && f.id == kMonsterLook)
                bossShown = bossShown || f.fields.value("monster_data_id", 0) == kBoss;
        }
        EXPECT_TRUE(bossShown) << "the boss stands in its copy";
        // HasFailure covers the whole test so far, so a failed expectation at 1280x720 is still
        // reported as a failure in the 2340x1080 pass.
        log.Finish(HasFailure());
    }
}

}  // namespace
