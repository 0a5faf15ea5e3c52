#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ItemStore.h"

class Equip_starDefManager;
class ItemDefManager;
class Strength_costDefManager;

namespace DevServer {

// The tables up-star and inheritance read: star steps, inheritance prices and the pieces' own rows.
struct StarSmritiData {
    StarSmritiData();
    ~StarSmritiData();
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<Equip_starDefManager> stars;
    std::unique_ptr<Strength_costDefManager> costs;
    std::unique_ptr<ItemDefManager> items;
};

// Up-star (17029) and inheritance (17058) on the role's worn and carried pieces, paid from the
// item store's bag and money.
class StarSmritiServer {
public:
    // Money-change reasons the two spend under.
    static constexpr int kReasonUpStar = 1029, kReasonSmriti = 1058;
    // Answer codes of a refused inheritance: a piece not found, a pair the rule refuses, bound
    // coins short.
    static constexpr int kNoItem = 1, kBadPair = 2, kShortCoins = 3;

    StarSmritiServer(const StarSmritiData& data, ItemStore& items) : m_data(data), m_items(items) {}
    bool Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send);

private:
    ProtoNetWorkMessage::item_info* Find(std::int64_t role, std::int64_t uid);
    // The star id after the attempt (the old one when refused).
    std::int64_t UpStar(std::int64_t role, ProtoNetWorkMessage::item_info& item, bool bind,
                        const ItemStore::Send& send);
    int Smriti(std::int64_t role, std::int64_t src, std::int64_t dest, const ItemStore::Send& send);

    const StarSmritiData& m_data;
    ItemStore& m_items;
};

}  // namespace DevServer
