/*
 * Runs the auction house over one table of listings shared by all roles, m_listings, keyed by
 * listing id. Handle in the header passes each request to Answer, which serves the lists itself
 * and hands listing, take-down and purchase to Up, Down and Buy. Listings are reached through
 * Seeded, which puts the market's stock in on its first call. Pieces and money move through the
 * item store, after the checks on a request have passed. A sale credits the seller at once, but
 * its notice waits in m_notices until the seller next opens or searches the house.
 */
#include "AuctionServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <chrono>

#include "AccountStore.h"
#include "TableFile.h"
#include "config/tables/PaymentShops.h"
#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_26xxx.pb.h"
#include "protocol/block_324xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;
namespace P = ProtoNetWorkMessage;

constexpr std::int64_t kHourMs = 3600 * 1000;
// gs2c_chat_system's floating line, and the reasons of a refused take-down: "该物品已不存在",
// "背包已满".
constexpr int kDownTipLine = 1, kDownGoneText = 760033, kDownBagFullText = 70094;
// A purchase short of its price: "元宝不足", "金币不足".
constexpr int kBuyNoGoldText = 70143, kBuyNoCoinText = 70052;

// Hours of the three durations.
int Hours(int timeType) {
    // Zero marks an unknown duration, and Up refuses the listing on it.
    return timeType == 1 ? 12 : timeType == 2 ? 24 : timeType == 3 ? 48 : 0;
}

// The custody fee's factor of the durations, in halves: 1, 1.5 and 2.
int HalfFactor(int timeType) {
    // Halves keep the factor 1.5 in whole numbers; Up divides by 2 at the end. Any value but 1 and
    // 2 gives 4, so the duration has to pass Hours first.
    return timeType == 1 ? 2 : timeType == 2 ? 3 : 4;
}

// False for bytes that are not a valid message. Up, Down and Buy stop there, while search, flip
// and low price go on with the fields as they stand; a field that was not sent reads as 0, which
// Search takes as no filter.
template <class M>
bool Parse(M& message, const std::string& body) {
    return message.ParseFromString(body);
}

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares
// AuctionDefManager, and unique_ptr needs the complete type to delete it.
AuctionData::AuctionData() : auctions(std::make_unique<AuctionDefManager>()) {}
AuctionData::~AuctionData() = default;

bool AuctionData::Load(const std::string& resources, std::string* error) {
    return LoadTable(*auctions, resources, error);
}

// Milliseconds of the wall clock, not of a steady one: endsMs values stay comparable after a
// restart, but the time left shifts if the system clock is set.
std::int64_t AuctionServer::NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Cost type 3 is the bound coin and everything else falls to ingots; Up lets only 2 and 3 into a
// listing.
int AuctionServer::MoneyOf(std::int32_t costType) {
    return costType == 3 ? ItemStore::kBindCoins : ItemStore::kIngots;
}

std::int64_t AuctionServer::Fee(std::int64_t total) {
    if (total <= kCommissionLimit)
        return 1;
    // Adding 99 before the division rounds up: a total of 100 gives 399 / 100 = 3, and 101 gives
    // 402 / 100 = 4.
    return (total * kPercent + 99) / 100;
}

// The result may be null for an item without an auction row: Up refuses such an item, and Search
// drops it as soon as a filter is set.
const AuctionDef* AuctionServer::Row(int itemId) const {
    return m_data.auctions->GetDataByID(itemId);
}

// The way to m_listings for every reader. Code that uses m_listings directly, as Down and Buy do,
// calls this first so that the market's listings can be found too.
const std::map<std::int64_t, AuctionServer::Listing>& AuctionServer::Seeded() {
    if (m_seeded)
        return m_listings;
    m_seeded = true;
    // The market's stock: a few pieces of the first auction rows, at their advice prices, in gold
    // and in coin.
    int made = 0;
    // Six rows in two currencies make at most 12 listings; a shorter table makes fewer.
    for (const auto& [itemId, row] : m_data.auctions->data()) {
        if (made == 6)
            break;
        for (std::int32_t costType : {2, 3}) {
            Listing l;
            l.id = m_nextId++;
            l.seller = kMarket;
            l.sellerName = kMarketName;
            l.item.set_id(900000000 + l.id);
            l.item.set_item_id(itemId);
            l.item.set_count(costType == 2 ? 1 : 5);
            // A price is at least 1 even where the row advises none. The low price request depends
            // on this, as it uses 0 for "nothing found".
            l.price = std::max(1, costType == 2 ? row.m_advice_price : row.m_advice_coin_price);
            l.costType = costType;
            l.endsMs = NowMs() + 48 * kHourMs;
            m_listings.emplace(l.id, l);
        }
        ++made;
    }
    return m_listings;
}

void AuctionServer::Fill(const Listing& l, P::auction_info& out) const {
    out.set_id(l.id);
    out.set_owner_name(l.sellerName);
    out.set_price(l.price);
    const std::int64_t total = std::int64_t{l.price} * l.item.count();
    // The product is taken in 64 bits and capped for the 32-bit field: 100000 pieces at 30000
    // would be 3000000000 and is sent as INT32_MAX.
    out.set_total_price(static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX)));
    *out.mutable_item() = l.item;
    // Whole seconds left, rounded down (1999 ms gives 1), and 0 rather than a negative number once
    // the end has passed.
    out.set_expire(static_cast<std::int32_t>(std::max<std::int64_t>(0, (l.endsMs - NowMs()) / 1000)));
    out.set_cost_type(l.costType);
}

std::int64_t AuctionServer::OnSale(std::int64_t role) {
    // Counted as a change because the Seeded call below may create the market's stock, which makes
    // a read alter the shared state.
    ++m_changes;
    std::int64_t sum = 0;
    for (const auto& [id, l] : Seeded())
        if (l.seller == role)
            sum += std::int64_t{l.price} * l.item.count();
    return sum;
}

// Collects the other sellers' listings that pass the filters, where 0 means no filter. The
// pointers lead into m_listings and hold only until that listing is erased, so use them before any
// take-down or purchase runs.
std::vector<const AuctionServer::Listing*> AuctionServer::Search(std::int64_t role, int type, int detail,
                                                                 int quality, int sort) {
    std::vector<const Listing*> found;
    for (const auto& [id, l] : Seeded()) {
        if (l.seller == role)
            continue;
        const AuctionDef* row = Row(l.item.item_id());
        // An item without a row cannot match a type, detail or quality, so it shows only in an
        // unfiltered list.
        if (type != 0 && (!row || row->m_type != type))
            continue;
        if (detail != 0 && (!row || row->m_detail_type != detail))
            continue;
        if (quality != 0 && (!row || row->m_quality != quality))
            continue;
        found.push_back(&l);
    }
    // Prices compare as plain numbers whatever their currency. The stable sort leaves equal prices
    // in order of listing id, so pages cut from separate searches agree while the listings stay
    // the same.
    std::stable_sort(found.begin(), found.end(), [sort](const Listing* a, const Listing* b) {
        return sort == 2 ? a->price > b->price : a->price < b->price;
    });
    return found;
}

// Sends the role one type 2 notice per sale made since the last call, then forgets them, so that
// each is told once. The money itself was already credited in Buy.
void AuctionServer::Flush(std::int64_t role, const ItemStore::Send& send) {
    const auto it = m_notices.find(role);
    if (it == m_notices.end())
        return;
    for (const Sale& sale : it->second) {
        P::gs2c_auction_buy notice;
        notice.set_type(2);
        notice.set_id(sale.id);
        notice.set_num(sale.num);
        send(Id(GameCode::cmd_gs2c_auction_buy), notice);
    }
    m_notices.erase(it);
}

// Returns false only for an id that is not the auction's, and Handle then leaves the change
// counter alone.
bool AuctionServer::Answer(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_auction_open: {
            Flush(role, send);
            P::gs2c_auction_open reply;
            for (const Listing* l : Search(role, 0, 0, 0, 1))
                Fill(*l, *reply.add_auctions());
            for (const auto& [lid, l] : Seeded())
                if (l.seller == role)
                    Fill(l, *reply.add_role_auctions());
            // Counts the other sellers' listings only; the role's own go in a separate list of the
            // reply.
            reply.set_num(reply.auctions_size());
            send(Id(GameCode::cmd_gs2c_auction_open), reply);
            return true;
        }
        case GameCode::cmd_c2gs_auction_search: {
            Flush(role, send);
            P::c2gs_auction_search ask;
            Parse(ask, body);
            P::gs2c_auction_search reply;
            for (const Listing* l :
                 Search(role, ask.type(), ask.detail_type(), ask.quality(), ask.sort_type()))
                Fill(*l, *reply.add_auctions());
            reply.set_num(reply.auctions_size());
            send(Id(GameCode::cmd_gs2c_auction_search), reply);
            return true;
        }
        case GameCode::cmd_c2gs_auction_flip: {
            P::c2gs_auction_flip ask;
            Parse(ask, body);
            const auto found = Search(role, ask.type(), 0, 0, ask.sort_type());
            P::gs2c_auction_flip reply;
            // Pages count from 1, and a lower number is read as 1, which keeps page - 1 from going
            // negative before the cast to an unsigned type. Page 2 covers indexes 6 to 11; a page
            // past the end is answered with its number and no listings.
            const int page = std::max(1, ask.page());
            reply.set_page(page);
            for (std::size_t i = static_cast<std::size_t>(page - 1) * kPageSize;
                 i < found.size() && i < static_cast<std::size_t>(page) * kPageSize; ++i)
                Fill(*found[i], *reply.add_auctions());
            send(Id(GameCode::cmd_gs2c_auction_flip), reply);
            return true;
        }
        case GameCode::cmd_c2gs_auction_up:
            Up(role, body, send);
            return true;
        case GameCode::cmd_c2gs_auction_down:
            Down(role, body, send);
            return true;
        case GameCode::cmd_c2gs_auction_buy:
            Buy(role, body, send);
            return true;
        case GameCode::cmd_c2gs_auction_low_price: {
            P::c2gs_auction_low_price ask;
            Parse(ask, body);
            std::int32_t lowest = 0;
            // Unlike Search, this looks at the role's own listings as well. The price stays 0 when
            // no listing has this item in this currency.
            for (const auto& [lid, l] : Seeded())
                if (l.item.item_id() == ask.item_data_id() && l.costType == ask.cost_type() &&
                    (lowest == 0 || l.price < lowest))
                    lowest = l.price;
            P::gs2c_auction_low_price reply;
            reply.set_price(lowest);
            send(Id(GameCode::cmd_gs2c_auction_low_price), reply);
            return true;
        }
        case GameCode::cmd_c2gs_bt_auction_config: {
            P::gs2c_bt_auction_config reply;
            reply.set_treasure(kQuota);
            send(Id(GameCode::cmd_gs2c_bt_auction_config), reply);
            return true;
        }
        case GameCode::cmd_c2gs_bt_auction_info:
            PushQuota(role, send);
            return true;
        default:
            return false;
    }
}

// Puts pieces from one bag cell on sale. All checks come before the first charge, so a refusal
// leaves bag, money and listings as they were; each refusal is answered with its own code, a
// malformed request with kNoItem.
void AuctionServer::Up(std::int64_t role, const std::string& body, const ItemStore::Send& send) {
    P::c2gs_auction_up ask;
    P::gs2c_auction_up reply;
    auto refuse = [&](int code) {
        reply.set_ret(code);
        send(Id(GameCode::cmd_gs2c_auction_up), reply);
    };
    if (!Parse(ask, body))
        return refuse(kNoItem);
    auto& bag = m_items.Of(role).bag;
    // The request names the item by its own id, not by slot; the cell found here gives the slot
    // that TakeFromSlot needs later.
    const auto cell =
        std::find_if(bag.begin(), bag.end(), [&](const auto& e) { return e.second.id() == ask.item_id(); });
    if (cell == bag.end() || ask.num() < 1 || ask.num() > cell->second.count())
        return refuse(kNoItem);
    const AuctionDef* row = Row(cell->second.item_id());
    if (!row || cell->second.bind() != 0)
        return refuse(kNotForSale);
    if (ask.price() < 1 || (ask.cost_type() != 2 && ask.cost_type() != 3) || Hours(ask.time_type()) == 0)
        return refuse(kBadTerms);
    const std::int64_t value = std::int64_t{ask.price()} * ask.num();
    // Reaching the quota exactly is allowed: with 95000 on sale, 5 pieces at 1000 pass and 5 at
    // 1001 are refused.
    if (OnSale(role) + value > kQuota)
        return refuse(kOverQuota);
    // The commission in the listing's currency, the custody in the bound coin (the coin the
    // listing page and the bag show).
    const std::int64_t fee = Fee(value);
    // Custody grows with pieces and duration and is halved last, rounding down: a keep coin of 5
    // for 3 pieces over 24 hours is 5 * 3 * 3 / 2 = 22.
    const std::int64_t custody = std::int64_t{row->m_keep_coin} * ask.num() * HalfFactor(ask.time_type()) / 2;
    const int feeMoney = MoneyOf(ask.cost_type());
    // A listing worth 200 has a fee of 6. With a custody of 10 it needs 16 bound coins when priced
    // in coin, or 10 bound coins and 6 ingots when priced in gold. Both balances are checked
    // together so that one is not charged when the other falls short.
    const std::int64_t coinsNeeded = custody + (feeMoney == ItemStore::kBindCoins ? fee : 0);
    const std::int64_t ingotsNeeded = feeMoney == ItemStore::kIngots ? fee : 0;
    if (m_items.Money(role, ItemStore::kBindCoins) < coinsNeeded ||
        m_items.Money(role, ItemStore::kIngots) < ingotsNeeded)
        return refuse(kShort);
    if (coinsNeeded > 0)
        m_items.Charge(role, ItemStore::kBindCoins, coinsNeeded, kReason, send);
    if (ingotsNeeded > 0)
        m_items.Charge(role, ItemStore::kIngots, ingotsNeeded, kReason, send);

    Listing l;
    // OnSale above has already run Seeded, so the market's stock has its ids before this one is
    // drawn.
    l.id = m_nextId++;
    l.seller = role;
    if (m_roles)
        if (const auto r = m_roles->FindRole(role))
            l.sellerName = r->name;
    // Copies the whole item record while the cell is still untouched, then sets the count to the
    // pieces offered, which may be fewer than the cell holds.
    l.item = cell->second;
    l.item.set_count(ask.num());
    l.price = ask.price();
    l.costType = ask.cost_type();
    l.endsMs = NowMs() + Hours(ask.time_type()) * kHourMs;
    m_items.TakeFromSlot(role, cell->first, ask.num(), send);
    Seeded();
    m_listings.emplace(l.id, l);
    reply.set_ret(0);
    send(Id(GameCode::cmd_gs2c_auction_up), reply);
    PushQuota(role, send);
}

void AuctionServer::PushQuota(std::int64_t role, const ItemStore::Send& send) {
    P::gs2c_bt_auction_info quota;
    // OnSale sums in 64 bits; the cap fits the sum to the 32-bit field.
    quota.set_treasure(static_cast<std::int32_t>(std::min<std::int64_t>(OnSale(role), INT32_MAX)));
    send(Id(GameCode::cmd_gs2c_bt_auction_info), quota);
}

// Returns what is left of a listing to its seller's bag. The fees paid in Up are not given back. A
// request that cannot be parsed gets no answer.
void AuctionServer::Down(std::int64_t role, const std::string& body, const ItemStore::Send& send) {
    P::c2gs_auction_down ask;
    if (!Parse(ask, body))
        return;
    Seeded();
    const auto it = m_listings.find(ask.id());
    // Only the seller takes a listing down; the pieces need room in the bag. A refusal (a second
    // tap on a listing already down) is answered for no listing, with its reason as a floating line.
    const bool gone = it == m_listings.end() || it->second.seller != role;
    // The order matters: with no listing found, gone is true and the iterator is not read.
    if (gone || !m_items.HasRoom(role, it->second.item.item_id(), it->second.item.count())) {
        P::gs2c_chat_system tip;
        tip.set_display_type(kDownTipLine);
        tip.add_args()->set_language_id(gone ? kDownGoneText : kDownBagFullText);
        send(Id(GameCode::cmd_gs2c_chat_system), tip);
        send(Id(GameCode::cmd_gs2c_auction_down), P::gs2c_auction_down{});
        return;
    }
    // The pieces are handed over before the erase, since the item and count are read from the
    // listing.
    m_items.Gain(role, it->second.item.item_id(), it->second.item.count(), send);
    m_listings.erase(it);
    P::gs2c_auction_down reply;
    reply.set_id(ask.id());
    send(Id(GameCode::cmd_gs2c_auction_down), reply);
    PushQuota(role, send);
}

// Sells all or part of a listing. Ownership, count, price, money and room are checked before
// anything changes hands, so a refusal moves nothing.
void AuctionServer::Buy(std::int64_t role, const std::string& body, const ItemStore::Send& send) {
    P::c2gs_auction_buy ask;
    if (!Parse(ask, body))
        return;
    Seeded();
    // A refusal is told with its reason, and answered as the role's own purchase (which only has
    // the client look again) with nothing bought.
    const auto refuse = [&](int text) {
        P::gs2c_chat_system tip;
        tip.set_display_type(kDownTipLine);
        tip.add_args()->set_language_id(text);
        send(Id(GameCode::cmd_gs2c_chat_system), tip);
        P::gs2c_auction_buy none;
        none.set_type(1);
        none.set_id(ask.id());
        send(Id(GameCode::cmd_gs2c_auction_buy), none);
    };
    const auto it = m_listings.find(ask.id());
    if (it == m_listings.end())
        return refuse(kDownGoneText);
    Listing& l = it->second;
    // The buyer must have seen the listing's own price; the count is at most what is left.
    if (l.seller == role || ask.num() < 1 || ask.num() > l.item.count() || ask.price() != l.price)
        return refuse(kDownGoneText);
    const int money = MoneyOf(l.costType);
    // The cost comes from the listing's price, in 64 bits because price times count can exceed 32.
    const std::int64_t cost = std::int64_t{l.price} * ask.num();
    if (m_items.Money(role, money) < cost)
        return refuse(l.costType == 2 ? kBuyNoGoldText : kBuyNoCoinText);
    if (!m_items.HasRoom(role, l.item.item_id(), ask.num()))
        return refuse(kDownBagFullText);
    // The buyer pays the same cost that the seller receives below; the house took its fee when the
    // listing was made.
    m_items.Charge(role, money, cost, kReason, send);
    m_items.Gain(role, l.item.item_id(), ask.num(), send);
    // The market's own listings have no role to credit or notify. Other sellers get the money set
    // without a push to them, and the notice tells them later.
    if (l.seller != kMarket) {
        m_items.SetMoney(l.seller, money, m_items.Money(l.seller, money) + cost);
        m_notices[l.seller].push_back({l.id, ask.num()});
        // The seller's takings are written with the purchase, not at the seller's next request.
        if (m_touch)
            m_touch(l.seller);
    }
    // A part purchase leaves the rest on sale: 2 bought of 5 leaves 3.
    l.item.set_count(l.item.count() - ask.num());
    // After this erase the reference l is dead, so the reply is built from the request alone.
    if (l.item.count() == 0)
        m_listings.erase(it);
    P::gs2c_auction_buy reply;
    reply.set_type(1);
    reply.set_id(ask.id());
    reply.set_num(ask.num());
    send(Id(GameCode::cmd_gs2c_auction_buy), reply);
}

}  // namespace DevServer
