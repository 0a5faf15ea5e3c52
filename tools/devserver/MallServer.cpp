/*
 * Sells the rows of the shop table: it lists them, quotes a single item and carries out purchases
 * against an ItemStore. Load has to succeed first; until then lists are empty and Buy finds no
 * row. Handle routes the three requests, Fill turns a row into its message form for both lists and
 * quotes, and UnitPrice gives them the same price that Buy charges. Buy runs its checks, takes the
 * money, gives the goods and raises the count in m_bought, which later quotes and limit checks
 * read.
 */
#include "MallServer.h"
#include "GameCodeId.h"

#include <iostream>

#include "TableFile.h"
#include "config/TableDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/PaymentShops.h"
#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

namespace {

// The purse of a mall price type: 1 coins (the auto play's supplies), 2 ingots, 3 bound coin,
// 4 bound ingots, 8 credit points; 0 for a type the store keeps no purse of.
int Purse(int priceType) {
    // A 0 makes Buy refuse the row as not for sale, unless it is paid in guild contribution.
    switch (priceType) {
        case 1:
            return ItemStore::kCoins;
        case 2:
            return ItemStore::kIngots;
        case 3:
            return ItemStore::kBindCoins;
        case 4:
            return ItemStore::kBindIngots;
        case 8:
            return ItemStore::kCredit;
        default:
            return 0;
    }
}

// The floating lines (system texts) of a refused purchase: the money short by purse, the count
// past what may be bought, goods that cannot be sold, a full bag.
constexpr int kRefusalLine = 1;
constexpr int kTooManyLine = 9731406, kNotForSaleLine = 9731407, kBagFullLine = 70094;
// The guild mall's own words for too little contribution.
constexpr int kNoDevoteLine = 100001009;
int ShortLine(int purse) {
    switch (purse) {
        case ItemStore::kCoins:
            return 70052;
        case ItemStore::kIngots:
            return 70120;
        case ItemStore::kBindCoins:
            return 304505039;
        case ItemStore::kBindIngots:
            return 9731405;
        // Of the purses that Purse returns, only credit points end up here.
        default:
            return 1011466;
    }
}

void RefusePurchase(int line, const ItemStore::Send& send) {
    ProtoNetWorkMessage::gs2c_chat_system refusal;
    refusal.set_display_type(kRefusalLine);
    refusal.set_code(line);
    send(Id(GameCode::cmd_gs2c_chat_system), refusal);
}

}  // namespace

MallServer& MallServer::Instance() {
    // Created on the first call and shared by every caller from then on.
    static MallServer server;
    return server;
}

MallServer::MallServer() : m_shops(std::make_unique<ShopDefManager>()) {}
MallServer::~MallServer() = default;

bool MallServer::Load(const std::string& resources, std::string* error) {
    // The flag gates lists, quotes and purchases, so a failed load leaves the mall answering with
    // nothing to sell.
    m_loaded = LoadTable(*m_shops, resources, error);
    return m_loaded;
}

std::int64_t MallServer::UnitPrice(const ShopDef& row) {
    std::int32_t sale = 0;
    // The sale price is a text cell: "80" beside a price of 100 charges 80, while "0" or text that
    // is no number falls back to 100.
    if (TableHelper::TryParseInt32(std::string_view(row.m_sellprice), sale) && sale > 0)
        return sale;
    return row.m_price;
}

int MallServer::Bought(std::int64_t role, int shopId) const {
    // Looked up with find so that asking does not add an entry; a row never bought counts 0.
    const auto it = m_bought.find({role, shopId});
    return it == m_bought.end() ? 0 : it->second;
}

void MallServer::Fill(std::int64_t role, const ShopDef& row, ProtoNetWorkMessage::shop_item& out) const {
    out.set_shop_id(row.m_id);
    out.set_item_data_id(row.m_itemId);
    out.set_item_type(row.m_item_type);
    out.set_price_type(row.m_price_type);
    // The table's own price goes out beside the one really charged, which follows as the sell
    // price.
    out.set_price(row.m_price);
    out.set_sell_price(static_cast<std::int32_t>(UnitPrice(row)));
    out.set_limit(row.m_limit);
    out.set_order(row.m_order);
    // The table's 0 means any career and either sex.
    out.set_career(row.m_career == 0 ? 4 : row.m_career);
    out.set_sex(row.m_sex == 0 ? 2 : row.m_sex);
    out.set_buy_times(Bought(role, row.m_id));
    // The same cap that Buy applies to one purchase; the limit set above is compared with the
    // running total instead.
    out.set_max_buy_num(row.m_max > 0 ? row.m_max : kMaxBuy);
    out.set_hot(row.m_hotSale);
}

void MallServer::List(std::int64_t role, int shopType, const ItemStore::Send& send) const {
    ProtoNetWorkMessage::gs2c_get_shop_items reply;
    reply.set_shop_type(shopType);
    // Shop type 0 asks for every row. Without a loaded table the reply still goes out, but empty.
    if (m_loaded)
        for (const auto& [id, row] : m_shops->data())
            if (shopType == 0 || row.m_item_type == shopType)
                Fill(role, row, *reply.add_shop_items());
    send(Id(GameCode::cmd_gs2c_get_shop_items), reply);
}

bool MallServer::Handle(std::int64_t role, int id, const std::string& body, ItemStore& items,
                        const ItemStore::Send& send, const SpendDevote& devote) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_get_shop_items: {
            ProtoNetWorkMessage::c2gs_get_shop_items request;
            if (request.ParseFromString(body))
                List(role, request.shop_type(), send);
            return true;
        }
        case GameCode::cmd_c2gs_get_single_shop_item: {
            ProtoNetWorkMessage::c2gs_get_single_shop_item request;
            if (!request.ParseFromString(body) || !m_loaded)
                return true;
            // Several rows may sell the same item; the first in table order is quoted. When none
            // does, no reply is sent.
            for (const auto& [shopId, row] : m_shops->data())
                if (row.m_itemId == request.item_id()) {
                    ProtoNetWorkMessage::gs2c_get_single_shop_item reply;
                    Fill(role, row, *reply.mutable_single_item());
                    send(Id(GameCode::cmd_gs2c_get_single_shop_item), reply);
                    break;
                }
            return true;
        }
        case GameCode::cmd_c2gs_shop_buy:
            // A row the mall does not know is left to the other shops.
            return Buy(role, body, items, send, devote);
        default:
            return false;
    }
}

bool MallServer::Buy(std::int64_t role, const std::string& body, ItemStore& items,
                     const ItemStore::Send& send, const SpendDevote& devote) {
    ProtoNetWorkMessage::c2gs_shop_buy request;
    // An unreadable body is claimed as handled, so the only false result is for an unknown row.
    if (!request.ParseFromString(body))
        return true;
    const ShopDef* row = m_loaded ? m_shops->GetDataByID(request.shop_id()) : nullptr;
    if (!row)
        return false;
    const int num = request.num();
    const int most = row->m_max > 0 ? row->m_max : kMaxBuy;
    const int bought = Bought(role, row->m_id);
    // A contribution price counts only if the caller passed a devote function; otherwise the row
    // is judged by its purse alone.
    const bool guildPriced = row->m_price_type == kDevotePrice && devote;
    const int purse = Purse(row->m_price_type);
    const std::int64_t unit = UnitPrice(*row);
    // Every refusal is told: the client has no answer of its own to wait for.
    if ((purse == 0 && !guildPriced) || unit <= 0 || !items.Definition(row->m_itemId)) {
        // Logged as well as told, because the cause lies in the row's price, price type or item
        // and not in what the player did.
        std::cerr << "orrin-devserver: mall row " << row->m_id << " is not for sale\n";
        RefusePurchase(kNotForSaleLine, send);
        return true;
    }
    // With a limit of 5 and 3 already bought, 2 more pass and 3 are refused; a limit of 0 leaves
    // only the cap per purchase. Refusing counts below 1 also keeps the total charged positive.
    if (num < 1 || num > most || (row->m_limit > 0 && bought + num > row->m_limit)) {
        RefusePurchase(kTooManyLine, send);
        return true;
    }
    // Checked before the money is taken, since there is no refund further down.
    if (!items.HasRoom(role, row->m_itemId, num)) {
        RefusePurchase(kBagFullLine, send);
        return true;
    }
    // The last step that can refuse, and the one that takes the money: three at 80 cost 240. The
    // unit price is 64-bit, so the product is too.
    if (guildPriced ? !devote(role, unit * num, kReasonBuy, send)
                    : !items.Charge(role, purse, unit * num, kReasonBuy, send)) {
        RefusePurchase(guildPriced ? kNoDevoteLine : ShortLine(purse), send);
        return true;
    }
    items.Gain(role, row->m_itemId, num, send);
    // Recorded once the goods are given, so refused purchases do not count toward the limit.
    m_bought[{role, row->m_id}] = bought + num;
    // Day-mall rows with orders 1 to 9 report their count as a variant: two bought of order 3
    // sends the value 2 at kDayBoughtVariant + 3. Other rows get a fresh list if they have a
    // limit, and nothing more if they have none.
    if (row->m_item_type == kDayMall && row->m_order >= 1 && row->m_order <= 9) {
        ProtoNetWorkMessage::gs2c_variant_data_set counts;
        counts.set_variant_type(1);
        auto* entry = counts.add_variant_list();
        entry->set_index(kDayBoughtVariant + row->m_order);
        entry->set_value(bought + num);
        send(Id(GameCode::cmd_gs2c_variant_data_set), counts);
    } else if (row->m_limit > 0) {
        // The list's bought counts are what the client shows against the limit.
        List(role, row->m_item_type, send);
    }
    return true;
}

}  // namespace DevServer
