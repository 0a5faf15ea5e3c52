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
const std::string kBag = kUiAnchors + "Anchor(Center)/UIBag/UIBagPanel(Clone)/";

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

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
