/*
 * Runs the real client against a local dev server to check that a refused equip request shows up
 * on both sides. An input script drives the character window and writes a UI dump midway; the
 * server's messages are read back through the frame log. The checks then compare three sources:
 * the client's printed output, the logged messages, and the UI dumps. The log has to exist before
 * the server, whose arguments come from it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace wear_refused_road {

constexpr int kEquip = 17004, kSystemLine = 15007;

// A level-1 role finds a level-10 copper ring in the character window's list for its empty ring
// slot (the list looks at the career, not the level) and asks to wear it: the local server refuses
// and the player reads why, as a floating line, while the slot stays empty.
TEST(WearRefusedRoadTest, ARingAboveTheRolesLevel_IsRefused_AndThePlayerReadsWhy) {
    constexpr int kCopperRing = 10090001;
    constexpr int kLevelTooLow = 9640003;
    const std::string why = "等级不足，无法穿戴";
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), {"--start-items", std::to_string(kCopperRing) + ",1"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string window = kUiAnchors + "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)/";
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    // Steps run in order: list.json is dumped before the button is tapped, so it holds the list as
    // offered, not the state after the refusal.
    script << "waitfor " << bottom << "HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << bottom << "HpMp/back\n"
           << "wait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/RoleButton 10\n"
           << "waitfor " << window << "Left/Equip/LeftRing 30\n"
           << "wait 1\n"
           << "tap " << window << "Left/Equip/LeftRing\n"
           << "waitfor " << window << "Left/ChangeObj/Button 10\n"
           << "wait 1\n"
           << "dump " << (dir / "list.json").string() << "\n"
           << "tap " << window << "Left/ChangeObj/Button\n"
           << "waittext " << why << " 10\n"
           << "picture " << (dir / "refused.png").string() << "\n"
           << "wait 1\n"
           << "quit\n";
    const ClientRun run = road.Run(
        "wearrefused", script.str(), 5000, 200000,
        {"--set", "autoPlay=false", "--set", "autoLogin=true", "--screenshot", (dir / "end.png").string()});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << OutputTail(run);
    EXPECT_FALSE(run.Printed("was not shown")) << "the refusal's reason is read on the screen\n"
                                               << OutputTail(run);

    // The list offers the ring under a button that says what it does.
    std::ifstream in(dir / "list.json");
    // With exceptions turned off, a missing or malformed dump parses to a discarded value instead
    // of throwing out of the test.
    const DumpTree list{nlohmann::json::parse(in, nullptr, false)};
    EXPECT_EQ(list.Text(window + "Left/ChangeObj/Scroll View/Grid/ChangeItem/IconName"), "铜戒指");
    EXPECT_EQ(list.Text(window + "Left/ChangeObj/Button/Label"), "装备");

    // Directions are the server's: "recv" is what the client asked, "send" what the server
    // answered. The count is asserted first because asked[0] is read next.
    const auto asked = log.Of("recv", kEquip);
    ASSERT_EQ(asked.size(), 1u) << "the ring asked to be worn";
    EXPECT_EQ(FrameLogFile::Int(asked[0], "part"), 4) << "on the left ring part";
    EXPECT_TRUE(log.Of("send", 17006).empty()) << "nothing was worn";
    bool told = false;
    // Both conditions must hold on one message: display_type 1 and an argument whose language_id
    // is 9640003. A message without args adds nothing, and one match keeps told true.
    for (const auto& line : log.Of("send", kSystemLine))
        for (const auto& arg : line.value("args", nlohmann::json::array()))
            told = told || (FrameLogFile::Int(line, "display_type") == 1 &&
                            FrameLogFile::Int(arg, "language_id") == kLevelTooLow);
    EXPECT_TRUE(told) << "the refusal's floating line carries its reason";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const nlohmann::json* slot = DumpEntry(tree, window + "Left/Equip/LeftRing/good");
    // A missing entry, an inactive one or an empty caption each count as an empty slot.
    EXPECT_TRUE(!slot || !slot->value("activeInHierarchy", false) ||
                slot->value("caption", std::string()).empty())
        << "the ring slot stays empty";
    // Comes last so that HasFailure covers the checks above.
    log.Finish(HasFailure());
}

}  // namespace wear_refused_road
