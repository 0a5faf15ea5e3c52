#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ItemStore.h"

class CimeliaDefManager;
class SpecialRingDefManager;
class SkillDefManager;
namespace ProtoNetWorkMessage {
class gs2c_player_property;
}

namespace DevServer {

// The treasure, special-ring and skill tables the server reads.
struct TreasureRingData {
    TreasureRingData();
    ~TreasureRingData();
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<CimeliaDefManager> treasures;
    std::unique_ptr<SpecialRingDefManager> rings;
    std::unique_ptr<SkillDefManager> skills;
    // Rings a new role holds lit at level 1 (--lit-rings), for roads that fly by them.
    std::vector<int> litRings;
};

// Treasures (26031, 26033) and special rings (32041, 32043, 32045). A new role holds every treasure
// type at the level-0 row of its career, some of each of the four treasure materials, some honour
// (the gold book's material, which medal level-ups spend too), and every ring unlit. Level-ups spend
// the treasure material (told with the money change of its type, honour with the honour property);
// rings spend gold, bound coin and bag items as their tables price them.
class TreasureRingServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    static constexpr std::int64_t kStartMaterial = 100;
    static constexpr std::int64_t kStartHonour = 600;
    static constexpr int kGoldBook = 5;
    // Money-change types of the four treasure materials (1 to 4 -> 11 to 14).
    static constexpr int kMaterialMoney = 10;
    // Answer codes of a refused request.
    static constexpr int kFailed = 1, kShort = 2, kNoRow = 3;
    static constexpr int kReasonTreasure = 61, kReasonRing = 62;

    TreasureRingServer(const TreasureRingData& data, ItemStore& items) : m_data(data), m_items(items) {}
    // The four treasure materials at entry (the role made on first sight).
    void FillProperty(std::int64_t role, int career, ProtoNetWorkMessage::gs2c_player_property& property);
    bool Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send);
    // Takes `cost` honour from a role already in the world and pushes what is left; false (nothing
    // taken) when the role has less or is not known yet.
    bool SpendHonour(std::int64_t role, std::int64_t cost, const ItemStore::Send& send);
    // Gives `amount` of a treasure type's material (honour for the gold book) and pushes what is held,
    // the money change with `reason`.
    void AddMaterial(std::int64_t role, int type, std::int64_t amount, int reason,
                     const ItemStore::Send& send);
    // The money item of each treasure type's material, by type.
    static constexpr int kMaterialItems[] = {0, 80000017, 80000018, 80000019, 80000020, 80000012};

    struct Role {
        // Treasure type -> current row id.
        std::map<int, int> treasures;
        // Treasure type -> owned material.
        std::map<int, std::int64_t> material;
        // Ring id -> level; unlit rings are absent.
        std::map<int, int> rings;
    };
    Role& Of(std::int64_t role, int career = 0);

private:
    int LevelUpTreasure(Role& r, int rowId, int* newId, const ItemStore::Send& send);
    int Activate(std::int64_t role, Role& r, int ringId, const ItemStore::Send& send);
    int LevelUpRing(std::int64_t role, Role& r, int ringId, const ItemStore::Send& send);

    const TreasureRingData& m_data;
    ItemStore& m_items;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
