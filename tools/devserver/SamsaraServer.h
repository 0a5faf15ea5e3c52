#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "ItemStore.h"

class SamsaraDefManager;
class SamsaraEquipmentDefManager;
class ZhuanshengAttDefManager;
class PlayerExpDefManager;
class ConstDefineDefManager;
namespace ProtoNetWorkMessage {
class gs2c_player_property;
}

namespace DevServer {

class AccountStore;

// The samsara and rebirth tables the server reads.
struct SamsaraData {
    SamsaraData();
    ~SamsaraData();
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<SamsaraDefManager> steps;
    std::unique_ptr<SamsaraEquipmentDefManager> pieces;
    std::unique_ptr<ZhuanshengAttDefManager> rebirths;
    std::unique_ptr<PlayerExpDefManager> levels;
    std::unique_ptr<ConstDefineDefManager> consts;
};

// Rebirth (32090 to 32094) and samsara (32371 to 32389): the step, its value and converts, the
// worn pieces with their uuids, compose, decompose and advance (their bag changes pushed as the
// item messages), the boss copy's challenges and the realms' dead bosses (32391 when one dies).
// A wear or take-off moves the pieces in the server's bag only: the client moves its own.
class SamsaraServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    static constexpr int kFailed = 1, kNoRow = 2, kShort = 3, kLocked = 4, kBagFull = 5;

    SamsaraServer(const SamsaraData& data, ItemStore& items, AccountStore& store)
        : m_data(data), m_items(items), m_store(store) {}
    // The worn pieces and the rebirth level and experience of the player properties.
    void FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property);
    bool Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send);
    // Rebirth experience gained outside the page (a rebirth pill), with the property push.
    void AddZsExp(std::int64_t role, std::int64_t exp, const ItemStore::Send& send);
    // A realm's boss died: recorded, and the role is told.
    void RealmBossDied(std::int64_t role, int mapId, const ItemStore::Send& send);
    // The server's day (days since 1970 on its clock): a fallen realm boss reads dead for the day it
    // fell only, and each day's realms open with every boss alive. Without it no day ever ends.
    std::function<std::int64_t()> m_today;

    struct Role {
        int step = 1000;
        std::int64_t value = 0;
        int converts = 0;
        // By part: item id and uuid.
        std::map<int, ProtoNetWorkMessage::item_info> worn;
        int challenges = -1;  // the full count on first sight
        std::int32_t lastRecover = 0;
        std::set<int> deadMaps;
        int zsLevel = 0;
        std::int64_t zsExp = 0;
        int exchanges = 0;
    };
    Role& Of(std::int64_t role);
    // The character experience a convert or an exchange spends, taken from the role (a level given
    // back when its experience is short), or with `apply` false only asked; false, nothing taken,
    // when it cannot be; with `mayDropLevel` false only the experience towards the next level is
    // taken. Without it nothing is spent.
    std::function<bool(std::int64_t role, std::int64_t exp, bool apply, bool mayDropLevel)> m_spendExp;
    // The role's level now (it moves in play); without it the stored level.
    std::function<int(std::int64_t role)> m_levelOf;
    // The advance's roll, 0 to 99, against the row's rate in percent; a test may fix it.
    std::function<int()> m_roll;

private:
    int Roll();
    // The fallen realms of a day before today are forgotten. The day of a role's falls is kept
    // here only: after a restart, what was kept as fallen reads alive again.
    void ForgetStaleRealms(std::int64_t role);
    std::map<std::int64_t, std::int64_t> m_fallenDay;
    int ConstInt(int id) const;
    int Level(std::int64_t role);
    bool Spend(std::int64_t role, std::int64_t exp, bool apply, bool mayDropLevel = true);
    std::int64_t ConvertGain(std::int64_t role);
    std::int64_t ExchangeGain(std::int64_t role);
    int Wear(std::int64_t role, int index, int part);
    int TakeOff(std::int64_t role, int part, int* cell);
    int Decompose(std::int64_t role, const std::vector<int>& indexes, const ItemStore::Send& send);
    int Compose(std::int64_t role, int pieceId, const ItemStore::Send& send);
    int Advance(std::int64_t role, int index, const ItemStore::Send& send);
    std::minstd_rand m_dice{20240101};

    const SamsaraData& m_data;
    ItemStore& m_items;
    AccountStore& m_store;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
