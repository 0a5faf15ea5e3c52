/*
 * Serves the suit and castle requests of a role: wearing and removing pieces, breaking them down,
 * composing new ones, raising castle parts and reporting the roads. Handle parses the body, runs
 * one private operation and puts its result, 0 or one of the k codes, into the reply it sends.
 * What a role wears lives in m_roles, while its bag belongs to the item store, so each operation
 * has to keep the two in step. The operations finish their checks before they change anything, so
 * a refusal leaves bag and slots as they were. BaSuitData's tables must outlive the server, which
 * holds them by reference.
 */
#include "BaSuitServer.h"

#include <set>
#include <string_view>
#include <utility>

#include "TableFile.h"
#include "WireRange.h"
#include "config/TableHelper.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

struct Entry {
    int id = 0, count = 0;
};

// "id,count[,bind];..."; malformed entries are skipped.
std::vector<Entry> Entries(std::string_view cell) {
    std::vector<Entry> out;
    for (const std::string& entry : TableHelper::NormalDecode(cell)) {
        const std::vector<std::int32_t> parts = TableHelper::NormalDecodeToInt(entry, ',');
        // Fields after the second are ignored, and a count below 1 drops the entry: "5,2,1;7,0"
        // gives only {5, 2}.
        if (parts.size() >= 2 && parts[1] > 0)
            out.push_back({parts[0], parts[1]});
    }
    return out;
}

// The lowest cell below p.grids that holds nothing, or -1 for a full bag, which callers must test
// before using it as a key.
int FreeCell(const ItemStore::Packages& p) {
    for (int cell = 0; cell < p.grids; ++cell)
        if (!p.bag.count(cell))
            return cell;
    return -1;
}

// Probes each cell instead of subtracting the bag's size, so an item kept under a key outside the
// grid does not lower the count. With 5 grids and items at 0 and 3 the result is 3.
int FreeCells(const ItemStore::Packages& p) {
    int n = 0;
    for (int cell = 0; cell < p.grids; ++cell)
        n += p.bag.count(cell) ? 0 : 1;
    return n;
}

// Loads one table and, on failure, adds the reason to those already gathered instead of stopping,
// parted by "; ". A null error drops the reason.
template <class Table>
void Optional(Table& table, const std::string& resources, std::string* error) {
    // A string of its own, so that LoadTable never touches the reasons earlier tables left in
    // *error.
    std::string why;
    if (!LoadTable(table, resources, &why) && error)
        *error += (error->empty() ? "" : "; ") + why;
}

}  // namespace

BaSuitData::BaSuitData()
    : pieces(std::make_unique<BaEquipmentDefManager>()),
      recipes(std::make_unique<BaEquipComposeDefManager>()),
      roads(std::make_unique<BaRoadDefManager>()),
      castle(std::make_unique<SbkEquipmentDefManager>()) {}
// Defined here because the header only forward-declares the table managers, and unique_ptr needs
// their complete types to delete them.
BaSuitData::~BaSuitData() = default;

// All four tables are tried even after one fails. The result is true only when none left a reason,
// and a given error string is overwritten either way, so it ends up empty on success.
bool BaSuitData::Load(const std::string& resources, std::string* error) {
    std::string why;
    Optional(*pieces, resources, &why);
    Optional(*recipes, resources, &why);
    Optional(*roads, resources, &why);
    Optional(*castle, resources, &why);
    if (error)
        *error = why;
    return why.empty();
}

// Places 8 and 9 share two slots, and so do 4 and 10, so a piece of either place goes into either
// slot of its pair. Other places need the exact slot: place 8 fits slot 9, but place 5 fits only
// slot 5.
bool BaSuitServer::Fits(int place, int slot) {
    if (place == 8 || place == 9)
        return slot == 8 || slot == 9;
    if (place == 4 || place == 10)
        return slot == 4 || slot == 10;
    return slot == place;
}

// Finds the role's record or makes it. The starting pieces go into the bag only when the record is
// made, so they are not handed out again on later calls. The returned reference stays valid while
// other roles are added, as std::map does not move its elements.
BaSuitServer::Role& BaSuitServer::Of(std::int64_t role) {
    const auto found = m_roles.find(role);
    if (found != m_roles.end())
        return found->second;
    Role& made = m_roles[role];
    for (int piece : m_data.startPieces)
        m_items.Add(role, piece, 1);
    return made;
}

// Both lists are cleared first, so a message that already carries suits or castle parts does not
// end up with them twice. A suit type whose pieces were all taken off is still listed, without
// items, because EquipDown erases the piece and keeps the type.
void BaSuitServer::FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property) {
    const Role& r = Of(role);
    property.clear_ba_equips();
    for (const auto& [type, slots] : r.suits) {
        auto* suit = property.add_ba_equips();
        suit->set_type(type);
        for (const auto& [slot, piece] : slots) {
            auto* item = suit->add_items();
            item->set_item_id(piece.itemId);
            // For a worn piece the index is its slot; for an item in the bag the same field holds
            // the cell.
            item->set_index(slot);
            item->set_id(piece.uid);
            item->set_count(1);
        }
    }
    property.clear_sbk_equips();
    for (const auto& [part, id] : r.castle) {
        auto* e = property.add_sbk_equips();
        e->set_part(part);
        e->set_id(id);
    }
    property.set_is_sbk_weapon(r.weaponOn ? 1 : 0);
    property.set_is_sbk_coat(r.clothOn ? 1 : 0);
}

std::string BaSuitServer::Describe(std::int64_t role) {
    std::string worn;
    for (const auto& [type, slots] : Of(role).suits)
        for (const auto& [slot, piece] : slots)
            worn += (worn.empty() ? "" : ",") + std::to_string(type) + ":" + std::to_string(slot) + ":" +
                    std::to_string(piece.itemId) + ":" + std::to_string(piece.uid);
    std::string bag;
    // Bag items without a row in the pieces table are left out, so ordinary goods do not show up
    // here.
    for (const auto& [cell, item] : m_items.Of(role).bag)
        if (m_data.pieces->GetDataByID(item.item_id()))
            bag += (bag.empty() ? "" : ",") + std::to_string(cell) + ":" + std::to_string(item.item_id()) +
                   ":" + std::to_string(item.id());
    return "worn=" + worn + " bag=" + bag;
}

// Moves the piece at bag cell `index` into `slot`. The row lookup refuses an empty cell and an
// item that is no suit piece with the same code, and both checks come before the first change.
int BaSuitServer::EquipOn(std::int64_t role, int index, int slot) {
    ItemStore::Packages& bag = m_items.Of(role);
    const auto item = bag.bag.find(index);
    const BaEquipmentDef* row =
        item != bag.bag.end() ? m_data.pieces->GetDataByID(item->second.item_id()) : nullptr;
    if (!row)
        return kNoRow;
    if (!Fits(row->m_place, slot))
        return kBadSlot;
    // Copied before the erase, which leaves `item` unusable.
    const Worn on{item->second.item_id(), item->second.id()};
    bag.bag.erase(item);
    // The suit type comes from the piece's row, not from the client, so making the inner map here
    // cannot add an arbitrary type. Slots are kept per type, so the same slot number in two suits
    // does not clash.
    std::map<int, Worn>& slots = Of(role).suits[row->m_type];
    // A swap needs no free cell, since the old piece goes where the new one came from; it works
    // with a full bag too.
    const auto old = slots.find(slot);
    if (old != slots.end()) {
        // The piece worn before takes the freed cell, keeping its uuid.
        ProtoNetWorkMessage::item_info back;
        back.set_item_id(old->second.itemId);
        back.set_id(old->second.uid);
        back.set_count(1);
        back.set_index(index);
        bag.bag[index] = back;
    }
    slots[slot] = on;
    return 0;
}

// `cell` is an output: the cell the piece went to, -1 when the bag is full, and untouched when
// nothing is worn at that type and part.
int BaSuitServer::EquipDown(std::int64_t role, int type, int part, int& cell) {
    ItemStore::Packages& bag = m_items.Of(role);
    // Looked up, not made: a client naming any suit type must not grow the role's record.
    const auto suit = Of(role).suits.find(type);
    if (suit == Of(role).suits.end())
        return kNoRow;
    std::map<int, Worn>& slots = suit->second;
    const auto worn = slots.find(part);
    if (worn == slots.end())
        return kNoRow;
    // Searched before the piece leaves its slot, so with a full bag it stays worn.
    cell = FreeCell(bag);
    if (cell < 0)
        return kFull;
    ProtoNetWorkMessage::item_info back;
    back.set_item_id(worn->second.itemId);
    back.set_id(worn->second.uid);
    back.set_count(1);
    back.set_index(cell);
    bag.bag[cell] = back;
    // Erased last, because the item put into the bag is built from what `worn` points to.
    slots.erase(worn);
    return 0;
}

// Works in two passes: the first checks each named cell and gathers the fragments, the second
// takes the pieces and pays. One bad index therefore refuses the whole request with nothing taken.
int BaSuitServer::Decompose(std::int64_t role, const std::vector<int>& indexes, const ItemStore::Send& send) {
    ItemStore::Packages& bag = m_items.Of(role);
    if (indexes.empty())
        return kFailed;
    std::vector<Entry> gains;
    std::set<int> seen;
    for (int index : indexes) {
        const auto item = bag.bag.find(index);
        const BaEquipmentDef* row =
            item != bag.bag.end() ? m_data.pieces->GetDataByID(item->second.item_id()) : nullptr;
        // A piece named twice would pay its fragments twice.
        if (!row || !seen.insert(index).second)
            return kNoRow;
        for (const Entry& e : Entries(row->m_baEquipRecover.view()))
            gains.push_back(e);
    }
    // Each piece frees one cell, and each gain is counted as needing one, even when two pieces
    // give the same item. With 1 free cell and 2 pieces there is room for 3 gains, while 4 are
    // refused.
    if (FreeCells(bag) + static_cast<int>(indexes.size()) < static_cast<int>(gains.size()))
        return kFull;
    // The pieces go first, because the room check counted on the cells they free.
    for (int index : indexes)
        m_items.TakeSlot(role, index, send);
    for (const Entry& e : gains)
        m_items.Gain(role, e.id, e.count, send);
    return 0;
}

int BaSuitServer::Compose(std::int64_t role, int recipe, const ItemStore::Send& send) {
    const BaEquipComposeDef* row = m_data.recipes->GetDataByID(recipe);
    if (!row)
        return kNoRow;
    const std::vector<Entry> costs = Entries(row->m_consume.view());
    const std::vector<Entry> award = Entries(row->m_award.view());
    // All costs are compared with the bag before the first is taken, so a role short of the last
    // material keeps the others.
    for (const Entry& c : costs)
        if (m_items.BagCount(role, c.id) < c.count)
            return kShort;
    // A recipe without a usable award is refused with the same code as a full bag. The free cell
    // must exist beforehand; cells the materials would empty are not counted.
    if (award.empty() || FreeCells(m_items.Of(role)) < 1)
        return kFull;
    for (const Entry& c : costs)
        m_items.Take(role, c.id, c.count, send);
    // Only the first award entry is paid out, which is why one free cell is enough.
    m_items.Gain(role, award[0].id, award[0].count, send);
    return 0;
}

int BaSuitServer::CastleLevel(std::int64_t role, int part, const ItemStore::Send& send) {
    // The part is the client's number, so it is bounded before it is multiplied by 1000 and before
    // it can become a key of the castle map.
    if (!InWireRange(part, 1, kWireMaxPart))
        return kNoRow;
    Role& r = Of(role);
    const auto owned = r.castle.find(part);
    // A part not yet owned starts at the first id of its block: part 2 begins with 2001. An owned
    // part follows the m_nextId of its row instead, and 0 there ends the chain.
    int next = part * 1000 + 1;
    if (owned != r.castle.end()) {
        const SbkEquipmentDef* now = m_data.castle->GetDataByID(owned->second);
        if (!now || now->m_nextId == 0)
            return kNoRow;
        next = now->m_nextId;
    }
    const SbkEquipmentDef* step = m_data.castle->GetDataByID(next);
    if (!step)
        return kNoRow;
    const std::vector<Entry> cost = Entries(step->m_consume.view());
    for (const Entry& c : cost)
        if (m_items.BagCount(role, c.id) < c.count)
            return kShort;
    for (const Entry& c : cost)
        m_items.Take(role, c.id, c.count, send);
    // Recorded only after the costs are taken, so the refusals above leave the owned id as it was.
    r.castle[part] = next;
    return 0;
}

// True means the id was one of these requests and a reply went out, even if it refused; a body
// that does not parse is answered with kFailed. False means nothing was sent.
bool BaSuitServer::Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send) {
    const auto code = [](GameCode c) { return static_cast<int>(c); };
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_ba_equip_on: {
            ProtoNetWorkMessage::c2gs_ba_equip_on ask;
            ProtoNetWorkMessage::gs2c_ba_equip_on reply;
            reply.set_ret_code(ask.ParseFromString(body) ? EquipOn(role, ask.index(), ask.part()) : kFailed);
            reply.set_index(ask.index());
            send(code(GameCode::cmd_gs2c_ba_equip_on), reply);
            return true;
        }
        case GameCode::cmd_c2gs_ba_equip_down: {
            ProtoNetWorkMessage::c2gs_ba_equip_down ask;
            ProtoNetWorkMessage::gs2c_ba_equip_down reply;
            int cell = 0;
            const bool parsed = ask.ParseFromString(body);
            // Must run before set_index below, as EquipDown fills `cell`.
            reply.set_ret_code(parsed ? EquipDown(role, ask.type(), ask.part(), cell) : kFailed);
            reply.set_type(ask.type());
            reply.set_part(ask.part());
            reply.set_index(cell);
            send(code(GameCode::cmd_gs2c_ba_equip_down), reply);
            return true;
        }
        case GameCode::cmd_c2gs_ba_equip_decompose: {
            ProtoNetWorkMessage::c2gs_ba_equip_decompose ask;
            ProtoNetWorkMessage::gs2c_ba_equip_decompose reply;
            const bool parsed = ask.ParseFromString(body);
            reply.set_ret_code(
                parsed ? Decompose(role, std::vector<int>(ask.indexes().begin(), ask.indexes().end()), send)
                       : kFailed);
            send(code(GameCode::cmd_gs2c_ba_equip_decompose), reply);
            return true;
        }
        case GameCode::cmd_c2gs_ba_equip_compose: {
            ProtoNetWorkMessage::c2gs_ba_equip_compose ask;
            ProtoNetWorkMessage::gs2c_ba_equip_compose reply;
            reply.set_ret_code(ask.ParseFromString(body) ? Compose(role, ask.id(), send) : kFailed);
            send(code(GameCode::cmd_gs2c_ba_equip_compose), reply);
            return true;
        }
        case GameCode::cmd_c2gs_ba_road_info: {
            // Every road quiet: no boss counted, nobody there, none entered.
            ProtoNetWorkMessage::gs2c_ba_road_info reply;
            for (const auto& [mapId, row] : m_data.roads->data()) {
                auto* info = reply.add_infos();
                info->set_map_data_id(mapId);
                // Taken straight from the table, so a road is reported with its full number of
                // bosses.
                info->set_alive_monster_num(row.m_bossNumber);
            }
            send(code(GameCode::cmd_gs2c_ba_road_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_sbk_equip_level: {
            ProtoNetWorkMessage::c2gs_sbk_equip_level ask;
            ProtoNetWorkMessage::gs2c_sbk_equip_level reply;
            reply.set_ret_code(ask.ParseFromString(body) ? CastleLevel(role, ask.part(), send) : kFailed);
            reply.set_part(ask.part());
            send(code(GameCode::cmd_gs2c_sbk_equip_level), reply);
            return true;
        }
        case GameCode::cmd_c2gs_sbk_equip_on:
        case GameCode::cmd_c2gs_sbk_equip_down: {
            const bool on = static_cast<GameCode>(id) == GameCode::cmd_c2gs_sbk_equip_on;
            ProtoNetWorkMessage::c2gs_sbk_equip_on ask;  // both carry only the part
            Role& r = Of(role);
            const bool parsed = ask.ParseFromString(body);
            // An unreadable body gives part 0, which matches neither flag, so ret stays kFailed.
            const int part = parsed ? ask.part() : 0;
            int ret = kFailed;
            // Only parts 1 and 2 have a flag, and the role must own the part. Repeating a request
            // just sets the same value and succeeds again.
            if ((part == 1 || part == 2) && r.castle.count(part)) {
                (part == 1 ? r.weaponOn : r.clothOn) = on;
                ret = 0;
            } else if (parsed) {
                ret = kNoRow;
            }
            if (on) {
                ProtoNetWorkMessage::gs2c_sbk_equip_on reply;
                reply.set_ret_code(ret);
                reply.set_part(part);
                send(code(GameCode::cmd_gs2c_sbk_equip_on), reply);
            } else {
                ProtoNetWorkMessage::gs2c_sbk_equip_down reply;
                reply.set_ret_code(ret);
                reply.set_part(part);
                send(code(GameCode::cmd_gs2c_sbk_equip_down), reply);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
