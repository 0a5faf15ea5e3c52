/*
 * Keeps the life state of the world's bosses in memory and tells clients about it through the Send
 * callback the caller passes in. Load fills the tables; PushAfterEntry then sends a role the full
 * lists, and Kill and AncientState send single changes as they happen. Field bosses and elites
 * come back by comparing a stored second with the caller's clock, so no timer runs here, while
 * ancient bosses stay dead until AncientState says otherwise. One mutex guards the tables and the
 * state maps.
 */
#include "BossServer.h"
#include "Combat.h"
#include "GameCodeId.h"

#include "TableFile.h"
#include "WorldData.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/Bosses.h"
#include "protocol/GameCode.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_21xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// A field boss's daily refresh moments: at 10:00 and 20:00.
constexpr std::int32_t kRefreshMoments[] = {10 * 3600, 20 * 3600};
// Follows the combat respawn delay, so the return time told for an elite keeps in step with it;
// the integer division drops any part of a second.
constexpr std::int64_t kEliteRespawnSeconds = Combat::kRespawnMs / 1000;

}  // namespace

BossServer& BossServer::Instance() {
    static BossServer server;
    return server;
}

BossServer::BossServer()
    : m_bosses(std::make_unique<WorldBossDefManager>()),
      m_oldBosses(std::make_unique<WorldBossoldDefManager>()),
      m_callBosses(std::make_unique<CallBossDefManager>()) {}
// Defined here because the header only forward-declares the table managers, and unique_ptr needs
// their complete types to delete them.
BossServer::~BossServer() = default;

// The field and ancient tables are required: if either fails, the elites and the dead ancients
// stay as they were. Recorded field boss deaths outlast a reload.
bool BossServer::Load(const std::string& resources, std::string* error) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (!LoadTable(*m_bosses, resources, error) || !LoadTable(*m_oldBosses, resources, error))
        return false;
    // Optional: without it no summon item calls a boss.
    LoadTable(*m_callBosses, resources, nullptr);
    // Optional: without the monster table no elite monster is told.
    m_elites.clear();
    m_deadAncients.clear();
    // Only the ids of the elites are kept, so the monster table is local and freed on return. An
    // elite starts at 0, which reads as standing.
    MonsterPropertyDefManager monsters;
    if (LoadTable(monsters, resources, nullptr))
        for (const auto& [key, row] : monsters.data())
            if (row.m_monster_type == kEliteMonster)
                m_elites.emplace(row.m_id, 0);
    return true;
}

// One pass over the field bosses fills three messages, sent further down in a set order. Send runs
// with the lock held, so the callback must not call back into this object: the mutex is not
// recursive.
void BossServer::PushAfterEntry(std::int64_t nowSeconds, const Send& send) {
    std::lock_guard<std::mutex> lock(m_lock);
    ProtoNetWorkMessage::gs2c_all_boss_info all;
    ProtoNetWorkMessage::gs2c_boss_refresh_info refresh;
    ProtoNetWorkMessage::gs2c_get_boss_config_list configs;
    for (const auto& [id, row] : m_bosses->data()) {
        auto* info = all.add_boss_infos();
        info->set_monster_data_id(id);
        info->set_line_id(1);
        const auto dead = m_dead.find(id);
        // A death entry counts only until its second is reached. A boss killed at 1000 is stored
        // with 1600: at 1599 it is told as state 0 with 1600, at 1600 as state 1 with 0.
        const bool alive = dead == m_dead.end() || dead->second <= nowSeconds;
        info->set_state(alive ? 1 : 0);
        info->set_next_time(alive ? 0 : static_cast<std::int32_t>(dead->second));
        auto* next = refresh.add_infos();
        next->set_monster_data_id(id);
        next->set_next_refresh_time(alive ? 0 : static_cast<std::int32_t>(dead->second));
        auto* config = configs.add_boss_config_list();
        config->set_monster_data_id(id);
        // The same moments, in seconds of the day, go out for each field boss; the return time
        // after a kill comes from kRespawnSeconds instead.
        for (std::int32_t moment : kRefreshMoments)
            config->add_refresh_time_list(moment);
    }
    send(Id(GameCode::cmd_gs2c_all_boss_info), all);
    ProtoNetWorkMessage::gs2c_all_old_boss_info old;
    for (const auto& [id, row] : m_oldBosses->data()) {
        auto* info = old.add_old_boss_infos();
        info->set_monster_data_id(id);
        info->set_line_id(1);
        const bool alive = m_deadAncients.count(id) == 0;
        info->set_state(alive ? 1 : 0);
        info->set_finish_percent(alive ? 100 : 0);
        info->set_mapidxid(kAncientBossSpot);
    }
    send(Id(GameCode::cmd_gs2c_all_old_boss_info), old);
    // Every elite monster, with the second it is back (0 while it stands).
    ProtoNetWorkMessage::gs2c_get_essence_refresh_info essences;
    for (const auto& [id, back] : m_elites) {
        auto* info = essences.add_essence_boss_infos();
        info->set_monster_data_id(id);
        // Carries the absolute second of return, not a countdown, whatever the field's name
        // suggests.
        info->set_remain_time(back > nowSeconds ? static_cast<std::int32_t>(back) : 0);
    }
    send(Id(GameCode::cmd_gs2c_get_essence_refresh_info), essences);
    send(Id(GameCode::cmd_gs2c_boss_refresh_info), refresh);
    send(Id(GameCode::cmd_gs2c_get_boss_config_list), configs);
}

// Takes no lock because it reads no shared state; the empty reply is the whole answer.
bool BossServer::Handle(int id, const std::string&, const Send& send) {
    if (id != Id(GameCode::cmd_c2gs_get_privateboss_cd))
        return false;
    // Every personal boss is ready: no copy has a recorded kill.
    send(Id(GameCode::cmd_gs2c_get_privateboss_cd), ProtoNetWorkMessage::gs2c_get_privateboss_cd());
    return true;
}

// Elites are looked up first and return early, so an id found there never reaches the field boss
// part. An id in neither table sends nothing. Send runs under the lock here too.
void BossServer::Kill(std::int32_t bossId, std::int64_t nowSeconds, const Send& send) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (const auto elite = m_elites.find(bossId); elite != m_elites.end()) {
        elite->second = nowSeconds + kEliteRespawnSeconds;
        ProtoNetWorkMessage::gs2c_update_essence_refresh_info update;
        update.mutable_essence_boss_info()->set_monster_data_id(bossId);
        update.mutable_essence_boss_info()->set_remain_time(static_cast<std::int32_t>(elite->second));
        send(Id(GameCode::cmd_gs2c_update_essence_refresh_info), update);
        return;
    }
    if (!m_bosses->GetDataByID(bossId))
        return;
    const std::int64_t back = nowSeconds + kRespawnSeconds;
    // Killing a boss again overwrites the entry, so the wait restarts from the later death.
    m_dead[bossId] = back;
    ProtoNetWorkMessage::gs2c_boss_info_update update;
    auto* info = update.mutable_boss_info();
    info->set_monster_data_id(bossId);
    info->set_line_id(1);
    info->set_state(0);
    info->set_next_time(static_cast<std::int32_t>(back));
    send(Id(GameCode::cmd_gs2c_boss_info_update), update);
    ProtoNetWorkMessage::gs2c_update_boss_refresh_info refresh;
    refresh.mutable_info()->set_monster_data_id(bossId);
    refresh.mutable_info()->set_next_refresh_time(static_cast<std::int32_t>(back));
    send(Id(GameCode::cmd_gs2c_update_boss_refresh_info), refresh);
}

// Several ancient bosses can share one monster row, hence a full scan; the result is empty when
// none matches.
std::vector<std::int32_t> BossServer::AncientsOf(std::int32_t monsterDataId) {
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<std::int32_t> out;
    for (const auto& [id, row] : m_oldBosses->data())
        if (row.m_worldbossid == monsterDataId)
            out.push_back(id);
    return out;
}

// The set operation both makes the change and detects it: erase returning 0 or insert reporting no
// insertion means the state was already so, and nothing is sent. Two falls in a row give one
// message.
void BossServer::AncientState(std::int32_t ancientId, bool alive, const Send& send) {
    std::unique_lock<std::mutex> lock(m_lock);
    if (!m_oldBosses->GetDataByID(ancientId) ||
        (alive ? m_deadAncients.erase(ancientId) == 0 : !m_deadAncients.insert(ancientId).second))
        return;
    // The rest uses only the arguments, so the lock is released and the callback may call this
    // object again.
    lock.unlock();
    ProtoNetWorkMessage::gs2c_old_boss_info_update update;
    auto* info = update.mutable_old_boss_info();
    info->set_monster_data_id(ancientId);
    info->set_line_id(1);
    info->set_state(alive ? 1 : 0);
    info->set_finish_percent(alive ? 100 : 0);
    info->set_mapidxid(kAncientBossSpot);
    send(Id(GameCode::cmd_gs2c_old_boss_info_update), update);
}

std::vector<std::int32_t> BossServer::DeadAncients() {
    std::lock_guard<std::mutex> lock(m_lock);
    return {m_deadAncients.begin(), m_deadAncients.end()};
}

// The outputs are written only on success. The table's second coordinate, m_posY, is handed out as
// z.
bool BossServer::FieldSpot(std::int32_t bossId, int& map, double& x, double& z) {
    std::lock_guard<std::mutex> lock(m_lock);
    const WorldBossDef* row = m_bosses->GetDataByID(bossId);
    if (!row)
        return false;
    map = row->m_mapID;
    x = row->m_posX;
    z = row->m_posY;
    return true;
}

bool BossServer::Alive(std::int32_t bossId) {
    std::lock_guard<std::mutex> lock(m_lock);
    return !m_dead.contains(bossId);
}

// A row whose monster is 0 counts as calling no boss. The values must follow the field order of
// CallBoss, since they are assigned by position.
bool BossServer::CallBossOf(int itemId, CallBoss& out) {
    std::lock_guard<std::mutex> lock(m_lock);
    const CallBossDef* row = m_callBosses->GetDataByID(itemId);
    if (!row || row->m_monsterid == 0)
        return false;
    out = {row->m_mapid, row->m_monsterid, row->m_gold, row->m_bindgold};
    return true;
}

}  // namespace DevServer
