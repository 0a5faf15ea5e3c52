/*
 * Serves three requests on a role's equipment: rolling new values for its attribute lines, taking
 * those values over, and rolling new types for its holes. Handle picks the method by message id;
 * each one finds the piece in the item store, runs its checks, and only then charges and changes
 * the piece in place, so a refused request costs nothing. A baptize leaves its result pending in
 * show_rand until Replace moves it to rand, while a recast takes effect at once. Refusals travel
 * through m_refusal and m_told, which Handle reads after the method returns to decide whether the
 * player still has to be told.
 */
#include "ReforgeServer.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "GameCodeId.h"
#include "TableFile.h"
#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "protocol/GameCode.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_17xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// The price of n locks: the cost part of entry n - 1; 0 without locks; -1 when the row has no
// such entry.
std::int64_t LockPrice(std::string_view text, std::size_t locks) {
    // Answered before the text is read, so a row without lock prices still works when nothing is
    // locked.
    if (locks == 0)
        return 0;
    const std::vector<std::string> entries = TableHelper::NormalDecode(text);
    if (locks > entries.size())
        return -1;
    // One entry holds the whole price for that many locks, not a step to add up: two locks read
    // only the second entry, and "2,50" there costs 50.
    const std::string& entry = entries[locks - 1];
    const auto comma = entry.find(',');
    std::int32_t cost = 0;
    if (comma == std::string::npos ||
        !TableHelper::TryParseInt32(std::string_view(entry).substr(comma + 1), cost) || cost < 0)
        return -1;
    return cost;
}

// The shown lines of a set of attribute records: an attack minimum and maximum make one.
std::vector<std::vector<int>> ShownLines(
    const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::properity>& lines) {
    std::vector<std::vector<int>> shown;
    for (int i = 0; i < lines.size(); ++i) {
        const int id = lines.Get(i).id();
        if (id >= 6 && id <= 11 && i + 1 < lines.size()) {
            shown.push_back({i, i + 1});
            ++i;
        } else {
            shown.push_back({i});
        }
    }
    return shown;
}

}  // namespace

ReforgeData::ReforgeData()
    : baptize(std::make_unique<XilianDefManager>()), recast(std::make_unique<RecastDefManager>()) {}
// Defaulted here rather than in the class, so the managers' full types are needed only where this
// is compiled.
ReforgeData::~ReforgeData() = default;

bool ReforgeData::Load(const std::string& resources, std::string* error) {
    return LoadTable(*baptize, resources, error) && LoadTable(*recast, resources, error);
}

// Searches the role's own worn pieces first, then its bag. The pointer leads into the store
// itself, so writes through it change the real piece, and it must not be used once that piece is
// removed.
ProtoNetWorkMessage::item_info* ReforgeServer::Find(std::int64_t role, std::int64_t uid) {
    ItemStore::Packages& p = m_items.Of(role);
    for (auto* package : {&p.worn, &p.bag})
        for (auto& [slot, item] : *package)
            if (item.id() == uid)
                return &item;
    return nullptr;
}

// Returns true because a refused request still counts as handled; the reason waits in m_refusal
// for Handle.
bool ReforgeServer::Refuse(std::string why) {
    m_refusal = std::move(why);
    return true;
}

bool ReforgeServer::Refuse(std::string why, int text, const ItemStore::Send& send) {
    constexpr int kFloatingLine = 1;
    ProtoNetWorkMessage::gs2c_chat_system tip;
    tip.set_display_type(kFloatingLine);
    tip.add_args()->set_language_id(text);
    send(static_cast<int>(GameCode::cmd_gs2c_chat_system), tip);
    // Keeps Handle from sending a second, general line for the same refusal.
    m_told = true;
    return Refuse(std::move(why));
}

int ReforgeServer::Roll(int low, int high) {
    // A linear congruential step; the low 8 bits are dropped below because they repeat soonest.
    // Both ends are included: Roll(1, 11) has a span of 11 and gives 1 to 11. A high below low
    // gives low.
    m_seed = m_seed * 1103515245u + 12345u;
    const auto span = static_cast<std::uint32_t>(std::max(1, high - low + 1));
    return low + static_cast<int>((m_seed >> 8) % span);
}

bool ReforgeServer::Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send) {
    bool handled = false;
    // Reset for each request, or one told refusal would silence the later ones.
    m_told = false;
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_equip_xilian:
            handled = Baptize(role, body, send);
            break;
        case GameCode::cmd_c2gs_equip_replace_prop:
            handled = Replace(role, body, send);
            break;
        case GameCode::cmd_c2gs_equip_recast:
            handled = Recast(role, body, send);
            break;
        // Must return before the refusal check, since m_refusal may still hold the reason of an
        // earlier request.
        default:
            return false;
    }
    // The protocol has no refusal for these: the reason comes as a floating line ("该物品已不存在",
    // "元宝不足", "材料不足", else "操作失败").
    if (!m_refusal.empty() && !m_told) {
        // Matched on the exact wording passed to Refuse, so rewording a reason there changes the
        // line the player sees.
        const int text = m_refusal == "no such piece"         ? 760033
                         : m_refusal == "not enough money"    ? 70143
                         : m_refusal == "not enough material" ? 1011664
                                                              : 304503003;
        ProtoNetWorkMessage::gs2c_chat_system tip;
        tip.set_display_type(1);
        tip.add_args()->set_language_id(text);
        send(Id(GameCode::cmd_gs2c_chat_system), tip);
    }
    return handled;
}

// Rolls from the accepted values in rand, not from a pending result, so repeating a baptize
// replaces the pending lines and does not build on them.
bool ReforgeServer::Baptize(std::int64_t role, const std::string& body, const ItemStore::Send& send) {
    m_refusal.clear();
    ProtoNetWorkMessage::c2gs_equip_xilian ask;
    if (!ask.ParseFromString(body))
        return Refuse("unreadable request", kCannotBaptize, send);
    ProtoNetWorkMessage::item_info* item = Find(role, ask.equip_id());
    if (!item)
        return Refuse("no such piece", kCannotBaptize, send);
    const XilianDef* row = m_data.baptize->GetDataByID(item->item_id());
    if (!row)
        return Refuse("the piece cannot be baptized", kCannotBaptize, send);
    // A piece without lines gets its first two from its first baptize.
    google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::properity> current = item->rand();
    // Added to the copy only, so a refusal further down leaves the piece without lines.
    if (current.empty())
        for (int type : {2, 12}) {
            auto* line = current.Add();
            line->set_id(type);
            line->set_value(0);
        }
    const std::vector<std::vector<int>> shown = ShownLines(current);
    const std::set<int> locked(ask.fix_props().begin(), ask.fix_props().end());
    // The set drops duplicates, so a lock sent twice shows up as a size difference: 2, 2 gives one
    // against two and is refused.
    if (static_cast<int>(locked.size()) != ask.fix_props_size() ||
        static_cast<int>(locked.size()) > row->m_fix_num)
        return Refuse("too many locks", kTooManyLocks, send);
    // Locks count shown lines from 1, so lock 1 is shown[0] and an attack pair takes a single
    // lock.
    for (int line : locked)
        if (line < 1 || static_cast<std::size_t>(line) > shown.size())
            return Refuse("a lock on no line", kTooManyLocks, send);
    int money = 0;
    std::int64_t price = 0;
    switch (ask.type()) {
        case 1:
            money = ItemStore::kBindCoins, price = row->m_coin;
            break;
        case 2:
            money = ItemStore::kIngots, price = row->m_gold;
            break;
        case 3:
            money = ItemStore::kBindIngots, price = row->m_bindgold;
            break;
        default:
            return Refuse("no such currency", kCannotBaptize, send);
    }
    const std::int64_t lockPrice = LockPrice(row->m_fix_cost.view(), locked.size());
    if (lockPrice < 0)
        return Refuse("no price for the locks", kTooManyLocks, send);
    // The locks are paid in the baptize's own currency.
    const std::int64_t total = price + lockPrice;
    // A negative total is refused before the balance is compared, as any balance would cover it.
    // This is the last check; from the charge on nothing may refuse.
    if (total < 0 || m_items.Money(role, money) < total)
        return Refuse("not enough money",
                      money == ItemStore::kIngots      ? kShortIngots
                      : money == ItemStore::kBindCoins ? kShortBindCoins
                                                       : kShortBindIngots,
                      send);
    m_items.Charge(role, money, total, kReason, send);
    // Paid with bound money, the piece becomes bound.
    if (money != ItemStore::kIngots)
        item->set_bind(1);
    *item->mutable_rand() = current;
    // Drops a pending result that was not taken, or the new lines would be added after the old
    // ones.
    item->clear_show_rand();
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (int index : shown[i]) {
            ProtoNetWorkMessage::properity line = item->rand(index);
            // An unlocked value rolls from 1 to twice its accepted value: 30 gives 1 to 60, and a
            // new line's 0 gives 1 to 2. A locked line is copied as it is.
            if (!locked.contains(static_cast<int>(i + 1)))
                line.set_value(Roll(1, std::max(2, line.value() * 2)));
            *item->add_show_rand() = line;
        }
    // An attack range keeps its minimum below its maximum.
    for (int i = 0; i + 1 < item->show_rand_size(); ++i) {
        auto* low = item->mutable_show_rand(i);
        auto* high = item->mutable_show_rand(i + 1);
        // Both halves of a pair roll on their own and can cross: id 6 at 40 with id 7 at 25 is
        // swapped to 25 and 40.
        if ((low->id() == 6 || low->id() == 8 || low->id() == 10) && high->id() == low->id() + 1 &&
            low->value() > high->value()) {
            const int v = low->value();
            low->set_value(high->value());
            high->set_value(v);
        }
    }
    // Built after binding and sorting, so the client sees the values that Replace would take over.
    ProtoNetWorkMessage::gs2c_equip_xilian reply;
    *reply.mutable_show_rand() = item->show_rand();
    reply.set_equip_id(item->id());
    reply.set_binded(item->bind());
    send(static_cast<int>(GameCode::cmd_gs2c_equip_xilian), reply);
    return true;
}

// Charges nothing, as the baptize that made the pending lines was already paid.
bool ReforgeServer::Replace(std::int64_t role, const std::string& body, const ItemStore::Send& send) {
    m_refusal.clear();
    ProtoNetWorkMessage::c2gs_equip_replace_prop ask;
    if (!ask.ParseFromString(body))
        return Refuse("unreadable request");
    ProtoNetWorkMessage::item_info* item = Find(role, ask.equip_id());
    if (!item)
        return Refuse("no such piece");
    if (item->show_rand_size() == 0)
        return Refuse("nothing to take");
    *item->mutable_rand() = item->show_rand();
    // Once cleared, the same result cannot be taken twice; a repeated request is refused for
    // having nothing to take.
    item->clear_show_rand();
    ProtoNetWorkMessage::gs2c_equip_replace_prop reply;
    *reply.mutable_rand() = item->rand();
    reply.set_equip_id(item->id());
    reply.set_binded(item->bind());
    send(static_cast<int>(GameCode::cmd_gs2c_equip_replace_prop), reply);
    return true;
}

// Locks here name hole ids, not positions counted from 1 as in Baptize.
bool ReforgeServer::Recast(std::int64_t role, const std::string& body, const ItemStore::Send& send) {
    m_refusal.clear();
    ProtoNetWorkMessage::c2gs_equip_recast ask;
    if (!ask.ParseFromString(body))
        return Refuse("unreadable request");
    ProtoNetWorkMessage::item_info* item = Find(role, ask.equip_id());
    if (!item)
        return Refuse("no such piece");
    if (item->stones_size() == 0)
        return Refuse("the piece has no hole");
    const RecastDef* row = m_data.recast->GetDataByID(item->item_id());
    if (!row)
        return Refuse("the piece cannot be recast");
    const std::set<int> locked(ask.locks().begin(), ask.locks().end());
    // At least one hole must stay open to the roll: a piece with three holes takes at most two
    // locks. Duplicate locks fail the size comparison.
    if (static_cast<int>(locked.size()) != ask.locks_size() ||
        static_cast<int>(locked.size()) > item->stones_size() - 1)
        return Refuse("too many locks");
    std::set<int> holes;
    for (const auto& stone : item->stones()) {
        holes.insert(stone.hole_id());
        // The roll below empties each unlocked hole, so a gem left in one would be lost.
        if (!locked.contains(stone.hole_id()) && stone.stone_data_id() != 0)
            return Refuse("a gem sits in an unlocked hole");
    }
    for (int lock : locked)
        if (!holes.contains(lock))
            return Refuse("a lock on no hole");
    // 0 marks a cost type that is not accepted and is refused just below.
    const int money = ask.cost_type() == 2   ? ItemStore::kIngots
                      : ask.cost_type() == 4 ? ItemStore::kBindIngots
                                             : 0;
    if (money == 0)
        return Refuse("no such currency");
    // Only locks cost money here, from a separate price column for each currency; the recast
    // itself is paid in material.
    const std::int64_t lockPrice =
        LockPrice(money == ItemStore::kIngots ? row->m_cost.view() : row->m_cost2.view(), locked.size());
    if (lockPrice < 0)
        return Refuse("no price for the locks");
    // An id and a count, so "1001,3" asks for three of item 1001. Text that does not split into
    // exactly two numbers means no material is needed.
    const std::vector<std::int32_t> material = TableHelper::NormalDecodeToInt(row->m_item.view(), ',');
    const int materialId = material.size() == 2 ? material[0] : 0;
    const int materialCount = material.size() == 2 ? material[1] : 0;
    if (materialCount < 0 || m_items.BagCount(role, materialId) < materialCount)
        return Refuse("not enough material");
    // Checked before the material is taken, so a role short of money does not lose its material.
    if (m_items.Money(role, money) < lockPrice)
        return Refuse("not enough money");
    if (materialCount > 0)
        m_items.Take(role, materialId, materialCount, send);
    // Without locks the price is 0 and there is nothing to charge.
    if (lockPrice > 0)
        m_items.Charge(role, money, lockPrice, kReason, send);
    ProtoNetWorkMessage::gs2c_equip_recast reply;
    reply.set_equip_id(item->id());
    // Echoed from the request as it came; nothing here depends on it.
    reply.set_pos(ask.pos());
    // The reply lists only the holes that were rolled, each with its hole id and new type; locked
    // holes keep type, gem and binding and are left out.
    for (auto& stone : *item->mutable_stones()) {
        if (locked.contains(stone.hole_id()))
            continue;
        stone.set_type(Roll(1, 11));
        stone.set_stone_data_id(0);
        stone.set_bind(0);
        auto* prop = reply.add_props();
        prop->set_id(stone.hole_id());
        prop->set_value(stone.type());
    }
    send(static_cast<int>(GameCode::cmd_gs2c_equip_recast), reply);
    return true;
}

}  // namespace DevServer
