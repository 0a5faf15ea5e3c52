#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ItemStore.h"

class BaEquipmentDefManager;
class BaEquipComposeDefManager;
class BaRoadDefManager;
class SbkEquipmentDefManager;
namespace ProtoNetWorkMessage {
class gs2c_player_property;
}

namespace DevServer {

// The 'ba' suit, its road and the castle suit tables the server reads.
struct BaSuitData {
    BaSuitData();
    ~BaSuitData();
    // Each table is optional: a missing one leaves its feature refusing.
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<BaEquipmentDefManager> pieces;
    std::unique_ptr<BaEquipComposeDefManager> recipes;
    std::unique_ptr<BaRoadDefManager> roads;
    std::unique_ptr<SbkEquipmentDefManager> castle;
    // The pieces new roles carry in the bag (--start-ba).
    std::vector<int> startPieces;
};

// The 'ba' suit (32330 to 32337), its road report (32338) and the castle suit (32345 to 32349).
// A put-on or take-off moves the piece between the role's bag and its worn slots silently, as the
// client books both itself; compose and decompose take and give items with the bag's pushes.
class BaSuitServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    static constexpr int kFailed = 1, kNoRow = 2, kShort = 3, kBadSlot = 4, kFull = 5;

    BaSuitServer(const BaSuitData& data, ItemStore& items) : m_data(data), m_items(items) {}
    // At the player properties: the worn suits and castle parts (the role made on first sight).
    void FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property);
    bool Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send);

    struct Worn {
        int itemId = 0;
        std::int64_t uid = 0;
    };
    struct Role {
        // Suit type -> slot -> piece.
        std::map<int, std::map<int, Worn>> suits;
        // Castle part -> owned id.
        std::map<int, int> castle;
        bool weaponOn = false, clothOn = false;
    };
    Role& Of(std::int64_t role);
    // "worn=type:slot:item:uid,... bag=cell:item:uid,...": the worn pieces and the suit pieces in
    // the bag, for the controls.
    std::string Describe(std::int64_t role);
    // Whether a piece of `place` may go into `slot`.
    static bool Fits(int place, int slot);

private:
    int EquipOn(std::int64_t role, int index, int slot);
    int EquipDown(std::int64_t role, int type, int part, int& cell);
    int Decompose(std::int64_t role, const std::vector<int>& indexes, const ItemStore::Send& send);
    int Compose(std::int64_t role, int recipe, const ItemStore::Send& send);
    int CastleLevel(std::int64_t role, int part, const ItemStore::Send& send);

    const BaSuitData& m_data;
    ItemStore& m_items;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
