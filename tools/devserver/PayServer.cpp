/*
 * Turns a role's recharge requests into orders and credits them to its account, its ingots and its
 * client. A recharge request stores an order and answers with its id, at once or held in a queue
 * for later collection; the notification for that id then runs the credit, while a direct purchase
 * makes and credits its order in one step. Crediting updates the total, first-bonus bits, VIP
 * level and time cards, and pushes each change. Orders, accounts and held replies share one
 * non-recursive mutex: the private helpers expect it held, while the reply, notification and
 * credit hook steps must run without it.
 */
#include "PayServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <climits>

#include "config/tables/PaymentShops.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// The player's single properties the client follows for recharges.
constexpr int kPropertyVipLevel = 18;
// Carries the account's recharged total in hundredths of the price unit, not an amount of ingots.
constexpr int kPropertyTotalGold = 19;
// Player variants.
constexpr int kVariantFirstBits = 4;
// Sent with value 1 by the credit that lifts a role's total from zero, and by no later one.
constexpr int kVariantFirstPay = 5;
constexpr int kReasonRecharge = 1;
// The one-yuan offer is of the kind the recharge window hides; the one-yuan window orders it by
// its id.
constexpr int kOneYuanOffer = 13;
constexpr int kHiddenOffer = 4;

// The pointer leads into the static offer list, so it stays valid for the whole run; an id outside
// the list gives nullptr, which callers must test before use.
const PayServer::Offer* OfferOf(int id) {
    for (const auto& o : PayServer::Offers())
        if (o.id == id)
            return &o;
    return nullptr;
}

void Single(int type, std::int64_t value, const PayServer::Send& send) {
    ProtoNetWorkMessage::gs2c_player_single_property single;
    single.set_type(type);
    single.set_value(value);
    send(Id(GameCode::cmd_gs2c_player_single_property), single);
}

}  // namespace

// Built once on first use and constant after that. Each row follows the field order of Offer: id,
// type, price, gold, first bonus, later bonus and, for the last three, the card type. For the
// cards the sixth number is the daily gold, which MakeOrder keeps out of the purchase.
const std::vector<PayServer::Offer>& PayServer::Offers() {
    // The prices are the server's; the client only shows them.
    static const std::vector<Offer> kOffers{{7, 0, 10, 100, 100, 10},
                                            {8, 0, 30, 300, 300, 30},
                                            {9, 0, 50, 500, 500, 50},
                                            {10, 0, 100, 1000, 1000, 100},
                                            {11, 0, 300, 3000, 3000, 300},
                                            {12, 1, 500, 5000, 5000, 500},
                                            {kOneYuanOffer, kHiddenOffer, kOneYuanPrice, 10, 0, 0},
                                            // The time cards: their gold at purchase, then their
                                            // daily gold.
                                            {14, 2, 30, 300, 0, 100, 1},
                                            {15, 2, 98, 980, 0, 200, 2},
                                            {16, 3, 198, 1980, 0, 300, kYearCard}};
    return kOffers;
}

// Looks at every row and keeps the highest level reached, so the result does not depend on the
// order of the table. A total below every threshold gives 0.
int PayServer::VipOf(std::int64_t total) const {
    int vip = 0;
    for (const auto& [money, row] : m_levels.data())
        if (total >= row.m_money)
            vip = std::max(vip, row.m_viplevel);
    return vip;
}

// Call it with m_lock released: a hook that asks this server for the role's account or standing
// would otherwise block on the mutex its own thread holds.
void PayServer::AfterCredit(std::int64_t role, const Send& send) const {
    if (m_creditHook)
        m_creditHook(role, send);
}

// True means the id is one of the four handled here, even when the request was refused or could
// not be parsed; false is kept for ids that belong elsewhere.
bool PayServer::Handle(std::int64_t role, int id, const std::string& body, ItemStore& items,
                       const Send& send) {
    if (id == Id(GameCode::cmd_c2gs_get_pay_list)) {
        ProtoNetWorkMessage::gs2c_get_pay_list list;
        for (const Offer& o : Offers()) {
            auto* e = list.add_pay_list();
            e->set_id(o.id);
            e->set_type(o.type);
            e->set_real_money(o.realMoney);
            e->set_game_money(o.gameMoney);
            e->set_first_pay_award(o.firstPay);
            e->set_extra_award(o.extra);
        }
        send(Id(GameCode::cmd_gs2c_get_pay_list), list);
        return true;
    }
    if (id == Id(GameCode::cmd_c2gs_recharge)) {
        ProtoNetWorkMessage::c2gs_recharge request;
        if (!request.ParseFromString(body))
            return true;
        const Offer* offer = OfferOf(request.id());
        // An unreadable request or an unknown offer ends without any reply and without using up an
        // order id.
        if (!offer)
            return true;
        std::int64_t orderId = 0;
        {
            // One lock spans the one-yuan check and the storing of the order, so two requests at
            // the same moment cannot both find the offer free.
            std::lock_guard<std::mutex> lock(m_lock);
            // The one-yuan purchase is bought once: a second order of it, once it is bought or
            // while the first waits for its payment, gets no order (id 0) instead of being paid as
            // a plain recharge.
            if (offer->realMoney == kOneYuanPrice && OneYuanTaken(role)) {
                ProtoNetWorkMessage::gs2c_recharge refused;
                refused.set_id(0);
                send(Id(GameCode::cmd_gs2c_recharge), refused);
                return true;
            }
            Order order = MakeOrder(role, *offer);
            order.orderId = orderId = m_nextOrder++;
            m_orders[orderId] = order;
            // A count of 0 means no order is delayed any more, a positive one is used up by one
            // per order, and a negative one stays as it is and delays every order. The order
            // itself is already stored, so it can be notified while its reply is still held.
            if (m_replyDelayMs > 0 && m_delayedLeft != 0) {
                if (m_delayedLeft > 0)
                    --m_delayedLeft;
                m_held.push_back(
                    {std::chrono::steady_clock::now() + std::chrono::milliseconds(m_replyDelayMs),
                     {role, orderId}});
                return true;
            }
        }
        // Runs after the lock's scope has closed, because with auto-notify on it goes through
        // Notify, which takes m_lock itself.
        SendReply(orderId, items, send);
        return true;
    }
    if (id == Id(GameCode::cmd_c2gs_get_time_card_daily_gold)) {
        std::lock_guard<std::mutex> lock(m_lock);
        ClaimCardGold(role, body, items, send);
        return true;
    }
    if (id == Id(GameCode::cmd_c2gs_pay_buy)) {
        ProtoNetWorkMessage::c2gs_pay_buy request;
        // Without the direct purchase (the channel's payment is the way) or for no tier, the
        // player reads that no order was made: "订单未能完成, 请重新下单".
        const Offer* offer = m_directBuy && request.ParseFromString(body) ? OfferOf(request.id()) : nullptr;
        if (!offer) {
            ProtoNetWorkMessage::gs2c_chat_system tip;
            tip.set_display_type(1);
            tip.add_args()->set_language_id(3601003);
            send(Id(GameCode::cmd_gs2c_chat_system), tip);
            return true;
        }
        {
            std::lock_guard<std::mutex> lock(m_lock);
            Order order = MakeOrder(role, *offer);
            // Takes its id from the same counter as the channel's orders, so ids stay distinct,
            // but is not put into m_orders: it is credited on the spot, and Find, RoleOf and
            // Notify do not know it.
            order.orderId = m_nextOrder++;
            Credit(order, items, send);
        }
        AfterCredit(role, send);
        return true;
    }
    return false;
}

// The reply goes out before the credit, so the client has the order id before the pushes of its
// payment arrive. For a held reply, an automatic credit therefore waits as long as the reply does.
// Call it without m_lock.
void PayServer::SendReply(std::int64_t orderId, ItemStore& items, const Send& send) {
    ProtoNetWorkMessage::gs2c_recharge reply;
    reply.set_id(orderId);
    reply.set_url(kCallbackUrl);
    send(Id(GameCode::cmd_gs2c_recharge), reply);
    if (m_autoNotify)
        Notify(orderId, items, send);
}

void PayServer::SetReplyDelay(int ms, int count) {
    std::lock_guard<std::mutex> lock(m_lock);
    // A negative delay counts as 0. Replies already held keep the due time they were given.
    m_replyDelayMs = std::max(ms, 0);
    m_delayedLeft = count;
}

std::vector<PayServer::HeldReply> PayServer::TakeDueReplies() {
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<HeldReply> due;
    if (m_held.empty())
        return due;
    const auto now = std::chrono::steady_clock::now();
    // The delay can change between orders, so the queue is not always in due order: one held for
    // 5000 ms may stand before a later one held for 100 ms. Sorting puts the due replies in front,
    // where they can be cut off as one block, and being stable it keeps equal times in order of
    // arrival.
    std::stable_sort(m_held.begin(), m_held.end(),
                     [](const Held& a, const Held& b) { return a.due < b.due; });
    auto end = m_held.begin();
    while (end != m_held.end() && end->due <= now)
        due.push_back((end++)->reply);
    m_held.erase(m_held.begin(), end);
    return due;
}

bool PayServer::OneYuanTaken(std::int64_t role) {
    if (AccountFor(role).oneYuanBought)
        return true;
    // An order the channel never pays (a cancelled payment) stops holding the offer after the
    // client's own wait for it.
    const auto now = std::chrono::steady_clock::now();
    // Only the hold on the offer lapses after kOneYuanHeld; the order stays in m_orders and a late
    // notification still credits it.
    for (const auto& [id, order] : m_orders)
        if (order.role == role && order.realMoney == kOneYuanPrice && !order.credited &&
            now - order.placed < kOneYuanHeld)
            return true;
    return false;
}

// Fixes what the order will give before it is paid. Offer 7 gives 100 + 100 = 200 gold while its
// first bonus is open and 100 + 10 = 110 afterwards; card offer 14 gives a flat 300, its 100 a day
// being kept in cardDaily. The first-bonus bit is only read here and is set by Credit, so an
// unpaid order does not use it up.
PayServer::Order PayServer::MakeOrder(std::int64_t role, const Offer& offer) {
    Order order;
    order.role = role;
    order.placed = std::chrono::steady_clock::now();
    order.payId = offer.id;
    order.realMoney = offer.realMoney;
    // Ids past the bit set always count as first.
    order.firstBonus = offer.id >= 31 || (AccountFor(role).firstBits >> offer.id & 1) == 0;
    order.gold = offer.gameMoney + (order.firstBonus ? offer.firstPay : offer.extra);
    // A time card's extra is its daily gold, not a bonus of the purchase.
    if (offer.card != 0)
        order.gold = offer.gameMoney;
    order.card = offer.card;
    order.cardDaily = offer.extra;
    return order;
}

std::int64_t PayServer::Today() const {
    // Whole days by integer division, so the day changes when the clock's seconds reach a multiple
    // of 86400. Without a clock it is day 0.
    return (m_clock ? m_clock() : std::int64_t{0}) / 86400;
}

std::int64_t PayServer::CreditedOn(std::int64_t role, std::int64_t day) {
    std::lock_guard<std::mutex> lock(m_lock);
    // Searches instead of calling AccountFor, so asking about an unknown role returns 0 without
    // creating an account.
    const auto it = m_accounts.find(role);
    std::int64_t sum = 0;
    if (it != m_accounts.end())
        for (const Account::Credit& credit : it->second.credits)
            if (credit.at / 86400 == day)
                sum += credit.realMoney;
    return sum;
}

void PayServer::SendTimeCards(const Account& account, const Send& send) const {
    const std::int64_t today = Today();
    ProtoNetWorkMessage::gs2c_time_card_info info;
    std::int32_t bits = 0;
    for (const auto& [type, card] : account.cards) {
        // lastDay is itself a paying day: on it the card still counts, with one day left. A card
        // past it stays in the account but is left out of both messages.
        if (card.lastDay < today)
            continue;
        auto* entry = info.add_time_card_infos();
        entry->set_type(type);
        entry->set_daily_gold(card.daily);
        entry->set_left_day(static_cast<std::int32_t>(card.lastDay - today + 1));
        // Two bits per card type. With card 1 paying and its gold taken, and card 3 paying but not
        // taken, the value is 1 + 2 + 16 = 19.
        bits |= 1 << (2 * (type - 1));
        if (card.takenDay == today)
            bits |= 1 << (2 * (type - 1) + 1);
    }
    // Sent even when no card pays: the empty list and the value 0 clear what the client showed
    // before.
    send(Id(GameCode::cmd_gs2c_time_card_info), info);
    ProtoNetWorkMessage::gs2c_variant_data_set variants;
    variants.set_variant_type(1);
    auto* v = variants.add_variant_list();
    v->set_index(kTimeCardVariant);
    v->set_value(bits);
    send(Id(GameCode::cmd_gs2c_variant_data_set), variants);
}

void PayServer::PushTimeCards(std::int64_t role, const Send& send) {
    std::lock_guard<std::mutex> lock(m_lock);
    SendTimeCards(AccountFor(role), send);
}

void PayServer::ClaimCardGold(std::int64_t role, const std::string& body, ItemStore& items,
                              const Send& send) {
    ProtoNetWorkMessage::c2gs_get_time_card_daily_gold request;
    ProtoNetWorkMessage::gs2c_get_time_card_daily_gold reply;
    const bool parsed = request.ParseFromString(body);
    reply.set_type(request.type());
    Account& account = AccountFor(role);
    // A lookup by find, so a request for a card the role does not own adds no empty card to the
    // account. An unreadable body takes the same path as a missing card and is refused with 1.
    const auto card = parsed ? account.cards.find(request.type()) : account.cards.end();
    const std::int64_t today = Today();
    // A card not bought, run out or already paid today is refused (1).
    const bool ok =
        card != account.cards.end() && card->second.lastDay >= today && card->second.takenDay != today;
    reply.set_ret_code(ok ? 0 : 1);
    if (ok) {
        // Marking the day before paying makes a second claim on the same day fail the check above;
        // the mark also feeds the "taken" bit pushed at the end.
        card->second.takenDay = today;
        items.Pay(role, ItemStore::kIngots, card->second.daily,
                  Id(GameCode::cmd_c2gs_get_time_card_daily_gold), send);
    }
    send(Id(GameCode::cmd_gs2c_get_time_card_daily_gold), reply);
    if (ok)
        SendTimeCards(account, send);
}

std::int64_t PayServer::RoleOf(std::int64_t orderId) {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto it = m_orders.find(orderId);
    return it == m_orders.end() ? 0 : it->second.role;
}

bool PayServer::Notify(std::int64_t orderId, ItemStore& items, const Send& send) {
    std::int64_t role = 0;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // The credited check and the credit itself happen under one lock, so two notifications for
        // the same order cannot both pay it. The role is copied out because the hook runs after
        // the lock is released.
        const auto it = m_orders.find(orderId);
        if (it == m_orders.end() || it->second.credited)
            return false;
        Credit(it->second, items, send);
        role = it->second.role;
    }
    AfterCredit(role, send);
    return true;
}

void PayServer::Credit(Order& order, ItemStore& items, const Send& send) {
    order.credited = true;
    Account& account = AccountFor(order.role);
    // Must be read before the total grows, as it decides whether the first-recharge variant is
    // sent.
    const bool wasFirstRecharge = account.total == 0;
    // A price of 30 adds 3000. The sum is formed in 64 bits and capped at INT32_MAX, so it stops
    // growing there instead of wrapping; the credit recorded next keeps the full price.
    account.total = std::min<std::int64_t>(account.total + std::int64_t{order.realMoney} * 100, INT32_MAX);
    account.credits.push_back({m_clock ? m_clock() : std::int64_t{0}, order.realMoney});
    // The limit of 31 keeps the shift within a 32-bit value and clear of its sign bit; it matches
    // the test in MakeOrder.
    if (order.firstBonus && order.payId < 31)
        account.firstBits |= std::int32_t{1} << order.payId;
    const int vip = VipOf(account.total);
    // The level only rises: a role that started at level 5 keeps it when its total reaches no more
    // than level 2.
    account.vip = std::max(account.vip, vip);
    items.Pay(order.role, ItemStore::kIngots, order.gold, kReasonRecharge, send);
    Single(kPropertyTotalGold, account.total, send);
    Single(kPropertyVipLevel, account.vip, send);
    ProtoNetWorkMessage::gs2c_variant_data_set variants;
    variants.set_variant_type(1);
    const auto add = [&](int index, std::int32_t value) {
        auto* v = variants.add_variant_list();
        v->set_index(index);
        v->set_value(value);
    };
    add(kVariantFirstBits, account.firstBits);
    if (wasFirstRecharge)
        add(kVariantFirstPay, 1);  // tier 0 reached, its prize not taken
    if (order.realMoney == kOneYuanPrice && !account.oneYuanBought) {
        account.oneYuanBought = true;
        add(kOneYuanVariant, 1);
    }
    send(Id(GameCode::cmd_gs2c_variant_data_set), variants);
    if (order.card != 0) {
        Account::Card& card = account.cards[order.card];
        const std::int64_t today = Today();
        card.daily = order.cardDaily;
        // Starting from yesterday makes the purchase day the first paying day: a month card bought
        // on day 100 ends on 99 + 30 = 129. Bought again on day 110 it runs from its old end, to
        // 159. takenDay is left alone, so a renewal does not open a second claim for the day.
        card.lastDay =
            std::max(card.lastDay, today - 1) + (order.card == kYearCard ? kYearCardDays : kMonthCardDays);
        SendTimeCards(account, send);
    }
    // The completed order, for the channel's payment log: its id, the money paid and the gold given.
    ProtoNetWorkMessage::gs2c_pay_time paid;
    paid.set_pay_order(std::to_string(order.orderId));
    paid.set_pay_count(order.realMoney);
    // The full gold of the order, with any bonus, not the bonus alone.
    paid.set_rebate_count(order.gold);
    send(Id(GameCode::cmd_gs2c_pay_time), paid);
}

std::optional<PayServer::Order> PayServer::Find(std::int64_t orderId) {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto it = m_orders.find(orderId);
    if (it == m_orders.end())
        return std::nullopt;
    return it->second;
}

// Returns a copy that later credits do not change. A role not seen before gets its account here,
// at the start level.
PayServer::Account PayServer::AccountOf(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    return AccountFor(role);
}

PayServer::Standing PayServer::StandingOf(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    Standing standing;
    const auto own = m_accounts.find(role);
    const std::int64_t mine = own == m_accounts.end() ? 0 : own->second.total;
    for (const auto& [id, account] : m_accounts) {
        if (account.total <= 0)
            continue;
        // Counts payers, their sum and those ahead of the role in one pass; the role itself is
        // never ahead. With roles 1, 2 and 3 at 3000, 5000 and 3000, role 3 has role 2 and the
        // tied role 1 before it and ranks third. A role without a recharge ends at 0, whatever was
        // counted.
        ++standing.payers;
        standing.total += account.total / 100;
        // Ties go to the earlier role.
        if (account.total > mine || (account.total == mine && id < role))
            ++standing.rank;
    }
    standing.rank = mine > 0 ? standing.rank + 1 : 0;
    return standing;
}

// The start level is applied only when the account is created, so changing it later does not touch
// existing accounts. The reference stays valid while other roles are added, since std::map does
// not move its entries.
PayServer::Account& PayServer::AccountFor(std::int64_t role) {
    const auto [it, added] = m_accounts.try_emplace(role);
    if (added)
        it->second.vip = m_startVip;
    return it->second;
}

}  // namespace DevServer
