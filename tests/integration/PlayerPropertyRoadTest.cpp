#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

// The player's own figures as the local server changes them in play, read where the player reads
// them: each page moves at once to what the server now holds.
namespace player_property_road {

constexpr int kProperty = 12008;

struct Screen {
    int width, height;
};

void PrintTo(const Screen& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

// The cells of the data pack's row `id` of `table`.
std::vector<std::string> Row(const std::string& table, int id) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/ConfigFiles/" + table + ".txt");
    const std::string key = std::to_string(id) + "\t";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) != 0)
            continue;
        std::vector<std::string> cells;
        std::size_t at = 0;
        for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
            cells.push_back(line.substr(at, tab - at));
        cells.push_back(line.substr(at));
        return cells;
    }
    return {};
}

int Cell(const std::string& table, int id, std::size_t column) {
    const auto row = Row(table, id);
    return row.size() > column ? std::stoi(row[column]) : -1;
}

const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
// The bottom bar folded (when it shows open), then unfolded: its buttons are there to tap.
const std::string kBottomBarOpen =
    "tapif " + kBottom + "BottomBtn/Close\ntap " + kBottom + "HpMp/back\nwait 1\n";
const std::string kWindow = kUiAnchors + "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)/";
const std::string kSheet = kWindow + "Right/Attribute/";

struct Step {
    const char* name;
    std::string command;  // what the local server is told, with the sheet open
    // What the player reads after it, by path: the role's career picks the level's row.
    std::function<std::vector<std::pair<std::string, std::string>>(int career)> reads;
};

class PlayerPropertyRoadTest : public ::testing::TestWithParam<Screen> {};

// Experience over two levels, a blow, ingots spent and a PK value, with the character window held
// open meanwhile: what the new level brings (its HP and MP maxima, filled) reads in the window, the
// rest where it shows.
TEST_P(PlayerPropertyRoadTest, EachChangeTheServerMakes_MovesTheHudAndTheOpenSheetAtOnce) {
    const Screen c = GetParam();
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    // Levels 1 and 2 need 100 and 400: 500 ends both.
    const int toLevel3 = Cell("PlayerExpDef", 1, 1) + Cell("PlayerExpDef", 2, 1);
    const int level3Needs = Cell("PlayerExpDef", 3, 1);
    ASSERT_GT(toLevel3, 0);
    const auto maxima = [](int career) {
        return std::pair{Cell("PlayerPropertyDef", career * 1000 + 3, 3),
                         Cell("PlayerPropertyDef", career * 1000 + 3, 4)};
    };
    const std::vector<Step> steps{
        {"two levels", "exp " + std::to_string(toLevel3),
         [&](int career) -> std::vector<std::pair<std::string, std::string>> {
             const auto [hp, mp] = maxima(career);
             return {{kSheet + "Level", "3级"},
                     {kSheet + "Hp/Value", std::to_string(hp) + "/" + std::to_string(hp)},
                     {kSheet + "Mp/Value", std::to_string(mp) + "/" + std::to_string(mp)}};
         }},
        // The sheet shows HP as the last attribute update left it: the blow reads on the HUD.
        {"a blow", "hurt 30", [](int) { return std::vector<std::pair<std::string, std::string>>{}; }},
        {"ingots spent", "spend 20",
         [](int) -> std::vector<std::pair<std::string, std::string>> {
             return {{kSheet + "Money/Gold", "980"}};
         }},
        {"a PK value", "pk-value 120",
         [](int) -> std::vector<std::pair<std::string, std::string>> {
             return {{kSheet + "Pk", "120"}};
         }},
    };

    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    const auto at = [&](const std::string& file) { return (road.client.dataDir() / file).string(); };
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\nsettle 2\nwaittextgone 获得 [ 30\n"
           << kBottomBarOpen << "tap " << kBottom << "BottomBtn/GameObject/RoleButton 10\nwaitfor " << kSheet
           << "Level 30\n"
           << "wait 1\ndump " << at("open.json") << "\n";
    for (std::size_t i = 0; i < steps.size(); ++i)
        script << "settle 1.5\nanswered 3\ndump " << at("step" + std::to_string(i) + ".json") << "\n";
    script << "tap " << kWindow << "Right/Close 10\nwaitgone " << kSheet << "Level 10\nsettle 1\ndump "
           << at("hud.json") << "\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = roadPtr->RunAt("playerprop" + std::to_string(c.width), script.str(), 6000, 200000, c.width,
                             c.height, {"--set", "autoFight=false"});
        ended = true;
    });
    std::size_t told = 0;
    for (std::string mark = "open.json";
         told < steps.size() && AwaitFile(road.client.dataDir() / mark, ended);
         mark = "step" + std::to_string(told++) + ".json") {
        server.Command(steps[told].command);
        const std::string verb = steps[told].command.substr(0, steps[told].command.find(' '));
        if (server.WaitFor("ok " + verb, 5000).empty())
            break;
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_EQ(told, steps.size()) << OutputTail(run);
    const auto records = log.Of("send", kProperty);
    ASSERT_FALSE(records.empty());
    const int career = static_cast<int>(FrameLogFile::Int(records.back(), "career"));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const DumpTree page = road.Page("step" + std::to_string(i) + ".json");
        ASSERT_FALSE(page.tree.is_discarded()) << steps[i].name;
        for (const auto& [path, text] : steps[i].reads(career))
            EXPECT_EQ(page.Text(path), text) << "at " << size << " after " << steps[i].name << ": " << path;
    }
    // The window closed, the HUD reads the level, its experience and the blow against the new maximum.
    const DumpTree hud = road.Page("hud.json");
    const int hp = maxima(career).first;
    ASSERT_GT(hp, 30);
    for (const auto& [path, text] : std::vector<std::pair<std::string, std::string>>{
             {kUiAnchors + "Anchor(TopLeft)/HeadInfo/Level", "3"},
             {kBottom + "Exp/Value", "0/" + std::to_string(level3Needs)},
             {kBottom + "HpMp/hpValue", std::to_string((hp - 30) * 100 / hp) + "%"}})
        EXPECT_EQ(hud.Text(path), text) << "at " << size << " on the HUD: " << path;
    log.Finish(HasFailure());
}

// A guild founded through its window: the player's own head names it at once, and again at the
// role's next entry, from the record the server sends then.
TEST(PlayerGuildRoadTest, AGuildFounded_TheOwnHeadNamesIt_AtOnceAndAtTheNextEntry) {
    const std::string guild = kUiAnchors + "Anchor(Center)/UIGuild/UIGuild(Clone)/";
    const std::string head =
        "UIRootInstrance/UI Root/Camera/Anchor/HUDPanel/MainCharacterHead/panel/fac_name";
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad founding{server, {}};
    const auto at = [](const ScriptedRoad& road, const std::string& file) {
        return (road.client.dataDir() / file).string();
    };
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\nsettle 2\nwaittextgone 获得 [ 30\n"
           << kBottomBarOpen << "tap " << kBottom << "BottomBtn/GameObject/LeagueButton 20\nwaitfor " << guild
           << "Find/List/Scroll/Row 60\nwait 1\ntap " << guild << "Find/Create 30\ntap " << guild
           << "Find/CreateFace/Name 30\ntype Walkers\ntap " << guild
           << "Find/CreateFace/CreateBtn 30\nwaitfor " << guild << "Join/Info 60\nsettle 1\ntap " << guild
           << "Close 10\nwaitgone " << guild << "Close 10\nsettle 1.5\ndump " << at(founding, "founded.json")
           << "\nquit\n";
    const ClientRun first =
        founding.Run("guildhead", script.str(), 6000, 200000, {"--set", "autoFight=false"});
    ASSERT_TRUE(PlayedThrough(first));
    EXPECT_EQ(founding.Page("founded.json").Text(head), "<Walkers>") << "at once";

    ScriptedRoad entering{server, {}};
    const ClientRun second = entering.Run(
        "guildhead",
        "waitfor " + kBottom + "HpMp/back 120\nsettle 2\ndump " + at(entering, "entered.json") + "\nquit\n",
        6000, 200000, {"--set", "autoFight=false"});
    ASSERT_TRUE(PlayedThrough(second));
    EXPECT_EQ(entering.Page("entered.json").Text(head), "<Walkers>") << "at the next entry";
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayerPropertyRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace player_property_road
