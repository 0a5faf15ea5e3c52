#include "ForgeServer.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "TableFile.h"
#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "protocol/GameCode.h"
#include "protocol/block_17xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// The material counts of the levels, in order; a malformed entry ends the list.
std::vector<int> LevelCosts(const GodCastDef& row) {
    std::vector<int> costs;
    for (const std::string& entry : TableHelper::NormalDecode(row.m_cost)) {
        const auto comma = entry.find(',');
        std::int32_t count = 0;
        if (comma == std::string::npos ||
            !TableHelper::TryParseInt32(std::string_view(entry).substr(comma + 1), count) || count < 0)
            break;
        costs.push_back(count);
    }
    return costs;
}

}  // namespace

ForgeData::ForgeData()
    : godCast(std::make_unique<GodCastDefManager>()), gilding(std::make_unique<TurnintogoldDefManager>()) {}
ForgeData::~ForgeData() = default;

bool ForgeData::Load(const std::string& resources, std::string* error) {
    return LoadTable(*godCast, resources, error) && LoadTable(*gilding, resources, error);
}

ProtoNetWorkMessage::item_info* ForgeServer::Find(std::int64_t role, std::int64_t uid) {
    ItemStore::Packages& p = m_items.Of(role);
    for (auto* package : {&p.worn, &p.bag})
        for (auto& [slot, item] : *package)
            if (item.id() == uid)
                return &item;
    return nullptr;
}

int ForgeServer::GodCast(std::int64_t role, std::int64_t uid, const ItemStore::Send& send) {
    ProtoNetWorkMessage::item_info* item = Find(role, uid);
    if (!item)
        return kNoItem;
    const GodCastDef* row = m_data.godCast->GetDataByID(item->item_id());
    if (!row)
        return kNoRow;
    const int level = item->god_cast();
    const std::vector<int> costs = LevelCosts(*row);
    if (level < 0 || level >= kGodCastMax || static_cast<std::size_t>(level) >= costs.size())
        return kAtLimit;
    const int need = costs[static_cast<std::size_t>(level)];
    // Only material stacks leave the bag: the piece's map node stays where it is.
    if (!m_items.Take(role, kGodCastMaterial, need, send))
        return kShort;
    item->set_god_cast(level + 1);
    return 0;
}

int ForgeServer::Revert(std::int64_t role, std::int64_t uid, const ItemStore::Send& send) {
    ProtoNetWorkMessage::item_info* item = Find(role, uid);
    if (!item)
        return kNoItem;
    if (item->god_cast() <= 0)
        return kAtLimit;
    // What the levels cost comes back.
    int refund = 0;
    if (const GodCastDef* row = m_data.godCast->GetDataByID(item->item_id())) {
        const std::vector<int> costs = LevelCosts(*row);
        for (std::size_t i = 0; i < costs.size() && static_cast<int>(i) < item->god_cast(); ++i)
            refund += costs[i];
    }
    if (refund > 0 && !m_items.HasRoom(role, kGodCastMaterial, refund))
        return kNoRoom;
    item->set_god_cast(0);
    if (refund > 0)
        m_items.Gain(role, kGodCastMaterial, refund, send);
    return 0;
}

bool ForgeServer::Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_equip_godcast: {
            ProtoNetWorkMessage::c2gs_equip_godcast ask;
            ProtoNetWorkMessage::gs2c_equip_godcast reply;
            reply.set_ret_code(ask.ParseFromString(body) ? GodCast(role, ask.equip_id(), send) : kNoItem);
            send(static_cast<int>(GameCode::cmd_gs2c_equip_godcast), reply);
            return true;
        }
        case GameCode::cmd_c2gs_equip_godcast_revert: {
            ProtoNetWorkMessage::c2gs_equip_godcast_revert ask;
            ProtoNetWorkMessage::gs2c_equip_godcast_revert reply;
            reply.set_ret_code(ask.ParseFromString(body) ? Revert(role, ask.equip_id(), send) : kNoItem);
            send(static_cast<int>(GameCode::cmd_gs2c_equip_godcast_revert), reply);
            return true;
        }
        case GameCode::cmd_c2gs_turn_into_gold: {
            ProtoNetWorkMessage::c2gs_turn_into_gold ask;
            ProtoNetWorkMessage::gs2c_turn_into_gold reply;
            const int part = ask.ParseFromString(body) ? ask.part() : 0;
            reply.set_ret_code(Gild(role, part, send));
            const auto& parts = m_gilding[role];
            const auto found = parts.find(part);
            const Gilding g = found != parts.end() ? found->second : Gilding{};
            reply.mutable_info()->set_part(part);
            reply.mutable_info()->set_level(g.level);
            reply.mutable_info()->set_times(g.times);
            send(static_cast<int>(GameCode::cmd_gs2c_turn_into_gold), reply);
            return true;
        }
        default:
            return false;
    }
}

int ForgeServer::Gild(std::int64_t role, int part, const ItemStore::Send& send) {
    const TurnintogoldDef* row = m_data.gilding->GetDataByID(part);
    if (!row)
        return kGildNoPart;
    // Only parts of the table get a record.
    Gilding& g = m_gilding[role][part];
    const auto levels = TableHelper::NormalDecode(row->m_attribValue).size();
    if (g.level < 0 || static_cast<std::size_t>(g.level) >= levels)
        return kGildNoPart;
    // The first cost entry: material, count per attempt, a part not read.
    const auto cost = TableHelper::NormalDecodeToInt(TableHelper::NormalDecode(row->m_cost).front(), ',');
    if (cost.size() >= 2 && cost[1] > 0 && !m_items.Take(role, cost[0], cost[1], send))
        return kGildShort;
    // Success is certain on the level's must-success attempt; until then each attempt fails.
    const auto turns = TableHelper::NormalDecode(row->m_turnTimes);
    int must = 0;
    if (static_cast<std::size_t>(g.level) < turns.size()) {
        const auto parts = TableHelper::NormalDecodeToInt(turns[static_cast<std::size_t>(g.level)], ',');
        must = parts.empty() ? 0 : parts.back();
    }
    if (g.times + 1 < must) {
        ++g.times;
        return kGildFailed;
    }
    ++g.level;
    g.times = 0;
    return 0;
}

void ForgeServer::PushAfterEntry(std::int64_t role, const ItemStore::Send& send) {
    ProtoNetWorkMessage::gs2c_turn_into_gold_infos infos;
    for (const auto& [part, g] : m_gilding[role]) {
        auto* info = infos.add_infos();
        info->set_part(part);
        info->set_level(g.level);
        info->set_times(g.times);
    }
    send(static_cast<int>(GameCode::cmd_gs2c_turn_into_gold_infos), infos);
}

}  // namespace DevServer
