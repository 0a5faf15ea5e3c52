#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "ScriptedRoad.h"

namespace hero_follow_road {

const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kHero = kUiAnchors + "Anchor(Center)/UIHero/UIHero(Clone)/";

struct Spot {
    double x = 0, z = 0;
};

// The last place the client's world report gave a unit of `kind` ("self", "pet") after the first
// line holding `from`.
std::optional<Spot> LastReported(const std::string& output, const std::string& kind,
                                 const std::string& from) {
    const auto start = output.find(from);
    if (start == std::string::npos)
        return std::nullopt;
    std::optional<Spot> out;
    std::istringstream lines(output.substr(start));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string unit, id, k;
        Spot s;
        double y = 0;
        if (words >> unit >> id >> k >> s.x >> y >> s.z && unit == "unit" && k == kind)
            out = s;
    }
    return out;
}

// What the run printed but its world reports, which would bury where a failed road stopped.
std::string Story(const ClientRun& run) {
    std::istringstream lines(run.output);
    std::string out;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("unit ", 0) != 0 && line.rfind("world ", 0) != 0 && line.rfind("wing ", 0) != 0)
            out += line + "\n";
    return out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
}

double Apart(const Spot& a, const Spot& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The real client calls its first mage into combat from the hero window; the local server brings
// the hero into the world as the player's pet, and as the player walks off and stops the hero walks
// after it and stops at its side. After a fly-shoe jump to another map the hero stands there
// beside the player too, and follows it on.
TEST(HeroFollowRoadTest, ASummonedHeroFollowsThePlayer_AcrossAMapChange) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    // The hero buttons open from level 10.
    server.Command("entry-role 13 800 1000 300 500 0");
    ScriptedRoad road{server, {}};
    const std::string walked = (road.client.dataDir() / "walked.json").string();
    std::ostringstream s;
    s << "waitfor " << kBottom << "HpMp/back 120\nwait 2\n"
      << "waitfor " << kBottom << "HeroButtons/Master 60\nwait 1\ntap " << kBottom
      << "HeroButtons/Master 10\n"
      << "waitfor " << kHero
      << "Operation 30\nwait 1\n"
      // Activated, then called into combat.
      << "tap " << kHero << "Operation\nanswered 3\ntap " << kHero << "Operation\nanswered 3\n"
      << "tapif " << kHero << "Close\nwait 1\n"
      << "move 1 0\nsettle 2\nstop\nsettle 4\ndump " << walked << "\n"
      << "settle 8\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("herofollow", s.str(), 9000, 240000,
                       {"--world-report", "15", "--set", "autoFight=false"});
        ended = true;
    });
    if (AwaitFile(walked, ended))
        server.Command("transfer 1003");
    player.join();
    ASSERT_FALSE(run.timedOut) << Story(run);
    ASSERT_TRUE(run.Printed("input script: quit")) << Story(run);
    const std::string stopped = "input script: dump " + walked;
    const auto self =
        LastReported(run.output.substr(0, run.output.find(stopped)), "self", "input script: stop");
    const auto pet =
        LastReported(run.output.substr(0, run.output.find(stopped)), "pet", "input script: stop");
    ASSERT_TRUE(self && pet) << "no pet stands in the world once called\n" << Story(run);
    EXPECT_LT(Apart(*self, *pet), 3.0) << "the hero stayed behind as the player walked: player (" << self->x
                                       << ", " << self->z << "), hero (" << pet->x << ", " << pet->z << ")";
    ASSERT_TRUE(run.Printed("arrived on map 1003")) << Story(run);
    const std::string arrival = "arrived on map 1003";
    const auto there = LastReported(run.output, "pet", arrival);
    const auto me = LastReported(run.output, "self", arrival);
    ASSERT_TRUE(there && me) << "the hero did not come along to the other map\n" << Story(run);
    EXPECT_LT(Apart(*me, *there), 4.0) << "on the other map the hero stands apart: player (" << me->x << ", "
                                       << me->z << "), hero (" << there->x << ", " << there->z << ")";
}

}  // namespace hero_follow_road
