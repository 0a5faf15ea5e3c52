/*
 * Answers the client's rebirth and samsara requests. Handle picks the case by message id, changes
 * the role's state in m_roles or its bag in ItemStore, and sends the reply; the piece operations
 * return 0 or a refusal code that becomes the reply's ret_code. Exchange and convert take their
 * gain and price from the experience step of the role's level, ask Spend whether the price can be
 * paid, and only then change state and spend. The order of pushes and replies differs between
 * cases and matters to the client's pages.
 */
#include "SamsaraServer.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "AccountStore.h"
#include "TableFile.h"
#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

int Int(std::string_view piece) {
    std::int32_t v = 0;
    TableHelper::TryParseInt32(piece, v);
    return v;
}

// "id,count[,bind];..." as id and count pairs; entries without a positive count are skipped.
std::vector<std::pair<int, int>> Entries(std::string_view cell) {
    std::vector<std::pair<int, int>> out;
    if (cell.empty())
        return out;
    // "5,2,1;6,0;7" yields only (5, 2): the third field is ignored, a count of 0 is dropped, and
    // an entry with no count is too short.
    for (const std::string_view entry : SplitCell(cell, ';')) {
        const auto parts = SplitCell(entry, ',');
        if (parts.size() >= 2 && Int(parts[1]) > 0)
            out.emplace_back(Int(parts[0]), Int(parts[1]));
    }
    return out;
}

// The slot kind a part takes: the right-hand slots of the two pairs take the left's pieces.
int Kind(int part) {
    // Only the comparison with a piece's place uses this. Worn pieces stay keyed by the real part,
    // so parts 8 and 9 can each hold a piece of place 8 at once.
    return part == 9 ? 8 : part == 10 ? 4 : part;
}

// The lowest empty cell below the bag's size, or -1 when every cell is taken.
int FreeCell(const ItemStore::Packages& p) {
    for (int cell = 0; cell < p.grids; ++cell)
        if (!p.bag.count(cell))
            return cell;
    return -1;
}

template <class M>
void Out(const ItemStore::Send& send, GameCode code, const M& m) {
    send(static_cast<int>(code), m);
}

// The player's rebirth level and experience reach the client only as property changes.
constexpr int kZsLevel = 41;
constexpr int kZsExp = 42;
// The rebirth exchange's refusal for experience short of its price (经验不足，无法兑换).
constexpr int kExchangeShortExp = 3;
// The level at which the rebirth exchange never gives a level back.
constexpr int kExchangeKeptLevel = 81;

void Property(const ItemStore::Send& send, int type, std::int64_t value) {
    ProtoNetWorkMessage::gs2c_player_single_property change;
    change.set_type(type);
    change.set_value(value);
    Out(send, GameCode::cmd_gs2c_player_single_property, change);
}

}  // namespace

SamsaraData::SamsaraData()
    : steps(std::make_unique<SamsaraDefManager>()),
      pieces(std::make_unique<SamsaraEquipmentDefManager>()),
      rebirths(std::make_unique<ZhuanshengAttDefManager>()),
      levels(std::make_unique<PlayerExpDefManager>()),
      consts(std::make_unique<ConstDefineDefManager>()) {}
// Defined here, not in the header, because destroying the unique_ptr members needs the complete
// manager types, which the header only forward declares.
SamsaraData::~SamsaraData() = default;

// Stops at the first table that does not load; the ones after it are not tried.
bool SamsaraData::Load(const std::string& resources, std::string* error) {
    return LoadTable(*steps, resources, error) && LoadTable(*pieces, resources, error) &&
           LoadTable(*rebirths, resources, error) && LoadTable(*levels, resources, error) &&
           LoadTable(*consts, resources, error);
}

// Without a fixed roll the dice come from one generator shared by all roles. Its seed is constant,
// so the same sequence of calls rolls the same numbers on every run.
int SamsaraServer::Roll() {
    return m_roll ? m_roll() : static_cast<int>(m_dice() % 100);
}

// A missing row reads as 0, which closes the feature that depends on it: a limit of 0 refuses
// every exchange or convert, and a zero rate gives no gain.
int SamsaraServer::ConstInt(int id) const {
    const ConstDefineDef* row = m_data.consts->GetDataByID(id);
    return row ? row->m_value_int : 0;
}

// Creates the role with its defaults when it is new. The reference stays valid while other roles
// are added, since a std::map does not move its elements; Handle relies on this when it keeps one
// across calls that look the role up again.
SamsaraServer::Role& SamsaraServer::Of(std::int64_t role) {
    Role& r = m_roles[role];
    // -1 marks a count not yet set. It is filled here rather than in the struct because the full
    // count comes from the constants table.
    if (r.challenges < 0)
        r.challenges = ConstInt(185);
    return r;
}

int SamsaraServer::Level(std::int64_t role) {
    if (m_levelOf)
        return m_levelOf(role);
    const auto found = m_store.FindRole(role);
    return found ? found->level : 1;
}

// The experience of the step below the role's level, as the client reckons it.
static std::int64_t StepExp(const PlayerExpDefManager& levels, int level) {
    // A role at level 80 reads row 79.
    const PlayerExpDef* row = levels.GetDataByID(level - 1);
    if (!row)
        return 0;
    try {
        // The table keeps the figure as text, and std::stoll throws on text that is empty, not a
        // number or too large. Such a row counts as 0, which leaves no gain, so the exchange or
        // convert is refused.
        return std::stoll(row->m_exp);
    } catch (...) {
        return 0;
    }
}

// With no hook set the answer is yes and nothing is taken, so exchanges and converts are then
// free. With `apply` false the hook is only asked.
bool SamsaraServer::Spend(std::int64_t role, std::int64_t exp, bool apply, bool mayDropLevel) {
    return !m_spendExp || m_spendExp(role, exp, apply, mayDropLevel);
}

std::int64_t SamsaraServer::ConvertGain(std::int64_t role) {
    const std::int64_t per = ConstInt(183);
    const std::int64_t exp = StepExp(*m_data.levels, Level(role));
    if (per <= 0)
        return 0;
    // Rounds up: 1001 experience at 100 per point gives 10 + 1 = 11. Any positive step is
    // therefore worth at least one point.
    return exp / per + (exp % per != 0 ? 1 : 0);
}

std::int64_t SamsaraServer::ExchangeGain(std::int64_t role) {
    // The division comes first and drops the remainder: a step of 250000 with a constant of 3
    // gives 2 * 3 = 6, and a step below 100000 gives 0, which the exchange refuses.
    return StepExp(*m_data.levels, Level(role)) / 100000 * ConstInt(101);
}

void SamsaraServer::FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property) {
    const Role& r = Of(role);
    for (const auto& [part, piece] : r.worn)
        *property.add_samsara_equips() = piece;
    property.set_zs_level(r.zsLevel);
    property.set_zs_exp(r.zsExp);
}

// Moves a piece from bag cell `index` to `part`, swapping with whatever is worn there. All checks
// come before the first change, so a refusal leaves bag and role untouched.
int SamsaraServer::Wear(std::int64_t role, int index, int part) {
    Role& r = Of(role);
    ItemStore::Packages& bag = m_items.Of(role);
    const auto item = bag.bag.find(index);
    const SamsaraEquipmentDef* row =
        item != bag.bag.end() ? m_data.pieces->GetDataByID(item->second.item_id()) : nullptr;
    // An empty cell and an item that is no samsara piece both leave `row` null and get the same
    // refusal as a piece for another slot.
    if (!row || row->m_place != Kind(part))
        return kNoRow;
    // The step id is compared as level * 1000 + star: a level 2, star 3 piece needs step 2003,
    // while a new role at step 1000 can wear level 1, star 0.
    if (r.step < row->m_level * 1000 + row->m_star)
        return kLocked;
    // Copied before the erase, which invalidates `item`.
    ProtoNetWorkMessage::item_info piece = item->second;
    bag.bag.erase(item);
    const auto old = r.worn.find(part);
    // The cell was emptied just above, so a swap works even with a full bag.
    if (old != r.worn.end()) {
        // The piece taken off keeps its uuid and takes the freed cell.
        ProtoNetWorkMessage::item_info back = old->second;
        back.set_index(index);
        back.set_count(1);
        bag.bag[index] = back;
    }
    // From here on the index holds the part, not a bag cell; TakeOff sets it back to a cell.
    piece.set_index(part);
    piece.set_count(1);
    r.worn[part] = piece;
    return 0;
}

// Puts the worn piece into the first free cell and reports that cell through `cell`. When nothing
// is worn `cell` is not written, so the caller must give it a starting value.
int SamsaraServer::TakeOff(std::int64_t role, int part, int* cell) {
    Role& r = Of(role);
    ItemStore::Packages& bag = m_items.Of(role);
    const auto worn = r.worn.find(part);
    if (worn == r.worn.end())
        return kNoRow;
    *cell = FreeCell(bag);
    if (*cell < 0)
        return kBagFull;
    ProtoNetWorkMessage::item_info back = worn->second;
    back.set_index(*cell);
    back.set_count(1);
    bag.bag[*cell] = back;
    r.worn.erase(worn);
    return 0;
}

// Works in two passes: the first checks every index and collects the gains, the second changes the
// bag. One bad index refuses the whole request with nothing taken.
int SamsaraServer::Decompose(std::int64_t role, const std::vector<int>& indexes,
                             const ItemStore::Send& send) {
    ItemStore::Packages& bag = m_items.Of(role);
    std::vector<std::pair<int, int>> gains;
    std::set<int> seen;
    for (const int index : indexes) {
        const auto item = bag.bag.find(index);
        const SamsaraEquipmentDef* row =
            item != bag.bag.end() ? m_data.pieces->GetDataByID(item->second.item_id()) : nullptr;
        // The set catches an index sent twice: {4, 4} is refused at the second 4, which would
        // otherwise be paid for twice with one piece.
        if (!row || !seen.insert(index).second)
            return kNoRow;
        for (const auto& e : Entries(row->m_recover))
            gains.push_back(e);
    }
    if (indexes.empty())
        return kNoRow;
    // The pieces go first, so that their cells are free for what they give back.
    for (const int index : indexes)
        m_items.TakeSlot(role, index, send);
    for (const auto& [id, count] : gains)
        m_items.Gain(role, id, count, send);
    return 0;
}

// Makes one piece from the materials in its table row. Materials and room are both checked before
// anything is taken.
int SamsaraServer::Compose(std::int64_t role, int pieceId, const ItemStore::Send& send) {
    const SamsaraEquipmentDef* row = m_data.pieces->GetDataByID(pieceId);
    const auto cost = row ? Entries(row->m_compose) : std::vector<std::pair<int, int>>{};
    // An unknown piece and one with no recipe are refused alike; without this an empty cost would
    // pass the check below and give the piece for nothing.
    if (cost.empty())
        return kNoRow;
    for (const auto& [id, count] : cost)
        if (m_items.BagCount(role, id) < count)
            return kShort;
    // Asked while the materials are still in the bag, so a cell that spending them would empty
    // does not count as room.
    if (!m_items.HasRoom(role, pieceId, 1))
        return kBagFull;
    for (const auto& [id, count] : cost)
        m_items.Take(role, id, count, send);
    m_items.Gain(role, pieceId, 1, send);
    return 0;
}

// Tries to turn the piece in cell `index` into its successor. The cost is paid before the roll,
// and the roll wins when it is below the rate: a rate of 30 wins on 0 to 29, a rate of 100 on
// every roll from 0 to 99.
int SamsaraServer::Advance(std::int64_t role, int index, const ItemStore::Send& send) {
    ItemStore::Packages& bag = m_items.Of(role);
    const auto item = bag.bag.find(index);
    const SamsaraEquipmentDef* row =
        item != bag.bag.end() ? m_data.pieces->GetDataByID(item->second.item_id()) : nullptr;
    if (!row || row->m_advancedRate <= 0 || row->m_nextId == 0)
        return kNoRow;
    const auto cost = Entries(row->m_advancedConsume);
    for (const auto& [id, count] : cost)
        if (m_items.BagCount(role, id) < count)
            return kShort;
    // Checked before the cost is taken, so a row whose successor is not in the table costs the
    // player nothing.
    if (!m_data.pieces->GetDataByID(row->m_nextId))
        return kNoRow;
    for (const auto& [id, count] : cost)
        m_items.Take(role, id, count, send);
    // A lost roll keeps the piece and spends the material, as the page warns.
    if (Roll() >= row->m_advancedRate)
        return kFailed;
    // The piece goes and its successor comes into the first free cell (the freed one at the latest).
    m_items.TakeSlot(role, index, send);
    // `row` points into the table, not the bag, so it can still be read after the piece is gone.
    m_items.Gain(role, row->m_nextId, 1, send);
    return 0;
}

void SamsaraServer::AddZsExp(std::int64_t role, std::int64_t exp, const ItemStore::Send& send) {
    if (exp <= 0)
        return;
    Role& r = Of(role);
    // The sum is made in 64 bits and then held at the largest 32-bit value. The push below carries
    // the new total, not the amount gained.
    r.zsExp = std::min<std::int64_t>(r.zsExp + exp, INT32_MAX);
    Property(send, kZsExp, r.zsExp);
}

// Clears the dead realms lazily: no timer runs at midnight, so this has to be called before
// deadMaps is read or added to.
void SamsaraServer::ForgetStaleRealms(std::int64_t role) {
    if (!m_today)
        return;
    const auto it = m_fallenDay.find(role);
    // No recorded day counts as stale too, which is how falls kept from before a restart are
    // dropped.
    if (it == m_fallenDay.end() || it->second != m_today())
        Of(role).deadMaps.clear();
}

void SamsaraServer::RealmBossDied(std::int64_t role, int mapId, const ItemStore::Send& send) {
    // Must come before the insert. Otherwise yesterday's maps would still be in the set when
    // today's day is recorded below, and would read dead for another day.
    ForgetStaleRealms(role);
    Of(role).deadMaps.insert(mapId);
    if (m_today)
        m_fallenDay[role] = m_today();
    ProtoNetWorkMessage::gs2c_samsara_update_activity push;
    push.set_dead_map_id(mapId);
    Out(send, GameCode::cmd_gs2c_samsara_update_activity, push);
}

// Returns false only for an id it has no case for; a refused request is still answered and returns
// true, with the reason in the reply.
bool SamsaraServer::Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send) {
    Role& r = Of(role);
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_zs_info: {
            ProtoNetWorkMessage::gs2c_zs_info reply;
            reply.set_cur_lv_times(0);
            reply.set_total_times(r.exchanges);
            Out(send, GameCode::cmd_gs2c_zs_info, reply);
            return true;
        }
        case GameCode::cmd_c2gs_zs_exchange: {
            ProtoNetWorkMessage::gs2c_zs_exchange reply;
            // Worked out once, during the asking call, and reused for the real one: by then the
            // role may only be charged the figure of the level it had, and spending can lower that
            // level.
            std::int64_t price = 0;
            // The page tells a level-81 role it stays at 81 whatever its experience: there the price
            // comes only from the experience towards 82, and an exchange it does not cover is refused.
            const bool mayDrop = Level(role) != kExchangeKeptLevel;
            // Code 1 means the exchanges are used up. The gain is tested before Spend is asked, so
            // a role with no gain never reaches the price.
            if (r.exchanges >= ConstInt(61)) {
                reply.set_ret_code(1);
            } else if (const std::int64_t gain = ExchangeGain(role);
                       gain <= 0 ||
                       !Spend(role, price = StepExp(*m_data.levels, Level(role)), false, mayDrop)) {
                reply.set_ret_code(kExchangeShortExp);
            } else {
                // No ret_code is set on success; an unset protobuf number reads 0, which the tests
                // below take as success.
                ++r.exchanges;
                r.zsExp += gain;
            }
            // The level the price may drop and the count come before the rebirth experience, on
            // whose push the page reads its level, count and figures again; the reply comes last.
            if (reply.ret_code() == 0)
                Spend(role, price, true, mayDrop);
            // Sent after a refusal as well, then with the count unchanged.
            ProtoNetWorkMessage::gs2c_zs_info info;
            info.set_total_times(r.exchanges);
            Out(send, GameCode::cmd_gs2c_zs_info, info);
            if (reply.ret_code() == 0)
                Property(send, kZsExp, r.zsExp);
            Out(send, GameCode::cmd_gs2c_zs_exchange, reply);
            return true;
        }
        case GameCode::cmd_c2gs_zs_level_up: {
            ProtoNetWorkMessage::gs2c_zs_level_up reply;
            // The cost stands in the row of the level to be reached, and no such row means the
            // role is at the top.
            const ZhuanshengAttDef* next = m_data.rebirths->GetDataByID(r.zsLevel + 1);
            if (!next) {
                reply.set_ret_code(2);
            } else if (r.zsExp < next->m_useZSExp) {
                reply.set_ret_code(1);
            } else {
                // One level for each request, with the rest kept: 150 experience against a cost of
                // 100 leaves 50.
                r.zsExp -= next->m_useZSExp;
                ++r.zsLevel;
                Property(send, kZsLevel, r.zsLevel);
                Property(send, kZsExp, r.zsExp);
            }
            Out(send, GameCode::cmd_gs2c_zs_level_up, reply);
            return true;
        }
        case GameCode::cmd_c2gs_samsara_info: {
            ProtoNetWorkMessage::gs2c_samsara_info reply;
            reply.set_samsara_id(r.step);
            reply.set_samsara_exp(static_cast<std::int32_t>(r.value));
            reply.set_convert_times(r.converts);
            Out(send, GameCode::cmd_gs2c_samsara_info, reply);
            return true;
        }
        case GameCode::cmd_c2gs_samsara_convert: {
            ProtoNetWorkMessage::gs2c_samsara_convert reply;
            // The answer comes before the level the price may drop: the page adds the power it
            // showed for the level the convert was made at.
            std::int64_t price = 0;
            if (r.converts >= ConstInt(184)) {
                // In this case kShort stands for converts used up, while too little experience or
                // no gain answers kFailed.
                reply.set_ret_code(kShort);
            } else if (const std::int64_t gain = ConvertGain(role);
                       gain <= 0 || !Spend(role, price = StepExp(*m_data.levels, Level(role)), false)) {
                reply.set_ret_code(kFailed);
            } else {
                ++r.converts;
                r.value += gain;
            }
            Out(send, GameCode::cmd_gs2c_samsara_convert, reply);
            // Spend is called here with its default, so unlike the exchange a convert may cost a
            // level at any level.
            if (reply.ret_code() == 0)
                Spend(role, price, true);
            return true;
        }
        case GameCode::cmd_c2gs_samsara_level_up: {
            ProtoNetWorkMessage::gs2c_samsara_level_up reply;
            const SamsaraDef* step = m_data.steps->GetDataByID(r.step);
            // Steps are followed through m_next, not by adding one to the id, and 0 marks the
            // last. The cost is in the current step's row, where rebirth reads the next one's.
            if (!step || step->m_next == 0) {
                reply.set_ret_code(kNoRow);
            } else if (r.value < step->m_useZSExp) {
                reply.set_ret_code(kShort);
            } else {
                r.value -= step->m_useZSExp;
                r.step = step->m_next;
            }
            Out(send, GameCode::cmd_gs2c_samsara_level_up, reply);
            return true;
        }
        case GameCode::cmd_c2gs_samsara_equip_on: {
            ProtoNetWorkMessage::c2gs_samsara_equip_on ask;
            ProtoNetWorkMessage::gs2c_samsara_equip_on reply;
            const bool parsed = ask.ParseFromString(body);
            reply.set_ret_code(parsed ? Wear(role, ask.index(), ask.part()) : kFailed);
            reply.set_index(ask.index());
            Out(send, GameCode::cmd_gs2c_samsara_equip_on, reply);
            return true;
        }
        case GameCode::cmd_c2gs_samsara_equip_down: {
            ProtoNetWorkMessage::c2gs_samsara_equip_down ask;
            ProtoNetWorkMessage::gs2c_samsara_equip_down reply;
            // Stays -1 in the reply when the take-off is refused or the body cannot be read.
            int cell = -1;
            reply.set_ret_code(ask.ParseFromString(body) ? TakeOff(role, ask.part(), &cell) : kFailed);
            reply.set_part(ask.part());
            reply.set_index(cell);
            Out(send, GameCode::cmd_gs2c_samsara_equip_down, reply);
            return true;
        }
        case GameCode::cmd_c2gs_samsara_equip_decompose: {
            ProtoNetWorkMessage::c2gs_samsara_equip_decompose ask;
            ProtoNetWorkMessage::gs2c_samsara_equip_decompose reply;
            const bool parsed = ask.ParseFromString(body);
            const std::vector<int> indexes(ask.indexes().begin(), ask.indexes().end());
            // Decompose runs while the code is being filled in, so its item messages go out before
            // this reply. Compose and Advance below work the same way.
            reply.set_ret_code(parsed ? Decompose(role, indexes, send) : kFailed);
            Out(send, GameCode::cmd_gs2c_samsara_equip_decompose, reply);
            return true;
        }
        case GameCode::cmd_c2gs_samsara_equip_compose: {
            ProtoNetWorkMessage::c2gs_samsara_equip_compose ask;
            ProtoNetWorkMessage::gs2c_samsara_equip_compose reply;
            reply.set_ret_code(ask.ParseFromString(body) ? Compose(role, ask.samsara_id(), send) : kFailed);
            Out(send, GameCode::cmd_gs2c_samsara_equip_compose, reply);
            return true;
        }
        case GameCode::cmd_c2gs_samsara_equip_level_up: {
            ProtoNetWorkMessage::c2gs_samsara_equip_level_up ask;
            ProtoNetWorkMessage::gs2c_samsara_equip_level_up reply;
            // kFailed has two meanings here: a body that cannot be read, or a lost roll, after
            // which the materials are gone.
            reply.set_ret_code(ask.ParseFromString(body) ? Advance(role, ask.index(), send) : kFailed);
            Out(send, GameCode::cmd_gs2c_samsara_equip_level_up, reply);
            return true;
        }
        case GameCode::cmd_c2gs_samsara_copy_info: {
            ProtoNetWorkMessage::gs2c_samsara_copy_info reply;
            reply.set_rest_challenge_times(r.challenges);
            reply.set_last_recover_time(r.lastRecover);
            Out(send, GameCode::cmd_gs2c_samsara_copy_info, reply);
            return true;
        }
        case GameCode::cmd_c2gs_samsara_activity_info: {
            ProtoNetWorkMessage::gs2c_samsara_activity_info reply;
            // Clears the same Role that `r` refers to, so the loop below sees only today's falls.
            ForgetStaleRealms(role);
            for (const int map : r.deadMaps)
                reply.add_dead_map_ids(map);
            Out(send, GameCode::cmd_gs2c_samsara_activity_info, reply);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
