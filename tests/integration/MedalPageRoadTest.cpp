#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace {

const std::string kWindow = kUiAnchors + "Anchor(Center)/UIEquipHandbook/UIEquipHandbook(Clone)/";
const std::string kMedal = kWindow + "Content/Medal/";

// The real client opens the handbook from the bottom bar and its medal tab: a new warrior holds no
// medal yet, and the page shows the first medal of the chain to gain, its attributes with their
// figures, the achievements it needs and the points reached against those it asks.
TEST(MedalPageRoadTest, TheMedalTab_ShowsTheFirstMedalToGain) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << bottom << "HpMp/back\n"
           << "wait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/AchievementBtn 10\n"
           << "waitfor " << kWindow << "Content/BtnGrid/xunZhangbtn 30\n"
           << "wait 1\n"
           << "tap " << kWindow << "Content/BtnGrid/xunZhangbtn 10\n"
           << "waitfor " << kMedal << "GainBtn 20\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("medalpage", script.str(), 3000, 150000,
                                   {"--set", "autoPlay=false", "--set", "autoLogin=true"});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const auto label = [&tree](const std::string& path) {
        const nlohmann::json* e = DumpEntry(tree, path);
        return e && e->value("activeInHierarchy", false) ? e->value("label", std::string())
                                                         : std::string("<hidden>");
    };
    EXPECT_EQ(label(kMedal + "Left/Title"), "当前勋章");
    EXPECT_EQ(label(kMedal + "Group"), "成长之路") << "the achievements the medal needs";
    EXPECT_EQ(label(kMedal + "Progress/Label"), "0/10");
    // The first warrior medal's rows, each caption with its figure.
    std::set<std::string> figures;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(kMedal + "Right/Grid/", 0) == 0 && e.value("activeInHierarchy", false) &&
            path.size() > 6 && path.compare(path.size() - 6, 6, "/value") == 0) {
            const nlohmann::json* row = DumpEntry(tree, path.substr(0, path.size() - 6));
            EXPECT_FALSE(row && row->value("label", std::string()).empty()) << path << " has no caption";
            figures.insert(e.value("label", std::string()));
        }
    }
    EXPECT_EQ(figures, (std::set<std::string>{"5-10", "5", "100"}));
}

}  // namespace
