/*
 * Answers the rename request and fills the attack, defence and ratio attributes of a property
 * message by formula. Handle parses the body and passes the name to Rename, which checks the text,
 * then the account store, then the bag, and changes nothing until those checks have passed.
 * FillProperty stands apart from that path: it keeps no state and writes just the fields that are
 * still zero, so it has to run after whatever sets real values.
 */
#include "CharacterServer.h"

#include "AccountStore.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

namespace {

// UTF-16 units of UTF-8 text; -1 when the text is not valid UTF-8.
int Utf16Units(const std::string& text) {
    int units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length: 0xE6 is 1110 0110, shifted
        // right by 4 it is 0xE, so three bytes. A continuation byte in this place matches no case
        // and gives 0.
        const int length = c < 0x80           ? 1
                           : (c >> 5) == 0x6  ? 2
                           : (c >> 4) == 0xE  ? 3
                           : (c >> 3) == 0x1E ? 4
                                              : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size())
            return -1;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) >> 6) != 0x2)
                return -1;
        // A four-byte sequence is a code point above U+FFFF, which UTF-16 holds as a surrogate
        // pair.
        units += length == 4 ? 2 : 1;
        i += static_cast<std::size_t>(length);
    }
    return units;
}

template <class T>
void SetIfZero(T value, T current, void (ProtoNetWorkMessage::gs2c_player_property::*set)(T),
               ProtoNetWorkMessage::gs2c_player_property& property) {
    // Zero stands for "not set", so a real value of zero is replaced too.
    if (current == 0)
        (property.*set)(value);
}

}  // namespace

int CharacterServer::Rename(std::int64_t role, const std::string& name, const ItemStore::Send& send) {
    const int units = Utf16Units(name);
    // An empty name gives 0 units and bad UTF-8 gives -1, so one test refuses both.
    if (units <= 0 || units > kMaxNameUnits || name.find_first_of(" \t\r\n") != std::string::npos)
        return kRenameBad;
    const auto found = m_store.FindRole(role);
    if (!found)
        return kRenameBad;
    // The name it has is taken too: a card is not spent on no change.
    if (found->name == name || m_store.NameTaken(found->serverId, name))
        return kRenameTaken;
    if (m_items.BagCount(role, kRenameCard) < 1)
        return kRenameNoCard;
    // The store can still refuse here, so the card is taken after the rename has gone through and
    // a refusal costs nothing.
    if (!m_store.RenameRole(role, name))
        return kRenameTaken;
    m_items.Take(role, kRenameCard, 1, send);
    return 0;
}

bool CharacterServer::Handle(std::int64_t role, int id, const std::string& body,
                             const ItemStore::Send& send) {
    if (static_cast<GameCode>(id) != GameCode::cmd_c2gs_rename)
        return false;
    ProtoNetWorkMessage::c2gs_rename ask;
    ProtoNetWorkMessage::gs2c_rename reply;
    // A body that does not parse is answered as a bad name, so the client still gets its reply.
    reply.set_ret_code(ask.ParseFromString(body) ? Rename(role, ask.new_name(), send) : kRenameBad);
    send(static_cast<int>(GameCode::cmd_gs2c_rename), reply);
    return true;
}

void CharacterServer::FillProperty(int career, int level, ProtoNetWorkMessage::gs2c_player_property& p) {
    using P = ProtoNetWorkMessage::gs2c_player_property;
    // At level 10 the range is 90 to 140.
    const int low = 10 + level * 8;
    const int high = 20 + level * 12;
    switch (career) {
        case 1:
            SetIfZero(low, p.phy_attack_bottom(), &P::set_phy_attack_bottom, p);
            SetIfZero(high, p.phy_attack_top(), &P::set_phy_attack_top, p);
            break;
        case 2:
            SetIfZero(low, p.magic_attack_bottom(), &P::set_magic_attack_bottom, p);
            SetIfZero(high, p.magic_attack_top(), &P::set_magic_attack_top, p);
            break;
        case 3:
            SetIfZero(low, p.dow_attack_bottom(), &P::set_dow_attack_bottom, p);
            SetIfZero(high, p.dow_attack_top(), &P::set_dow_attack_top, p);
            break;
        // Any other career gets no attack range, but still the defences and ratios below.
        default:
            break;
    }
    SetIfZero(5 + level * 4, p.phy_defence(), &P::set_phy_defence, p);
    SetIfZero(5 + level * 3, p.magic_defence(), &P::set_magic_defence, p);
    // Ratios in thousandths (hit, crit, dodge, resist) and ten-thousandths (the rest).
    SetIfZero(950, p.hit(), &P::set_hit, p);
    SetIfZero(50, p.crit(), &P::set_crit, p);
    SetIfZero(30, p.dodge(), &P::set_dodge, p);
    SetIfZero(20, p.resist(), &P::set_resist, p);
    SetIfZero(100, p.ductility(), &P::set_ductility, p);
    SetIfZero(50, p.suck(), &P::set_suck, p);
    SetIfZero(50, p.rebound(), &P::set_rebound, p);
    SetIfZero(1, p.luck(), &P::set_luck, p);
}

}  // namespace DevServer
