#pragma once

#include <cstdint>
#include <string>

#include "ItemStore.h"

namespace DevServer {

// The treasure lottery's draws (27055, 27057): a draw of 1, 10 or 20 is paid with that many keys
// when the bag holds them, else with ingots, and leaves its prizes in the lottery warehouse, which
// the item store lists (27059). Prizes come round a fixed pool in turn, so tests know them.
// Not thread-safe; the game server holds its lock.
class LotteryServer {
public:
    static constexpr int kIngotOne = 100;
    static constexpr int kKey = 20020001;
    static constexpr int kWarehouse = 200;
    static constexpr int kBadKind = 1, kNoGold = 6, kFull = 7;

    static LotteryServer& Instance();

    bool Handle(std::int64_t role, int id, const std::string& body, ItemStore& items,
                const ItemStore::Send& send);

private:
    int m_next = 0;
};

}  // namespace DevServer
