/*
 * Plays the arena server through direct calls, with no client or network, and checks the state
 * each step leaves behind. A role asks for a place, Start opens the fight, MirrorCast and
 * HitMirror act on it by its mirror id, and End settles it and moves the role's rank. Times are
 * passed in as plain numbers, so cooldowns and limits are checked without waiting. Each test
 * builds its own server, so ranks and records don't carry over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ArenaServer.h"

namespace arena_server {
namespace {

using DevServer::ArenaServer;

constexpr std::int64_t kRole = 42;

// A mirror's numbers by level, as a property table would give them.
ArenaServer::Stats StatsAt(int level) {
    // Level 10 gives 300, 20 and 10. A fixed formula lets a test work out the mirror's health from
    // its rival's level.
    return {100 + 20 * level, 2 * level, level};
}

// The arena's places, rivals and fights: rivals are offered from the places above the role's, a
// fight is decided by the health the blows take, a win takes the rival's place and a loss keeps
// the role's own.
TEST(ArenaServerTest, RivalsAboveTheRolesPlace_StrongerTheBetterTheirPlace) {
    ArenaServer arena;
    const auto rivals = arena.Rivals(kRole, 10);
    ASSERT_EQ(rivals.size(), 3u);
    std::set<std::string> names;
    for (const auto& r : rivals) {
        EXPECT_LT(r.rank, ArenaServer::kStartRank);
        names.insert(r.name);
    }
    EXPECT_EQ(names.size(), 3u) << "three players, three names";
    EXPECT_EQ(rivals.front().rank, 17);
    EXPECT_GT(rivals.front().level, rivals.back().level) << "the better place, the stronger holder";
    // Place 1 is far above the three offered and 21 lies below the role's own, so both are refused
    // while 19, an offered one, is accepted.
    EXPECT_FALSE(arena.Ask(kRole, 1, 10)) << "a place not on offer";
    EXPECT_FALSE(arena.Ask(kRole, 21, 10));
    EXPECT_TRUE(arena.Ask(kRole, 19, 10));
    arena.Change(kRole);
    EXPECT_EQ(arena.Rivals(kRole, 10).front().rank, 14) << "a change looks further up";
}

TEST(ArenaServerTest, TheMirrorsHealthFalls_AWinTakesThePlace_ALossKeepsIt) {
    ArenaServer arena;
    ASSERT_TRUE(arena.Ask(kRole, 18, 10));
    const ArenaServer::Fight fight = arena.Start(kRole, 10, StatsAt);
    EXPECT_EQ(fight.rival.rank, 18);
    EXPECT_EQ(fight.mirrorHp, StatsAt(fight.rival.level).hp);
    EXPECT_EQ(arena.Of(kRole).challenges, ArenaServer::kFreeChallenges - 1);

    // The mirror's casts wait for their cooldown.
    EXPECT_TRUE(arena.MirrorCast(kRole, fight.mirrorId, 10011, 1000, 5000));
    // 5500 is 500 after the cast at 5000, inside the cooldown of 1000; 6000 is exactly its end and
    // already allowed. The two calls at 9000 are well past it, so their refusal comes from the
    // skill or the mirror id.
    EXPECT_FALSE(arena.MirrorCast(kRole, fight.mirrorId, 10011, 1000, 5500));
    EXPECT_TRUE(arena.MirrorCast(kRole, fight.mirrorId, 10011, 1000, 6000));
    EXPECT_FALSE(arena.MirrorCast(kRole, fight.mirrorId, 99999, 1000, 9000)) << "not the mirror's skill";
    EXPECT_FALSE(arena.MirrorCast(kRole, fight.mirrorId + 1, 10031, 1000, 9000)) << "another mirror";

    const int full = fight.mirrorHp;
    EXPECT_EQ(arena.HitMirror(kRole, fight.mirrorId, 30), full - 30);
    // Only full - 30 is left, so the blow overshoots by 30 and the answer stops at 0. The fight is
    // still open then: End settles it, and -1 is kept for a fight that is over.
    EXPECT_EQ(arena.HitMirror(kRole, fight.mirrorId, full), 0);
    const ArenaServer::Outcome won = arena.End(kRole, true);
    EXPECT_TRUE(won.ended);
    EXPECT_EQ(won.rise, 2);
    EXPECT_EQ(arena.Of(kRole).rank, 18);
    EXPECT_FALSE(arena.End(kRole, true).ended) << "a fight ends once";
    EXPECT_EQ(arena.HitMirror(kRole, fight.mirrorId, 1), -1) << "no blows after the end";

    ASSERT_TRUE(arena.Ask(kRole, 17, 10));
    arena.Start(kRole, 10, StatsAt);
    const ArenaServer::Outcome lost = arena.End(kRole, false);
    EXPECT_TRUE(lost.ended);
    EXPECT_EQ(lost.rise, 0);
    EXPECT_EQ(arena.Of(kRole).rank, 18);
    const auto records = arena.Of(kRole).records;
    ASSERT_EQ(records.size(), 2u);
    // Records run oldest first, with 1 for the win and 0 for the loss.
    EXPECT_EQ(records[0].second, 1);
    EXPECT_EQ(records[1].second, 0);
}

TEST(ArenaServerTest, ABlowsDamage_AttackTimesPercentPlusPowerLessDefence_AtLeastOne) {
    const struct {
        int attack, percent, power, defence, damage;
    } cases[] = {{10, 100, 10, 5, 15}, {10, 0, 0, 0, 10}, {10, 200, 0, 5, 15}, {1, 100, 0, 50, 1}};
    // In order: 10 + 10 - 5 = 15; a percent of 0 counts as the plain attack, 10; 10 doubled less 5
    // is 15; 1 - 50 is raised to 1.
    for (const auto& c : cases)
        EXPECT_EQ(ArenaServer::Damage(c.attack, c.percent, c.power, c.defence), c.damage)
            << c.attack << " " << c.percent << " " << c.power << " " << c.defence;
}

}  // namespace
TEST(ArenaServerTest, AFightNotWonInItsTime_IsUp_OneEndedOrUnlimitedIsNot) {
    ArenaServer arena;
    EXPECT_FALSE(arena.TimeUp(kRole, 1'000'000, 90'000)) << "no fight";
    ASSERT_TRUE(arena.Ask(kRole, 18, 10));
    arena.Start(kRole, 10, StatsAt, 10'000);
    EXPECT_FALSE(arena.TimeUp(kRole, 99'999, 90'000));
    // Started at 10'000 with 90'000 allowed, the fight is up at exactly 100'000 and not one
    // earlier.
    EXPECT_TRUE(arena.TimeUp(kRole, 100'000, 90'000));
    EXPECT_FALSE(arena.TimeUp(kRole, 500'000, 0)) << "a countdown of 0 sets no limit";
    arena.End(kRole, false);
    EXPECT_FALSE(arena.TimeUp(kRole, 500'000, 90'000)) << "an ended fight";
}

}  // namespace arena_server
