#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "SpedClock.h"
#include "support/ShippedText.h"

namespace {

constexpr int kChief = 10001, kApothecary = 10002, kGuard = 10004, kEscortMaster = 103201;

std::string Text(int id) {
    return ShippedText(id);
}

// A cell of an NPC's row (1 the name, 5 the greeting, 10 the transfer name).
std::string NpcCell(int id, int column) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/ConfigFiles/NpcDef.txt");
    const std::string key = std::to_string(id) + "\t";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) != 0)
            continue;
        std::istringstream cells(line);
        std::string cell;
        for (int i = 0; i <= column && std::getline(cells, cell, '\t'); ++i) {
        }
        return cell;
    }
    return {};
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// The label a dump shows at `path`, empty when the object is not shown there.
std::string Shown(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* e = DumpEntry(dump, path);
    if (!e || !e->value("activeInHierarchy", false))
        return {};
    return e->value("label", "");
}

// Whether any shown floating message reads `text`.
bool MessageShown(const nlohmann::json& dump, const std::string& text) {
    for (const auto& e : dump["objects"])
        if (e.value("path", "").find("/UIMessage/") != std::string::npos &&
            e.value("activeInHierarchy", false) && e.value("label", "") == text)
            return true;
    return false;
}

const std::string kTalk = kUiAnchors + "Anchor(Center)/UINPCTalk/UINPCTalk(Clone)/";

}  // namespace

// The real client on the local server, as the demo plays it: auto play has the role fighting in
// town, so a player's first touch on an NPC only warns that a second one ends auto fight; the
// second opens the dialogue. The village chief's dialogue reads its greeting and lists its
// transfer at once (the daily task waiting at it is not listed there and takes nothing away);
// the apothecary's reads its greeting and offers its shop.
TEST(NpcTalkRoadTest, TownNpcs_ASecondTouchEndsAutoFight_TheDialogueReadsTheNpc) {
    DevServerProcess server(SpedServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string chief = NpcName(kChief), apothecary = NpcName(kApothecary);
    ASSERT_FALSE(chief.empty());
    ASSERT_FALSE(apothecary.empty());
    const auto dir = road.client.dataDir();
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\n"
           << "wait 8\n"
           << "tapunit " << chief << " 120\n"
           << "wait 1\n"
           << "dump " << (dir / "warned.json").string() << "\n"
           << "tapunit " << chief << " 30\n"
           << "waitfor " << kTalk << "Transfer/" << kGuard << "/Label 120\n"
           << "wait 1\n"
           << "dump " << (dir / "chief.json").string() << "\n"
           << "picture " << (dir / "chief.png").string() << "\n"
           << "tap " << kTalk
           << "Close 30\n"
           // Auto play takes up the fight again while the dialogue shows.
           << "wait 3\n"
           << "tapunit " << apothecary << " 60\n"
           << "wait 1\n"
           << "tapunit " << apothecary << " 30\n"
           << "waitfor " << kTalk << "Func/TopLeft/Npc_Accessories 120\n"
           << "wait 1\n"
           << "dump " << (dir / "apothecary.json").string() << "\n"
           << "quit\n";
    const ClientRun run =
        road.Run("npctalk", script.str(), 9000, 300000, {"--screenshot", (dir / "end.png").string()});
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;

    // The first touch: the warning, and no dialogue yet.
    const nlohmann::json warned = ReadJson(dir / "warned.json");
    ASSERT_TRUE(warned.is_object()) << run.output;
    EXPECT_TRUE(MessageShown(warned, Text(1011127)));
    EXPECT_EQ(Shown(warned, kTalk + "Title"), "");

    // The chief: its name, its greeting (not a task's bare talk id) and its transfer to the guard.
    const nlohmann::json talk = ReadJson(dir / "chief.json");
    ASSERT_TRUE(talk.is_object()) << run.output;
    EXPECT_EQ(Shown(talk, kTalk + "Title"), chief);
    EXPECT_EQ(Shown(talk, kTalk + "Talk"), NpcCell(kChief, 5));
    EXPECT_EQ(Shown(talk, kTalk + "Transfer/" + std::to_string(kGuard) + "/Label"),
              "[u]" + NpcCell(kGuard, 10));
    EXPECT_EQ(NpcCell(kGuard, 10), "城门守卫");
    EXPECT_EQ(Shown(talk, kTalk + "Transfer/Heading"), Text(302601001)) << "the list says its entries send";

    // The apothecary: its greeting and its shop service.
    const nlohmann::json shop = ReadJson(dir / "apothecary.json");
    ASSERT_TRUE(shop.is_object()) << run.output;
    EXPECT_EQ(Shown(shop, kTalk + "Title"), apothecary);
    EXPECT_EQ(Shown(shop, kTalk + "Talk"), NpcCell(kApothecary, 5));
    EXPECT_EQ(Shown(shop, kTalk + "Func/TopLeft/Npc_Accessories"), "[u]" + Text(302601002) + "[/u]");
}

// The escort master's touch opens the escort window (it has no dialogue of its own), whose
// buttons say what they do.
TEST(NpcTalkRoadTest, EscortMaster_OpensTheEscortWindow_ItsButtonsRead) {
    DevServerProcess server(SpedServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string master = NpcName(kEscortMaster);
    ASSERT_FALSE(master.empty());
    const auto dir = road.client.dataDir();
    const std::string carriage = kUiAnchors + "Anchor(Center)/UICarriage/UICarriage(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 6\n"
           // Born beside it, the master stands under the HUD's bottom bar: a few steps away.
           << "move 0.7 -0.7\nwait 1.5\nstop\nwait 1\n"
           << "tapunit " << master << " 60\n"
           << "wait 1\n"
           << "tapunit " << master << " 30\n"
           << "waitfor " << carriage << "Carriage/Btn 120\n"
           << "wait 1\n"
           << "dump " << (dir / "escort.json").string() << "\n"
           << "quit\n";
    const ClientRun run = road.Run("escort", script.str(), 6000, 300000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    const nlohmann::json dump = ReadJson(dir / "escort.json");
    ASSERT_TRUE(dump.is_object()) << run.output;
    EXPECT_FALSE(Shown(dump, carriage + "Carriage/Desc").empty());
    EXPECT_EQ(Shown(dump, carriage + "Carriage/Btn/Label"), Text(302601006));
    EXPECT_EQ(Shown(dump, carriage + "PanelFrame/BtnClose/Caption"), Text(1090033));
    EXPECT_EQ(Shown(dump, carriage + "Carriage/RuleBtn/Caption"), Text(1091303));
}

// A player in peace mode tapped and auto fight then switched on: the fight refuses the player in
// words and, with no monster near in town, lets it go: the target panel that showed it closes
// instead of going on naming a target that nothing attacks.
TEST(NpcTalkRoadTest, APlayerTappedInPeace_AutoFightSaysWhy_AndLetsItGo) {
    DevServerProcess server(SpedServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    const std::string other = "路人甲", head = kUiAnchors + "Anchor(Top)/OtherHeadInfo";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "settle 2\nwaittextgone 获得 [ 30\n"
           << "tapunit " << other << " 60\n"
           << "wait 1\n"
           << "dump " << (dir / "chosen.json").string() << "\n"
           << "tap " << kUiAnchors << "Anchor(BottomRight)/RightButtons/GJ(Button) 10\n"
           << "wait 1\n"
           << "dump " << (dir / "refused.json").string() << "\n"
           << "quit\n";
    ClientRun run;
    std::thread player([&] {
        run = road.Run("peacetap", script.str(), 6000, 240000, {"--set", "autoFight=false"});
    });
    if (server.WaitForCount("recv game 25007", 1, 120000) >= 1)
        server.Command("add-player " + other);
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    const nlohmann::json chosen = ReadJson(dir / "chosen.json"), refused = ReadJson(dir / "refused.json");
    ASSERT_TRUE(chosen.is_object() && refused.is_object()) << run.output;
    EXPECT_EQ(Shown(chosen, head + "/Name"), other) << "the tap chose the player";
    EXPECT_TRUE(MessageShown(refused, "当前模式下不可攻击该玩家"));
    const nlohmann::json* panel = DumpEntry(refused, head);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->value("activeInHierarchy", true)) << "the refused player still shown as the target";
}
