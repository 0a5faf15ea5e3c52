/*
 * Answers the red packet requests, runs the purgatory waves, settles the guild copy bosses and
 * sends the boards of the boss and battlefield maps. m_members ties a role to its guild, while
 * m_runs, m_inLeagueCopy and m_onLayer hold what a role is in the middle of. CopyEntered,
 * LeagueCopyEntered and Arrived fill those three, and Killed reads them to see what a kill is
 * worth. A run ends with its award in Killed, or in RunLost when it fails or overstays. The
 * m_grant, m_spawn and m_tell hooks may be unset and are tested before use.
 */
#include "GameCodeId.h"
#include "GuildServer.h"

#include <algorithm>
#include <iterator>

#include "AccountStore.h"
#include "DailyActivityServer.h"
#include "protocol/GameCode.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_322xx.pb.h"

// The guild's red packets, its purgatory runs and the boards of its boss and battlefield maps.
namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// Limits the guild's history only; packets the members are still owed are counted apart in
// redPackets of each member.
constexpr std::size_t kRedPacketsKept = 20;
constexpr int kLayerCount = static_cast<int>(std::size(GuildServer::kLayers));
// The special awards of a run finished within 10 and within 20 minutes.
const std::vector<std::pair<int, int>> kFastAward = {{60000001, 2}, {8080902, 2}};
const std::vector<std::pair<int, int>> kQuickAward = {{60000001, 1}, {8080902, 1}};
// The sample guild copies' bosses, by copy id (the guild level's row): the rows their pages name
// (黑风魔将, 赤焰魔王, 幽冥尸王); and how long a beaten copy stays open for its reward to be picked up.
constexpr int kLeagueCopyBosses[] = {20601, 20602, 20603};
constexpr std::int64_t kBeatenCopySeconds = 60;

// Copy ids start at 1, so copy 2 reads index 1 and gives 20602. An id outside the table gives 0,
// which LeagueCopyEntered takes as no such copy.
int LeagueCopyBoss(std::int32_t copyId) {
    return copyId >= 1 && copyId <= static_cast<std::int32_t>(std::size(kLeagueCopyBosses))
               ? kLeagueCopyBosses[copyId - 1]
               : 0;
}

}  // namespace

// True means the id was one of the two handled here, even when the body could not be read and
// nothing was sent.
bool GuildServer::RedPacket(std::int64_t role, int id, const std::string& body, const Send& send) {
    const auto member = m_members.find(role);
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_league_redpacket_records: {
            ProtoNetWorkMessage::gs2c_league_redpacket_records reply;
            if (member != m_members.end()) {
                // at() throws on an unknown guild, so a member's guild id must have its entry in
                // m_guilds.
                for (const auto& record : m_guilds.at(member->second.guild).redPackets)
                    *reply.add_records() = record;
                reply.set_red_packet(member->second.redPackets);
            }
            send(Id(GameCode::cmd_gs2c_league_redpacket_records), reply);
            return true;
        }
        case GameCode::cmd_c2gs_league_get_redpacket: {
            ProtoNetWorkMessage::c2gs_league_get_redpacket request;
            if (!request.ParseFromString(body))
                return true;
            ProtoNetWorkMessage::gs2c_league_get_redpacket reply;
            // The code starts at the refusal for a role with no guild or no packets, and reaches 0
            // only after the grant has gone through.
            int code = kNoRedPacket;
            // Every packet owed is taken at once, whatever count the client names.
            if (member != m_members.end() && member->second.redPackets > 0) {
                const int count = member->second.redPackets;
                code = kNoRoom;
                // The count is cleared only when m_grant reports success, so a refused grant
                // leaves the packets owed for another try.
                if (m_grant && m_grant(role, {{kRedPacketItem, kRedPacketItemCount * count}}, send)) {
                    member->second.redPackets = 0;
                    code = 0;
                }
            }
            reply.set_ret_code(code);
            send(Id(GameCode::cmd_gs2c_league_get_redpacket), reply);
            return true;
        }
        default:
            return false;
    }
}

// Records the packet in the sender's guild, cuts the history and credits the members. Each one
// gains kRedPacketMoney / kRedPacketPrice packets, a whole-number division; an id in the guild's
// list without an entry in m_members is passed over.
void GuildServer::SendRedPacket(std::int64_t role, std::int64_t nowMs, const Send& send) {
    const auto member = m_members.find(role);
    if (member == m_members.end())
        return;
    Guild& guild = m_guilds.at(member->second.guild);
    ProtoNetWorkMessage::league_redpacket_record record;
    record.set_player_id(role);
    if (const auto found = m_store.FindRole(role))
        record.set_name(found->name);
    record.set_money(kRedPacketMoney);
    // The record's time is in seconds: 5000 ms becomes 5.
    record.set_time(static_cast<std::int32_t>(nowMs / 1000));
    guild.redPackets.push_back(record);
    // One record is added per call, so dropping the one at the front is enough: 21 go back to 20.
    if (guild.redPackets.size() > kRedPacketsKept)
        guild.redPackets.erase(guild.redPackets.begin());
    // Every member, the sender too, may take the packets it holds.
    for (const std::int64_t id : guild.members)
        if (const auto held = m_members.find(id); held != m_members.end())
            held->second.redPackets += kRedPacketMoney / kRedPacketPrice;
    ProtoNetWorkMessage::gs2c_push_league_redpacket push;
    *push.mutable_record() = record;
    send(Id(GameCode::cmd_gs2c_push_league_redpacket), push);
}

// Announces run.wave and then spawns its monsters. Used for the first wave by CopyEntered and for
// the later ones by Killed, which must raise run.wave beforehand.
void GuildServer::StartWave(std::int64_t role, Run& run, const Send& send) {
    // Slot 0 counts the boss and slot 1 the minions. Without the reset, kills of the last wave
    // would count towards this one.
    run.killed.assign(2, 0);
    ProtoNetWorkMessage::gs2c_league_guild_purgatory_copy_wave wave;
    wave.set_wave(run.wave);
    send(Id(GameCode::cmd_gs2c_league_guild_purgatory_copy_wave), wave);
    // Waves count from 1 and the table from 0, so the wave must lie between 1 and kLayerCount.
    const Layer& layer = kLayers[run.wave - 1];
    if (m_spawn) {
        m_spawn(role, layer.boss, 1);
        m_spawn(role, layer.minion, layer.minions);
    }
}

void GuildServer::CopyEntered(std::int64_t role, int copyId, std::int64_t nowMs, const Send& send) {
    // The run is not kept; the entries left are.
    m_runs.erase(role);
    const auto member = m_members.find(role);
    // Entering any other copy still drops an unfinished run, because the erase comes before this
    // test.
    if (copyId != kPurgatoryCopy || member == m_members.end() || member->second.purgatoryLeft <= 0)
        return;
    // Reached only when an entry is really spent, so a refused entry leaves the change counter
    // alone.
    ++m_changes;
    --member->second.purgatoryLeft;
    // The erase above makes this a new Run, so no wave or kill of an earlier try is carried over.
    Run& run = m_runs[role];
    run.startMs = nowMs;
    StartWave(role, run, send);
}

// Null means the map is no battlefield layer, and the callers use it as that test.
const GuildServer::BattleLayer* GuildServer::LayerOf(int mapId) {
    for (const BattleLayer& layer : kBattleLayers)
        if (layer.map == mapId)
            return &layer;
    return nullptr;
}

// Looks up without inserting. Guild 0, a role without a guild, reads as 0 because BattleKill adds
// no guild points for it.
std::int32_t GuildServer::BattleScore(std::int64_t guild) const {
    const auto it = m_battleScores.find(guild);
    return it != m_battleScores.end() ? it->second : 0;
}

// Kept apart from the guild's score, so a role without a guild still gathers points of its own.
std::int32_t GuildServer::PlayerBattleScore(std::int64_t role) const {
    const auto it = m_playerBattleScores.find(role);
    return it != m_playerBattleScores.end() ? it->second : 0;
}

// Returns 0 when the role may go on, or else the reason it may not. A map outside the battlefield
// is let through, and a finished battle is reported ahead of the other reasons. need may be null
// and is written only together with kScoreShort.
int GuildServer::NextLayerRefusal(std::int64_t role, int mapId, std::int32_t* need, bool battleOver) const {
    if (!LayerOf(mapId))
        return 0;
    if (battleOver)
        return kBattleOver;
    // The table's last entry must be ruled out first, since the lookup below expects a following
    // map.
    if (mapId == std::prev(std::end(kBattleLayers))->map)
        return kLastLayer;
    // The next layer is found by map id + 1, so the layers' ids must stay consecutive; a gap ends
    // in -1.
    const BattleLayer* next = LayerOf(mapId + 1);
    if (!next)
        return -1;
    // Meeting the need exactly is enough: for a need of 500 a score of 500 passes and 499 is
    // short.
    if (BattleScore(GuildIdOf(role)) >= next->need)
        return 0;
    if (need)
        *need = next->need;
    return kScoreShort;
}

// Adds the points to the role and then to its guild. Type 2 marks the role's own score and type 1
// the guild's, as in Arrived.
void GuildServer::BattleKill(std::int64_t role, std::int32_t points, const Send& send) {
    const std::int64_t own = GuildIdOf(role);
    ProtoNetWorkMessage::gs2c_league_pvp_score_update score;
    score.set_type(2);
    // A missing entry starts at 0, and += stores and returns the new total that is sent.
    score.set_score(m_playerBattleScores[role] += points);
    send(Id(GameCode::cmd_gs2c_league_pvp_score_update), score);
    if (own == 0)
        return;
    // The same message is refilled for the guild; the loop below sends it on, so it must still
    // hold the guild's figures there.
    score.set_type(1);
    score.set_score(m_battleScores[own] += points);
    send(Id(GameCode::cmd_gs2c_league_pvp_score_update), score);
    // The guild's other members on the battlefield see their guild's score move.
    for (const auto& [other, map] : m_onLayer)
        if (other != role && GuildIdOf(other) == own && m_tell)
            m_tell(other, Id(GameCode::cmd_gs2c_league_pvp_score_update), score);
}

std::int32_t GuildServer::CopyState(std::int64_t role, std::int32_t copyId) const {
    const auto member = m_members.find(role);
    // A role without a guild gets the end iterator too, so one test covers both it and a guild
    // without a record.
    const auto people = member == m_members.end() ? m_people.end() : m_people.find(member->second.guild);
    if (people == m_people.end())
        return kCopyShut;
    const auto copy = people->second.copies.find(copyId);
    return copy == people->second.copies.end() ? kCopyShut : copy->second;
}

// A negative fund, or a role whose guild is not found, gives false and leaves the fund as it was.
bool GuildServer::SetFund(std::int64_t role, std::int32_t fund) {
    ++m_changes;
    const auto guild = m_guilds.find(GuildIdOf(role));
    if (guild == m_guilds.end() || fund < 0)
        return false;
    guild->second.fund = fund;
    return true;
}

// Remembers which copy the role is in and the reward its boss will pay, then spawns the boss. An
// unknown copy or one that is not open is ignored, so no boss appears there.
void GuildServer::LeagueCopyEntered(std::int64_t role, std::int32_t copyId,
                                    std::vector<std::pair<int, int>> reward) {
    ++m_changes;
    const int boss = LeagueCopyBoss(copyId);
    if (boss == 0 || CopyState(role, copyId) != kCopyOpen)
        return;
    m_inLeagueCopy[role] = {copyId, std::move(reward)};
    if (m_spawn)
        m_spawn(role, boss, 1);
}

// Killed calls this for each kill. Any monster but the copy's own boss leaves the role's entry
// standing.
void GuildServer::LeagueCopyKill(std::int64_t role, int monsterDataId, std::int64_t nowMs, const Send& send) {
    const auto in = m_inLeagueCopy.find(role);
    if (in == m_inLeagueCopy.end() || monsterDataId != LeagueCopyBoss(in->second.copyId))
        return;
    // Moved out before the erase destroys the entry, because the reward is still needed at the
    // end.
    const LeagueCopyRun run = std::move(in->second);
    const std::int32_t copyId = run.copyId;
    m_inLeagueCopy.erase(in);
    const auto member = m_members.find(role);
    if (member == m_members.end())
        return;
    // A reference, so the assignment below changes the guild's own record. If another member's
    // kill has already settled the copy, it is no longer open and this kill pays nothing.
    std::int32_t& state = m_people[member->second.guild].copies[copyId];
    if (state != kCopyOpen)
        return;
    state = kCopyKilled;
    ProtoNetWorkMessage::gs2c_copy_league reply;
    reply.mutable_copy()->set_id(copyId);
    reply.mutable_copy()->set_state(state);
    // In seconds on the DailyActivityServer clock: a reading of 5000000 ms gives 5000 + 60 = 5060.
    reply.set_end_time(
        static_cast<std::int32_t>(DailyActivityServer::ClockMs(nowMs) / 1000 + kBeatenCopySeconds));
    reply.set_fund(-1);
    send(Id(GameCode::cmd_gs2c_copy_league), reply);
    // The boss's fall pays the killer what the copy's page shows.
    if (m_grant && !run.reward.empty())
        m_grant(role, run.reward, send);
}

// Offers one kill to the guild copy, the battlefield and the purgatory run in turn; each part
// passes it by when the role is not in it.
void GuildServer::Killed(std::int64_t role, int monsterDataId, std::int64_t nowMs, const Send& send) {
    // A kill changes kept guild state only for a member, or a role in a guild copy or battle.
    if (m_members.count(role) || m_runs.count(role) || m_onLayer.count(role))
        ++m_changes;
    LeagueCopyKill(role, monsterDataId, nowMs, send);
    if (const auto on = m_onLayer.find(role); on != m_onLayer.end())
        if (const BattleLayer* layer = LayerOf(on->second))
            BattleKill(role, layer->monsterPoints, send);
    // Must come before the lookup, as it may erase the run. A kill that arrives too late therefore
    // cannot finish it.
    CheckRunTime(role, nowMs, send);
    const auto it = m_runs.find(role);
    if (it == m_runs.end())
        return;
    Run& run = it->second;
    const Layer& layer = kLayers[run.wave - 1];
    // Both counts stop at their target, and a surplus kill leaves through the return below, so it
    // cannot move the run on.
    if (monsterDataId == layer.boss && run.killed[0] < 1)
        ++run.killed[0];
    else if (monsterDataId == layer.minion && run.killed[1] < layer.minions)
        ++run.killed[1];
    else
        return;
    // The boss and the minions may fall in any order; the wave ends when both counts are full.
    if (run.killed[0] < 1 || run.killed[1] < layer.minions)
        return;
    if (run.wave < kLayerCount) {
        ++run.wave;
        StartWave(role, run, send);
        return;
    }
    // The last layer cleared: every layer's award, and the special one for a fast run.
    std::vector<std::pair<int, int>> items;
    // The awards of all layers are summed into one stack of a single item.
    int award = 0;
    for (const Layer& l : kLayers)
        award += l.award;
    items.emplace_back(kPurgatoryAwardItem, award);
    // Taken before the erase below, after which run and layer's iterator source may no longer be
    // read.
    const std::int64_t took = nowMs - run.startMs;
    // Exactly 600000 ms still earns the fast award and 600001 ms the other. No upper bound is
    // tested here, because CheckRunTime has already removed a run over kPurgatoryMs.
    const auto& special = took <= 10 * 60 * 1000 ? kFastAward : kQuickAward;
    items.insert(items.end(), special.begin(), special.end());
    m_runs.erase(it);
    // Fight-ups last for one run; RunLost clears them as well.
    if (const auto member = m_members.find(role); member != m_members.end())
        member->second.fightUps = 0;
    if (m_grant)
        m_grant(role, items, send);
    ProtoNetWorkMessage::gs2c_league_guild_purgatory_copy_award done;
    for (const auto& [item, count] : items) {
        auto* entry = done.add_award();
        entry->set_item_data_id(item);
        entry->set_num(count);
        entry->set_binded(1);
    }
    send(Id(GameCode::cmd_gs2c_league_guild_purgatory_copy_award), done);
}

// The erase doubles as the test for a run, so calling this for a role without one sends and
// changes nothing.
void GuildServer::RunLost(std::int64_t role, const Send& send) {
    if (m_runs.erase(role) == 0)
        return;
    ++m_changes;
    if (const auto member = m_members.find(role); member != m_members.end())
        member->second.fightUps = 0;
    send(Id(GameCode::cmd_gs2c_league_guild_purgatory_fail),
         ProtoNetWorkMessage::gs2c_league_guild_purgatory_fail{});
}

// A run of exactly kPurgatoryMs is still in time. An iterator to the role's run taken before this
// call may be dead after it.
void GuildServer::CheckRunTime(std::int64_t role, std::int64_t nowMs, const Send& send) {
    const auto it = m_runs.find(role);
    if (it != m_runs.end() && nowMs - it->second.startMs > kPurgatoryMs)
        RunLost(role, send);
}

// The layer record is updated before the early return below, so moving to any map off the
// battlefield stops the role from earning kill points.
void GuildServer::Arrived(std::int64_t role, int mapId, const Send& send) {
    if (LayerOf(mapId))
        m_onLayer[role] = mapId;
    else
        m_onLayer.erase(role);
    if (mapId != kGuildBossMap && (mapId < kGuildBattleMap || mapId > kGuildBattleLastMap))
        return;
    ++m_changes;
    const std::int64_t own = GuildIdOf(role);
    std::string name;
    if (const auto found = m_store.FindRole(role))
        name = found->name;
    // The sample guilds fight on their own; the role joins them on arrival.
    constexpr int kBoardGuilds = 5;
    // Holds up to five other guilds in the order Guilds() gives them. The role's own is left out,
    // as it is added separately with its real figures.
    std::vector<GuildView> guilds;
    for (const GuildView& g : Guilds())
        if (static_cast<int>(guilds.size()) < kBoardGuilds && g.id != own)
            guilds.push_back(g);
    if (mapId == kGuildBossMap) {
        ProtoNetWorkMessage::gs2c_server_boss_info info;
        for (std::size_t i = 0; i < guilds.size(); ++i) {
            const GuildView& g = guilds[i];
            auto* league = info.add_league_infos();
            league->set_league_id(g.id);
            league->set_league_name(g.name);
            league->set_rate(BossRate(g.id, own));
            auto* player = info.add_player_infos();
            // A leader's id is built from the guild's, so guild 3 gives 900003 on both boards.
            player->set_player_id(900000 + g.id);
            player->set_player_name(g.leaderName);
            player->set_league_id(g.id);
            // Damage falls with the place in the list: the first guild gets 5 * 4200 = 21000, the
            // fifth 4200.
            player->set_damage(static_cast<int>(kBoardGuilds - i) * 4200);
            player->set_rate(league->rate());
        }
        send(Id(GameCode::cmd_gs2c_server_boss_info), info);
        // An own id of 0 means no guild, so the guild's messages are skipped while the player's
        // still go out.
        if (own != 0) {
            ProtoNetWorkMessage::gs2c_server_boss_league_info_add league;
            league.mutable_league_info()->set_league_id(own);
            league.mutable_league_info()->set_league_name(Find(own).name);
            league.mutable_league_info()->set_rate(BossRate(own, own));
            send(Id(GameCode::cmd_gs2c_server_boss_league_info_add), league);
        }
        ProtoNetWorkMessage::gs2c_server_boss_player_info_add player;
        player.mutable_player_info()->set_player_id(role);
        player.mutable_player_info()->set_player_name(name);
        player.mutable_player_info()->set_league_id(own);
        player.mutable_player_info()->set_rate(80);
        send(Id(GameCode::cmd_gs2c_server_boss_player_info_add), player);
        // The role's first blows on the boss, and the guild's rate as its fight-ups stand.
        ProtoNetWorkMessage::gs2c_server_boss_update_damage damage;
        damage.set_player_id(role);
        // With five guilds listed this lies between the second leader's 16800 and the third's
        // 12600.
        damage.set_damage(13000);
        send(Id(GameCode::cmd_gs2c_server_boss_update_damage), damage);
        if (own != 0) {
            ProtoNetWorkMessage::gs2c_server_boss_update_rate rate;
            rate.set_league_id(own);
            rate.set_rate(BossRate(own, own));
            send(Id(GameCode::cmd_gs2c_server_boss_update_rate), rate);
        }
        return;
    }
    ProtoNetWorkMessage::gs2c_league_pvp_rank rank;
    const std::int32_t ownScore = BattleScore(own), myScore = PlayerBattleScore(role);
    // Each listed score strictly above the role's pushes its rank down by one. A guild score of
    // 300 against 500, 400, 300, 200 and 100 ranks third, since a tie does not count.
    int leagueRank = 1, playerRank = 1;
    for (std::size_t i = 0; i < guilds.size(); ++i) {
        const int score = static_cast<int>(kBoardGuilds - i) * 100;
        auto* league = rank.add_league_list();
        league->set_league_id(guilds[i].id);
        league->set_league_name(guilds[i].name);
        league->set_score(score);
        auto* player = rank.add_player_list();
        player->set_player_id(900000 + guilds[i].id);
        player->set_player_name(guilds[i].leaderName);
        player->set_score(score / 2);
        leagueRank += score > ownScore;
        playerRank += score / 2 > myScore;
    }
    // The guild's rank is set only for a role that has a guild.
    if (own != 0) {
        auto* league = rank.add_league_list();
        league->set_league_id(own);
        league->set_league_name(Find(own).name);
        league->set_score(ownScore);
        rank.set_league_rank(leagueRank);
    }
    auto* me = rank.add_player_list();
    me->set_player_id(role);
    me->set_player_name(name);
    me->set_score(myScore);
    rank.set_player_rank(playerRank);
    send(Id(GameCode::cmd_gs2c_league_pvp_rank), rank);
    ProtoNetWorkMessage::gs2c_league_pvp_score_update score;
    if (own != 0) {
        score.set_type(1);
        score.set_score(ownScore);
        send(Id(GameCode::cmd_gs2c_league_pvp_score_update), score);
    }
    score.set_type(2);
    score.set_score(myScore);
    send(Id(GameCode::cmd_gs2c_league_pvp_score_update), score);
}

}  // namespace DevServer
