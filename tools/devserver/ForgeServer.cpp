/*
 * Carries out the upgrades of a role's equipment: god casting, strengthening, raising the star
 * limit, and gilding by part. Handle parses a request, calls the matching operation, puts its
 * return code (0 for success) into the reply and sends it. Piece upgrades are written straight
 * into the item that Find returns from the item store, while gilding progress is kept per role and
 * part in m_gilding. The operations look up their prices in the ForgeData tables, so Load has to
 * come first. Refusals are tested before a level or limit changes.
 */
#include "ForgeServer.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "TableFile.h"
#include "config/ItemDefManager.h"
#include "config/Strength_costDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "protocol/GameCode.h"
#include "protocol/block_17xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// The material counts of the levels, in order; a malformed entry ends the list.
std::vector<int> LevelCosts(const GodCastDef& row) {
    std::vector<int> costs;
    // An entry "7,3" yields 3. The list is indexed by current level, so index 0 is the price of
    // going from 0 to 1; stopping at a bad entry, not skipping it, keeps later prices from sliding
    // onto the wrong level.
    for (const std::string& entry : TableHelper::NormalDecode(row.m_cost)) {
        const auto comma = entry.find(',');
        std::int32_t count = 0;
        if (comma == std::string::npos ||
            !TableHelper::TryParseInt32(std::string_view(entry).substr(comma + 1), count) || count < 0)
            break;
        costs.push_back(count);
    }
    return costs;
}

}  // namespace

ForgeData::ForgeData()
    : godCast(std::make_unique<GodCastDefManager>()),
      gilding(std::make_unique<TurnintogoldDefManager>()),
      strength(std::make_unique<Strength_costDefManager>()),
      strengthStar(std::make_unique<StrengthStar_costDefManager>()) {}
ForgeData::~ForgeData() = default;

bool ForgeData::Load(const std::string& resources, std::string* error) {
    // Loading stops at the first table that fails, so after a false return the later ones have not
    // been read.
    return LoadTable(*godCast, resources, error) && LoadTable(*gilding, resources, error) &&
           LoadTable(*strength, resources, error) && LoadTable(*strengthStar, resources, error);
}

// Searches worn pieces before the bag and returns a pointer into the store itself, so writes
// through it change the role's item. It holds only while that map node exists; null means the role
// has no such piece.
ProtoNetWorkMessage::item_info* ForgeServer::Find(std::int64_t role, std::int64_t uid) {
    ItemStore::Packages& p = m_items.Of(role);
    for (auto* package : {&p.worn, &p.bag})
        for (auto& [slot, item] : *package)
            if (item.id() == uid)
                return &item;
    return nullptr;
}

int ForgeServer::GodCast(std::int64_t role, std::int64_t uid, const ItemStore::Send& send) {
    ProtoNetWorkMessage::item_info* item = Find(role, uid);
    if (!item)
        return kNoItem;
    const GodCastDef* row = m_data.godCast->GetDataByID(item->item_id());
    if (!row)
        return kNoRow;
    const int level = item->god_cast();
    const std::vector<int> costs = LevelCosts(*row);
    // The shorter of the two limits wins: a row with two valid costs stops the piece at level 2
    // even where kGodCastMax is higher. This check also keeps the index below in range.
    if (level < 0 || level >= kGodCastMax || static_cast<std::size_t>(level) >= costs.size())
        return kAtLimit;
    const int need = costs[static_cast<std::size_t>(level)];
    // Only material stacks leave the bag: the piece's map node stays where it is.
    if (!m_items.Take(role, kGodCastMaterial, need, send))
        return kShort;
    item->set_god_cast(level + 1);
    return 0;
}

int ForgeServer::Revert(std::int64_t role, std::int64_t uid, const ItemStore::Send& send) {
    ProtoNetWorkMessage::item_info* item = Find(role, uid);
    if (!item)
        return kNoItem;
    if (item->god_cast() <= 0)
        return kAtLimit;
    // What the levels cost comes back.
    int refund = 0;
    // Adds up the prices of the levels reached: costs 3, 5, 8 at level 2 refund 3 + 5 = 8. A piece
    // without a row refunds nothing but is still reset.
    if (const GodCastDef* row = m_data.godCast->GetDataByID(item->item_id())) {
        const std::vector<int> costs = LevelCosts(*row);
        for (std::size_t i = 0; i < costs.size() && static_cast<int>(i) < item->god_cast(); ++i)
            refund += costs[i];
    }
    // Room is tested before the level is cleared, so a full bag leaves the piece as it was.
    if (refund > 0 && !m_items.HasRoom(role, kGodCastMaterial, refund))
        return kNoRoom;
    item->set_god_cast(0);
    if (refund > 0)
        m_items.Gain(role, kGodCastMaterial, refund, send);
    return 0;
}

// Returns false, with nothing sent, for an id not handled here. A recognised id returns true and
// gets a reply even when its body does not parse or the operation refuses.
bool ForgeServer::Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_equip_godcast: {
            ProtoNetWorkMessage::c2gs_equip_godcast ask;
            ProtoNetWorkMessage::gs2c_equip_godcast reply;
            reply.set_ret_code(ask.ParseFromString(body) ? GodCast(role, ask.equip_id(), send) : kNoItem);
            send(static_cast<int>(GameCode::cmd_gs2c_equip_godcast), reply);
            return true;
        }
        case GameCode::cmd_c2gs_equip_godcast_revert: {
            ProtoNetWorkMessage::c2gs_equip_godcast_revert ask;
            ProtoNetWorkMessage::gs2c_equip_godcast_revert reply;
            reply.set_ret_code(ask.ParseFromString(body) ? Revert(role, ask.equip_id(), send) : kNoItem);
            send(static_cast<int>(GameCode::cmd_gs2c_equip_godcast_revert), reply);
            return true;
        }
        case GameCode::cmd_c2gs_turn_into_gold: {
            ProtoNetWorkMessage::c2gs_turn_into_gold ask;
            ProtoNetWorkMessage::gs2c_turn_into_gold reply;
            const int part = ask.ParseFromString(body) ? ask.part() : 0;
            reply.set_ret_code(Gild(role, part, send));
            // Read after Gild, so the reply shows the level and failed attempts as this request
            // left them. Using find keeps an unknown part from gaining a record; it is answered
            // with a default Gilding.
            const auto& parts = m_gilding[role];
            const auto found = parts.find(part);
            const Gilding g = found != parts.end() ? found->second : Gilding{};
            reply.mutable_info()->set_part(part);
            reply.mutable_info()->set_level(g.level);
            reply.mutable_info()->set_times(g.times);
            send(static_cast<int>(GameCode::cmd_gs2c_turn_into_gold), reply);
            return true;
        }
        case GameCode::cmd_c2gs_equip_intensify: {
            ProtoNetWorkMessage::c2gs_equip_intensify ask;
            ProtoNetWorkMessage::gs2c_equip_intensify reply;
            // Strengthen fills in the reply's level, star limit and bonus lines itself, since they
            // are also reported when the attempt is refused or fails.
            reply.set_ret_code(ask.ParseFromString(body)
                                   ? Strengthen(role, ask.equip_id(), ask.rate_item_num(), send, reply)
                                   : kNoPiece);
            send(static_cast<int>(GameCode::cmd_gs2c_equip_intensify), reply);
            return true;
        }
        case GameCode::cmd_c2gs_equip_revert: {
            ProtoNetWorkMessage::c2gs_equip_revert ask;
            ProtoNetWorkMessage::gs2c_equip_revert reply;
            reply.set_ret_code(ask.ParseFromString(body) ? RevertStrength(role, ask.equip_id(), send)
                                                         : kRevertRefused);
            send(static_cast<int>(GameCode::cmd_gs2c_equip_revert), reply);
            return true;
        }
        case GameCode::cmd_c2gs_equip_stars_up: {
            ProtoNetWorkMessage::c2gs_equip_stars_up ask;
            ProtoNetWorkMessage::gs2c_equip_stars_up reply;
            // Stays 0 in the reply when the body does not parse or the piece is not found.
            int limit = 0;
            reply.set_ret_code(ask.ParseFromString(body) ? StarsUp(role, ask.equip_id(), send, &limit)
                                                         : kStarNoPiece);
            reply.set_stars_limit(limit);
            send(static_cast<int>(GameCode::cmd_gs2c_equip_stars_up), reply);
            return true;
        }
        default:
            return false;
    }
}

const Strength_costDef* ForgeServer::StrengthRow(const ProtoNetWorkMessage::item_info& item,
                                                 int level) const {
    const ItemDef* def = m_items.Definition(item.item_id());
    // The row key is the digits of quality, use level and strength level joined: 4, 60 and 7 give
    // 4607. Digits that do not parse as a 32-bit number give no row.
    std::int32_t key = 0;
    if (!def || level < 0 ||
        !TableHelper::TryParseInt32(
            std::to_string(def->m_quality) + std::to_string(def->m_uselevel) + std::to_string(level), key))
        return nullptr;
    return m_data.strength->GetDataByID(key);
}

// Makes one paid attempt at the next strength level. The checks come first, then the rate items
// and the coin are taken, and only then is the chance drawn, so a failed draw still costs both.
int ForgeServer::Strengthen(std::int64_t role, std::int64_t uid, int rateItems, const ItemStore::Send& send,
                            ProtoNetWorkMessage::gs2c_equip_intensify& reply) {
    ProtoNetWorkMessage::item_info* item = Find(role, uid);
    if (!item)
        return kNoPiece;
    const int level = item->strong_level();
    reply.set_strong_level(level);
    reply.set_stars_limit(item->stars_limit());
    *reply.mutable_base_strong() = item->base_strong();
    // Price and chance come from the row of the level aimed for; when there is none, the piece is
    // at the top.
    const Strength_costDef* row = StrengthRow(*item, level + 1);
    if (!row)
        return kTop;
    // The star limit caps the strength level; StarsUp is what raises it by one.
    if (level >= item->stars_limit())
        return kAtCap;
    if (rateItems < 0 || (rateItems > 0 && (row->m_rate_item_id <= 0 ||
                                            m_items.BagCount(role, row->m_rate_item_id) < rateItems)))
        return kRateShort;
    // Either purse must cover the price alone; bound coin goes first.
    const std::int64_t cost = row->m_coin;
    int purse = ItemStore::kBindCoins;
    // The purses are never combined: with 80 bound coin and 200 coin, a price of 100 comes wholly
    // from coin.
    if (m_items.Money(role, ItemStore::kBindCoins) < cost) {
        if (m_items.Money(role, ItemStore::kCoins) < cost)
            return kCoinShort;
        purse = ItemStore::kCoins;
    }
    // Taken before the coin, so a failure here leaves the purse untouched.
    if (rateItems > 0 && !m_items.Take(role, row->m_rate_item_id, rateItems, send))
        return kRateShort;
    m_items.Charge(role, purse, cost, kStrengthenReason, send);
    // The chance is in ten-thousandths: base 3000 with 4 items of 500 gives 5000, and draws of 0
    // to 4999 succeed. The 64-bit casts keep a large item count from overflowing the product.
    const std::int64_t rate =
        static_cast<std::int64_t>(row->m_rate) + static_cast<std::int64_t>(row->m_rate_item_add) * rateItems;
    // At 10000 or more the attempt succeeds without a draw. A failure keeps the old level, which
    // the reply already holds.
    if (rate < 10000 && std::uniform_int_distribution<std::int64_t>(0, 9999)(m_chance) >= rate)
        return kFailed;
    item->set_strong_level(level + 1);
    // Bonus lines are replaced, not added to, by those of the level just reached; without a bonus
    // row the piece ends up with none.
    item->clear_base_strong();
    if (const StrengthCostDefEx* bonus = m_data.strength->GetExtDataByID(row->m_iD))
        for (const auto& [type, value] : bonus->Values()) {
            auto* line = item->add_base_strong();
            line->set_id(type);
            line->set_value(value);
        }
    reply.set_strong_level(item->strong_level());
    *reply.mutable_base_strong() = item->base_strong();
    return 0;
}

// Clears the strength level for a fee set by the row of the current level. Unlike Revert, it gives
// back nothing of what the levels cost.
int ForgeServer::RevertStrength(std::int64_t role, std::int64_t uid, const ItemStore::Send& send) {
    ProtoNetWorkMessage::item_info* item = Find(role, uid);
    if (!item || item->strong_level() <= 0)
        return kRevertRefused;
    const Strength_costDef* row = StrengthRow(*item, item->strong_level());
    if (!row)
        return kRevertRefused;
    // The price kinds: 3 bound coin, 2 gold.
    const int purse = row->m_release_costType == 2 ? ItemStore::kIngots : ItemStore::kBindCoins;
    // Charged before the piece is touched, so a purse that cannot pay leaves it unchanged; a fee
    // of 0 skips the charge.
    if (row->m_release_cost > 0 && !m_items.Charge(role, purse, row->m_release_cost, kStrengthenReason, send))
        return kRevertRefused;
    const ItemDef* def = m_items.Definition(item->item_id());
    item->set_strong_level(0);
    item->clear_base_strong();
    item->set_stars_limit(def ? def->m_starLimit : 0);
    return 0;
}

int ForgeServer::StarsUp(std::int64_t role, std::int64_t uid, const ItemStore::Send& send, int* limit) {
    ProtoNetWorkMessage::item_info* item = Find(role, uid);
    if (!item)
        return kStarNoPiece;
    *limit = item->stars_limit();
    const ItemDef* def = m_items.Definition(item->item_id());
    if (!def || item->stars_limit() >= def->m_starLimit)
        return kStarTop;
    // Rows are keyed by the limit to be reached: a piece at 3 pays the price of row 4.
    const StrengthStar_costDef* row = m_data.strengthStar->GetDataByID(item->stars_limit() + 1);
    if (!row)
        return kStarTop;
    // The price kinds: 1 coin, 3 bound coin, 2 gold, 4 bound gold.
    int purse = ItemStore::kCoins, shortCode = kStarCoin;
    // Kinds other than 2, 3 and 4 pay in coin. Bound coin keeps the coin shortage code, while gold
    // and bound gold have their own.
    switch (row->m_addOn_costType) {
        case 2:
            purse = ItemStore::kIngots;
            shortCode = kStarGold;
            break;
        case 3:
            purse = ItemStore::kBindCoins;
            break;
        case 4:
            purse = ItemStore::kBindIngots;
            shortCode = kStarBindGold;
            break;
        default:
            break;
    }
    if (row->m_addOn_cost > 0 && !m_items.Charge(role, purse, row->m_addOn_cost, kStrengthenReason, send))
        return shortCode;
    item->set_stars_limit(item->stars_limit() + 1);
    *limit = item->stars_limit();
    return 0;
}

// Makes one gilding attempt on a part. The material is spent whether or not the level rises, and
// the failures are counted towards the attempt that must succeed.
int ForgeServer::Gild(std::int64_t role, int part, const ItemStore::Send& send) {
    const TurnintogoldDef* row = m_data.gilding->GetDataByID(part);
    if (!row)
        return kGildNoPart;
    // Only parts of the table get a record.
    Gilding& g = m_gilding[role][part];
    // The attribute list has one entry per level, so its length is the highest level the part can
    // reach.
    const auto levels = TableHelper::NormalDecode(row->m_attribValue).size();
    if (g.level < 0 || static_cast<std::size_t>(g.level) >= levels)
        return kGildNoPart;
    // The first cost entry: material, count per attempt, a part not read.
    const auto cost = TableHelper::NormalDecodeToInt(TableHelper::NormalDecode(row->m_cost).front(), ',');
    if (cost.size() >= 2 && cost[1] > 0 && !m_items.Take(role, cost[0], cost[1], send))
        return kGildShort;
    // Success is certain on the level's must-success attempt; until then each attempt fails.
    const auto turns = TableHelper::NormalDecode(row->m_turnTimes);
    int must = 0;
    if (static_cast<std::size_t>(g.level) < turns.size()) {
        const auto parts = TableHelper::NormalDecodeToInt(turns[static_cast<std::size_t>(g.level)], ',');
        // The last number of the level's entry is the attempt that succeeds: "10,3" gives 3. A
        // missing or empty entry leaves 0, which succeeds at once.
        must = parts.empty() ? 0 : parts.back();
    }
    // With must at 3, times goes 0 to 1 and 1 to 2 as failures; on the third attempt 2 + 1 is not
    // below 3, so the level rises.
    if (g.times + 1 < must) {
        ++g.times;
        return kGildFailed;
    }
    ++g.level;
    // The count belongs to the current level, so the next one starts from no failures.
    g.times = 0;
    return 0;
}

// Sends the role's gilding records in one message, including parts with failed attempts but no
// level yet; a role without records gets an empty list.
void ForgeServer::PushAfterEntry(std::int64_t role, const ItemStore::Send& send) {
    ProtoNetWorkMessage::gs2c_turn_into_gold_infos infos;
    for (const auto& [part, g] : m_gilding[role]) {
        auto* info = infos.add_infos();
        info->set_part(part);
        info->set_level(g.level);
        info->set_times(g.times);
    }
    send(static_cast<int>(GameCode::cmd_gs2c_turn_into_gold_infos), infos);
}

}  // namespace DevServer
