/*
 * Answers the war soul and artifact requests of a role from four tables and the state kept in its
 * Role: bag counts, worn lists, artifact pieces and two draw counters. SoulData::Load has to fill
 * the tables first. A request that changes something is read, checked against rows and stocks and
 * applied to the Role; then the new counts are pushed and the reply goes last. Hunt items, bound
 * coin and equipment belong to the item store m_items, which is handed the same send. Draws follow
 * a fixed round and not chance, so a script can foresee them.
 */
#include "SoulServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <string_view>

#include "TableFile.h"
#include "config/ArtifactDefManager.h"
#include "config/TableHelper.h"
#include "config/WarSoulDefManager.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "protocol/GameCode.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// Reads a need written as "id,count": "1001,3" sets id to 1001 and count to 3. Without a comma,
// with a part that is no number or with a count below 1 it gives false and leaves both outputs as
// they were.
bool Compose(std::string_view text, int& id, int& count) {
    const auto comma = text.find(',');
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (comma == std::string_view::npos || !TableHelper::TryParseInt32(text.substr(0, comma), a) ||
        !TableHelper::TryParseInt32(text.substr(comma + 1), b) || b <= 0)
        return false;
    id = a;
    count = b;
    return true;
}

// Takes all of count or nothing. An entry that reaches 0 is erased, so the info replies do not
// list used-up kinds.
bool Take(std::map<int, int>& bag, int id, int count) {
    const auto it = bag.find(id);
    if (it == bag.end() || it->second < count)
        return false;
    if ((it->second -= count) == 0)
        bag.erase(it);
    return true;
}

// Only the soul hunt looks at the result. The other handlers go on with the fields as they stand,
// and their checks on ids and stocks decide.
template <class M>
bool Parse(M& message, const std::string& body) {
    return message.ParseFromString(body);
}

}  // namespace

SoulData::SoulData()
    : souls(std::make_unique<WarSoulDefManager>()),
      artifacts(std::make_unique<ArtifactDefManager>()),
      consts(std::make_unique<ConstDefineDefManager>()),
      equipment(std::make_unique<EquipmentDefManager>()) {}
SoulData::~SoulData() = default;

// Loads in this order and stops at the first failure, so the tables after it stay unread.
bool SoulData::Load(const std::string& resources, std::string* error) {
    return LoadTable(*souls, resources, error) && LoadTable(*artifacts, resources, error) &&
           LoadTable(*consts, resources, error) && LoadTable(*equipment, resources, error);
}

// Sends the present count of each id, not the change, so call it after the bag has been altered.
// An id no longer in the bag goes out as 0, which tells the client that the last one is gone.
void SoulServer::SoulBagPush(const Role& r, const std::vector<int>& ids, const ItemStore::Send& send) const {
    ProtoNetWorkMessage::gs2c_update_war_soul_bag push;
    for (int id : ids) {
        auto* e = push.add_update_list();
        e->set_war_soul_data_id(id);
        const auto it = r.souls.find(id);
        e->set_num(it == r.souls.end() ? 0 : it->second);
    }
    send(Id(GameCode::cmd_gs2c_update_war_soul_bag), push);
}

// Does for r.artifacts what SoulBagPush does for r.souls, with the same need to run after the
// change.
void SoulServer::ArtifactBagPush(const Role& r, const std::vector<int>& ids,
                                 const ItemStore::Send& send) const {
    ProtoNetWorkMessage::gs2c_update_artifact_bag push;
    for (int id : ids) {
        auto* e = push.add_update_list();
        e->set_artifact_data_id(id);
        const auto it = r.artifacts.find(id);
        e->set_num(it == r.artifacts.end() ? 0 : it->second);
    }
    send(Id(GameCode::cmd_gs2c_update_artifact_bag), push);
}

void SoulServer::PiecePush(const Role& r, const ItemStore::Send& send) const {
    ProtoNetWorkMessage::gs2c_update_artifact_piece push;
    push.set_value(r.pieces);
    send(Id(GameCode::cmd_gs2c_update_artifact_piece), push);
}

// part is a position in the row's list: the artifact draw reads 0 as its price in pieces and 1 as
// its price in bound coin. A missing row, a list too short or a text that is no number gives 0,
// which makes that part free.
int SoulServer::RefineCost(int part) const {
    const ConstDefineDef* row = m_data.consts->GetDataByID(kRefineCostRow);
    if (!row)
        return 0;
    const auto parts = TableHelper::NormalDecode(std::string(row->m_value_list));
    std::int32_t value = 0;
    return static_cast<std::size_t>(part) < parts.size() && TableHelper::TryParseInt32(parts[part], value)
               ? value
               : 0;
}

// True means the id belongs here, even when the request was refused; the reply's code tells that.
// A successful reply leaves the code unset.
bool SoulServer::Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send) {
    Role& r = Of(role);
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_war_soul_info: {
            // The first info request of a role brings its starting stock of hunt items. started is
            // set before the row is looked up, so a missing row is not tried again.
            if (!r.started) {
                r.started = true;
                if (const ConstDefineDef* item = m_data.consts->GetDataByID(kHuntItemRow);
                    item && item->m_value_int != 0)
                    m_items.Gain(role, item->m_value_int, kStartHuntItems, send);
            }
            ProtoNetWorkMessage::gs2c_war_soul_info reply;
            for (int worn : r.wornSouls)
                reply.add_equip_war_souls(worn);
            for (const auto& [soul, count] : r.souls) {
                auto* e = reply.add_bag_war_souls();
                e->set_war_soul_data_id(soul);
                e->set_num(count);
            }
            send(Id(GameCode::cmd_gs2c_war_soul_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_war_soul_find: {
            ProtoNetWorkMessage::c2gs_war_soul_find ask;
            ProtoNetWorkMessage::gs2c_war_soul_find reply;
            // Type 2 asks for ten draws; another type or an unreadable body gives one.
            const int times = Parse(ask, body) && ask.type() == 2 ? 10 : 1;
            const ConstDefineDef* item = m_data.consts->GetDataByID(kHuntItemRow);
            std::vector<int> feedable;
            for (const auto& [soulId, row] : m_data.souls->data())
                if (row.m_renascence == 1 && row.m_level == 1)
                    feedable.push_back(soulId);
            // This comes before the item is taken, so an empty pool costs nothing and the modulo
            // below never divides by 0.
            if (!item || feedable.empty()) {
                reply.set_ret_code(kNoRow);
            } else if (!m_items.Take(role, item->m_value_int, times, send)) {
                reply.set_ret_code(kShort);
            } else {
                std::vector<int> changed;
                for (int i = 0; i < times; ++i) {
                    // nextHunt lives in the Role and goes on from request to request: with a pool
                    // of 4 and nextHunt at 2, the next draws take positions 2, 3, 0 and 1.
                    const int found = feedable[r.nextHunt++ % feedable.size()];
                    ++r.souls[found];
                    reply.add_war_soul_data_ids(found);
                    // The reply names each draw, the push each kind once.
                    if (std::find(changed.begin(), changed.end(), found) == changed.end())
                        changed.push_back(found);
                }
                SoulBagPush(r, changed, send);
            }
            send(Id(GameCode::cmd_gs2c_war_soul_find), reply);
            return true;
        }
        case GameCode::cmd_c2gs_war_soul_level: {
            ProtoNetWorkMessage::c2gs_war_soul_level ask;
            ProtoNetWorkMessage::gs2c_war_soul_level reply;
            Parse(ask, body);
            // Counts how often each soul is named, so ids 5, 5, 7 need two of 5 and one of 7 in
            // the bag.
            std::map<int, int> need;
            for (int soul : ask.ids())
                ++need[soul];
            bool held = !need.empty();
            for (const auto& [soul, count] : need) {
                const WarSoulDef* row = m_data.souls->GetDataByID(soul);
                const auto it = r.souls.find(soul);
                // held stays true only if every kind passes, and nothing is taken before that: the
                // request goes through for all its souls or for none.
                held = held && row && row->m_renascence == 1 && it != r.souls.end() && it->second >= count;
            }
            if (!held) {
                reply.set_ret_code(kShort);
            } else {
                std::vector<int> changed;
                const auto touch = [&changed](int soul) {
                    if (std::find(changed.begin(), changed.end(), soul) == changed.end())
                        changed.push_back(soul);
                };
                for (int at = 0; at < ask.ids_size(); ++at) {
                    const int soul = ask.ids(at);
                    // The soul is used up before the failure test, so a failed one is lost. The
                    // check above has made sure that the bag holds it.
                    Take(r.souls, soul, 1);
                    touch(soul);
                    // failNext holds places counted from 1. With ids 5, 5, 7 and a failNext of 2,
                    // the second 5 is lost and reported as 2, while the others go on to their
                    // m_next_id where that has a row.
                    if (std::find(failNext.begin(), failNext.end(), at + 1) != failNext.end()) {
                        reply.add_fail_list(at + 1);
                        continue;
                    }
                    const WarSoulDef* row = m_data.souls->GetDataByID(soul);
                    if (row && m_data.souls->GetDataByID(row->m_next_id)) {
                        ++r.souls[row->m_next_id];
                        touch(row->m_next_id);
                    }
                }
                // Cleared only when a request went through, so a refused one leaves the planned
                // failures for the next.
                failNext.clear();
                SoulBagPush(r, changed, send);
            }
            send(Id(GameCode::cmd_gs2c_war_soul_level), reply);
            return true;
        }
        case GameCode::cmd_c2gs_war_soul_compose: {
            ProtoNetWorkMessage::c2gs_war_soul_compose ask;
            ProtoNetWorkMessage::gs2c_war_soul_compose reply;
            Parse(ask, body);
            const WarSoulDef* row = m_data.souls->GetDataByID(ask.war_soul_data_id());
            int needId = 0;
            int needCount = 0;
            if (!row || !Compose(row->m_compose, needId, needCount)) {
                reply.set_ret_code(kNoRow);
            } else if (!Take(r.souls, needId, needCount)) {
                reply.set_ret_code(kShort);
            } else {
                ++r.souls[row->m_id];
                reply.set_war_soul_data_id(row->m_id);
                SoulBagPush(r, {needId, row->m_id}, send);
            }
            send(Id(GameCode::cmd_gs2c_war_soul_compose), reply);
            return true;
        }
        case GameCode::cmd_c2gs_war_soul_equip: {
            ProtoNetWorkMessage::c2gs_war_soul_equip ask;
            ProtoNetWorkMessage::gs2c_war_soul_equip reply;
            Parse(ask, body);
            const WarSoulDef* row = m_data.souls->GetDataByID(ask.war_soul_data_id());
            // The soul leaves the bag before it is worn, so one piece is not counted in both
            // places.
            if (!row || !Take(r.souls, row->m_id, 1)) {
                reply.set_ret_code(kShort);
            } else {
                std::vector<int> changed{row->m_id};
                // At most one soul of an m_type is worn at a time: the one found goes back to the
                // bag and its id into the reply.
                for (auto it = r.wornSouls.begin(); it != r.wornSouls.end(); ++it)
                    if (const WarSoulDef* worn = m_data.souls->GetDataByID(*it);
                        worn && worn->m_type == row->m_type) {
                        reply.set_old_war_soul_data_id(*it);
                        ++r.souls[*it];
                        changed.push_back(*it);
                        r.wornSouls.erase(it);
                        break;
                    }
                r.wornSouls.push_back(row->m_id);
                reply.set_war_soul_data_id(row->m_id);
                SoulBagPush(r, changed, send);
            }
            send(Id(GameCode::cmd_gs2c_war_soul_equip), reply);
            return true;
        }
        case GameCode::cmd_c2gs_war_soul_unequip: {
            ProtoNetWorkMessage::c2gs_war_soul_unequip ask;
            ProtoNetWorkMessage::gs2c_war_soul_unequip reply;
            Parse(ask, body);
            // Only a soul found in the worn list may go back to the bag; otherwise a request could
            // add one that was never worn.
            const auto it = std::find(r.wornSouls.begin(), r.wornSouls.end(), ask.war_soul_data_id());
            if (it == r.wornSouls.end()) {
                reply.set_ret_code(kFailed);
            } else {
                r.wornSouls.erase(it);
                ++r.souls[ask.war_soul_data_id()];
                reply.set_war_soul_data_id(ask.war_soul_data_id());
                SoulBagPush(r, {ask.war_soul_data_id()}, send);
            }
            send(Id(GameCode::cmd_gs2c_war_soul_unequip), reply);
            return true;
        }
        case GameCode::cmd_c2gs_artifact_info: {
            ProtoNetWorkMessage::gs2c_artifact_info reply;
            reply.set_artifact_piece(r.pieces);
            for (int worn : r.wornArtifacts)
                reply.add_equip_artifacts(worn);
            for (const auto& [artifact, count] : r.artifacts) {
                auto* e = reply.add_bag_artifacts();
                e->set_artifact_data_id(artifact);
                e->set_num(count);
            }
            send(Id(GameCode::cmd_gs2c_artifact_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_artifact_smelt: {
            ProtoNetWorkMessage::c2gs_artifact_smelt ask;
            ProtoNetWorkMessage::gs2c_artifact_smelt reply;
            Parse(ask, body);
            ItemStore::Packages& p = m_items.Of(role);
            int gained = 0;
            for (int slot : ask.indexs()) {
                const auto it = p.bag.find(slot);
                const EquipmentDef* row =
                    it == p.bag.end() ? nullptr : m_data.equipment->GetDataByID(it->second.item_id());
                // Empty slots, items without an equipment row and equipment worth no pieces are
                // passed over and left as they are.
                if (!row || row->m_equipRecover < 1)
                    continue;
                gained += row->m_equipRecover;
                m_items.TakeSlot(role, slot, send);
            }
            // gained is 0 both for an empty request and when no slot counted, and neither sends a
            // piece push.
            if (gained == 0) {
                reply.set_ret_code(kNoRow);
            } else {
                r.pieces += gained;
                PiecePush(r, send);
            }
            send(Id(GameCode::cmd_gs2c_artifact_smelt), reply);
            return true;
        }
        case GameCode::cmd_c2gs_artifact_mixdevice: {
            ProtoNetWorkMessage::c2gs_artifact_mixdevice ask;
            ProtoNetWorkMessage::gs2c_artifact_mixdevice reply;
            Parse(ask, body);
            // Twenty draws or one; another number in times is read as one.
            const int times = ask.times() == 20 ? 20 : 1;
            // Both prices are per draw and widened before multiplying: a price of 150 pieces makes
            // 3000 for twenty draws.
            const std::int64_t pieces = static_cast<std::int64_t>(RefineCost(0)) * times;
            const std::int64_t coin = static_cast<std::int64_t>(RefineCost(1)) * times;
            std::vector<int> drawable;
            for (const auto& [artifactId, row] : m_data.artifacts->data())
                if (row.m_level == 1)
                    drawable.push_back(artifactId);
            if (drawable.empty()) {
                reply.set_ret_code(kNoRow);
            } else if (r.pieces < pieces || m_items.Money(role, ItemStore::kBindCoins) < coin) {
                reply.set_ret_code(kShort);
            } else {
                // Both stocks were compared with the full price before this, so neither is charged
                // when the other is short.
                m_items.Charge(role, ItemStore::kBindCoins, coin, kReasonRefine, send);
                r.pieces -= static_cast<int>(pieces);
                std::vector<int> changed;
                for (int i = 0; i < times; ++i) {
                    // Goes round like the soul hunt, but with nextRefine as its own counter, so
                    // neither draw shifts the other.
                    const int drawn = drawable[r.nextRefine++ % drawable.size()];
                    ++r.artifacts[drawn];
                    reply.add_artifact_data_ids(drawn);
                    if (std::find(changed.begin(), changed.end(), drawn) == changed.end())
                        changed.push_back(drawn);
                }
                PiecePush(r, send);
                ArtifactBagPush(r, changed, send);
            }
            send(Id(GameCode::cmd_gs2c_artifact_mixdevice), reply);
            return true;
        }
        case GameCode::cmd_c2gs_artifact_compose: {
            ProtoNetWorkMessage::c2gs_artifact_compose ask;
            ProtoNetWorkMessage::gs2c_artifact_compose reply;
            Parse(ask, body);
            const ArtifactDef* row = m_data.artifacts->GetDataByID(ask.artifact_data_id());
            int needId = 0;
            int needCount = 0;
            // Same rule as for souls, but need and result both belong to r.artifacts. kNoRow
            // covers an unknown id as well as a row whose m_compose gives no usable need.
            if (!row || !Compose(row->m_compose, needId, needCount)) {
                reply.set_ret_code(kNoRow);
            } else if (!Take(r.artifacts, needId, needCount)) {
                reply.set_ret_code(kShort);
            } else {
                ++r.artifacts[row->m_id];
                reply.set_artifact_data_id(row->m_id);
                ArtifactBagPush(r, {needId, row->m_id}, send);
            }
            send(Id(GameCode::cmd_gs2c_artifact_compose), reply);
            return true;
        }
        case GameCode::cmd_c2gs_artifact_equip: {
            ProtoNetWorkMessage::c2gs_artifact_equip ask;
            ProtoNetWorkMessage::gs2c_artifact_equip reply;
            Parse(ask, body);
            const ArtifactDef* row = m_data.artifacts->GetDataByID(ask.artifact_data_id());
            if (!row || !Take(r.artifacts, row->m_id, 1)) {
                reply.set_ret_code(kShort);
            } else {
                std::vector<int> changed{row->m_id};
                // Worn artifacts follow the rule of the souls, one for each m_type, compared
                // through the table because the worn list holds only ids.
                for (auto it = r.wornArtifacts.begin(); it != r.wornArtifacts.end(); ++it)
                    if (const ArtifactDef* worn = m_data.artifacts->GetDataByID(*it);
                        worn && worn->m_type == row->m_type) {
                        reply.set_old_artifact_data_id(*it);
                        ++r.artifacts[*it];
                        changed.push_back(*it);
                        r.wornArtifacts.erase(it);
                        break;
                    }
                r.wornArtifacts.push_back(row->m_id);
                reply.set_artifact_data_id(row->m_id);
                ArtifactBagPush(r, changed, send);
            }
            send(Id(GameCode::cmd_gs2c_artifact_equip), reply);
            return true;
        }
        case GameCode::cmd_c2gs_artifact_unequip: {
            ProtoNetWorkMessage::c2gs_artifact_unequip ask;
            ProtoNetWorkMessage::gs2c_artifact_unequip reply;
            Parse(ask, body);
            // std::find gives the first match, so a single worn piece is removed and a single one
            // returned.
            const auto it = std::find(r.wornArtifacts.begin(), r.wornArtifacts.end(), ask.artifact_data_id());
            if (it == r.wornArtifacts.end()) {
                reply.set_ret_code(kFailed);
            } else {
                r.wornArtifacts.erase(it);
                ++r.artifacts[ask.artifact_data_id()];
                reply.set_artifact_data_id(ask.artifact_data_id());
                ArtifactBagPush(r, {ask.artifact_data_id()}, send);
            }
            send(Id(GameCode::cmd_gs2c_artifact_unequip), reply);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
