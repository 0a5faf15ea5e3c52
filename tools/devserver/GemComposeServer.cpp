/*
 * Answers gem, equipment compose and suit requests on one role's items. Handle picks a private
 * method by message id, and each request it recognises ends in a reply, including a refused one.
 * Items and money live in the ItemStore, so the methods test balances and room there first, then
 * take the price, then hand out the result. Find and Hole return pointers into the stored items,
 * which lets Inlay and Punch edit a piece in place. The activated suits are the one piece of state
 * kept here, written by Activate and read by Suits.
 */
#include "GemComposeServer.h"
#include "GameCodeId.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "TableFile.h"
#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "config/tables/Items.h"
#include "protocol/GameCode.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// The record of a hole, or null.
ProtoNetWorkMessage::stone_item_info* Hole(ProtoNetWorkMessage::item_info& item, int hole) {
    for (auto& stone : *item.mutable_stones())
        if (stone.hole_id() == hole)
            return &stone;
    return nullptr;
}

}  // namespace

// The header only forward-declares the table managers, so the constructor and destructor must be
// defined here, where the included table headers make those types complete for unique_ptr.
GemComposeData::GemComposeData()
    : equipment(std::make_unique<EquipmentDefManager>()),
      stones(std::make_unique<StoneDefManager>()),
      tabs(std::make_unique<EcomposeDefManager>()),
      entries(std::make_unique<Equip_composeDefManager>()),
      suits(std::make_unique<EquipCollectionDefManager>()) {}
GemComposeData::~GemComposeData() = default;

// The chain stops at the first table that fails, so the tables after it stay unloaded.
bool GemComposeData::Load(const std::string& resources, std::string* error) {
    return LoadTable(*equipment, resources, error) && LoadTable(*stones, resources, error) &&
           LoadTable(*tabs, resources, error) && LoadTable(*entries, resources, error) &&
           LoadTable(*suits, resources, error);
}

// Looks through the worn items first, then the bag, by the item's unique id and not its table id.
// The pointer refers to the stored item itself, so a change made through it needs no write back;
// null means the role has no such item.
ProtoNetWorkMessage::item_info* GemComposeServer::Find(std::int64_t role, std::int64_t uid) {
    ItemStore::Packages& p = m_items.Of(role);
    for (auto* package : {&p.worn, &p.bag})
        for (auto& [slot, item] : *package)
            if (item.id() == uid)
                return &item;
    return nullptr;
}

// A cost of zero or less succeeds without touching the store, so rows with no price need no
// special case in the callers.
bool GemComposeServer::ChargeCoin(std::int64_t role, std::int64_t cost, const ItemStore::Send& send) {
    if (cost <= 0)
        return true;
    // Bound coins pay whenever they cover the whole cost. With 80 bound coins, 100 coins and a
    // cost of 90, the 90 comes from coins and the bound coins stay at 80.
    if (m_items.Money(role, ItemStore::kBindCoins) >= cost)
        return m_items.Charge(role, ItemStore::kBindCoins, cost, kReason, send);
    return m_items.Charge(role, ItemStore::kCoins, cost, kReason, send);
}

// True means the id belongs to this class, even when the request itself was refused; false leaves
// the id unanswered.
bool GemComposeServer::Handle(std::int64_t role, int id, const std::string& body,
                              const ItemStore::Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_stone_compose: {
            ProtoNetWorkMessage::c2gs_stone_compose ask;
            ProtoNetWorkMessage::gs2c_stone_compose reply;
            reply.set_ret(
                ask.ParseFromString(body) ? Compound(role, ask.item_data_id(), ask.compose_type(), send) : 0);
            send(Id(GameCode::cmd_gs2c_stone_compose), reply);
            return true;
        }
        case GameCode::cmd_c2gs_stone_inlay:
            Inlay(role, body, send);
            return true;
        case GameCode::cmd_c2gs_stone_hole:
            Punch(role, body, send);
            return true;
        case GameCode::cmd_c2gs_equip_suit_infos:
            Suits(role, send);
            return true;
        case GameCode::cmd_c2gs_equip_suit_activate:
            Activate(role, body, send);
            return true;
        case GameCode::cmd_c2gs_receive_compose_data:
            Entries(send);
            return true;
        case GameCode::cmd_c2gs_get_compose_item: {
            ProtoNetWorkMessage::gs2c_get_compose_item reply;
            reply.set_ret_code(Compose(role, body, send));
            send(Id(GameCode::cmd_gs2c_get_compose_item), reply);
            return true;
        }
        default:
            return false;
    }
}

// Turns three gems of one kind into one gem of the row's m_compose_id. A gem with no row or no
// such id cannot be compounded. Returns kComposed, or 0 with nothing spent when a check fails.
int GemComposeServer::Compound(std::int64_t role, int gem, int type, const ItemStore::Send& send) {
    const StoneDef* row = m_data.stones->GetDataByID(gem);
    if (!row || row->m_compose_id == 0)
        return 0;
    const int have = m_items.BagCount(role, gem);
    // Type 0 makes one gem and any other type makes as many as the bag allows: 10 gems give 3
    // results and leave 1. With fewer than 3 gems the next test refuses both.
    const int times = type == 0 ? 1 : have / 3;
    if (times < 1 || have < times * 3)
        return 0;
    // Widened before the multiplication, so a large batch cannot overflow int.
    const std::int64_t cost = static_cast<std::int64_t>(row->m_compose_coin) * times;
    if (m_items.Money(role, ItemStore::kBindCoins) < cost && m_items.Money(role, ItemStore::kCoins) < cost)
        return 0;
    // Asked while the source gems are still in the bag, so a refusal here costs nothing.
    if (!m_items.HasRoom(role, row->m_compose_id, times))
        return 0;
    if (!m_items.Take(role, gem, times * 3, send))
        return 0;
    // The result can be ignored because the same purse condition was tested above.
    ChargeCoin(role, cost, send);
    m_items.Gain(role, row->m_compose_id, times, send);
    return kComposed;
}

// Op type 1 puts a gem into a hole and 2 takes it out; anything else is refused. The success reply
// carries the piece's id, the hole after the change and the piece's bind flag.
void GemComposeServer::Inlay(std::int64_t role, const std::string& body, const ItemStore::Send& send) {
    ProtoNetWorkMessage::c2gs_stone_inlay ask;
    ProtoNetWorkMessage::gs2c_stone_inlay reply;
    reply.set_op_type(ask.ParseFromString(body) ? ask.op_type() : 0);
    // An equip id of 0 is how a refusal shows in the reply, which has the op type set but no hole.
    const auto refuse = [&] {
        reply.set_equip_id(0);
        send(Id(GameCode::cmd_gs2c_stone_inlay), reply);
    };
    ProtoNetWorkMessage::item_info* equipment = Find(role, ask.equip_id());
    ProtoNetWorkMessage::stone_item_info* hole = equipment ? Hole(*equipment, ask.hole_id()) : nullptr;
    if (!hole)
        return refuse();
    if (ask.op_type() == 1) {
        const StoneDef* gem = m_data.stones->GetDataByID(ask.stone_data_id());
        // The hole must be empty and of the gem's type. Take stands last so that a gem leaves the
        // bag only after the other conditions hold.
        if (hole->stone_data_id() != 0 || !gem || gem->m_type != hole->type() ||
            !m_items.Take(role, ask.stone_data_id(), 1, send))
            return refuse();
        hole->set_stone_data_id(ask.stone_data_id());
        // A bound gem binds the piece as well. Taking the gem out later clears the hole's flag but
        // not the piece's.
        hole->set_bind(ask.bind());
        if (ask.bind() == 1)
            equipment->set_bind(1);
    } else if (ask.op_type() == 2) {
        const int gem = hole->stone_data_id();
        const StoneDef* row = m_data.stones->GetDataByID(gem);
        // ChargeCoin stands last so that an empty hole or a full bag costs no coins. A gem without
        // a table row comes out free.
        if (gem == 0 || !m_items.HasRoom(role, gem, 1) ||
            !ChargeCoin(role, row ? row->m_unload_coin : 0, send))
            return refuse();
        hole->set_stone_data_id(0);
        hole->set_bind(0);
        m_items.Gain(role, gem, 1, send);
    } else {
        return refuse();
    }
    reply.set_equip_id(equipment->id());
    *reply.mutable_hole() = *hole;
    reply.set_bind(equipment->bind());
    send(Id(GameCode::cmd_gs2c_stone_inlay), reply);
}

// Adds one hole to a piece for one item and a coin price. Each early exit sends the reply with the
// requested piece id but without a return code or hole.
void GemComposeServer::Punch(std::int64_t role, const std::string& body, const ItemStore::Send& send) {
    ProtoNetWorkMessage::c2gs_stone_hole ask;
    ProtoNetWorkMessage::gs2c_stone_hole reply;
    const auto answer = [&] { send(Id(GameCode::cmd_gs2c_stone_hole), reply); };
    ProtoNetWorkMessage::item_info* equipment =
        ask.ParseFromString(body) ? Find(role, ask.equip_id()) : nullptr;
    const EquipmentDef* row = equipment ? m_data.equipment->GetDataByID(equipment->item_id()) : nullptr;
    reply.set_equip_id(ask.equip_id());
    // Holes open in order, up to the piece's maximum.
    if (!row || ask.hole_id() != equipment->stones_size() + 1 || ask.hole_id() > row->m_max_hole)
        return answer();
    std::int64_t cost = 0;
    // Default hole type when the row names none: it runs from 1 to 11 and starts over, so hole 1
    // gives 1, hole 11 gives 11 and hole 12 gives 1.
    int type = 1 + (ask.hole_id() - 1) % 11;
    for (const auto& entry : TableHelper::GetListIntArray(row->m_hole_coin))
        if (entry.size() >= 2 && entry[0] == ask.hole_id())
            cost = entry[1];
    // Entries pair a hole number with a type. One outside 1 to 11 is ignored and the default
    // stays.
    for (const auto& entry : TableHelper::GetListIntArray(row->m_hole_prop))
        if (entry.size() >= 2 && entry[0] == ask.hole_id() && entry[1] >= 1 && entry[1] <= 11)
            type = entry[1];
    // The purses are tested before the item is taken, so a role short of coins keeps the item.
    if (m_items.Money(role, ItemStore::kBindCoins) < cost && m_items.Money(role, ItemStore::kCoins) < cost)
        return answer();
    if (!m_items.Take(role, ask.item_data_id(), 1, send))
        return answer();
    ChargeCoin(role, cost, send);
    // Appending raises stones_size by one, which makes the following hole number the only one the
    // next request can open.
    auto* hole = equipment->add_stones();
    hole->set_hole_id(ask.hole_id());
    hole->set_type(type);
    reply.set_ret_code(1);
    *reply.mutable_hole() = *hole;
    answer();
}

// Builds the whole suit list afresh from the items worn or carried now. Activate relies on the
// same result to decide whether a suit may be activated.
void GemComposeServer::Suits(std::int64_t role, const ItemStore::Send& send) {
    ProtoNetWorkMessage::gs2c_equip_suit_infos reply;
    ItemStore::Packages& p = m_items.Of(role);
    const auto has = [&p](int itemId) {
        for (const auto* package : {&p.worn, &p.bag})
            for (const auto& [slot, item] : *package)
                if (item.item_id() == itemId)
                    return true;
        return false;
    };
    const std::set<int>& activated = m_activated[role];
    for (const auto& [id, row] : m_data.suits->data()) {
        auto* suit = reply.add_data();
        suit->set_id(row.m_id);
        int collected = 0;
        // The suit's pieces are listed in its content cell.
        for (std::int32_t piece : TableHelper::GetIntArray(row.m_content, ",;")) {
            auto* info = suit->add_data();
            info->set_id(piece);
            info->set_have_select(has(piece) ? 1 : 0);
            collected += info->have_select();
        }
        // State 2 is activated, 1 is complete and 0 is incomplete. With m_totalnum 5, four pieces
        // held give 0 and five give 1. Activation is looked at first, so a suit stays at 2 after
        // its pieces are gone.
        suit->set_state(activated.contains(row.m_id) ? 2 : collected >= row.m_totalnum ? 1 : 0);
    }
    send(Id(GameCode::cmd_gs2c_equip_suit_infos), reply);
}

// Reuses Suits with a local callback in place of the real send, so the list is captured here and
// not sent to the role. Only a suit in state 1 passes, which also refuses a second activation.
void GemComposeServer::Activate(std::int64_t role, const std::string& body, const ItemStore::Send& send) {
    ProtoNetWorkMessage::c2gs_equip_suit_activate ask;
    ProtoNetWorkMessage::gs2c_equip_suit_activate reply;
    ProtoNetWorkMessage::gs2c_equip_suit_infos all;
    // The suit as the list would tell it now.
    Suits(role, [&](int id, const google::protobuf::Message& m) {
        if (id == Id(GameCode::cmd_gs2c_equip_suit_infos))
            all.ParseFromString(m.SerializeAsString());
    });
    if (ask.ParseFromString(body))
        for (const auto& suit : all.data())
            if (suit.id() == ask.id() && suit.state() == 1) {
                m_activated[role].insert(suit.id());
                *reply.mutable_data() = suit;
                // The copied suit still says 1 from before the insert, so the reply is raised to 2
                // by hand.
                reply.mutable_data()->set_state(2);
                reply.set_ret_code(1);
            }
    send(Id(GameCode::cmd_gs2c_equip_suit_activate), reply);
}

// Pairs each compose entry with a tab of the same type.
void GemComposeServer::Entries(const ItemStore::Send& send) {
    ProtoNetWorkMessage::gs2c_receive_compose_data reply;
    for (const auto& [id, entry] : m_data.entries->data())
        for (const auto& [tabId, tab] : m_data.tabs->data())
            if (tab.m_type == entry.m_type) {
                auto* record = reply.add_ids();
                record->set_bid(tab.m_id);
                record->set_sid(entry.m_id);
                // Stops at the first matching tab, so an entry is listed once at most; an entry
                // whose type has no tab is left out.
                break;
            }
    send(Id(GameCode::cmd_gs2c_receive_compose_data), reply);
}

// Runs in two phases: all checks first, then the costs, the given slots and the award. Returns
// kComposeNoEntry for an unreadable request or unknown entry, and kComposeShort when slots, costs
// or room fall short.
int GemComposeServer::Compose(std::int64_t role, const std::string& body, const ItemStore::Send& send) {
    ProtoNetWorkMessage::c2gs_get_compose_item ask;
    if (!ask.ParseFromString(body))
        return kComposeNoEntry;
    const Equip_composeDef* entry = m_data.entries->GetDataByID(ask.id());
    if (!entry)
        return kComposeNoEntry;
    ItemStore::Packages& p = m_items.Of(role);
    std::vector<int> given(ask.itemid().begin(), ask.itemid().end());
    std::int32_t award = 0;
    if (entry->m_type == 1) {
        const std::vector<std::int32_t> condition = TableHelper::NormalDecodeToInt(entry->m_condition, ',');
        // The third number of the condition is how many bag slots must be given; a shorter
        // condition asks for one.
        const int need = condition.size() >= 3 ? condition[2] : 1;
        int fit = 0;
        for (int slot : given)
            if (p.bag.contains(slot))
                ++fit;
        if (fit < need || static_cast<int>(given.size()) < need)
            return kComposeShort;
        const auto awards = TableHelper::GetListIntArray(entry->m_warrior_award);
        award = awards.empty() || awards.front().empty() ? 0 : awards.front().front();
        // Drops slots beyond the needed count: with need 3 and five slots listed, the last two
        // stay in the bag.
        given.resize(static_cast<std::size_t>(need));
    } else {
        const auto awardCell = TableHelper::NormalDecodeToInt(entry->m_award, ',');
        award = awardCell.empty() ? 0 : awardCell.front();
        // Other entry types are paid by m_consume alone, so slots sent with the request are
        // ignored.
        given.clear();
    }
    // Every cost is checked before anything is taken.
    const auto costs = TableHelper::GetListIntArray(entry->m_consume);
    for (const auto& cost : costs) {
        // The length of a cost entry tells its kind: two numbers are a purse and an amount, three
        // are an item id, a count and a value not read here. Other lengths are skipped in both
        // loops.
        if (cost.size() == 2 && m_items.Money(role, cost[0]) < cost[1])
            return kComposeShort;
        if (cost.size() == 3 && m_items.BagCount(role, cost[0]) < cost[1])
            return kComposeShort;
    }
    if (award != 0 && !m_items.HasRoom(role, award, 1))
        return kComposeShort;
    for (const auto& cost : costs) {
        if (cost.size() == 2)
            m_items.Charge(role, cost[0], cost[1], kReason, send);
        else if (cost.size() == 3)
            m_items.Take(role, cost[0], cost[1], send);
    }
    for (int slot : given)
        m_items.TakeSlot(role, slot, send);
    if (award != 0)
        m_items.Gain(role, award, 1, send);
    return kComposeDone;
}

}  // namespace DevServer
