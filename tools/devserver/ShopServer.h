#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ItemStore.h"

class NpcDefManager;

namespace DevServer {

// The NPC shop's trades: a purchase of an NPC's goods (21001, no answer but the bag and money
// pushes), a sale of bag stacks (16010 -> 16011) and the decomposition of bag equipment
// (17009 -> 17010). Prices, currencies and what an NPC sells come from the tables, the stacks from
// the item store's bag; the request only names them.
class ShopServer {
public:
    // The answers' codes: 1 done, 0 refused.
    static constexpr int kDone = 1, kRefused = 0;
    // The most pieces of one good a purchase may ask for.
    static constexpr int kMaxBuy = 99;
    // The money-change reasons the pushes report.
    static constexpr int kReasonBuy = 1, kReasonSale = 0;

    static ShopServer& Instance();
    ShopServer();
    ~ShopServer();
    // The NPC table; without it purchases are left to the other servers.
    bool Load(const std::string& resources, std::string* error);
    bool Handle(std::int64_t role, int id, const std::string& body, ItemStore& items,
                const ItemStore::Send& send);

    // Whether the NPC's sell list holds the item.
    bool Sells(int npcId, int itemId) const;

private:
    void Buy(std::int64_t role, const std::string& body, ItemStore& items, const ItemStore::Send& send);
    int Sell(std::int64_t role, const std::string& body, ItemStore& items, const ItemStore::Send& send);
    int Decompose(std::int64_t role, const std::string& body, ItemStore& items, const ItemStore::Send& send);

    std::unique_ptr<NpcDefManager> m_npcs;
    bool m_loaded = false;
};

}  // namespace DevServer
