#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "RoleRules.h"
#include "SampleNames.h"
#include "WorldData.h"

namespace {

using namespace DevServer;

TEST(RoleRules, CheckNewRole_CodesOfTheRules) {
    WorldData data;
    data.AddForbidden("GM");
    struct Case {
        const char* name;
        int career;
        int sex;
        int roles;
        bool taken;
        CreateRoleCode code;
    } cases[] = {
        {"Aldric", 1, 1, 0, false, kCreateOk},
        {"Mira", 3, 0, 2, false, kCreateOk},
        {"\xe9\xbe\x99\xe5\x82\xb2\xe5\xa4\xa9", 2, 0, 0, false, kCreateOk},  // three CJK characters
        {"Aldric", 1, 1, 0, true, kCreateNameTaken},
        {"", 1, 1, 0, false, kCreateNameInvalid},
        {"Seventh", 1, 1, 0, false, kCreateNameLength},     // 7 characters
        {"Seven\tth", 1, 1, 0, false, kCreateNameInvalid},  // the worse fault first
        {"Al dric", 1, 1, 0, false, kCreateNameInvalid},
        {"Al\tric", 1, 1, 0, false, kCreateNameInvalid},
        {"xGMx", 1, 1, 0, false, kCreateNameInvalid},
        {"\xff\xfe", 1, 1, 0, false, kCreateNameInvalid},  // not UTF-8
        {"Aldric", 0, 1, 0, false, kCreateCareerInvalid},
        {"Aldric", 4, 1, 0, false, kCreateCareerInvalid},
        {"Aldric", 1, 2, 0, false, kCreateCareerInvalid},
        {"Aldric", 1, 1, kMaxRoles, false, kCreateRoleLimit},
        // The name is judged before the count: a refused name says so even at the limit.
        {"", 1, 1, kMaxRoles, false, kCreateNameInvalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckNewRole(c.name, c.career, c.sex, c.roles, c.taken, data), c.code);
    }
}

// The names a new role rolls (the sample's name table) are none the server's own players bear:
// such a roll would be refused as taken, and a road would take the detour of a second roll.
TEST(RoleRules, RolledNames_AreNoneOfTheServersOwnPlayers) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/ConfigFiles/RoleCreateNameDef.txt");
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);  // the column names
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::istringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');)
            cells.push_back(cell);
        if (cells.size() >= 4)
            rows.push_back(cells);
    }
    ASSERT_FALSE(rows.empty());
    for (const auto& surname : rows)
        for (const auto& forename : rows)
            for (const std::size_t sex : {2u, 3u}) {
                const std::string name = surname[1] + forename[sex];
                EXPECT_FALSE(SamplePlayerName(name)) << name;
            }
    EXPECT_TRUE(SamplePlayerName(SampleRankedName(0, 0)));
    EXPECT_TRUE(SamplePlayerName(SampleLeaderName(1)));
}

class RoleCreationTest : public DevServerFixture {};

TEST_F(RoleCreationTest, CreateOnTheGameServer_TakenNamesTheLimitAndTheControl) {
    DevServer::ScriptedClient a;
    ASSERT_TRUE(GameLogin(a, Road("alpha01")));
    std::int64_t id = 0;
    EXPECT_EQ(Create(a, "Aldric", 1, 1, &id), kCreateOk);
    EXPECT_EQ(KindOf(id), static_cast<std::int64_t>(UnitKind::Player));
    // Names are unique per server, across accounts.
    DevServer::ScriptedClient b;
    ASSERT_TRUE(GameLogin(b, Road("bravo01")));
    EXPECT_EQ(Create(b, "Aldric"), kCreateNameTaken);
    EXPECT_EQ(Create(b, "Bo", 9), kCreateCareerInvalid);
    // ... but not across servers.
    DevServer::ScriptedClient c;
    ASSERT_TRUE(GameLogin(c, Road("bravo01", "secret", 2)));
    EXPECT_EQ(Create(c, "Aldric"), kCreateOk);
    // The server's own players (the boards', a guild's leader) hold their names on every server:
    // a role of the same name would see the board's row as its own.
    EXPECT_EQ(Create(c, SampleRankedName(0, 0)), kCreateNameTaken);
    EXPECT_EQ(Create(c, SampleLeaderName(1)), kCreateNameTaken);

    EXPECT_EQ(Create(a, "Two", 2, 0), kCreateOk);
    EXPECT_EQ(Create(a, "Three", 3, 0), kCreateOk);
    EXPECT_EQ(Create(a, "Four"), kCreateRoleLimit);

    for (int code : {1, 2, 3, 4}) {
        game->SetCreateCode(code);
        EXPECT_EQ(Create(b, "Fresh" + std::to_string(code)), code);
    }
    game->SetCreateCode(0);
    EXPECT_EQ(Create(b, "Fresh"), kCreateOk);

    // The roles are the account's, on the server it logged in to.
    ProtoNetWorkMessage::gs2c_login_ret roles;
    DevServer::ScriptedClient again;
    ASSERT_TRUE(GameLogin(again, Road("alpha01"), &roles));
    ASSERT_EQ(roles.player_list_size(), 3);
    EXPECT_EQ(roles.player_list(0).name(), "Aldric");
    EXPECT_EQ(roles.player_list(0).player_id(), id);
    EXPECT_EQ(roles.player_list(1).career(), 2);
}

TEST_F(RoleCreationTest, DeleteAndChoice_OnlyTheAccountsOwnRoles) {
    DevServer::ScriptedClient a;
    ASSERT_TRUE(GameLogin(a, Road("alpha02")));
    std::int64_t mine = 0;
    ASSERT_EQ(Create(a, "Mine", 1, 1, &mine), kCreateOk);
    DevServer::ScriptedClient b;
    ASSERT_TRUE(GameLogin(b, Road("bravo02")));
    std::int64_t theirs = 0;
    ASSERT_EQ(Create(b, "Theirs", 1, 1, &theirs), kCreateOk);

    ProtoNetWorkMessage::c2gs_enter_game enter;
    enter.set_player_id(theirs);
    a.Send(ProtoNetWorkMessage::GameCode::cmd_c2gs_enter_game, enter);
    ProtoNetWorkMessage::gs2c_enter_game_ret refused;
    ASSERT_TRUE(a.Receive(ProtoNetWorkMessage::GameCode::cmd_gs2c_enter_game_ret, refused));
    EXPECT_EQ(refused.rolestate(), 1);

    ProtoNetWorkMessage::c2gs_delete_player remove;
    remove.set_player_id(theirs);
    a.Send(ProtoNetWorkMessage::GameCode::cmd_c2gs_delete_player, remove);
    ProtoNetWorkMessage::gs2c_delete_player_ret notYours;
    ASSERT_TRUE(a.Receive(ProtoNetWorkMessage::GameCode::cmd_gs2c_delete_player_ret, notYours));
    EXPECT_EQ(notYours.ret_code(), kDeleteNotYours);
    EXPECT_TRUE(realm.store.FindRole(theirs).has_value());

    remove.set_player_id(mine);
    a.Send(ProtoNetWorkMessage::GameCode::cmd_c2gs_delete_player, remove);
    ProtoNetWorkMessage::gs2c_delete_player_ret deleted;
    ASSERT_TRUE(a.Receive(ProtoNetWorkMessage::GameCode::cmd_gs2c_delete_player_ret, deleted));
    EXPECT_EQ(deleted.ret_code(), 0);
    EXPECT_EQ(deleted.player_list_size(), 0);
}

}  // namespace
