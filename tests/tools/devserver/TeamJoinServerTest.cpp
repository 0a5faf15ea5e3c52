#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "AccountStore.h"
#include "TeamServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_23xxx.pb.h"

namespace team_join {
namespace {

using DevServer::TeamServer;
using ProtoNetWorkMessage::GameCode;

int Id(GameCode code) {
    return static_cast<int>(code);
}

// Joining another role's team, answering its invitation, and the players nearby. Every role is
// in the world: what the server tells another role is kept by role.
class TeamJoinServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store.Open(""));
        for (const char* name : {"Lead", "Ann", "Ben", "Cai", "Dov", "Eli"}) {
            DevServer::Role made;
            made.userId = 1;
            made.serverId = 1;
            made.name = name;
            const auto role = store.CreateRole(made);
            ASSERT_TRUE(role);
            roles.push_back(role->playerId);
        }
        server.SetTell([this](std::int64_t role, int id, const google::protobuf::Message& m) {
            told[role].emplace_back(id, m.SerializeAsString());
            return true;
        });
    }
    // The team the request leaves the role with, from its one team-info answer.
    ProtoNetWorkMessage::gs2c_team_info Ask(std::int64_t role, GameCode code,
                                            const google::protobuf::Message& request) {
        std::vector<std::string> infos;
        EXPECT_TRUE(server.Handle(role, Id(code), request.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      if (id == Id(GameCode::cmd_gs2c_team_info))
                                          infos.push_back(m.SerializeAsString());
                                  }));
        EXPECT_EQ(infos.size(), 1u);
        ProtoNetWorkMessage::gs2c_team_info info;
        if (!infos.empty())
            info.ParseFromString(infos.front());
        return info;
    }
    // The one reply of `reply` that the request drew, by its code.
    int Code(std::int64_t role, GameCode code, const google::protobuf::Message& request, GameCode reply) {
        int ret = -1;
        server.Handle(role, Id(code), request.SerializeAsString(),
                      [&](int id, const google::protobuf::Message& m) {
                          if (id == Id(reply)) {
                              ProtoNetWorkMessage::gs2c_team_invite_agree answer;  // id, then code
                              answer.ParseFromString(m.SerializeAsString());
                              ret = answer.ret_code();
                          }
                      });
        return ret;
    }
    int Members(std::int64_t role) {
        return Ask(role, GameCode::cmd_c2gs_team_info, ProtoNetWorkMessage::c2gs_team_info()).member_size();
    }
    void Invite(std::int64_t inviter, std::int64_t invitee) {
        ProtoNetWorkMessage::c2gs_invite_team invite;
        invite.set_invitee_id(invitee);
        server.Handle(inviter, Id(GameCode::cmd_c2gs_invite_team), invite.SerializeAsString(),
                      [](int, const google::protobuf::Message&) {});
    }
    // The names the role was told had refused its invitation, as floating lines.
    std::vector<std::string> RefusedBy(std::int64_t role) {
        std::vector<std::string> names;
        for (const auto& [id, body] : told[role]) {
            ProtoNetWorkMessage::gs2c_chat_system line;
            if (id == Id(GameCode::cmd_gs2c_chat_system) && line.ParseFromString(body)) {
                EXPECT_EQ(line.display_type(), 1);
                EXPECT_EQ(line.code(), 9710) << "{0}拒绝了你的组队邀请";
                names.push_back(line.args_size() == 1 ? line.args(0).common_str() : "?");
            }
        }
        return names;
    }
    int Told(std::int64_t role, GameCode code) {
        return static_cast<int>(std::count_if(told[role].begin(), told[role].end(),
                                              [&](const auto& t) { return t.first == Id(code); }));
    }

    DevServer::AccountStore store;
    TeamServer server{store};
    std::vector<std::int64_t> roles;
    std::map<std::int64_t, std::vector<std::pair<int, std::string>>> told;
};

// Asking to join a role's team is an application: the leader is told and decides; a scripted
// team's leader lets the player in at once. A team of five takes no one.
TEST_F(TeamJoinServerTest, JoiningALeadersTeam_IsTheLeadersToAccept) {
    const std::int64_t lead = roles[0], ann = roles[1];
    Ask(lead, GameCode::cmd_c2gs_team_create, ProtoNetWorkMessage::c2gs_team_create());
    ProtoNetWorkMessage::c2gs_join_team join;
    join.set_leader_id(lead);
    EXPECT_EQ(Ask(ann, GameCode::cmd_c2gs_join_team, join).member_size(), 0)
        << "not in before the leader says";
    EXPECT_EQ(Members(lead), 2) << "the leader and its companion";
    ASSERT_EQ(Told(lead, GameCode::cmd_gs2c_team_apply_add), 1) << "the leader is asked";
    ProtoNetWorkMessage::c2gs_team_apply_agree agree;
    agree.set_player_id(ann);
    EXPECT_EQ(Code(lead, GameCode::cmd_c2gs_team_apply_agree, agree, GameCode::cmd_gs2c_team_apply_agree), 0);
    EXPECT_EQ(Members(ann), 3);

    // By the team's id, as the lists carry it, the application reaches the same leader.
    ProtoNetWorkMessage::c2gs_team_apply apply;
    apply.set_team_leader_id(
        Ask(lead, GameCode::cmd_c2gs_team_info, ProtoNetWorkMessage::c2gs_team_info()).team_id());
    server.Handle(roles[2], Id(GameCode::cmd_c2gs_team_apply), apply.SerializeAsString(),
                  [](int, const google::protobuf::Message&) {});
    EXPECT_EQ(Told(lead, GameCode::cmd_gs2c_team_apply_add), 2);
    EXPECT_EQ(Members(roles[2]), 0);

    join.set_leader_id(ann);
    EXPECT_EQ(Ask(roles[3], GameCode::cmd_c2gs_join_team, join).member_size(), 0) << "Ann leads no team";
    EXPECT_EQ(Told(ann, GameCode::cmd_gs2c_team_apply_add), 0);
    join.set_leader_id(TeamServer::kNearbyLeader);
    EXPECT_EQ(Ask(roles[4], GameCode::cmd_c2gs_join_team, join).member_size(), 2)
        << "the scripted nearby team takes the player";
    EXPECT_EQ(Ask(lead, GameCode::cmd_c2gs_aprove_or_refuse_join_team,
                  ProtoNetWorkMessage::c2gs_aprove_or_refuse_join_team())
                  .member_size(),
              3);
}

// The leader's approval of a join request takes the applicant in, the oldest first where the
// request names none (the client never does); a refusal drops the application, which no later
// approval takes in.
TEST_F(TeamJoinServerTest, ApprovingAJoinRequest_JoinsTheApplicant_RefusingDropsIt) {
    const std::int64_t lead = roles[0], ann = roles[1], ben = roles[2], cai = roles[3];
    Ask(lead, GameCode::cmd_c2gs_team_create, ProtoNetWorkMessage::c2gs_team_create());
    ProtoNetWorkMessage::c2gs_join_team join;
    join.set_leader_id(lead);
    for (const std::int64_t applicant : {ann, ben, cai})
        Ask(applicant, GameCode::cmd_c2gs_join_team, join);
    ASSERT_EQ(Told(lead, GameCode::cmd_gs2c_team_apply_add), 3);
    ProtoNetWorkMessage::c2gs_aprove_or_refuse_join_team approve;
    approve.set_is_approve(1);
    const auto info = Ask(lead, GameCode::cmd_c2gs_aprove_or_refuse_join_team, approve);
    EXPECT_EQ(info.member_size(), 3) << "the leader, its companion and the first applicant";
    EXPECT_TRUE(std::any_of(info.member_list().begin(), info.member_list().end(),
                            [&](const auto& m) { return m.id() == ann; }));
    EXPECT_EQ(Members(ann), 3) << "the applicant is in the team";
    EXPECT_GE(Told(ann, GameCode::cmd_gs2c_team_info), 1) << "and told so";
    EXPECT_EQ(Members(ben), 0);

    ProtoNetWorkMessage::c2gs_aprove_or_refuse_join_team refuse;
    refuse.set_is_approve(0);
    EXPECT_EQ(Ask(lead, GameCode::cmd_c2gs_aprove_or_refuse_join_team, refuse).member_size(), 3);
    // Named, the application of the one named is answered: Cai, not Ben (whose was refused).
    approve.set_inviter_id(cai);
    EXPECT_EQ(Ask(lead, GameCode::cmd_c2gs_aprove_or_refuse_join_team, approve).member_size(), 4);
    EXPECT_EQ(Members(ben), 0) << "a refused application is gone";
    EXPECT_EQ(Members(cai), 4);
    approve.clear_inviter_id();
    EXPECT_EQ(Ask(lead, GameCode::cmd_c2gs_aprove_or_refuse_join_team, approve).member_size(), 4)
        << "no application left";
    EXPECT_EQ(Ask(ann, GameCode::cmd_c2gs_aprove_or_refuse_join_team, approve).member_size(), 4)
        << "a member who leads nothing changes nothing";
}

// Both answers to an invitation (23005 and 23028) need one the role holds; a refusal tells the
// inviter who turned it down, and the refusing player is not told that the invitation lapsed.
TEST_F(TeamJoinServerTest, AnInvitationIsAnsweredOnlyWhenHeld_ARefusalIsToldToTheInviter) {
    const std::int64_t lead = roles[0], ann = roles[1], ben = roles[2];
    ProtoNetWorkMessage::c2gs_accept_or_refuse_team_invite answer;
    answer.set_inviter_id(lead);
    answer.set_is_accept(1);
    EXPECT_EQ(Ask(ann, GameCode::cmd_c2gs_accept_or_refuse_team_invite, answer).member_size(), 0)
        << "no invitation waits";
    EXPECT_EQ(Members(lead), 0) << "and the inviter founds nothing";

    Invite(lead, ann);
    answer.set_is_accept(0);
    EXPECT_EQ(Ask(ann, GameCode::cmd_c2gs_accept_or_refuse_team_invite, answer).member_size(), 0);
    EXPECT_EQ(RefusedBy(lead), std::vector<std::string>{"Ann"});
    answer.set_is_accept(1);
    EXPECT_EQ(Ask(ann, GameCode::cmd_c2gs_accept_or_refuse_team_invite, answer).member_size(), 0)
        << "a refused invitation is spent";

    Invite(lead, ann);
    EXPECT_EQ(Ask(ann, GameCode::cmd_c2gs_accept_or_refuse_team_invite, answer).member_size(), 3)
        << "accepted: the inviter's new team, its companion and Ann";

    ProtoNetWorkMessage::c2gs_team_invite_agree agree;
    agree.set_team_leader_id(lead);
    agree.set_type(1);
    EXPECT_EQ(Code(ben, GameCode::cmd_c2gs_team_invite_agree, agree, GameCode::cmd_gs2c_team_invite_agree), 1)
        << "no invitation waits";
    Invite(lead, ben);
    EXPECT_EQ(Code(ben, GameCode::cmd_c2gs_team_invite_agree, agree, GameCode::cmd_gs2c_team_invite_agree), 0)
        << "a refusal done is not shown as a lapsed invitation";
    EXPECT_EQ(RefusedBy(lead), (std::vector<std::string>{"Ann", "Ben"}));
    EXPECT_EQ(Members(ben), 0);
    Invite(lead, ben);
    agree.set_type(0);
    EXPECT_EQ(Code(ben, GameCode::cmd_c2gs_team_invite_agree, agree, GameCode::cmd_gs2c_team_invite_agree),
              0);
    EXPECT_EQ(Members(lead), 4);
}

TEST_F(TeamJoinServerTest, TheNearbyList_HoldsThePlayersTheWorldNames) {
    server.SetNearby([](std::int64_t role) {
        return std::vector<TeamServer::Nearby>{{role + 1, "Wren", 12, 2, 2}};
    });
    // Each one's own fighting capacity, not a figure made of its level.
    server.SetPower([](std::int64_t role, int career, int level) {
        return role == 8 && career == 2 && level == 12 ? 3456 : -1;
    });
    std::vector<std::string> bodies;
    ASSERT_TRUE(server.Handle(7, Id(GameCode::cmd_c2gs_team_player_list_nearby), {},
                              [&](int id, const google::protobuf::Message& m) {
                                  EXPECT_EQ(id, Id(GameCode::cmd_gs2c_team_player_list_nearby));
                                  bodies.push_back(m.SerializeAsString());
                              }));
    ASSERT_EQ(bodies.size(), 1u);
    ProtoNetWorkMessage::gs2c_team_player_list_nearby list;
    ASSERT_TRUE(list.ParseFromString(bodies[0]));
    ASSERT_EQ(list.player_list_size(), 1);
    EXPECT_EQ(list.player_list(0).name(), "Wren");
    EXPECT_EQ(list.player_list(0).level(), 12);
    EXPECT_EQ(list.player_list(0).fight(), 3456);
}

}  // namespace
}  // namespace team_join
