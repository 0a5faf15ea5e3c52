#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ItemStore.h"

namespace DevServer {

// The treasure lottery's draws (27055, 27057): a draw of 1, 10 or 20 is paid with that many keys
// when the bag holds them, else with ingots, and leaves its prizes in the lottery warehouse, which
// the item store lists (27059). Prizes come round a fixed pool in turn, so tests know them.
// The special dragon lottery's draws (32308) leave 1, 10 or 20 prizes in the special-lottery house
// (the first kFreeDraws one-draws of a role free, the rest priced as the activity says), and its
// take-outs (32310) move house slots to the bag.
// The lucky bag's two phases: 32351 names where the draw lands (prize ids 1 to 12 in turn; a
// role's first draw free, later ones kLuckPrice ingots), 32353 confirms the pending draw and
// puts its prize item in the bag.
// Not thread-safe; the game server holds its lock.
class LotteryServer {
public:
    static constexpr int kIngotOne = 100;
    static constexpr int kKey = 20020001;
    static constexpr int kWarehouse = 200;
    static constexpr int kBadKind = 1, kNoGold = 6, kFull = 7;
    // The sample special lottery's prices of 1, 10 and 20 draws, its free one-draws, its house.
    static constexpr int kSpecialPrices[3] = {50, 450, 880};
    static constexpr int kFreeDraws = 3;
    static constexpr int kSpecialHouse = 200;
    static constexpr int kBagFull = 1;
    static constexpr int kLuckPrice = 100;
    static constexpr int kLuckPrize = 50000000;
    // First phase: 1 short of ingots; second phase: 2 no draw pending, 3 the bag is full.
    static constexpr int kLuckNoGold = 1, kLuckNothingPending = 2, kLuckBagFull = 3;

    static LotteryServer& Instance();

    bool Handle(std::int64_t role, int id, const std::string& body, ItemStore& items,
                const ItemStore::Send& send);

private:
    bool Special(std::int64_t role, const std::string& body, ItemStore& items, const ItemStore::Send& send);
    int m_next = 0;
    std::map<std::int64_t, int> m_specialDraws;
    std::map<std::int64_t, int> m_luckDraws;
    // The prize id of each role's first phase not yet confirmed.
    std::map<std::int64_t, int> m_pendingLuck;
};

}  // namespace DevServer
