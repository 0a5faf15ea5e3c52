/*
 * Decides what a revive request comes to without changing anything: the purse is only read, and
 * the outcome tells the caller what to take and where the role rises. A refusal leaves both
 * amounts at zero.
 */
#include "RoleRevive.h"

namespace DevServer {

ReviveOutcome DecideRevive(int type, bool dead, const RevivePurse& purse, int inPlaceGold, int forcedGold) {
    ReviveOutcome out;
    // Checked before the kind, so a living role gets kAlive even for a kind that would otherwise
    // go unanswered.
    if (!dead) {
        out.ret = Revive::kAlive;
        return out;
    }
    // A negative price is refused like a short purse. With the forced price of 200, a purse of 150
    // gets kNoGold and one of exactly 200 revives with goldTaken 200.
    auto pay = [&](std::int64_t price) {
        if (price < 0 || purse.gold < price) {
            out.ret = Revive::kNoGold;
            return;
        }
        out.ret = Revive::kOk;
        out.revive = true;
        out.goldTaken = price;
    };
    switch (type) {
        case Revive::kTicket:
            if (purse.tickets < 1) {
                out.ret = Revive::kNoItem;
                break;
            }
            out.ret = Revive::kOk;
            out.revive = true;
            out.ticketsTaken = 1;
            break;
        case Revive::kGold:
            pay(inPlaceGold);
            break;
        case Revive::kForced:
            pay(forcedGold);
            break;
        case Revive::kTown:
            out.ret = Revive::kOk;
            out.revive = true;
            out.toTown = true;
            break;
        case Revive::kContestField:
            out.ret = Revive::kOk;
            out.revive = true;
            break;
        default:
            break;
    }
    return out;
}

}  // namespace DevServer
