#pragma once

#include <cstdint>
#include <string>

#include "ItemStore.h"

namespace ProtoNetWorkMessage {
class gs2c_player_property;
}

namespace DevServer {

class AccountStore;

// The character window's requests: rename (12043, the name kept in the account store, paid with
// one rename card from the bag), and the attributes its sheet shows, sent with the entry properties.
class CharacterServer {
public:
    // Answer codes of a refused rename: a name empty or over six UTF-16 units, a name taken (the
    // role's own among them), no rename card in the bag.
    static constexpr int kRenameBad = 1, kRenameTaken = 2, kRenameNoCard = 3;
    static constexpr int kRenameCard = 4040101;
    static constexpr int kMaxNameUnits = 6;

    CharacterServer(AccountStore& store, ItemStore& items) : m_store(store), m_items(items) {}
    bool Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send);
    // Fills the sheet's attributes that nothing else has set, by career and level.
    static void FillProperty(int career, int level, ProtoNetWorkMessage::gs2c_player_property& property);

private:
    int Rename(std::int64_t role, const std::string& name, const ItemStore::Send& send);

    AccountStore& m_store;
    ItemStore& m_items;
};

}  // namespace DevServer
