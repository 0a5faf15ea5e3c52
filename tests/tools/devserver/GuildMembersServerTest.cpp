/*
 * Drives a guild server in process, with request frames handed to it as serialized protobuf and
 * its answers caught by callbacks. Each test starts from a freshly set up store with three roles,
 * founds or joins a guild through the same messages a client sends, then checks the replies, the
 * pushes and the state left behind. Replies to the asking role arrive through the callback given
 * with the request, while frames for other roles arrive through the SetTell hook. Hooks for power,
 * moves, deposits and grants stand in for the rest of the server, and a test installs them before
 * the requests that depend on them. Most requests go through Ask, which looks at one reply id;
 * tests that care about frame order or about extra frames call Handle themselves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AccountStore.h"
#include "GuildServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace guild_members {
namespace {

using DevServer::GuildServer;
using ProtoNetWorkMessage::GameCode;

// Handle and its callbacks carry plain int ids, while the protocol names them by enum, so each id
// passes through this cast before it is sent or compared.
int Code(GameCode c) {
    return static_cast<int>(c);
}

// The guild's people on the local server: applications, ranks, the leadership, the level-up, the
// copies and invitations, with what a refused request is answered.
class GuildMembersServerTest : public ::testing::Test {
protected:
    // The order of the names fixes the indexes the tests use: roles[0] is Lead, roles[1] Ann,
    // roles[2] Ben. Tests also compare these names in replies, so a new role belongs at the end of
    // the list. The player ids come from the store and are not assumed to have particular values.
    void SetUp() override {
        ASSERT_TRUE(store.Open(""));
        for (const char* name : {"Lead", "Ann", "Ben"}) {
            DevServer::Role role;
            role.userId = 1;
            role.serverId = 1;
            role.name = name;
            const auto made = store.CreateRole(role);
            ASSERT_TRUE(made);
            roles.push_back(made->playerId);
        }
    }
    // The one reply of `reply` that the request drew.
    template <class M>
    M Ask(std::int64_t role, GameCode request, const google::protobuf::Message& body, GameCode reply) {
        // Frames with other ids are dropped without complaint, so a test that uses this learns
        // nothing about extra pushes. The bodies are collected rather than overwritten so that a
        // reply sent twice is noticed.
        std::vector<std::string> bodies;
        EXPECT_TRUE(guilds.Handle(role, Code(request), body.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      if (id == Code(reply))
                                          bodies.push_back(m.SerializeAsString());
                                  }));
        // Without a reply the message stays default, so the caller reads zeros and empty strings
        // instead of crashing. A value expected to be 0 therefore proves something only together
        // with the count check below.
        M out;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns a message.
        EXPECT_EQ(bodies.size(), 1u) << "request " << Code(request);
        if (!bodies.empty())
            out.ParseFromString(bodies.front());
        return out;
    }
    // Returns the new guild's id, or 0 if the reply carries no league. The name is fixed, so two
    // founders in one test give two guilds called Keepers that only their ids tell apart.
    std::int64_t Found(std::int64_t leader) {
        ProtoNetWorkMessage::c2gs_create_league create;
        create.set_name("Keepers");
        return Ask<ProtoNetWorkMessage::gs2c_create_league>(leader, GameCode::cmd_c2gs_create_league, create,
                                                            GameCode::cmd_gs2c_create_league)
            .league()
            .league_id();
    }
    // State 1 means the application is waiting. State -1 covers a refusal but also a sample guild
    // that took the role at once, so a caller that needs to know which must ask IsMember as well.
    ProtoNetWorkMessage::gs2c_apply_league Apply(std::int64_t role, std::int64_t guild) {
        ProtoNetWorkMessage::c2gs_apply_league apply;
        apply.set_league_id(guild);
        return Ask<ProtoNetWorkMessage::gs2c_apply_league>(role, GameCode::cmd_c2gs_apply_league, apply,
                                                           GameCode::cmd_gs2c_apply_league);
    }
    // The types used here are 1 to appoint the target to a rank, 2 to kick it, 3 to leave and 5,
    // which ends the leader's own membership. Only type 1 needs the rank. A refused request is
    // answered with type 1 whatever type was asked, so for kicks and departures the echoed type
    // tells success from refusal.
    ProtoNetWorkMessage::gs2c_op_role_league OpRole(std::int64_t role, int type, std::int64_t target,
                                                    int rank = 0) {
        ProtoNetWorkMessage::c2gs_op_role_league op;
        op.set_type(type);
        op.set_role(rank);
        op.set_role_id(target);
        return Ask<ProtoNetWorkMessage::gs2c_op_role_league>(role, GameCode::cmd_c2gs_op_role_league, op,
                                                             GameCode::cmd_gs2c_op_role_league);
    }
    // Counts the list as the given role is shown it, so the role passed should belong to the guild
    // being counted.
    int MemberCount(std::int64_t role) {
        return Ask<ProtoNetWorkMessage::gs2c_get_league_member>(role, GameCode::cmd_c2gs_get_league_member,
                                                                ProtoNetWorkMessage::c2gs_get_league_member(),
                                                                GameCode::cmd_gs2c_get_league_member)
            .members_size();
    }

    // Must stay declared before guilds, which is built from it: members are constructed in order
    // of declaration and destroyed in reverse. It is opened only in SetUp, after guilds has been
    // constructed.
    DevServer::AccountStore store;
    GuildServer guilds{store};
    std::vector<std::int64_t> roles;
};

// Two ways into a guild: guild 1 is one of the server's sample guilds and admits Ann within the
// same request, while the guild Lead founds holds Ben's application until Lead accepts it.
TEST_F(GuildMembersServerTest, ASampleGuildTakesTheApplicantAtOnce_AGuildWithALeaderKeepsTheApplication) {
    const std::int64_t ann = roles[1];
    std::vector<int> ids;
    ProtoNetWorkMessage::c2gs_apply_league apply;
    apply.set_league_id(1);
    // Handle is called directly because the order of all the frames is what matters here, and Ask
    // would keep only one of them.
    guilds.Handle(ann, Code(GameCode::cmd_c2gs_apply_league), apply.SerializeAsString(),
                  [&](int id, const google::protobuf::Message&) { ids.push_back(id); });
    // The guild's info comes before the word that the role was taken, so the client shows it.
    EXPECT_EQ(ids,
              (std::vector<int>{
                  Code(GameCode::cmd_gs2c_apply_league), Code(GameCode::cmd_gs2c_get_league_info),
                  Code(GameCode::cmd_gs2c_apply_op_league), Code(GameCode::cmd_gs2c_agree_join_league)}));
    EXPECT_TRUE(guilds.IsMember(ann));
    EXPECT_EQ(Apply(ann, 2).state(), -1) << "a member applies nowhere";
    EXPECT_EQ(Apply(roles[2], 999).state(), -1) << "no such guild";

    const std::int64_t lead = roles[0], ben = roles[2];
    // Ben applies here and not Ann, since she already belongs to guild 1 and would be refused.
    const std::int64_t keepers = Found(lead);
    // State 1 together with no membership shows that the application is only waiting; the leader's
    // list below must then hold exactly this one.
    EXPECT_EQ(Apply(ben, keepers).state(), 1);
    EXPECT_FALSE(guilds.IsMember(ben));
    auto applicants = Ask<ProtoNetWorkMessage::gs2c_open_apply_league>(
        lead, GameCode::cmd_c2gs_open_apply_league, ProtoNetWorkMessage::c2gs_open_apply_league(),
        GameCode::cmd_gs2c_open_apply_league);
    ASSERT_EQ(applicants.applys_size(), 1);
    EXPECT_EQ(applicants.applys(0).name(), "Ben");
    ProtoNetWorkMessage::c2gs_apply_op_league accept;
    // Type 1 accepts the single role named by player_id; type 2, used in later tests, accepts
    // everyone waiting and needs no id.
    accept.set_type(1);
    accept.set_player_id(ben);
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_apply_op_league>(lead, GameCode::cmd_c2gs_apply_op_league, accept,
                                                             GameCode::cmd_gs2c_apply_op_league)
                  .player_id(),
              ben);
    EXPECT_TRUE(guilds.IsMember(ben));
    EXPECT_EQ(MemberCount(lead), 2);
    // A member just taken holds the lowest post (6), not one a leader appoints to (2 or 5).
    const auto members = Ask<ProtoNetWorkMessage::gs2c_get_league_member>(
        lead, GameCode::cmd_c2gs_get_league_member, ProtoNetWorkMessage::c2gs_get_league_member(),
        GameCode::cmd_gs2c_get_league_member);
    // Keyed by name so that the comparison does not depend on the order in which the members are
    // listed.
    std::map<std::string, int> posts;
    for (const auto& m : members.members())
        posts[m.name()] = m.role();
    EXPECT_EQ(posts, (std::map<std::string, int>{{"Lead", 1}, {"Ben", 6}}));
}

// The guild's fighting capacity is its members' sum, each member's as its own client reads it,
// read afresh: it follows a member joining, growing and leaving. The member list and the
// applicants show each one's own.
TEST_F(GuildMembersServerTest, TheGuildsCapacity_IsItsMembersSum_AsTheyJoinGrowAndLeave) {
    const std::int64_t lead = roles[0], ann = roles[1], ben = roles[2];
    // The hook holds this map by reference, so changing an entry later changes what the server
    // reads. A lookup of any other role would add it with 0, and the comparison with the member
    // list would then fail on the extra entry.
    std::map<std::int64_t, int> power{{lead, 1200}, {ann, 800}, {ben, 450}};
    guilds.SetPower([&](std::int64_t role, int, int) { return power[role]; });
    // Asks anew on each call, so every check below sees the capacity at that moment. Lead does the
    // asking because it stays in the guild throughout.
    const auto info = [&] {
        return Ask<ProtoNetWorkMessage::gs2c_get_league_info>(lead, GameCode::cmd_c2gs_get_league_info,
                                                              ProtoNetWorkMessage::c2gs_get_league_info(),
                                                              GameCode::cmd_gs2c_get_league_info)
            .league()
            .fight();
    };
    const std::int64_t keepers = Found(lead);
    // The founder alone counts so far: 1200. Applicants must not add to the sum until they are
    // accepted.
    EXPECT_EQ(info(), 1200);
    Apply(ann, keepers);
    Apply(ben, keepers);
    const auto applicants = Ask<ProtoNetWorkMessage::gs2c_open_apply_league>(
        lead, GameCode::cmd_c2gs_open_apply_league, ProtoNetWorkMessage::c2gs_open_apply_league(),
        GameCode::cmd_gs2c_open_apply_league);
    ASSERT_EQ(applicants.applys_size(), 2);
    // The sum, 1250, is compared so that the order of the two applicants does not matter.
    EXPECT_EQ(applicants.applys(0).fight() + applicants.applys(1).fight(), 800 + 450);
    ProtoNetWorkMessage::c2gs_apply_op_league one;
    one.set_type(1);
    one.set_player_id(ann);
    Ask<ProtoNetWorkMessage::gs2c_apply_op_league>(lead, GameCode::cmd_c2gs_apply_op_league, one,
                                                   GameCode::cmd_gs2c_apply_op_league);
    EXPECT_EQ(info(), 1200 + 800) << "two members";
    one.set_player_id(ben);
    Ask<ProtoNetWorkMessage::gs2c_apply_op_league>(lead, GameCode::cmd_c2gs_apply_op_league, one,
                                                   GameCode::cmd_gs2c_apply_op_league);
    EXPECT_EQ(info(), 1200 + 800 + 450);
    const auto members = Ask<ProtoNetWorkMessage::gs2c_get_league_member>(
        lead, GameCode::cmd_c2gs_get_league_member, ProtoNetWorkMessage::c2gs_get_league_member(),
        GameCode::cmd_gs2c_get_league_member);
    std::map<std::int64_t, int> shown;
    for (const auto& member : members.members())
        shown[member.id()] = member.fight();
    // The whole map is compared, so a missing member, an extra one or a wrong power each fails the
    // test.
    EXPECT_EQ(shown, power);
    // No guild request goes between the change and the next check, so a sum kept from an earlier
    // answer would still read 2450 instead of 3650.
    power[ann] = 2000;
    EXPECT_EQ(info(), 1200 + 2000 + 450) << "a member grown";
    // Kicking Ben takes his 450 away: 3650 becomes 3200.
    OpRole(lead, 2, ben);
    EXPECT_EQ(info(), 1200 + 2000) << "a member kicked";
}

// Follows one guild from founding to its last member. The steps build on each other: Ann must be
// deputy before she can kick, and Lead must hand over the leadership before it can leave.
TEST_F(GuildMembersServerTest, RanksKicksLeavingAndTheLeadership_RefusedOnesChangeNothing) {
    const std::int64_t lead = roles[0], ann = roles[1], ben = roles[2];
    // The guild each role is told it now belongs to (0: none).
    std::vector<std::pair<std::int64_t, std::int64_t>> ids;
    // Records each move in the order it is reported. The vector is cleared between stages, so each
    // comparison also proves that nothing else in that stage moved a role.
    guilds.SetMoved([&ids](std::int64_t role, std::int64_t guild) { ids.emplace_back(role, guild); });
    // Those taken hear of it on their own clients, in the world.
    guilds.SetTell([](std::int64_t, int, const google::protobuf::Message&) { return true; });
    const std::int64_t keepers = Found(lead);
    EXPECT_EQ(ids, (std::vector<std::pair<std::int64_t, std::int64_t>>{{lead, keepers}})) << "the founder";
    ids.clear();
    Apply(ann, keepers);
    Apply(ben, keepers);
    ProtoNetWorkMessage::c2gs_apply_op_league all;
    all.set_type(2);
    Ask<ProtoNetWorkMessage::gs2c_apply_op_league>(lead, GameCode::cmd_c2gs_apply_op_league, all,
                                                   GameCode::cmd_gs2c_apply_op_league);
    ASSERT_EQ(MemberCount(lead), 3);
    // Accepting everyone at once reports one move for each role, in the order in which they
    // applied.
    EXPECT_EQ(ids, (std::vector<std::pair<std::int64_t, std::int64_t>>{{ann, keepers}, {ben, keepers}}))
        << "each one taken hears its guild";
    ids.clear();

    // Ann is still a plain member here. The answer's type 1 instead of 2 marks the refusal, and
    // the unchanged count confirms it.
    EXPECT_EQ(OpRole(ann, 2, ben).type(), 1) << "a member kicks no one";
    EXPECT_EQ(MemberCount(lead), 3);
    EXPECT_EQ(OpRole(lead, 3, 0).type(), 1) << "the leader does not walk out of the guild";
    // Rank 2 makes Ann deputy. A refusal would also answer type 1, so the proof of the appointment
    // is that the kick refused above succeeds on the next line.
    EXPECT_EQ(OpRole(lead, 1, ann, 2).type(), 1);
    const auto kicked = OpRole(ann, 2, ben);  // the deputy kicks a member
    EXPECT_EQ(kicked.type(), 2);
    EXPECT_EQ(kicked.role_id(), ben);
    EXPECT_FALSE(guilds.IsMember(ben));
    // The list was cleared before the refused requests, so this single entry shows that neither
    // they nor the appointment reported a move.
    EXPECT_EQ(ids, (std::vector<std::pair<std::int64_t, std::int64_t>>{{ben, 0}})) << "the kicked has none";

    ProtoNetWorkMessage::c2gs_change_leader_league change;
    change.set_role_id(ann);
    const auto refused = Ask<ProtoNetWorkMessage::gs2c_change_leader_league>(
        ann, GameCode::cmd_c2gs_change_leader_league, change, GameCode::cmd_gs2c_change_leader_league);
    // A refusal still names the leader who stands, so the client can show the right one without a
    // separate error code.
    EXPECT_EQ(refused.new_leader_id(), lead) << "only the leader hands the leadership on";
    const auto changed = Ask<ProtoNetWorkMessage::gs2c_change_leader_league>(
        lead, GameCode::cmd_c2gs_change_leader_league, change, GameCode::cmd_gs2c_change_leader_league);
    EXPECT_EQ(changed.new_leader_id(), ann);
    EXPECT_EQ(changed.new_leader_name(), "Ann");
    EXPECT_EQ(changed.old_leader_id(), lead);

    // The same request was refused while this role led the guild. It passes now only because Ann
    // has taken over the leadership.
    const auto left = OpRole(lead, 3, 0);
    EXPECT_EQ(left.type(), 3);
    EXPECT_EQ(left.role_id(), lead);
    // Ann is the leader and the only member left, and type 5 leaves her without a guild.
    EXPECT_EQ(OpRole(ann, 5, 0).type(), 5);
    EXPECT_FALSE(guilds.IsMember(ann));
}

// Runs the same two requests with a short fund and again after gifts, so each refusal is followed
// by its success on the same guild.
TEST_F(GuildMembersServerTest, TheLevelUpAndTheCopyCostFund_WithoutItTheStateStands) {
    const std::int64_t lead = roles[0];
    Found(lead);
    const auto poor = Ask<ProtoNetWorkMessage::gs2c_level_up_league>(
        lead, GameCode::cmd_c2gs_level_up_league, ProtoNetWorkMessage::c2gs_level_up_league(),
        GameCode::cmd_gs2c_level_up_league);
    // A refused level-up answers with the level and member limit that stand, not with an error.
    EXPECT_EQ(poor.level(), 1);
    EXPECT_EQ(poor.max_count(), 30);
    ProtoNetWorkMessage::c2gs_copy_league copy;
    copy.set_id(1);
    auto shut = Ask<ProtoNetWorkMessage::gs2c_copy_league>(lead, GameCode::cmd_c2gs_copy_league, copy,
                                                           GameCode::cmd_gs2c_copy_league);
    // State 0 with a fund of -1 marks the refusal. The -1 cannot be mistaken for an emptied fund,
    // which a paid copy reports as 0 further down.
    EXPECT_EQ(shut.copy().state(), 0);
    EXPECT_EQ(shut.fund(), -1);
    ProtoNetWorkMessage::c2gs_devote_league give;
    give.set_type(3);
    // Three gifts cover both the level-up and the copy. The figures of this test and the next fit
    // a gift of 2000 and a level price of 1000 from an empty fund: 3 * 2000 - 1000 = 5000.
    for (int i = 0; i < 3; ++i)
        guilds.Handle(lead, Code(GameCode::cmd_c2gs_devote_league), give.SerializeAsString(),
                      [](int, const google::protobuf::Message&) {});
    const auto raised = Ask<ProtoNetWorkMessage::gs2c_level_up_league>(
        lead, GameCode::cmd_c2gs_level_up_league, ProtoNetWorkMessage::c2gs_level_up_league(),
        GameCode::cmd_gs2c_level_up_league);
    EXPECT_EQ(raised.level(), 2);
    EXPECT_EQ(raised.max_count(), 40);
    EXPECT_EQ(raised.fund(), 5000);
    const auto open = Ask<ProtoNetWorkMessage::gs2c_copy_league>(lead, GameCode::cmd_c2gs_copy_league, copy,
                                                                 GameCode::cmd_gs2c_copy_league);
    EXPECT_EQ(open.copy().state(), 1);
    // Opening the copy takes the whole 5000 left by the level-up, so a change to the size of a
    // gift or to either price shifts this figure.
    EXPECT_EQ(open.fund(), 0);
}

// The client offers the level-up to the leader and the deputy alike: the deputy's raise is paid
// as the leader's; a fund short of the row is told in words, a plain member is not answered so.
TEST_F(GuildMembersServerTest, TheDeputyRaisesTheLevel_AShortFundIsToldInWords) {
    const std::int64_t lead = roles[0], ann = roles[1];
    const std::int64_t keepers = Found(lead);
    Apply(ann, keepers);
    ProtoNetWorkMessage::c2gs_apply_op_league all;
    all.set_type(2);
    Ask<ProtoNetWorkMessage::gs2c_apply_op_league>(lead, GameCode::cmd_c2gs_apply_op_league, all,
                                                   GameCode::cmd_gs2c_apply_op_league);
    // Rank 2 is the deputy's post. Without it Ann would be a plain member and her requests below
    // would be refused for that reason and not for the fund.
    OpRole(lead, 1, ann, 2);
    // Collects two kinds of frame from one request: the level-up reply and the text ids of any
    // system chat line. Ask would drop the second. Ids are appended to lines, so the caller clears
    // it between requests.
    const auto levelUp = [&](std::int64_t role, std::vector<int>& lines) {
        ProtoNetWorkMessage::gs2c_level_up_league reply;
        guilds.Handle(role, Code(GameCode::cmd_c2gs_level_up_league),
                      ProtoNetWorkMessage::c2gs_level_up_league().SerializeAsString(),
                      [&](int id, const google::protobuf::Message& m) {
                          if (id == Code(GameCode::cmd_gs2c_level_up_league))
                              reply.ParseFromString(m.SerializeAsString());
                          if (id == Code(GameCode::cmd_gs2c_chat_system)) {
                              ProtoNetWorkMessage::gs2c_chat_system line;
                              line.ParseFromString(m.SerializeAsString());
                              for (const auto& arg : line.args())
                                  lines.push_back(arg.language_id());
                          }
                      });
        return reply;
    };
    std::vector<int> lines;
    // Ann gets the standing level and, beside it, exactly one line of text giving the reason.
    EXPECT_EQ(levelUp(ann, lines).level(), 1);
    EXPECT_EQ(lines, std::vector<int>{901702}) << "行会资金不足";
    ProtoNetWorkMessage::c2gs_devote_league give;
    give.set_type(3);
    guilds.Handle(lead, Code(GameCode::cmd_c2gs_devote_league), give.SerializeAsString(),
                  [](int, const google::protobuf::Message&) {});
    lines.clear();
    const auto raised = levelUp(ann, lines);
    EXPECT_EQ(raised.level(), 2) << "the deputy's raise";
    // One gift of 2000 less the price of 1000, which is the same price as when the leader raises
    // the level.
    EXPECT_EQ(raised.fund(), 1000);
    EXPECT_TRUE(lines.empty());
}

// Covers each answer to an invitation and what it leaves behind: a refusal uses the invitation up,
// one that cannot be delivered is not kept, and a new one may follow a refusal.
TEST_F(GuildMembersServerTest, Invitations_AskTheInvitedRole_OnlyItsAcceptanceJoins) {
    const std::int64_t lead = roles[0], ann = roles[1], ben = roles[2];
    // Roles in this set have no client the server can reach; the hook below returns false for
    // them.
    std::set<std::int64_t> away{ben};
    std::vector<std::pair<std::int64_t, int>> told;
    ProtoNetWorkMessage::gs2c_notice_league_invite notice;
    // The returned flag tells the server whether the message reached the role. Only delivered
    // messages are recorded, and notice keeps the latest invitation.
    guilds.SetTell([&](std::int64_t role, int id, const google::protobuf::Message& m) {
        if (away.count(role))
            return false;
        told.emplace_back(role, id);
        if (id == Code(GameCode::cmd_gs2c_notice_league_invite))
            notice.ParseFromString(m.SerializeAsString());
        return true;
    });
    const std::int64_t keepers = Found(lead);
    const auto invite = [&](std::int64_t from, std::int64_t to) {
        ProtoNetWorkMessage::c2gs_league_invite request;
        request.set_player_id(to);
        return Ask<ProtoNetWorkMessage::gs2c_league_invite>(from, GameCode::cmd_c2gs_league_invite, request,
                                                            GameCode::cmd_gs2c_league_invite)
            .ret_code();
    };
    // Type 1 accepts and type 2 declines. The code is 0 when the answer is taken and 1 when no
    // invitation from that guild is waiting.
    const auto answer = [&](std::int64_t role, int type, std::int64_t guild) {
        ProtoNetWorkMessage::c2gs_op_league_invite op;
        op.set_type(type);
        op.set_league_id(guild);
        return Ask<ProtoNetWorkMessage::gs2c_op_league_invite>(role, GameCode::cmd_c2gs_op_league_invite, op,
                                                               GameCode::cmd_gs2c_op_league_invite)
            .ret_code();
    };

    EXPECT_EQ(invite(lead, ann), GuildServer::kInviteSent);
    EXPECT_FALSE(guilds.IsMember(ann)) << "an invitation is a question, not a joining";
    ASSERT_EQ(
        told,
        (std::vector<std::pair<std::int64_t, int>>{{ann, Code(GameCode::cmd_gs2c_notice_league_invite)}}));
    EXPECT_EQ(notice.league_id(), keepers);
    EXPECT_EQ(notice.invite_name(), "Lead");
    EXPECT_EQ(notice.league_name(), "Keepers");
    // Declining is itself a valid answer, hence 0. It uses up the invitation, so the acceptance
    // that follows finds none.
    EXPECT_EQ(answer(ann, 2, keepers), 0);
    EXPECT_FALSE(guilds.IsMember(ann));
    EXPECT_EQ(answer(ann, 1, keepers), 1) << "a refused invitation is spent";

    EXPECT_EQ(invite(lead, ben), GuildServer::kInviteAway) << "no client to ask";
    // Ben could not be reached, so no invitation was stored for him and he cannot accept one he
    // was never shown.
    EXPECT_EQ(answer(ben, 1, keepers), 1) << "no invitation, no joining";
    EXPECT_FALSE(guilds.IsMember(ben));
    EXPECT_EQ(invite(ben, ann), GuildServer::kInviteNotAllowed) << "a role without a guild invites no one";
    EXPECT_EQ(invite(lead, 424242), GuildServer::kInviteNoRole);

    told.clear();
    // Having declined once does not bar Ann from being asked again.
    EXPECT_EQ(invite(lead, ann), GuildServer::kInviteSent);
    std::vector<int> ids;
    ProtoNetWorkMessage::c2gs_op_league_invite accept;
    accept.set_type(1);
    accept.set_league_id(keepers);
    guilds.Handle(ann, Code(GameCode::cmd_c2gs_op_league_invite), accept.SerializeAsString(),
                  [&](int id, const google::protobuf::Message&) { ids.push_back(id); });
    EXPECT_TRUE(guilds.IsMember(ann));
    // After the direct reply come the same three frames, in the same order, as when a sample guild
    // takes an applicant.
    EXPECT_EQ(ids,
              (std::vector<int>{
                  Code(GameCode::cmd_gs2c_op_league_invite), Code(GameCode::cmd_gs2c_get_league_info),
                  Code(GameCode::cmd_gs2c_apply_op_league), Code(GameCode::cmd_gs2c_agree_join_league)}));
    // Ann is now a member, so she is refused before any question is sent to her.
    EXPECT_EQ(invite(lead, ann), GuildServer::kInviteTaken);
    EXPECT_EQ(answer(ann, 1, 999), 1) << "the guild is gone";
}

// A role stands in a camp: the first until it chooses, its guild's once it has one, and a guild
// keeps its founder's. Across camps an application is refused (the row keeps its state, and the
// player reads why), an invitation is not sent (the leader reads why), and a waiting invitation is
// not taken up.
TEST_F(GuildMembersServerTest, Camps_AGuildOfAnotherCampIsNeitherAppliedToNorJoined) {
    const std::int64_t lead = roles[0], ann = roles[1], ben = roles[2];
    // Ids of two of the server's sample guilds, one in each camp. The test rests on those guilds
    // keeping their camps.
    constexpr std::int64_t kSecondCampSample = 4, kFirstCampSample = 2;
    guilds.SetTell([](std::int64_t, int, const google::protobuf::Message&) { return true; });
    // Reads the camp through the property message that the client is given, so the checks cover
    // what a player would see.
    const auto camp = [&](std::int64_t role) {
        ProtoNetWorkMessage::gs2c_player_property property;
        guilds.FillProperty(role, property);
        return property.camp_id();
    };
    // The floating lines a request drew, by their reason.
    const auto tips = [&](std::int64_t role, GameCode request, const google::protobuf::Message& body) {
        // A line that is not of display type 1 or does not carry exactly one argument is entered
        // as -1, so a wrongly built tip fails the comparison instead of being skipped.
        std::vector<int> reasons;
        guilds.Handle(
            role, Code(request), body.SerializeAsString(), [&](int id, const google::protobuf::Message& m) {
                ProtoNetWorkMessage::gs2c_chat_system tip;
                if (id == Code(GameCode::cmd_gs2c_chat_system) && tip.ParseFromString(m.SerializeAsString()))
                    reasons.push_back(
                        tip.display_type() == 1 && tip.args_size() == 1 ? tip.args(0).language_id() : -1);
            });
        return reasons;
    };
    EXPECT_EQ(camp(ann), GuildServer::kFirstCamp) << "a new role stands in the first camp";
    ProtoNetWorkMessage::c2gs_apply_league apply;
    apply.set_league_id(kSecondCampSample);
    EXPECT_EQ(tips(ann, GameCode::cmd_c2gs_apply_league, apply),
              std::vector<int>{GuildServer::kOtherCampApply});
    // This is a second, separate request, since tips already sent one. The refusal has to hold
    // each time.
    EXPECT_EQ(Apply(ann, kSecondCampSample).state(), -1) << "the row keeps its state";
    EXPECT_FALSE(guilds.IsMember(ann));

    // Ben takes the second camp and founds his guild there; the first camp's Ann is not invited.
    ProtoNetWorkMessage::c2gs_choose_camp choose;
    choose.set_camp_id(GuildServer::kSecondCamp);
    std::vector<int> pushed;
    guilds.Handle(ben, Code(GameCode::cmd_c2gs_choose_camp), choose.SerializeAsString(),
                  [&](int id, const google::protobuf::Message&) { pushed.push_back(id); });
    // Exactly one frame is expected: a single-property update and nothing else.
    EXPECT_EQ(pushed, std::vector<int>{Code(GameCode::cmd_gs2c_player_single_property)})
        << "its client is told";
    EXPECT_EQ(camp(ben), GuildServer::kSecondCamp);
    // Founding after the choice of camp is what places this guild in the second camp.
    const std::int64_t bens = Found(ben);
    ProtoNetWorkMessage::c2gs_league_invite invite;
    invite.set_player_id(ann);
    // The invitation is sent twice, once to read the text shown to the inviter and once below for
    // the reply code, because each helper keeps only its own kind of frame.
    EXPECT_EQ(tips(ben, GameCode::cmd_c2gs_league_invite, invite),
              std::vector<int>{GuildServer::kOtherCampInvite});
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_league_invite>(ben, GameCode::cmd_c2gs_league_invite, invite,
                                                           GameCode::cmd_gs2c_league_invite)
                  .ret_code(),
              GuildServer::kInviteOtherCamp);
    EXPECT_EQ(camp(ben), GuildServer::kSecondCamp) << "a member stands in its guild's camp";
    EXPECT_FALSE(guilds.ChooseCamp(ben, GuildServer::kFirstCamp, [](int, const google::protobuf::Message&) {
    })) << "a member keeps its guild's camp";

    // Ann, invited to a first-camp guild, takes the second camp before she answers: she cannot join.
    const std::int64_t keepers = Found(lead);
    invite.set_player_id(ann);
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_league_invite>(lead, GameCode::cmd_c2gs_league_invite, invite,
                                                           GameCode::cmd_gs2c_league_invite)
                  .ret_code(),
              GuildServer::kInviteSent);
    // Ann may still change camp because she has no guild; a waiting invitation does not bind her.
    // The camps are thus compared again when she answers, not only when she is invited.
    ASSERT_TRUE(
        guilds.ChooseCamp(ann, GuildServer::kSecondCamp, [](int, const google::protobuf::Message&) {}));
    ProtoNetWorkMessage::c2gs_op_league_invite accept;
    accept.set_type(1);
    accept.set_league_id(keepers);
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_op_league_invite>(ann, GameCode::cmd_c2gs_op_league_invite,
                                                              accept, GameCode::cmd_gs2c_op_league_invite)
                  .ret_code(),
              4)
        << "text 400005010: the guild is of another camp";
    EXPECT_FALSE(guilds.IsMember(ann));
    // Ann now stands in the second camp, so the first-camp guild refuses her with the same -1 that
    // the next line gets for a success. The membership check afterwards tells the two apart.
    EXPECT_EQ(Apply(ann, kFirstCampSample).state(), -1);
    EXPECT_EQ(Apply(ann, kSecondCampSample).state(), -1) << "joined at once: a sample guild of her camp";
    EXPECT_TRUE(guilds.IsMember(ann));
    // Found yields 0 when no guild was made, so this confirms that Ben's founding worked.
    EXPECT_NE(bens, 0);
}

// On the battlefield a guild's kills earn its score, told to the killer (its own score and its
// guild's) and to the guild's members on the field; the score lets the guild on to the next layer
// once it meets that layer's need, and nothing leads past the last layer.
TEST_F(GuildMembersServerTest, TheBattlefieldsNextLayer_TakesTheGuildsScore_NotPastTheLast) {
    const std::int64_t lead = roles[0], ann = roles[1];
    std::vector<std::int64_t> told;
    // A score update is entered under its receiver, anything else as 0, so an unexpected push
    // during the kills shows up as a 0 in the list.
    guilds.SetTell([&](std::int64_t role, int id, const google::protobuf::Message&) {
        told.push_back(id == Code(GameCode::cmd_gs2c_league_pvp_score_update) ? role : 0);
        return true;
    });
    const std::int64_t keepers = Found(lead);
    ProtoNetWorkMessage::c2gs_league_invite invite;
    invite.set_player_id(ann);
    // Ann joins by invitation, with the replies ignored; the assertion on her membership below
    // catches a failure in either step.
    guilds.Handle(lead, Code(GameCode::cmd_c2gs_league_invite), invite.SerializeAsString(),
                  [](int, const google::protobuf::Message&) {});
    ProtoNetWorkMessage::c2gs_op_league_invite accept;
    accept.set_type(1);
    accept.set_league_id(keepers);
    guilds.Handle(ann, Code(GameCode::cmd_c2gs_op_league_invite), accept.SerializeAsString(),
                  [](int, const google::protobuf::Message&) {});
    ASSERT_TRUE(guilds.IsMember(ann));
    const auto none = [](int, const google::protobuf::Message&) {};
    constexpr int kFirst = 2017, kSecond = 2018, kTown = 1001, kMonster = 20001;
    // Both must have arrived on the layer before the kills: the killer's place decides whether a
    // kill scores, and Ann's whether she is told.
    guilds.Arrived(lead, kFirst, none);
    guilds.Arrived(ann, kFirst, none);
    // Filled in with the score the next layer asks for. Callers that do not want it pass nullptr,
    // as the later checks do.
    std::int32_t need = 0;
    EXPECT_EQ(guilds.NextLayerRefusal(lead, kFirst, &need), GuildServer::kScoreShort)
        << "a new guild's score is 0";
    EXPECT_EQ(need, 200);
    std::vector<std::pair<int, std::int32_t>> updates;  // type, score
    // Drops the entry left by the invitation, so that the list below holds only what the kills
    // caused.
    told.clear();
    // 40 kills at five points make 200, exactly the need read above, so the later check also shows
    // that meeting the need is enough without exceeding it.
    for (int i = 0; i < 40; ++i)
        guilds.Killed(lead, kMonster, 0, [&](int id, const google::protobuf::Message& m) {
            ProtoNetWorkMessage::gs2c_league_pvp_score_update u;
            if (id == Code(GameCode::cmd_gs2c_league_pvp_score_update) &&
                u.ParseFromString(m.SerializeAsString()))
                updates.emplace_back(u.type(), u.score());
        });
    EXPECT_EQ(guilds.BattleScore(keepers), 200) << "five points a monster";
    EXPECT_EQ(guilds.PlayerBattleScore(lead), 200);
    // Two updates for each kill, one for the killer's score and one for the guild's: 40 * 2 = 80.
    ASSERT_EQ(updates.size(), 80u);
    EXPECT_EQ(updates.back(), (std::pair<int, std::int32_t>{1, 200}));
    // The killer is absent from this list because its updates come back through its own callback.
    EXPECT_EQ(told, std::vector<std::int64_t>(40, ann)) << "the member on the field sees the guild's score";
    EXPECT_EQ(guilds.NextLayerRefusal(ann, kFirst, nullptr), 0) << "the guild's score meets the need";
    EXPECT_EQ(guilds.NextLayerRefusal(ann, kFirst, nullptr, /*battleOver=*/true), GuildServer::kBattleOver)
        << "once the battle is over no one goes on";
    EXPECT_EQ(guilds.NextLayerRefusal(ann, kSecond, nullptr), GuildServer::kLastLayer);
    EXPECT_EQ(guilds.NextLayerRefusal(ann, kTown, nullptr), 0) << "no layer, nothing to check";
    // Kills off the field count nothing.
    guilds.Arrived(lead, kTown, none);
    // Ann is still on the field, yet nothing is added: it is the killer's place that counts, not
    // that of the other members.
    guilds.Killed(lead, kMonster, 0, none);
    EXPECT_EQ(guilds.BattleScore(keepers), 200);
}

// Checks what reaches the clients of roles that did not send the request: first the leader's, then
// the applicant's.
TEST_F(GuildMembersServerTest, TheLeaderHearsOfAnApplication_TheApplicantOfItsAcceptance) {
    const std::int64_t lead = roles[0], ben = roles[2];
    std::vector<std::pair<std::int64_t, int>> told;
    ProtoNetWorkMessage::gs2c_notice_apply_league applied;
    ProtoNetWorkMessage::gs2c_agree_join_league joined;
    guilds.SetTell([&](std::int64_t role, int id, const google::protobuf::Message& m) {
        told.emplace_back(role, id);
        if (id == Code(GameCode::cmd_gs2c_notice_apply_league))
            applied.ParseFromString(m.SerializeAsString());
        if (id == Code(GameCode::cmd_gs2c_agree_join_league))
            joined.ParseFromString(m.SerializeAsString());
        return true;
    });
    const std::int64_t keepers = Found(lead);
    Apply(ben, keepers);
    // The exact comparison also shows that founding the guild pushed nothing through this hook.
    ASSERT_EQ(
        told,
        (std::vector<std::pair<std::int64_t, int>>{{lead, Code(GameCode::cmd_gs2c_notice_apply_league)}}));
    EXPECT_EQ(applied.apply().id(), ben);
    EXPECT_EQ(applied.apply().name(), "Ben");
    Apply(ben, keepers);
    EXPECT_EQ(told.size(), 1u) << "one application, one notice";

    told.clear();
    ProtoNetWorkMessage::c2gs_apply_op_league accept;
    accept.set_type(1);
    accept.set_player_id(ben);
    Ask<ProtoNetWorkMessage::gs2c_apply_op_league>(lead, GameCode::cmd_c2gs_apply_op_league, accept,
                                                   GameCode::cmd_gs2c_apply_op_league);
    // Ben sent nothing, so his frames come through the hook, in the order an applicant to a sample
    // guild receives them. The leader's own reply goes to its callback and is not in this list.
    EXPECT_EQ(told,
              (std::vector<std::pair<std::int64_t, int>>{{ben, Code(GameCode::cmd_gs2c_get_league_info)},
                                                         {ben, Code(GameCode::cmd_gs2c_apply_op_league)},
                                                         {ben, Code(GameCode::cmd_gs2c_agree_join_league)}}));
    EXPECT_EQ(joined.league_id(), keepers);
    EXPECT_EQ(joined.league_name(), "Keepers");
}

}  // namespace
}  // namespace guild_members

namespace guild_members {
namespace {

// The warehouse's exchange limit: the leader sets it and every answer carries the limit that
// stands; a member's change is refused with a code that shows no wrong text.
TEST_F(GuildMembersServerTest, TheExchangeLimit_SetByTheLeaderOnly) {
    const std::int64_t lead = roles[0], ann = roles[1];
    // The inner call runs first, so the guild exists by the time Ann applies to it.
    Apply(ann, Found(lead));
    ProtoNetWorkMessage::c2gs_apply_op_league accept;
    accept.set_type(1);
    accept.set_player_id(ann);
    guilds.Handle(lead, Code(GameCode::cmd_c2gs_apply_op_league), accept.SerializeAsString(),
                  [](int, const google::protobuf::Message&) {});
    // Returns the level that stands after the request, which is the requested one only if the
    // change was accepted. Each refused value below therefore differs from the standing 3, so that
    // a refusal is visible.
    const auto change = [&](std::int64_t role, int level) {
        ProtoNetWorkMessage::c2gs_change_exchange_equip_level set;
        // Both calls reach the same submessage, creating it on first use, so they fill in one
        // limit.
        set.mutable_set_limit()->set_role_class(5);
        set.mutable_set_limit()->set_equip_zhuansheng_lv(level);
        return Ask<ProtoNetWorkMessage::gs2c_update_exchange_equip_info>(
                   role, GameCode::cmd_c2gs_change_exchange_equip_level, set,
                   GameCode::cmd_gs2c_update_exchange_equip_info)
            .update_exchange_limit()
            .equip_zhuansheng_lv();
    };
    EXPECT_EQ(change(lead, 3), 3);
    EXPECT_EQ(change(ann, 5), 3) << "a member's change is refused";
    EXPECT_EQ(change(lead, 0), 3) << "no limit below 1";
    // Read back by Ann through another request, which shows that the limit is kept with the guild
    // and not merely echoed to the leader.
    const auto info = Ask<ProtoNetWorkMessage::gs2c_get_league_info>(
        ann, GameCode::cmd_c2gs_get_league_info, ProtoNetWorkMessage::c2gs_get_league_info(),
        GameCode::cmd_gs2c_get_league_info);
    EXPECT_EQ(info.league().exchange_limit().equip_zhuansheng_lv(), 3);
}

// The guild warehouse: a member's bag stack goes in whole, comes out a piece at a time into a
// bag with room, and is thrown out by the leader; outsiders and missing items get their codes.
TEST_F(GuildMembersServerTest, TheWarehouseTakesABagStack_GivesItOutAPieceAtATime_TheLeaderThrowsItOut) {
    // Static so that the deposit lambda, which captures nothing, can use it; the pair's
    // constructor binds a reference to it, which an automatic constant would not allow without a
    // capture.
    static constexpr int kPotion = 50000000;
    std::vector<std::pair<int, int>> given;
    // Captured by reference in the grant hook: setting it to false makes the bag refuse items from
    // then on.
    bool room = true;
    guilds.SetDeposit(
        [](std::int64_t, int slot, const GuildServer::Send&) -> std::optional<std::pair<int, int>> {
            // Cell 3 holds three potions; the others nothing that may go in.
            return slot == 3 ? std::optional<std::pair<int, int>>{{kPotion, 3}} : std::nullopt;
        });
    // Returning false tells the server that the bag took nothing, and nothing is recorded in
    // given, so it lists only items really handed over.
    guilds.SetGrant(
        [&](std::int64_t, const std::vector<std::pair<int, int>>& items, const GuildServer::Send&) {
            if (!room)
                return false;
            given.insert(given.end(), items.begin(), items.end());
            return true;
        });
    const auto store = [&](std::int64_t role, int slot) {
        ProtoNetWorkMessage::c2gs_store_league_item ask;
        ask.set_index(slot);
        return Ask<ProtoNetWorkMessage::gs2c_store_league_item>(role, GameCode::cmd_c2gs_store_league_item,
                                                                ask, GameCode::cmd_gs2c_store_league_item)
            .ret_code();
    };
    const auto out = [&](std::int64_t role) {
        ProtoNetWorkMessage::c2gs_out_league_item ask;
        ask.set_item_data_id(kPotion);
        return Ask<ProtoNetWorkMessage::gs2c_out_league_item>(role, GameCode::cmd_c2gs_out_league_item, ask,
                                                              GameCode::cmd_gs2c_out_league_item)
            .ret_code();
    };
    // Gives the potion count only when the warehouse lists exactly one entry and that entry is the
    // potion. An empty warehouse and any other content both give 0.
    const auto held = [&] {
        const auto list = Ask<ProtoNetWorkMessage::gs2c_get_league_items>(
            roles[0], GameCode::cmd_c2gs_get_league_items, ProtoNetWorkMessage::c2gs_get_league_items{},
            GameCode::cmd_gs2c_get_league_items);
        return list.items_size() == 1 && list.items(0).item_data_id() == kPotion ? list.items(0).num() : 0;
    };
    // Cell 3 holds potions that could go in, so the missing guild is the only reason for this
    // refusal.
    EXPECT_EQ(store(roles[0], 3), GuildServer::kStoreNoGuild);
    Found(roles[0]);
    EXPECT_EQ(store(roles[0], 5), GuildServer::kNotStorable);
    EXPECT_EQ(store(roles[0], 3), GuildServer::kStored);
    EXPECT_EQ(held(), 3);
    EXPECT_EQ(out(roles[0]), GuildServer::kTaken);
    // One piece leaves for each request, so the three stored become two.
    EXPECT_EQ(given, (std::vector<std::pair<int, int>>{{kPotion, 1}}));
    EXPECT_EQ(held(), 2);
    room = false;
    EXPECT_EQ(out(roles[0]), GuildServer::kBagFull);
    // A grant the bag refuses must leave the stock alone, or the potion would be lost: still 2.
    EXPECT_EQ(held(), 2);
    // The bag hook still refuses everything at this point, so this code shows that an outsider is
    // turned away before the bag is tried.
    EXPECT_EQ(out(roles[1]), GuildServer::kNotInWarehouse);  // not of the guild
    ProtoNetWorkMessage::c2gs_remove_league_item remove;
    remove.set_item_data_id(kPotion);
    // Takes out both remaining pieces at once. It succeeds while the bag has no room, since what
    // is thrown out does not go to the leader.
    EXPECT_EQ(
        Ask<ProtoNetWorkMessage::gs2c_remove_league_item>(roles[0], GameCode::cmd_c2gs_remove_league_item,
                                                          remove, GameCode::cmd_gs2c_remove_league_item)
            .ret_code(),
        GuildServer::kTaken);
    EXPECT_EQ(held(), 0);
    // With room again, the refusal that follows can only come from the empty warehouse.
    room = true;
    EXPECT_EQ(out(roles[0]), GuildServer::kNotInWarehouse);
}

}  // namespace
}  // namespace guild_members
