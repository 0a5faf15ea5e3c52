#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "DumpPage.h"
#include "FrameLogFile.h"
#include "SpedClock.h"

namespace {

const std::string kAnchors = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
const std::string kLine = kAnchors + "Anchor(TopLeft)/Mission_Party/Task/View/Grid/Line0";
const std::string kTalk = kAnchors + "Anchor(Center)/UINPCTalk/UINPCTalk(Clone)/";

// The ids of the task requests and pushes of one kind, in order.
std::vector<int> TaskIds(const FrameLogFile& log, const std::string& dir, int id) {
    std::vector<int> out;
    for (const auto& f : log.Of(dir, id))
        out.push_back(f.value("task_data_id", 0));
    return out;
}

std::vector<int> FirstOf(std::vector<int> ids, std::size_t n) {
    ids.resize(std::min(ids.size(), n));
    return ids;
}

// The real client plays the sample main chain from its start: the talk task is taken and handed
// in through the NPC dialogue, the kill task that follows is taken by itself, its progress comes
// from the server as the monsters die, auto-go walks to the hand-in NPC, and handing it in takes
// the next task. Each hand-in pays what its row lists, shown on the exp bar and in the bag's coins.
TEST(TaskChainRoadTest, TheSampleMainChainIsPlayedThroughTheNpcDialogue) {
    ClientProcess client;
    FrameLogFile log(client.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    // At a quiet hour of the day: an activity that opens while the chain is played takes the
    // player's auto play away from it.
    args.insert(args.end(), {"--start-task", "1000", "--kills-at-accept", "8", "--clock", "1798551600000"});
    DevServerProcess server(WithSpedClock(args, SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    const std::string account = "chain" + std::to_string(::getpid());
    const auto script = client.dataDir() / "script.txt";
    const auto before = client.dataDir() / "before-hand-in.json";
    const auto after = client.dataDir() / "after-hand-in.json";
    std::ofstream(script) << "waitfor " << kLine << " 120\n"
                          << "wait 2\n"
                          << "dump " << before.string() << "\n"
                          << "tap " << kLine << "\n"
                          << "waitfor " << kTalk << "Specific/Accept 60\n"
                          << "wait 1\n"
                          << "tap " << kTalk << "Specific/Accept\n"
                          << "waitfor " << kTalk << "Specific/Complete 60\n"
                          << "wait 1\n"
                          << "tap " << kTalk << "Specific/Complete\n"
                          << "answered 2\n"
                          << "dump " << after.string() << "\n"
                          << "waitfor " << kTalk << "Specific/Complete 400\n"
                          << "wait 1\n"
                          << "tap " << kTalk << "Specific/Complete\n"
                          << "wait 3\nquit\n";
    // The chain is walked and fought by the task's own auto-go alone. The demo's auto play
    // (autoFight) routes a player it finds off its entry map back there: on a slow machine it
    // looked in the moment between the arrival on the field and the task's walk going on, and
    // took the player back to town to fight.
    ClientRun run;
    std::thread player([&] {
        run =
            client.Run(WithSpedClock({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                                      "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip",
                                      "--auto", "--account", account, "--input-script", script.string(),
                                      "--frames", "18000", "--set", "autoFight=false"},
                                     SpedClientArgs()),
                       280000);
    });
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit")) << run.output;
    server.WaitForCount("recv game 19003", 3, 2000);
    server.WaitForCount("recv game 19006", 2, 2000);

    // The dialogue hands in the task it shows by itself after a few seconds, so the next task may
    // already be handed in, and the one after it taken, when the script quits.
    EXPECT_EQ(FirstOf(TaskIds(log, "recv", 19003), 3), (std::vector<int>{1000, 1001, 1002})) << run.output;
    EXPECT_EQ(FirstOf(TaskIds(log, "recv", 19006), 2), (std::vector<int>{1000, 1001})) << run.output;
    const auto progress = log.Of("send", 19005);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().value("task_data_id", 0), 1001);
    EXPECT_EQ(progress.back()["progress_list"].value("cur_count", 0), 10);
    // The hand-in of the kill task was made standing by its NPC on the field map.
    const auto handIn = log.Of("recv", 19006);
    ASSERT_GE(handIn.size(), 2u);
    EXPECT_EQ(handIn[1].value("npc_data_id", 0), 10004);

    // Each hand-in pays its row: the first task's experience fills the exp bar the player sees,
    // the kill task's coins arrive as the bag's bound coins.
    const std::string bar = "Anchor(Bottom)/Exp/Value";
    EXPECT_EQ(dump_page::Read(before, kAnchors).Label(bar), "0/100");
    EXPECT_EQ(dump_page::Read(after, kAnchors).Label(bar), "50/100") << "task 1000 pays 50";
    // The bound coins, which the bag shows, from the entry's record on.
    long long coins = -1, paid = -1;
    for (const auto& frame : log.Frames())
        if (frame.dir == "send" && coins < 0 && frame.fields.contains("bind_coin"))
            coins = FrameLogFile::Int(frame.fields, "bind_coin");
    for (const auto& money : log.Of("send", 16015))
        if (FrameLogFile::Int(money, "money_type") == 3) {
            if (FrameLogFile::Int(money, "change_reason") == 19006 && paid < 0)
                paid = FrameLogFile::Int(money, "money_value") - coins;
            coins = FrameLogFile::Int(money, "money_value");
        }
    EXPECT_EQ(paid, 100) << "task 1001 pays 100 coins";
    log.Finish(::testing::Test::HasFailure());
}

}  // namespace
