/*
 * Opens one NPC's talk in the client at two screen sizes and checks the mark before each entry. A
 * single script taps the unit, dumps the talk and quits; the test then scans the dump by path
 * instead of looking up fixed entries, so the talk may list any number of them above zero.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "WalkJudge.h"

namespace npc_function_marks {

const std::string kTalk = walk::Root("UINPCTalk");

struct Screen {
    int width, height;
};

class NpcFunctionMarksRoadTest : public ::testing::TestWithParam<Screen> {};

// The potion seller's talk lists what he does (买卖), each entry led by a pointer that reads as one
// (▶): an empty yellow square stood before it, read as a box to tick.
TEST_P(NpcFunctionMarksRoadTest, ThePotionSellersEntries_AreLedByAPointer_NotABox) {
    const Screen s = GetParam();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
    // WALK_PICTURES=DIR keeps a picture of the talk.
    const char* pictures = std::getenv("WALK_PICTURES");
    std::ostringstream script;
    script << "waitfor " << kUiAnchors
           << "Anchor(Bottom)/HpMp/back 120\nwait 3\ntapunit 药店老板 30\ntapunit 药店老板 5\n"
           << "waittext 买卖 30\nwait 1\ndump " << (dir / "talk.json").string() << "\n"
           << (pictures
                   ? "picture " +
                         (std::filesystem::path(pictures) / ("UINPCTalk-" + size + ".png")).string() + "\n"
                   : std::string())
           << "quit\n";
    // Only the width goes into the run's name, so screens added to the suite need different widths
    // to keep their names apart.
    const ClientRun run =
        road.RunAt("npcmarks" + std::to_string(s.width), script.str(), 4000, 150000, s.width, s.height,
                   pictures ? std::vector<std::string>{"--screenshot", (dir / "end.png").string()}
                            : std::vector<std::string>{});
    ASSERT_TRUE(PlayedThrough(run));
    const DumpTree t = road.Page("talk.json");
    int entries = 0;
    for (const auto& o : t.tree["objects"]) {
        const std::string p = o.value("path", "");
        // Keeps the shown marks below the talk's root; an object without the active flag counts as
        // hidden.
        if (p.rfind(kTalk, 0) != 0 || !p.ends_with("/Deco") || !o.value("activeInHierarchy", false))
            continue;
        ++entries;
        EXPECT_FALSE(o.contains("outline")) << size << ": " << p << " is drawn as an empty frame";
        // A mark without a caption reads as an empty string and fails here.
        EXPECT_EQ(o.value("caption", std::string()), "\u25b6") << size << ": " << p;
    }
    // Without this count a talk with no marks would pass, as the loop would have checked nothing.
    EXPECT_GE(entries, 1) << size << ": the talk lists no entry";
}

INSTANTIATE_TEST_SUITE_P(Screens, NpcFunctionMarksRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}), [](const auto& info) {
                             // Gives suffixes such as 2340x1080; gtest accepts only letters,
                             // digits and underscores here, and each must be unique.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace npc_function_marks
