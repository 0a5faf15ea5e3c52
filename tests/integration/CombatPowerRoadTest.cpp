#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/block_12xxx.pb.h"

namespace combat_power_road {

constexpr int kEnterMap = 25007;
constexpr int kProperty = 12008;
constexpr int kFightUpdate = 12009;
constexpr int kRise = 1234;

// The server's fight update as it follows the full record: every fight property the record had,
// and the combat power raised.
ProtoNetWorkMessage::gs2c_player_fight_property RiseOf(const nlohmann::json& record, int rise) {
    ProtoNetWorkMessage::gs2c_player_fight_property update;
    const auto* descriptor = update.GetDescriptor();
    const auto* reflection = update.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const auto* field = descriptor->field(i);
        if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32)
            reflection->SetInt32(&update, field,
                                 static_cast<std::int32_t>(FrameLogFile::Int(record, field->name().c_str())));
    }
    update.set_fight(update.fight() + rise);
    return update;
}

// A fight update the local server pushes with a higher combat power, once the player is in the
// world: the combat-power window opens from its layout and counts up from the old value to the
// new one, the rise beside it.
TEST(CombatPowerRoadTest, PushedFightRise_OpensTheCountWindow_CountsToTheNewValue) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    // The window names its object after its layout.
    const std::string view = kUiAnchors + "Anchor(Center)/FightingChange/FightingChange(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "waitfor " << view << "Value 60\n"
           << "wait 0.8\n"
           << "quit\n";
    ClientRun run;
    std::thread player([&] { run = roadPtr->Run("fightrise", script.str(), 4000, 200000); });
    long long before = -1;
    if (server.WaitForCount("recv game " + std::to_string(kEnterMap), 1, 120000) >= 1) {
        std::this_thread::sleep_for(std::chrono::seconds(8));
        const auto records = log.Of("send", kProperty);
        if (!records.empty()) {
            before = FrameLogFile::Int(records.back(), "fight");
            server.PushGame(kFightUpdate, RiseOf(records.back(), kRise));
        }
    }
    player.join();
    ASSERT_GE(before, 0) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    ASSERT_EQ(log.Of("send", kFightUpdate).size(), 1u);

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::string value, add;
    bool shown = false;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path == view + "Value") {
            value = e.value("label", std::string());
            shown = e.value("activeInHierarchy", false);
        }
        if (path == view + "Add")
            add = e.value("label", std::string());
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(add, "+" + std::to_string(kRise));
    // Counting: a step past the old value, at most the new one.
    ASSERT_FALSE(value.empty());
    const long long counted = std::stoll(value);
    EXPECT_GT(counted, before);
    EXPECT_LE(counted, before + kRise);
    log.Finish(HasFailure());
}

// A role enters with no weapon and still has a combat power, not 0. A sword comes into the bag, the
// offer to wear it shows, and once it is worn the server's fight update brings the higher power,
// which the HUD reads.
TEST(CombatPowerRoadTest, ASwordWorn_TheHudReadsTheServersNewCombatPower) {
    constexpr int kSword = 10010004;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), {"--start-weapon", "0"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    const std::string offer = kUiAnchors + "Anchor(BottomRight)/UIEquipmentTips/UIEquipmentTips(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "waitfor " << offer << "GameObject/EquipBtn 60\n"
           << "wait 1\n"
           << "tap " << offer << "GameObject/EquipBtn 10\n"
           << "wait 3\n"
           << "quit\n";
    ClientRun run;
    std::thread player([&] {
        run = roadPtr->Run("fightsword", script.str(), 4000, 200000,
                           {"--set", "autoPlay=false", "--set", "autoLogin=true"});
    });
    if (server.WaitForCount("recv game " + std::to_string(kEnterMap), 1, 120000) >= 1) {
        std::this_thread::sleep_for(std::chrono::seconds(5));
        // The sword comes into the bag as a reward brings it: the offer follows.
        server.Command("give " + std::to_string(kSword));
    }
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    const auto entry = log.Of("send", kProperty);
    ASSERT_FALSE(entry.empty());
    const long long atEntry = FrameLogFile::Int(entry.back(), "fight");
    EXPECT_GT(atEntry, 0) << "a role's own attributes make a combat power";
    const auto updates = log.Of("send", kFightUpdate);
    ASSERT_FALSE(updates.empty()) << "wearing the sword moved the combat power";
    const long long worn = FrameLogFile::Int(updates.back(), "fight");
    EXPECT_GT(worn, atEntry);
    EXPECT_GT(FrameLogFile::Int(updates.back(), "phy_attack_top"),
              FrameLogFile::Int(entry.back(), "phy_attack_top"))
        << "the sword's attack is counted";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::string hud;
    const std::string label = "/HeadInfo/Fight";
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.size() > label.size() &&
            path.compare(path.size() - label.size(), label.size(), label) == 0 &&
            e.value("activeInHierarchy", false))
            hud = e.value("label", std::string());
    }
    EXPECT_EQ(hud, std::to_string(worn)) << "the HUD's 战力";
    log.Finish(HasFailure());
}

}  // namespace combat_power_road
