#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ItemStore.h"

#include "RoleRecords.h"

class Soul_infoDefManager;
class Soul_unlockDefManager;
namespace ProtoNetWorkMessage {
class gs2c_player_property;
}

namespace DevServer {

class AccountStore;

// The rune table the server reads.
struct RuneData {
    RuneData();
    ~RuneData();
    // The slot table is optional: without it every slot is open.
    bool Load(const std::string& resources, std::string* error);
    std::unique_ptr<Soul_infoDefManager> runes;
    std::unique_ptr<Soul_unlockDefManager> slots;
};

// Rune stones: the whole list (27051) and upgrades (27053), paid in essences and bound coin. A new
// role holds the first row of each rune position (its career's attack rune) in each of the four slots, and
// essences enough for a few upgrades; bound coin is the role's own.
class RuneServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    // The roles whose state changed since the store last looked (RoleRecords).
    RoleMarks& marks() { return m_marks; }
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    static constexpr int kSlots = 4;
    static constexpr std::int64_t kStartNormal = 5000, kStartSuperior = 2000;
    // Answer codes of a refused upgrade.
    static constexpr int kShortSuperior = 1, kShortNormal = 2, kShortCoin = 3, kLocked = 4, kNoRune = 5,
                         kFull = 6;
    // Player property types of the essences.
    static constexpr int kNormalProperty = 37, kSuperiorProperty = 38;

    // With a store, a slot above the role's level refuses its upgrades.
    RuneServer(const RuneData& data, ItemStore& items, AccountStore* store = nullptr)
        : m_data(data), m_items(items), m_store(store) {}
    void FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property);
    bool Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send);

    struct Role {
        // slot -> rune type -> rune row id
        std::map<int, std::map<int, int>> runes;
        std::int64_t normal = kStartNormal;
        std::int64_t superior = kStartSuperior;
    };
    // The role's runes, made on first sight.
    Role& Of(std::int64_t role);
    // The slot's runes, by type 1 up, at these levels (as upgrades would have left them), and the
    // whole list sent again. False for a slot or level the table does not hold.
    bool SetLevels(std::int64_t role, int slot, const std::vector<int>& levels, const ItemStore::Send& send);

private:
    RoleMarks m_marks;
    int CareerOf(std::int64_t role) const;
    void SendAll(std::int64_t role, const ItemStore::Send& send);
    int Upgrade(std::int64_t role, int slot, int type, const ItemStore::Send& send);

    const RuneData& m_data;
    ItemStore& m_items;
    AccountStore* m_store;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
