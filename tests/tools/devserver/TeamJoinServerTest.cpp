#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountStore.h"
#include "TeamServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_23xxx.pb.h"

namespace team_join {
namespace {

using DevServer::TeamServer;
using ProtoNetWorkMessage::GameCode;

int Id(GameCode code) {
    return static_cast<int>(code);
}

// Joining another role's team, answering its invitation, and the players nearby.
class TeamJoinServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.Open("")); }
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

    DevServer::AccountStore store;
    TeamServer server{store};
};

TEST_F(TeamJoinServerTest, ARoleJoinsALeadersTeam_WhileItHasRoom_AndBothSeeIt) {
    Ask(7, GameCode::cmd_c2gs_team_create, ProtoNetWorkMessage::c2gs_team_create());
    ProtoNetWorkMessage::c2gs_join_team join;
    join.set_leader_id(7);
    const auto joined = Ask(8, GameCode::cmd_c2gs_join_team, join);
    EXPECT_EQ(joined.leader_id(), 7);
    EXPECT_EQ(joined.member_size(), 3);
    EXPECT_EQ(Ask(7, GameCode::cmd_c2gs_team_info, ProtoNetWorkMessage::c2gs_team_info()).member_size(), 3);

    ProtoNetWorkMessage::c2gs_accept_or_refuse_team_invite invite;
    invite.set_inviter_id(7);
    invite.set_is_accept(0);
    EXPECT_EQ(Ask(9, GameCode::cmd_c2gs_accept_or_refuse_team_invite, invite).member_size(), 0)
        << "a refused invitation leaves the role alone";
    invite.set_is_accept(1);
    EXPECT_EQ(Ask(9, GameCode::cmd_c2gs_accept_or_refuse_team_invite, invite).member_size(), 4);
    Ask(10, GameCode::cmd_c2gs_join_team, join);
    EXPECT_EQ(Ask(11, GameCode::cmd_c2gs_join_team, join).member_size(), 0) << "a team of five is full";
    join.set_leader_id(8);
    EXPECT_EQ(Ask(12, GameCode::cmd_c2gs_join_team, join).member_size(), 0) << "8 leads no team";
    EXPECT_EQ(Ask(7, GameCode::cmd_c2gs_aprove_or_refuse_join_team,
                  ProtoNetWorkMessage::c2gs_aprove_or_refuse_join_team())
                  .member_size(),
              5);
}

TEST_F(TeamJoinServerTest, TheNearbyList_HoldsThePlayersTheWorldNames) {
    server.SetNearby([](std::int64_t role) {
        return std::vector<TeamServer::Nearby>{{role + 1, "Wren", 12, 2, 2}};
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
    EXPECT_EQ(list.player_list(0).fight(), 12000);
}

}  // namespace
}  // namespace team_join
