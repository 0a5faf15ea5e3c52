/*
 * Carries out three trades against the item store: buying from an NPC, selling bag stacks and
 * breaking up bag equipment. Handle picks the trade by message id; Buy ends in silence when a
 * check fails, while Sell and Decompose return the code that Handle puts into the reply. What a
 * request names is checked against the tables and the bag before goods or money move. The only
 * state kept here is the NPC table and whether it loaded, so Load has to come before purchases;
 * sales and decomposition do not need it.
 */
#include "ShopServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <map>
#include <set>

#include "TableFile.h"
#include "config/NpcDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Items.h"
#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_21xxx.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

namespace {

constexpr int kEquipItem = 3;
// A decomposed piece yields its row's experience, paid as the experience item.
constexpr int kExpItem = 80000005;
// The client shows nothing for a refused decomposition: a request that names no piece (the resolve
// page's 分解 with nothing chosen) is told "请选择一件装备" as a floating line.
constexpr int kDecomposeLineDisplay = 1, kChooseAPieceText = 800006;

// The purse a buy or sell currency type draws on or pays into: 1 and 3 the bound coin (the coin
// the shop shows), 2 ingots, 4 bound ingots; 0 for a type without one.
int Purse(int currency) {
    switch (currency) {
        case 1:
        case 3:
            return ItemStore::kBindCoins;
        case 2:
            return ItemStore::kIngots;
        case 4:
            return ItemStore::kBindIngots;
        default:
            return 0;
    }
}

}  // namespace

ShopServer& ShopServer::Instance() {
    static ShopServer server;
    return server;
}

// Constructor and destructor are defined here because the header only declares NpcDefManager, and
// unique_ptr needs the full type to delete it.
ShopServer::ShopServer() : m_npcs(std::make_unique<NpcDefManager>()) {}
ShopServer::~ShopServer() = default;

bool ShopServer::Load(const std::string& resources, std::string* error) {
    m_loaded = LoadTable(*m_npcs, resources, error);
    return m_loaded;
}

bool ShopServer::Sells(int npcId, int itemId) const {
    const NpcDef* npc = m_loaded ? m_npcs->GetDataByID(npcId) : nullptr;
    if (!npc)
        return false;
    const auto goods = TableHelper::NormalDecodeToInt(npc->m_sell);
    return std::find(goods.begin(), goods.end(), itemId) != goods.end();
}

bool ShopServer::Handle(std::int64_t role, int id, const std::string& body, ItemStore& items,
                        const ItemStore::Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_npc_buy: {
            ProtoNetWorkMessage::c2gs_npc_buy request;
            // A supply bought without an NPC row is the auto play's, not an NPC shop's.
            if (request.ParseFromString(body) && (!m_loaded || !m_npcs->GetDataByID(request.npc_data_id())))
                return false;
            // A body that does not parse also gets here; Buy drops it, and the message still
            // counts as handled.
            Buy(role, body, items, send);
            return true;
        }
        case GameCode::cmd_c2gs_bag_sell_items: {
            ProtoNetWorkMessage::gs2c_bag_sell_items reply;
            reply.set_result(Sell(role, body, items, send));
            send(Id(GameCode::cmd_gs2c_bag_sell_items), reply);
            return true;
        }
        case GameCode::cmd_c2gs_equip_decompose: {
            ProtoNetWorkMessage::gs2c_equip_decompose reply;
            reply.set_ret_code(Decompose(role, body, items, send));
            send(Id(GameCode::cmd_gs2c_equip_decompose), reply);
            return true;
        }
        default:
            return false;
    }
}

void ShopServer::Buy(std::int64_t role, const std::string& body, ItemStore& items,
                     const ItemStore::Send& send) {
    ProtoNetWorkMessage::c2gs_npc_buy request;
    if (!request.ParseFromString(body) || request.num() < 1 || request.num() > kMaxBuy ||
        !Sells(request.npc_data_id(), request.item_data_id()))
        return;
    const ItemDef* def = items.Definition(request.item_data_id());
    const int purse = def ? Purse(def->m_buytype) : 0;
    // Room is checked before payment, so nobody pays for goods the bag cannot take.
    if (!def || purse == 0 || def->m_buyprice <= 0 || !items.HasRoom(role, def->m_id, request.num()))
        return;
    // Widened before multiplying: 99 pieces at 50000000 cost 4950000000, too much for 32 bits.
    const std::int64_t cost = static_cast<std::int64_t>(def->m_buyprice) * request.num();
    if (purse == ItemStore::kBindCoins) {
        // Coin goods are paid from the bound coin first, the rest from the coin.
        const std::int64_t bound = items.Money(role, ItemStore::kBindCoins);
        const std::int64_t coins = items.Money(role, ItemStore::kCoins);
        // Both purses are added up before either is charged, so a buyer who is short loses
        // nothing.
        if (bound + coins < cost)
            return;
        // With a cost of 500, 300 bound coin and 400 coin, 300 comes from the bound coin and 200
        // from the coin; with 800 bound coin the coin is not touched.
        const std::int64_t fromBound = std::min(bound, cost);
        if (fromBound > 0)
            items.Charge(role, ItemStore::kBindCoins, fromBound, kReasonBuy, send);
        if (cost > fromBound)
            items.Charge(role, ItemStore::kCoins, cost - fromBound, kReasonBuy, send);
    } else if (!items.Charge(role, purse, cost, kReasonBuy, send)) {
        return;
    }
    items.Gain(role, def->m_id, request.num(), send);
}

// Judges each entry by itself: a bad one is skipped and the others still sell, so kDone means at
// least one was sold.
int ShopServer::Sell(std::int64_t role, const std::string& body, ItemStore& items,
                     const ItemStore::Send& send) {
    ProtoNetWorkMessage::c2gs_bag_sell_items request;
    if (!request.ParseFromString(body))
        return kRefused;
    // Summed by purse and paid after the loop, so sell types 1 and 3 end in one payment: 3 pieces
    // at 10 and 2 at 25 make a single 80.
    std::map<int, std::int64_t> earned;
    std::set<int> seen;
    bool sold = false;
    for (const auto& entry : request.sell_infos()) {
        // A cell named twice is sold once.
        if (!seen.insert(entry.index()).second)
            continue;
        const auto& bag = items.Of(role).bag;
        const auto it = bag.find(entry.index());
        // The item id must match the cell, so a request made from an outdated view of the bag does
        // not sell whatever lies there now.
        if (it == bag.end() || it->second.item_id() != entry.item_data_id() || entry.num() < 1 ||
            entry.num() > it->second.count())
            continue;
        const ItemDef* def = items.Definition(entry.item_data_id());
        const int purse = def ? Purse(def->m_selltype) : 0;
        if (!def || def->m_sellprice <= 0 || purse == 0)
            continue;
        const int num = entry.num();
        // The price is counted only after the stack has really been taken.
        if (!items.TakeFromSlot(role, entry.index(), num, send))
            continue;
        earned[purse] += static_cast<std::int64_t>(def->m_sellprice) * num;
        sold = true;
    }
    for (const auto& [purse, amount] : earned)
        items.Pay(role, purse, amount, kReasonSale, send);
    return sold ? kDone : kRefused;
}

int ShopServer::Decompose(std::int64_t role, const std::string& body, ItemStore& items,
                          const ItemStore::Send& send) {
    ProtoNetWorkMessage::c2gs_equip_decompose request;
    if (!request.ParseFromString(body))
        return kRefused;
    if (request.decompose_infos_size() == 0) {
        ProtoNetWorkMessage::gs2c_chat_system line;
        line.set_display_type(kDecomposeLineDisplay);
        line.add_args()->set_language_id(kChooseAPieceText);
        send(Id(GameCode::cmd_gs2c_chat_system), line);
        return kRefused;
    }
    bool done = false;
    std::int64_t exp = 0;
    for (const auto& entry : request.decompose_infos()) {
        const auto& bag = items.Of(role).bag;
        const auto it = bag.find(entry.index());
        if (it == bag.end() || it->second.item_id() != entry.item_data_id())
            continue;
        const ItemDef* def = items.Definition(entry.item_data_id());
        if (!def || def->m_type != kEquipItem)
            continue;
        if (items.TakeSlot(role, entry.index(), send)) {
            done = true;
            // A negative table value counts as 0 and cannot lower what other pieces yield.
            exp += std::max(0, def->m_equipRecover);
        }
    }
    // The count goes out as an int, so the 64-bit sum is capped. Pieces worth 0 are taken as well,
    // and if nothing else was named the answer is kDone without a grant.
    if (exp > 0)
        items.Grant(role, {{kExpItem, static_cast<int>(std::min<std::int64_t>(exp, INT32_MAX))}},
                    Id(GameCode::cmd_c2gs_equip_decompose), send);
    return done ? kDone : kRefused;
}

}  // namespace DevServer
