/*
 * Serves the four-power requests of the game protocol: Handle parses a body, passes its values to
 * one private method per request and sends that method's code back in the reply. What a role has
 * placed lives in its parts table, while items in the bag belong to the item store, so an item
 * moves by a Take or Gain there paired with a write to the table here. The refusing checks come
 * before the costs are taken, so a refused request leaves both sides as they were. The item store
 * gets the same send function, and the reply goes out after its calls.
 */
#include "FourImagesServer.h"
#include "GameCodeId.h"

#include <set>
#include <sstream>
#include <string_view>

#include "TableFile.h"
#include "config/TableHelper.h"
#include "config/tables/FourImagesRefining.h"
#include "protocol/GameCode.h"
#include "protocol/block_17xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// "a,b,c;..." into rows of numbers; entries with a part that is not a number are skipped.
std::vector<std::vector<int>> Entries(const std::string& cell) {
    // "10,2;x,5;11,1" gives {10,2} and {11,1}. An empty cell gives no rows, and callers still have
    // to check a row's length, since "10" alone is a valid row of one number.
    std::vector<std::vector<int>> rows;
    std::stringstream entries(cell);
    std::string entry;
    while (std::getline(entries, entry, ';')) {
        std::vector<int> row;
        std::stringstream parts(entry);
        std::string part;
        bool ok = true;
        while (std::getline(parts, part, ',')) {
            std::int32_t v = 0;
            // Once a part fails, ok stays false for the rest of the entry, so a later good number
            // cannot bring the row back.
            ok = ok && TableHelper::TryParseInt32(part, v);
            row.push_back(v);
        }
        if (ok && !row.empty())
            rows.push_back(std::move(row));
    }
    return rows;
}

// For replies that carry nothing but a result code; M cannot be deduced and has to be named by the
// caller.
template <class M>
void Code(GameCode id, int code, const ItemStore::Send& send) {
    M reply;
    reply.set_ret_code(code);
    send(Id(id), reply);
}

}  // namespace

FourImagesData::FourImagesData() : rows(std::make_unique<FourPowerDefManager>()) {}
// Defined here because the header only forward declares the table manager, and unique_ptr needs
// the complete type to delete it.
FourImagesData::~FourImagesData() = default;

bool FourImagesData::Load(const std::string& resources, std::string* error) {
    return LoadTable(*rows, resources, error);
}

void FourImagesServer::Grant(std::int64_t role, const ItemStore::Send& send) {
    Role& r = Of(role);
    if (r.granted)
        return;
    // Set before the gains, so a role is granted once however often it asks.
    r.granted = true;
    std::set<int> types;
    // The level test stands first so that a higher row does not use up its type in the set: of
    // each type the first level 1 row met is given.
    for (const auto& [id, row] : m_data.rows->data())
        if (row.m_level == 1 && types.insert(row.m_tpye).second)
            m_items.Gain(role, id, 1, send);
}

std::string FourImagesServer::Describe(std::int64_t role) {
    std::string out;
    const Role& r = Of(role);
    for (int part = 0; part < kParts; ++part)
        for (int position = 0; position < kPositions; ++position)
            if (r.parts[part][position] != 0) {
                if (!out.empty())
                    out += ',';
                // Stored indexes start at 0, written ones at 1: item 501 in parts[0][2] reads
                // "1:3=501".
                out += std::to_string(part + 1) + ':' + std::to_string(position + 1) + '=' +
                       std::to_string(r.parts[part][position]);
            }
    return out;
}

int FourImagesServer::Equip(std::int64_t role, int part, int position, int itemId,
                            const ItemStore::Send& send) {
    if (part < 1 || part > kParts || position < 1 || position > kPositions)
        return kBadPlace;
    // An id without a table row is answered like one that is not in the bag.
    const FourPowerDef* fresh = m_data.rows->GetDataByID(itemId);
    if (!fresh || m_items.BagCount(role, itemId) < 1)
        return kNotInBag;
    auto& slots = Of(role).parts[part - 1];
    // The position being filled is scanned too, so an item cannot directly replace one of its own
    // type; that one has to be taken off first.
    for (int i = 0; i < kPositions; ++i)
        if (const FourPowerDef* held = m_data.rows->GetDataByID(slots[i]);
            held && held->m_tpye == fresh->m_tpye)
            return kSameType;
    const int old = slots[position - 1];
    // Room for the replaced item is tested before anything is taken. When the bag holds exactly
    // one of the new item the test is skipped, as the Take below uses that one up.
    if (old != 0 && m_items.BagCount(role, itemId) > 1 && !m_items.HasRoom(role, old, 1))
        return kFull;
    if (!m_items.Take(role, itemId, 1, send))
        return kNotInBag;
    // A filled position gives its item back to the bag.
    if (old != 0)
        m_items.Gain(role, old, 1, send);
    slots[position - 1] = itemId;
    return 0;
}

int FourImagesServer::TakeOff(std::int64_t role, int part, int position, const ItemStore::Send& send) {
    if (part < 1 || part > kParts || position < 1 || position > kPositions)
        return kBadPlace;
    // A reference into the role's table, so clearing it below empties the position itself.
    int& held = Of(role).parts[part - 1][position - 1];
    if (held == 0)
        return kBadPlace;
    // The position is cleared only after the bag has accepted the item; with a full bag it stays
    // where it is.
    if (!m_items.Gain(role, held, 1, send))
        return kFull;
    held = 0;
    return 0;
}

int FourImagesServer::Change(std::int64_t role, int itemId, const ItemStore::Send& send) {
    const FourPowerDef* row = m_data.rows->GetDataByID(itemId);
    // Only a row marked for sublimation and naming a next id can change; the last of a chain has 0
    // there.
    if (!row || row->m_if_sublimation != 1 || row->m_nextID == 0)
        return kChangeNoRow;
    const std::vector<std::vector<int>> cost = Entries(row->m_sublimation_consume);
    if (m_items.BagCount(role, itemId) < 1)
        return kChangeShort;
    for (const std::vector<int>& c : cost)
        if (c.size() >= 2 && m_items.BagCount(role, c[0]) < c[1])
            return kChangeShort;
    // Checked before the cost is taken, so a full bag costs the role nothing.
    if (!m_items.HasRoom(role, row->m_nextID, 1))
        return kChangeFull;
    // The cost is spent before the roll decides, so a failed change loses the materials but keeps
    // the item. Rows shorter than two numbers are skipped here just as in the check above.
    for (const std::vector<int>& c : cost)
        if (c.size() >= 2)
            m_items.Take(role, c[0], c[1], send);
    // With the default roll of 5000 a rate of 5000 succeeds and 4999 fails.
    if (row->m_success_rate < m_roll)
        return kChangeFailed;
    m_items.Take(role, itemId, 1, send);
    m_items.Gain(role, row->m_nextID, 1, send);
    return 0;
}

int FourImagesServer::Decompose(std::int64_t role, const std::vector<std::pair<int, int>>& entries,
                                const ItemStore::Send& send) {
    // Sums per item id, in 64 bits because a yield is multiplied by a count the client chose.
    // Entries (7,2) and (7,3) become one demand for 5, which a bag holding 3 fails, though each
    // entry alone would pass.
    std::map<int, std::int64_t> asked, yields;
    for (const auto& [itemId, count] : entries) {
        const FourPowerDef* row = m_data.rows->GetDataByID(itemId);
        // One bad entry refuses the whole request; nothing has been taken yet at this point.
        if (!row || row->m_if_sublimation != 1 || count < 1)
            return kDecomposeRefused;
        asked[itemId] += count;
        // A cell "20,2;21,1" with a count of 3 adds 6 of item 20 and 3 of item 21.
        for (const std::vector<int>& y : Entries(row->m_decompose))
            if (y.size() >= 2)
                yields[y[0]] += static_cast<std::int64_t>(y[1]) * count;
    }
    if (asked.empty())
        return kDecomposeRefused;
    for (const auto& [itemId, count] : asked)
        if (m_items.BagCount(role, itemId) < count)
            return kDecomposeRefused;
    // The upper limit is tested first, which keeps the narrowing to int within range here and in
    // the Gain below.
    for (const auto& [itemId, count] : yields)
        if (count > 1000000 || !m_items.HasRoom(role, itemId, static_cast<int>(count)))
            return kDecomposeRefused;
    for (const auto& [itemId, count] : asked)
        m_items.Take(role, itemId, static_cast<int>(count), send);
    for (const auto& [itemId, count] : yields)
        m_items.Gain(role, itemId, static_cast<int>(count), send);
    return 0;
}

bool FourImagesServer::Handle(std::int64_t role, int id, const std::string& body,
                              const ItemStore::Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_four_power_info: {
            // Comes before the reply is built, so the first info request is what hands out the
            // starting items; they go to the bag, not into positions.
            Grant(role, send);
            ProtoNetWorkMessage::gs2c_four_power_info reply;
            const Role& r = Of(role);
            for (int part = 0; part < kParts; ++part) {
                auto* p = reply.add_infos();
                p->set_part(part + 1);
                // Empty positions are sent as well, with id 0, so the reply always has the full
                // grid.
                for (int position = 0; position < kPositions; ++position) {
                    auto* s = p->add_infos();
                    s->set_position(position + 1);
                    s->set_four_power_id(r.parts[part][position]);
                }
            }
            send(Id(GameCode::cmd_gs2c_four_power_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_four_power_equip: {
            ProtoNetWorkMessage::c2gs_four_power_equip ask;
            // A body that does not parse still gets a reply, with a refusal code.
            const int code = ask.ParseFromString(body)
                                 ? Equip(role, ask.part(), ask.position(), ask.four_power_id(), send)
                                 : kBadPlace;
            Code<ProtoNetWorkMessage::gs2c_four_power_equip>(GameCode::cmd_gs2c_four_power_equip, code, send);
            return true;
        }
        case GameCode::cmd_c2gs_four_power_unequip: {
            ProtoNetWorkMessage::c2gs_four_power_unequip ask;
            const int code =
                ask.ParseFromString(body) ? TakeOff(role, ask.part(), ask.position(), send) : kBadPlace;
            Code<ProtoNetWorkMessage::gs2c_four_power_unequip>(GameCode::cmd_gs2c_four_power_unequip, code,
                                                               send);
            return true;
        }
        case GameCode::cmd_c2gs_four_power_level: {
            ProtoNetWorkMessage::c2gs_four_power_level ask;
            const int code =
                ask.ParseFromString(body) ? Change(role, ask.four_power_id(), send) : kChangeNoRow;
            Code<ProtoNetWorkMessage::gs2c_four_power_level>(GameCode::cmd_gs2c_four_power_level, code, send);
            return true;
        }
        case GameCode::cmd_c2gs_four_power_decompose: {
            ProtoNetWorkMessage::c2gs_four_power_decompose ask;
            std::vector<std::pair<int, int>> entries;
            const bool ok = ask.ParseFromString(body);
            for (const auto& e : ask.decomposes())
                entries.emplace_back(e.four_power_id(), e.num());
            ProtoNetWorkMessage::gs2c_four_power_decompose reply;
            reply.set_ret_code(ok ? Decompose(role, entries, send) : kDecomposeRefused);
            // On success the request's own entries are echoed as they came, not the merged sums.
            if (reply.ret_code() == 0)
                *reply.mutable_decomposes() = ask.decomposes();
            send(Id(GameCode::cmd_gs2c_four_power_decompose), reply);
            return true;
        }
        default:
            // Tells the caller that the id is not one of these requests; nothing has been sent.
            return false;
    }
}

}  // namespace DevServer
