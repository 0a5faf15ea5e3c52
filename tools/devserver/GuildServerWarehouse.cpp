// The guild warehouse: what the members put in, keyed by item id, held for the run.

#include "GameCodeId.h"
#include "GuildServer.h"

#include "AccountStore.h"
#include "protocol/GameCode.h"
#include "protocol/block_15xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;
// "加入行会后才能使用行会仓库".
constexpr int kWarehouseNoGuildText = 303701005;

}  // namespace

// Both requests that change the stock keep a refusal as the starting code, so a role without a
// guild or an unreadable body still gets an answer.
bool GuildServer::Warehouse(std::int64_t role, int id, const std::string& body, const Send& send) {
    const auto member = m_members.find(role);
    // Looked up only when a message needs it; a role the store does not know gives an empty name.
    const auto name = [&] {
        const auto found = m_store.FindRole(role);
        return found ? found->name : std::string();
    };
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_get_league_items: {
            // A role outside a guild has no warehouse; the client asks only from its guild's page.
            if (member == m_members.end()) {
                ProtoNetWorkMessage::gs2c_chat_system tip;
                tip.set_display_type(1);
                tip.add_args()->set_language_id(kWarehouseNoGuildText);
                send(Id(GameCode::cmd_gs2c_chat_system), tip);
                // The empty list follows the tip, so the request itself is answered too.
                send(Id(GameCode::cmd_gs2c_get_league_items), ProtoNetWorkMessage::gs2c_get_league_items{});
                return true;
            }
            ProtoNetWorkMessage::gs2c_get_league_items reply;
            // The index makes an empty record for a guild that has none yet, which reads as an
            // empty warehouse.
            for (const auto& [item, count] : m_people[member->second.guild].warehouse) {
                auto* entry = reply.add_items();
                entry->set_item_data_id(item);
                entry->set_num(count);
            }
            send(Id(GameCode::cmd_gs2c_get_league_items), reply);
            return true;
        }
        case GameCode::cmd_c2gs_store_league_item: {
            ProtoNetWorkMessage::c2gs_store_league_item request;
            ProtoNetWorkMessage::gs2c_store_league_item reply;
            int code = kStoreNoGuild;
            if (member != m_members.end() && request.ParseFromString(body)) {
                auto& warehouse = m_people[member->second.guild].warehouse;
                // The hook names the item and count it took from the bag, or nothing when the item
                // cannot be stored. It runs before the room is checked, so a refusal after it has
                // to hand the item back.
                const auto stored = m_deposit ? m_deposit(role, request.index(), send) : std::nullopt;
                // A full warehouse still takes more of an item it holds; the bag keeps what is refused.
                if (!stored) {
                    code = kNotStorable;
                } else if (!warehouse.count(stored->first) && warehouse.size() >= kWarehouseKinds) {
                    // Reached only for a new kind of item when kWarehouseKinds are already held.
                    code = kWarehouseFull;
                    if (m_grant)
                        m_grant(role, {*stored}, send);
                } else {
                    code = kStored;
                    // A new item starts from 0 and a held one grows: 3 held and 2 stored make 5.
                    warehouse[stored->first] += stored->second;
                    ProtoNetWorkMessage::gs2c_league_item_add added;
                    added.set_role_name(name());
                    added.mutable_item()->set_item_data_id(stored->first);
                    added.mutable_item()->set_num(stored->second);
                    send(Id(GameCode::cmd_gs2c_league_item_add), added);
                }
            }
            reply.set_ret_code(code);
            send(Id(GameCode::cmd_gs2c_store_league_item), reply);
            return true;
        }
        case GameCode::cmd_c2gs_out_league_item:
        case GameCode::cmd_c2gs_remove_league_item: {
            const bool out = static_cast<GameCode>(id) == GameCode::cmd_c2gs_out_league_item;
            // Both carry the item id as their first field.
            ProtoNetWorkMessage::c2gs_out_league_item request;
            // Stands for a role without a guild, an unreadable body and an item that is not held.
            int code = kNotInWarehouse;
            int count = 0;
            if (member != m_members.end() && request.ParseFromString(body)) {
                auto& warehouse = m_people[member->second.guild].warehouse;
                const auto held = warehouse.find(request.item_data_id());
                if (held != warehouse.end() && out) {
                    // One piece at a time, into the bag.
                    count = 1;
                    // The answer is kTaken only if the grant succeeded, so a full bag leaves the
                    // piece in the warehouse. A missing grant hook is answered the same way.
                    code = m_grant && m_grant(role, {{held->first, 1}}, send) ? kTaken : kBagFull;
                } else if (held != warehouse.end()) {
                    // Only the leader and the deputies throw an item out; the others are told nothing.
                    count = held->second;
                    // The member's role here is its rank in the guild, and a lower number stands
                    // higher.
                    code = member->second.role <= kWarehouseKeeperRank ? kTaken : -1;
                }
                // kTaken is set only where the item was found, so held points to a real entry in
                // this block.
                if (code == kTaken) {
                    ProtoNetWorkMessage::gs2c_league_item_delete gone;
                    // A name is given only when a member takes a piece; an item thrown out carries
                    // an empty one.
                    gone.set_role_name(out ? name() : std::string());
                    gone.mutable_item()->set_item_data_id(held->first);
                    gone.mutable_item()->set_num(count);
                    // The message is filled before this, because the erase ends held. Taking 1 of
                    // 5 leaves 4, while throwing out all 5 leaves 0 and removes the entry, which
                    // frees its kind for another item.
                    if ((held->second -= count) <= 0)
                        warehouse.erase(held);
                    send(Id(GameCode::cmd_gs2c_league_item_delete), gone);
                }
            }
            // The code is shared, but each request has its own reply type.
            if (out) {
                ProtoNetWorkMessage::gs2c_out_league_item reply;
                reply.set_ret_code(code);
                send(Id(GameCode::cmd_gs2c_out_league_item), reply);
            } else {
                ProtoNetWorkMessage::gs2c_remove_league_item reply;
                reply.set_ret_code(code);
                send(Id(GameCode::cmd_gs2c_remove_league_item), reply);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
