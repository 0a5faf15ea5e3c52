#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"

// The mage's fire ring (抗拒火环) throws back the monster it strikes: a mage made by the creation
// window's own button is taken to the field, a chicken is spawned beside it, and the ring's slot
// of the skill bar is tapped as a finger would. The server names the chicken's new point in its
// push list, and the client's world report shows the chicken there, further from the mage. The
// mage's magic shield, cast first, holds the role's shield bit while it lasts: the client carries
// the shield's effect and drops it at the end.
namespace fire_ring {

namespace fs = std::filesystem;
using walk::kLoginNoticesGone;
using walk::Root;

const std::string kRingSlot = kUiAnchors + "Anchor(BottomRight)/SkillButton/Wheel/Button2";
const std::string kShieldSlot = kUiAnchors + "Anchor(BottomRight)/SkillButton/Wheel/Button4";

long long Int(const nlohmann::json& v) {
    if (v.is_string())
        return std::stoll(v.get<std::string>());
    return v.is_number() ? v.get<long long>() : 0;
}

std::vector<nlohmann::json> Frames(const fs::path& log, const std::string& dir, int id) {
    std::vector<nlohmann::json> out;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("dir", "") == dir && j.value("id", 0) == id)
            out.push_back(j);
    }
    return out;
}

struct Seen {
    double x = 0, z = 0;
};

// Every reported position of one unit, in the order the client printed them.
std::vector<Seen> Reported(const std::string& output, long long id) {
    std::vector<Seen> out;
    const std::regex line("unit " + std::to_string(id) + " [a-z]+ (-?[0-9.]+) -?[0-9.]+ (-?[0-9.]+)");
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
        out.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    return out;
}

TEST(FireRingRoadTest, TheRingTappedOnTheBar_ThrowsTheChickenBack_WhereTheServerSaysItLands) {
    ClientProcess client;
    const fs::path dir = client.dataDir();
    const fs::path log = dir.parent_path() / (dir.filename().string() + "-frames.jsonl");
    fs::remove(log);
    DevServerProcess server({"--log", log.string()});
    ASSERT_GT(server.httpPort(), 0);
    const std::string recent = Root("UIRecentServer"), notice = Root("UINotice"),
                      create = Root("UICreateRole");
    std::ostringstream script;
    script << "waitfor " << recent << "Enter 60\nwait 2\ntapif " << notice << "Close 20\nwait 1\n"
           << "tap " << recent << "Enter 10\nwaitfor " << create << "Create 60\nwait 2\n"
           << "tapif " << create << "Careers/Career2 3\nwait 1.5\ntap " << create << "Create 10\n"
           << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << kLoginNoticesGone
           // The server's transfer to the field and the spawn beside the mage.
           << "wait 20\n"
           // The magic shield first: it holds 6 s, through the ring's taps and no longer.
           << "tap " << kShieldSlot << " 10\nwait 1.5\n";
    for (int i = 0; i < 3; ++i)
        script << "tap " << kRingSlot << " 10\nwait 2.6\n";
    script << "wait 2\nquit\n";
    std::ofstream(dir / "script.txt") << script.str();
    ClientRun run;
    std::thread player([&] {
        run =
            client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                        "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--account",
                        "ring" + std::to_string(::getpid()), "--input-script", (dir / "script.txt").string(),
                        "--set", "autoFight=false", "--world-report", "3", "--frames", "6000"},
                       240000);
    });
    const bool entered = server.WaitForCount("recv game 25007", 1, 90000) == 1;
    std::string spawned;
    if (entered) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        server.Command("transfer 1002");
        if (server.WaitForCount("recv game 12041", 1, 15000) >= 1) {
            // The field's born point is (8, 8): the chicken stands within the ring's reach.
            std::this_thread::sleep_for(std::chrono::seconds(3));
            server.Command("spawn 20001 9.5 8 1002");
            spawned = server.WaitFor("ok spawn ", 5000);
        }
    }
    player.join();
    ASSERT_TRUE(entered) << OutputTail(run);
    ASSERT_FALSE(spawned.empty()) << OutputTail(run);
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_TRUE(run.Printed("input script: tap " + kRingSlot)) << OutputTail(run);
    const long long chicken = std::stoll(spawned.substr(9));

    // The taps cast the ring at the chicken.
    bool cast = false;
    for (const auto& f : Frames(log, "recv", 12017))
        cast |= Int(f["fields"].value("skill_id", nlohmann::json(0))) / 10 == 2003 &&
                Int(f["fields"].value("targetid", nlohmann::json(0))) == chicken;
    ASSERT_TRUE(cast) << "no cast of the fire ring at the chicken";

    // Each throw the server names, the chicken among the thrown, cast by the mage's own role.
    const auto pushes = Frames(log, "send", 14022);
    ASSERT_FALSE(pushes.empty()) << "the server sent no push list for the fire ring";
    const std::vector<Seen> seen = Reported(run.output, chicken);
    ASSERT_FALSE(seen.empty()) << OutputTail(run);
    int landed = 0;
    for (const auto& push : pushes) {
        const auto& fields = push["fields"];
        EXPECT_EQ(Int(fields.value("skill_id", nlohmann::json(0))) / 10, 2003);
        for (const auto& role : fields.value("affect_roles", nlohmann::json::array())) {
            if (Int(role.value("id", nlohmann::json(0))) != chicken)
                continue;
            const Seen at{Int(role.value("target_x", nlohmann::json(0))) / 100000.0,
                          Int(role.value("target_y", nlohmann::json(0))) / 100000.0};
            // Thrown out of the ring: further than its reach from the mage at the born point.
            EXPECT_GT(std::hypot(at.x - 8.0, at.z - 8.0), 3.0) << at.x << " " << at.z;
            for (const Seen& s : seen)
                if (std::hypot(s.x - at.x, s.z - at.z) < 0.3) {
                    ++landed;
                    break;
                }
        }
    }
    EXPECT_GE(landed, 1) << "the client never showed the chicken where the server threw it";

    // The shield: its bit told on and then off, and the client's report carries it in between.
    std::vector<long long> states;
    for (const auto& f : Frames(log, "send", 12010))
        if (Int(f["fields"].value("type", nlohmann::json(0))) == 9)
            states.push_back(Int(f["fields"].value("value", nlohmann::json(0))));
    EXPECT_EQ(states, (std::vector<long long>{2048, 0}));
    const auto shown = run.output.find("shield self fs_gyd_l");
    EXPECT_NE(shown, std::string::npos) << "the shield never showed on the mage";
    const auto lastReport = run.output.rfind("world ");
    ASSERT_NE(lastReport, std::string::npos);
    EXPECT_EQ(run.output.find("shield self", lastReport), std::string::npos)
        << "the shield outlived its buff";
}

}  // namespace fire_ring
