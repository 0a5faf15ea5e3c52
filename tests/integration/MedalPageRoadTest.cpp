#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace {

const std::string kWindow = kUiAnchors + "Anchor(Center)/UIEquipHandbook/UIEquipHandbook(Clone)/";
const std::string kMedal = kWindow + "Content/Medal/";
const std::string kSouls = kWindow + "Content/HunWu/";

// A dump as the client wrote it, or a discarded value.
nlohmann::json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// The middle x of a shown widget's box on the screen; NaN when it is not shown.
float MiddleX(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    if (!e || !e->value("activeInHierarchy", false) || !e->contains("rect"))
        return std::nanf("");
    return ((*e)["rect"][0].get<float>() + (*e)["rect"][2].get<float>()) / 2;
}

// The real client opens the handbook from the bottom bar and its medal tab: a new warrior holds no
// medal yet, and the page shows the first medal of the chain to gain, its attributes with their
// figures, the achievements it needs and the points reached against those it asks. Its soul tab
// shows the current soul in the carousel's centre with a neighbour on either hand, each named; a
// tap on the right-hand one turns the ring and shows that soul's tasks.
TEST(MedalPageRoadTest, TheMedalTab_ShowsTheFirstMedalToGain_TheSoulTabASoulOnEitherHand) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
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
           << "wait 1\n"
           << "dump " << (dir / "medal.json").string() << "\n"
           << "tap " << kWindow << "Content/BtnGrid/hunwubtn\n"
           << "waitfor " << kSouls << "RuleBtn 20\n"
           << "wait 1\n"
           << "dump " << (dir / "souls.json").string() << "\n"
           << "tap " << kSouls << "Buttons/B2/Icon\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("medalpage", script.str(), 3000, 150000,
                                   {"--set", "autoPlay=false", "--set", "autoLogin=true"});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);

    const nlohmann::json tree = Read(dir / "medal.json");
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const auto label = [&tree](const std::string& path) {
        const nlohmann::json* e = DumpEntry(tree, path);
        return e && e->value("activeInHierarchy", false) ? e->value("label", std::string())
                                                         : std::string("<hidden>");
    };
    EXPECT_EQ(label(kMedal + "Left/Title"), "当前勋章");
    EXPECT_EQ(label(kMedal + "Left/None"), "尚未获得勋章") << "no medal held: the left side says so";
    EXPECT_EQ(label(kMedal + "Right/Title"), "下一勋章：青铜勋章")
        << "the attributes shown are the medal to gain";
    EXPECT_EQ(label(kMedal + "Group"), "成长之路") << "the achievements the medal needs";
    EXPECT_EQ(label(kMedal + "Progress/Label"), "0/10");
    // The first warrior medal's rows, each caption with its figure (the dump lists a row, then
    // what it holds).
    std::set<std::string> figures;
    std::map<std::string, std::string> captionOf;
    std::string rowCaption;
    const std::string row = kMedal + "Right/Grid/AttributeInfo(Clone)";
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (!e.value("activeInHierarchy", false))
            continue;
        if (path == row)
            rowCaption = e.value("label", std::string());
        else if (path == row + "/value") {
            EXPECT_FALSE(rowCaption.empty()) << path << " has no caption";
            figures.insert(e.value("label", std::string()));
            captionOf[e.value("label", std::string())] = rowCaption;
        }
    }
    EXPECT_EQ(captionOf["100"], "生命:") << "the life row in words";
    EXPECT_EQ(figures, (std::set<std::string>{"5-10", "5", "100"}));

    // A new player's current task is the first soul's: it stands in the centre, the third soul on
    // its left and the second on its right, each named on its face.
    const std::string b1 = kSouls + "Buttons/B1/Icon", b2 = kSouls + "Buttons/B2/Icon",
                      b3 = kSouls + "Buttons/B3/Icon";
    const nlohmann::json souls = Read(dir / "souls.json");
    ASSERT_FALSE(souls.is_discarded()) << run.output;
    EXPECT_LT(MiddleX(souls, b3), MiddleX(souls, b1));
    EXPECT_LT(MiddleX(souls, b1), MiddleX(souls, b2));
    const auto caption = [](const nlohmann::json& t, const std::string& path) {
        const nlohmann::json* e = DumpEntry(t, path);
        return e ? e->value("caption", std::string()) : std::string();
    };
    EXPECT_EQ(caption(souls, b1), "一阶武魂");
    EXPECT_EQ(caption(souls, b2), "二阶武魂");
    EXPECT_EQ(caption(souls, b3), "三阶武魂");
    EXPECT_EQ(caption(souls, kSouls + "Title"), "一阶武魂");
    const auto read = [](const nlohmann::json& t, const std::string& path) {
        const nlohmann::json* e = DumpEntry(t, path);
        return e ? e->value("label", std::string()) : std::string();
    };
    EXPECT_EQ(read(souls, kSouls + "Detail/Index"), "任务1") << "the task's badge says what its number is";
    // The tap on the right-hand soul brings it to the centre; the first goes left, the third comes
    // round to the right.
    const nlohmann::json turned = road.ReadDump();
    ASSERT_FALSE(turned.is_discarded()) << run.output;
    EXPECT_LT(MiddleX(turned, b1), MiddleX(turned, b2));
    EXPECT_LT(MiddleX(turned, b2), MiddleX(turned, b3));
    EXPECT_NEAR(MiddleX(turned, b2), MiddleX(souls, b1), 1.0f) << "where the centre was";
    EXPECT_EQ(caption(turned, kSouls + "Title"), "二阶武魂");
    const nlohmann::json* task = DumpEntry(turned, kSouls + "Tasks/Grid/Row/Target");
    EXPECT_EQ(task ? task->value("label", std::string()) : "", "击败怪物") << "the second soul's task";
}

}  // namespace
