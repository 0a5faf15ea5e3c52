#include "GameCodeId.h"
#include "GuildServer.h"

#include <algorithm>
#include <iterator>

#include "AccountStore.h"
#include "protocol/GameCode.h"
#include "protocol/block_15xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// The sample LeagueDef rows by level: member limit, the fund a level-up costs (0 at the top) and
// the fund that opens the level's copy (the copy's id is the level's row).
struct LeagueRow {
    std::int32_t maxCount;
    std::int32_t levelUpFund;
    std::int32_t copyFund;
};
constexpr LeagueRow kLeagueRows[] = {{30, 1000, 5000}, {40, 2000, 10000}, {50, 0, 20000}};
constexpr std::int32_t kTopLevel = static_cast<std::int32_t>(std::size(kLeagueRows));

const LeagueRow& RowOf(std::int32_t level) {
    return kLeagueRows[std::clamp(level, 1, kTopLevel) - 1];
}

// The guild ranks of the protocol: leader, deputy, elder, member.
constexpr std::int32_t kLeader = 1, kDeputy = 2, kElder = 5, kMember = 6;
// The finder's limit value of a guild the role has applied to (shown as text 600057).
constexpr std::int32_t kApplied = 1;
// gs2c_op_league_invite: 0 joined or declined; above 0 the text 400005006 + code.
constexpr std::int32_t kInviteGone = 1, kInviteHasGuild = 2, kInviteFull = 3, kInviteCamp = 4;
// gs2c_chat_system's display type of a floating line.
constexpr int kFloatingLine = 1;

// A refusal's reason as a floating line to the player.
void Tip(int languageId, const GuildServer::Send& send) {
    ProtoNetWorkMessage::gs2c_chat_system tip;
    tip.set_display_type(kFloatingLine);
    tip.add_args()->set_language_id(languageId);
    send(Id(GameCode::cmd_gs2c_chat_system), tip);
}
// c2gs_op_role_league's operations.
constexpr std::int32_t kSetRole = 1, kKick = 2, kQuit = 3, kDissolve = 5;
// The exchange limit's highest rebirth level, and the code of a refused change (1 would read as
// "the guild's fund is short").
constexpr std::int32_t kMaxExchangeLevel = 10, kExchangeRefused = 2;
// 行会资金不足
constexpr int kFundShort = 901702;
// 你没有权限进行此操作
constexpr int kNoRight = 70153;

}  // namespace

bool GuildServer::Join(std::int64_t role, Guild& guild, std::int32_t rank) {
    if (m_members.count(role) || CampOf(role) != guild.camp ||
        static_cast<std::int32_t>(guild.members.size()) >= RowOf(guild.level).maxCount)
        return false;
    guild.members.push_back(role);
    Membership& member = m_members[role];
    member.guild = guild.id;
    member.role = rank;
    for (auto& [id, people] : m_people)
        std::erase(people.applicants, role);
    m_invites.erase(role);
    return true;
}

void GuildServer::Welcome(std::int64_t role, const Guild& guild, const Send& send) {
    // The guild the role now belongs to, before the word that it was taken: the client's guild
    // window turns to the joined view on that word.
    ProtoNetWorkMessage::gs2c_get_league_info info;
    *info.mutable_league() = Info(guild, m_members.at(role));
    send(Id(GameCode::cmd_gs2c_get_league_info), info);
    ProtoNetWorkMessage::gs2c_apply_op_league accepted;
    accepted.set_type(1);
    accepted.set_player_id(role);
    send(Id(GameCode::cmd_gs2c_apply_op_league), accepted);
    ProtoNetWorkMessage::gs2c_agree_join_league joined;
    joined.set_league_id(guild.id);
    joined.set_league_name(guild.name);
    send(Id(GameCode::cmd_gs2c_agree_join_league), joined);
    if (m_moved)
        m_moved(role, guild.id);
}

void GuildServer::TellMembers(const Guild& guild, std::int64_t except, int id,
                              const google::protobuf::Message& message) {
    if (!m_tell)
        return;
    for (const std::int64_t member : guild.members)
        if (member != except)
            m_tell(member, id, message);
}

void GuildServer::TellApplication(const Guild& guild, std::int64_t applicant) {
    const auto found = m_store.FindRole(applicant);
    if (!m_tell || !found)
        return;
    ProtoNetWorkMessage::gs2c_notice_apply_league notice;
    ProtoNetWorkMessage::league_member* row = notice.mutable_apply();
    row->set_id(applicant);
    row->set_name(found->name);
    row->set_level(found->level);
    row->set_career(found->career);
    row->set_fight(PowerOf(applicant));
    row->set_role(kMember);
    row->set_online(-1);
    for (const std::int64_t member : guild.members) {
        const auto held = m_members.find(member);
        if (held != m_members.end() && (held->second.role == kLeader || held->second.role == kDeputy))
            m_tell(member, Id(GameCode::cmd_gs2c_notice_apply_league), notice);
    }
}

void GuildServer::Leave(std::int64_t role) {
    const auto member = m_members.find(role);
    if (member == m_members.end())
        return;
    if (const auto guild = m_guilds.find(member->second.guild); guild != m_guilds.end())
        std::erase(guild->second.members, role);
    m_members.erase(member);
    if (m_moved)
        m_moved(role, 0);
}

bool GuildServer::HandleMembers(std::int64_t role, int id, const std::string& body, const Send& send) {
    const auto member = m_members.find(role);
    Guild* own = member != m_members.end() ? &m_guilds.at(member->second.guild) : nullptr;
    const std::int32_t rank = own ? member->second.role : 0;
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_apply_league: {
            // A sample guild has no player to read the application: its leader takes the role at
            // once. A guild a role leads keeps the application for its leader.
            ProtoNetWorkMessage::c2gs_apply_league request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_apply_league reply;
            reply.set_league_id(request.league_id());
            reply.set_state(-1);
            const auto guild = m_guilds.find(request.league_id());
            if (guild != m_guilds.end() && !own && guild->second.camp != CampOf(role)) {
                // A guild of another camp takes no application: the row keeps its state.
                send(Id(GameCode::cmd_gs2c_apply_league), reply);
                Tip(kOtherCampApply, send);
                return true;
            }
            if (guild != m_guilds.end() && !own) {
                if (guild->second.leaderId == 0) {
                    if (Join(role, guild->second, kMember)) {
                        send(Id(GameCode::cmd_gs2c_apply_league), reply);
                        Welcome(role, guild->second, send);
                        return true;
                    }
                } else {
                    auto& applicants = m_people[guild->first].applicants;
                    if (std::find(applicants.begin(), applicants.end(), role) == applicants.end()) {
                        applicants.push_back(role);
                        TellApplication(guild->second, role);
                    }
                    reply.set_state(kApplied);
                }
            }
            send(Id(GameCode::cmd_gs2c_apply_league), reply);
            return true;
        }
        case GameCode::cmd_c2gs_open_apply_league: {
            ProtoNetWorkMessage::gs2c_open_apply_league reply;
            if (own && (rank == kLeader || rank == kDeputy)) {
                for (const std::int64_t applicant : m_people[own->id].applicants) {
                    const auto found = m_store.FindRole(applicant);
                    if (!found)
                        continue;
                    ProtoNetWorkMessage::league_member* row = reply.add_applys();
                    row->set_id(applicant);
                    row->set_name(found->name);
                    row->set_level(found->level);
                    row->set_career(found->career);
                    row->set_fight(PowerOf(applicant));
                    row->set_role(kMember);
                    row->set_online(-1);
                }
            }
            send(Id(GameCode::cmd_gs2c_open_apply_league), reply);
            return true;
        }
        case GameCode::cmd_c2gs_apply_op_league: {
            // 1 accept one, 2 accept all, 3 refuse one, 4 refuse all; the leader and deputy decide.
            ProtoNetWorkMessage::c2gs_apply_op_league request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_apply_op_league reply;
            reply.set_type(request.type());
            if (own && (rank == kLeader || rank == kDeputy)) {
                auto applicants = m_people[own->id].applicants;
                const bool all = request.type() == 2 || request.type() == 4;
                const bool accept = request.type() == 1 || request.type() == 2;
                for (const std::int64_t applicant : applicants) {
                    if (!all && applicant != request.player_id())
                        continue;
                    std::erase(m_people[own->id].applicants, applicant);
                    // The applicant hears of it on its own client, when it is in the world.
                    if (accept && Join(applicant, *own, kMember) && m_tell)
                        Welcome(applicant, *own,
                                [this, applicant](int replyId, const google::protobuf::Message& m) {
                                    m_tell(applicant, replyId, m);
                                });
                }
                reply.set_player_id(all ? 0 : request.player_id());
            }
            send(Id(GameCode::cmd_gs2c_apply_op_league), reply);
            return true;
        }
        case GameCode::cmd_c2gs_op_role_league: {
            // A refused operation is answered as a role change: the client asks for the members
            // again and shows them as they stand.
            ProtoNetWorkMessage::c2gs_op_role_league request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_op_role_league reply;
            reply.set_type(kSetRole);
            reply.set_role_id(request.role_id());
            const auto target = m_members.find(request.role_id());
            const bool inOwn = own && target != m_members.end() && target->second.guild == own->id &&
                               request.role_id() != role;
            // The members who stay hear of a change to the guild's people as the asker does; a
            // kicked member hears it was its own, and every member hears of the dissolution.
            std::vector<std::int64_t> told;
            bool refused = false;
            switch (request.type()) {
                case kSetRole:
                    if (inOwn && rank == kLeader &&
                        (request.role() == kDeputy || request.role() == kElder || request.role() == kMember))
                        target->second.role = request.role();
                    else
                        refused = inOwn;
                    if (!refused && inOwn)
                        told = own->members;
                    break;
                case kKick:
                    if (inOwn && (rank == kLeader || (rank == kDeputy && target->second.role > kDeputy))) {
                        told = own->members;
                        Leave(request.role_id());
                        reply.set_type(kKick);
                    } else {
                        refused = inOwn;
                    }
                    break;
                case kQuit:
                    if (own && rank != kLeader) {
                        Leave(role);
                        told = own->members;
                        reply.set_type(kQuit);
                        reply.set_role_id(role);
                    } else {
                        refused = own != nullptr;
                    }
                    break;
                case kDissolve:
                    if (own && rank == kLeader) {
                        const std::int64_t guildId = own->id;
                        told = own->members;
                        reply.set_type(kDissolve);
                        reply.set_role_id(role);
                        for (const std::int64_t m : told)
                            if (m != role && m_tell)
                                m_tell(m, Id(GameCode::cmd_gs2c_op_role_league), reply);
                        told.clear();
                        for (const std::int64_t m : std::vector<std::int64_t>(own->members)) {
                            m_members.erase(m);
                            if (m_moved)
                                m_moved(m, 0);
                        }
                        m_people.erase(guildId);
                        m_guilds.erase(guildId);
                    } else {
                        refused = own != nullptr;
                    }
                    break;
                default:
                    break;
            }
            if (refused)
                Tip(kNoRight, send);
            send(Id(GameCode::cmd_gs2c_op_role_league), reply);
            if (m_tell)
                for (const std::int64_t m : told)
                    if (m != role)
                        m_tell(m, Id(GameCode::cmd_gs2c_op_role_league), reply);
            return true;
        }
        case GameCode::cmd_c2gs_change_leader_league: {
            // Refused (not the leader, not a member of the guild): the leadership as it stands.
            ProtoNetWorkMessage::c2gs_change_leader_league request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_change_leader_league reply;
            if (own) {
                const auto target = m_members.find(request.role_id());
                if (rank == kLeader && target != m_members.end() && target->second.guild == own->id &&
                    request.role_id() != role) {
                    target->second.role = kLeader;
                    member->second.role = kMember;
                    own->leaderId = request.role_id();
                    if (const auto found = m_store.FindRole(request.role_id()))
                        own->leaderName = found->name;
                    reply.set_old_leader_id(role);
                } else {
                    reply.set_old_leader_id(own->leaderId);
                    if (rank != kLeader)
                        Tip(kNoRight, send);
                }
                reply.set_new_leader_id(own->leaderId);
                reply.set_new_leader_name(own->leaderName);
                reply.set_role(kLeader);
            }
            send(Id(GameCode::cmd_gs2c_change_leader_league), reply);
            // Every member reads the new leader, the new leader above all.
            if (own && reply.old_leader_id() == role)
                TellMembers(*own, role, Id(GameCode::cmd_gs2c_change_leader_league), reply);
            return true;
        }
        case GameCode::cmd_c2gs_announcement_league: {
            // No answer: the client shows its own text at once.
            ProtoNetWorkMessage::c2gs_announcement_league request;
            if (own && (rank == kLeader || rank == kDeputy) && request.ParseFromString(body))
                m_people[own->id].announcement = request.announcement().substr(0, 160);
            return true;
        }
        case GameCode::cmd_c2gs_manager_league:
            // The guild's look; no message answers it.
            return true;
        case GameCode::cmd_c2gs_copy_league: {
            // The guild copy of the guild's level opens for its fund; refused, the copy keeps its
            // state and the fund stays as the client holds it.
            ProtoNetWorkMessage::c2gs_copy_league request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_copy_league reply;
            reply.mutable_copy()->set_id(request.id());
            reply.set_fund(-1);
            if (own && request.id() >= 1 && request.id() <= own->level) {
                auto& state = m_people[own->id].copies[request.id()];
                const std::int32_t price = RowOf(request.id()).copyFund;
                if (state == 0 && (rank == kLeader || rank == kDeputy) && own->fund >= price) {
                    own->fund -= price;
                    state = 1;
                    reply.set_fund(own->fund);
                }
                reply.mutable_copy()->set_state(state);
            }
            send(Id(GameCode::cmd_gs2c_copy_league), reply);
            return true;
        }
        case GameCode::cmd_c2gs_pre_enter_league: {
            // A copy that is not open to the role (the game server leads it into an open one): the
            // entry is refused with the copy's state, which the client's page shows.
            ProtoNetWorkMessage::c2gs_pre_enter_league request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_copy_league reply;
            reply.mutable_copy()->set_id(request.id());
            reply.set_fund(-1);
            if (own)
                reply.mutable_copy()->set_state(m_people[own->id].copies[request.id()]);
            send(Id(GameCode::cmd_gs2c_copy_league), reply);
            return true;
        }
        case GameCode::cmd_c2gs_enter_league:
            // Sent without an entry asked for (the game server answers one that was): no damage done.
            send(Id(GameCode::cmd_gs2c_enter_league), ProtoNetWorkMessage::gs2c_enter_league{});
            return true;
        case GameCode::cmd_c2gs_level_up_league: {
            // The leader or deputy raises the level for the fund its row asks; refused, the level
            // as it is. The client offers the button on an empty fund too, so a short fund is told.
            ProtoNetWorkMessage::gs2c_level_up_league reply;
            if (own) {
                const LeagueRow& row = RowOf(own->level);
                const bool leads = rank == kLeader || rank == kDeputy;
                if (leads && own->level < kTopLevel && own->fund >= row.levelUpFund) {
                    own->fund -= row.levelUpFund;
                    ++own->level;
                } else if (leads && own->level < kTopLevel) {
                    Tip(kFundShort, send);
                }
                reply.set_level(own->level);
                reply.set_max_count(RowOf(own->level).maxCount);
                reply.set_fund(own->fund);
            }
            send(Id(GameCode::cmd_gs2c_level_up_league), reply);
            return true;
        }
        case GameCode::cmd_c2gs_league_invite: {
            // The invited role is asked on its own client; it joins only when it accepts.
            ProtoNetWorkMessage::c2gs_league_invite request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_league_invite reply;
            const std::int64_t invited = request.player_id();
            const auto found = invited != role ? m_store.FindRole(invited) : std::nullopt;
            if (!own || rank == kMember) {
                reply.set_ret_code(kInviteNotAllowed);
            } else if (!found) {
                reply.set_ret_code(kInviteNoRole);
            } else if (m_members.count(invited)) {
                reply.set_ret_code(kInviteTaken);
            } else if (CampOf(invited) != own->camp) {
                reply.set_ret_code(kInviteOtherCamp);
                Tip(kOtherCampInvite, send);
            } else {
                ProtoNetWorkMessage::gs2c_notice_league_invite notice;
                notice.set_league_id(own->id);
                if (const auto inviter = m_store.FindRole(role))
                    notice.set_invite_name(inviter->name);
                notice.set_league_name(own->name);
                if (m_tell && m_tell(invited, Id(GameCode::cmd_gs2c_notice_league_invite), notice)) {
                    m_invites[invited][own->id] = role;
                    reply.set_ret_code(kInviteSent);
                } else {
                    reply.set_ret_code(kInviteAway);
                }
            }
            send(Id(GameCode::cmd_gs2c_league_invite), reply);
            return true;
        }
        case GameCode::cmd_c2gs_op_league_invite: {
            // 1 accepts a guild's waiting invitation, 2 declines it; either way it is spent.
            ProtoNetWorkMessage::c2gs_op_league_invite request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_op_league_invite reply;
            const auto guild = m_guilds.find(request.league_id());
            auto waiting = m_invites.find(role);
            const bool invited =
                waiting != m_invites.end() && waiting->second.count(request.league_id()) != 0;
            if (invited) {
                waiting->second.erase(request.league_id());
                if (waiting->second.empty())
                    m_invites.erase(waiting);
            }
            bool joined = false;
            if (request.type() == 2)
                reply.set_ret_code(0);
            else if (guild == m_guilds.end() || !invited)
                reply.set_ret_code(kInviteGone);
            else if (own)
                reply.set_ret_code(kInviteHasGuild);
            else if (guild->second.camp != CampOf(role))
                reply.set_ret_code(kInviteCamp);
            else if ((joined = Join(role, guild->second, kMember)))
                reply.set_ret_code(0);
            else
                reply.set_ret_code(kInviteFull);
            send(Id(GameCode::cmd_gs2c_op_league_invite), reply);
            if (joined)
                Welcome(role, guild->second, send);
            return true;
        }
        case GameCode::cmd_c2gs_change_exchange_equip_level: {
            // The leader sets it; refused, the client is told the limit that stands, since it
            // shows its own value at once.
            ProtoNetWorkMessage::c2gs_change_exchange_equip_level request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_change_exchange_equip_level reply;
            const std::int32_t level = request.set_limit().equip_zhuansheng_lv();
            const bool ok = own && rank == kLeader && level >= 1 && level <= kMaxExchangeLevel;
            if (ok)
                m_people[own->id].exchangeLevel = level;
            reply.set_ret_code(ok ? 0 : kExchangeRefused);
            send(Id(GameCode::cmd_gs2c_change_exchange_equip_level), reply);
            if (own) {
                ProtoNetWorkMessage::gs2c_update_exchange_equip_info update;
                update.mutable_update_exchange_limit()->set_role_class(5);
                update.mutable_update_exchange_limit()->set_equip_zhuansheng_lv(
                    m_people[own->id].exchangeLevel);
                send(Id(GameCode::cmd_gs2c_update_exchange_equip_info), update);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
