#pragma once

#include <optional>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ItemStore.h"

namespace DevServer {

class AccountStore;

// The requests that only the client's hot-update code sends, whose answers have no handler in the
// client's own code: the wing looks (17051 to 17055), the tower reset (13034), the lucky turntable
// (27035 to 27039), the score shop (27025 to 27032), the gold egg (32295 to 32301), the mystery shop (32275,
// 32277), the discount shop (27021) and the download reward (32128). Each is answered with the state it
// needs, kept per role for the run; prizes and prices go through the item store. A refused request is
// answered with its code and changes nothing.
class HotUpdateServer {
public:
    static constexpr int kOk = 0, kRefused = 1, kShort = 2, kBagFull = 3;
    // A gold egg: ten draws cost ten times one; the turntable takes one reel a turn.
    static constexpr std::int64_t kEggPrice = 20, kMysteryRefreshPrice = 10;
    static constexpr int kStartScore = 100, kStartReels = 3;

    HotUpdateServer(AccountStore& store, ItemStore& items) : m_store(store), m_items(items) {}
    bool Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send);
    // The wing look the role wears (0: its wing row's own).
    int WingLook(std::int64_t role) const {
        const auto it = m_roles.find(role);
        return it != m_roles.end() ? it->second.wingLook : 0;
    }

    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);

private:
    struct Role {
        int wingLook = 0;
        std::vector<int> wingLooks;
        int score = kStartScore;
        std::map<int, int> scoreBought;  // shop index -> times
        int reels = kStartReels;
        int turns = 0;
        std::vector<std::pair<int, int>> turntableWon;  // item, count, until the end
        std::vector<std::pair<int, int>> eggHouse;      // item, count
        std::vector<int> mysteryBought;
    };
    Role& Of(std::int64_t role);

    AccountStore& m_store;
    ItemStore& m_items;
    std::map<std::int64_t, Role> m_roles;
    std::vector<std::pair<std::string, int>> m_eggRecords;  // name, item
    unsigned m_draws = 0;
};

}  // namespace DevServer
