/*
 * Serves shop and NPC purchases, the player's saved client variables and the on-hook reward.
 * Handle answers requests by id, while PushAfterEntry sends the kept state to a role that has
 * entered. On-hook play is two values in the role, a level and a start time, with level 0 meaning
 * off; nothing accrues in between, and Estimate works out the reward from the elapsed time when it
 * is claimed. Items and money go through the item store, experience and skill proficiency through
 * callbacks that may be unset.
 */
#include "AutoPlayServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "ItemStore.h"
#include "TableFile.h"
#include "WireRange.h"
#include "config/ItemDefManager.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "config/tables/PaymentShops.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/records.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// Row ids in the constants table, read through Const: the longest paid on-hook time in hours, and
// the seconds in one earning interval.
constexpr int kOnhookLimitTime = 69;
constexpr int kOnhookEarningsRate = 70;
// Money-change reasons as the client shows them: spent in a shop, earned on hook.
constexpr int kReasonShop = 1;
constexpr int kReasonOnhook = 2;
// The largest stack one request may buy.
constexpr int kMaxBuy = 99;
// The variables of the player (not of the account or the guild).
constexpr int kPlayerVariants = 1;

}  // namespace

AutoPlayData::AutoPlayData()
    : shops(std::make_unique<ShopDefManager>()),
      items(std::make_unique<ItemDefManager>()),
      onhook(std::make_unique<OfflineExpDefManager>()),
      consts(std::make_unique<ConstDefineDefManager>()) {}

AutoPlayData::~AutoPlayData() = default;

// Stops at the first table that fails. While loaded is false Handle takes no request, SetAway
// refuses and Estimate gives nothing, so a partly read set of tables is not used.
bool AutoPlayData::Load(const std::string& resources, std::string* error) {
    loaded = LoadTable(*shops, resources, error) && LoadTable(*items, resources, error) &&
             LoadTable(*onhook, resources, error) && LoadTable(*consts, resources, error);
    return loaded;
}

AutoPlayServer::AutoPlayServer(const AutoPlayData& data, ItemStore& items, GiveExp giveExp)
    : m_data(data), m_items(items), m_giveExp(std::move(giveExp)) {}

// Null for a role not held here; looking one up this way does not add it.
const AutoPlayServer::Role* AutoPlayServer::Find(std::int64_t playerId) const {
    const auto it = m_roles.find(playerId);
    return it == m_roles.end() ? nullptr : &it->second;
}

// Puts a role on hook as if it had begun `seconds` ago, replacing any session it has. A level
// without a row is refused, since Estimate could pay nothing for it. With nowMs 10000000 and 7200
// seconds the start becomes 2800000.
bool AutoPlayServer::SetAway(std::int64_t playerId, int level, std::int64_t seconds, std::int64_t nowMs) {
    if (!m_data.loaded || playerId == 0 || seconds < 0 || !m_data.onhook->GetDataByID(level))
        return false;
    Role& role = Of(playerId);
    role.onhookLevel = level;
    role.onhookSinceMs = nowMs - seconds * 1000;
    return true;
}

// A missing row and a value of 0 or less both give the fallback. Estimate divides by one of these
// values, so the fallback passed for it must be above 0.
int AutoPlayServer::Const(int id, int fallback) const {
    const ConstDefineDef* row = m_data.loaded ? m_data.consts->GetDataByID(id) : nullptr;
    return row && row->m_value_int > 0 ? row->m_value_int : fallback;
}

void AutoPlayServer::Enter(std::int64_t playerId, ProtoNetWorkMessage::gs2c_player_property& property) {
    Of(playerId);
    // Purchases need room in the bag; the bag's own store may have said how much already.
    if (property.grid_num() == 0)
        property.set_grid_num(kBagCells);
}

// The reward for a time on hook, without changing any state. Coins and proficiency count earning
// intervals, experience counts steps of kExpStepSeconds. An unknown level or a time of 0 or less,
// as after the clock is set back, earns nothing.
AutoPlayServer::Earnings AutoPlayServer::Estimate(int level, std::int64_t seconds, int bonusPercent,
                                                  int expPercent) const {
    Earnings out;
    const OfflineExpDef* row = m_data.loaded ? m_data.onhook->GetDataByID(level) : nullptr;
    if (!row || seconds <= 0)
        return out;
    // Time past the cap is not paid: with a cap of 8 hours, 10 hours away count as 28800 seconds.
    seconds = std::min<std::int64_t>(
        seconds, static_cast<std::int64_t>(Const(kOnhookLimitTime, kDefaultCapHours)) * 3600);
    // Only complete intervals count: at 60 seconds each, 3599 seconds make 59.
    const std::int64_t intervals = seconds / Const(kOnhookEarningsRate, kDefaultRateSeconds);
    // The page multiplies by 1 + percent / 100 and shows whole figures: pay what it shows, rounded down.
    const std::int64_t raised = 100 + std::max(bonusPercent, 0);
    // Multiplying before dividing keeps the fraction until the end: a reward of 10 over 60
    // intervals with a bonus of 50 is 10 * 60 * 150 / 100 = 900.
    out.coins = static_cast<std::int64_t>(row->m_coinreward) * intervals * raised / 100;
    // Experience alone takes the second percentage, on a figure already rounded down: 7 over 3
    // steps with a bonus of 15 is 2415 / 100 = 24, and a further 10 percent gives 2640 / 100 = 26.
    // Negative percentages count as 0.
    out.exp = static_cast<std::int64_t>(row->m_expreward) * (seconds / kExpStepSeconds) * raised / 100 *
              (100 + std::max(expPercent, 0)) / 100;
    out.proficiency = static_cast<std::int64_t>(row->m_skillreward) * intervals * raised / 100;
    return out;
}

// Sends the on-hook state even when the role is off hook, as level 0 and time 0. The time is the
// full time elapsed, without the cap that Estimate applies.
void AutoPlayServer::PushAfterEntry(std::int64_t playerId, std::int64_t nowMs, const Send& send) {
    const Role& role = Of(playerId);
    ProtoNetWorkMessage::gs2c_onhook_exp state;
    state.set_onhook_level(role.onhookLevel);
    state.set_onhook_time(
        role.onhookLevel > 0 ? static_cast<std::int32_t>((nowMs - role.onhookSinceMs) / 1000) : 0);
    send(Id(GameCode::cmd_gs2c_onhook_exp), state);
    // With no saved variables the second message is left out; otherwise it carries all of them at
    // once.
    if (role.variants.empty())
        return;
    ProtoNetWorkMessage::gs2c_variant_data_set kept;
    kept.set_variant_type(kPlayerVariants);
    for (const auto& [index, value] : role.variants) {
        auto* entry = kept.add_variant_list();
        entry->set_index(index);
        entry->set_value(value);
    }
    send(Id(GameCode::cmd_gs2c_variant_data_set), kept);
}

// The shop purchase at a price taken from the table. A price of 0 or less is refused, so a row
// without a price gives nothing away, and the pieces are handed over only if Charge succeeds.
void AutoPlayServer::Buy(std::int64_t playerId, int itemId, int count, int moneyType, std::int64_t price,
                         const Send& send) {
    if (count < 1 || count > kMaxBuy || price <= 0 || !m_data.items->GetDataByID(itemId))
        return;
    // A full bag refuses the purchase before anything is paid.
    if (!m_items.HasRoom(playerId, itemId, count))
        return;
    if (m_items.Charge(playerId, moneyType, price * count, kReasonShop, send))
        m_items.Gain(playerId, itemId, count, send);
}

// True means the request was dealt with, even when it was refused without an answer; false leaves
// it unhandled, for an unknown id, a player id of 0 or tables not loaded.
bool AutoPlayServer::Handle(std::int64_t playerId, int id, const std::string& body, std::int64_t nowMs,
                            const Send& send) {
    if (!m_data.loaded || playerId == 0)
        return false;
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_shop_buy: {
            ProtoNetWorkMessage::c2gs_shop_buy request;
            if (!request.ParseFromString(body))
                return true;
            // The client chooses only the row and the count; item, currency and price come from
            // the table.
            if (const ShopDef* row = m_data.shops->GetDataByID(request.shop_id()))
                Buy(playerId, row->m_itemId, request.num(), row->m_price_type, row->m_price, send);
            return true;
        }
        case GameCode::cmd_c2gs_npc_buy: {
            ProtoNetWorkMessage::c2gs_npc_buy request;
            if (!request.ParseFromString(body))
                return true;
            // The NPC supply sells at the item's own price, paid as the client counts it: from the
            // bound coin first, the rest from the coin.
            const ItemDef* def = m_data.items->GetDataByID(request.item_data_id());
            const int count = request.num();
            if (!def || count < 1 || count > kMaxBuy || def->m_buyprice <= 0 ||
                !m_items.HasRoom(playerId, def->m_id, count))
                return true;
            const std::int64_t cost = static_cast<std::int64_t>(def->m_buyprice) * count;
            const std::int64_t bound = m_items.Money(playerId, ItemStore::kBindCoins);
            // Both purses are checked as one sum before the first charge, so a purchase cannot
            // stop with only the bound part paid.
            if (bound + m_items.Money(playerId, ItemStore::kCoins) < cost)
                return true;
            // With a cost of 500 and 300 bound coins, 300 are taken here and 200 from the coin
            // below. A part that comes to 0 is not charged.
            const std::int64_t fromBound = std::min(bound, cost);
            if (fromBound > 0)
                m_items.Charge(playerId, ItemStore::kBindCoins, fromBound, kReasonShop, send);
            if (cost > fromBound)
                m_items.Charge(playerId, ItemStore::kCoins, cost - fromBound, kReasonShop, send);
            m_items.Gain(playerId, def->m_id, count, send);
            return true;
        }
        case GameCode::cmd_c2gs_quick_item_change: {
            ProtoNetWorkMessage::c2gs_quick_item_change request;
            // The client's slots are few: any other index would only grow the role's record.
            if (!request.ParseFromString(body) || !InWireRange(request.index(), 1, kWireMaxPart))
                return true;
            // A later value for the same index replaces the earlier one. The reply repeats just
            // this entry, while PushAfterEntry sends the whole set.
            Of(playerId).variants[request.index()] = request.value();
            ProtoNetWorkMessage::gs2c_variant_data_set reply;
            reply.set_variant_type(kPlayerVariants);
            auto* entry = reply.add_variant_list();
            entry->set_index(request.index());
            entry->set_value(request.value());
            send(Id(GameCode::cmd_gs2c_variant_data_set), reply);
            return true;
        }
        case GameCode::cmd_c2gs_onhook_exp: {
            // The on-hook state as at entry: the level and the seconds since it began.
            const Role& role = Of(playerId);
            // Built the same way as in PushAfterEntry; change both together or the client sees two
            // different times.
            ProtoNetWorkMessage::gs2c_onhook_exp state;
            state.set_onhook_level(role.onhookLevel);
            state.set_onhook_time(
                role.onhookLevel > 0 ? static_cast<std::int32_t>((nowMs - role.onhookSinceMs) / 1000) : 0);
            send(Id(GameCode::cmd_gs2c_onhook_exp), state);
            return true;
        }
        case GameCode::cmd_c2gs_get_offline_exp:
            // The offline experience is paid with the on-hook reward (32105); this only answers.
            send(Id(GameCode::cmd_gs2c_get_offline_exp), ProtoNetWorkMessage::gs2c_get_offline_exp());
            return true;
        case GameCode::cmd_c2gs_onhook_req: {
            ProtoNetWorkMessage::c2gs_onhook_req request;
            ProtoNetWorkMessage::gs2c_onhook_req reply;
            Role& role = Of(playerId);
            // A body that cannot be parsed and a level without a row both leave this null and end
            // in the same refusal.
            const OfflineExpDef* row =
                request.ParseFromString(body) ? m_data.onhook->GetDataByID(request.onhook_level()) : nullptr;
            // A role already on hook is refused too: starting again would overwrite the start time
            // and lose the unclaimed reward.
            int code = row && role.onhookLevel == 0 ? 0 : kOnhookRefused;
            // Power matters only where the row sets a condition. Without a power callback such a
            // level is refused rather than opened to everyone.
            if (code == 0 && row->m_condition > 0 && (!m_powerOf || m_powerOf(playerId) < row->m_condition))
                code = kPowerShort;
            if (code == 0) {
                // The session begins only on code 0; a refusal leaves level and start time as they
                // were.
                role.onhookLevel = request.onhook_level();
                role.onhookSinceMs = nowMs;
            }
            reply.set_ret_code(code);
            send(Id(GameCode::cmd_gs2c_onhook_req), reply);
            return true;
        }
        case GameCode::cmd_c2gs_get_onhook_exp: {
            Role& role = Of(playerId);
            ProtoNetWorkMessage::gs2c_get_onhook_exp reply;
            // Nothing to claim: code 1 and no payment.
            if (role.onhookLevel == 0) {
                reply.set_ret_code(1);
                send(Id(GameCode::cmd_gs2c_get_onhook_exp), reply);
                return true;
            }
            // Worked out before the reset below, which clears the level and start time it needs. A
            // bonus whose callback is unset counts as 0.
            const Earnings earned =
                Estimate(role.onhookLevel, (nowMs - role.onhookSinceMs) / 1000,
                         m_bonusOf ? m_bonusOf(playerId) : 0, m_expBuffOf ? m_expBuffOf(playerId) : 0);
            // Going off hook before paying means a repeated claim finds level 0 and is not paid
            // twice. It also lets the role start again, and seconds short of a full interval are
            // not carried over.
            role.onhookLevel = 0;
            role.onhookSinceMs = 0;
            m_items.Pay(playerId, ItemStore::kBindCoins, earned.coins, kReasonOnhook, send);
            // Experience and proficiency are passed on only when above 0 and when their callback
            // is set.
            if (earned.exp > 0 && m_giveExp)
                m_giveExp(playerId, earned.exp);
            if (earned.proficiency > 0 && m_trainSkills)
                m_trainSkills(playerId, earned.proficiency);
            reply.set_ret_code(0);
            send(Id(GameCode::cmd_gs2c_get_onhook_exp), reply);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
