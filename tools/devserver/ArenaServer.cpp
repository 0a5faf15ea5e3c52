/*
 * Runs the one-on-one arena. ArenaServer keeps the place, challenges, records and current fight of
 * each role behind one lock, and GameServer turns client messages into calls on it and sends the
 * replies. A challenge passes through Ask, which only remembers the chosen place, then Start,
 * which spends a challenge and builds the mirror, then casts and hits, then End. The client drives
 * the mirror by reporting its moves and casts; the server decides which casts count and what they
 * do. The reward hangs on End, which succeeds once per fight.
 */
#include "ArenaServer.h"
#include "DailyActivityServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <iterator>

#include "CharacterServer.h"
#include "CombatPower.h"
#include "GameServer.h"
#include "SampleNames.h"
#include "WireRange.h"
#include "config/SkillDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_30xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// Mirror ids lie far from the world's unit ids.
constexpr std::int64_t kMirrorBase = 7000000000LL;
// The mirror's skills: the warrior's three ranged attacks of the sample data.
constexpr int kMirrorSkills[] = {10011, 10031, 10041};
// The board of names the arena's places carry.
constexpr int kArenaBoard = 3;
// A fight's reward: coins and experience (shown under the coin and experience items).
constexpr int kArenaWinCoins = 500, kArenaLossCoins = 200, kArenaWinExp = 100, kArenaLossExp = 40;

}  // namespace

// A percent of 0 stands for 100. Attack 120, percent 150, power 10 and defence 40 give 180 + 10 -
// 40 = 150. The sum runs in 64 bits so that a large attack times percent cannot overflow, and the
// clamp makes every blow cost at least 1.
int ArenaServer::Damage(int attack, int percent, int power, int defence) {
    const std::int64_t damage = std::int64_t{attack} * (percent != 0 ? percent : 100) / 100 + power - defence;
    return static_cast<int>(std::clamp<std::int64_t>(damage, 1, 1'000'000'000));
}

// Stores nothing: the same place, change count and level give the same rivals, so Ask and Start
// can work out again what the window showed. It takes no lock itself, because its callers already
// hold m_lock, which cannot be taken twice.
std::vector<ArenaServer::Rival> ArenaServer::RivalsOf(const Role& r, int level) const {
    // The places above the role's own, three at a time; a change of rivals looks further up.
    std::vector<int> above;
    // Nearest place first, so page 0 holds the rivals just above the role.
    for (int rank = r.rank - 1; rank >= 1; --rank)
        above.push_back(rank);
    // Near the top the page is filled from below: with three to a page, place 2 is offered 1, 3
    // and 4, and place 1 is offered 2, 3 and 4.
    if (static_cast<int>(above.size()) < kRivals)
        for (int rank = r.rank + 1; static_cast<int>(above.size()) < kRivals; ++rank)
            above.push_back(rank);
    // Only full pages count. Place 9 has eight places above it, so two pages: 8, 7, 6 and then 5,
    // 4, 3; a third change starts again at the first. With a single page a change shows the same
    // rivals.
    const int pages = static_cast<int>(above.size()) / kRivals;
    const int page = pages > 0 ? r.changes % pages : 0;
    std::vector<Rival> out;
    for (int i = 0; i < kRivals; ++i) {
        const int rank = above[static_cast<std::size_t>(page * kRivals + i)];
        Rival rival;
        rival.rank = rank;
        // Neighbouring places differ in both family and given name.
        rival.name = SampleRankedName(kArenaBoard, (rank - 1) * 21);
        // The better the place, the stronger its holder: from a level below the role's up to two above.
        rival.level = std::max(1, level + (rank < r.rank ? std::min(2, (r.rank - rank + 1) / 2) : -1));
        rival.sex = rank % 2;
        out.push_back(rival);
    }
    // Best place first for the window; Start also relies on the list's front as its fallback
    // rival.
    std::sort(out.begin(), out.end(), [](const Rival& a, const Rival& b) { return a.rank < b.rank; });
    return out;
}

std::vector<ArenaServer::Rival> ArenaServer::Rivals(std::int64_t role, int level) {
    std::lock_guard<std::mutex> lock(m_lock);
    return RivalsOf(m_roles[role], level);
}

// Hands out a copy made under the lock, so a caller reads one consistent state but must call again
// to see later changes. A role not met before gets a fresh entry.
ArenaServer::Role ArenaServer::Of(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_roles[role];
}

// Checks a challenge and remembers its place without spending anything; the challenge is taken in
// Start. A refusal leaves the remembered place as it was.
bool ArenaServer::Ask(std::int64_t role, int rank, int level) {
    std::lock_guard<std::mutex> lock(m_lock);
    Role& r = m_roles[role];
    // Only the rivals on show can be challenged.
    const std::vector<Rival> offered = RivalsOf(r, level);
    if (std::none_of(offered.begin(), offered.end(), [rank](const Rival& o) { return o.rank == rank; }))
        return false;
    if (r.challenges < 1)
        return false;
    r.askedRank = rank;
    return true;
}

// Replaces the role's whole fight, cooldowns and counters included. `stats` is called while m_lock
// is held, so it must not call back into ArenaServer.
ArenaServer::Fight ArenaServer::Start(std::int64_t role, int level,
                                      const std::function<Stats(int level)>& stats, std::int64_t nowMs) {
    std::lock_guard<std::mutex> lock(m_lock);
    Role& r = m_roles[role];
    // Stops at zero instead of refusing, since a fight may begin without Ask having checked the
    // count.
    if (r.challenges > 0)
        --r.challenges;
    const std::vector<Rival> offered = RivalsOf(r, level);
    Fight fight;
    // Role 1234567 with 3 records gets 7000000000 + 234567 * 10 + 3 = 7002345673. The last digit
    // moves with each finished fight, so a late message about the fight before fails the id checks
    // below.
    fight.mirrorId = kMirrorBase + role % 1000000 * 10 + static_cast<std::int64_t>(r.records.size() % 10);
    // A fight begun without a challenge (pushed by a test) meets the first rival on offer.
    fight.rival = offered.front();
    // The rivals are worked out afresh, so if a change turned the page since Ask, the asked place
    // is no longer found and the first rival stays.
    for (const Rival& o : offered)
        if (o.rank == r.askedRank)
            fight.rival = o;
    fight.mirror = stats(fight.rival.level);
    fight.mirrorHp = fight.mirror.hp;
    fight.startMs = nowMs;
    // Forgotten once used, or a later fight begun without a challenge would meet this rival again.
    r.askedRank = 0;
    r.fight = fight;
    return fight;
}

// Only counts what the client reports of the mirror. Reports for no fight (id 0), another mirror
// or a finished fight are dropped, as are other kinds.
void ArenaServer::Report(std::int64_t role, std::int64_t mirrorId, int kind) {
    std::lock_guard<std::mutex> lock(m_lock);
    Fight& f = m_roles[role].fight;
    if (f.mirrorId == 0 || f.mirrorId != mirrorId || f.over)
        return;
    if (kind == Move)
        ++f.moves;
    else if (kind == Stop)
        ++f.stops;
}

// The client names the mirror's skill, so it must be one of kMirrorSkills and off cooldown. True
// means the cast counts and its cooldown has begun.
bool ArenaServer::MirrorCast(std::int64_t role, std::int64_t mirrorId, int skill, int cooldownMs,
                             std::int64_t nowMs) {
    std::lock_guard<std::mutex> lock(m_lock);
    Fight& f = m_roles[role].fight;
    if (f.mirrorId == 0 || f.mirrorId != mirrorId || f.over ||
        std::find(std::begin(kMirrorSkills), std::end(kMirrorSkills), skill) == std::end(kMirrorSkills))
        return false;
    std::int64_t& ready = f.mirrorReadyMs[skill];
    if (nowMs < ready)
        return false;
    // At least half a second between casts of one skill, whatever the table says: cast at 10000
    // with a cooldown of 200, it is ready again at 10500. A cast refused as too early does not
    // push this time back.
    ready = nowMs + std::max(cooldownMs, 500);
    ++f.casts;
    return true;
}

// The role's own cooldowns, kept apart from the mirror's. No mirror id is checked here; the caller
// has compared the target already.
bool ArenaServer::PlayerCast(std::int64_t role, int skill, int cooldownMs, std::int64_t nowMs) {
    std::lock_guard<std::mutex> lock(m_lock);
    Fight& f = m_roles[role].fight;
    if (f.mirrorId == 0 || f.over)
        return false;
    std::int64_t& ready = f.playerReadyMs[skill];
    if (nowMs < ready)
        return false;
    ready = nowMs + std::max(cooldownMs, 500);
    return true;
}

// Returns the health left, never below 0, or -1 when there is no such running fight. Reaching 0
// does not close the fight; the caller has to call End.
int ArenaServer::HitMirror(std::int64_t role, std::int64_t mirrorId, int damage) {
    std::lock_guard<std::mutex> lock(m_lock);
    Fight& f = m_roles[role].fight;
    if (f.mirrorId == 0 || f.mirrorId != mirrorId || f.over)
        return -1;
    f.mirrorHp = std::max(0, f.mirrorHp - std::max(damage, 0));
    return f.mirrorHp;
}

// Only the first call for a running fight sets `ended`; the fight then stays readable but marked
// over, which keeps a reward from being paid twice.
ArenaServer::Outcome ArenaServer::End(std::int64_t role, bool won) {
    std::lock_guard<std::mutex> lock(m_lock);
    Role& r = m_roles[role];
    Fight& f = r.fight;
    Outcome out;
    if (f.mirrorId == 0 || f.over)
        return out;
    f.over = true;
    out.ended = true;
    out.won = won;
    // A place is only ever gained: place 9 beating place 6 rises 3 and becomes 6, while a loss, or
    // a win over a lower place, leaves the rank alone.
    if (won && f.rival.rank < r.rank) {
        out.rise = r.rank - f.rival.rank;
        r.rank = f.rival.rank;
    }
    r.records.emplace_back(f.rival.name, won ? 1 : 0);
    return out;
}

// Looks the role up with find, so asking about a role unknown to the arena creates no entry. A
// limit of 0 or less means no limit, and the fight is up at exactly the limit.
bool ArenaServer::TimeUp(std::int64_t role, std::int64_t nowMs, std::int64_t limitMs) {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto it = m_roles.find(role);
    if (it == m_roles.end() || limitMs <= 0)
        return false;
    const Fight& f = it->second.fight;
    return f.mirrorId != 0 && !f.over && nowMs - f.startMs >= limitMs;
}

// Takes no payment; the caller must have collected it first. `bought` also picks the next price in
// ArenaFight.
void ArenaServer::Buy(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    Role& r = m_roles[role];
    ++r.bought;
    ++r.challenges;
}

void ArenaServer::Change(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    ++m_roles[role].changes;
}

// A missing table or row and a negative value all give 0, which TimeUp takes as no limit.
std::int64_t GameServer::ArenaSeconds() const {
    const GlobalVariableDef* row = m_realm.vip.globals ? m_realm.vip.globals->GetDataByID(1) : nullptr;
    return row ? std::max<std::int64_t>(0, row->m_arenatime) : 0;
}

// The fight's end: the log entry, the reward paid, and the role's health back for the road home.
void GameServer::FinishArena(int conn, std::int64_t role, bool won) {
    // End returns only the outcome, so the rival's name for the log entry comes from this copy.
    const ArenaServer::Fight fight = m_arena.Of(role).fight;
    const ArenaServer::Outcome outcome = m_arena.End(role, won);
    // A fight already closed by another path pays and tells nothing here.
    if (!outcome.ended)
        return;
    const auto tell = [this, conn](int replyId, const google::protobuf::Message& m) {
        m_frames->SendFrame(conn, replyId, m.SerializeAsString());
    };
    ProtoNetWorkMessage::gs2c_end_arena end;
    end.mutable_msg()->set_mirror_name(fight.rival.name);
    end.mutable_msg()->set_win(won ? 1 : 0);
    // Carries the places risen, not the new place.
    end.mutable_msg()->set_rank(outcome.rise);
    end.set_coin(won ? kArenaWinCoins : kArenaLossCoins);
    end.set_coin_id(80000001);
    end.set_exp(won ? kArenaWinExp : kArenaLossExp);
    end.set_exp_id(80000005);
    // Pays the figures put in the message, so what is shown and what is given cannot drift apart.
    m_realm.items.Pay(role, ItemStore::kBindCoins, end.coin(), Id(GameCode::cmd_gs2c_end_arena), tell);
    m_combat.GiveExp(role, end.exp());
    tell(Id(GameCode::cmd_gs2c_end_arena), end);
    DailyActivityServer::Instance().Played(role, DailyActivityServer::Play::Arena, tell);
    m_combat.HealFull(role);
}

// True means the message is dealt with, even when it was silently dropped; false leaves it to the
// caller, as for a cast aimed at anything but the mirror.
bool GameServer::ArenaFight(int conn, Session& session, int id, const std::string& body) {
    const auto send = [&](GameCode code, const google::protobuf::Message& m) {
        m_frames->SendFrame(conn, Id(code), m.SerializeAsString());
    };
    const std::int64_t role = session.playerId;
    const Combat::Fighter* fighter = m_combat.FindFighter(role);
    const int level = fighter ? fighter->level : 1;
    // A fighter's numbers at a level, from the property rows of its career: past the table's last
    // level, the attack and defence of its highest row below, and the health a role of the level
    // has (as a role's own vitals take it), so that no strong rival fights with a single point.
    const auto statsOf = [this](int career, int atLevel) {
        ArenaServer::Stats stats;
        const PlayerPropertyDef* row = nullptr;
        // Rows are keyed by career and level, so career 1 at level 35 is 1035; the search steps
        // down until a row exists.
        for (int at = atLevel; at >= 1 && !row; --at)
            row = m_realm.combat.properties->GetDataByID(career * 1000 + at);
        if (row) {
            stats.hp = std::max(1, row->m_hp);
            // The middle of the career's own attack range: magic for 2, dow for 3, physical
            // otherwise. Defence is the physical one for all.
            stats.attack = career == 2   ? (row->m_magic_attack_bottom + row->m_magic_attack_top) / 2
                           : career == 3 ? (row->m_dow_attack_bottom + row->m_dow_attack_top) / 2
                                         : (row->m_phy_attack_bottom + row->m_phy_attack_top) / 2;
            stats.defence = row->m_phy_defence;
        }
        // If the rows end at 60, a level 62 rival keeps the attack and defence of 60 but takes the
        // health of 62, or 100 * 62 = 6200 when RoleMaxima has no answer.
        if (!row || row->m_level != atLevel) {
            const auto maxima = m_realm.data.RoleMaxima(career, atLevel);
            stats.hp = maxima ? std::max(1, maxima->first) : 100 * std::max(1, atLevel);
        }
        return stats;
    };
    // A rival's combat power: what a role of its career and level, wearing nothing, reads as its
    // own (the record the entry sends, counted the same way), so the two compare.
    const auto powerOf = [this](int career, int atLevel) { return BarePower(career, atLevel); };
    // The mirrors are warriors: the skills they cast are the warrior's.
    const auto mirrorStats = [&statsOf](int atLevel) { return statsOf(1, atLevel); };
    const auto players = [&powerOf](auto* list, const std::vector<ArenaServer::Rival>& rivals) {
        for (const auto& rival : rivals) {
            auto* p = list->Add();
            p->set_rank(rival.rank);
            // Listed rivals count down from kMirrorBase and fighting mirrors count up from it, so
            // the two kinds of id do not meet: place 5 is 6999999995.
            p->set_player_id(kMirrorBase - rival.rank);
            p->set_name(rival.name);
            p->set_level(rival.level);
            p->set_fight(powerOf(1, rival.level));
            // Must agree with mirrorStats and kMirrorSkills, which are the warrior's too.
            p->set_career(1);
            p->set_sex(rival.sex);
        }
    };
    const auto finish = [&](bool won) { FinishArena(conn, role, won); };
    // The arena as it stands: the role's place, challenges, rivals and records.
    const auto sendArena = [&] {
        const ArenaServer::Role r = m_arena.Of(role);
        ProtoNetWorkMessage::gs2c_open_arena reply;
        reply.set_challenges(r.challenges);
        reply.set_my_rank(r.rank);
        reply.set_buy_challenges(r.bought);
        players(reply.mutable_players(), m_arena.Rivals(role, level));
        for (const auto& [rival, won] : r.records) {
            auto* m = reply.add_msg();
            m->set_mirror_name(rival);
            m->set_win(won);
        }
        send(GameCode::cmd_gs2c_open_arena, reply);
    };
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_open_arena: {
            sendArena();
            return true;
        }
        case GameCode::cmd_c2gs_change_arena: {
            m_arena.Change(role);
            ProtoNetWorkMessage::gs2c_change_arena reply;
            players(reply.mutable_players(), m_arena.Rivals(role, level));
            send(GameCode::cmd_gs2c_change_arena, reply);
            return true;
        }
        case GameCode::cmd_c2gs_buy_challenge_arena: {
            // A bought challenge takes an arena ticket when the bag holds one, else the day's next
            // price of the tunables in ingots, up to the buys the role's VIP level allows. A refusal
            // says why and sends no 30009: the client counts a challenge on every one it reads.
            constexpr int kTicket = 20000201;
            constexpr int kIngotsShort = 70120, kNoMoreBuys = 304505042;
            const GlobalVariableDef* tunables =
                m_realm.vip.globals ? m_realm.vip.globals->GetDataByID(1) : nullptr;
            const std::vector<std::int32_t> prices =
                tunables ? TableHelper::GetIntArray(tunables->m_arena_buyprice.view())
                         : std::vector<std::int32_t>{};
            const std::vector<std::int32_t> allowed =
                tunables ? TableHelper::GetIntArray(tunables->m_arena_vipbuycount.view())
                         : std::vector<std::int32_t>{};
            const auto pay = [this, conn](int replyId, const google::protobuf::Message& m) {
                m_frames->SendFrame(conn, replyId, m.SerializeAsString());
            };
            const int bought = m_arena.Of(role).bought;
            const int vip = m_pay.AccountOf(role).vip;
            const auto refuse = [&](int languageId) {
                ProtoNetWorkMessage::gs2c_chat_system tip;
                tip.set_display_type(1);
                tip.add_args()->set_language_id(languageId);
                send(GameCode::cmd_gs2c_chat_system, tip);
            };
            // A ticket passes by the VIP limit and the price list, but Buy below still counts it,
            // so the next ingot price is a step further on.
            if (m_realm.items.BagCount(role, kTicket) > 0) {
                m_realm.items.Take(role, kTicket, 1, pay);
            } else {
                // A VIP level past the list's end buys as many as its last entry.
                const int most = allowed.empty()
                                     ? 0
                                     : allowed[std::min<std::size_t>(
                                           static_cast<std::size_t>(std::max(vip, 0)), allowed.size() - 1)];
                // Both lists must allow the buy: with prices for two buys and a VIP limit of five,
                // the third is refused. Empty lists refuse every ingot buy.
                const bool open = bought < most && static_cast<std::size_t>(bought) < prices.size();
                if (!open) {
                    refuse(kNoMoreBuys);
                    return true;
                }
                // Charged before Buy, so a role short of ingots gains no challenge.
                if (!m_realm.items.Charge(role, ItemStore::kIngots, prices[static_cast<std::size_t>(bought)],
                                          Id(GameCode::cmd_c2gs_buy_challenge_arena), pay)) {
                    refuse(kIngotsShort);
                    return true;
                }
            }
            m_arena.Buy(role);
            ProtoNetWorkMessage::gs2c_buy_challenge_arena reply;
            reply.set_buy_challenges(m_arena.Of(role).bought);
            send(GameCode::cmd_gs2c_buy_challenge_arena, reply);
            return true;
        }
        case GameCode::cmd_c2gs_begin_start_arena: {
            ProtoNetWorkMessage::c2gs_begin_start_arena request;
            const MapInfo* arena = m_realm.data.Map(ArenaServer::kMapId);
            if (!session.inWorld || !arena || !request.ParseFromString(body))
                return true;
            if (!m_arena.Ask(role, request.rank(), level)) {
                // Refused (a place not on offer, no challenge left): the arena as it stands, so
                // that the window shows the rivals and the challenges there are.
                sendArena();
                return true;
            }
            // Set only once Ask has agreed; the start message below reuses this passage when it
            // commits the move.
            session.passage = std::make_pair(arena->id, arena->born);
            ProtoNetWorkMessage::gs2c_begin_start_arena reply;
            reply.set_map_data_id(arena->id);
            reply.set_x(ToWire(arena->born.x));
            // The wire's y is the map's z.
            reply.set_y(ToWire(arena->born.z));
            send(GameCode::cmd_gs2c_begin_start_arena, reply);
            return true;
        }
        case GameCode::cmd_c2gs_start_arena: {
            const MapInfo* arena = m_realm.data.Map(ArenaServer::kMapId);
            if (!session.inWorld || !arena)
                return true;
            // A fight pushed by a test has no passage of its own yet.
            if (!session.passage)
                session.passage = std::make_pair(arena->id, arena->born);
            Commit(conn, session);
            // Both begin whole.
            m_combat.HealFull(role);
            const ArenaServer::Fight fight = m_arena.Start(role, level, mirrorStats, NowMs());
            ProtoNetWorkMessage::gs2c_look_info_player look;
            look.set_id(fight.mirrorId);
            look.set_name(fight.rival.name);
            look.set_level(fight.rival.level);
            look.set_hp(fight.mirrorHp);
            look.set_hpmax(fight.mirror.hp);
            look.set_mp(100);
            look.set_mpmax(100);
            look.set_x(ToWire(arena->born.x + 6));
            look.set_y(ToWire(arena->born.z));
            look.set_move_speed(500);
            look.set_value_flags(1);
            look.set_sex(fight.rival.sex);
            send(GameCode::cmd_gs2c_look_info_player, look);
            ProtoNetWorkMessage::gs2c_start_arena reply;
            // Read after Start, so the count already lacks the challenge this fight took.
            reply.set_challenges(m_arena.Of(role).challenges);
            for (int skill : kMirrorSkills)
                reply.add_mirror_skills(skill);
            reply.set_mirror_id(fight.mirrorId);
            send(GameCode::cmd_gs2c_start_arena, reply);
            return true;
        }
        case GameCode::cmd_c2gs_mirror_move: {
            ProtoNetWorkMessage::c2gs_mirror_move request;
            if (request.ParseFromString(body))
                m_arena.Report(role, request.mirror_id(), ArenaServer::Move);
            return true;
        }
        case GameCode::cmd_c2gs_mirror_stop_move: {
            ProtoNetWorkMessage::c2gs_mirror_stop_move request;
            if (request.ParseFromString(body))
                m_arena.Report(role, request.mirror_id(), ArenaServer::Stop);
            return true;
        }
        case GameCode::cmd_c2gs_mirror_use_skill: {
            ProtoNetWorkMessage::c2gs_mirror_use_skill request;
            if (!request.ParseFromString(body) || !fighter)
                return true;
            const SkillDef* skill = m_realm.combat.skills->GetDataByID(request.skill_id());
            // MirrorCast comes last because it starts the cooldown; an unknown skill must not get
            // that far.
            if (!skill ||
                !m_arena.MirrorCast(role, request.mirror_id(), request.skill_id(), skill->m_cd, NowMs()))
                return true;
            // The mirror's cast is shown as the mirror's own unit message, its blow on the role after.
            ProtoNetWorkMessage::gs2c_use_skill cast;
            cast.set_casterid(request.mirror_id());
            cast.set_skillid(request.skill_id());
            cast.set_targetid(role);
            cast.set_time(request.time());
            send(GameCode::cmd_gs2c_use_skill, cast);
            const ArenaServer::Fight fight = m_arena.Of(role).fight;
            const int defence = statsOf(fighter->career, fighter->level).defence;
            const int damage =
                ArenaServer::Damage(fight.mirror.attack, skill->m_powerPercent, skill->m_power, defence);
            // Zero from Blow is taken as the role's defeat and ends the fight as lost.
            if (m_combat.Blow(role, request.mirror_id(), request.skill_id(), damage, NowMs()) == 0)
                finish(false);
            return true;
        }
        case GameCode::cmd_c2gs_use_skill: {
            // A blow on the arena's mirror is the arena's; every other cast is the world's.
            ProtoNetWorkMessage::c2gs_use_skill request;
            const ArenaServer::Fight fight = m_arena.Of(role).fight;
            // A finished fight keeps its mirror id, so a late blow at that mirror is still caught
            // here and dropped below instead of reaching the world.
            if (!request.ParseFromString(body) || fight.mirrorId == 0 || request.targetid() != fight.mirrorId)
                return false;
            const SkillDef* skill = m_realm.combat.skills->GetDataByID(request.skill_id());
            // Skill 10031 is looked up under 1003 and must be the very id held there, so another
            // id of the same group does not count. Without a fighter this is false, which is what
            // lets the code below read through `fighter`.
            const bool learned = fighter && skill && [&] {
                const auto it = fighter->skills.find(skill->m_id / 10);
                return it != fighter->skills.end() && it->second == skill->m_id;
            }();
            // PlayerCast stands last so that a cast refused for another reason starts no cooldown.
            if (!learned || fight.over || skill->m_type == 2 ||
                !m_arena.PlayerCast(role, skill->m_id, skill->m_cd, NowMs()))
                return true;
            ProtoNetWorkMessage::gs2c_use_skill cast;
            cast.set_casterid(role);
            cast.set_skillid(skill->m_id);
            cast.set_targetid(fight.mirrorId);
            cast.set_time(request.time());
            send(GameCode::cmd_gs2c_use_skill, cast);
            const ArenaServer::Stats own = statsOf(fighter->career, fighter->level);
            const int damage =
                ArenaServer::Damage(own.attack, skill->m_powerPercent, skill->m_power, fight.mirror.defence);
            // The fight may have ended since it was copied above; then this is -1, which is shown
            // as health 0 but does not finish the fight a second time.
            const int left = m_arena.HitMirror(role, fight.mirrorId, damage);
            ProtoNetWorkMessage::gs2c_skill_effect effect;
            effect.set_casterid(role);
            effect.set_time(request.time());
            effect.set_skillid(skill->m_id);
            auto* entry = effect.add_effectlist();
            entry->set_targetid(fight.mirrorId);
            for (auto [type, data] : {std::pair{2, damage}, std::pair{3, 0}}) {
                auto* e = entry->add_effects();
                e->set_effect_type(type);
                e->set_data(data);
            }
            if (left == 0)
                entry->add_effects()->set_effect_type(5);
            send(GameCode::cmd_gs2c_skill_effect, effect);
            ProtoNetWorkMessage::gs2c_player_single_property_sync hp;
            hp.set_player_id(fight.mirrorId);
            hp.set_type(6);
            hp.set_value(std::max(left, 0));
            send(GameCode::cmd_gs2c_player_single_property_sync, hp);
            // Finished after the blow and the health are sent, so the result reaches the client
            // behind the hit that caused it.
            if (left == 0)
                finish(true);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
