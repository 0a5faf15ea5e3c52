#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "ItemStore.h"

class GodCastDefManager;
class TurnintogoldDefManager;

namespace DevServer {

// The forge's tables the server reads.
struct ForgeData {
    ForgeData();
    ~ForgeData();
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<GodCastDefManager> godCast;
    std::unique_ptr<TurnintogoldDefManager> gilding;
};

// The forge's requests on the role's worn and carried equipment, costs taken from the item store's
// bag and money: god-cast and its revert (17080, 17082), gilding of the parts (17043; the parts'
// levels pushed at entry, 17042).
class ForgeServer {
public:
    static constexpr int kGodCastMaterial = 8308056;
    static constexpr int kGodCastMax = 3;
    // Answer codes of a refused god-cast or revert.
    static constexpr int kNoItem = 2, kNoRow = 3, kAtLimit = 4, kShort = 5, kNoRoom = 1;

    ForgeServer(const ForgeData& data, ItemStore& items) : m_data(data), m_items(items) {}
    bool Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send);
    // At entry: the role's gilding levels (17042).
    void PushAfterEntry(std::int64_t role, const ItemStore::Send& send);
    // Answer codes of a refused gilding: a part without a row or at its top, material short, an
    // attempt that failed (counted).
    static constexpr int kGildNoPart = 1, kGildShort = 2, kGildFailed = 3;

private:
    // The role's piece with that uid, worn or in the bag; none when it has none.
    ProtoNetWorkMessage::item_info* Find(std::int64_t role, std::int64_t uid);
    int GodCast(std::int64_t role, std::int64_t uid, const ItemStore::Send& send);
    int Revert(std::int64_t role, std::int64_t uid, const ItemStore::Send& send);
    int Gild(std::int64_t role, int part, const ItemStore::Send& send);

    struct Gilding {
        int level = 0;
        int times = 0;
    };

    const ForgeData& m_data;
    ItemStore& m_items;
    // By role, then part.
    std::map<std::int64_t, std::map<int, Gilding>> m_gilding;
};

}  // namespace DevServer
