/*
 * Hands out the rewards tied to recharging: the daily tiers, the first-recharge prize, the
 * one-yuan prize and the growth fund. PayServer says what a role has paid, the item store gives or
 * charges, and m_claims remembers what each role has already taken. Handle routes the client's
 * requests, while the Push methods and NewDay send state unasked. All claims are read and changed
 * under m_lock, which is held from the check until the reward is booked, so two requests of one
 * role cannot both pass the same check. The lock is not recursive: RollDay and SendDayState expect
 * it held, the other methods that need it take it themselves.
 */
#include "RechargeAwardServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "AccountStore.h"
#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "protocol/GameCode.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_27xxx.pb.h"

namespace DevServer {

namespace {

// A refused first-recharge claim: "已经领取过了", "充值后才能领取", "背包已满".
constexpr int kClaimTakenText = 1011611, kClaimUnpaidText = 9800005, kClaimBagFullText = 70094;

using ProtoNetWorkMessage::GameCode;

constexpr int kVariantFirstPay = 5;
// Tier 0 reached; and its prize taken.
constexpr std::int32_t kFirstPayReached = 0b01;
// Holds the reached bit as well as its own: 0b11 is 0b01 plus 0b10, so a taken prize still reads
// as reached.
constexpr std::int32_t kFirstPayTaken = 0b11;
// Values of the one-yuan variant; a role that has not bought is sent no value at all.
constexpr int kOneYuanBought = 1, kOneYuanTaken = 2;
constexpr int kBothSexes = 2;

// Item id and count.
using Gains = std::vector<std::pair<int, int>>;

// "id,count[,bind[,sex]];..." as the role of `sex` receives it: entries for the other sex and
// malformed ones are left out.
void AddGains(std::string_view cell, int sex, Gains& out) {
    // For sex 0, "101,5;102,1,0,1;103,2,1,2" gives (101,5) and (103,2): the first has no sex
    // field, the second is for sex 1, the third is for both. The bind field is read past and not
    // kept in the gains.
    for (const std::string& entry : TableHelper::NormalDecode(cell)) {
        const std::vector<std::int32_t> parts = TableHelper::NormalDecodeToInt(entry, ',');
        if (parts.size() < 2 || parts[0] <= 0 || parts[1] <= 0)
            continue;
        if (parts.size() >= 4 && parts[3] != kBothSexes && parts[3] != sex)
            continue;
        out.emplace_back(parts[0], parts[1]);
    }
}

// The first-recharge reward of a role: the items for all, then those of its career (1 warrior,
// 2 mage, 3 taoist).
Gains FirstPayGains(const FirstPayPrizeDef& row, const std::optional<Role>& who) {
    // Without a role both sex and career count as 0, so just the common items marked for sex 0,
    // for both or for no sex are given.
    const int sex = who ? who->sex : 0;
    Gains gains;
    AddGains(row.m_awardItems.view(), sex, gains);
    switch (who ? who->career : 0) {
        case 1:
            AddGains(row.m_zhanShiAwardItems.view(), sex, gains);
            break;
        case 2:
            AddGains(row.m_faShiAwardItems.view(), sex, gains);
            break;
        case 3:
            AddGains(row.m_daoShiAwardItems.view(), sex, gains);
            break;
        default:
            break;
    }
    return gains;
}

// The item the first-recharge window shows as a model for a role's career; 0 for none.
std::int32_t FirstPayShown(const FirstPayPrizeDef& row, const std::optional<Role>& who) {
    std::string_view cell;
    switch (who ? who->career : 0) {
        case 1:
            cell = row.m_zhanShiShow.view();
            break;
        case 2:
            cell = row.m_faShiShow.view();
            break;
        case 3:
            cell = row.m_daoShiShow.view();
            break;
        default:
            break;
    }
    // The cell may list several ids; the first one is the model.
    const std::vector<std::int32_t> ids = TableHelper::NormalDecodeToInt(cell, ',');
    return ids.empty() ? 0 : ids.front();
}

// The player variant that says the growth fund is bought, and the price's reason.
constexpr int kVariantGrowthFund = 83;
constexpr int kReasonFund = 28009;
// 已购买 / VIP等级不足，无法使用 / 元宝不足
constexpr int kFundBoughtText = 1092707, kFundVipText = 8808026, kFundIngotsText = 70120;
constexpr int kReasonDailyRecharge = 21020;

// Sends a single variant, so the client learns of one changed state without a full list.
void PushVariant(int index, std::int32_t value, const PayServer::Send& send) {
    ProtoNetWorkMessage::gs2c_variant_data_set variants;
    variants.set_variant_type(1);
    auto* v = variants.add_variant_list();
    v->set_index(index);
    v->set_value(value);
    send(Id(GameCode::cmd_gs2c_variant_data_set), variants);
}

}  // namespace

// The ids run from 1 without gaps, and a new tier has to continue them: a claim must name the last
// claimed id plus one, so a gap would block every tier after it. The map key and Level::id must
// agree, since claims look up the key while the client is sent the id.
const std::map<int, RechargeAwardServer::Level>& RechargeAwardServer::Levels() {
    static const std::map<int, Level> kLevels{
        {1, {1, 10, "80000001,2,0"}}, {2, {2, 50, "80000010,1,0"}}, {3, {3, 100, "80000001,5,0"}}};
    return kLevels;
}

// Caps the 64-bit sum before narrowing it, so a huge day total stays at INT32_MAX instead of
// wrapping to a negative one.
int RechargeAwardServer::DayTotal(std::int64_t role) {
    return static_cast<int>(std::min<std::int64_t>(m_pay.CreditedOn(role, m_pay.Today()), INT32_MAX));
}

// The day is rolled on first use, not by a timer, so this must run before dailyClaimed is read.
// The caller holds m_lock. Only the daily tiers are reset; the first-recharge, one-yuan and fund
// flags outlast the day.
void RechargeAwardServer::RollDay(Claims& claims) {
    const std::int64_t today = m_pay.Today();
    if (claims.dailyDay == today)
        return;
    claims.dailyDay = today;
    claims.dailyClaimed = 0;
}

// The caller holds m_lock. The tier table goes out before the first info of a session and is then
// skipped until PushAfterEntry clears tableSent.
void RechargeAwardServer::SendDayState(std::int64_t role, Claims& claims, const PayServer::Send& send) {
    RollDay(claims);
    if (!claims.tableSent) {
        ProtoNetWorkMessage::gs2c_daily_recharge_data table;
        for (const auto& [id, level] : Levels()) {
            auto* row = table.add_data();
            row->set_id(level.id);
            row->set_total(level.total);
            row->set_rewards(level.rewards);
        }
        send(Id(GameCode::cmd_gs2c_daily_recharge_data), table);
        claims.tableSent = true;
    }
    ProtoNetWorkMessage::gs2c_daily_recharge_info info;
    info.set_daily_money(DayTotal(role));
    info.set_daily_reward_id(claims.dailyClaimed);
    send(Id(GameCode::cmd_gs2c_daily_recharge_info), info);
}

// True means the request was dealt with here, even when it was refused or its body did not parse;
// false leaves it to other handlers.
bool RechargeAwardServer::Handle(std::int64_t role, int id, const std::string& body,
                                 const PayServer::Send& send) {
    if (id == Id(GameCode::cmd_c2gs_daily_recharge_info)) {
        std::lock_guard<std::mutex> lock(m_lock);
        SendDayState(role, m_claims[role], send);
        return true;
    }
    if (id == Id(GameCode::cmd_c2gs_daily_recharge_reward)) {
        ProtoNetWorkMessage::c2gs_daily_recharge_reward request;
        if (!request.ParseFromString(body))
            return true;
        std::lock_guard<std::mutex> lock(m_lock);
        Claims& claims = m_claims[role];
        // Yesterday's tier must be cleared first, or the next-tier test below would compare
        // against it.
        RollDay(claims);
        const auto level = Levels().find(request.daily_reward_id());
        // Tiers are taken in order. With 60 recharged today and nothing claimed, tier 2 is refused
        // at first (2 is not 0 + 1); tier 1 and then tier 2 succeed, and tier 3 is refused because
        // 60 is below 100.
        const bool next = request.daily_reward_id() == claims.dailyClaimed + 1;
        const bool reached = level != Levels().end() && DayTotal(role) >= level->second.total;
        // The tier's rewards come with the claim, or it is not taken.
        Gains gains;
        // Tier 1's "80000001,2,0" becomes item 80000001, count 2; the third number is not used.
        if (reached)
            for (const auto& entry : TableHelper::GetListIntArray(level->second.rewards))
                if (entry.size() >= 2 && entry[1] > 0)
                    gains.emplace_back(entry[0], entry[1]);
        // Grant stands last so that it runs only for a claim that passed both tests. When it
        // fails, dailyClaimed stays put and the tier can be claimed again.
        const bool paid = next && reached && m_items.Grant(role, gains, kReasonDailyRecharge, send);
        ProtoNetWorkMessage::gs2c_daily_recharge_reward reply;
        reply.set_ret_code(paid ? 0 : kRefused);
        if (paid)
            claims.dailyClaimed = request.daily_reward_id();
        send(Id(GameCode::cmd_gs2c_daily_recharge_reward), reply);
        if (reply.ret_code() == 0)
            SendDayState(role, claims, send);
        return true;
    }
    if (id == Id(GameCode::cmd_c2gs_buy_fund)) {
        // Called without m_lock, because BuyFund locks it itself; the same goes for ClaimFirstPay
        // and ClaimOneYuan below.
        BuyFund(role, send);
        return true;
    }
    if (id == Id(GameCode::cmd_c2gs_get_first_pay_award)) {
        ProtoNetWorkMessage::c2gs_get_first_pay_award request;
        if (request.ParseFromString(body))
            ClaimFirstPay(role, request.id(), send);
        return true;
    }
    if (id == Id(GameCode::cmd_c2gs_get_active_award)) {
        // Only the one-yuan activity's claim is this server's; the others are the activities'.
        ProtoNetWorkMessage::c2gs_get_active_award request;
        // Here an unreadable body also returns false, as no activity id can be told from it.
        if (!request.ParseFromString(body) || request.id() != kOneYuanActivity)
            return false;
        ProtoNetWorkMessage::gs2c_get_active_award reply;
        reply.set_id(request.id());
        reply.set_order(request.order());
        reply.set_ret_code(ClaimOneYuan(role, request.order(), send));
        send(Id(GameCode::cmd_gs2c_get_active_award), reply);
        return true;
    }
    return false;
}

std::optional<Role> RechargeAwardServer::Who(std::int64_t role) {
    // Gives no role when there is no store; callers then fall back to sex and career 0.
    return m_store ? m_store->FindRole(role) : std::nullopt;
}

void RechargeAwardServer::BuyFund(std::int64_t role, const PayServer::Send& send) {
    // The global table names it "VIP level,price,gold given"; an unset fund is free at VIP 0.
    int vip = 0, price = 0;
    if (const GlobalVariableDef* row = m_vip.globals ? m_vip.globals->GetDataByID(1) : nullptr) {
        // Copied into a string because sscanf needs a terminated text. "3,980,5000" would give VIP
        // 3 and price 980, with the third number left unread; a number that is missing keeps its
        // 0.
        const std::string text(row->m_vip_fund.view());
        std::sscanf(text.c_str(), "%d,%d", &vip, &price);
    }
    std::lock_guard<std::mutex> lock(m_lock);
    Claims& claims = m_claims[role];
    // A refusal says why, as a floating line; the bought flag is told either way.
    int refused = 0;
    // The order matters: Charge takes the ingots, so it comes after the checks that cost nothing,
    // and a role that has bought or lacks the VIP level pays nothing. A price of 0 skips the
    // charge.
    if (claims.fundBought)
        refused = kFundBoughtText;
    else if (m_pay.AccountOf(role).vip < vip)
        refused = kFundVipText;
    else if (price > 0 && !m_items.Charge(role, ItemStore::kIngots, price, kReasonFund, send))
        refused = kFundIngotsText;
    else
        claims.fundBought = true;
    if (refused != 0) {
        ProtoNetWorkMessage::gs2c_chat_system tip;
        tip.set_display_type(1);
        tip.add_args()->set_language_id(refused);
        send(Id(GameCode::cmd_gs2c_chat_system), tip);
    }
    PushVariant(kVariantGrowthFund, claims.fundBought ? 1 : 0, send);
}

bool RechargeAwardServer::FundBought(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    // Uses find and not the index operator, so that asking about a role does not create a claims
    // entry for it.
    const auto it = m_claims.find(role);
    return it != m_claims.end() && it->second.fundBought;
}

void RechargeAwardServer::ClaimFirstPay(std::int64_t role, int tier, const PayServer::Send& send) {
    std::lock_guard<std::mutex> lock(m_lock);
    Claims& claims = m_claims[role];
    // No reply message: a refused claim is not booked, and its reason comes as a floating line.
    const auto refuse = [&](int text) {
        ProtoNetWorkMessage::gs2c_chat_system tip;
        tip.set_display_type(1);
        tip.add_args()->set_language_id(text);
        send(Id(GameCode::cmd_gs2c_chat_system), tip);
    };
    // A prize already taken is named as the reason before anything else; a tier other than
    // kFirstPayTier gets the unpaid text.
    if (tier != kFirstPayTier || claims.firstTaken || m_pay.AccountOf(role).total == 0)
        return refuse(claims.firstTaken ? kClaimTakenText : kClaimUnpaidText);
    const FirstPayPrizeDef* row = m_vip.firstPay->GetDataByID(tier);
    const Gains gains = row ? FirstPayGains(*row, Who(role)) : Gains{};
    // Room is checked for the whole set at once because the items are given one by one below;
    // otherwise a full bag could cut the prize short. A refusal here leaves firstTaken unset, so
    // the role can clear its bag and try again.
    if (!m_items.HasRoomForAll(role, gains))
        return refuse(kClaimBagFullText);
    claims.firstTaken = true;
    for (const auto& [item, count] : gains)
        m_items.Gain(role, item, count, send);
    // This variant is what tells the client of success, next to the item store's own pushes.
    PushVariant(kVariantFirstPay, kFirstPayTaken, send);
}

// Returns the ret_code that Handle puts in its reply: 0 when the prize was given. The prize row is
// looked up before anything is booked, so a refusal changes nothing.
int RechargeAwardServer::ClaimOneYuan(std::int64_t role, int order, const PayServer::Send& send) {
    std::lock_guard<std::mutex> lock(m_lock);
    Claims& claims = m_claims[role];
    if (order != 1 || claims.oneYuanTaken || !m_pay.AccountOf(role).oneYuanBought)
        return kRefused;
    // The reward is the activity row's prize; without both rows there is nothing to claim.
    const ActivityDef* activity = m_activities.activities->GetDataByID(kOneYuanActivity);
    // The activity's reward cell is a list split at ";", of which only the first prize id is used:
    // "501;502" leads to prize 501.
    const std::vector<std::int32_t> prizeIds =
        activity ? TableHelper::GetIntArray(activity->m_reward.view(), ";") : std::vector<std::int32_t>{};
    const ActivityPrizeDef* prize =
        prizeIds.empty() ? nullptr : m_activities.prizes->GetDataByID(prizeIds[0]);
    if (!prize)
        return kRefused;
    const std::optional<Role> who = Who(role);
    Gains gains;
    AddGains(prize->m_awardItems.view(), who ? who->sex : 0, gains);
    // As with the first recharge, everything must fit before the claim is booked; kBagFull leaves
    // it open for a later try.
    if (!m_items.HasRoomForAll(role, gains))
        return kBagFull;
    claims.oneYuanTaken = true;
    for (const auto& [item, count] : gains)
        m_items.Gain(role, item, count, send);
    PushVariant(PayServer::kOneYuanVariant, kOneYuanTaken, send);
    return 0;
}

void RechargeAwardServer::PushAfterEntry(std::int64_t role, const PayServer::Send& send) {
    // The offer is built before m_lock is taken, since it needs only the tables and the role and
    // no claims.
    if (const FirstPayPrizeDef* row = m_vip.firstPay->GetDataByID(kFirstPayTier)) {
        ProtoNetWorkMessage::gs2c_get_first_pay_award offer;
        offer.set_price(row->m_price);
        offer.set_gold_num(row->m_gold_num);
        const std::optional<Role> who = Who(role);
        // Compared with each gain below to mark the one shown as a model; 0 matches none, as
        // AddGains keeps positive ids only.
        const std::int32_t shown = FirstPayShown(*row, who);
        for (const auto& [id, count] : FirstPayGains(*row, who)) {
            auto* item = offer.add_items();
            item->set_award_id(id);
            item->set_award_num(count);
            if (id == shown)
                item->set_is_show(1);
        }
        // The weapon shown at its anchor's own size: scale 1, in the hundredths the window divides by.
        auto* scale = offer.add_model_transform();
        scale->set_type(2);
        scale->set_posx(100);
        scale->set_posy(100);
        scale->set_posz(100);
        send(Id(GameCode::cmd_gs2c_get_first_pay_award), offer);
    }
    const PayServer::Account account = m_pay.AccountOf(role);
    std::lock_guard<std::mutex> lock(m_lock);
    Claims& claims = m_claims[role];
    // A new session's client holds no level table yet.
    claims.tableSent = false;
    // A new role is told too (0: not reached), so the first-recharge offer shows from the start.
    PushVariant(kVariantFirstPay,
                account.total == 0  ? 0
                : claims.firstTaken ? kFirstPayTaken
                                    : kFirstPayReached,
                send);
    // Sent only to buyers, with the value telling whether the prize is still to be taken.
    if (account.oneYuanBought)
        PushVariant(PayServer::kOneYuanVariant, claims.oneYuanTaken ? kOneYuanTaken : kOneYuanBought, send);
}

// The locking way into SendDayState for callers that do not hold m_lock.
void RechargeAwardServer::PushDayState(std::int64_t role, const PayServer::Send& send) {
    std::lock_guard<std::mutex> lock(m_lock);
    SendDayState(role, m_claims[role], send);
}

void RechargeAwardServer::NewDay(std::int64_t role, const PayServer::Send& send) {
    std::lock_guard<std::mutex> lock(m_lock);
    Claims& claims = m_claims[role];
    // Rolls the claims to the new day and sends them before the variant below, which the client
    // reads against them. The tier table is not repeated if this session already has it.
    SendDayState(role, claims, send);
    // The offer turns on again from the first-recharge state, read against the day's claims just sent.
    if (claims.firstTaken)
        PushVariant(kVariantFirstPay, kFirstPayTaken, send);
}

}  // namespace DevServer
