/*
 * Keeps each role's runes by slot and type, together with its two essences, and answers requests
 * to list or upgrade them. A rune is held only as its table id; level, price and successor are
 * read from that row. Of makes a role's starting set on first use, Upgrade moves one rune along
 * its chain against essence and bound coins, and Handle sends the result and reports a successful
 * upgrade to the daily activities.
 */
#include "RuneServer.h"
#include "DailyActivityServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "AccountStore.h"
#include "TableFile.h"
#include "config/TableHelper.h"
#include "config/tables/FourImagesRefining.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_27xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// The ids under which a rune's price cell names its costs; Upgrade asks for these three and passes
// over others.
constexpr int kNormalId = 80000021, kSuperiorId = 80000022, kCoinId = 80000001;
constexpr int kReasonRune = 61;

// "id,amount;..." by id; the last amount of a repeated id holds; malformed entries are skipped.
std::map<int, std::int64_t> Costs(std::string_view cell) {
    std::map<int, std::int64_t> costs;
    for (const std::string& entry : TableHelper::NormalDecode(std::string(cell))) {
        const auto comma = entry.find(',');
        std::int32_t id = 0;
        std::int64_t amount = 0;
        if (comma == std::string::npos ||
            !TableHelper::TryParseInt32(std::string_view(entry).substr(0, comma), id))
            continue;
        const std::string_view number = std::string_view(entry).substr(comma + 1);
        // Parsing stops at the first character that is no digit, so "500x" still counts as 500,
        // while a number too large for 64 bits drops the entry.
        if (std::from_chars(number.data(), number.data() + number.size(), amount).ec == std::errc())
            costs[id] = amount;
    }
    return costs;
}

void Property(int type, std::int64_t value, const ItemStore::Send& send) {
    ProtoNetWorkMessage::gs2c_player_single_property change;
    change.set_type(type);
    change.set_value(value);
    send(Id(GameCode::cmd_gs2c_player_single_property), change);
}

}  // namespace

RuneData::RuneData()
    : runes(std::make_unique<Soul_infoDefManager>()), slots(std::make_unique<Soul_unlockDefManager>()) {}
RuneData::~RuneData() = default;

bool RuneData::Load(const std::string& resources, std::string* error) {
    std::string ignored;
    // The slot table is optional: after a failed load an empty one takes its place, Upgrade finds
    // no unlock row and asks for no level. Only the rune table decides the result.
    if (!LoadTable(*slots, resources, &ignored))
        slots = std::make_unique<Soul_unlockDefManager>();
    return LoadTable(*runes, resources, error);
}

namespace {

// Attack runes come in one kind per career (4 physical, 5 magic, 6 taoist): a role holds its own
// career's, so the rune's line and the page's totals name the same attack. A role of no known
// career takes the first kind the table holds.
bool FitsCareer(const Soul_infoDef& row, int career) {
    if (row.m_type < 4 || row.m_type > 6 || career < 1 || career > 3)
        return true;
    return row.m_type == 3 + career;
}

}  // namespace

// 0 stands for no store or an unknown role, and FitsCareer lets such a role hold any kind.
int RuneServer::CareerOf(std::int64_t role) const {
    if (!m_store)
        return 0;
    const auto found = m_store->FindRole(role);
    return found ? found->career : 0;
}

RuneServer::Role& RuneServer::Of(std::int64_t role) {
    // Marked on every call, plain reads included, because the reference handed out lets the caller
    // change the role.
    m_marks.Mark(role);
    const auto found = m_roles.find(role);
    if (found != m_roles.end())
        return found->second;
    const int career = CareerOf(role);
    Role& made = m_roles[role];
    // Every slot starts with the chain heads, rows with no predecessor, one for each position. The
    // count check keeps the first fitting row in table order when several share a position.
    for (int slot = 1; slot <= kSlots; ++slot)
        for (const auto& [id, row] : m_data.runes->data())
            if (row.m_pre_id == 0 && row.m_position >= 1 && FitsCareer(row, career) &&
                !made.runes[slot].count(row.m_position))
                made.runes[slot][row.m_position] = id;
    return made;
}

void RuneServer::FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property) {
    const Role& r = Of(role);
    property.set_normalessence(r.normal);
    property.set_superioressence(r.superior);
}

// All refusals come before the first deduction, so a failed upgrade leaves essences, coins and
// rune as they were. The order of the checks decides which shortage is told when several apply.
int RuneServer::Upgrade(std::int64_t role, int slot, int type, const ItemStore::Send& send) {
    Role& r = Of(role);
    if (const Soul_unlockDef* unlock = m_data.slots->GetDataByID(slot); unlock && m_store) {
        const auto found = m_store->FindRole(role);
        if (found && found->level < unlock->m_level)
            return kLocked;
    }
    const auto s = r.runes.find(slot);
    if (s == r.runes.end() || !s->second.count(type))
        return kNoRune;
    // A reference into the role's map: assigning to it below is what changes the rune. The check
    // above keeps the lookup from inserting an empty entry for an unknown type.
    int& rune = s->second[type];
    const Soul_infoDef* row = m_data.runes->GetDataByID(rune);
    if (!row)
        return kNoRune;
    // A successor of 0 ends the chain.
    if (row->m_next_id == 0)
        return kFull;
    const std::map<int, std::int64_t> cost = Costs(std::string_view(row->m_consume));
    // A cost the cell does not name counts as 0, so its check passes and nothing is deducted.
    const auto need = [&cost](int id) {
        const auto it = cost.find(id);
        return it == cost.end() ? std::int64_t{0} : it->second;
    };
    const std::int64_t coins = m_items.Money(role, ItemStore::kBindCoins);
    if (need(kSuperiorId) > r.superior)
        return kShortSuperior;
    if (need(kNormalId) > r.normal)
        return kShortNormal;
    if (need(kCoinId) > coins)
        return kShortCoin;
    // For a price of 20 normal essence and 500 coins, a role with 50 and 500 passes, since equal
    // is enough, and keeps 30 essence.
    r.superior -= need(kSuperiorId);
    r.normal -= need(kNormalId);
    if (need(kCoinId) > 0)
        m_items.Charge(role, ItemStore::kBindCoins, need(kCoinId), kReasonRune, send);
    rune = row->m_next_id;
    // Both totals are pushed as they now stand, even if this upgrade used only one essence.
    Property(kNormalProperty, r.normal, send);
    Property(kSuperiorProperty, r.superior, send);
    return 0;
}

void RuneServer::SendAll(std::int64_t role, const ItemStore::Send& send) {
    ProtoNetWorkMessage::gs2c_get_all_runes reply;
    for (const auto& [slot, runes] : Of(role).runes) {
        auto* s = reply.add_runes();
        s->set_slot(slot);
        for (const auto& [type, rune] : runes) {
            auto* r = s->add_data();
            r->set_type(type);
            r->set_runeid(rune);
        }
    }
    send(Id(GameCode::cmd_gs2c_get_all_runes), reply);
}

bool RuneServer::SetLevels(std::int64_t role, int slot, const std::vector<int>& levels,
                           const ItemStore::Send& send) {
    Role& r = Of(role);
    const auto s = r.runes.find(slot);
    if (s == r.runes.end() || levels.size() > s->second.size())
        return false;
    // Worked out on a copy, so a level with no matching row halfway through the list leaves the
    // slot untouched.
    std::map<int, int> made = s->second;
    const int career = CareerOf(role);
    for (std::size_t k = 0; k < levels.size(); ++k) {
        // The place in the list gives the type: levels {3, 5} put type 1 at level 3 and type 2 at
        // level 5, and types past the end of the list keep their rune.
        const int type = static_cast<int>(k) + 1;
        const auto found =
            std::find_if(m_data.runes->data().begin(), m_data.runes->data().end(), [&](const auto& e) {
                // The career test is needed because the attack kinds of different careers may
                // match the same position and level.
                return e.second.m_position == type && e.second.m_level == levels[k] &&
                       FitsCareer(e.second, career);
            });
        if (found == m_data.runes->data().end() || !made.count(type))
            return false;
        made[type] = found->first;
    }
    s->second = made;
    SendAll(role, send);
    return true;
}

bool RuneServer::Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_get_all_runes:
            SendAll(role, send);
            return true;
        case GameCode::cmd_c2gs_upgrade_rune: {
            ProtoNetWorkMessage::c2gs_upgrade_rune ask;
            ProtoNetWorkMessage::gs2c_upgrade_rune reply;
            // An unreadable body is answered with kNoRune and never reaches Upgrade. On success
            // the money and essence pushes go out before this reply.
            reply.set_errorcode(ask.ParseFromString(body) ? Upgrade(role, ask.slot(), ask.type(), send)
                                                          : kNoRune);
            send(Id(GameCode::cmd_gs2c_upgrade_rune), reply);
            if (reply.errorcode() == 0)
                DailyActivityServer::Instance().Played(role, DailyActivityServer::Play::Rune, send);
            return true;
        }
        // Returning false tells the caller that this id was not handled here.
        default:
            return false;
    }
}

}  // namespace DevServer
