/*
 * Keeps one castle-holding guild, m_host, and lets two timed wars hand it on: one counted in
 * hourly rounds, one held at set weekdays and hours. Both end in Fight, which compares guild level
 * and size, moves m_host and empties the applicants they share. The statue siege has its own
 * holders and scores and leaves m_host alone. War requests reach Answer, which settles an overdue
 * round through Decide before replying. Prices and rewards go through the m_worship and m_grant
 * callbacks, and a claim or worship is recorded only once its callback returns true.
 */
#include "CastleWarServer.h"
#include "DailyActivityServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <iterator>
#include <tuple>

#include "AccountStore.h"
#include "GuildServer.h"
#include "SampleLook.h"
#include "protocol/GameCode.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_28xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// Dividing a millisecond clock by this gives a day number. Daily claims and worships compare day
// numbers, so a new day starts at a multiple of 24 hours on that clock, not 24 hours after the
// last claim.
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
// The rewards of the four award types as the sample castle table lists them (round 1 is the
// warm-up round and gives its smaller rewards).
const std::vector<std::pair<int, int>> kRewards[4] = {
    {{8080802, 2}, {80000011, 500}, {60000001, 1}},
    {{8080801, 10}, {80000011, 300}},
    {{8080801, 5}, {80000011, 100}},
    {{80000011, 200}, {10001, 5}},
};
// Must keep the order of kRewards, since both are indexed by award type less one. This table
// applies while m_warsFought is 0 or 1, so it also sets the holder's daily reward before any
// round's war is fought.
const std::vector<std::pair<int, int>> kWarmUpRewards[4] = {
    {{8080802, 1}, {80000011, 200}},
    {{8080801, 5}, {80000011, 100}},
    {{8080801, 2}, {80000011, 50}},
    {{80000011, 100}, {10001, 2}},
};
// The worship rows as the sample worship table lists them, by kind (1 coins, 2 gold), each a
// chain of (row id, experience, coin extra, price); the last row repeats.
struct WorshipRow {
    int id;
    std::int64_t exp;
    std::int64_t extra;
    std::int64_t cost;
};
// Index 0 is empty so that a kind can be used directly as the index. NextWorship relies on a
// non-empty chain, because size() - 1 would wrap round on an empty one.
const std::vector<WorshipRow> kWorshipRows[3] = {
    {},
    {{1, 5000, 500, 20000}, {2, 8000, 800, 30000}, {3, 12000, 1200, 50000}},
    {{101, 20000, 2000, 100}, {102, 30000, 3000, 200}},
};
// `made` is the number of worships of this kind over all days. For kind 2, 0 made gives row 101, 1
// gives row 102, and 5 is cut to index 1, so row 102 again.
const WorshipRow& NextWorship(int kind, int made) {
    const auto& chain = kWorshipRows[kind];
    return chain[std::min<std::size_t>(static_cast<std::size_t>(made), chain.size() - 1)];
}
// A castle and kind may be worshipped once a day.
constexpr int kWorshipsADay = 1;

// Guild combat power as the lists show it: the sample guilds' members are not in the world.
std::int32_t Power(const GuildServer::GuildView& g) {
    // Level 3 with 10 members shows as 36000 + 25000 = 61000. The number is for the list alone;
    // Fight compares level and members directly.
    return g.level * 12000 + g.members * 2500;
}

}  // namespace

// The guild server is kept by reference, so it has to outlive this object. With no guilds at all,
// m_host stays 0, which the other methods read as a castle nobody holds.
CastleWarServer::CastleWarServer(const GuildServer& guilds, std::int64_t startMs)
    : m_guilds(guilds), m_startMs(startMs) {
    const auto all = guilds.Guilds();
    if (!all.empty())
        m_host = all.front().id;
    const auto now = static_cast<std::int32_t>(startMs / 1000);
    // Index 0 is the holder, so applicants start at 1 and stop after three. Their times are set
    // 10, 20 and 30 minutes before the start.
    for (std::size_t i = 1; i < all.size() && i <= 3; ++i) {
        m_applicants.push_back(all[i].id);
        m_applyTime[all[i].id] = now - static_cast<std::int32_t>(i) * 600;
    }
    if (!all.empty())
        m_history.emplace_back(now - 7 * 86400, all.front().name);
    // The castle's holder stands by its first statue when the war begins.
    m_holders[0] = m_host;
}

void CastleWarServer::SendWarInfo(std::int32_t endTime, const Send& send) const {
    ProtoNetWorkMessage::gs2c_shabake_info info;
    // A statue nobody holds has guild id 0 and goes out with an empty name, without a lookup.
    info.set_league_name1(m_holders[0] ? m_guilds.Find(m_holders[0]).name : "");
    info.set_league_name2(m_holders[1] ? m_guilds.Find(m_holders[1]).name : "");
    info.set_league_name3(m_holders[2] ? m_guilds.Find(m_holders[2]).name : "");
    info.set_end_time(endTime);
    send(Id(GameCode::cmd_gs2c_shabake_info), info);
    SendScores(send);
}

void CastleWarServer::SendScores(const Send& send) const {
    // The map yields guilds by rising id and the sort is stable, so equal scores keep the lower id
    // first. Scores 5:40, 7:60, 9:40 give the order 7, 5, 9 with ranks 1, 2, 3; a tie doesn't
    // share a rank.
    std::vector<std::pair<std::int64_t, std::int32_t>> order(m_scores.begin(), m_scores.end());
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    ProtoNetWorkMessage::gs2c_update_shabake_score scores;
    int rank = 0;
    for (const auto& [guild, score] : order) {
        auto* row = scores.add_info();
        row->set_league_id(guild);
        row->set_rank(++rank);
        row->set_rankname(m_guilds.Find(guild).name);
        row->set_score(score);
    }
    send(Id(GameCode::cmd_gs2c_update_shabake_score), scores);
}

bool CastleWarServer::StatueFell(std::int64_t role, int monsterDataId, const Send& toMap) {
    // The position found in kStatues is also the statue's slot in m_holders, so the two arrays
    // must stay in step.
    const auto* statue = std::find(std::begin(kStatues), std::end(kStatues), monsterDataId);
    const std::int64_t guild = m_guilds.GuildIdOf(role);
    if (statue == std::end(kStatues) || guild == 0 || m_warOver)
        return false;
    const auto slot = static_cast<std::size_t>(statue - std::begin(kStatues));
    // Felling a statue the guild already holds scores nothing, so a guild can't collect kTakeScore
    // again from its own statue.
    if (m_holders[slot] == guild)
        return false;
    ++m_changes;
    m_holders[slot] = guild;
    // A guild's first capture creates its entry at 0 and makes it 20. Near the top the sum is
    // capped: 990 + 20 becomes 1000. The guild that lost the statue keeps the points it had.
    m_scores[guild] = std::min(kWonScore, m_scores[guild] + kTakeScore);
    ProtoNetWorkMessage::gs2c_update_shabake_info taken;
    taken.set_id(monsterDataId);
    taken.set_league_name(m_guilds.Find(guild).name);
    toMap(Id(GameCode::cmd_gs2c_update_shabake_info), taken);
    SendScores(toMap);
    CheckWon(toMap);
    return true;
}

bool CastleWarServer::SetScore(std::int64_t role, std::int32_t score, const Send& toMap) {
    const std::int64_t guild = m_guilds.GuildIdOf(role);
    if (guild == 0)
        return false;
    ++m_changes;
    // A score of 1500 is stored as 1000 and so wins the war in the CheckWon call below; a negative
    // one is stored as 0.
    m_scores[guild] = std::clamp(score, 0, kWonScore);
    SendScores(toMap);
    CheckWon(toMap);
    return true;
}

void CastleWarServer::CheckWon(const Send& toMap) {
    // Called after each score change, with SendScores already done. The flag stops a second
    // completion message while it stands.
    if (m_warOver ||
        std::none_of(m_scores.begin(), m_scores.end(), [](const auto& s) { return s.second >= kWonScore; }))
        return;
    // The client reads the result from the scores it was last told; the flag is the new war's.
    m_warOver = true;
    toMap(Id(GameCode::cmd_gs2c_copy_complete), ProtoNetWorkMessage::gs2c_copy_complete{});
}

bool CastleWarServer::ScoreStep(std::int64_t nowMs, bool anyoneThere, const Send& toMap) {
    if (!anyoneThere || m_warOver) {
        // Forgetting the last step means that time with nobody in the war earns no points when
        // somebody comes back.
        m_lastStepMs = -1;
        return false;
    }
    // The first call after such a pause only sets the starting point, so the first points come
    // kScoreStepMs later.
    if (m_lastStepMs < 0)
        m_lastStepMs = nowMs;
    bool moved = false;
    // Pays every full step since the last one and carries the remainder. With the last step at
    // 10000 and the clock at 22000, two steps are paid and the mark moves to 20000, leaving 2000
    // ms for the next call. A guild is visited once per statue, so two statues bring it 20 points
    // a step.
    for (; nowMs - m_lastStepMs >= kScoreStepMs; m_lastStepMs += kScoreStepMs)
        for (const std::int64_t holder : m_holders)
            if (holder != 0 && m_scores[holder] < kWonScore) {
                m_scores[holder] = std::min(kWonScore, m_scores[holder] + kHoldScore);
                moved = true;
            }
    // However many steps were caught up, the map gets one score message, and the win is checked
    // after it.
    if (moved) {
        ++m_changes;
        SendScores(toMap);
        CheckWon(toMap);
    }
    return moved;
}

CastleWarServer::State CastleWarServer::StateAt(std::int64_t nowMs) const {
    // A clock before the start counts as the first moment of the first round. At 25 minutes the
    // war is being fought; at 65 minutes the remainder is 5, so applications are open again. A
    // phase's end moment belongs to the next phase.
    const std::int64_t into = std::max<std::int64_t>(0, nowMs - m_startMs) % kRoundMs;
    if (into < kApplyMs)
        return kApplying;
    if (into < kApplyMs + kWarMs)
        return kFighting;
    return kClosed;
}

bool CastleWarServer::Advance(std::int64_t nowMs) {
    ++m_changes;
    // The war is settled before the state is compared, so a caller that reacts to a true result
    // already finds the new holder in place.
    Decide(nowMs);
    const State now = StateAt(nowMs);
    const bool changed = now != m_state;
    m_state = now;
    return changed;
}

// Shifting the start by exactly one round leaves the phase as it was and raises the round number
// by one. At 75 minutes, in round 2, the shift gives 135 minutes and round 3, which makes the war
// of round 2 due. In the closed phase, where the round's war may already be settled, it makes one
// more war due.
void CastleWarServer::FightNow(std::int64_t nowMs) {
    ++m_changes;
    // The clock's round moved on by one: the war of the round that was is due.
    m_startMs -= kRoundMs;
    Decide(nowMs);
}

void CastleWarServer::Decide(std::int64_t nowMs) {
    // Rounds count from 1: minutes 0 to 59 are round 1 and minute 60 begins round 2.
    const int round = static_cast<int>(std::max<std::int64_t>(0, nowMs - m_startMs) / kRoundMs) + 1;
    const State now = StateAt(nowMs);
    // The wars whose fighting time has passed are decided once (rounds the clock skipped as one).
    const int due = now == kClosed ? round : round - 1;
    // At 75 minutes one war is due, at 90 minutes two. The comparison makes repeated calls
    // harmless: once m_warsFought has caught up, nothing is fought until the next closed phase
    // begins.
    if (m_warsFought < due) {
        Fight(nowMs);
        m_warsFought = due;
    }
}

// Counting is left to the callers: Decide raises m_warsFought, while AdvanceNewWar notes the
// winner in m_newWarWinner and leaves that count unchanged.
std::int64_t CastleWarServer::Fight(std::int64_t nowMs) {
    std::vector<std::int64_t> sides = m_applicants;
    sides.push_back(m_host);
    const auto strength = [this](std::int64_t id) {
        const auto g = m_guilds.Find(id);
        // Tuples compare from the left, so level 5 with 10 members beats level 4 with 40. On equal
        // level and members the holder wins, as true is greater than false. Between equal
        // applicants the earlier one wins, because max_element keeps the first of equals.
        return std::make_tuple(g.level, g.members, id == m_host);
    };
    const std::int64_t winner =
        *std::max_element(sides.begin(), sides.end(),
                          [&](std::int64_t a, std::int64_t b) { return strength(a) < strength(b); });
    // The losers are replaced, not added to, so only the latest war counts. A holder that has just
    // been beaten is among them.
    m_losers.clear();
    for (const std::int64_t id : sides)
        if (id != winner && id != 0)
            m_losers.insert(id);
    // A successful defence adds no line to the history, unless the history is still empty.
    if (winner != m_host || m_history.empty())
        m_history.emplace_back(static_cast<std::int32_t>(nowMs / 1000), m_guilds.Find(winner).name);
    m_host = winner;
    // The list and the times are cleared together: Fight takes its sides from the list, while the
    // check for a repeated application looks in the times.
    m_applicants.clear();
    m_applyTime.clear();
    return winner;
}

// Sends the state that Advance last stored instead of working it out again, so it belongs after a
// call to Advance.
void CastleWarServer::PushState(const Send& send) const {
    ProtoNetWorkMessage::gs2c_shabake_state_change change;
    change.set_activity_state(m_state);
    send(Id(GameCode::cmd_gs2c_shabake_state_change), change);
}

void CastleWarServer::SetNewWarRow(std::string_view days, std::string_view times) {
    // Commas and semicolons separate alike, so "20,0;21,30" gives 20, 0, 21, 30. One bad piece
    // empties the whole list: "3;x" and "3;;6" both give nothing. A single separator at the end is
    // accepted.
    const auto numbers = [](std::string_view text) {
        std::vector<int> out;
        while (!text.empty()) {
            const std::size_t end = std::min(text.find_first_of(",;"), text.size());
            int v = 0;
            const auto [at, error] = std::from_chars(text.data(), text.data() + end, v);
            // Checking where parsing stopped rejects a number with trailing text, such as "20h",
            // which from_chars alone would read as 20.
            if (error != std::errc{} || at != text.data() + end)
                return std::vector<int>{};
            out.push_back(v);
            text.remove_prefix(std::min(end + 1, text.size()));
        }
        return out;
    };
    m_newWarDays = numbers(days);
    m_newWarHours = numbers(times);
    // An empty hours list is the sign NewWarWindow tests for a war that doesn't open, so a short
    // list is reduced to that.
    if (m_newWarHours.size() < 4)
        m_newWarHours.clear();
}

std::optional<CastleWarServer::Window> CastleWarServer::NewWarWindow(std::int64_t clockSec,
                                                                     std::int64_t openSec) const {
    if (m_newWarHours.empty())
        return std::nullopt;
    const auto local = [](std::int64_t sec) {
        const auto t = static_cast<std::time_t>(sec);
        std::tm tm{};
        localtime_r(&t, &tm);
        return tm;
    };
    // `day` moved by `days` at hour:minute.
    const auto at = [](std::tm day, int days, int hour, int minute) {
        // The day may leave its month here, since mktime normalises it: January 33 becomes
        // February 2, and a day below 1 falls in the month before.
        day.tm_mday += days;
        day.tm_hour = hour;
        day.tm_min = minute;
        day.tm_sec = 0;
        // A negative value lets mktime decide on daylight saving for the target day, which keeps
        // the hour as a wall-clock hour even if the shift crosses a clock change.
        day.tm_isdst = -1;
        return static_cast<std::int64_t>(std::mktime(&day));
    };
    const int sh = m_newWarHours[0], sm = m_newWarHours[1], eh = m_newWarHours[2], em = m_newWarHours[3];
    // The first war is on the third day after the opening (its 25.92 ms do not move the date).
    const std::tm first = local(openSec + 3 * 86400);
    // Until its end the first war is the answer whatever its weekday, so the row's weekdays play
    // no part before then. A row with hours but no weekdays has this one war and no more.
    if (clockSec <= at(first, 0, eh, em))
        return Window{at(first, 0, sh, sm), at(first, 0, eh, em)};
    if (m_newWarDays.empty())
        return std::nullopt;
    const std::tm now = local(clockSec);
    // The shift stays within the week that begins on Sunday and may be negative. With days 3 and 6
    // and an end at 21:00, on Tuesday the shift is 1, to Wednesday. On Friday it is -2, that war
    // is over, and the second day gives 1, to Saturday. After Saturday's end the answer remains
    // Saturday until Sunday begins.
    int move = m_newWarDays[0] - now.tm_wday;
    if (m_newWarDays.size() >= 2 && clockSec >= at(now, move, eh, em))
        move = m_newWarDays[1] - now.tm_wday;
    return Window{at(now, move, sh, sm), at(now, move, eh, em)};
}

bool CastleWarServer::NewWarRunning(std::int64_t clockSec, std::int64_t openSec) const {
    const auto window = NewWarWindow(clockSec, openSec);
    // The start second belongs to the war and the end second doesn't, so the war ends exactly at
    // its end time.
    return window && window->start <= clockSec && clockSec < window->end;
}

CastleWarServer::NewWar CastleWarServer::AdvanceNewWar(std::int64_t clockSec, std::int64_t openSec) {
    const bool running = NewWarRunning(clockSec, openSec);
    // Only a change from the stored flag counts, so a war is opened once and fought once however
    // often the clock is moved. A window that passes entirely between two calls is reported as
    // Same and fights nothing.
    if (running == m_newWarRunning)
        return NewWar::Same;
    ++m_changes;
    m_newWarRunning = running;
    if (running)
        return NewWar::Opened;
    m_newWarWinner = Fight(clockSec * 1000);
    return NewWar::Ended;
}

const CastleWarServer::Items& CastleWarServer::NewWarReward(std::int64_t role) const {
    // The method returns a reference, so the empty answer has to outlive the call.
    static const Items kNone;
    if (m_guilds.GuildIdOf(role) == 0 || m_newWarWinner == 0)
        return kNone;
    const bool leads = m_guilds.Leads(role);
    // The indexes are 0 for the winner's leader, 1 for its members, 2 for another guild's leader
    // and 3 for its members, in the order SetNewWarRewards receives them.
    return m_newWarRewards[NewWarWon(role) ? (leads ? 0 : 1) : (leads ? 2 : 3)];
}

int CastleWarServer::NewWarWon(std::int64_t role) const {
    const std::int64_t guild = m_guilds.GuildIdOf(role);
    // The test for guild 0 matters because m_newWarWinner is also 0 before the first such war;
    // without it, a role outside a guild would count as a winner.
    return guild != 0 && guild == m_newWarWinner ? 1 : 0;
}

int CastleWarServer::SideOf(std::int64_t role) const {
    const std::int64_t guild = m_guilds.GuildIdOf(role);
    if (guild == 0)
        return 0;
    // The castle is held from the start (its holder won it before this run): the holding guild's
    // members are its side before any war here is fought.
    if (guild == m_host)
        return 1;
    return m_losers.count(guild) ? 2 : 0;
}

int CastleWarServer::AwardState(std::int64_t role, int type, std::int64_t nowMs) const {
    const int side = SideOf(role);
    // A war's own rewards (the lord's, the winner's, the loser's) follow a war fought here; the
    // holder's daily reward only needs the castle held.
    if (type != 4 && m_warsFought == 0)
        return 0;
    // The side follows the guild the role is in now, so changing guild changes what can be
    // claimed. A leader of the holding guild qualifies for types 1, 2 and 4, each claimed
    // separately.
    const bool mine = (type == 1 && side == 1 && m_guilds.Find(m_host).leaderId == role) ||
                      (type == 2 && side == 1) || (type == 3 && side == 2) || (type == 4 && side == 1);
    if (!mine)
        return 0;
    const auto it = m_claims.find(role);
    if (it == m_claims.end())
        return 1;
    // The daily reward depends on the day alone: a new war doesn't reopen it within the same day.
    if (type == 4)
        return it->second.dailyDay == nowMs / kDayMs ? 2 : 1;
    // Types taken count only for the round they were taken in. With a record from round 2 and
    // three wars fought, the stale set is ignored and the reward is claimable again.
    return it->second.round == m_warsFought && it->second.taken.count(type) ? 2 : 1;
}

CastleWarServer::Lord CastleWarServer::CurrentLord() const {
    Lord lord;
    const GuildServer::GuildView host = m_guilds.Find(m_host);
    if (m_host == 0 || host.id == 0 || host.leaderName.empty())
        return lord;
    // A leader without a role id gets a made-up one: guild 3 gives 920000003. Answer compares
    // against the same base to tell such a lord from a real role.
    lord.id = host.leaderId != 0 ? host.leaderId : kFirstSampleLord + host.id;
    lord.name = host.leaderName;
    // The level shown comes from the guild, not the leader: guild level 4 gives 50.
    lord.level = 30 + host.level * 5;
    return lord;
}

void CastleWarServer::SendHost(std::int64_t role, std::int64_t nowMs, const Send& send) const {
    ProtoNetWorkMessage::gs2c_shabake_war_host reply;
    const GuildServer::GuildView host = m_guilds.Find(m_host);
    reply.set_self_position(SideOf(role));
    reply.set_host_player_name(host.leaderName);
    reply.set_host_league_name(host.name);
    reply.set_host_player_award(AwardState(role, 1, nowMs));
    reply.set_winer_award(AwardState(role, 2, nowMs));
    reply.set_loser_award(AwardState(role, 3, nowMs));
    reply.set_host_league_daily_award(AwardState(role, 4, nowMs));
    // Taken from the clock instead of m_state, so the page is right even between two calls of
    // Advance.
    reply.set_activity_state(StateAt(nowMs));
    const std::int64_t guild = m_guilds.GuildIdOf(role);
    reply.set_apply_state(guild != 0 && m_applyTime.count(guild) ? 1 : 0);
    // The round whose rewards are shown: the last war fought, the first being the warm-up.
    reply.set_war_round(std::max(1, m_warsFought));
    send(Id(GameCode::cmd_gs2c_shabake_war_host), reply);
}

void CastleWarServer::SendNewInfo(std::int64_t role, const Send& send) const {
    ProtoNetWorkMessage::gs2c_newsabac_info info;
    const GuildServer::GuildView host = m_guilds.Find(m_host);
    info.set_league_name(host.name);
    if (const Lord lord = CurrentLord(); lord.id != 0) {
        auto* castellan = info.add_host_info();
        castellan->set_id(lord.id);
        castellan->set_name(lord.name);
        castellan->set_level(lord.level);
        castellan->set_career(lord.career);
        castellan->set_sex(lord.sex);
        castellan->set_league_level(host.level);
    }
    const auto addRank = [&](const GuildServer::GuildView& g, bool defending) {
        auto* row = info.add_data();
        row->set_isdefense(defending ? 1 : 0);
        row->set_league_name(g.name);
        row->set_leader_name(g.leaderName);
        row->set_num(g.members);
        const auto at = m_applyTime.find(g.id);
        // A guild with no application on record, such as the holder, is sent with time 0.
        row->set_time(at == m_applyTime.end() ? 0 : static_cast<std::int32_t>(at->second));
    };
    addRank(host, true);
    for (const std::int64_t id : m_applicants)
        addRank(m_guilds.Find(id), false);
    send(Id(GameCode::cmd_gs2c_newsabac_info), info);
    ProtoNetWorkMessage::gs2c_newsabac_historyinfo history;
    for (const auto& [time, name] : m_history) {
        auto* entry = history.add_historys();
        entry->set_time(time);
        entry->set_league_name(name);
    }
    send(Id(GameCode::cmd_gs2c_newsabac_historyinfo), history);
    (void)role;
}

bool CastleWarServer::HandleWorship(std::int64_t role, int id, const std::string& body, std::int64_t nowMs,
                                    const Send& send) {
    Worships& w = m_worships[role];
    // The day's counts are reset lazily, on the first request of a new day. The totals are kept,
    // since they decide how far along the price chain the role is. A new record starts at day -1
    // and so passes through here too.
    if (w.day != nowMs / kDayMs) {
        w.day = nowMs / kDayMs;
        std::fill(std::begin(w.today), std::end(w.today), 0);
    }
    // Describes the state after the counts were last changed, so the id is the row the next
    // worship will use. The castle is only echoed; the counts are kept by kind.
    const auto record = [&](int kind, ProtoNetWorkMessage::sabac_worship_infos& info, int castle) {
        info.set_sabac_type(castle);
        info.set_type(kind);
        info.set_times(w.today[kind]);
        info.set_id(NextWorship(kind, w.total[kind]).id);
    };
    // The lord is the holding guild's leader, the one the castle and guild pages name.
    const Lord lord = CurrentLord();
    if (id == Id(GameCode::cmd_c2gs_sabac_worship_infos)) {
        ProtoNetWorkMessage::c2gs_sabac_worship_infos request;
        request.ParseFromString(body);
        ProtoNetWorkMessage::gs2c_sabac_worship_infos reply;
        // Both castles have the castle war's holder as their lord: its guild's leader.
        reply.set_sabac_hero_id(lord.id);
        for (int kind : {1, 2})
            record(kind, *reply.add_worship_infos(), request.sabac_type());
        if (lord.id != 0) {
            auto* info = reply.mutable_hero_info();
            info->set_id(lord.id);
            info->set_name(lord.name);
            info->set_level(lord.level);
            info->set_career(lord.career);
            info->set_sex(lord.sex);
        }
        send(Id(GameCode::cmd_gs2c_sabac_worship_infos), reply);
        return true;
    }
    ProtoNetWorkMessage::c2gs_sabac_worshiped request;
    ProtoNetWorkMessage::gs2c_sabac_worshiped reply;
    // A body that can't be read becomes kind 0, which fails the test below and is still answered
    // with a refusal.
    const int kind = request.ParseFromString(body) ? request.sabac_worshiped_type() : 0;
    int code = kWorshipRefused;
    if ((kind == 1 || kind == 2) && m_host != 0) {
        // The row is picked before the total goes up. A first coin worship costs 20000 and gives
        // 5000 + 500 = 5500 experience; a first gold one costs 100 and gives 20000, as the extra
        // is added for coins only.
        const WorshipRow& row = NextWorship(kind, w.total[kind]);
        // The daily limit is tested before the callback, so a repeated worship is turned away
        // without being charged.
        if (w.today[kind] >= kWorshipsADay)
            code = kWorshipDone;
        else if (!m_worship || !m_worship(role, kind, row.cost, row.exp + (kind == 1 ? row.extra : 0), send))
            code = kind == 2 ? kWorshipShort : kWorshipRefused;
        else
            code = kWorshipped;
        if (code == kWorshipped) {
            ++w.today[kind];
            ++w.total[kind];
            record(kind, *reply.mutable_worship_infos(), request.sabac_type());
        }
    }
    reply.set_ret_code(code);
    send(Id(GameCode::cmd_gs2c_sabac_worshiped), reply);
    if (code == kWorshipped)
        DailyActivityServer::Instance().Played(role, DailyActivityServer::Play::Worship, send);
    return true;
}

bool CastleWarServer::Answer(std::int64_t role, int id, const std::string& body, std::int64_t nowMs,
                             const Send& send) {
    if (id == Id(GameCode::cmd_c2gs_sabac_worship_infos) || id == Id(GameCode::cmd_c2gs_sabac_worshiped))
        return HandleWorship(role, id, body, nowMs, send);
    if (id == Id(GameCode::cmd_c2gs_rank_look)) {
        // Tapping the lord's statue looks at him; a role's own look is answered elsewhere.
        ProtoNetWorkMessage::c2gs_rank_look request;
        const Lord lord = CurrentLord();
        // A lord with a real role id, or no lord at all, falls below the base. Returning false
        // then tells the caller that the request wasn't answered here.
        if (!request.ParseFromString(body) || lord.id < kFirstSampleLord || request.player_id() != lord.id)
            return false;
        ProtoNetWorkMessage::gs2c_rank_look reply;
        reply.set_player_id(lord.id);
        reply.set_name(lord.name);
        reply.set_level(lord.level);
        reply.set_career(lord.career);
        reply.set_league_name(m_guilds.Find(m_host).name);
        AddSampleLook(reply, lord.career, lord.sex, lord.level);
        send(Id(GameCode::cmd_gs2c_rank_look), reply);
        return true;
    }
    // Settling an overdue round first keeps the holder, applicants and claims in the replies below
    // from depending on when Advance last ran.
    Decide(nowMs);
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_shabake_war_host:
            SendHost(role, nowMs, send);
            return true;
        case GameCode::cmd_c2gs_shabake_war_apply_list: {
            ProtoNetWorkMessage::gs2c_shabake_war_apply_list reply;
            for (const std::int64_t guild : m_applicants) {
                const GuildServer::GuildView g = m_guilds.Find(guild);
                auto* row = reply.add_apply_list();
                row->set_name(g.name);
                row->set_level(g.level);
                row->set_fight(Power(g));
                row->set_count(g.members);
                row->set_max_count(g.maxMembers);
            }
            send(Id(GameCode::cmd_gs2c_shabake_war_apply_list), reply);
            return true;
        }
        case GameCode::cmd_c2gs_apply_shabake_war:
        case GameCode::cmd_c2gs_apply_newsabac_war: {
            const bool old = static_cast<GameCode>(id) == GameCode::cmd_c2gs_apply_shabake_war;
            ProtoNetWorkMessage::c2gs_apply_newsabac_war request;
            // Only the newer request has a body to read here. If it can't be read, the request
            // counts as handled but gets no reply.
            if (!old && !request.ParseFromString(body))
                return true;
            const std::int64_t guild = m_guilds.GuildIdOf(role);
            // Zero means accepted, and the first failing test decides the refusal: an ordinary
            // member of the holding guild is told he isn't the leader, not that the guild holds
            // the castle. The two requests use different numbers for the same refusal, so each
            // test picks by `old`.
            int code = 0;
            if (guild == 0)
                code = old ? kNoGuild : kNewNoGuild;
            else if (!m_guilds.Leads(role))
                code = old ? kNotLeader : kNewNotLeader;
            else if (guild == m_host || m_applyTime.count(guild))
                code = old ? kApplied : kNewApplied;
            // The new castle war takes applications at any time but its own hours.
            else if (old ? StateAt(nowMs) != kApplying : m_newWarRunning)
                code = old ? kNotNow : kNewNotNow;
            if (code == 0) {
                // Both records are written together. The list keeps the order of applying, which
                // settles ties in Fight, and the time blocks a second application until the next
                // war clears it.
                m_applicants.push_back(guild);
                m_applyTime[guild] = nowMs / 1000;
            }
            if (old) {
                ProtoNetWorkMessage::gs2c_apply_shabake_war reply;
                reply.set_ret_code(code);
                send(Id(GameCode::cmd_gs2c_apply_shabake_war), reply);
            } else {
                ProtoNetWorkMessage::gs2c_apply_newsabac_war reply;
                reply.set_type(request.type());
                reply.set_ret_code(code);
                send(Id(GameCode::cmd_gs2c_apply_newsabac_war), reply);
                // A successful application changes the list on the page, so the page is sent again
                // after the answer.
                if (code == 0)
                    SendNewInfo(role, send);
            }
            return true;
        }
        case GameCode::cmd_c2gs_get_shabake_war_award: {
            ProtoNetWorkMessage::c2gs_get_shabake_war_award request;
            if (!request.ParseFromString(body))
                return true;
            const int type = request.type();
            ProtoNetWorkMessage::gs2c_get_shabake_war_award reply;
            reply.set_type(type);
            // Stands for every way to fail: an unknown type, nothing to claim, already claimed, or
            // a grant that didn't go through.
            int code = kNoClaim;
            // The range test also protects the table lookup below, where type less one is the
            // index.
            if (type >= 1 && type <= 4 && AwardState(role, type, nowMs) == 1) {
                const auto& items = (m_warsFought <= 1 ? kWarmUpRewards : kRewards)[type - 1];
                // The claim is recorded only after the items were given, so a full bag leaves the
                // reward claimable.
                if (m_grant && m_grant(role, items, send)) {
                    Claims& claims = m_claims[role];
                    if (type == 4) {
                        claims.dailyDay = nowMs / kDayMs;
                    } else {
                        // The first claim after a newer war drops the types taken in the older
                        // round before the round number is updated; otherwise they would count as
                        // taken in the new one.
                        if (claims.round != m_warsFought)
                            claims.taken.clear();
                        claims.round = m_warsFought;
                        claims.taken.insert(type);
                    }
                    code = 0;
                }
            }
            reply.set_ret_code(code);
            send(Id(GameCode::cmd_gs2c_get_shabake_war_award), reply);
            return true;
        }
        case GameCode::cmd_c2gs_open_newsabac:
            SendNewInfo(role, send);
            return true;
        default:
            return false;
    }
}

}  // namespace DevServer
