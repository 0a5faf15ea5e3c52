#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace equip_task_road {

const std::string kLine = kUiAnchors + "Anchor(TopLeft)/Mission_Party/Task/View/Grid/Line0";
const std::string kTalk = kUiAnchors + "Anchor(Center)/UINPCTalk/UINPCTalk(Clone)/";
const std::string kStrong = kUiAnchors + "Anchor(Center)/UIStrong/UIStrong(Clone)/";

std::string Shown(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    return e && e->value("activeInHierarchy", false) ? e->value("label", std::string())
                                                     : std::string("<hidden>");
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// The main chain's equipment task, next after the guard's report: the village chief gives it, the
// tracker counts the bronze sword still to collect, and a tap on it opens the make-strong guide
// where equipment is had.
TEST(EquipTaskRoadTest, TheChiefsTask_CountsTheSword_AndOpensTheMakeStrongGuide) {
    DevServerProcess server({"--start-task", "1003"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    script << "waitfor " << kLine << " 120\n"
           << "wait 2\n"
           << "tap " << kLine << "\n"
           << "waitfor " << kTalk << "Specific/Accept 60\n"
           << "dump " << (dir / "talk.json").string() << "\n"
           << "wait 1\n"
           << "tap " << kTalk << "Specific/Accept\n"
           << "wait 3\n"
           << "dump " << (dir / "tracker.json").string() << "\n"
           << "tap " << kLine << "\n"
           << "waitfor " << kStrong << "StrongList/Title 30\n"
           << "wait 1\nquit\n";
    std::vector<std::string> args = BackToBack();
    args.insert(args.end(), {"--set", "autoFight=false"});
    const ClientRun run = road.Run("equiptask", script.str(), 6000, 240000, args);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_GE(server.WaitForCount("recv game 19003", 1, 2000), 1) << "the task accepted";

    const nlohmann::json tracker = ReadJson(dir / "tracker.json");
    ASSERT_FALSE(tracker.is_discarded()) << run.output;
    bool named = false, counted = false;
    for (const auto& e : tracker["objects"]) {
        const std::string path = e.value("path", ""), label = e.value("label", "");
        if (path.rfind(kLine + "/", 0) != 0 || !e.value("activeInHierarchy", false))
            continue;
        named = named || label.find("村长的考验") != std::string::npos;
        counted = counted || (path.ends_with("/Count") && label.find("0[-]/1)") != std::string::npos);
    }
    EXPECT_TRUE(named) << "the tracker names the task";
    EXPECT_TRUE(counted) << "the tracker counts the sword to collect";

    const nlohmann::json talk = ReadJson(dir / "talk.json");
    ASSERT_FALSE(talk.is_discarded()) << run.output;
    EXPECT_EQ(Shown(talk, kTalk + "Title"), NpcName(10001));
    EXPECT_EQ(Shown(talk, kTalk + "Talk"), "你手里的兵器太寒酸了，去收集一把青铜剑再来见我。");

    const nlohmann::json strong = road.ReadDump();
    ASSERT_FALSE(strong.is_discarded()) << run.output;
    EXPECT_NE(Shown(strong, kStrong + "StrongList/Title"), "<hidden>");
    EXPECT_NE(Shown(strong, kStrong + "StrongList/Title"), "");
}

// The chief's equipment task taken, a bronze sword comes into the bag (as a drop or reward brings
// it): the server counts it, the tracker reads 1/1, and the task, its target reached beside the
// chief, goes to his dialogue and is handed in.
TEST(EquipTaskRoadTest, ABronzeSwordHad_TheTrackerReadsOneOfOne_AndTheTaskIsHandedIn) {
    constexpr int kAccept = 19003, kProgress = 19005, kComplete = 19006, kCompleted = 19007;
    constexpr int kBronzeSword = 10010002, kTask = 1003;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> serverArgs = log.ServerArgs();
    serverArgs.insert(serverArgs.end(), {"--start-task", "1003"});
    DevServerProcess server(serverArgs);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    script << "waitfor " << kLine << " 120\n"
           << "wait 2\n"
           << "tap " << kLine << "\n"
           << "waitfor " << kTalk << "Specific/Accept 60\n"
           << "wait 1\n"
           << "tap " << kTalk << "Specific/Accept\n"
           << "waittext [09e127](1/1) 60\n"
           << "wait 1\n"
           << "dump " << (dir / "tracker.json").string()
           << "\n"
           // The count reached, the task goes on by itself to the chief's dialogue, which hands
           // it in (by itself too, a moment later, when the player does not).
           << "waitfor " << kTalk << "Specific/Complete 60\n"
           << "dump " << (dir / "complete.json").string() << "\n"
           << "tapif " << kTalk << "Specific/Complete 1\n"
           << "waitgone " << kTalk << "Specific/Complete 30\n"
           << "wait 1\nquit\n";
    const std::vector<std::string> args = BackToBack();
    ClientRun run;
    std::thread player([&] { run = roadPtr->Run("equiptaskdone", script.str(), 6000, 240000, args); });
    if (server.WaitForCount("recv game " + std::to_string(kAccept), 1, 120000) >= 1) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        server.Command("give " + std::to_string(kBronzeSword));
    }
    player.join();
    if (!run.Printed("input script: quit"))
        log.Finish(true);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;

    // The hand-in view: the chief's words on the sword, and a button that says it completes.
    const nlohmann::json handIn = ReadJson(dir / "complete.json");
    ASSERT_FALSE(handIn.is_discarded()) << run.output;
    EXPECT_EQ(Shown(handIn, kTalk + "Talk"), "不错，这把青铜剑配得上你。");
    EXPECT_EQ(Shown(handIn, kTalk + "Specific/Complete/Label"), "完成");
    EXPECT_EQ(Shown(handIn, kTalk + "Specific/Leave/Label"), "离开");
    EXPECT_EQ(Shown(handIn, kTalk + "Specific/Rewards/Reward0/Name"), "经验");

    server.WaitForCount("recv game " + std::to_string(kComplete), 1, 5000);
    const auto progress = log.Of("send", kProgress);
    ASSERT_FALSE(progress.empty()) << "the sword counted";
    EXPECT_EQ(progress.back().value("task_data_id", 0), kTask);
    EXPECT_EQ(progress.back()["progress_list"].value("cur_count", 0), 1);
    bool handedIn = false;
    for (const auto& f : log.Of("recv", kComplete))
        handedIn = handedIn || f.value("task_data_id", 0) == kTask;
    EXPECT_TRUE(handedIn) << run.output;
    bool done = false;
    for (const auto& f : log.Of("send", kCompleted))
        done = done || (f.value("task_data_id", 0) == kTask && FrameLogFile::Int(f, "ret_code") == 0);
    EXPECT_TRUE(done) << "the hand-in answered as done";

    const nlohmann::json tracker = ReadJson(dir / "tracker.json");
    ASSERT_FALSE(tracker.is_discarded()) << run.output;
    // The task's own line, by its name (the tracker may have put it on another row). The script
    // waited for the count shown; the dialogue may already have folded the tracker away.
    std::map<std::string, std::string> names, counts;
    const std::string grid = kLine.substr(0, kLine.rfind('/') + 1);
    for (const auto& e : tracker["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(grid, 0) != 0)
            continue;
        const std::string line = path.substr(0, path.rfind('/'));
        if (path.ends_with("/Name"))
            names[line] = e.value("label", "");
        if (path.ends_with("/Count"))
            counts[line] = e.value("label", "");
    }
    std::string count = "<no line>";
    for (const auto& [line, name] : names)
        if (name == "村长的考验")
            count = counts[line];
    EXPECT_EQ(count, "[09e127](1/1)") << "the tracker reads the sword collected";
    log.Finish(HasFailure());
}

}  // namespace equip_task_road
