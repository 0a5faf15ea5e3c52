#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/block_12xxx.pb.h"
#include "support/LayoutHeads.h"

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

struct Screen {
    int width, height;
};

void PrintTo(const Screen& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

using Box = std::array<float, 4>;
using Order = std::pair<std::array<float, 3>, std::size_t>;

struct Part {
    std::string path;
    Box box;
    Order order;
};

// The painted parts of the count under `view`, each with its box and its place in the draw order.
std::vector<Part> CountParts(const DumpTree& page, const std::string& view) {
    std::vector<Part> out;
    const auto& objects = page.tree["objects"];
    for (std::size_t k = 0; k < objects.size(); ++k) {
        const auto& e = objects[k];
        const std::string p = e.value("path", "");
        if (p.rfind(view + "/", 0) != 0 ||
            (e.value("label", std::string()).empty() && e.value("sprite", std::string()).empty()))
            continue;
        if (const auto box = ShownRect(page.tree, p))
            out.push_back({p.substr(view.size() + 1), *box, layout_heads::OrderOf(e, k)});
    }
    return out;
}

// What the count hides of what lies under `under` (the bag's window, or the main view's anchors):
// each shown text and each control's touch area that one of its parts is painted over, and each
// control whose tap the count takes. The names over the world's units and a touch area as large as
// the screen (a catcher, the world) are no part of a page.
std::vector<std::string> HiddenByTheCount(const DumpTree& page, const std::string& view,
                                          const std::string& under) {
    const auto count = CountParts(page, view);
    const float sw = page.tree["screen"][0].get<float>(), sh = page.tree["screen"][1].get<float>();
    std::vector<std::string> out;
    const auto& objects = page.tree["objects"];
    for (std::size_t k = 0; k < objects.size(); ++k) {
        const auto& e = objects[k];
        const std::string p = e.value("path", "");
        if (p.rfind(under, 0) != 0 || p.rfind(view, 0) == 0 || p.find("/HUDPanel/") != std::string::npos ||
            !e.value("activeInHierarchy", false) || e.value("alpha", 1.0f) < 0.1f)
            continue;
        std::vector<std::pair<std::string, Box>> boxes;
        if (!e.value("label", std::string()).empty())
            if (const auto r = ShownRect(page.tree, p))
                boxes.emplace_back("\"" + e.value("label", std::string()) + "\"", *r);
        if (e.value("hears", false) && e.contains("tap")) {
            const auto& t = e["tap"];
            const Box tap{t[0].get<float>(), t[1].get<float>(), t[2].get<float>(), t[3].get<float>()};
            if (tap[2] - tap[0] < 0.6f * sw && tap[3] - tap[1] < 0.6f * sh)
                boxes.emplace_back("its touch area", tap);
            if (e.value("hit", std::string()).rfind(view, 0) == 0)
                out.push_back(p.substr(under.size()) + ": its tap reaches " + e.value("hit", std::string()));
        }
        const Order order = layout_heads::OrderOf(e, k);
        for (const auto& [what, box] : boxes)
            for (const Part& c : count)
                if (c.order > order && RectsMeet(box, c.box))
                    out.push_back(c.path + " is painted over " + p.substr(under.size()) + " (" + what + ")");
    }
    return out;
}

class CombatPowerOverAWindowTest : public ::testing::TestWithParam<Screen> {};

// The combat power rises first with the bag open (a piece worn from it, as a player does): nothing of
// the count is painted over a word, a figure or a control of the bag, and every control of the bag
// takes its own tap. Then, the bag closed, it rises again on the main view, where the count stands
// clear of every button and text, the map's name among them.
TEST_P(CombatPowerOverAWindowTest, TheCount_OverTheMainViewAndTheOpenBag_HidesNothingOfEither) {
    const Screen c = GetParam();
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string bag = kUiAnchors + "Anchor(Center)/UIBagPanel/";
    const std::string view = kUiAnchors + "Anchor(Center)/FightingChange";
    const std::string value = view + "/FightingChange(Clone)/Value";
    const auto at = [&](const std::string& file) { return (road.client.dataDir() / file).string(); };
    // ROAD_PICTURES=DIR keeps a picture of each page as it counts.
    const char* pictures = std::getenv("ROAD_PICTURES");
    const auto picture = [&](const std::string& page) {
        return pictures ? "picture " + std::string(pictures) + "/fightcount-" + page + "-" + size + ".png\n"
                        : std::string();
    };
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\nwait 2\n"
           << "tap " << bottom << "HpMp/back\nwait 1\ntap " << bottom << "BottomBtn/GameObject/BagButton 10\n"
           << "waitfor " << bag << "UIBagPanel(Clone) 30\nwait 1\ndump " << at("open.json") << "\n"
           << "waitfor " << value << " 60\nwait 0.5\ndump " << at("bag.json") << "\n"
           << picture("bag") << "tap " << bag << "UIBagPanel(Clone)/Top/Close 10\nwaitgone " << value
           << " 30\nwait 1\ndump " << at("plain.json") << "\n"
           << "waitfor " << value << " 60\nwait 0.5\ndump " << at("hud.json") << "\n"
           << picture("hud") << "quit\n";
    std::vector<std::string> extra{"--set", "autoFight=false"};
    if (pictures)
        extra.insert(extra.end(), {"--screenshot", at("end.png")});
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = roadPtr->RunAt("fightbag" + std::to_string(c.width), script.str(), 6000, 200000, c.width,
                             c.height, extra);
        ended = true;
    });
    int pushed = 0;
    for (const char* mark : {"open.json", "plain.json"}) {
        if (!AwaitFile(road.client.dataDir() / mark, ended))
            break;
        const auto records = log.Of("send", kProperty);
        if (records.empty())
            break;
        server.PushGame(kFightUpdate, RiseOf(records.back(), kRise * ++pushed));
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_EQ(pushed, 2);
    for (const auto& [file, under] : {std::pair{std::string("hud.json"), kUiAnchors + "Anchor("},
                                      std::pair{std::string("bag.json"), bag}}) {
        const DumpTree page = road.Page(file);
        ASSERT_FALSE(page.tree.is_discarded()) << file;
        EXPECT_TRUE(page.Shown(value) && !page.Text(value).empty())
            << "at " << size << " no count in " << file;
        for (const std::string& f : HiddenByTheCount(page, view, under))
            ADD_FAILURE() << "at " << size << " in " << file << " the count's " << f;
    }
    log.Finish(HasFailure());
}

INSTANTIATE_TEST_SUITE_P(Screens, CombatPowerOverAWindowTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace combat_power_road
