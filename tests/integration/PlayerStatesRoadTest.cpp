#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedClient.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_25xxx.pb.h"

// What the own character is doing as a player plays it, read from the dumps the real client
// leaves on the way: it stands, walks while the stick is held and stands again when it is let
// go; it puts on the robe it is given (a new body); a tap on the attack slot casts at the monster
// beside it, which strikes back, and each blow taken shows the hit until the new body's hit
// animation has played out, after which the character stands again and the stick walks it.
namespace player_states {

namespace fs = std::filesystem;
using walk::kLoginNoticesGone;
using walk::Root;

const std::string kAttackSlot = kUiAnchors + "Anchor(BottomRight)/SkillButton/Button1";
const std::string kWearOffer =
    kUiAnchors + "Anchor(BottomRight)/UIEquipmentTips/UIEquipmentTips(Clone)/GameObject/EquipBtn";
// The sample's cloth robe (布衣), which a level-1 role of any career wears.
constexpr int kRobe = 10020001;
// A place a few steps out of the town's safe area (x 0 to 50, z 0 to 40).
const std::pair<std::string, std::string> kOut{"56", "46"};

// The own character's entry of a dump ("body", "state" ...); empty when the run left none.
std::string PlayerIn(const fs::path& dump, const std::string& key) {
    std::ifstream in(dump);
    const auto tree = nlohmann::json::parse(in, nullptr, false);
    if (tree.is_discarded() || !tree.contains("player"))
        return "<no dump>";
    return tree["player"].value(key, "<none>");
}
std::string StateIn(const fs::path& dump) {
    return PlayerIn(dump, "state");
}

TEST(PlayerStatesRoadTest, StandWalkStand_ACastAtAMonster_EachBlowTakenEndsWithItsAnimation) {
    ClientProcess client;
    const fs::path dir = client.dataDir();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    const std::string recent = Root("UIRecentServer"), notice = Root("UINotice"),
                      create = Root("UICreateRole");
    const auto dump = [&](const std::string& name) {
        return "dump " + (dir / (name + ".json")).string() + "\n";
    };
    std::ostringstream script;
    script << "waitfor " << recent << "Enter 60\nwait 2\ntapif " << notice << "Close 20\nwait 1\n"
           << "tap " << recent << "Enter 10\nwaitfor " << create
           << "Create 60\nwait 2\n"
           // A warrior, whose attack slot strikes (a taoist's first slot heals).
           << "tapif " << create << "Careers/Career1 3\nwait 1.5\n"
           << "tap " << create << "Create 10\n"
           << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << kLoginNoticesGone
           // The server's transfer to the field's born point.
           << "waittext 比奇城郊 60\nwait 2\n"
           << dump("standing") << "move 1 0\nwait 0.4\n"
           << dump("walking") << "move -1 0\nwait 0.4\nstop\nwait 0.5\n"
           << dump("stopped")
           // The robe given, put on from its offer.
           << "waitfor " << kWearOffer << " 30\nwait 1\ntap " << kWearOffer << " 10\nwait 3\n"
           << dump("robed")
           // The spawn beside the role, then the attack slot.
           << "wait 3\ntap " << kAttackSlot << " 10\nwait 0.3\n"
           << dump("casting")
           // The monster strikes back for a while; then the stick is moved again.
           << "wait 6\nmove 0 1\nwait 0.3\n"
           << dump("after") << "stop\nwait 0.5\nquit\n";
    std::ofstream(dir / "script.txt") << script.str();
    ClientRun run;
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--account",
             "states" + std::to_string(::getpid()), "--input-script", (dir / "script.txt").string(), "--set",
             "autoFight=false", "--set", "mShowLog=true", "--frames", "6000"},
            240000);
    });
    const bool entered = server.WaitForCount("recv game 25007", 1, 90000) == 1;
    std::string spawned;
    if (entered) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        server.Command("transfer 1002");
        const auto stopped = dir / "stopped.json";
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!fs::exists(stopped) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        server.Command("give " + std::to_string(kRobe));
        const auto robed = dir / "robed.json";
        while (!fs::exists(robed) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The field's born point is (8, 8), where the walk came back to; the warlord (240 HP)
        // outlives a few casts and strikes back.
        server.Command("spawn 20111 9.5 8 1002");
        spawned = server.WaitFor("ok spawn ", 5000);
    }
    player.join();
    ASSERT_TRUE(entered) << OutputTail(run);
    ASSERT_FALSE(spawned.empty()) << OutputTail(run);
    ASSERT_TRUE(PlayedThrough(run));

    EXPECT_EQ(StateIn(dir / "standing.json"), "idle");
    EXPECT_EQ(StateIn(dir / "walking.json"), "move");
    EXPECT_EQ(StateIn(dir / "stopped.json"), "idle");
    EXPECT_NE(PlayerIn(dir / "robed.json", "body").find("_buyi"), std::string::npos)
        << "the robe's body: " << PlayerIn(dir / "robed.json", "body");
    // A blow taken during the cast leaves it alone.
    EXPECT_EQ(StateIn(dir / "casting.json"), "skill");

    // Each blow taken (the hit state's log line) ends when its animation has played out, before
    // the next.
    std::istringstream lines(run.output.substr(run.output.find("input script: tap " + kAttackSlot)));
    int hits = 0, over = 0;
    for (std::string line; std::getline(lines, line);) {
        const bool isHit = line.find("RunningLog log :   hit") != std::string::npos;
        if (!isHit)
            continue;
        if (line.find("hit over") != std::string::npos) {
            ++over;
            EXPECT_EQ(over, hits) << "a hit's end without its hit";
        } else {
            EXPECT_EQ(hits, over) << "a blow shown while the last one still played";
            ++hits;
        }
    }
    EXPECT_GE(hits, 1) << "the monster never struck the role back\n" << OutputTail(run);
    EXPECT_GE(over, hits - 1) << OutputTail(run);
    EXPECT_GE(over, 1) << "no blow taken ever ended\n" << OutputTail(run);
    // Unless a blow has just landed, the stick walks the character again.
    const std::string after = StateIn(dir / "after.json");
    EXPECT_TRUE(after == "move" || after == "hit") << after;
}

// The own character's reported positions ("unit <id> self x y z"), in order.
std::vector<std::pair<double, double>> SelfReports(const std::string& output) {
    std::vector<std::pair<double, double>> out;
    for (std::size_t at = output.find(" self "); at != std::string::npos;
         at = output.find(" self ", at + 1)) {
        double x = 0, y = 0, z = 0;
        if (std::sscanf(output.c_str() + at, " self %lf %lf %lf", &x, &y, &z) == 3)
            out.emplace_back(x, z);
    }
    return out;
}

// Another player, a mage in a fighting mode, casts its fire ring at the character where both
// stand: the character slides back to where the server says it lands, stands there, and its
// own report of itself says so.
TEST(PlayerStatesRoadTest, AnotherPlayersFireRing_ThrowsTheCharacterBack_ItStandsWhereItLands) {
    namespace P = ProtoNetWorkMessage;
    using P::GameCode;
    ClientProcess client;
    const fs::path dir = client.dataDir();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    const std::string recent = Root("UIRecentServer"), notice = Root("UINotice"),
                      create = Root("UICreateRole");
    std::ostringstream script;
    script << "waitfor " << recent << "Enter 60\nwait 2\ntapif " << notice << "Close 20\nwait 1\n"
           << "tap " << recent << "Enter 10\nwaitfor " << create << "Create 60\nwait 2\n"
           << "tap " << create << "Create 10\n"
           << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << kLoginNoticesGone << "wait 3\ndump " << (dir / "before.json").string() << "\nwait 12\ndump "
           << (dir / "after.json").string() << "\nquit\n";
    std::ofstream(dir / "script.txt") << script.str();
    ClientRun run;
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--account",
             "thrown" + std::to_string(::getpid()), "--input-script", (dir / "script.txt").string(), "--set",
             "autoFight=false", "--world-report", "3", "--frames", "6000"},
            240000);
    });
    std::int64_t victim = 0, casterId = 0;
    std::optional<P::gs2c_skill_push_role_list> push;
    DevServer::ScriptedClient caster;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(150);
    while (!fs::exists(dir / "before.json") && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto road = DevServer::ScriptedClient::LoginRoad(server.loginPort(),
                                                           "caster" + std::to_string(::getpid()), "secret");
    if (fs::exists(dir / "before.json") && road.retCode == 0 && caster.Connect(server.gamePort())) {
        P::c2gs_login login;
        login.set_account_id(road.userId);
        login.set_sign(road.sign);
        caster.Send(GameCode::cmd_c2gs_login, login);
        P::gs2c_login_ret roles;
        P::c2gs_create_player made;
        made.set_name("Caster");
        made.set_career(2);
        made.set_sex(1);
        P::gs2c_create_player_ret created;
        if (caster.Receive(GameCode::cmd_gs2c_login_ret, roles) &&
            caster.Send(GameCode::cmd_c2gs_create_player, made) &&
            caster.Receive(GameCode::cmd_gs2c_create_player_ret, created)) {
            P::c2gs_enter_game enter;
            casterId = created.player().player_id();
            enter.set_player_id(casterId);
            caster.Send(GameCode::cmd_c2gs_enter_game, enter);
            caster.Send(GameCode::cmd_c2gs_enter_map, P::c2gs_enter_map());
            P::gs2c_look_info_player look;
            if (caster.Receive(GameCode::cmd_gs2c_look_info_player, look, 5000))
                victim = look.id();
        }
        if (victim != 0) {
            P::c2gs_change_pk_state mode;
            mode.set_pk_state(4);
            caster.Send(GameCode::cmd_c2gs_change_pk_state, mode);
            // Both a few steps out of the town's safe area, where no blow lands, side by side.
            server.Command("teleport " + std::to_string(victim) + " " + kOut.first + " " + kOut.second);
            server.WaitFor("ok teleport", 5000);
            server.Command("teleport " + std::to_string(casterId) + " 57 46");
            server.WaitFor("ok teleport", 5000);
            std::this_thread::sleep_for(std::chrono::seconds(1));
            P::c2gs_use_skill ring;
            ring.set_skill_id(20031);
            ring.set_targetid(victim);
            caster.Send(GameCode::cmd_c2gs_use_skill, ring);
            P::gs2c_skill_push_role_list heard;
            if (caster.Receive(GameCode::cmd_gs2c_skill_push_role_list, heard, 5000))
                push = heard;
        }
    }
    player.join();
    ASSERT_NE(victim, 0) << "the caster never saw the character\n" << OutputTail(run);
    ASSERT_TRUE(push) << "the ring threw no one back\n" << OutputTail(run);
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_EQ(push->affect_roles_size(), 1);
    ASSERT_EQ(push->affect_roles(0).id(), victim);
    const double x = push->affect_roles(0).target_x() / 100000.0,
                 z = push->affect_roles(0).target_y() / 100000.0;
    const auto reports = SelfReports(run.output);
    ASSERT_FALSE(reports.empty()) << OutputTail(run);
    EXPECT_NEAR(reports.back().first, x, 0.05) << "where the character stands";
    EXPECT_NEAR(reports.back().second, z, 0.05);
    // It slid there (a report every tenth of a second shows it on the way), not put there at once,
    // from where the teleport out of the safe area put it.
    std::size_t from = 0;
    while (from < reports.size() && std::hypot(reports[from].first - std::stod(kOut.first),
                                               reports[from].second - std::stod(kOut.second)) > 0.5)
        ++from;
    ASSERT_LT(from, reports.size()) << "the character was never out of the safe area";
    const auto start = reports[from];
    const double way = std::hypot(x - start.first, z - start.second);
    int between = 0;
    for (const auto& [rx, rz] :
         std::vector(reports.begin() + static_cast<std::ptrdiff_t>(from), reports.end())) {
        const double from = std::hypot(rx - start.first, rz - start.second);
        between += from > 0.1 && from < way - 0.1;
    }
    EXPECT_GT(way, 2.5) << "thrown from " << start.first << " " << start.second;
    EXPECT_GE(between, 1) << "no report on the way";
    EXPECT_EQ(StateIn(dir / "before.json"), "idle");
    EXPECT_EQ(StateIn(dir / "after.json"), "idle") << "it stands again once thrown";
}

}  // namespace player_states
