#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/MessageId.h"
#include "protocol/block_21xxx.pb.h"

// The HUD and window parts that only their layouts bring into play, driven by the real client
// against the local server: the map window's exit list and the fly-shoe button of the route it
// starts, the summoned boss's button, and the bag window's paged warehouse.
namespace placed_parts_road {

namespace P = ProtoNetWorkMessage;
constexpr int kShoes = static_cast<int>(P::GameCode::cmd_c2gs_pre_transfer_shoes);
constexpr int kShoesAnswer = static_cast<int>(P::GameCode::cmd_gs2c_pre_transfer_shoes);
constexpr int kChangeMap = static_cast<int>(P::GameCode::cmd_gs2c_change_map);
constexpr int kMove = static_cast<int>(P::GameCode::cmd_c2gs_player_move);
constexpr int kSummon = static_cast<int>(P::GameCode::cmd_gs2c_call_boss_info);
constexpr int kBagSort = static_cast<int>(P::GameCode::cmd_c2gs_bag_sort);
// The town's one portal leads to the field; ring 3 of the data pack is the transmit ring.
constexpr int kTown = 1001;
constexpr int kField = 1002;
constexpr int kTownPortal = 1;
constexpr int kTransmitRing = 3;

const std::string kMain = kUiAnchors + "Anchor(Center)/UIMain/UIMain(Clone)/";
const std::string kMapWindow = kUiAnchors + "Anchor(Center)/UIMap/UIMap(Clone)/";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
const std::string kBag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";

std::string Tail(const std::string& output) {
    return output.substr(output.size() > 5000 ? output.size() - 5000 : 0);
}

// The dumped objects under `prefix`, by path.
std::vector<nlohmann::json> Under(const nlohmann::json& tree, const std::string& prefix) {
    std::vector<nlohmann::json> out;
    if (!tree.is_discarded())
        for (const auto& e : tree["objects"])
            if (e.value("path", "").rfind(prefix, 0) == 0)
                out.push_back(e);
    return out;
}

nlohmann::json At(const nlohmann::json& tree, const std::string& path) {
    for (const auto& e : Under(tree, path))
        if (e.value("path", "") == path)
            return e;
    return nlohmann::json::object();
}

// The map window opened from the minimap, the exit list dropped down and its one entry picked:
// the player walks to the town's portal, and the fly-shoe button rides in with the route.
std::string PickTheExitThenFly() {
    std::ostringstream s;
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
      << "wait 2\n"
      << "tap " << kUiAnchors << "Anchor(TopRight)/Map/Map 10\n"
      << "waitfor " << kMapWindow << "CurrentMapObj/GoTo 20\n"
      << "wait 1\n"
      << "tap " << kMapWindow << "CurrentMapObj/GoTo 10\n"
      << "waitfor " << kMapWindow << "CurrentMapObj/GoTo/Drop-down List/0 10\n"
      << "tap " << kMapWindow << "CurrentMapObj/GoTo/Drop-down List/0 10\n"
      << "tap " << kMapWindow << "Close 10\n"
      << "wait 1\n"
      << "tap " << kMain << "FindWay/FlyBtn 10\n"
      << "wait 6\nquit\n";
    return s.str();
}

// With the transmit ring, the pick walks toward the portal, the button flies there: the shoes
// carry the route's map, the portal's place and the portal as the reason, and the client arrives.
TEST(PlacedPartsRoadTest, MapExitList_WalksThere_FlyShoeButtonJumpsToTheRouteTarget) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), {"--lit-rings", std::to_string(kTransmitRing)});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const ClientRun run = road.Run("flyshoe", PickTheExitThenFly(), 6000, 200000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << Tail(run.output);
    EXPECT_TRUE(run.Printed("auto play: routing") || !log.Of("recv", kMove).empty()) << Tail(run.output);

    const auto shoes = log.Of("recv", kShoes);
    ASSERT_EQ(shoes.size(), 1u) << Tail(run.output);
    EXPECT_EQ(shoes[0].value("map_data_id", 0), kTown);
    EXPECT_EQ(shoes[0].value("x", 0), 90 * 100000);
    EXPECT_EQ(shoes[0].value("y", 0), 10 * 100000);
    EXPECT_EQ(shoes[0].value("use_type", 0), 3) << "the portal is the jump's reason";
    EXPECT_EQ(shoes[0].value("use_id", 0), kTownPortal);
    const auto answers = log.Of("send", kShoesAnswer);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(answers[0], "ret_code"), 0);
    EXPECT_FALSE(log.Of("send", kChangeMap).empty()) << Tail(run.output);
    // The entry's arrival, then the jump's.
    std::size_t arrivals = 0;
    for (std::size_t at = run.output.find("arrived on map"); at != std::string::npos;
         at = run.output.find("arrived on map", at + 1))
        ++arrivals;
    EXPECT_GE(arrivals, 2u) << Tail(run.output);
    log.Finish(HasFailure());
}

// Without the ring the same tap sends nothing and tells the player the ring's level.
TEST(PlacedPartsRoadTest, FlyShoeButtonWithoutTheTransmitRing_SaysWhenItOpens) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    std::string script = PickTheExitThenFly();
    script.replace(script.find("wait 6\nquit\n"), std::string::npos, "waittext 级开启传送 10\nquit\n");
    const ClientRun run = road.Run("noshoe", script, 6000, 200000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << Tail(run.output);
    EXPECT_FALSE(run.Printed("did not appear")) << Tail(run.output);
    EXPECT_TRUE(log.Of("recv", kShoes).empty());
    log.Finish(HasFailure());
}

}  // namespace placed_parts_road

namespace placed_parts_road {

// A boss summoned on the field while the player stands in town: the summon button shows on the
// main view, its dialog names the boss, and its OK flies there with the transfer shoes.
TEST(PlacedPartsRoadTest, SummonedBoss_ButtonShows_ItsDialogFliesToTheBoss) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), {"--lit-rings", std::to_string(kTransmitRing)});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "waitfor " << kMain << "Summon 60\n"
           << "wait 1\n"
           << "tap " << kMain << "Summon 10\n"
           << "waittext 半兽勇士已被召唤 10\n"
           << "tap " << kHint << "Right 10\n"
           << "wait 6\nquit\n";
    ClientRun run;
    std::thread player([&] { run = roadPtr->Run("summon", script.str(), 6000, 200000); });
    bool pushed = false;
    if (server.WaitForCount("recv game 25007", 1, 120000) >= 1) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        P::gs2c_call_boss_info notice;
        notice.set_monster_id(20003);
        notice.set_type(1);
        notice.set_left_time(600);
        notice.set_map_data_id(kField);
        notice.set_line_id(1);
        notice.set_x(110 * 100000);
        notice.set_y(90 * 100000);
        server.PushGame(kSummon, notice);
        pushed = true;
    }
    player.join();
    ASSERT_TRUE(pushed);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << Tail(run.output);
    EXPECT_FALSE(run.Printed("did not appear")) << Tail(run.output);
    const auto shoes = log.Of("recv", kShoes);
    ASSERT_EQ(shoes.size(), 1u) << Tail(run.output);
    EXPECT_EQ(shoes[0].value("map_data_id", 0), kField);
    EXPECT_EQ(shoes[0].value("x", 0), 110 * 100000);
    EXPECT_EQ(shoes[0].value("y", 0), 90 * 100000);
    EXPECT_EQ(shoes[0].value("use_type", 0), 7);
    EXPECT_EQ(shoes[0].value("line_id", 0), 1);
    bool onTheField = false;
    for (const auto& change : log.Of("send", kChangeMap))
        onTheField = onTheField || change.value("map_id", 0LL) == kField;
    EXPECT_TRUE(onTheField) << Tail(run.output);
    log.Finish(HasFailure());
}

}  // namespace placed_parts_road

namespace placed_parts_road {

// The bag window's left side turns to the warehouse in pages of 20: a tap on the bag's potions
// puts them away into the first cell of the page and the count reads "1/50"; the
// warehouse's own sort asks the server to sort the warehouse and starts its ten-second wait; a
// swipe to the left that starts on the stored potions turns to the second page, which is empty.
TEST(PlacedPartsRoadTest, BagWindowWarehousePage_TakesTheBagsItems_SortsTheWarehouse_SwipesToPage2) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string house = kBag + "Left/WHousePanel/";
    const std::filesystem::path firstPage = road.client.dataDir() / "page1.json";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << bottom << "HpMp/back\n"
           << "wait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/BagButton 10\n"
           << "waitfor " << kBag << "PackagePanel/Scroll/Grid/Box_1/PackageItem_0/Icon 30\n"
           << "wait 1\n"
           << "tap " << kBag << "Left/Character/WHouseBtn 10\n"
           << "waitfor " << house << "Scroll/Grid/Box_1/PackageItem_19 10\n"
           << "wait 1\n"
           << "tap " << kBag << "PackagePanel/Scroll/Grid/Box_1/PackageItem_0/Icon 10\n"
           << "waittext 1/50 10\n"
           << "tap " << house << "Sort 10\n"
           << "wait 2\n"
           << "dump " << firstPage.string() << "\n"
           << "drag " << house << "Scroll/Grid/Box_1/PackageItem_0 -300 0\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("whouse", script.str(), 5000, 200000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << Tail(run.output);
    EXPECT_FALSE(run.Printed("did not appear")) << Tail(run.output);

    const auto put = log.Of("recv", static_cast<int>(P::GameCode::cmd_c2gs_bag_to_warehouse));
    ASSERT_EQ(put.size(), 1u) << Tail(run.output);
    EXPECT_EQ(FrameLogFile::Int(put[0], "index"), 0);
    const auto sorts = log.Of("recv", kBagSort);
    ASSERT_EQ(sorts.size(), 1u) << Tail(run.output);
    EXPECT_EQ(sorts[0].value("type", 0), 2) << "the warehouse, not the bag";

    std::ifstream firstIn(firstPage);
    const nlohmann::json tree = nlohmann::json::parse(firstIn, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    EXPECT_FALSE(At(tree, kBag + "Left/Character").value("active", true)) << "the panel takes its place";
    EXPECT_EQ(At(tree, house + "Num").value("label", std::string()), "1/50");
    int cells = 0;
    for (const auto& e : Under(tree, house + "Scroll/Grid/Box_1/PackageItem_"))
        cells += e.value("path", "").find('/', (house + "Scroll/Grid/Box_1/").size()) == std::string::npos;
    EXPECT_EQ(cells, 20);
    EXPECT_FALSE(
        At(tree, house + "Scroll/Grid/Box_1/PackageItem_0/Icon").value("sprite", std::string()).empty());
    EXPECT_TRUE(
        At(tree, house + "Scroll/Grid/Box_1/PackageItem_1/Icon").value("sprite", std::string()).empty());
    // Counting down from ten, in red.
    const std::string wait = At(tree, house + "Sort/Label").value("label", std::string());
    EXPECT_NE(wait.find_first_of("0123456789"), std::string::npos) << wait;
    EXPECT_EQ(wait.find("整理"), std::string::npos) << wait;

    // After the swipe: the page marker on the second page, whose first cell stands empty.
    const nlohmann::json turned = road.ReadDump();
    ASSERT_FALSE(turned.is_discarded()) << run.output;
    // A mark drawn whole has its box and no alpha in the dump; a faded one draws nothing.
    const auto drawn = [&](const std::string& mark) {
        const nlohmann::json e = At(turned, house + "Pages/" + mark + "/On");
        return e.contains("rect") && e.value("alpha", 1.0) > 0.99;
    };
    EXPECT_FALSE(drawn("P1")) << Tail(run.output);
    EXPECT_TRUE(drawn("P2")) << "the page turned\n" << At(turned, house + "Pages/P2/On").dump();
    EXPECT_TRUE(
        At(turned, house + "Scroll/Grid/Box_1/PackageItem_0/Icon").value("sprite", std::string("?")).empty());
    log.Finish(HasFailure());
}

}  // namespace placed_parts_road

namespace placed_parts_road {

const std::string kHub = kUiAnchors + "Anchor(Center)/UIWorldBoss/UIWorldBoss(Clone)/";
const std::string kLeader = kHub + "RightContent/LeaderBoss/OtherInfos/";
const std::string kBossHome = kUiAnchors + "Anchor(TopLeft)/UIBossHome/UIBossHome(Clone)/Left/";

// Boss-home time bought on the leader tab takes the client into the boss home, whose overlay holds
// the boss list; the panel slides out and back; its team tab shows the member page in the list's
// place (the script waits for it), and a second press closes the HUD's windows and opens the team
// window. The boss fights the newcomer meanwhile: the second press comes before its death.
TEST(PlacedPartsRoadTest, BossHome_TeamTabShowsTheMembers_SecondPressOpensTheTeamWindow) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 10\n"
           << "waitfor " << kHub << "LeftTabs/TabList/Grid/LeaderBossButton 30\n"
           << "wait 2\n"
           << "tap " << kHub << "LeftTabs/TabList/Grid/LeaderBossButton 10\n"
           << "waitfor " << kLeader << "GoPKButton 20\n"
           << "wait 2\n"
           << "tap " << kLeader << "GoPKButton 10\n"
           << "waitfor " << kHint << "Right 20\n"
           << "wait 1\n"
           << "tap " << kHint << "Right 10\n"
           << "waitfor " << kBossHome << "TeamButton 60\n"
           << "wait 1\n"
           << "tap " << kBossHome << "HideBtn 10\n"
           << "wait 0.5\n"
           << "dump " << (road.client.dataDir() / "out.json").string() << "\n"
           << "tap " << kBossHome << "HideBtn 10\n"
           << "wait 0.5\n"
           << "tap " << kBossHome << "TeamButton 10\n"
           << "waitfor " << kBossHome << "Team 10\n"
           << "waitgone " << kBossHome << "Info 10\n"
           << "wait 1\n"
           << "tap " << kBossHome << "TeamButton 10\n"
           << "wait 3\nquit\n";
    // On the wide screen, where the panel slides from a place of its own.
    const ClientRun run = road.Run("bhteam", script.str(), 6000, 200000,
                                   {"--set", "screenWidth=2340", "--set", "screenHeight=1080"});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << Tail(run.output);
    EXPECT_FALSE(run.Printed("did not appear")) << Tail(run.output);
    bool intoTheHome = false;
    for (const auto& change : log.Of("send", kChangeMap))
        intoTheHome = intoTheHome || change.value("map_id", 0LL) == 2007;
    EXPECT_TRUE(intoTheHome) << Tail(run.output);

    // Slid out, the panel leaves only its arrow (and its fold button) on the screen: no caption
    // cut at the screen's edge. The team tab's 队伍 was left half on it.
    const DumpTree out = road.Page("out.json");
    ASSERT_FALSE(out.tree.is_discarded()) << run.output;
    int labels = 0;
    for (const auto& e : out.tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(kBossHome, 0) != 0 || !e.contains("label") || !e.value("activeInHierarchy", false))
            continue;
        const std::vector<float> r = out.Rect(path);
        ASSERT_EQ(r.size(), 4u) << path;
        ++labels;
        EXPECT_TRUE(r[2] <= 1 || r[0] >= -1)
            << "cut at the screen's edge: " << path << " " << r[0] << ".." << r[2];
    }
    EXPECT_GT(labels, 0);
    const std::vector<float> arrow = out.Rect(kBossHome + "HideBtn");
    ASSERT_EQ(arrow.size(), 4u);
    EXPECT_GE(arrow[0], 0) << "the arrow that brings the panel back is off the screen";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    EXPECT_TRUE(At(tree, kBossHome + "TeamButton/Selected").value("active", false));
    EXPECT_TRUE(At(tree, kBossHome + "InfoButton/Normal").value("active", false));
    bool teamWindow = false;
    for (const auto& e : tree["objects"])
        teamWindow = teamWindow || (e.value("path", "").find("/UITeam/") != std::string::npos &&
                                    e.value("activeInHierarchy", false));
    EXPECT_TRUE(teamWindow) << "the second press opens the team window";
    log.Finish(HasFailure());
}

}  // namespace placed_parts_road
