#pragma once

#include <cstdint>

namespace DevServer {

// What a role has to pay a revive with: its ingots and the revive tickets in its bag (both kept
// by the item store).
struct RevivePurse {
    std::int64_t gold = 0;
    int tickets = 0;
};

// The revive request's kinds and answers.
namespace Revive {
inline constexpr int kTicket = 2;
inline constexpr int kGold = 3;
inline constexpr int kTown = 4;
inline constexpr int kContestField = 6;
inline constexpr int kForced = 7;
inline constexpr int kForcedGold = 200;

inline constexpr int kOk = 0;
inline constexpr int kNoItem = 1;
inline constexpr int kNoGold = 2;
inline constexpr int kAlive = 3;
}  // namespace Revive

// What one revive request comes to.
struct ReviveOutcome {
    // The answer's code; -1: the request is not answered (an unknown kind).
    int ret = -1;
    bool revive = false;
    bool toTown = false;
    std::int64_t goldTaken = 0;
    int ticketsTaken = 0;
};

// `inPlaceGold` and `forcedGold` are the prices of a revive in place with gold and of a forced one.
ReviveOutcome DecideRevive(int type, bool dead, const RevivePurse& purse, int inPlaceGold,
                           int forcedGold = Revive::kForcedGold);

}  // namespace DevServer
