#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "ItemStore.h"

class GodCastDefManager;
class TurnintogoldDefManager;
class Strength_costDef;
class Strength_costDefManager;
class StrengthStar_costDefManager;

namespace ProtoNetWorkMessage {
class gs2c_equip_intensify;
}

namespace DevServer {

// The forge's tables the server reads.
struct ForgeData {
    ForgeData();
    ~ForgeData();
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<GodCastDefManager> godCast;
    std::unique_ptr<TurnintogoldDefManager> gilding;
    std::unique_ptr<Strength_costDefManager> strength;
    std::unique_ptr<StrengthStar_costDefManager> strengthStar;
};

// The forge's requests on the role's worn and carried equipment, costs taken from the item store's
// bag and money: strengthen, its revert and the cap raise (17060, 17062, 17064), god-cast and its
// revert (17080, 17082), gilding of the parts (17043; the parts' levels pushed at entry, 17042).
class ForgeServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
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
    // Answer codes of a refused strengthen: at the cap, the chance failed (the price is spent),
    // coin short, rate items short, no further level, no such piece.
    static constexpr int kAtCap = 1, kFailed = 2, kCoinShort = 3, kRateShort = 4, kTop = 5, kNoPiece = 6;
    // Of a refused strengthen revert: coin or gold short, the piece unknown or not strengthened.
    static constexpr int kRevertRefused = 1;
    // Of a refused cap raise: coin short, at the highest cap, no such piece, gold short, bound gold short.
    static constexpr int kStarCoin = 1, kStarTop = 2, kStarNoPiece = 3, kStarGold = 4, kStarBindGold = 5;
    // The money-change reason of the strengthen prices.
    static constexpr int kStrengthenReason = 17060;

private:
    // The role's piece with that uid, worn or in the bag; none when it has none.
    ProtoNetWorkMessage::item_info* Find(std::int64_t role, std::int64_t uid);
    int GodCast(std::int64_t role, std::int64_t uid, const ItemStore::Send& send);
    int Revert(std::int64_t role, std::int64_t uid, const ItemStore::Send& send);
    int Gild(std::int64_t role, int part, const ItemStore::Send& send);
    int Strengthen(std::int64_t role, std::int64_t uid, int rateItems, const ItemStore::Send& send,
                   ProtoNetWorkMessage::gs2c_equip_intensify& reply);
    int RevertStrength(std::int64_t role, std::int64_t uid, const ItemStore::Send& send);
    int StarsUp(std::int64_t role, std::int64_t uid, const ItemStore::Send& send, int* limit);
    // The strengthen row of the piece at `level`; none when the digits overflow or no row has them.
    const Strength_costDef* StrengthRow(const ProtoNetWorkMessage::item_info& item, int level) const;

    struct Gilding {
        int level = 0;
        int times = 0;
    };

    const ForgeData& m_data;
    ItemStore& m_items;
    // By role, then part.
    std::map<std::int64_t, std::map<int, Gilding>> m_gilding;
    // Below-certain strengthen chances draw from this (fixed seed: runs repeat).
    std::mt19937 m_chance{17060};
};

}  // namespace DevServer
