/*
 * Keeps a team per role and answers the client's team requests. m_teams stores a Team by value
 * under each role's id, so changing one entry does not change another; TellTeam sends each other
 * member the entry held under its own id. Answer offers a request to HandleJoin first, then
 * replies to the asker through Send, while m_tell carries messages to other roles and returns
 * false when one was not delivered. Invitations and applications wait in m_invites and m_applies
 * once delivered. SyncVitals compares the members' current vitals with those last told and sends
 * the differences.
 */
#include "TeamServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "AccountStore.h"
#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_23xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// gs2c_chat_system's floating line; "你还没有队伍", "只有队长可以操作".
constexpr int kTargetTipLine = 1, kNoTeamText = 760015, kNotLeaderText = 70188;

// The member properties a team bar shows, as the client's property kinds number them.
enum class CommonProperty { Level = 2, Hp = 6, HpMax = 16 };

// Fills one member row of a team message. Both callbacks are optional: without vitals a level 20
// member shows 2000 of 2000 hp, and without power its fight value is 0. The level shown is the one
// the vitals give, which may differ from the stored m.level passed in to compute them.
void Fill(ProtoNetWorkMessage::team_member_info& out, const TeamServer::Member& m,
          const TeamServer::Power& power, const TeamServer::VitalsOf& vitals) {
    const TeamServer::Vitals now =
        vitals ? vitals(m.id, m.career, m.level) : TeamServer::Vitals{m.level, 100 * m.level, 100 * m.level};
    out.set_id(m.id);
    out.set_name(m.name);
    out.set_level(now.level);
    out.set_career(m.career);
    out.set_sex(m.sex);
    out.set_hp(now.hp);
    out.set_max_hp(now.maxHp);
    out.set_fight(power ? power(m.id, m.career, m.level) : 0);
    out.set_join_time(m.joinTime);
}

// Builds the whole team message from one entry. The leader's name is picked up while walking the
// members, so it stays unset when the leader is not in the list.
ProtoNetWorkMessage::gs2c_team_info Info(const TeamServer::Team& team, const TeamServer::Power& power,
                                         const TeamServer::VitalsOf& vitals) {
    ProtoNetWorkMessage::gs2c_team_info info;
    info.set_team_id(team.id);
    info.set_leader_id(team.leader);
    for (const TeamServer::Member& m : team.members) {
        Fill(*info.add_member_list(), m, power, vitals);
        if (m.id == team.leader)
            info.set_leader_name(m.name);
    }
    info.set_member_size(static_cast<int>(team.members.size()));
    info.set_create_ts(team.createTs);
    info.set_target_id(team.target);
    return info;
}

// Made anew and returned by value on each call, so a caller may change its copy, as Apply does,
// without altering what the next request sees.
TeamServer::Team NearbyTeam() {
    TeamServer::Team team;
    team.id = TeamServer::kNearbyTeam;
    team.leader = TeamServer::kNearbyLeader;
    team.members.push_back({TeamServer::kNearbyLeader, "Oak", 30, 2, 0, 10});
    team.createTs = 10;
    return team;
}

// Formed before the nearby one, on another map: three members out hunting.
TeamServer::Team FarTeam() {
    // The leader's last number equals createTs, 5, and the two members after it follow with 6 and
    // 7, so the times agree with the order of the list.
    TeamServer::Team team;
    team.id = TeamServer::kFarTeam;
    team.leader = TeamServer::kFarLeader;
    team.members.push_back({TeamServer::kFarLeader, "柳如烟", 45, 3, 0, 5});
    team.members.push_back({TeamServer::kFarLeader + 1, "石敢当", 42, 1, 1, 6});
    team.members.push_back({TeamServer::kFarLeader + 2, "苏小蛮", 40, 2, 0, 7});
    team.createTs = 5;
    return team;
}

// The scripted team a request names, by its id or its leader's, or none.
std::optional<TeamServer::Team> ScriptedTeam(std::int64_t id) {
    // Either id will do because an application names a team by its own id or by its leader's. Any
    // other id gives nullopt, which sends Apply on to the teams that roles hold.
    if (id == TeamServer::kNearbyTeam || id == TeamServer::kNearbyLeader)
        return NearbyTeam();
    if (id == TeamServer::kFarTeam || id == TeamServer::kFarLeader)
        return FarTeam();
    return std::nullopt;
}

// False when the bytes do not parse as M. The handlers put this first in their conditions, so the
// fields of a request are tested only after it has parsed.
template <class M>
bool Parse(M& message, const std::string& body) {
    return message.ParseFromString(body);
}

}  // namespace

// The pointer refers into m_teams and is valid only until that role's entry is erased; null means
// the role has no team.
const TeamServer::Team* TeamServer::TeamOf(std::int64_t role) const {
    const auto it = m_teams.find(role);
    return it == m_teams.end() ? nullptr : &it->second;
}

// Builds the role's member row from the store. A role the store does not find keeps just its id
// and the defaults of Member. The join time is left for the caller to set.
TeamServer::Member TeamServer::Self(std::int64_t role) {
    Member self;
    self.id = role;
    if (const auto found = m_store.FindRole(role)) {
        self.name = found->name;
        self.level = found->level;
        self.career = found->career;
        self.sex = found->sex;
    }
    return self;
}

// A role without a team still gets an answer: the same message with nothing set, which carries no
// members.
void TeamServer::SendInfo(std::int64_t role, const Send& send) const {
    if (const Team* team = TeamOf(role))
        send(Id(GameCode::cmd_gs2c_team_info), Info(*team, m_power, m_vitals));
    else
        send(Id(GameCode::cmd_gs2c_team_info), ProtoNetWorkMessage::gs2c_team_info());
}

// Starts a team led by the role, with a companion already in it. The founder joins at the clock
// value used as createTs and the companion one step later: from a clock of 7, the team and founder
// get 8 and the companion 9. An existing entry for the role would be overwritten, so Answer checks
// for one first.
void TeamServer::Found(std::int64_t role) {
    Team team;
    team.id = m_nextTeam++;
    team.leader = role;
    team.createTs = ++m_clock;
    Member self = Self(role);
    self.joinTime = m_clock;
    team.members.push_back(self);
    team.members.push_back({kCompanion, "云中客", 20, 3, 0, ++m_clock});
    m_teams[role] = team;
}

// Sends the team afresh to the members other than the role itself, which the caller informs
// through its own Send. Members with no entry in m_teams, such as the companion, are skipped.
void TeamServer::TellTeam(std::int64_t role) {
    const Team* team = TeamOf(role);
    if (!team || !m_tell)
        return;
    for (const Member& m : team->members)
        if (m.id != role)
            if (const Team* theirs = TeamOf(m.id))
                m_tell(m.id, Id(GameCode::cmd_gs2c_team_info), Info(*theirs, m_power, m_vitals));
}

// Announces one newcomer with a single member row instead of the whole team. The message is filled
// once and sent to each member but the newcomer.
void TeamServer::TellJoined(const Team& team, const Member& joined) {
    if (!m_tell)
        return;
    ProtoNetWorkMessage::gs2c_add_team_member added;
    Fill(*added.mutable_member(), joined, m_power, m_vitals);
    for (const Member& m : team.members)
        if (m.id != joined.id)
            m_tell(m.id, Id(GameCode::cmd_gs2c_add_team_member), added);
}

// Tells each role with a team what changed in its members' vitals, the role's own row included.
// m_toldVitals remembers, per listener and member, the last values that were delivered in full.
void TeamServer::SyncVitals() {
    if (!m_tell || !m_vitals)
        return;
    std::set<std::pair<std::int64_t, std::int64_t>> held;
    for (const auto& [owner, team] : m_teams)
        for (const Member& m : team.members) {
            const std::int64_t listener = owner;
            const std::pair key{listener, m.id};
            // Recorded before the unchanged case is skipped; otherwise the clean-up at the end
            // would drop pairs that are still in a team, and their values would be sent again next
            // time.
            held.insert(key);
            const Vitals now = m_vitals(m.id, m.career, m.level);
            const auto told = m_toldVitals.find(key);
            const bool fresh = told == m_toldVitals.end();
            if (!fresh && told->second == now)
                continue;
            const auto tell = [&](CommonProperty type, int value) {
                ProtoNetWorkMessage::gs2c_team_member_property_sync sync;
                sync.set_player_id(m.id);
                sync.set_type(static_cast<int>(type));
                sync.set_value(value);
                return m_tell(listener, Id(GameCode::cmd_gs2c_team_member_property_sync), sync);
            };
            // The most first, so a bar never reads past full between the two.
            bool reached = true;
            // Each step runs only if the one before it was delivered. Told 500 of 1000 at level 10
            // and now 600 of 1200 at level 10, the listener gets 1200, then 600, and no level
            // message. A pair not told before gets all three.
            if (fresh || told->second.maxHp != now.maxHp)
                reached = tell(CommonProperty::HpMax, now.maxHp);
            if (reached && (fresh || told->second.hp != now.hp))
                reached = tell(CommonProperty::Hp, now.hp);
            if (reached && (fresh || told->second.level != now.level))
                reached = tell(CommonProperty::Level, now.level);
            // A member away from the world hears it all once it is back.
            if (reached)
                m_toldVitals[key] = now;
            else
                m_toldVitals.erase(key);
        }
    // Forgets pairs whose listener or member has left the team, so a member who comes back later
    // counts as fresh and is sent in full.
    std::erase_if(m_toldVitals, [&](const auto& entry) { return !held.contains(entry.first); });
}

// Pushes the role's stored team settings, the same bit set that a settings change answers with.
void TeamServer::PushAfterEntry(std::int64_t role, const Send& send) {
    ++m_changes;
    ProtoNetWorkMessage::gs2c_change_team_set settings;
    settings.set_team_set(SettingsOf(role));
    send(Id(GameCode::cmd_gs2c_change_team_set), settings);
}

// Handles an application for a role that has no team, which the caller checks. Returns 0 when the
// role was taken in or its application delivered, and kRefused otherwise. Scripted ids are tried
// first, so they take precedence over teams held by roles.
int TeamServer::Apply(std::int64_t role, std::int64_t teamOrLeader) {
    if (const std::optional<Team> scripted = ScriptedTeam(teamOrLeader)) {
        // The scripted teams let players in at once.
        Team team = *scripted;
        // The joined copy gets an id of its own, apart from the scripted one that stays on offer
        // in the lists. Its leader remains the scripted one, so requests reserved for the leader
        // are refused to this player.
        team.id = m_nextTeam++;
        Member self = Self(role);
        self.joinTime = ++m_clock;
        team.members.push_back(self);
        m_teams[role] = team;
        return 0;
    }
    // A role's own team asks its leader, named by the team's id (as the lists carry it) or by
    // the leader's.
    std::int64_t leader = 0;
    // Members hold entries with the same team too, so only an entry whose owner is also its leader
    // counts; that makes the owner the role to ask.
    for (const auto& [owner, team] : m_teams)
        if (team.leader == owner && (team.id == teamOrLeader || owner == teamOrLeader))
            leader = owner;
    if (leader == 0 || leader == role || !m_tell)
        return kRefused;
    const Member self = Self(role);
    ProtoNetWorkMessage::gs2c_team_apply_add application;
    auto* info = application.mutable_apply_info();
    info->set_id(role);
    info->set_name(self.name);
    info->set_level(self.level);
    info->set_career(self.career);
    info->set_fight(m_power ? m_power(role, self.career, self.level) : 0);
    info->set_applytime(++m_clock);
    // The application is kept only after the leader has received it, since the leader's answer is
    // accepted only for one found in m_applies. Applying again replaces the earlier time.
    if (!m_tell(leader, Id(GameCode::cmd_gs2c_team_apply_add), application))
        return kRefused;
    m_applies[leader][role] = m_clock;
    return 0;
}

// Returns true when the request was dealt with, even if refused or left without a reply, and false
// for an id it does not know, so that the caller can try elsewhere.
bool TeamServer::Answer(std::int64_t role, int id, const std::string& body, const Send& send) {
    if (HandleJoin(role, id, body, send))
        return true;
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_team_create: {
            // Asking to create a team while in one changes nothing; the present team is simply
            // sent again.
            if (!TeamOf(role))
                Found(role);
            SendInfo(role, send);
            return true;
        }
        case GameCode::cmd_c2gs_team_info:
            SendInfo(role, send);
            return true;
        case GameCode::cmd_c2gs_invite_team: {
            ProtoNetWorkMessage::c2gs_invite_team request;
            ProtoNetWorkMessage::gs2c_invite_team reply;
            const Team* team = TeamOf(role);
            // A role without a team may invite, and so may a leader with room: with four members
            // the invitation goes out, with five it is refused. Inviting oneself is refused as
            // well.
            const bool ok = Parse(request, body) && request.invitee_id() != role &&
                            (!team || (team->leader == role && team->members.size() < 5));
            reply.set_ret_code(ok ? 0 : kRefused);
            send(Id(GameCode::cmd_gs2c_invite_team), reply);
            // The invited role is asked; its answer joins it to the inviter's team.
            if (ok && m_tell) {
                ProtoNetWorkMessage::gs2c_team_invite invitation;
                invitation.set_inviter_id(role);
                invitation.set_inviter_name(Self(role).name);
                // Remembered under the invited role, as a set, so that several inviters can wait
                // at once and a repeated invitation counts once. The inviter has already been
                // answered with 0, whether or not this is delivered.
                if (m_tell(request.invitee_id(), Id(GameCode::cmd_gs2c_team_invite), invitation))
                    m_invites[request.invitee_id()].insert(role);
            }
            return true;
        }
        case GameCode::cmd_c2gs_exit_team: {
            ProtoNetWorkMessage::gs2c_exit_team reply;
            // erase returns how many entries it removed, 1 or 0, so leaving without a team is
            // refused.
            reply.set_ret_code(m_teams.erase(role) != 0 ? 0 : kRefused);
            send(Id(GameCode::cmd_gs2c_exit_team), reply);
            return true;
        }
        case GameCode::cmd_c2gs_team_kick_out_member: {
            ProtoNetWorkMessage::c2gs_team_kick_out_member request;
            // Only the leader can remove a member, and not itself. The removal message is sent
            // just when the member was found, while the closing reply goes out in every case and
            // carries no result.
            const auto it = m_teams.find(role);
            if (Parse(request, body) && it != m_teams.end() && it->second.leader == role &&
                request.member_id() != role) {
                auto& members = it->second.members;
                const auto member = std::find_if(members.begin(), members.end(), [&](const Member& m) {
                    return m.id == request.member_id();
                });
                if (member != members.end()) {
                    members.erase(member);
                    ProtoNetWorkMessage::gs2c_remove_team_member removed;
                    // The id is taken from the request because erasing has invalidated the
                    // iterator to the member.
                    removed.set_member_id(request.member_id());
                    removed.set_reason(2);
                    send(Id(GameCode::cmd_gs2c_remove_team_member), removed);
                }
            }
            send(Id(GameCode::cmd_gs2c_team_kick_out_member),
                 ProtoNetWorkMessage::gs2c_team_kick_out_member());
            return true;
        }
        case GameCode::cmd_c2gs_team_leader_change: {
            ProtoNetWorkMessage::c2gs_team_leader_change request;
            const auto it = m_teams.find(role);
            if (Parse(request, body) && it != m_teams.end() && it->second.leader == role) {
                // Leadership passes only to someone in the team. The reply is the team itself, so
                // a refused change shows the asker the leader it still has.
                const auto& members = it->second.members;
                if (std::any_of(members.begin(), members.end(),
                                [&](const Member& m) { return m.id == request.player_id(); }))
                    it->second.leader = request.player_id();
            }
            SendInfo(role, send);
            return true;
        }
        case GameCode::cmd_c2gs_team_info_list_nearby: {
            ProtoNetWorkMessage::gs2c_team_info_list_nearby reply;
            *reply.add_team_info_list() = Info(NearbyTeam(), m_power, m_vitals);
            send(Id(GameCode::cmd_gs2c_team_info_list_nearby), reply);
            return true;
        }
        case GameCode::cmd_c2gs_team_info_list_all: {
            ProtoNetWorkMessage::gs2c_team_info_list_all reply;
            // The asker's own entry is left out, and the two scripted teams close the list, so it
            // is not empty even when no other role has a team.
            for (const auto& [owner, team] : m_teams)
                if (owner != role)
                    *reply.add_team_info_list() = Info(team, m_power, m_vitals);
            *reply.add_team_info_list() = Info(NearbyTeam(), m_power, m_vitals);
            *reply.add_team_info_list() = Info(FarTeam(), m_power, m_vitals);
            send(Id(GameCode::cmd_gs2c_team_info_list_all), reply);
            return true;
        }
        case GameCode::cmd_c2gs_team_apply: {
            ProtoNetWorkMessage::c2gs_team_apply request;
            ProtoNetWorkMessage::gs2c_team_apply reply;
            // A role already in a team is refused here without Apply being called, which would
            // otherwise replace its entry when a scripted team is named.
            const bool parsed = Parse(request, body) && !TeamOf(role);
            reply.set_ret_code(parsed ? Apply(role, request.team_leader_id()) : kRefused);
            send(Id(GameCode::cmd_gs2c_team_apply), reply);
            // A scripted team has taken the player in already.
            if (TeamOf(role))
                SendInfo(role, send);
            return true;
        }
        case GameCode::cmd_c2gs_change_team_set: {
            ProtoNetWorkMessage::c2gs_change_team_set request;
            // The setting number becomes a shift below, so anything outside 1 to 4 is dropped
            // without a reply.
            if (!Parse(request, body) || request.team_set() < 1 || request.team_set() > 4)
                return true;
            int& set = SettingsOf(role);
            // Settings 1 to 4 are the bits 1, 2, 4 and 8. With 5 stored, switching setting 2 on
            // gives 7, and switching setting 1 off gives 4. The reference writes the result
            // straight back to the role's settings.
            const int bit = 1 << (request.team_set() - 1);
            set = request.type() != 0 ? (set | bit) : (set & ~bit);
            ProtoNetWorkMessage::gs2c_change_team_set reply;
            reply.set_team_set(set);
            send(Id(GameCode::cmd_gs2c_change_team_set), reply);
            return true;
        }
        case GameCode::cmd_c2gs_team_target_id_change: {
            ProtoNetWorkMessage::c2gs_team_target_id_change request;
            const auto it = m_teams.find(role);
            ProtoNetWorkMessage::gs2c_team_target_id_change reply;
            if (!Parse(request, body) || it == m_teams.end() || it->second.leader != role) {
                // Refused with its reason; the target stays the one the team has (none without one).
                ProtoNetWorkMessage::gs2c_chat_system tip;
                tip.set_display_type(kTargetTipLine);
                tip.add_args()->set_language_id(it == m_teams.end() ? kNoTeamText : kNotLeaderText);
                send(Id(GameCode::cmd_gs2c_chat_system), tip);
                // Sending the unchanged target back lets the client return to the value the team
                // really has.
                reply.set_target_id(it == m_teams.end() ? 0 : it->second.target);
                send(Id(GameCode::cmd_gs2c_team_target_id_change), reply);
                return true;
            }
            it->second.target = request.target_id();
            reply.set_target_id(request.target_id());
            send(Id(GameCode::cmd_gs2c_team_target_id_change), reply);
            return true;
        }
        case GameCode::cmd_c2gs_team_invite_agree: {
            ProtoNetWorkMessage::c2gs_team_invite_agree request;
            ProtoNetWorkMessage::gs2c_team_invite_agree reply;
            const bool parsed = Parse(request, body);
            reply.set_team_leader_id(request.team_leader_id());
            // Type 0 accepts and any other value declines. A request that does not parse is
            // treated as if no invitation were waiting.
            const InviteAnswer answer =
                parsed ? AnswerInvite(role, request.team_leader_id(), request.type() == 0)
                       : InviteAnswer::NoneWaiting;
            // A refusal is done once the inviter is told: the refusing player is not shown that
            // the invitation has lapsed.
            reply.set_ret_code(answer == InviteAnswer::Joined || answer == InviteAnswer::Refused ? 0
                                                                                                 : kRefused);
            send(Id(GameCode::cmd_gs2c_team_invite_agree), reply);
            if (answer == InviteAnswer::Joined)
                SendInfo(role, send);
            return true;
        }
        case GameCode::cmd_c2gs_team_apply_agree: {
            ProtoNetWorkMessage::c2gs_team_apply_agree request;
            ProtoNetWorkMessage::gs2c_team_apply_agree reply;
            const bool parsed = Parse(request, body);
            reply.set_player_id(request.player_id());
            // Only an application the leader holds is answered; agreeing takes the applicant in.
            const auto held = m_applies.find(role);
            // Looking up and erasing are one step, so an application can be answered once only. It
            // is used up even when joining then fails, and the applicant has to apply again.
            const bool applied = parsed && held != m_applies.end() && held->second.erase(request.player_id());
            // Type 1 turns the applicant down, which counts as success with code 0; other values
            // try to take it in.
            const bool refusing = applied && request.type() == 1;
            const bool joined = applied && !refusing && JoinTeamOf(request.player_id(), role);
            reply.set_ret_code(joined || refusing ? 0 : kRefused);
            send(Id(GameCode::cmd_gs2c_team_apply_agree), reply);
            if (joined) {
                // The leader hears through its own Send and the rest through TellTeam, which skips
                // the leader, so nobody is sent the team twice here.
                SendInfo(role, send);
                TellTeam(role);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
