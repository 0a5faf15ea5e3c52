#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ItemStore.h"

class WingDefManager;
class WingEquipmentDef;
class WingEquipmentDefManager;
class WingEquipmentStrengthDefManager;
class TalentDefManager;
namespace ProtoNetWorkMessage {
class gs2c_player_property;
}

namespace DevServer {

// The wing, wing-equipment and talent tables the server reads.
struct WingData {
    WingData();
    ~WingData();
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<WingDefManager> wings;
    std::unique_ptr<WingEquipmentDefManager> pieces;
    std::unique_ptr<WingEquipmentStrengthDefManager> strengths;
    std::unique_ptr<TalentDefManager> talents;
};

// Wing training (17025), the wing equipment (32285 to 32291) and talents (17066), costs taken from
// the item store's bag and bound coin. A new role starts on the first wing row with some training
// material and bound coin, so that training can be played until the material runs out.
class WingServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    // What a new role carries for training.
    static constexpr int kFeather = 20100001, kStartFeathers = 10;
    static constexpr int kWingStone = 20100002, kStartStones = 3;
    static constexpr std::int64_t kStartBindCoins = 6000;
    // Blessing a training adds when its row names none.
    static constexpr int kDefaultPray = 10;
    // Answer codes of a refused request.
    static constexpr int kFailed = 1, kNoRow = 2, kShort = 3, kNotNext = 4;
    static constexpr int kReasonTrain = 60;

    WingServer(const WingData& data, ItemStore& items) : m_data(data), m_items(items) {}
    // At the player properties: the wing, its blessing and the talent levels (the role's stock made
    // on first sight, before the packages go out).
    void FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property);
    bool Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send);

    struct Role {
        int wing = 0;
        int blessing = 0;
        // By place.
        std::map<int, int> worn;
        int strongLevel = 1;
        int strongExp = 0;
        int talent[3] = {0, 0, 0};
    };
    Role& Of(std::int64_t role);
    // The roles the server holds wings of, the highest wing first (more blessing first on one
    // wing, then the earlier role).
    std::vector<std::int64_t> Ranking() const;

private:
    // Whether the role's wing is as high as the piece needs.
    bool WingMeets(const Role& r, const WingEquipmentDef& piece) const;
    int Train(std::int64_t role, const ItemStore::Send& send);
    int Talent(std::int64_t role, int talentId, const ItemStore::Send& send);
    static int FreeCell(const ItemStore::Packages& p);

    const WingData& m_data;
    ItemStore& m_items;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
