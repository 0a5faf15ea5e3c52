/*
 * Answers two requests on a role's pieces of equipment: raising a piece one star, and moving the
 * strengthening of one piece onto another. Handle decodes the request, Find looks the pieces up in
 * the item store's worn and bag packages, and UpStar or Smriti checks every condition it can
 * before money or materials are spent. Both change the store's own item records through the
 * pointers Find returns, so the class holds no role state itself. Handle then builds the reply
 * from the changed records.
 */
#include "StarSmritiServer.h"

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "TableFile.h"
#include "config/ItemDefManager.h"
#include "config/Strength_costDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Items.h"
#include "protocol/GameCode.h"
#include "protocol/block_17xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// A star id of 0 is the piece's first step: its item id followed by 0.
std::int64_t StarOf(const ProtoNetWorkMessage::item_info& item) {
    // The result is a key of the star table: item 1234 with no star yet gives 12340. The product
    // is formed in 64 bits.
    return item.rise_star() != 0 ? item.rise_star() : std::int64_t{item.item_id()} * 10;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the table
// classes, and unique_ptr needs the complete type to delete them.
StarSmritiData::StarSmritiData()
    : stars(std::make_unique<Equip_starDefManager>()),
      costs(std::make_unique<Strength_costDefManager>()),
      items(std::make_unique<ItemDefManager>()) {}
StarSmritiData::~StarSmritiData() = default;

// Stops at the first table that fails, so `error` names that one and the later tables stay unread.
bool StarSmritiData::Load(const std::string& resources, std::string* error) {
    return LoadTable(*stars, resources, error) && LoadTable(*costs, resources, error) &&
           LoadTable(*items, resources, error);
}

ProtoNetWorkMessage::item_info* StarSmritiServer::Find(std::int64_t role, std::int64_t uid) {
    ItemStore::Packages& p = m_items.Of(role);
    for (auto* package : {&p.worn, &p.bag})
        for (auto& [slot, item] : *package)
            if (item.id() == uid)
                return &item;
    return nullptr;
}

std::int64_t StarSmritiServer::UpStar(std::int64_t role, ProtoNetWorkMessage::item_info& item, bool bind,
                                      const ItemStore::Send& send) {
    const std::int64_t star = StarOf(item);
    const Equip_starDef* row = m_data.stars->GetDataByID(star);
    // A piece with no row, or on a last step whose next id is 0, keeps its star and nothing is
    // spent.
    if (!row || row->m_next_id == 0)
        return star;
    std::vector<std::pair<int, int>> materials;
    // An entry with fewer than two numbers refuses the whole attempt, while one with a count of 0
    // or less just costs nothing.
    for (const std::string& entry : TableHelper::NormalDecode(row->m_cost_item.view())) {
        const auto pair = TableHelper::NormalDecodeToInt(entry, ',');
        if (pair.size() < 2)
            return star;
        if (pair[1] > 0)
            materials.emplace_back(pair[0], pair[1]);
    }
    // Checked ahead of the charge, so a missing material costs no money.
    for (const auto& [id, count] : materials)
        if (m_items.BagCount(role, id) < count)
            return star;
    // Either purse pays the whole price; the two are never added.
    const int purse =
        m_items.Money(role, ItemStore::kBindCoins) >= row->m_coin ? ItemStore::kBindCoins : ItemStore::kCoins;
    // With a price of 500, a role holding 300 bound and 900 plain coins pays all 500 from the
    // plain ones. A failed charge returns before any material is taken.
    if (row->m_coin > 0 && !m_items.Charge(role, purse, row->m_coin, kReasonUpStar, send))
        return star;
    for (const auto& [id, count] : materials)
        m_items.Take(role, id, count, send);
    item.set_rise_star(row->m_next_id);
    // Binding is only ever added here; without the flag the piece keeps the state it had.
    if (bind)
        item.set_bind(1);
    return item.rise_star();
}

int StarSmritiServer::Smriti(std::int64_t role, std::int64_t srcId, std::int64_t destId,
                             const ItemStore::Send& send) {
    ProtoNetWorkMessage::item_info* src = Find(role, srcId);
    ProtoNetWorkMessage::item_info* dest = Find(role, destId);
    // The same piece on both sides must be refused, as the reset of the source below would wipe
    // what was just copied.
    if (!src || !dest || src == dest)
        return kNoItem;
    const ItemDef* srcDef = m_data.items->GetDataByID(src->item_id());
    const ItemDef* destDef = m_data.items->GetDataByID(dest->item_id());
    // The source needs at least one strengthening level and the target none, and the target may
    // not be lower than the source in quality or use level.
    if (!srcDef || !destDef || src->strong_level() < 1 || dest->strong_level() != 0 ||
        destDef->m_quality < srcDef->m_quality || destDef->m_uselevel < srcDef->m_uselevel)
        return kBadPair;
    std::int32_t key = 0;
    // The price key is three numbers written one after another: quality 4, use level 60 and
    // strengthening level 7 give 4607. A key that does not parse or has no row makes the price 0,
    // which skips the charge.
    const Strength_costDef* row =
        TableHelper::TryParseInt32(std::to_string(srcDef->m_quality) + std::to_string(srcDef->m_uselevel) +
                                       std::to_string(src->strong_level()),
                                   key)
            ? m_data.costs->GetDataByID(key)
            : nullptr;
    const std::int64_t price = row ? row->m_gold_coin : 0;
    if (price > 0 && !m_items.Charge(role, ItemStore::kBindCoins, price, kReasonSmriti, send))
        return kShortCoins;
    // The target is filled before the source is cleared, since the source is the only holder of
    // these values. The source's star limit returns to its item row's value; the star id of both
    // pieces stays as it was.
    dest->set_strong_level(src->strong_level());
    *dest->mutable_base_strong() = src->base_strong();
    dest->set_stars_limit(src->stars_limit());
    dest->set_bind(0);
    src->set_strong_level(0);
    src->clear_base_strong();
    src->set_stars_limit(srcDef->m_starLimit);
    src->set_bind(0);
    return 0;
}

bool StarSmritiServer::Handle(std::int64_t role, int id, const std::string& body,
                              const ItemStore::Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_equip_star: {
            ProtoNetWorkMessage::c2gs_equip_star ask;
            // An unreadable up-star request is dropped without a reply, unlike an unreadable
            // inheritance, which is answered with kNoItem.
            if (!ask.ParseFromString(body))
                return true;
            ProtoNetWorkMessage::gs2c_equip_star reply;
            reply.set_equip_id(ask.equip_id());
            if (ProtoNetWorkMessage::item_info* item = Find(role, ask.equip_id())) {
                // There is no result code: a refused attempt shows as an unchanged star id, and a
                // piece that is not found leaves the star and bind fields unset. The bind state is
                // read after the attempt, so it includes a binding just made.
                reply.set_star_id(UpStar(role, *item, ask.bind() == 1, send));
                reply.set_bind(item->bind());
            }
            send(static_cast<int>(GameCode::cmd_gs2c_equip_star), reply);
            return true;
        }
        case GameCode::cmd_c2gs_equip_smriti: {
            ProtoNetWorkMessage::c2gs_equip_smriti ask;
            ProtoNetWorkMessage::gs2c_equip_smriti reply;
            const int code = ask.ParseFromString(body)
                                 ? Smriti(role, ask.src_equip_id(), ask.dest_equip_id(), send)
                                 : kNoItem;
            reply.set_ret_code(code);
            if (code == 0)
                for (const auto& [index, uid] : {std::pair{ask.src_index(), ask.src_equip_id()},
                                                 std::pair{ask.dest_index(), ask.dest_equip_id()}}) {
                    // Code 0 means Smriti found both ids, so the pointer is used without a null
                    // check.
                    const ProtoNetWorkMessage::item_info* item = Find(role, uid);
                    auto* change = reply.add_change_infos();
                    change->set_index(index);
                    change->set_equip_id(uid);
                    change->set_strong_level(item->strong_level());
                    *change->mutable_base_strong() = item->base_strong();
                    change->set_stars_limit(item->stars_limit());
                }
            send(static_cast<int>(GameCode::cmd_gs2c_equip_smriti), reply);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
