#include "GameCodeId.h"
#include "TeamServer.h"

#include <algorithm>

#include "protocol/GameCode.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_23xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

constexpr std::size_t kTeamSize = 5;
// gs2c_chat_system: a floating line, and the system text that says an invitation was refused.
constexpr int kFloatingLine = 1, kRefusedLine = 9710;

}  // namespace

bool TeamServer::JoinTeamOf(std::int64_t role, std::int64_t leader) {
    if (TeamOf(role) || role == leader)
        return false;
    const auto led = m_teams.find(leader);
    if (led == m_teams.end() || led->second.leader != leader || led->second.members.size() >= kTeamSize)
        return false;
    Member self = Self(role);
    self.joinTime = ++m_clock;
    // Each member holds the team as it sees it: the newcomer is added to every copy.
    const std::vector<Member> members = led->second.members;
    for (const Member& m : members)
        if (const auto held = m_teams.find(m.id); held != m_teams.end() && held->second.id == led->second.id)
            held->second.members.push_back(self);
    m_teams[role] = m_teams.at(leader);
    TellJoined(m_teams.at(role), self);
    return true;
}

TeamServer::InviteAnswer TeamServer::AnswerInvite(std::int64_t role, std::int64_t inviter, bool accept) {
    const auto held = m_invites.find(role);
    if (held == m_invites.end() || held->second.erase(inviter) == 0)
        return InviteAnswer::NoneWaiting;
    if (held->second.empty())
        m_invites.erase(held);
    if (!accept) {
        // The inviter reads that the invitation was turned down, by whom.
        if (m_tell) {
            ProtoNetWorkMessage::gs2c_chat_system line;
            line.set_display_type(kFloatingLine);
            line.set_code(kRefusedLine);
            line.add_args()->set_common_str(Self(role).name);
            m_tell(inviter, Id(GameCode::cmd_gs2c_chat_system), line);
        }
        return InviteAnswer::Refused;
    }
    // Agreeing joins the inviter's team, which an inviter without one founds as it would by
    // creating it.
    if (TeamOf(role))
        return InviteAnswer::NotJoined;
    if (!TeamOf(inviter))
        Found(inviter);
    if (!JoinTeamOf(role, inviter))
        return InviteAnswer::NotJoined;
    TellTeam(role);
    return InviteAnswer::Joined;
}

bool TeamServer::HandleJoin(std::int64_t role, int id, const std::string& body, const Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_join_team: {
            // Joining a leader's team is an application: the leader decides (a scripted team's
            // leader lets players in at once, as it does a listed application). Answered with the
            // player's team as it stands.
            ProtoNetWorkMessage::c2gs_join_team request;
            if (request.ParseFromString(body) && !TeamOf(role))
                Apply(role, request.leader_id());
            SendInfo(role, send);
            return true;
        }
        case GameCode::cmd_c2gs_accept_or_refuse_team_invite: {
            // Only an invitation the role holds is answered.
            ProtoNetWorkMessage::c2gs_accept_or_refuse_team_invite request;
            if (request.ParseFromString(body))
                AnswerInvite(role, request.inviter_id(), request.is_accept() == 1);
            SendInfo(role, send);
            return true;
        }
        case GameCode::cmd_c2gs_aprove_or_refuse_join_team: {
            // The leader answers an application it holds: the one the request names, or (as the
            // client names none) the oldest. Approved, the applicant joins; either way the leader
            // sees the team as it then stands.
            ProtoNetWorkMessage::c2gs_aprove_or_refuse_join_team request;
            const auto held = m_applies.find(role);
            if (request.ParseFromString(body) && held != m_applies.end() && !held->second.empty()) {
                auto applicant = held->second.find(request.inviter_id());
                if (applicant == held->second.end())
                    applicant =
                        std::min_element(held->second.begin(), held->second.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
                const std::int64_t joining = applicant->first;
                held->second.erase(applicant);
                if (request.is_approve() == 1 && JoinTeamOf(joining, role))
                    TellTeam(role);
            }
            SendInfo(role, send);
            return true;
        }
        case GameCode::cmd_c2gs_team_player_list_nearby: {
            ProtoNetWorkMessage::gs2c_team_player_list_nearby reply;
            if (m_nearby) {
                for (const Nearby& n : m_nearby(role)) {
                    auto* row = reply.add_player_list();
                    row->set_id(n.id);
                    row->set_name(n.name);
                    row->set_level(n.level);
                    row->set_career(n.career);
                    row->set_sex(n.sex);
                    const Vitals now = m_vitals ? m_vitals(n.id, n.career, n.level)
                                                : Vitals{n.level, 100 * n.level, 100 * n.level};
                    row->set_hp(now.hp);
                    row->set_max_hp(now.maxHp);
                    row->set_fight(m_power ? m_power(n.id, n.career, n.level) : 0);
                }
            }
            send(Id(GameCode::cmd_gs2c_team_player_list_nearby), reply);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
