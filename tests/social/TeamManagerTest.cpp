/*
 * Feeds team messages through their handlers into the TeamManager singleton and checks the member
 * list, the notices shown and the requests sent. Deliver runs a message as received bytes, while
 * the fixture collects notice texts, counts Team_Info events and records outgoing frames. State
 * builds up within a test, so notices, frames or the team itself are cleared before a step whose
 * effect is measured. Invitation and join answers are matched to earlier requests by order, so the
 * order of Deliver calls matters there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TeamTestSupport.h"
#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/Time.h"
#include "protocol/block_15xxx.pb.h"
#include "social/Chat.h"
#include "social/SMSManager.h"
#include "social/TeamManager.h"
#include "social/TeamProcessers.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneServices.h"

namespace {

using namespace ProtoNetWorkMessage;

constexpr std::int64_t kOwn = 1001;

// Takes the path of a received packet: serialise, create the handler, let it parse the bytes,
// process, release. A failed parse ends the call before process runs. ASSERT_TRUE needs a function
// that returns void.
template <class H, class M>
void Deliver(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// Members are named p plus their id, so 2 becomes p2. The leader name stays empty unless given,
// which tells a name taken from the member list from one taken from that field.
gs2c_team_info TeamInfo(std::int64_t teamId, std::int64_t leader, const std::vector<std::int64_t>& members,
                        const std::string& leaderName = {}) {
    gs2c_team_info m;
    m.set_team_id(teamId);
    m.set_leader_id(leader);
    for (std::int64_t id : members)
        *m.add_member_list() = TeamMember(id, "p" + std::to_string(id));
    m.set_member_size(static_cast<int>(members.size()));
    m.set_leader_name(leaderName);
    return m;
}

class TeamManagerTest : public HelpersTest {
protected:
    // The registered texts make a notice show its choice and its argument: 21135000:p2 was filled
    // with a name, while 300500001:{0} was shown without one. The own id is set before messages
    // arrive, as the manager treats the player's own entry differently from the others.
    void SetUp() override {
        HelpersTest::SetUp();
        GameGlobalData::instance().playerData().m_info.m_ID = kOwn;
        // Every text shows its id and first argument.
        for (int id :
             {300500001, 300500002, 300500003, 300500005, 300500007, 70008, 70033, 21124000, 21124001,
              21126000, 21127000, 21129000, 21135000, 21149000, 21151000, 21152000, 21153000, 760014})
            Text(id, std::to_string(id) + ":{0}");
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { notices.push_back(t); });
        GEM::instance().AddEvent<TeamMembers, std::int64_t>(
            GameSpace::GameEventEnum::Team_Info, this, nullptr,
            [this](const TeamMembers&, std::int64_t) { ++teamInfos; });
        sent.emplace();
        ASSERT_TRUE(sent->connected());
    }
    template <class M>
    std::vector<M> Sent(int id) const {
        std::vector<M> out;
        for (const auto& f : sent->Frames())
            if (f.id == id) {
                M m;
                m.ParseFromString(f.body);
                out.push_back(m);
            }
        return out;
    }
    TeamManager& team() { return TeamManager::instance(); }
    std::vector<std::int64_t> Members() { return team().GetMemberList(); }

    std::optional<SentFrames> sent;
    std::vector<std::string> notices;
    int teamInfos = 0;
};

TEST_F(TeamManagerTest, TeamInfo_RebuildsOnlyWhenTheMemberCountChanges_LeaderChangeShownOtherwise) {
    // Not in a team: a team led by another player is joined with his name.
    Deliver<NetWorkMessage::Processergs2c_team_info>(TeamInfo(7, 2, {2, kOwn}));
    EXPECT_TRUE(team().HaveTeam());
    EXPECT_EQ(team().m_teamID, 7);
    EXPECT_EQ(Members(), (std::vector<std::int64_t>{2, kOwn}));
    // The notice names p2 although leader_name is empty, so the name comes from the leader's entry
    // in the member list.
    EXPECT_EQ(notices, (std::vector<std::string>{"21135000:p2"}));
    EXPECT_EQ(teamInfos, 1);

    // Same count, new leader: the leader changes and the members stay as they are.
    notices.clear();
    team().GetMemberDic();
    // Two members before and two now, so the list is not rebuilt: the order stays 2, 1001 and the
    // level 99 sent for the own player is dropped. The leader is still updated, and this time the
    // notice takes its name from leader_name.
    gs2c_team_info same = TeamInfo(7, kOwn, {kOwn, 2}, "Hero");
    same.mutable_member_list(0)->set_level(99);
    Deliver<NetWorkMessage::Processergs2c_team_info>(same);
    EXPECT_EQ(team().m_leaderID, kOwn);
    EXPECT_EQ(Members(), (std::vector<std::int64_t>{2, kOwn}));
    EXPECT_EQ(team().GetTeamMmeber(kOwn)->m_level, 0);
    EXPECT_EQ(notices, (std::vector<std::string>{"21129000:Hero"}));

    // Another count: cleared and rebuilt in the message's order.
    notices.clear();
    Deliver<NetWorkMessage::Processergs2c_team_info>(TeamInfo(7, kOwn, {kOwn, 3, 2}));
    EXPECT_EQ(Members(), (std::vector<std::int64_t>{kOwn, 3, 2}));
    EXPECT_TRUE(notices.empty());

    // The player's own new team shows nothing; an empty state leaves him without a team.
    team().Clear();
    Deliver<NetWorkMessage::Processergs2c_team_info>(TeamInfo(0, 0, {}));
    EXPECT_FALSE(team().HaveTeam());
    Deliver<NetWorkMessage::Processergs2c_team_info>(TeamInfo(9, kOwn, {kOwn}));
    EXPECT_TRUE(team().HaveTeam());
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(team().m_curSelectTeamTargetID, 0);
}

TEST_F(TeamManagerTest, MemberOrder_AMemberAddedAfterRemovalsTakesTheLastRemovedPlace) {
    Deliver<NetWorkMessage::Processergs2c_team_info>(TeamInfo(7, kOwn, {kOwn, 2, 3, 4}));
    team().RemoveMember(2);
    team().RemoveMember(3);
    // Removing 2 and 3 frees the second and third places, and 5 goes into the one freed last. The
    // list reads 1001, 5, 4, where appending would give 1001, 4, 5.
    team().AddMember(TeamMember(5));
    EXPECT_EQ(Members(), (std::vector<std::int64_t>{kOwn, 5, 4}));
    // A member already held keeps his values.
    auto again = TeamMember(5, "renamed");
    team().AddMember(again);
    EXPECT_EQ(team().GetTeamMmeber(5)->m_name, "");
}

TEST_F(TeamManagerTest, RemoveMember_ByReason) {
    struct Case {
        std::int32_t reason;
        std::int64_t who;
        std::vector<std::string> notices;
        bool stillInTeam;
    };
    // The reason picks the notice and decides whether the player's own removal ends the team: 0
    // and 2 do, while 1 drops his entry but leaves HaveTeam true. Reason 7 has no notice, yet the
    // member is still removed.
    const Case cases[] = {
        {0, 2, {"21151000:p2"}, true},
        {0, kOwn, {}, false},
        {1, 2, {"21152000:p2"}, true},
        {1, kOwn, {"21152000:p" + std::to_string(kOwn)}, true},
        {2, 2, {"21153000:p2"}, true},
        {2, kOwn, {"21127000:{0}"}, false},
        {7, 2, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reason) + "/" + std::to_string(c.who));
        // Starts each case from an empty state, so the two-member team is built anew whatever the
        // case before it left behind.
        team().Clear();
        Deliver<NetWorkMessage::Processergs2c_team_info>(TeamInfo(7, kOwn, {kOwn, 2}));
        notices.clear();
        gs2c_remove_team_member m;
        m.set_member_id(c.who);
        m.set_reason(c.reason);
        Deliver<NetWorkMessage::Processergs2c_remove_team_member>(m);
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(team().HaveTeam(), c.stillInTeam);
        EXPECT_FALSE(team().HaveID(c.who));
    }
    // Someone who is no member: nothing at all.
    notices.clear();
    const int before = teamInfos;
    gs2c_remove_team_member stranger;
    stranger.set_member_id(99);
    stranger.set_reason(2);
    Deliver<NetWorkMessage::Processergs2c_remove_team_member>(stranger);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(teamInfos, before);
}

TEST_F(TeamManagerTest, Invitation_NoticeFollowsTheAnswer_RefusalShown_SelfAndMemberRules) {
    team().InvitePlayer(50);
    ASSERT_EQ(Sent<c2gs_invite_team>(23001).size(), 1u);
    EXPECT_EQ(Sent<c2gs_invite_team>(23001)[0].invitee_id(), 50);
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(team().inviteInterval().ContainsKey(50));

    // Two invitations are now waiting. The answers carry no player here and are used up one by
    // one: code 0 shows 300500001, -3 shows 300500002, and a third answer finds nothing waiting.
    team().InvitePlayer(51);
    gs2c_invite_team ok;
    Deliver<NetWorkMessage::Processergs2c_invite_team>(ok);
    gs2c_invite_team refused;
    refused.set_ret_code(-3);
    Deliver<NetWorkMessage::Processergs2c_invite_team>(refused);
    EXPECT_EQ(notices, (std::vector<std::string>{"300500001:{0}", "300500002:{0}"}));
    // An answer nobody waits for shows nothing.
    Deliver<NetWorkMessage::Processergs2c_invite_team>(ok);
    EXPECT_EQ(notices.size(), 2u);

    // Oneself: nothing sent, nothing shown, no time.
    sent->Clear();
    notices.clear();
    team().InvitePlayer(kOwn);
    EXPECT_TRUE(sent->Frames().empty());
    EXPECT_FALSE(team().inviteInterval().ContainsKey(kOwn));

    // A member who does not lead: refused, and the time is still taken.
    Deliver<NetWorkMessage::Processergs2c_team_info>(TeamInfo(7, 2, {2, kOwn}));
    sent->Clear();
    notices.clear();
    team().InvitePlayer(60);
    EXPECT_TRUE(Sent<c2gs_invite_team>(23001).empty());
    EXPECT_EQ(notices, (std::vector<std::string>{"300500007:{0}"}));
    EXPECT_TRUE(team().inviteInterval().ContainsKey(60));
}

TEST_F(TeamManagerTest, JoinRequest_QuickRowNoticeFollowsTheAnswer) {
    // Answers are matched to requests in sending order. The first two carry the quick flag: the
    // accepted one shows 21124000, the refused one 70008. The third was asked without it, and its
    // refusal shows 21124001.
    team().RequestJoinTeam(7, true);
    team().RequestJoinTeam(8, true);
    team().RequestJoinTeam(9);
    EXPECT_EQ(Sent<c2gs_team_apply>(23026).size(), 3u);
    EXPECT_TRUE(notices.empty());
    gs2c_team_apply ok;
    gs2c_team_apply refused;
    refused.set_ret_code(1);
    Deliver<NetWorkMessage::Processergs2c_team_apply>(ok);
    Deliver<NetWorkMessage::Processergs2c_team_apply>(refused);
    Deliver<NetWorkMessage::Processergs2c_team_apply>(refused);
    EXPECT_EQ(notices, (std::vector<std::string>{"21124000:{0}", "70008:{0}", "21124001:{0}"}));
}

TEST_F(TeamManagerTest, Recruit_IntervalFirst_ThenLeaderCountAndGuild) {
    Chat::ResetStatics();
    Chat::InitChatTime();
    // A wait of 5 s with 2.7 s gone leaves 2.3 s, shown rounded up as 3. No team has been joined
    // yet and the wait is still what the player is told, so it is tested ahead of the team rules.
    Chat::m_ChatCDTime[2] = 5.0f;
    Chat::m_LastChatTime[2] = Engine::Time::realTime() - 2.7f;
    team().ShouPlayerForChatChannel(ChatChannel_Type::World);
    EXPECT_EQ(notices, (std::vector<std::string>{"70033:3"}));
    EXPECT_TRUE(Sent<c2gs_chat>(15001).empty());

    notices.clear();
    Deliver<NetWorkMessage::Processergs2c_team_info>(TeamInfo(7, kOwn, {kOwn, 2, 3, 4}));
    // The wait set for World does not hold back Recruit. The text sent carries the member count,
    // 4, and 300500003 confirms the sending.
    team().ShouPlayerForChatChannel(ChatChannel_Type::Recruit);
    ASSERT_EQ(Sent<c2gs_chat>(15001).size(), 1u);
    EXPECT_EQ(Sent<c2gs_chat>(15001)[0].msg(), "21149000:4");
    EXPECT_EQ(Sent<c2gs_chat>(15001)[0].team_id(), 7);
    EXPECT_EQ(Sent<c2gs_chat>(15001)[0].channel_id(), 128);
    EXPECT_EQ(notices, (std::vector<std::string>{"300500003:{0}"}));

    notices.clear();
    // Four members leave room for one more, but without a guild the faction channel is refused. A
    // fifth member then fills the team, and the current channel answers with 300500005.
    team().ShouPlayerForChatChannel(ChatChannel_Type::Faction);
    EXPECT_EQ(notices, (std::vector<std::string>{"760014:{0}"}));
    team().AddMember(TeamMember(5));
    notices.clear();
    team().ShouPlayerForChatChannel(ChatChannel_Type::Current);
    EXPECT_EQ(notices, (std::vector<std::string>{"300500005:{0}"}));
    Chat::ResetStatics();
}

TEST_F(TeamManagerTest, Settings_Lists_ClearAndTarget) {
    // Bits 0 and 3 are set, which turns on auto team and auto join; auto allow has its bit clear
    // and stays off.
    team().SetTeamSet(0b1001);
    EXPECT_TRUE(team().IsAutoTeam);
    EXPECT_FALSE(team().IsAutoAllow);
    EXPECT_TRUE(team().IsAutoJoin);
    EXPECT_TRUE(team().check2BinaryPosition(TeamManager::TeamSetType::autoJoin));

    // Oldest team first; the join-all answer applies to every team.
    std::vector<gs2c_team_info> all;
    for (auto [id, ts] : {std::pair{1, 30}, std::pair{2, 10}, std::pair{3, 20}}) {
        gs2c_team_info t;
        t.set_team_id(id);
        t.set_create_ts(ts);
        all.push_back(t);
    }
    team().RequestJoinAllTeam();
    // Ids 1, 2, 3 have creation times 30, 10, 20, so the applications go out as 2, 3, 1. They are
    // read from team_leader_id, which carries the team's id here, as no leader was set. The
    // join-all flag is used up by this one list.
    team().SetAllTeamList(all);
    std::vector<std::int64_t> applied;
    for (const auto& m : Sent<c2gs_team_apply>(23026))
        applied.push_back(m.team_leader_id());
    EXPECT_EQ(applied, (std::vector<std::int64_t>{2, 3, 1}));
    EXPECT_FALSE(team().IsRequestJoinAllTeam);

    // Requests kept when a later list lacks them.
    apply_member_info a;
    a.set_id(41);
    apply_member_info b;
    b.set_id(42);
    team().SetRequestList({a});
    team().SetRequestList({b});
    EXPECT_EQ(team().GetRequestList().size(), 2u);

    team().ChangeInfo(kOwn, 7, 5);  // not a member yet, and Mp is not kept
    Deliver<NetWorkMessage::Processergs2c_team_info>(TeamInfo(7, kOwn, {kOwn}));
    // Property 16 ends up in m_maxHP with the low 32 bits kept: 2^32 + 600 becomes 600. The change
    // to property 7 that follows leaves it alone.
    team().ChangeInfo(kOwn, 16, (std::int64_t{1} << 32) + 600);
    team().ChangeInfo(kOwn, 7, 5);
    EXPECT_EQ(team().GetTeamMmeber(kOwn)->m_maxHP, 600);

    team().SetTeamTarget(3);
    // Clear puts the target back from 3 to -1 but keeps the auto team setting, so settings outlast
    // a team.
    team().Clear();
    EXPECT_EQ(team().GetTeamTarget(), -1);
    EXPECT_TRUE(team().IsAutoTeam);
    EXPECT_TRUE(team().m_bChangeTeamTarget);
}

// The end of a map change asks the team state to join a nearby team: nothing with the setting off;
// with it on and the confirmation remembered, leave, ask for the teams nearby and apply to each, or
// make a team of one's own when none is near.
TEST_F(TeamManagerTest, MapChangeEnd_AutoJoinsANearbyTeam_OnlyWithTheSettingOn) {
    const auto& hook = Scene::SceneServices::instance().copies.joinNearTeam;
    ASSERT_TRUE(hook);
    team().IsAutoTeam = false;
    hook();
    EXPECT_TRUE(sent->Frames().empty());
    team().IsAutoTeam = true;
    team().set_IsRememberTip(true);
    hook();
    EXPECT_EQ(Sent<c2gs_exit_team>(23010).size(), 1u);
    EXPECT_EQ(Sent<c2gs_team_info_list_nearby>(23022).size(), 1u);
    gs2c_team_info near;
    near.set_team_id(5);
    near.set_leader_id(50);
    // The nearby list is the answer the hook is waiting for. One team near gives one application
    // and ends the map-change state; the second round gets an empty list and creates a team
    // instead.
    team().SetNearTeamList({near});
    EXPECT_EQ(Sent<c2gs_team_apply>(23026).size(), 1u);
    EXPECT_FALSE(team().IsChangeMap);
    hook();
    team().SetNearTeamList({});
    EXPECT_EQ(Sent<c2gs_team_create>(23018).size(), 1u);
}

}  // namespace
