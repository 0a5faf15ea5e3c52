#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "support/LayoutGeometry.h"

// The mark beside a prize not reached yet reads as such ("未"), where its bare grey frame read as
// an empty check box: on the welfare window's single recharge and ranking pages and on the
// open-server window's wing ranking, at both screens. PRIZE_MARKS_PICTURES keeps the pictures.
namespace prize_marks {

namespace fs = std::filesystem;

struct Screen {
    int width, height;
};

class PrizeMarksRoadTest : public ::testing::TestWithParam<Screen> {};

const std::string kGrid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
const std::string kWelfare = kUiAnchors + "Anchor(Center)/UIRewardActivity/UIRewardActivity(Clone)";
const std::string kOpening = kUiAnchors + "Anchor(Center)/UIOpenServerActivity/UIOpenServerActivity(Clone)";

// What the shown not-reached marks under `root` paint in themselves, one a mark: their caption, and
// none for a mark drawn as a bare frame (the painter writes no caption in an outline).
std::vector<std::string> NotReachedMarks(const nlohmann::json& dump, const std::string& root) {
    std::vector<std::string> out;
    for (const auto& o : dump["objects"])
        if (o.value("sprite", std::string()) == "prize_not_yet" && o.value("activeInHierarchy", false) &&
            o.contains("rect") && layout_geometry::Under(o.value("path", ""), root))
            out.push_back(o.contains("outline") ? std::string() : o.value("caption", std::string()));
    return out;
}

TEST_P(PrizeMarksRoadTest, PrizesNotReached_MarkedAsNotYet) {
    const Screen s = GetParam();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const char* keep = std::getenv("PRIZE_MARKS_PICTURES");
    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
    const auto file = [&](const std::string& name, const char* ext) {
        return ((keep ? fs::path(keep) : dir) / (name + "-" + size + ext)).string();
    };
    const std::vector<std::pair<std::string, std::string>> pages = {
        {"rebate", kWelfare}, {"ranking", kWelfare}, {"wing", kOpening}};
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << "tap " << kGrid << "Reward 10\nwaitfor " << kWelfare << "/List/Grid/Button0 30\nwait 1\n"
           << "tap " << kWelfare << "/Tabs/Tab4 5\nwaittext 单笔充值100元宝 10\nwait 1\n"
           << "dump " << file("rebate", ".json") << "\npicture " << file("rebate", ".png") << "\n"
           << "tap " << kWelfare << "/Tabs/Tab5 5\nwaittext 羽翼排行第1名 10\nwait 1\n"
           << "dump " << file("ranking", ".json") << "\npicture " << file("ranking", ".png") << "\n"
           << "tap " << kWelfare << "/Close 5\nwait 1\n"
           << "tap " << kGrid << "SaleBag 10\nwaitfor " << kOpening << "/PanelFrame/BtnClose 30\nwait 1\n"
           << "tap " << kOpening << "/LeftTab/LeftList/Grid/LeftButton(Clone)[2] 5\nwait 2\n"
           << "dump " << file("wing", ".json") << "\npicture " << file("wing", ".png") << "\nquit\n";
    const ClientRun run = road.RunAt("prizemarks" + std::to_string(s.width), script.str(), 5000, 200000,
                                     s.width, s.height, {"--screenshot", (dir / "end.png").string()});
    ASSERT_FALSE(run.timedOut) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    ASSERT_TRUE(run.Printed("input script: quit"));
    for (const auto& [name, root] : pages) {
        std::ifstream in(file(name, ".json"));
        const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(dump.is_discarded()) << size << " " << name;
        const std::vector<std::string> marks = NotReachedMarks(dump, root);
        EXPECT_FALSE(marks.empty()) << size << " " << name << ": no prize shown as not reached";
        for (const std::string& caption : marks)
            EXPECT_EQ(caption, "未") << size << " " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PrizeMarksRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace prize_marks
