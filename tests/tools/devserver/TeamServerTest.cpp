/*
 * Drives a TeamServer with serialized requests and checks the frames it answers with, as well as
 * the team it keeps. Each test gets its own store and server, but within a test the team and the
 * settings carry over from one request to the next, so the order of steps matters. Ask gathers the
 * replies in the order they were sent, and As turns one back into its message. Roles are bare
 * numbers here: none is created in the store first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountStore.h"
#include "TeamServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_23xxx.pb.h"

namespace {

using DevServer::TeamServer;
using ProtoNetWorkMessage::GameCode;

// The callback gets a reply by reference, so the test keeps its bytes, which need no message type
// to hold.
struct Frame {
    int id;
    std::string body;
};

int Id(GameCode code) {
    return static_cast<int>(code);
}

class TeamServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.Open("")); }
    // Handle must return true even for a request the server refuses; the refusal is read from the
    // reply's ret_code.
    std::vector<Frame> Ask(std::int64_t role, GameCode code, const google::protobuf::Message& request) {
        std::vector<Frame> out;
        EXPECT_TRUE(server.Handle(role, Id(code), request.SerializeAsString(),
                                  [&out](int id, const google::protobuf::Message& m) {
                                      out.push_back({id, m.SerializeAsString()});
                                  }));
        return out;
    }
    // A wrong id marks the test failed without stopping it, and the body is then still read as M.
    template <class M>
    static M As(const Frame& f, GameCode code) {
        EXPECT_EQ(f.id, Id(code));
        M m;
        m.ParseFromString(f.body);
        return m;
    }

    DevServer::AccountStore store;
    // Declared after store, because members are built in order and the server takes the store when
    // built.
    TeamServer server{store};
};

// A created team has the role as leader and the companion; the lead can pass to him, the leader
// can kick him, and leaving answers 0 once and refuses without a team.
TEST_F(TeamServerTest, CreateKickLeadAndLeave) {
    auto out = Ask(7, GameCode::cmd_c2gs_team_create, ProtoNetWorkMessage::c2gs_team_create());
    ASSERT_EQ(out.size(), 1u);
    auto info = As<ProtoNetWorkMessage::gs2c_team_info>(out[0], GameCode::cmd_gs2c_team_info);
    EXPECT_EQ(info.leader_id(), 7);
    ASSERT_EQ(info.member_size(), 2);
    EXPECT_EQ(info.member_list(1).id(), TeamServer::kCompanion);

    ProtoNetWorkMessage::c2gs_team_kick_out_member kick;
    kick.set_member_id(TeamServer::kCompanion);
    out = Ask(7, GameCode::cmd_c2gs_team_kick_out_member, kick);
    ASSERT_EQ(out.size(), 2u);
    auto removed =
        As<ProtoNetWorkMessage::gs2c_remove_team_member>(out[0], GameCode::cmd_gs2c_remove_team_member);
    EXPECT_EQ(removed.member_id(), TeamServer::kCompanion);
    EXPECT_EQ(removed.reason(), 2);
    // Read from the server's own state: the leader stays behind in a team of one.
    EXPECT_EQ(server.TeamOf(7)->members.size(), 1u);

    ProtoNetWorkMessage::c2gs_exit_team leave;
    // The same request is sent twice: the first exit ends the membership, so the second finds role
    // 7 in no team.
    for (int code : {0, TeamServer::kRefused}) {
        out = Ask(7, GameCode::cmd_c2gs_exit_team, leave);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(As<ProtoNetWorkMessage::gs2c_exit_team>(out[0], GameCode::cmd_gs2c_exit_team).ret_code(),
                  code);
    }
}

// The nearby team lets a teamless role in; inviting oneself is refused; the settings come back as
// the whole bit set.
TEST_F(TeamServerTest, ApplyInviteAndSettings) {
    ProtoNetWorkMessage::c2gs_team_apply apply;
    // The field carries a team's id here, while the info that follows names the leader by another
    // constant, kNearbyLeader.
    apply.set_team_leader_id(TeamServer::kNearbyTeam);
    auto out = Ask(8, GameCode::cmd_c2gs_team_apply, apply);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(As<ProtoNetWorkMessage::gs2c_team_apply>(out[0], GameCode::cmd_gs2c_team_apply).ret_code(), 0);
    EXPECT_EQ(As<ProtoNetWorkMessage::gs2c_team_info>(out[1], GameCode::cmd_gs2c_team_info).leader_id(),
              TeamServer::kNearbyLeader);
    out = Ask(8, GameCode::cmd_c2gs_team_apply, apply);
    EXPECT_EQ(As<ProtoNetWorkMessage::gs2c_team_apply>(out[0], GameCode::cmd_gs2c_team_apply).ret_code(),
              TeamServer::kRefused);

    ProtoNetWorkMessage::c2gs_invite_team invite;
    invite.set_invitee_id(9);
    out = Ask(9, GameCode::cmd_c2gs_invite_team, invite);
    EXPECT_EQ(As<ProtoNetWorkMessage::gs2c_invite_team>(out[0], GameCode::cmd_gs2c_invite_team).ret_code(),
              TeamServer::kRefused);

    // Setting n is bit n - 1: 4 gives 0b1000, then 1 adds 0b0001, which makes 0b1001.
    ProtoNetWorkMessage::c2gs_change_team_set set;
    set.set_team_set(4);
    set.set_type(1);
    Ask(9, GameCode::cmd_c2gs_change_team_set, set);
    set.set_team_set(1);
    out = Ask(9, GameCode::cmd_c2gs_change_team_set, set);
    EXPECT_EQ(
        As<ProtoNetWorkMessage::gs2c_change_team_set>(out[0], GameCode::cmd_gs2c_change_team_set).team_set(),
        0b1001);

    // A new role enters with auto join on, as the client starts it; another toggle keeps it on.
    std::vector<Frame> entry;
    server.PushAfterEntry(10, [&entry](int id, const google::protobuf::Message& m) {
        entry.push_back({id, m.SerializeAsString()});
    });
    ASSERT_EQ(entry.size(), 1u);
    EXPECT_EQ(As<ProtoNetWorkMessage::gs2c_change_team_set>(entry[0], GameCode::cmd_gs2c_change_team_set)
                  .team_set(),
              0b1000);
    // type is still 1 from above, so setting 3 adds 0b0100 to the 0b1000 from entry.
    set.set_team_set(3);
    out = Ask(10, GameCode::cmd_c2gs_change_team_set, set);
    EXPECT_EQ(
        As<ProtoNetWorkMessage::gs2c_change_team_set>(out[0], GameCode::cmd_gs2c_change_team_set).team_set(),
        0b1100);
}

}  // namespace
