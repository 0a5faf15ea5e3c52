#include "RoleRevive.h"

namespace DevServer {

RevivePurses::Purse& RevivePurses::Of(std::int64_t playerId) {
    auto [it, added] = m_roles.try_emplace(playerId);
    if (added)
        it->second = {m_startGold, m_startTickets};
    return it->second;
}

ReviveOutcome DecideRevive(int type, bool dead, const RevivePurses::Purse& purse, int inPlaceGold) {
    ReviveOutcome out;
    if (!dead) {
        out.ret = Revive::kAlive;
        return out;
    }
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
            pay(Revive::kForcedGold);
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
