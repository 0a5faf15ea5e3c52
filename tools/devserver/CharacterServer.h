#pragma once

#include <cstdint>
#include <string>

#include "ItemStore.h"

namespace ProtoNetWorkMessage {
class gs2c_player_property;
}

namespace DevServer {

class AccountStore;

// The character window's requests: rename (12043, the name kept in the account store), and the
// attributes its sheet shows, sent with the entry properties.
class CharacterServer {
public:
    // Answer codes of a refused rename: a name empty or over six UTF-16 units, a name taken.
    static constexpr int kRenameBad = 1, kRenameTaken = 2;
    static constexpr int kMaxNameUnits = 6;

    explicit CharacterServer(AccountStore& store) : m_store(store) {}
    bool Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send);
    // Fills the sheet's attributes that nothing else has set, by career and level.
    static void FillProperty(int career, int level, ProtoNetWorkMessage::gs2c_player_property& property);

private:
    int Rename(std::int64_t role, const std::string& name);

    AccountStore& m_store;
};

}  // namespace DevServer
