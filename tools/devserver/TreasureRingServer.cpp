/*
 * Keeps each role's treasures, materials and special rings in memory and answers the client's
 * requests to list, activate and level them up. Handle finds the role's record through Of, hands
 * the request to one helper, and sends the helper's result code in the answer. Costs come from
 * table strings that Entries splits into numbers; materials are paid from the role's record, while
 * gold, coin and bag items go through the ItemStore. FillProperty should be the first call for a
 * role, because Of uses the career only when it makes the record and Handle passes none. No lock
 * is taken here.
 */
#include "TreasureRingServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string_view>
#include <vector>

#include "TableFile.h"
#include "config/SkillDefManager.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_26xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

constexpr int kHonourProperty = 25;

// Text that does not start with a number gives 0, as does one too large for 64 bits; reading stops
// at the first other character, so "12x" gives 12.
std::int64_t Number(std::string_view text) {
    std::int64_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// The ","-parts of each ";"-entry.
std::vector<std::vector<std::int64_t>> Entries(std::string_view list) {
    // "4,500;2,0,300" becomes {4,500} and {2,0,300}. Empty entries are dropped, so each entry
    // returned has at least one part: callers may read part 0 freely but must check the size
    // before reading further.
    std::vector<std::vector<std::int64_t>> out;
    while (!list.empty()) {
        const std::size_t semi = list.find(';');
        std::string_view entry = list.substr(0, semi);
        // Without another ";" the rest of the list was the last entry, and emptying the list ends
        // the loop.
        list = semi == std::string_view::npos ? std::string_view{} : list.substr(semi + 1);
        if (entry.empty())
            continue;
        std::vector<std::int64_t> parts;
        while (true) {
            const std::size_t comma = entry.find(',');
            // A trailing comma still yields a part: "5," gives {5,0}.
            parts.push_back(Number(entry.substr(0, comma)));
            if (comma == std::string_view::npos)
                break;
            entry = entry.substr(comma + 1);
        }
        out.push_back(parts);
    }
    return out;
}

// Honour is a player property of its own, not a money type.
void HonourChanged(std::int64_t value, const ItemStore::Send& send) {
    ProtoNetWorkMessage::gs2c_player_single_property honour;
    honour.set_type(kHonourProperty);
    honour.set_value(value);
    send(Id(GameCode::cmd_gs2c_player_single_property), honour);
}

// The message holds 32 bits; AddMaterial caps what it adds at INT32_MAX so that the amount still
// fits.
void MoneyChanged(int type, std::int64_t value, int reason, const ItemStore::Send& send) {
    ProtoNetWorkMessage::gs2c_money_changed change;
    change.set_change_reason(reason);
    change.set_money_type(type);
    change.set_money_value(static_cast<std::int32_t>(value));
    send(Id(GameCode::cmd_gs2c_money_changed), change);
}

}  // namespace

TreasureRingData::TreasureRingData()
    : treasures(std::make_unique<CimeliaDefManager>()),
      rings(std::make_unique<SpecialRingDefManager>()),
      skills(std::make_unique<SkillDefManager>()) {}
TreasureRingData::~TreasureRingData() = default;

// The tables load in order and the first failure stops the rest.
bool TreasureRingData::Load(const std::string& resources, std::string* error) {
    return LoadTable(*treasures, resources, error) && LoadTable(*rings, resources, error) &&
           LoadTable(*skills, resources, error);
}

// The reference points into the map and stays valid while other roles are added. For a role
// already known the career is ignored.
TreasureRingServer::Role& TreasureRingServer::Of(std::int64_t role, int career) {
    const auto found = m_roles.find(role);
    if (found != m_roles.end())
        return found->second;
    Role& made = m_roles[role];
    // The first level-0 row met for a type is kept; a further one of the same type and career is
    // passed over.
    for (const auto& [id, row] : m_data.treasures->data())
        if (row.m_level == 0 && row.m_career == career && !made.treasures.count(row.m_type))
            made.treasures[row.m_type] = id;
    for (int type = 1; type <= 4; ++type)
        made.material[type] = kStartMaterial;
    // Honour lies in the same map as the materials, under type 5, so the level-up code can spend
    // it like any other.
    made.material[kGoldBook] = kStartHonour;
    for (int ring : m_data.litRings)
        made.rings[ring] = 1;
    return made;
}

void TreasureRingServer::FillProperty(std::int64_t role, int career,
                                      ProtoNetWorkMessage::gs2c_player_property& property) {
    Role& r = Of(role, career);
    property.set_blood_jade(r.material[1]);
    property.set_aegis(r.material[2]);
    property.set_office(r.material[3]);
    property.set_dragon_spirit(r.material[4]);
    property.set_honor(static_cast<std::int32_t>(r.material[kGoldBook]));
}

// Looks the role up without Of, which would otherwise make an unknown role with career 0 and leave
// it the wrong treasures for good.
bool TreasureRingServer::SpendHonour(std::int64_t role, std::int64_t cost, const ItemStore::Send& send) {
    const auto found = m_roles.find(role);
    if (found == m_roles.end())
        return false;
    std::int64_t& held = found->second.material[kGoldBook];
    if (held < cost)
        return false;
    held -= cost;
    HonourChanged(held, send);
    return true;
}

void TreasureRingServer::AddMaterial(std::int64_t role, int type, std::int64_t amount, int reason,
                                     const ItemStore::Send& send) {
    if (amount <= 0 || type < 1 || type > kGoldBook)
        return;
    std::int64_t& held = Of(role).material[type];
    // The sum is taken in 64 bits before the cap: 2147483600 held plus 100 ends at 2147483647.
    held = std::min<std::int64_t>(held + amount, INT32_MAX);
    if (type == kGoldBook)
        HonourChanged(held, send);
    else
        MoneyChanged(kMaterialMoney + type, held, reason, send);
}

// The request names the row the role holds now, not the one it wants. A repeated request with the
// old row is therefore refused, and so is a row whose next id is 0, the end of its chain.
int TreasureRingServer::LevelUpTreasure(Role& r, int rowId, int* newId, const ItemStore::Send& send) {
    const CimeliaDef* row = m_data.treasures->GetDataByID(rowId);
    if (!row)
        return kNoRow;
    const auto current = r.treasures.find(row->m_type);
    if (current == r.treasures.end() || current->second != rowId || row->m_next_id == 0)
        return kFailed;
    const auto costs = Entries(std::string_view(row->m_cost));
    // Only the second number of the first entry is the price, so "1,50" costs 50 and leaves 50 of
    // a new role's 100. The material spent is chosen by the treasure's type, not by the first
    // number.
    const std::int64_t need = !costs.empty() && costs[0].size() > 1 ? costs[0][1] : 0;
    std::int64_t& held = r.material[row->m_type];
    if (held < need)
        return kShort;
    held -= need;
    current->second = row->m_next_id;
    *newId = row->m_next_id;
    if (row->m_type >= 1 && row->m_type <= 4)
        MoneyChanged(kMaterialMoney + row->m_type, held, kReasonTreasure, send);
    else if (row->m_type == kGoldBook)
        HonourChanged(held, send);
    return 0;
}

// The charge is the last check, so a refused request neither takes gold nor records the ring.
int TreasureRingServer::Activate(std::int64_t role, Role& r, int ringId, const ItemStore::Send& send) {
    const SpecialRingDef* row = m_data.rings->GetDataByID(ringId);
    if (!row)
        return kNoRow;
    if (r.rings.count(ringId))
        return kFailed;
    // Only a ring bought with gold costs anything here; the other conditions are the client's to check.
    const auto unlock = Entries(std::string_view(row->m_unlock));
    // A single entry such as "4,500" charges 500 gold. A list of two or more entries charges
    // nothing here.
    if (unlock.size() == 1 && unlock[0].size() > 1 && unlock[0][0] == 4 &&
        !m_items.Charge(role, ItemStore::kIngots, unlock[0][1], kReasonRing, send))
        return kShort;
    r.rings[ringId] = 1;
    return 0;
}

int TreasureRingServer::LevelUpRing(std::int64_t role, Role& r, int ringId, const ItemStore::Send& send) {
    const SpecialRingDef* row = m_data.rings->GetDataByID(ringId);
    if (!row)
        return kNoRow;
    const auto level = r.rings.find(ringId);
    const auto skills = Entries(std::string_view(row->m_skill));
    // Only rings of type 2 level up, and the number of skill entries is the highest level: with
    // three entries a ring goes from 1 to 2 to 3 and is refused at 3.
    if (row->m_type != 2 || level == r.rings.end() || level->second < 1 ||
        static_cast<std::size_t>(level->second) >= skills.size())
        return kFailed;
    // Entry level - 1 is the skill of the present level, and its row prices the step to the next
    // one.
    const SkillDef* skill =
        m_data.skills->GetDataByID(static_cast<std::int32_t>(skills[level->second - 1][0]));
    const std::vector<std::vector<std::int64_t>> costs =
        skill ? Entries(std::string_view(skill->m_level_up)) : std::vector<std::vector<std::int64_t>>{};
    auto money = [](std::int64_t kind) { return kind == 2 ? ItemStore::kIngots : ItemStore::kBindCoins; };
    // The first pass only checks and the second takes, so a shortage in a later entry does not
    // leave an earlier one already paid. An entry reads as kind, item id, amount: "7,123,2" asks
    // for two of item 123, and for the money kinds 2 and 3 the middle number is not used.
    for (const auto& c : costs) {
        if (c.size() < 3)
            continue;
        if ((c[0] == 2 || c[0] == 3) && m_items.Money(role, money(c[0])) < c[2])
            return kShort;
        if (c[0] == 7 && m_items.BagCount(role, static_cast<int>(c[1])) < c[2])
            return kShort;
    }
    for (const auto& c : costs) {
        if (c.size() < 3)
            continue;
        if (c[0] == 2 || c[0] == 3)
            m_items.Charge(role, money(c[0]), c[2], kReasonRing, send);
        else if (c[0] == 7)
            m_items.Take(role, static_cast<int>(c[1]), static_cast<int>(c[2]), send);
    }
    ++level->second;
    return 0;
}

// True means the id belongs here, even when the request was refused; false means it is none of
// these messages.
bool TreasureRingServer::Handle(std::int64_t role, int id, const std::string& body,
                                const ItemStore::Send& send) {
    Role& r = Of(role);
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_cimelia_cur_status: {
            ProtoNetWorkMessage::c2gs_cimelia_cur_status ask;
            ask.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_cimelia_cur_status reply;
            for (const auto& [type, rowId] : r.treasures) {
                // Type 0 asks for all the treasures.
                if (ask.type() != 0 && ask.type() != type)
                    continue;
                auto* info = reply.add_cimelia_infos();
                info->set_id(rowId);
                info->set_type(type);
            }
            send(Id(GameCode::cmd_gs2c_cimelia_cur_status), reply);
            return true;
        }
        case GameCode::cmd_c2gs_cimelia_level_up: {
            ProtoNetWorkMessage::c2gs_cimelia_level_up ask;
            ProtoNetWorkMessage::gs2c_cimelia_level_up reply;
            int newId = 0;
            // A level-up pushes the new amount of material before this answer goes out. On a
            // refusal newId stays 0.
            reply.set_ret_code(ask.ParseFromString(body) ? LevelUpTreasure(r, ask.id(), &newId, send)
                                                         : kFailed);
            reply.set_id(newId);
            send(Id(GameCode::cmd_gs2c_cimelia_level_up), reply);
            return true;
        }
        case GameCode::cmd_c2gs_special_ring_infos: {
            ProtoNetWorkMessage::gs2c_special_ring_infos reply;
            for (const auto& [ring, level] : r.rings) {
                auto* info = reply.add_data();
                info->set_id(ring);
                info->set_level(level);
            }
            send(Id(GameCode::cmd_gs2c_special_ring_infos), reply);
            return true;
        }
        case GameCode::cmd_c2gs_special_ring_activate: {
            ProtoNetWorkMessage::c2gs_special_ring_activate ask;
            ProtoNetWorkMessage::gs2c_special_ring_activate reply;
            const bool ok = ask.ParseFromString(body);
            reply.set_ret_code(ok ? Activate(role, r, ask.id(), send) : kFailed);
            reply.mutable_data()->set_id(ask.id());
            // The count check matters: indexing the map for an unlit ring would insert it at level
            // 0, and Activate would then refuse it as already held.
            reply.mutable_data()->set_level(r.rings.count(ask.id()) ? r.rings[ask.id()] : 0);
            send(Id(GameCode::cmd_gs2c_special_ring_activate), reply);
            return true;
        }
        case GameCode::cmd_c2gs_special_ring_level_up: {
            ProtoNetWorkMessage::c2gs_special_ring_level_up ask;
            ProtoNetWorkMessage::gs2c_special_ring_level_up reply;
            const bool ok = ask.ParseFromString(body);
            reply.set_ret_code(ok ? LevelUpRing(role, r, ask.id(), send) : kFailed);
            reply.mutable_data()->set_id(ask.id());
            // Looked up with count first for the same reason, as a refused level-up must not add
            // the ring.
            reply.mutable_data()->set_level(r.rings.count(ask.id()) ? r.rings[ask.id()] : 0);
            send(Id(GameCode::cmd_gs2c_special_ring_level_up), reply);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
