#pragma once

#include <cstdint>
#include <map>

namespace DevServer {

// What a role pays its revives with: its ingots and its revive tickets, kept for the server's
// run. A role seen for the first time starts with the purse's starting amounts.
class RevivePurses {
public:
    struct Purse {
        std::int64_t gold = 0;
        int tickets = 0;
    };

    RevivePurses(std::int64_t startGold = 1000, int startTickets = 0)
        : m_startGold(startGold), m_startTickets(startTickets) {}
    Purse& Of(std::int64_t playerId);

private:
    std::int64_t m_startGold;
    int m_startTickets;
    std::map<std::int64_t, Purse> m_roles;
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

// `inPlaceGold` is the price of a revive in place with gold (the global row's).
ReviveOutcome DecideRevive(int type, bool dead, const RevivePurses::Purse& purse, int inPlaceGold);

}  // namespace DevServer
