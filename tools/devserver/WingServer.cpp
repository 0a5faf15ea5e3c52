/*
 * Keeps each role's wing, worn wing pieces, strengthening level and talents in memory and answers
 * client requests about them. Handle parses a request, changes the role's record directly or
 * through Train and Talent, and sends a reply with the result and the current state. Costs come
 * out of the shared ItemStore, and the rules come from the tables, which WingData::Load must have
 * read beforehand. Handle and FillProperty reach the record through Of, which creates it with its
 * starting stock on first use.
 */
#include "WingServer.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "TableFile.h"
#include "config/TableHelper.h"
#include "config/tables/WingsTitlesFashion.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// "id,count;id,count" as pairs; malformed entries are skipped.
std::vector<std::pair<int, int>> Costs(std::string_view cell) {
    std::vector<std::pair<int, int>> costs;
    for (const std::string& entry : TableHelper::NormalDecode(std::string(cell))) {
        const auto comma = entry.find(',');
        std::int32_t id = 0;
        std::int32_t count = 0;
        // An entry needs a comma, two numbers and a positive count: "5,2;7,0;x" yields only the
        // pair 5 and 2. An empty result means the step costs no items.
        if (comma != std::string::npos &&
            TableHelper::TryParseInt32(std::string_view(entry).substr(0, comma), id) &&
            TableHelper::TryParseInt32(std::string_view(entry).substr(comma + 1), count) && count > 0)
            costs.emplace_back(id, count);
    }
    return costs;
}

// Maps the gift groups 1 to 9 onto the three talent slots, so groups 1, 4 and 7 share slot 0 and
// group 5 lands in slot 1. Anything else gives -1, which the caller must reject before indexing
// Role::talent.
int Position(int giftGroup) {
    return giftGroup >= 1 && giftGroup <= 9 ? (giftGroup - 1) % 3 : -1;
}

}  // namespace

// Defined here, like the destructor, because the header only forward-declares the managers and
// unique_ptr needs the complete types to delete them.
WingData::WingData()
    : wings(std::make_unique<WingDefManager>()),
      pieces(std::make_unique<WingEquipmentDefManager>()),
      strengths(std::make_unique<WingEquipmentStrengthDefManager>()),
      talents(std::make_unique<TalentDefManager>()) {}
WingData::~WingData() = default;

bool WingData::Load(const std::string& resources, std::string* error) {
    return LoadTable(*wings, resources, error) && LoadTable(*pieces, resources, error) &&
           LoadTable(*strengths, resources, error) && LoadTable(*talents, resources, error);
}

// Finds the role's record or makes it. The starting items and coins are handed out only in the
// creating call. The returned reference stays valid while other roles are added, since std::map
// does not move its nodes; Handle relies on this when Train and Talent look up the same record
// again.
WingServer::Role& WingServer::Of(std::int64_t role) {
    const auto found = m_roles.find(role);
    if (found != m_roles.end())
        return found->second;
    Role& made = m_roles[role];
    if (!m_data.wings->data().empty())
        made.wing = m_data.wings->data().begin()->first;
    for (const auto& [itemId, count] :
         {std::pair{kFeather, kStartFeathers}, std::pair{kWingStone, kStartStones}})
        m_items.Add(role, itemId, count);
    // Added to what the role already holds, so a balance in the store is not overwritten.
    m_items.SetMoney(role, ItemStore::kBindCoins,
                     m_items.Money(role, ItemStore::kBindCoins) + kStartBindCoins);
    return made;
}

std::vector<std::int64_t> WingServer::Ranking() const {
    std::vector<std::int64_t> ids;
    for (const auto& [id, role] : m_roles)
        ids.push_back(id);
    // The ids arrive in ascending order from the map, and the stable sort keeps that order on a
    // full tie. Wing 3 with no blessing ranks above wing 2 with 90, as blessing counts only
    // between equal wings.
    std::stable_sort(ids.begin(), ids.end(), [this](std::int64_t a, std::int64_t b) {
        const Role& x = m_roles.at(a);
        const Role& y = m_roles.at(b);
        return x.wing != y.wing ? x.wing > y.wing : x.blessing > y.blessing;
    });
    return ids;
}

void WingServer::FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property) {
    const Role& r = Of(role);
    property.set_wing(r.wing);
    property.set_wing_value(r.blessing);
    property.mutable_talent()->set_level1(r.talent[0]);
    property.mutable_talent()->set_level2(r.talent[1]);
    property.mutable_talent()->set_level3(r.talent[2]);
}

int WingServer::FreeCell(const ItemStore::Packages& p) {
    for (int cell = 0; cell < p.grids; ++cell)
        if (!p.bag.count(cell))
            return cell;
    return -1;
}

bool WingServer::WingMeets(const Role& r, const WingEquipmentDef& piece) const {
    // The need is "stage;level", against the wing's quality (stage) and level.
    const std::string_view need(piece.m_wingRequirement);
    const std::size_t cut = need.find(';');
    int stage = 0, level = 0;
    if (cut != std::string_view::npos) {
        std::from_chars(need.data(), need.data() + cut, stage);
        std::from_chars(need.data() + cut + 1, need.data() + need.size(), level);
    }
    const WingDef* wing = m_data.wings->GetDataByID(r.wing);
    // A stage weighs ten levels: a need of "2;3" is 23, which quality 2 at level 4 meets with 24
    // and quality 1 at level 9 misses with 19. A role whose wing has no row meets nothing.
    return wing && wing->m_level + 10 * wing->m_quality >= level + 10 * stage;
}

// Checks the coins and each listed material before taking any of them, so a refused training costs
// nothing. Returns 0 on success, otherwise the code the reply carries.
int WingServer::Train(std::int64_t role, const ItemStore::Send& send) {
    Role& r = Of(role);
    const WingDef* row = m_data.wings->GetDataByID(r.wing);
    if (!row || row->m_next_id == 0)
        return kNoRow;
    const auto costs = Costs(std::string_view(row->m_cost_item));
    if (m_items.Money(role, ItemStore::kBindCoins) < row->m_cost_coin)
        return kShort;
    for (const auto& [id, count] : costs)
        if (m_items.BagCount(role, id) < count)
            return kShort;
    m_items.Charge(role, ItemStore::kBindCoins, row->m_cost_coin, kReasonTrain, send);
    for (const auto& [id, count] : costs)
        m_items.Take(role, id, count, send);
    r.blessing += row->m_add_pray > 0 ? row->m_add_pray : kDefaultPray;
    // Blessing beyond the threshold is dropped: with 95 held, 10 gained and 100 needed, the role
    // moves to the next wing at 0, not at 5.
    if (r.blessing >= row->m_level_pray) {
        r.wing = row->m_next_id;
        r.blessing = 0;
    }
    return 0;
}

// The slot comes from the requested row's group, and the request must then name exactly the next
// talent for that slot; skipping ahead or repeating gives kNotNext. Lacking items answer kFailed
// here, where Train answers kShort.
int WingServer::Talent(std::int64_t role, int talentId, const ItemStore::Send& send) {
    Role& r = Of(role);
    const TalentDef* row = m_data.talents->GetDataByID(talentId);
    const int at = row ? Position(row->m_giftGroup) : -1;
    if (at < 0)
        return kNoRow;
    // The next of its chain: the group's first row, or the one after the level.
    bool next = false;
    if (r.talent[at] == 0) {
        // An unlearned slot accepts only the first row of the requested group in table order, so
        // the loop stops at the first match whatever its id.
        for (const auto& e : m_data.talents->data())
            if (e.second.m_giftGroup == row->m_giftGroup) {
                next = e.first == talentId;
                break;
            }
    } else {
        // Ids along one chain are consecutive: after 205 only 206 is accepted.
        next = talentId == r.talent[at] + 1;
    }
    if (!next)
        return kNotNext;
    const auto costs = Costs(std::string_view(row->m_consume));
    for (const auto& [id, count] : costs)
        if (m_items.BagCount(role, id) < count)
            return kFailed;
    for (const auto& [id, count] : costs)
        m_items.Take(role, id, count, send);
    r.talent[at] = talentId;
    return 0;
}

// Returns true for each request it handles, even a refused one, since the refusal has gone out as
// a reply. False means the id is not handled here and nothing was sent.
bool WingServer::Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send) {
    Role& r = Of(role);
    ItemStore::Packages& bag = m_items.Of(role);
    const auto info = [&] {
        ProtoNetWorkMessage::gs2c_wing_equip_info reply;
        for (const auto& [place, itemId] : r.worn) {
            auto* piece = reply.add_wing_equips();
            piece->set_item_id(itemId);
            piece->set_index(place);
        }
        reply.set_level(r.strongLevel);
        reply.set_exp(r.strongExp);
        send(static_cast<int>(GameCode::cmd_gs2c_wing_equip_info), reply);
    };
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_wing_train: {
            ProtoNetWorkMessage::c2gs_wing_train ask;
            ProtoNetWorkMessage::gs2c_wing_train reply;
            reply.set_ret_code(ask.ParseFromString(body) ? Train(role, send) : kFailed);
            reply.set_wing(r.wing);
            reply.set_value(r.blessing);
            send(static_cast<int>(GameCode::cmd_gs2c_wing_train), reply);
            return true;
        }
        case GameCode::cmd_c2gs_wing_equip_info:
            info();
            return true;
        case GameCode::cmd_c2gs_wing_equip_on: {
            ProtoNetWorkMessage::c2gs_wing_equip_on ask;
            ProtoNetWorkMessage::gs2c_wing_equip_on reply;
            const int index = ask.ParseFromString(body) ? ask.index() : -1;
            const auto item = bag.bag.find(index);
            const WingEquipmentDef* row =
                item != bag.bag.end() ? m_data.pieces->GetDataByID(item->second.item_id()) : nullptr;
            if (!row) {
                reply.set_ret_code(kNoRow);
            } else if (!WingMeets(r, *row)) {
                // The client asks only once the wing is high enough: a piece above it stays in the bag.
                reply.set_ret_code(kShort);
            } else {
                // The piece worn before takes the freed cell, as the client expects.
                const int itemId = item->second.item_id();
                // The item id is copied first because this invalidates the iterator. Without the
                // erase, a piece put on an empty place would stay in the bag as well.
                bag.bag.erase(item);
                const auto old = r.worn.find(row->m_place);
                // A piece back in the bag gets an instance id of its own, as every bag item has.
                if (old != r.worn.end())
                    bag.bag[index] = m_items.NewPiece(old->second, index);
                r.worn[row->m_place] = itemId;
                reply.set_index(index);
            }
            send(static_cast<int>(GameCode::cmd_gs2c_wing_equip_on), reply);
            return true;
        }
        case GameCode::cmd_c2gs_wing_equip_down: {
            ProtoNetWorkMessage::c2gs_wing_equip_down ask;
            ProtoNetWorkMessage::gs2c_wing_equip_down reply;
            const int part = ask.ParseFromString(body) ? ask.part() : 0;
            reply.set_part(part);
            const auto worn = r.worn.find(part);
            const int cell = FreeCell(bag);
            if (worn == r.worn.end()) {
                reply.set_ret_code(kNoRow);
            } else if (cell < 0) {
                reply.set_ret_code(kFailed);
            } else {
                // The bag item is made before the worn entry is erased, since it reads the id from
                // that entry.
                bag.bag[cell] = m_items.NewPiece(worn->second, cell);
                r.worn.erase(worn);
                reply.set_index(cell);
            }
            send(static_cast<int>(GameCode::cmd_gs2c_wing_equip_down), reply);
            return true;
        }
        case GameCode::cmd_c2gs_wing_equip_decompose: {
            ProtoNetWorkMessage::c2gs_wing_equip_decompose ask;
            ProtoNetWorkMessage::gs2c_wing_equip_decompose reply;
            int gained = 0;
            bool ok = ask.ParseFromString(body) && ask.indexes_size() > 0;
            // Looks at the cells before anything is taken, so one index without a wing piece
            // refuses the whole request.
            for (int i = 0; ok && i < ask.indexes_size(); ++i) {
                const auto item = bag.bag.find(ask.indexes(i));
                const WingEquipmentDef* row =
                    item != bag.bag.end() ? m_data.pieces->GetDataByID(item->second.item_id()) : nullptr;
                ok = row != nullptr;
                if (row)
                    gained += row->m_equipRecover;
            }
            if (ok) {
                for (int i = 0; i < ask.indexes_size(); ++i)
                    m_items.Take(role, bag.bag[ask.indexes(i)].item_id(), 1, send);
                r.strongExp += gained;
                // One request can lift several levels: 250 experience against needs of 100 and 120
                // ends two levels up with 30 left. At the last level, whose next is 0, experience
                // keeps adding up unspent.
                for (;;) {
                    const WingEquipmentStrengthDef* level = m_data.strengths->GetDataByID(r.strongLevel);
                    if (!level || level->m_next == 0 || r.strongExp < level->m_prayNum)
                        break;
                    r.strongExp -= level->m_prayNum;
                    r.strongLevel = level->m_next;
                }
            }
            reply.set_ret_code(ok ? 0 : kFailed);
            reply.set_level(r.strongLevel);
            reply.set_exp(r.strongExp);
            send(static_cast<int>(GameCode::cmd_gs2c_wing_equip_decompose), reply);
            return true;
        }
        case GameCode::cmd_c2gs_talent_level_up: {
            ProtoNetWorkMessage::c2gs_talent_level_up ask;
            ProtoNetWorkMessage::gs2c_talent_level_up reply;
            reply.set_ret_code(ask.ParseFromString(body) ? Talent(role, ask.talent_id(), send) : kFailed);
            reply.mutable_talent()->set_level1(r.talent[0]);
            reply.mutable_talent()->set_level2(r.talent[1]);
            reply.mutable_talent()->set_level3(r.talent[2]);
            send(static_cast<int>(GameCode::cmd_gs2c_talent_level_up), reply);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
