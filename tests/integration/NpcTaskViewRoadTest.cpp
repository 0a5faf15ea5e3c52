#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "support/ShippedText.h"

namespace npc_task_view_road {

const std::string kLine = kUiAnchors + "Anchor(TopLeft)/Mission_Party/Task/View/Grid/Line0";
const std::string kTalk = kUiAnchors + "Anchor(Center)/UINPCTalk/UINPCTalk(Clone)/";
const std::string kView = kTalk + "Specific/";

// The label at `path` as drawn; "<hidden>" when it is not shown.
std::string Shown(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    return e && e->value("activeInHierarchy", false) ? e->value("label", std::string())
                                                     : std::string("<hidden>");
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// A task's cell of its row: the start-NPC talk is column 24, the end-NPC talk 25 (from 1).
int TaskCell(int task, int column) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/ConfigFiles/TaskDef.txt");
    const std::string key = std::to_string(task) + "\t";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) != 0)
            continue;
        std::istringstream cells(line);
        std::string cell;
        for (int i = 0; i < column && std::getline(cells, cell, '\t'); ++i) {
        }
        return std::atoi(cell.c_str());
    }
    return 0;
}

// The first task offered at the village chief: a tap on its tracker line walks the role there, and
// the dialogue's task view reads the task's own talk, names each reward under its cell beside its
// count, and captions its accept and leave buttons; leaving goes back to the chief's own words and
// his task list.
TEST(NpcTaskViewRoadTest, TheChiefsFirstTask_ReadsItsTalk_NamesItsRewards_CaptionsItsButtons) {
    constexpr int kTask = 1000, kChief = 10001;
    DevServerProcess server({"--start-task", std::to_string(kTask)});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    script << "waitfor " << kLine << " 120\n"
           << "wait 2\n"
           << "tap " << kLine << "\n"
           << "waitfor " << kView << "Accept 60\n"
           << "wait 1\n"
           << "dump " << (dir / "view.json").string() << "\n"
           << "picture " << (dir / "view.png").string() << "\n"
           << "tap " << kView << "Leave 10\n"
           << "waitgone " << kView << "Leave 10\n"
           << "wait 1\nquit\n";
    std::vector<std::string> args = BackToBack();
    args.insert(args.end(), {"--set", "autoFight=false", "--screenshot", (dir / "end.png").string()});
    const ClientRun run = road.Run("npctaskview", script.str(), 6000, 240000, args);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;

    const nlohmann::json view = ReadJson(dir / "view.json");
    ASSERT_FALSE(view.is_discarded()) << run.output;
    EXPECT_EQ(Shown(view, kTalk + "Title"), NpcName(kChief));
    const int talk = TaskCell(kTask, 24);
    ASSERT_NE(talk, 0) << "the task has a talk of its own";
    EXPECT_EQ(Shown(view, kTalk + "Talk"), ShippedText(talk));
    EXPECT_EQ(Shown(view, kView + "Accept/Label"), ShippedText(1011415));
    EXPECT_EQ(Shown(view, kView + "Leave/Label"), ShippedText(301802005));
    EXPECT_EQ(Shown(view, kView + "Complete"), "<hidden>") << "a task to take offers no hand-in";
    // The task's 50 experience: the cell says what the 50 is.
    EXPECT_EQ(Shown(view, kView + "Rewards/Reward0/Count"), "50");
    EXPECT_EQ(Shown(view, kView + "Rewards/Reward0/Name"), "经验");
    EXPECT_EQ(Shown(view, kView + "Rewards/Reward1"), "<hidden>");

    const nlohmann::json left = road.ReadDump();
    ASSERT_FALSE(left.is_discarded()) << run.output;
    const std::string title = Shown(left, kTalk + "Title");
    if (title != "<hidden>") {
        // The chief still has the task to give: his list, under his own words.
        EXPECT_EQ(Shown(left, kView + "Accept"), "<hidden>");
        EXPECT_NE(Shown(left, kTalk + "TaskList/Row0/Name"), "<hidden>");
    }
}

}  // namespace npc_task_view_road
