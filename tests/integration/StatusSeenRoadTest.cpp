#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"

// A player watching another: a warrior stands in the field, a mage made by the creation window's own
// button joins it there and casts its magic shield from the skill bar. The watching client is told
// the mage's shield bit, carries the shield's effect on the mage while it holds, and drops it when
// the buff ends.
namespace status_seen {

namespace fs = std::filesystem;
using walk::kLoginNoticesGone;
using walk::Root;

const std::string kShieldSlot = kUiAnchors + "Anchor(BottomRight)/SkillButton/Wheel/Button4";

std::string LoginRoad(bool mage) {
    const std::string recent = Root("UIRecentServer"), notice = Root("UINotice"),
                      create = Root("UICreateRole");
    std::ostringstream s;
    s << "waitfor " << recent << "Enter 60\nwait 2\ntapif " << notice << "Close 20\nwait 1\n"
      << "tap " << recent << "Enter 10\nwaitfor " << create << "Create 60\nwait 2\n";
    // The window opens on a career of its own choosing, whose button is then hidden.
    if (mage)
        s << "tapif " << create << "Careers/Career2 3\nwait 1.5\n";
    s << "tap " << create << "Create 10\nwaitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
      << kLoginNoticesGone;
    return s.str();
}

TEST(StatusSeenRoadTest, AMageShieldsItself_TheWatcherSeesTheShieldComeAndGo) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess watcher, caster;
    const auto run = [&](ClientProcess& client, const std::string& name, const std::string& script) {
        std::ofstream(client.dataDir() / "script.txt") << script;
        return client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--account",
             name + std::to_string(::getpid()), "--input-script", (client.dataDir() / "script.txt").string(),
             "--set", "autoFight=false", "--world-report", "3", "--frames", "6000"},
            240000);
    };
    // Each enters, then the server takes the latest client to the field's born point.
    const auto enterAndTransfer = [&](int entries) {
        if (server.WaitForCount("recv game 25007", entries, 90000) < entries)
            return false;
        std::this_thread::sleep_for(std::chrono::seconds(3));
        server.Command("transfer 1002");
        return server.WaitForCount("recv game 12041", entries, 15000) >= entries;
    };
    ClientRun watched, cast;
    std::thread watching([&] { watched = run(watcher, "seer", LoginRoad(false) + "wait 45\nquit\n"); });
    const bool watcherThere = enterAndTransfer(1);
    std::thread casting([&] {
        cast =
            run(caster, "shielder", LoginRoad(true) + "wait 8\ntap " + kShieldSlot + " 10\nwait 10\nquit\n");
    });
    const bool casterThere = watcherThere && enterAndTransfer(2);
    casting.join();
    watching.join();
    ASSERT_TRUE(watcherThere) << OutputTail(watched);
    ASSERT_TRUE(casterThere) << OutputTail(cast);
    ASSERT_TRUE(PlayedThrough(cast));
    ASSERT_TRUE(PlayedThrough(watched));
    EXPECT_TRUE(cast.Printed("input script: tap " + kShieldSlot)) << OutputTail(cast);

    std::smatch shield;
    ASSERT_TRUE(std::regex_search(watched.output, shield, std::regex("shield ([0-9]+) fs_gyd_l")))
        << "the watcher never saw the mage's shield";
    const std::string mage = shield[1];
    EXPECT_NE(watched.output.find("unit " + mage + " player "), std::string::npos) << "not the mage's unit";
    EXPECT_NE(watched.output.find("state " + mage + " 2048"), std::string::npos);
    // The buff holds 6 s and the mage stays 10: the watcher still sees it standing, shield gone.
    const auto lastShield = watched.output.rfind("shield " + mage);
    EXPECT_NE(watched.output.find("unit " + mage + " player ", lastShield), std::string::npos)
        << "the shield outlived its buff";
}

}  // namespace status_seen
