/*
 * Keeps the belongings of each role: bag, warehouse, worn pieces, two prize houses and money. Of
 * creates a role's packages on first use, and the other methods work on that stored entry,
 * changing it and then telling the client through the Send callback. Handle serves the client's
 * own requests, while Grant, Gain, Take, Charge and Pay serve the rest of the server. Load
 * supplies the item tables; without them items have no definition and stack singly. No lock is
 * taken in this code, so calls on one store must not overlap.
 */
#include "ItemStore.h"
#include "GameCodeId.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string_view>

#include "TableFile.h"
#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "config/tables/Items.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;
using Package = std::map<int, ProtoNetWorkMessage::item_info>;

// Handle drops a request whose body does not parse: it returns true, as for a served one, and
// sends no reply.
template <class M>
bool Parse(M& message, const std::string& body) {
    return message.ParseFromString(body);
}

// The item-table part code of each worn part.
constexpr int kPartCodes[15] = {4, 3, 5, 8, 9, 1, 2, 9, 8, 6, 7, 11, 12, 13, 14};

// Whether a piece of that item-table part code may be worn on the part: necklaces come under a
// second code too (the medals carry 10), and the client wears either on the necklace part.
bool FitsPart(int code, int part) {
    // `part` indexes kPartCodes, so it must be 0 to 14; WearRefusal checks that first. Some codes
    // fit two parts: 8 goes on parts 3 and 8, 9 on parts 4 and 7. Part 10 takes code 7 or 10.
    constexpr int kNeckLace = 10, kSecondNeckLaceCode = 10;
    return code == kPartCodes[part] || (part == kNeckLace && code == kSecondNeckLaceCode);
}

// gs2c_chat_system's display type of a floating line.
constexpr int kFloatingLine = 1;
// A refused move between bag and warehouse: "该物品已不存在", "仓库已满", "背包已满", "没有可存入的装备",
// "仓库中没有物品".
constexpr int kItemGoneText = 760033, kWarehouseFullText = 9800001, kMoveBagFullText = 70094,
              kNothingToStoreText = 9800002, kWarehouseEmptyText = 9800003;

// A refusal's reason, as a floating line.
void RefusalLine(int languageId, const ItemStore::Send& send) {
    // Sends the text's id, not its words; the client looks the line up.
    ProtoNetWorkMessage::gs2c_chat_system tip;
    tip.set_display_type(kFloatingLine);
    tip.add_args()->set_language_id(languageId);
    send(Id(GameCode::cmd_gs2c_chat_system), tip);
}

// The empty cells of the open bag.
int FreeBagCells(const ItemStore::Packages& p) {
    // Counts cells below the open limit. HasRoom and HasRoomForAll build on this number, so it
    // must use the same limit as the FreeCell calls that later fill the bag.
    int n = 0;
    for (int i = 0; i < std::min(p.grids, ItemStore::kMaxGrids); ++i)
        n += p.bag.count(i) ? 0 : 1;
    return n;
}

// A cell of the equipment table holds the value first, before any comma.
int CellValue(std::string_view cell) {
    // "120,5" gives 120. An empty or unreadable cell gives 0, which FillBase takes as an attribute
    // that is not set.
    std::int32_t v = 0;
    return !cell.empty() && TableHelper::TryParseInt32(cell.substr(0, cell.find(',')), v) ? v : 0;
}

void AddBase(ProtoNetWorkMessage::item_info& item, int id, int value) {
    auto* line = item.add_based();
    line->set_id(id);
    line->set_value(value);
}

// A piece's base attributes from its equipment row, in the property ids the tips read: HP 2, the
// attack pairs 6/7, 8/9 and 10/11, defences 12 and 13; a pair only when both ends are set.
void FillBase(ProtoNetWorkMessage::item_info& item, const EquipmentDef& row) {
    if (const int hp = CellValue(row.m_hp.view()); hp > 0)
        AddBase(item, 2, hp);
    // `id` is the lower bound's property and id + 1 the upper one's: 10 and 20 with id 6 become 6
    // = 10 and 7 = 20. If one end is missing, neither line is added.
    const auto pair = [&](const TableString& low, const TableString& high, int id) {
        const int lo = CellValue(low.view()), hi = CellValue(high.view());
        if (lo > 0 && hi > 0) {
            AddBase(item, id, lo);
            AddBase(item, id + 1, hi);
        }
    };
    pair(row.m_phy_attack_bottom, row.m_phy_attack_top, 6);
    pair(row.m_magic_attack_bottom, row.m_magic_attack_top, 8);
    pair(row.m_dow_attack_bottom, row.m_dow_attack_top, 10);
    if (const int def = CellValue(row.m_phy_defence.view()); def > 0)
        AddBase(item, 12, def);
    if (const int def = CellValue(row.m_magic_defence.view()); def > 0)
        AddBase(item, 13, def);
}

}  // namespace

ItemStore::ItemStore()
    : m_defs(std::make_unique<ItemDefManager>()), m_equipment(std::make_unique<EquipmentDefManager>()) {}
// Defined here, where both manager types are complete, as deleting through their unique_ptr
// requires.
ItemStore::~ItemStore() = default;

// Stops at the first table that fails and leaves m_loaded unset, so Def keeps answering null after
// a failed first load. The star table is needed for one number and is not kept.
bool ItemStore::Load(const std::string& resources, std::string* error) {
    StrengthStar_costDefManager stars;
    if (!LoadTable(*m_defs, resources, error) || !LoadTable(*m_equipment, resources, error) ||
        !LoadTable(stars, resources, error))
        return false;
    m_startStarsLimit = 0;
    for (const auto& [key, row] : stars.data())
        if (m_startStarsLimit == 0 || key - 1 < m_startStarsLimit)
            m_startStarsLimit = std::max(0, key - 1);
    m_loaded = true;
    return true;
}

// Null before a successful Load, so callers have to check the result.
const ItemDef* ItemStore::Def(int itemId) const {
    return m_loaded ? m_defs->GetDataByID(itemId) : nullptr;
}

// Never below 1, even for an unknown item. HasRoomForAll divides by this and Gain's loop takes up
// to this many per cell, so a 0 would break both.
int ItemStore::Stack(int itemId) const {
    const ItemDef* def = Def(itemId);
    return def && def->m_overlaycnt > 1 ? def->m_overlaycnt : 1;
}

// Makes an item with a fresh uid but does not store it. The caller puts it in the cell or part
// named by `index`, since the stored key and the item's own index have to agree, and keeps `count`
// within the stack size.
ProtoNetWorkMessage::item_info ItemStore::Make(int itemId, int count, int index) {
    ProtoNetWorkMessage::item_info item;
    // One counter serves all roles, so a uid names one item across the whole store. Moving an item
    // copies the message and keeps its uid.
    item.set_id(m_nextUid++);
    item.set_item_id(itemId);
    const ItemDef* def = Def(itemId);
    item.set_type(def ? def->m_type : 0);
    item.set_count(count);
    item.set_index(index);
    // A new piece starts at the first cap the star-up table raises, below its row's highest one, so
    // that raising its cap is a road; a row whose highest cap is lower starts there.
    if (def)
        item.set_stars_limit(m_startStarsLimit > 0 ? std::min(def->m_starLimit, m_startStarsLimit)
                                                   : def->m_starLimit);
    // Items without an equipment row get no base attributes. This is also where the values that
    // WornBase adds up come from.
    if (const EquipmentDef* row = m_loaded ? m_equipment->GetDataByID(itemId) : nullptr)
        FillBase(item, *row);
    return item;
}

// Adds up the base lines by property id: two worn pieces with 100 and 50 of property 2 give 150. A
// property that no piece has is missing from the map.
std::map<int, int> ItemStore::WornBase(std::int64_t role) {
    std::map<int, int> sum;
    for (const auto& [part, item] : Of(role).worn)
        for (const auto& line : item.based())
            sum[line.id()] += line.value();
    return sum;
}

// Returns the stored entry itself, so changes through the reference last. The starting goods are
// handed out once, when the role is first seen; start settings changed later do not reach roles
// that already exist.
ItemStore::Packages& ItemStore::Of(std::int64_t role) {
    auto [it, made] = m_roles.try_emplace(role);
    if (made) {
        // Placed before the start items, so that FreeCell hands those the cells from 1 on.
        it->second.bag[0] = Make(kStartPotion, kStartPotionCount, 0);
        // A start weapon of 0 or less leaves part 5 empty.
        if (m_startWeapon > 0)
            it->second.worn[5] = Make(m_startWeapon, 1, 5);
        it->second.money[kBindCoins] = m_startBindCoins;
        it->second.money[kIngots] = m_startIngots;
        for (const auto& [itemId, count] : m_startItems) {
            // A start item that finds no free cell is left out.
            const int cell = FreeCell(it->second.bag, std::min(it->second.grids, kMaxGrids));
            if (cell >= 0)
                it->second.bag[cell] = Make(itemId, count, cell);
        }
    }
    return it->second;
}

// Adds up the stacks in the bag; goods in the warehouse or worn on the body do not count.
int ItemStore::BagCount(std::int64_t role, int itemId) {
    int total = 0;
    for (const auto& [slot, item] : Of(role).bag)
        if (item.item_id() == itemId)
            total += item.count();
    return total;
}

// The lowest free index below the limit, or -1 when there is none: with cells 0, 1 and 3 filled
// and a limit of 5 it gives 2.
int ItemStore::FreeCell(const Package& package, int limit) {
    for (int i = 0; i < limit; ++i)
        if (!package.count(i))
            return i;
    return -1;
}

// Sends a package whole, in slot order. An empty package is sent as well, as an empty list.
void ItemStore::List(const Package& package, int type, const Send& send) {
    ProtoNetWorkMessage::gs2c_bag_items list;
    list.set_type(type);
    for (const auto& [slot, item] : package)
        *list.add_items() = item;
    send(Id(GameCode::cmd_gs2c_bag_items), list);
}

// Sends no frame for an empty list. The refusals in Handle that need an empty delete frame
// therefore build it themselves.
void ItemStore::Delete(const std::vector<int>& slots, int type, const Send& send) {
    if (slots.empty())
        return;
    ProtoNetWorkMessage::gs2c_bag_delete_items push;
    push.set_type(type);
    for (int slot : slots)
        push.add_indexs(slot);
    send(Id(GameCode::cmd_gs2c_bag_delete_items), push);
}

// `count` is the stack's new total, not the difference. The package type travels in the field
// called temp.
void ItemStore::Count(int slot, int type, int count, const Send& send) {
    ProtoNetWorkMessage::gs2c_item_change push;
    push.set_temp(type);
    push.set_index(slot);
    auto* change = push.add_changes();
    change->set_type(1);
    change->set_value(count);
    send(Id(GameCode::cmd_gs2c_item_change), push);
}

// The item must already carry the index of its new cell, as the frame names the cell nowhere else.
void ItemStore::Added(const ProtoNetWorkMessage::item_info& item, int type, const Send& send) {
    ProtoNetWorkMessage::gs2c_bag_add_item push;
    push.set_type(type);
    *push.mutable_add_item() = item;
    send(Id(GameCode::cmd_gs2c_bag_add_item), push);
}

// `value` is the purse's new total. Credit goes out as a player property, the other purses as a
// money change, which is 32 bits wide; Pay caps its totals so that they survive the cast.
void ItemStore::MoneyChanged(int type, std::int64_t value, int reason, const Send& send) {
    if (type == kCredit) {
        ProtoNetWorkMessage::gs2c_player_single_property single;
        single.set_type(kCreditProperty);
        single.set_value(value);
        send(Id(GameCode::cmd_gs2c_player_single_property), single);
        return;
    }
    ProtoNetWorkMessage::gs2c_money_changed change;
    change.set_change_reason(reason);
    change.set_money_type(type);
    change.set_money_value(static_cast<std::int32_t>(value));
    send(Id(GameCode::cmd_gs2c_money_changed), change);
}

std::int64_t ItemStore::Money(std::int64_t role, int type) {
    const auto& money = Of(role).money;
    // Looks the purse up with find, so asking about one the role does not have adds no entry.
    const auto it = money.find(type);
    return it == money.end() ? 0 : it->second;
}

// Sets the purse without a frame and without the checks of Charge and Pay; the client is not told
// from here.
void ItemStore::SetMoney(std::int64_t role, int type, std::int64_t value) {
    Of(role).money[type] = value;
}

// Pays the whole cost or nothing: with 100 held, a cost of 30 leaves 70 and pushes 70, while a
// cost of 101 returns false and sends nothing. A cost of 0 succeeds and still pushes the total.
bool ItemStore::Charge(std::int64_t role, int type, std::int64_t cost, int reason, const Send& send) {
    std::int64_t& held = Of(role).money[type];
    if (cost < 0 || held < cost)
        return false;
    held -= cost;
    const bool spent = type == kIngots && cost > 0;
    // Spent ingots are booked under the day number, seconds divided by 86400: second 172805 falls
    // on day 2.
    if (spent)
        Of(role).ingotsSpent[ClockSeconds() / 86400] += cost;
    MoneyChanged(type, held, reason, send);
    // Called last, once the purse, the day's total and the client are up to date, so a hook that
    // reads the store sees this purchase included.
    if (spent && m_spendHook)
        m_spendHook(role, send);
    return true;
}

// A clock that has been set replaces the system time, which lets the caller decide which day
// spending is booked on.
std::int64_t ItemStore::ClockSeconds() const {
    return m_clock ? m_clock() : static_cast<std::int64_t>(std::time(nullptr));
}

// The total over all booked days, not just the current one.
std::int64_t ItemStore::IngotsSpent(std::int64_t role) {
    std::int64_t sum = 0;
    for (const auto& [day, spent] : Of(role).ingotsSpent)
        sum += spent;
    return sum;
}

namespace {
constexpr int kMoneyItemType = 8;
// Money items and their purses. The coin items are the bound coins, the 金币 the bag and the
// prices read.
const std::map<int, int>& Purses() {
    // Several money items may share a purse: two ids lead to the bound coins.
    static const std::map<int, int> purses{{80000001, ItemStore::kBindCoins},
                                           {80000004, ItemStore::kBindCoins},
                                           {80000010, ItemStore::kIngots},
                                           {80000011, ItemStore::kBindIngots}};
    return purses;
}
// Money items the client counts in the bag: gold bars and bricks lie in a cell as goods do.
bool InBag(int itemId) {
    return itemId == 80000015 || itemId == 80000006;
}
}  // namespace

// Picks the gains that need bag cells. An item without a definition counts as goods, and lines
// with a count of 0 or less are dropped.
std::vector<std::pair<int, int>> ItemStore::Goods(const std::vector<std::pair<int, int>>& gains) {
    std::vector<std::pair<int, int>> goods;
    for (const auto& gain : gains) {
        const ItemDef* def = Def(gain.first);
        if (gain.second > 0 && (!def || def->m_type != kMoneyItemType || InBag(gain.first)))
            goods.push_back(gain);
    }
    return goods;
}

// Names the first money item that has neither a cell, a purse nor a keeper, for Grant's message.
// An empty result means that every line with a positive count has somewhere to go.
std::string ItemStore::Unheld(const std::vector<std::pair<int, int>>& gains) const {
    for (const auto& [item, count] : gains) {
        const ItemDef* def = Def(item);
        if (count <= 0 || !def || def->m_type != kMoneyItemType || InBag(item) || Purses().count(item) ||
            m_keepers.count(item))
            continue;
        return std::string(def->m_name.view()) + " (" + std::to_string(item) + ")";
    }
    return {};
}

// Money lines take no cells, so they are filtered out before the room is measured.
bool ItemStore::HasRoomForGrant(std::int64_t role, const std::vector<std::pair<int, int>>& gains) {
    return HasRoomForAll(role, Goods(gains));
}

bool ItemStore::Grant(std::int64_t role, const std::vector<std::pair<int, int>>& gains, int reason,
                      const Send& send) {
    // A money kind with no purse is refused whole rather than given in part: a prize that answers
    // success and drops one of its lines would read as paid.
    if (const std::string unheld = Unheld(gains); !unheld.empty()) {
        std::fprintf(stderr, "devserver: a prize names %s, which no purse here holds: refused\n",
                     unheld.c_str());
        return false;
    }
    const std::vector<std::pair<int, int>> goods = Goods(gains);
    // The last refusal, placed before the first payment: a false from Grant leaves purses and bag
    // untouched.
    if (!HasRoomForAll(role, goods))
        return false;
    for (const auto& [item, count] : gains) {
        if (count <= 0)
            continue;
        // A purse wins over a keeper for the same item. Goods match neither branch here and follow
        // in the loop below.
        if (const auto purse = Purses().find(item); purse != Purses().end())
            Pay(role, purse->second, count, reason, send);
        else if (const auto keeper = m_keepers.find(item); keeper != m_keepers.end() && !InBag(item))
            keeper->second(role, count, reason, send);
    }
    // Room for the sum of these goods was checked above, before anything was paid, which is why
    // the results of Gain are not looked at.
    for (const auto& [item, count] : goods)
        Gain(role, item, count, send);
    return true;
}

void ItemStore::Pay(std::int64_t role, int type, std::int64_t amount, int reason, const Send& send) {
    if (amount <= 0)
        return;
    std::int64_t& held = Of(role).money[type];
    // Added in 64 bits and then capped: 2147483000 + 1000 becomes 2147483647 instead of wrapping
    // in the 32-bit money frame.
    held = std::min<std::int64_t>(held + amount, INT32_MAX);
    MoneyChanged(type, held, reason, send);
}

// Takes the full count or nothing, so the total is checked before the first stack is touched.
bool ItemStore::Take(std::int64_t role, int itemId, int count, const Send& send) {
    if (count < 1 || BagCount(role, itemId) < count)
        return false;
    Package& bag = Of(role).bag;
    std::vector<int> gone;
    // Empties the highest cells first. With 5 in cell 2 and 3 in cell 7, taking 4 clears cell 7
    // and leaves 4 in cell 2.
    for (auto it = bag.rbegin(); it != bag.rend() && count > 0; ++it) {
        ProtoNetWorkMessage::item_info& item = it->second;
        if (item.item_id() != itemId)
            continue;
        const int take = std::min(count, item.count());
        count -= take;
        if (take == item.count()) {
            // Emptied cells are noted and erased after the loop, because erasing here would upset
            // the reverse iterator. It also lets one delete frame cover them together.
            gone.push_back(it->first);
        } else {
            item.set_count(item.count() - take);
            Count(it->first, kBag, item.count(), send);
        }
    }
    for (int slot : gone)
        bag.erase(slot);
    Delete(gone, kBag, send);
    return true;
}

// Removes the cell's whole stack, whatever its count; false when the cell is empty.
bool ItemStore::TakeSlot(std::int64_t role, int slot, const Send& send) {
    Package& bag = Of(role).bag;
    if (bag.erase(slot) == 0)
        return false;
    Delete({slot}, kBag, send);
    return true;
}

// Draws on this one cell. Other stacks of the same item do not help out, so a count above what the
// cell holds is refused.
bool ItemStore::TakeFromSlot(std::int64_t role, int slot, int count, const Send& send) {
    Package& bag = Of(role).bag;
    const auto it = bag.find(slot);
    if (count < 1 || it == bag.end() || it->second.count() < count)
        return false;
    if (it->second.count() == count) {
        bag.erase(it);
        Delete({slot}, kBag, send);
    } else {
        it->second.set_count(it->second.count() - count);
        Count(slot, kBag, it->second.count(), send);
    }
    return true;
}

void ItemStore::FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property) {
    Packages& p = Of(role);
    // Cleared first, so that filling the same message twice does not list the worn pieces twice.
    property.clear_equips();
    for (const auto& [part, item] : p.worn)
        *property.add_equips() = item;
    // A purse the role has not used yet is created at 0 by the look-up, so the property shows 0.
    property.set_coin(static_cast<std::int32_t>(p.money[kCoins]));
    property.set_gold(static_cast<std::int32_t>(p.money[kIngots]));
    property.set_bind_coin(static_cast<std::int32_t>(p.money[kBindCoins]));
    property.set_bind_gold(static_cast<std::int32_t>(p.money[kBindIngots]));
    property.set_credit(p.money[kCredit]);
    property.set_grid_num(p.grids);
    property.set_warehouse_num(p.boxes);
}

// Worn pieces are not among these lists; they travel with the properties that FillProperty fills.
void ItemStore::PushPackages(std::int64_t role, const Send& send) {
    Packages& p = Of(role);
    List(p.bag, kBag, send);
    List(p.warehouse, kWarehouse, send);
    List(p.eggHouse, kGoldEggHouse, send);
    List(p.lotteryHouse, kSpecialLotteryHouse, send);
}

// Runs Gain with a Send that collects the serialized frames, for a caller that delivers them
// itself. A refused gain sends nothing, so the result is then empty.
std::vector<ItemStore::Frame> ItemStore::Add(std::int64_t role, int itemId, int count) {
    std::vector<Frame> frames;
    Gain(role, itemId, count, [&frames](int id, const google::protobuf::Message& m) {
        frames.push_back({id, m.SerializeAsString()});
    });
    return frames;
}

// Adds the gaps in started stacks to the free cells: with a stack size of 20, one stack of 15 and
// two free cells there is room for 5 + 40 = 45. The sum is kept in a long long so that large stack
// sizes do not overflow it.
bool ItemStore::HasRoom(std::int64_t role, int itemId, int count) {
    const Packages& p = Of(role);
    const int stack = Stack(itemId);
    long long room = 0;
    for (const auto& [slot, item] : p.bag)
        if (item.item_id() == itemId && item.count() < stack)
            room += stack - item.count();
    room += static_cast<long long>(FreeBagCells(p)) * stack;
    return room >= count;
}

// Checks the gains together, since two that each fit alone may need the same last cell. Lines for
// the same item are added up first, so that a gap in a stack is counted once.
bool ItemStore::HasRoomForAll(std::int64_t role, const std::vector<std::pair<int, int>>& gains) {
    std::map<int, long long> wanted;
    for (const auto& [itemId, count] : gains)
        wanted[itemId] += count;
    const Packages& p = Of(role);
    long long cells = 0;
    for (auto [itemId, count] : wanted) {
        const int stack = Stack(itemId);
        // Fills started stacks first, then rounds up to cells: with a stack size of 20 and 15
        // held, 30 more leaves 25, which needs (25 + 19) / 20 = 2 cells. A count that drops to 0
        // or below needs none.
        for (const auto& [slot, item] : p.bag)
            if (item.item_id() == itemId && item.count() < stack)
                count -= stack - item.count();
        if (count > 0)
            cells += (count + stack - 1) / stack;
    }
    return cells <= FreeBagCells(p);
}

bool ItemStore::Gain(std::int64_t role, int itemId, int count, const Send& send) {
    // Room first, so that a full bag refuses the whole gain and stores nothing.
    if (count < 1 || !HasRoom(role, itemId, count))
        return false;
    Packages& p = Of(role);
    const int stack = Stack(itemId);
    int left = count;
    // Tops up started stacks before opening cells, the same order HasRoom counts in. Each changed
    // stack is reported with its new total.
    for (auto& [slot, item] : p.bag) {
        if (left == 0)
            break;
        if (item.item_id() != itemId || item.count() >= stack)
            continue;
        const int take = std::min(left, stack - item.count());
        item.set_count(item.count() + take);
        left -= take;
        Count(slot, kBag, item.count(), send);
    }
    while (left > 0) {
        // HasRoom counted with the same stack size and limit, so a free cell is left for as long
        // as this loop runs.
        const int cell = FreeCell(p.bag, std::min(p.grids, kMaxGrids));
        const int take = std::min(left, stack);
        p.bag[cell] = Make(itemId, take, cell);
        left -= take;
        Added(p.bag[cell], kBag, send);
    }
    return true;
}

// True means the request is dealt with, which includes malformed and refused ones; ids not listed
// here go on to HandleLottery.
bool ItemStore::Handle(std::int64_t role, int id, const std::string& body, const Send& send) {
    Packages& p = Of(role);
    // Cells that may be filled: the opened ones, with kMaxGrids as the ceiling for bag and
    // warehouse alike.
    const int bagLimit = std::min(p.grids, kMaxGrids);
    const int boxLimit = std::min(p.boxes, kMaxGrids);
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_use_item: {
            ProtoNetWorkMessage::c2gs_use_item request;
            if (!Parse(request, body))
                return true;
            const auto it = p.bag.find(request.index());
            if (it == p.bag.end())
                return true;
            // Brought into the range from 1 to what the cell holds: a request for 0 uses one, and
            // a request for 10 out of 3 uses 3.
            const int num = std::max(1, std::min(request.num(), it->second.count()));
            if (num >= it->second.count()) {
                p.bag.erase(it);
                Delete({request.index()}, kBag, send);
            } else {
                it->second.set_count(it->second.count() - num);
                Count(request.index(), kBag, it->second.count(), send);
            }
            return true;
        }
        case GameCode::cmd_c2gs_bag_to_warehouse: {
            ProtoNetWorkMessage::c2gs_bag_to_warehouse request;
            if (!Parse(request, body))
                return true;
            const auto it = p.bag.find(request.index());
            const int cell = FreeCell(p.warehouse, boxLimit);
            if (it == p.bag.end() || cell < 0) {
                // Refused with its reason, and answered with no cell gone.
                ProtoNetWorkMessage::gs2c_chat_system tip;
                tip.set_display_type(kFloatingLine);
                tip.add_args()->set_language_id(it == p.bag.end() ? kItemGoneText : kWarehouseFullText);
                send(Id(GameCode::cmd_gs2c_chat_system), tip);
                // Built by hand because Delete sends nothing for an empty list, and this refusal
                // has to answer with one.
                ProtoNetWorkMessage::gs2c_bag_delete_items none;
                none.set_type(kBag);
                send(Id(GameCode::cmd_gs2c_bag_delete_items), none);
                return true;
            }
            // Copied before the erase, which invalidates the iterator. The copy keeps its uid and
            // gets the index of its new cell.
            ProtoNetWorkMessage::item_info item = it->second;
            p.bag.erase(it);
            item.set_index(cell);
            p.warehouse[cell] = item;
            Delete({request.index()}, kBag, send);
            Added(item, kWarehouse, send);
            return true;
        }
        case GameCode::cmd_c2gs_warehouse_to_bag: {
            ProtoNetWorkMessage::c2gs_warehouse_to_bag request;
            if (!Parse(request, body))
                return true;
            const auto it = p.warehouse.find(request.index());
            const int cell = FreeCell(p.bag, bagLimit);
            if (it == p.warehouse.end() || cell < 0) {
                // A missing item is named first; the full bag is given as the reason when the item
                // does exist.
                RefusalLine(it == p.warehouse.end() ? kItemGoneText : kMoveBagFullText, send);
                ProtoNetWorkMessage::gs2c_bag_delete_items none;
                none.set_type(kWarehouse);
                send(Id(GameCode::cmd_gs2c_bag_delete_items), none);
                return true;
            }
            ProtoNetWorkMessage::item_info item = it->second;
            p.warehouse.erase(it);
            item.set_index(cell);
            p.bag[cell] = item;
            Delete({request.index()}, kWarehouse, send);
            // Arrivals from the warehouse are sent with type kBagQuiet, where Gain uses kBag.
            Added(item, kBagQuiet, send);
            return true;
        }
        case GameCode::cmd_c2gs_onekey_equip_to_warehouse: {
            std::vector<int> moved;
            for (auto it = p.bag.begin(); it != p.bag.end();) {
                const ItemDef* def = Def(it->second.item_id());
                // Looked up anew for each item, since the previous move has filled a cell.
                const int cell = FreeCell(p.warehouse, boxLimit);
                // Type 3 is the equipment type that WearRefusal asks for too. Anything else stays
                // in the bag, as does equipment once the warehouse is full.
                if (!def || def->m_type != 3 || cell < 0) {
                    ++it;
                    continue;
                }
                ProtoNetWorkMessage::item_info item = it->second;
                moved.push_back(it->first);
                it = p.bag.erase(it);
                item.set_index(cell);
                p.warehouse[cell] = item;
                Added(item, kWarehouse, send);
            }
            if (moved.empty())
                RefusalLine(kNothingToStoreText, send);
            // One delete frame for the cells left behind, sent after the arrivals; with nothing
            // moved, Delete stays quiet.
            Delete(moved, kBag, send);
            return true;
        }
        case GameCode::cmd_c2gs_onekey_warehouse_to_bag: {
            std::vector<int> moved;
            for (auto it = p.warehouse.begin(); it != p.warehouse.end();) {
                // Stops at the first item without a cell: with three stored items and two free
                // cells, two move and the third stays in the warehouse.
                const int cell = FreeCell(p.bag, bagLimit);
                if (cell < 0)
                    break;
                ProtoNetWorkMessage::item_info item = it->second;
                moved.push_back(it->first);
                it = p.warehouse.erase(it);
                item.set_index(cell);
                p.bag[cell] = item;
                Added(item, kBagQuiet, send);
            }
            // Nothing moved has two possible causes here, an empty warehouse or a full bag, and
            // the text follows from which one it is.
            if (moved.empty())
                RefusalLine(p.warehouse.empty() ? kWarehouseEmptyText : kMoveBagFullText, send);
            Delete(moved, kWarehouse, send);
            return true;
        }
        case GameCode::cmd_c2gs_bag_sort: {
            ProtoNetWorkMessage::c2gs_bag_sort request;
            if (!Parse(request, body))
                return true;
            Package& package = request.type() == 2 ? p.warehouse : p.bag;
            std::vector<ProtoNetWorkMessage::item_info> items;
            for (const auto& [slot, item] : package)
                items.push_back(item);
            // Higher item ids first, and larger stacks first within an item. Equal entries keep
            // their slot order. Stacks are moved but not merged.
            std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
                return a.item_id() != b.item_id() ? a.item_id() > b.item_id() : a.count() > b.count();
            });
            package.clear();
            for (std::size_t i = 0; i < items.size(); ++i) {
                // Packs the items into cells from 0 on; the index inside the item has to follow
                // its new key.
                items[i].set_index(static_cast<int>(i));
                package[static_cast<int>(i)] = items[i];
            }
            // Sent as a whole list, because the sort may have changed any cell.
            List(package, request.type() == 2 ? kWarehouse : kBag, send);
            return true;
        }
        case GameCode::cmd_c2gs_open_bag: {
            if (p.grids >= kMaxGrids) {
                RefusalLine(kBagAllOpenText, send);
                return true;
            }
            // Below the step's level the cells cost what the unlock offer named.
            const std::optional<BagStepPrice> price =
                m_bagStepPrice && p.grids >= 50 ? m_bagStepPrice((p.grids - 50) / kOpenStep) : std::nullopt;
            // Without a known wearer the level counts as 1. Charge stands last in the condition
            // below, so ingots are spent when there is a price and the role is under the free
            // level, and not otherwise.
            const std::optional<Wearer> wearer = m_wearer ? m_wearer(role) : std::nullopt;
            if (price && price->ingots > 0 && (wearer ? wearer->level : 1) < price->freeLevel &&
                !Charge(role, kIngots, price->ingots, static_cast<int>(GameCode::cmd_c2gs_open_bag), send)) {
                RefusalLine(kBagNoIngotsText, send);
                return true;
            }
            ProtoNetWorkMessage::gs2c_open_bag reply;
            // The last step is cut to what is left: with a step of 5 and 3 cells missing, 3 are
            // opened. The reply carries this growth, not the new total.
            const int grow = std::min(kOpenStep, kMaxGrids - p.grids);
            p.grids += grow;
            reply.set_add_grids(grow);
            send(Id(GameCode::cmd_gs2c_open_bag), reply);
            return true;
        }
        case GameCode::cmd_c2gs_equip_item: {
            ProtoNetWorkMessage::c2gs_equip_item request;
            if (!Parse(request, body))
                return true;
            const int part = request.part();
            if (const int refusal = WearRefusal(role, request.index(), part); refusal != 0) {
                // The protocol has no answer to a refused wear: the reason comes as a floating line.
                ProtoNetWorkMessage::gs2c_chat_system tip;
                tip.set_display_type(kFloatingLine);
                tip.add_args()->set_language_id(refusal);
                send(Id(GameCode::cmd_gs2c_chat_system), tip);
                return true;
            }
            // WearRefusal returned 0, so the cell is known to hold an item and the part is within
            // 0 to 14; the iterator needs no further check.
            const auto it = p.bag.find(request.index());
            ProtoNetWorkMessage::item_info piece = it->second;
            p.bag.erase(it);
            // The old piece goes into the cell the new one has just left, so a swap works with a
            // full bag. That is why the new piece is erased from the bag first.
            if (const auto worn = p.worn.find(part); worn != p.worn.end()) {
                ProtoNetWorkMessage::item_info old = worn->second;
                old.set_index(request.index());
                p.bag[request.index()] = old;
            }
            piece.set_index(part);
            p.worn[part] = piece;
            // This one frame stands for the whole exchange: `index` names the bag cell and `part`
            // the place on the body. No delete or add frame is sent alongside.
            ProtoNetWorkMessage::gs2c_sync_equip_event push;
            push.set_player_id(role);
            push.set_is_equip(1);
            push.set_part(part);
            push.set_index(request.index());
            push.set_equip_data_id(piece.item_id());
            push.set_strong_level(piece.strong_level());
            send(Id(GameCode::cmd_gs2c_sync_equip_event), push);
            return true;
        }
        case GameCode::cmd_c2gs_unequip_item: {
            ProtoNetWorkMessage::c2gs_unequip_item request;
            if (!Parse(request, body))
                return true;
            const auto worn = p.worn.find(request.part());
            const int cell = FreeCell(p.bag, bagLimit);
            // With nothing on the part or no free cell, the request ends without a change or a
            // reply.
            if (worn == p.worn.end() || cell < 0)
                return true;
            ProtoNetWorkMessage::item_info piece = worn->second;
            p.worn.erase(worn);
            piece.set_index(cell);
            p.bag[cell] = piece;
            ProtoNetWorkMessage::gs2c_sync_equip_event push;
            push.set_player_id(role);
            push.set_is_equip(0);
            push.set_part(request.part());
            // The cell where the piece landed, which the client did not choose. The data id of 0
            // says that the part is now bare.
            push.set_index(cell);
            push.set_equip_data_id(0);
            send(Id(GameCode::cmd_gs2c_sync_equip_event), push);
            return true;
        }
        case GameCode::cmd_c2gs_get_item_info: {
            ProtoNetWorkMessage::c2gs_get_item_info request;
            ProtoNetWorkMessage::gs2c_item_info reply;
            if (!Parse(request, body))
                return true;
            // 1 stands for not found; it turns to 0 when the uid turns up.
            reply.set_ret_code(1);
            // Searches every role's packages, not just the asker's, so a piece owned by another
            // role can be looked up by its uid.
            for (const auto& [owner, store] : m_roles)
                for (const Package* package :
                     {&store.bag, &store.warehouse, &store.worn, &store.eggHouse, &store.lotteryHouse})
                    for (const auto& [slot, item] : *package)
                        if (item.id() == request.item_id()) {
                            reply.set_ret_code(0);
                            *reply.mutable_item() = item;
                        }
            send(Id(GameCode::cmd_gs2c_item_info), reply);
            return true;
        }
        default:
            return HandleLottery(p, id, body, send);
    }
}

// Gives 0 when the piece may be worn, otherwise the id of the text that explains the refusal,
// which Handle shows as a floating line. The first failing test decides the reason: a piece of the
// wrong career that is also too high in level is refused for the career.
int ItemStore::WearRefusal(std::int64_t role, int slot, int part) {
    Packages& p = Of(role);
    const auto it = p.bag.find(slot);
    if (it == p.bag.end())
        return kNotWearable;
    // Comes before FitsPart, which uses the part as an array index.
    if (part < 0 || part >= 15)
        return kWrongPart;
    const ItemDef* def = Def(it->second.item_id());
    // Without the table every piece goes anywhere.
    if (!def)
        return 0;
    if (def->m_type != 3)
        return kNotWearable;
    if (!FitsPart(def->m_equipment, part))
        return kWrongPart;
    const std::optional<Wearer> wearer = m_wearer ? m_wearer(role) : std::nullopt;
    // Without a known wearer the career, sex and level tests are skipped, and a piece that fits
    // the part may be worn.
    if (!wearer)
        return 0;
    constexpr int kAnyCareer = 0, kAnySex = 2;
    if (def->m_usecareer != kAnyCareer && def->m_usecareer != wearer->career)
        return kWrongCareer;
    if (def->m_usesex != kAnySex && def->m_usesex != wearer->sex)
        return kWrongSex;
    // The required level itself is enough: a piece for level 30 can be worn at 30 but not at 29.
    if (def->m_uselevel > wearer->level)
        return kLevelTooLow;
    return 0;
}

}  // namespace DevServer
