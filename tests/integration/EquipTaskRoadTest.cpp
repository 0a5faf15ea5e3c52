#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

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

}  // namespace equip_task_road
