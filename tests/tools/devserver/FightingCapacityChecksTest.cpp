/*
 * Scripted clients enter the game as new roles, and each keeps the fighting capacity that its own
 * property message gave. The tests then compare that number with what other clients and the guild
 * page are shown, so no expected capacity is written into the code. The rest ask for an action and
 * compare only the return code. A role has to go through Enter before its client can ask anything.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "AutoPlayServer.h"
#include "DevServerFixture.h"
#include "MineRounds.h"
#include "RoleRules.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_23xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_321xx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

// Roles in the sample world on the game server: what their team rows, nearby list and guild page
// read of each one's fighting capacity, and the checks the server makes of where a role stands
// and what it can do before it lets it dig or go on hook.
class FightingCapacityChecksTest : public DevServerFixture {
protected:
    // The base fixture sets up first, and the rules are then loaded into its realm before any role
    // is made.
    void SetUp() override {
        DevServerFixture::SetUp();
        std::ostringstream warnings;
        LoadRealmRules(realm, std::string(ORRIN_BINARY_DIR) + "/resources", warnings);
    }
    // One role together with its own connection. The numbers stay zero until Enter fills them, so
    // a test declares one of these for each role and passes it by reference.
    struct Entered {
        ScriptedClient client;
        std::int64_t id = 0;
        int fight = 0;  // as the entry's full record tells its own client
        int level = 0;
    };
    // Creates the role, enters the game, reads the property message and only then enters the map.
    // A failed ASSERT returns from this helper but not from the test that called it.
    void Enter(Entered& role, const std::string& account, int career = 1) {
        ASSERT_TRUE(GameLogin(role.client, Road(account)));
        ASSERT_EQ(Create(role.client, account, career, 1, &role.id), kCreateOk);
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(role.id);
        role.client.Send(GameCode::cmd_c2gs_enter_game, enter);
        ProtoNetWorkMessage::gs2c_player_property property;
        ASSERT_TRUE(role.client.Receive(GameCode::cmd_gs2c_player_property, property));
        role.fight = property.fight();
        role.level = property.level();
        role.client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
        // Waiting for the map change means the role's entry to the map has been answered before
        // the test sends its next request.
        ASSERT_TRUE(role.client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));
        // An unset protobuf number reads as zero, so with a zero here the later comparisons could
        // pass by matching two empty fields.
        ASSERT_GT(role.fight, 0);
    }
    // The reply type cannot be deduced from the arguments, so each caller names it. Since the
    // function returns a value it can use EXPECT but not ASSERT. A reply that was never filled has
    // ret_code 0, which looks like acceptance; the EXPECT is what reports that case.
    template <class M>
    M Ask(Entered& role, GameCode request, const google::protobuf::Message& body, GameCode reply) {
        role.client.Send(request, body);
        M out;
        EXPECT_TRUE(role.client.Receive(reply, out)) << static_cast<int>(request);
        return out;
    }
};

TEST_F(FightingCapacityChecksTest, TeamRowsAndTheNearbyList_ReadEachOnesOwnCapacity) {
    Entered ann, ben;
    Enter(ann, "cap01", 1);
    Enter(ben, "cap02", 2);
    game->TickNow(GameServer::NowMs());

    const auto team = Ask<ProtoNetWorkMessage::gs2c_team_info>(ann, GameCode::cmd_c2gs_team_create,
                                                               ProtoNetWorkMessage::c2gs_team_create(),
                                                               GameCode::cmd_gs2c_team_info);
    ASSERT_GE(team.member_list_size(), 2) << "the role and its companion";
    for (const auto& member : team.member_list()) {
        SCOPED_TRACE(member.name());
        // Only the role's own row has a known figure to match; the companion's row is held to the
        // two looser checks below.
        if (member.id() == ann.id)
            EXPECT_EQ(member.fight(), ann.fight) << "what the role's own client reads";
        EXPECT_GT(member.fight(), 0);
        // Rules out a figure worked out from the level alone: a member of level 1 must not read
        // 1000, nor one of level 5 read 5000.
        EXPECT_NE(member.fight(), 1000 * member.level());
    }

    ann.client.Drain(100);
    const auto nearby = Ask<ProtoNetWorkMessage::gs2c_team_player_list_nearby>(
        ann, GameCode::cmd_c2gs_team_player_list_nearby, ProtoNetWorkMessage::c2gs_team_player_list_nearby(),
        GameCode::cmd_gs2c_team_player_list_nearby);
    // The list may hold other rows, so the role is looked up by id. Without the flag, a list that
    // lacks it would pass with nothing compared.
    bool listed = false;
    for (const auto& row : nearby.player_list())
        if (row.id() == ben.id) {
            listed = true;
            EXPECT_EQ(row.fight(), ben.fight);
        }
    EXPECT_TRUE(listed) << "the other role stands beside";

    // An application to the team shows the applicant's own capacity to the leader.
    ProtoNetWorkMessage::c2gs_team_apply apply;
    apply.set_team_leader_id(ann.id);
    // Sent without Ask, because the message to wait for arrives at the leader's client and not at
    // the applicant's.
    ben.client.Send(GameCode::cmd_c2gs_team_apply, apply);
    ProtoNetWorkMessage::gs2c_team_apply_add applied;
    ASSERT_TRUE(ann.client.Receive(GameCode::cmd_gs2c_team_apply_add, applied));
    EXPECT_EQ(applied.apply_info().id(), ben.id);
    EXPECT_EQ(applied.apply_info().fight(), ben.fight);
}

TEST_F(FightingCapacityChecksTest, TheGuildPage_ReadsItsMembersSum) {
    Entered lead, ann;
    Enter(lead, "cap03");
    Enter(ann, "cap04", 3);
    ProtoNetWorkMessage::c2gs_create_league create;
    create.set_name("铁卫");
    const auto founded = Ask<ProtoNetWorkMessage::gs2c_create_league>(
        lead, GameCode::cmd_c2gs_create_league, create, GameCode::cmd_gs2c_create_league);
    ASSERT_NE(founded.league().league_id(), 0);
    // With the founder as the only member, the sum is the founder's own capacity.
    EXPECT_EQ(founded.league().fight(), lead.fight);
    ProtoNetWorkMessage::c2gs_apply_league apply;
    apply.set_league_id(founded.league().league_id());
    // Neither this reply's code nor the next one's is compared; the member count of 2 further down
    // shows that the application and its acceptance both took effect.
    Ask<ProtoNetWorkMessage::gs2c_apply_league>(ann, GameCode::cmd_c2gs_apply_league, apply,
                                                GameCode::cmd_gs2c_apply_league);
    ProtoNetWorkMessage::c2gs_apply_op_league accept;
    accept.set_type(1);
    accept.set_player_id(ann.id);
    Ask<ProtoNetWorkMessage::gs2c_apply_op_league>(lead, GameCode::cmd_c2gs_apply_op_league, accept,
                                                   GameCode::cmd_gs2c_apply_op_league);
    lead.client.Drain(100);
    // The page is asked for again because the founding reply was made before the second member
    // joined and holds the leader's capacity alone.
    const auto info = Ask<ProtoNetWorkMessage::gs2c_get_league_info>(
        lead, GameCode::cmd_c2gs_get_league_info, ProtoNetWorkMessage::c2gs_get_league_info(),
        GameCode::cmd_gs2c_get_league_info);
    EXPECT_EQ(info.league().count(), 2);
    EXPECT_EQ(info.league().fight(), lead.fight + ann.fight);
}

// The on-hook start takes the fighting capacity its place's row asks: the first place asks none,
// the second more than a new role has.
TEST_F(FightingCapacityChecksTest, OnHook_APlaceAboveTheRolesCapacityIsRefused) {
    Entered ann;
    Enter(ann, "cap05");
    ProtoNetWorkMessage::c2gs_onhook_req ask;
    // Asking for the refused place first also shows that a refusal does not keep the role from
    // starting at another place afterwards.
    ask.set_onhook_level(2);
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_onhook_req>(ann, GameCode::cmd_c2gs_onhook_req, ask,
                                                        GameCode::cmd_gs2c_onhook_req)
                  .ret_code(),
              AutoPlayServer::kPowerShort);
    ask.set_onhook_level(1);
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_onhook_req>(ann, GameCode::cmd_c2gs_onhook_req, ask,
                                                        GameCode::cmd_gs2c_onhook_req)
                  .ret_code(),
              0);
}

// A pre-mine request is granted beside a mine of the role's own map only: not from across the
// map, not for an NPC that is no mine, not for a mine's id the map does not hold.
TEST_F(FightingCapacityChecksTest, PreMine_OnlyBesideAMineOfTheRolesMap) {
    Entered ann;
    Enter(ann, "cap06");
    const int map = realm.store.FindRole(ann.id)->mapId;
    const MapInfo* info = realm.data.Map(map);
    ASSERT_NE(info, nullptr);
    const NpcSpot* mine = nullptr;
    const NpcSpot* other = nullptr;
    // The conditional chooses which pointer is assigned, so each ends on the last NPC of its kind.
    // Both point into the map's own list. A map that lacks either kind stops the test at the
    // ASSERT below.
    for (const NpcSpot& npc : info->npcs)
        (realm.data.IsMine(npc.npcId) ? mine : other) = &npc;
    ASSERT_TRUE(mine && other);
    const auto preMine = [&](int npcId) {
        ProtoNetWorkMessage::c2gs_pre_mine ask;
        ask.set_npc_id(npcId);
        return Ask<ProtoNetWorkMessage::gs2c_pre_mine>(ann, GameCode::cmd_c2gs_pre_mine, ask,
                                                       GameCode::cmd_gs2c_pre_mine)
            .ret_code();
    };
    // The position is where the role is put before it asks, not where the NPC stands.
    struct Case {
        const char* what;
        int npcId;
        Ground at;
        int code;
    };
    // Each refused case breaks one condition and keeps the rest: the right mine from 30 away on x,
    // a place beside an NPC of another kind, and a place beside the mine with an id the map lacks.
    // The last case, 1 away from the mine and naming it, meets them all and gets 0.
    for (const Case& c : {
             Case{"across the map", mine->npcId, {mine->at.x + 30, mine->at.z}, MineRounds::kNotBeside},
             Case{"an NPC that is no mine",
                  other->npcId,
                  {other->at.x + 1, other->at.z},
                  MineRounds::kNotBeside},
             Case{"no such NPC", 424242, {mine->at.x + 1, mine->at.z}, MineRounds::kNotBeside},
             Case{"beside the mine", mine->npcId, {mine->at.x + 1, mine->at.z}, 0},
         }) {
        SCOPED_TRACE(c.what);
        // The answer depends on where the role stands, so a failed move ends the test instead of
        // judging the request from the previous place.
        ASSERT_TRUE(game->Teleport(ann.id, c.at.x, c.at.z));
        ann.client.Drain(50);
        EXPECT_EQ(preMine(c.npcId), c.code);
    }
}

}  // namespace
