/*
 * Runs a timed copy for each role as a series of monster rounds. Start opens the run with round 1,
 * OnKill counts the monsters down and begins the next round when none is left, and CheckLost ends
 * the run on a fallen guard or a passed deadline. Start and OnKill hand the caller the monsters of
 * a round that has just begun. Only runs under way are in m_runs: winning or losing removes the
 * entry.
 */
#include "TransmigrationRounds.h"
#include "GameCodeId.h"

#include <algorithm>
#include <string_view>

#include "TableFile.h"
#include "config/TableHelper.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/Instances.h"
#include "protocol/GameCode.h"
#include "protocol/block_320xx.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

TransmigrationRounds::TransmigrationRounds()
    : m_rows(std::make_unique<TransmigrateDefManager>()), m_levels(std::make_unique<PlayerExpDefManager>()) {}
TransmigrationRounds::~TransmigrationRounds() = default;

bool TransmigrationRounds::Load(const std::string& resources, std::string* error) {
    m_loaded = LoadTable(*m_rows, resources, error) && LoadTable(*m_levels, resources, error);
    return m_loaded;
}

// Rounds count from 1, so 0 says that the role has no run.
int TransmigrationRounds::RoundOf(std::int64_t role) const {
    const auto it = m_runs.find(role);
    return it == m_runs.end() ? 0 : it->second.round;
}

std::optional<TransmigrationRounds::Wave> TransmigrationRounds::Begin(Run& run, int round, const Send& send) {
    // Each stage takes kRounds rows in turn, so round 3 of stage 2 is row 2 * kRounds + 3.
    const TransmigrateDef* row = m_loaded ? m_rows->GetDataByID(round + run.stage * kRounds) : nullptr;
    if (!row)
        return std::nullopt;
    Wave wave{round, {}};
    std::string_view cell = row->m_monster_info.view();
    // Entries are split at semicolons and the id is what stands before the first comma:
    // "101,5;101,7;205,3" gives two of 101 and one of 205. An id that does not parse or is not
    // positive is skipped.
    while (!cell.empty()) {
        const std::string_view entry = cell.substr(0, cell.find(';'));
        cell = entry.size() < cell.size() ? cell.substr(entry.size() + 1) : std::string_view{};
        std::int32_t id = 0;
        if (TableHelper::TryParseInt32(entry.substr(0, entry.find(',')), id) && id > 0)
            ++wave.monsters[id];
    }
    if (wave.monsters.empty())
        return std::nullopt;
    // Up to here neither the run nor the client has seen anything, so a round without a row or
    // monsters leaves both as they were.
    run.round = round;
    run.alive = wave.monsters;
    ProtoNetWorkMessage::gs2c_transmigrate_progress progress;
    progress.set_round(round);
    send(Id(GameCode::cmd_gs2c_transmigrate_progress), progress);
    for (const auto& [id, count] : run.alive) {
        ProtoNetWorkMessage::gs2c_transcopy_monster_count left;
        left.set_monster_data_id(id);
        left.set_count(count);
        send(Id(GameCode::cmd_gs2c_transcopy_monster_count), left);
    }
    return wave;
}

std::optional<TransmigrationRounds::Wave> TransmigrationRounds::Start(std::int64_t role, int level,
                                                                      std::int64_t nowMs, const Send& send) {
    const PlayerExpDef* row = m_loaded ? m_levels->GetDataByID(level) : nullptr;
    Run run;
    run.stage = row ? row->m_trans_stage : 0;
    // The panel counts the first row's end time down from the start.
    const TransmigrateDef* first = m_loaded ? m_rows->GetDataByID(1) : nullptr;
    // A length set in m_cut comes first, even 0, which is due at once; then the first row's end
    // time, at least one second; then 300 seconds.
    const std::int64_t seconds = m_cut >= 0 ? m_cut : first ? std::max(1, first->m_endtime) : 300;
    run.deadlineMs = nowMs + seconds * 1000;
    ProtoNetWorkMessage::g2cs_start_to_transmigrate answer;
    // A copy under way is not started again.
    const bool fresh = !m_runs.count(role);
    answer.set_ret_code(fresh && row ? 0 : 1);
    send(Id(GameCode::cmd_g2cs_start_to_transmigrate), answer);
    if (!fresh || !row)
        return std::nullopt;
    auto wave = Begin(run, 1, send);
    if (wave) {
        // The run is stored and m_cut used up only once a wave exists, so a refused start leaves
        // the set length for the next one.
        m_runs[role] = run;
        m_cut = -1;
    }
    return wave;
}

bool TransmigrationRounds::CheckLost(std::int64_t role, std::int64_t nowMs, bool guardFell,
                                     const Send& send) {
    // A fallen guard loses at once, otherwise the run lasts until the deadline itself. Erasing it
    // makes the next call return false, so the loss is told once.
    const auto it = m_runs.find(role);
    if (it == m_runs.end() || (!guardFell && nowMs < it->second.deadlineMs))
        return false;
    m_runs.erase(it);
    ProtoNetWorkMessage::gs2c_transmigrate_result lost;
    lost.set_ret_code(0);
    send(Id(GameCode::cmd_gs2c_transmigrate_result), lost);
    return true;
}

std::optional<TransmigrationRounds::Wave> TransmigrationRounds::OnKill(std::int64_t role, int monsterDataId,
                                                                       const Send& send) {
    const auto it = m_runs.find(role);
    if (it == m_runs.end())
        return std::nullopt;
    Run& run = it->second;
    const auto alive = run.alive.find(monsterDataId);
    // A kill that is not of this wave, or is beyond its count, changes nothing.
    if (alive == run.alive.end() || alive->second == 0)
        return std::nullopt;
    --alive->second;
    ProtoNetWorkMessage::gs2c_transcopy_monster_count left;
    left.set_monster_data_id(monsterDataId);
    left.set_count(alive->second);
    send(Id(GameCode::cmd_gs2c_transcopy_monster_count), left);
    for (const auto& [id, count] : run.alive)
        if (count > 0)
            return std::nullopt;
    // Begin replaces run.alive, so the iterator into it must not be used after this. When no
    // further round begins, the copy is won.
    if (run.round < kRounds)
        if (auto next = Begin(run, run.round + 1, send))
            return next;
    ProtoNetWorkMessage::gs2c_transmigrate_result won;
    won.set_ret_code(1);
    send(Id(GameCode::cmd_gs2c_transmigrate_result), won);
    // The reference run dies with the entry. The caller gets no wave here, just as in mid-round,
    // but RoundOf now gives 0.
    m_runs.erase(it);
    return std::nullopt;
}

}  // namespace DevServer
