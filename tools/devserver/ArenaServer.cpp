#include "ArenaServer.h"
#include "GameCodeId.h"

#include "GameServer.h"
#include "WireRange.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_30xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// Mirror ids lie far from the world's unit ids.
constexpr std::int64_t kMirrorBase = 7000000000LL;
// The mirror's skills: the warrior's three ranged attacks of the sample data.
constexpr int kMirrorSkills[] = {10011, 10031, 10041};
constexpr int kRivals = 3;

}  // namespace

std::vector<ArenaServer::Rival> ArenaServer::Rivals(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    const Role& r = m_roles[role];
    std::vector<Rival> out;
    for (int i = 0; i < kRivals; ++i)
        out.push_back({i + 1, "武者" + std::to_string(std::int64_t{r.changes} * kRivals + i + 1)});
    return out;
}

ArenaServer::Role ArenaServer::Of(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_roles[role];
}

bool ArenaServer::Ask(std::int64_t role, int rank) {
    std::lock_guard<std::mutex> lock(m_lock);
    // Only the rivals on show can be challenged.
    if (!InWireRange(rank, 1, kRivals))
        return false;
    Role& r = m_roles[role];
    if (r.challenges < 1)
        return false;
    r.askedRank = rank;
    return true;
}

ArenaServer::Fight ArenaServer::Start(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    Role& r = m_roles[role];
    if (r.challenges > 0)
        --r.challenges;
    Fight fight;
    fight.mirrorId = kMirrorBase + role % 1000000 * 10 + static_cast<std::int64_t>(r.records.size() % 10);
    fight.rival = {r.askedRank, "武者" + std::to_string(std::int64_t{r.changes} * kRivals +
                                                        (r.askedRank > 0 ? r.askedRank : 1))};
    r.fight = fight;
    return fight;
}

bool ArenaServer::Report(std::int64_t role, std::int64_t mirrorId, int kind) {
    std::lock_guard<std::mutex> lock(m_lock);
    Role& r = m_roles[role];
    Fight& f = r.fight;
    if (f.mirrorId == 0 || f.mirrorId != mirrorId || f.over)
        return false;
    if (kind == Move)
        ++f.moves;
    else if (kind == Stop)
        ++f.stops;
    else if (++f.casts >= kCastsToEnd) {
        f.over = true;
        r.records.emplace_back(f.rival.name, 1);
        return true;
    }
    return false;
}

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

bool GameServer::ArenaFight(int conn, Session& session, int id, const std::string& body) {
    const auto send = [&](GameCode code, const google::protobuf::Message& m) {
        m_frames->SendFrame(conn, Id(code), m.SerializeAsString());
    };
    const auto players = [](auto* list, const std::vector<ArenaServer::Rival>& rivals) {
        for (const auto& rival : rivals) {
            auto* p = list->Add();
            p->set_rank(rival.rank);
            p->set_player_id(kMirrorBase - rival.rank);
            p->set_name(rival.name);
            p->set_level(30);
            p->set_fight(1000 * (4 - rival.rank));
            p->set_career(1);
            p->set_sex(1);
        }
    };
    const std::int64_t role = session.playerId;
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_open_arena: {
            const ArenaServer::Role r = m_arena.Of(role);
            ProtoNetWorkMessage::gs2c_open_arena reply;
            reply.set_challenges(r.challenges);
            reply.set_my_rank(r.rank);
            reply.set_buy_challenges(r.bought);
            players(reply.mutable_players(), m_arena.Rivals(role));
            for (const auto& [rival, won] : r.records) {
                auto* m = reply.add_msg();
                m->set_mirror_name(rival);
                m->set_win(won);
            }
            send(GameCode::cmd_gs2c_open_arena, reply);
            return true;
        }
        case GameCode::cmd_c2gs_change_arena: {
            m_arena.Change(role);
            ProtoNetWorkMessage::gs2c_change_arena reply;
            players(reply.mutable_players(), m_arena.Rivals(role));
            send(GameCode::cmd_gs2c_change_arena, reply);
            return true;
        }
        case GameCode::cmd_c2gs_buy_challenge_arena: {
            m_arena.Buy(role);
            ProtoNetWorkMessage::gs2c_buy_challenge_arena reply;
            reply.set_buy_challenges(m_arena.Of(role).bought);
            send(GameCode::cmd_gs2c_buy_challenge_arena, reply);
            return true;
        }
        case GameCode::cmd_c2gs_begin_start_arena: {
            ProtoNetWorkMessage::c2gs_begin_start_arena request;
            const MapInfo* arena = m_realm.data.Map(ArenaServer::kMapId);
            if (!session.inWorld || !arena || !request.ParseFromString(body) ||
                !m_arena.Ask(role, request.rank()))
                return true;
            session.passage = std::make_pair(arena->id, arena->born);
            ProtoNetWorkMessage::gs2c_begin_start_arena reply;
            reply.set_map_data_id(arena->id);
            reply.set_x(ToWire(arena->born.x));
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
            const ArenaServer::Fight fight = m_arena.Start(role);
            ProtoNetWorkMessage::gs2c_look_info_player look;
            look.set_id(fight.mirrorId);
            look.set_name(fight.rival.name);
            look.set_level(30);
            look.set_hp(100);
            look.set_hpmax(100);
            look.set_mp(100);
            look.set_mpmax(100);
            look.set_x(ToWire(arena->born.x + 6));
            look.set_y(ToWire(arena->born.z));
            look.set_move_speed(500);
            look.set_value_flags(1);
            send(GameCode::cmd_gs2c_look_info_player, look);
            ProtoNetWorkMessage::gs2c_start_arena reply;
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
            if (!request.ParseFromString(body))
                return true;
            const ArenaServer::Role before = m_arena.Of(role);
            if (before.fight.mirrorId != request.mirror_id() || before.fight.over)
                return true;
            // The mirror's cast is shown as the mirror's own unit message.
            ProtoNetWorkMessage::gs2c_use_skill cast;
            cast.set_casterid(request.mirror_id());
            cast.set_skillid(request.skill_id());
            cast.set_targetid(request.targetid());
            cast.set_time(request.time());
            send(GameCode::cmd_gs2c_use_skill, cast);
            if (!m_arena.Report(role, request.mirror_id(), ArenaServer::Cast))
                return true;
            ProtoNetWorkMessage::gs2c_end_arena end;
            end.mutable_msg()->set_mirror_name(before.fight.rival.name);
            end.mutable_msg()->set_win(1);
            end.mutable_msg()->set_rank(1);
            end.set_coin(500);
            end.set_coin_id(80000001);
            end.set_exp(100);
            end.set_exp_id(80000005);
            send(GameCode::cmd_gs2c_end_arena, end);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
