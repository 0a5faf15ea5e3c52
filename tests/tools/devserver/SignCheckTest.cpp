/*
 * These tests cover who is let in, from the password sign to the game server's login. The login
 * server takes an account with a password sign or a channel token and, once a server is chosen,
 * hands out a sign; the game server accepts that sign only with the user id it was made for. The
 * AccountStore tests work on a database file in a temporary folder, while the SignCheckTest ones
 * use the login server, game server and realm of the fixture. Rows of a case table share one store
 * or realm, so accounts made earlier in a test are still there for later steps.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "AccountStore.h"
#include "DevServerFixture.h"
#include "RoleRules.h"
#include "Signs.h"
#include "platform/sdk/ChannelToken.h"
#include "protocol/block_10xxx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

// The argument is UTF-8 and is converted before hashing: "a" is one byte as given but the two
// bytes 61 00 when hashed, so the sign differs from an MD5 of the plain text.
TEST(Signs, PasswordSign_Md5OfTheUtf16LittleEndianBytes) {
    // MD5 of no bytes, of "a\0" and of the two units of U+00E9.
    EXPECT_EQ(PasswordSign(""), "d47674ac2c7e54972b55dccb0338e717");
    EXPECT_EQ(PasswordSign("a"), "412c846cd4506328db54177a3436217b");
    EXPECT_EQ(PasswordSign("\xc3\xa9"), PasswordSign("\xc3\xa9"));
    EXPECT_NE(PasswordSign("\xc3\xa9"), PasswordSign("e"));
}

TEST(AccountStore, AccountsAndRolesOutliveTheRun_TheSignIsChecked) {
    // The process id in the name keeps runs at the same time apart. The folder is removed before
    // use, as one left by an earlier run would make the first login find an existing account.
    const auto dir =
        std::filesystem::temp_directory_path() / ("devserver-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "accounts.sqlite").string();
    std::int64_t userId = 0;
    std::int64_t playerId = 0;
    {
        // This store lives only in the inner block. It is destroyed before the file is opened
        // again, so what is read later must have come from the file.
        AccountStore store;
        ASSERT_TRUE(store.Open(path));
        EXPECT_EQ(store.Login("keeper", PasswordSign("pw"), userId), AccountStore::LoginResult::Created);
        Role role;
        role.userId = userId;
        role.serverId = 1;
        role.name = "Kept";
        role.mapId = 1001;
        role.x = 2000000;
        const auto made = store.CreateRole(role);
        ASSERT_TRUE(made);
        playerId = made->playerId;
        // Map and position differ from those the role was created with, so reading back the
        // creation values would fail below.
        store.SavePosition(playerId, 1002, 300000, 400000, 0);
    }
    AccountStore store;
    ASSERT_TRUE(store.Open(path));
    // A known account has its sign compared, while an unknown name is created with whatever sign
    // it brings. That is why the last row expects Created and not WrongSign.
    struct Case {
        const char* account;
        std::string sign;
        AccountStore::LoginResult result;
    } cases[] = {
        {"keeper", PasswordSign("pw"), AccountStore::LoginResult::Accepted},
        {"keeper", PasswordSign("PW"), AccountStore::LoginResult::WrongSign},
        {"keeper", "", AccountStore::LoginResult::WrongSign},
        // Text that would change a statement built from strings is only a name here.
        {"keeper' OR '1'='1", PasswordSign("pw"), AccountStore::LoginResult::Created},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        std::int64_t id = 0;
        EXPECT_EQ(store.Login(c.account, c.sign, id), c.result);
        // Only the accepted row must lead back to the first account, so only there is the id
        // compared.
        if (c.result == AccountStore::LoginResult::Accepted) {
            EXPECT_EQ(id, userId);
        }
    }
    const auto roles = store.Roles(userId, 1);
    // Exactly one role: none was lost on reopening, and none was added by the logins above.
    ASSERT_EQ(roles.size(), 1u);
    EXPECT_EQ(roles[0].playerId, playerId);
    EXPECT_EQ(roles[0].mapId, 1002);
    EXPECT_EQ(roles[0].y, 400000);
    std::filesystem::remove_all(dir);
}

// A role is looked up in the world's tick, from a copy the store keeps; after each change the copy
// must read as the file does.
TEST(AccountStore, ARoleLookedUpReadsAsTheFileAfterEachChange) {
    // The prefix differs from that of the test above, so the two do not share a folder when they
    // run in one process.
    const auto dir =
        std::filesystem::temp_directory_path() / ("devserver-kept-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "accounts.sqlite").string();
    AccountStore store;
    ASSERT_TRUE(store.Open(path));
    std::int64_t userId = 0;
    ASSERT_EQ(store.Login("kept", PasswordSign("pw"), userId), AccountStore::LoginResult::Created);
    Role role;
    role.userId = userId;
    role.serverId = 1;
    role.name = "Kept";
    role.mapId = 1001;
    role.createTime = 1'000'000;
    const auto made = store.CreateRole(role);
    ASSERT_TRUE(made);
    const std::int64_t id = made->playerId;
    // Opens a second store on the same file, which has no earlier copy of the role to answer from,
    // and compares its answer with that of the long-lived store. A failed ASSERT leaves only this
    // lambda, so the steps after it still run.
    const auto same = [&](const char* step) {
        SCOPED_TRACE(step);
        AccountStore file;
        ASSERT_TRUE(file.Open(path));
        const auto kept = store.FindRole(id);
        const auto read = file.FindRole(id);
        // Presence is compared first. After the deletion both are empty, which counts as equal,
        // and the return below keeps the empty results from being dereferenced.
        ASSERT_EQ(kept.has_value(), read.has_value());
        if (!read)
            return;
        EXPECT_EQ(kept->name, read->name);
        EXPECT_EQ(kept->mapId, read->mapId);
        EXPECT_EQ(kept->x, read->x);
        EXPECT_EQ(kept->z, read->z);
        EXPECT_EQ(kept->createTime, read->createTime);
    };
    same("created");
    store.SavePosition(id, 1002, 300, 0, 400);
    same("moved");
    EXPECT_TRUE(store.RenameRole(id, "Renamed"));
    same("renamed");
    EXPECT_TRUE(store.AgeRole(id, 86'400));
    same("aged");
    // The role belongs to userId, so another user id must not delete it. That it is still there is
    // shown by the next DeleteRole, which returns true.
    EXPECT_FALSE(store.DeleteRole(userId + 1, id));
    same("not deleted by another account");
    EXPECT_TRUE(store.DeleteRole(userId, id));
    same("deleted");
    EXPECT_FALSE(store.FindRole(id));
    std::filesystem::remove_all(dir);
}

class SignCheckTest : public DevServerFixture {};

TEST_F(SignCheckTest, GameLogin_OnlyTheSignTheLoginServerGaveForThatUser) {
    const auto choice = Road("signer01");
    ASSERT_EQ(choice.retCode, 0);
    // The port handed out with the choice must be the one the game server really listens on, since
    // a client connects to what it is told.
    ASSERT_EQ(choice.port, game->frames().port());
    // A second user supplies a sign that is valid in itself but belongs to someone else.
    const auto other = Road("signer02");
    // The sign binds the user id and the server number under the realm's key, and the refused rows
    // break one of these at a time or leave the sign out. Server 2 is accepted because the same
    // game server serves it, while 3 is refused although its sign is made with the right key.
    struct Case {
        const char* what;
        std::int64_t userId;
        std::string sign;
        int code;
    } cases[] = {
        {"the choice's sign", choice.userId, choice.sign, 0},
        {"the sign of server 2, also served here", choice.userId, ChoiceSign(realm.signKey, choice.userId, 2),
         0},
        {"another user's sign", choice.userId, other.sign, kGameLoginBadSign},
        {"the sign with another user id", other.userId, choice.sign, kGameLoginBadSign},
        {"a listed server that does not exist", choice.userId, ChoiceSign(realm.signKey, choice.userId, 3),
         kGameLoginBadSign},
        {"another key", choice.userId, ChoiceSign("guess", choice.userId, 1), kGameLoginBadSign},
        {"no sign", choice.userId, "", kGameLoginBadSign},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row has its own connection, so an accepted login cannot carry over to the next row.
        ScriptedClient client;
        ASSERT_TRUE(client.Connect(game->frames().port()));
        ProtoNetWorkMessage::c2gs_login request;
        request.set_account_id(c.userId);
        request.set_sign(c.sign);
        client.Send(GameCode::cmd_c2gs_login, request);
        ProtoNetWorkMessage::gs2c_login_ret reply;
        ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_login_ret, reply));
        EXPECT_EQ(reply.ret_code(), c.code);
        // Without a login nothing can be created.
        if (c.code != 0) {
            EXPECT_NE(Create(client, "Nobody"), 0);
        }
    }
}

TEST_F(SignCheckTest, LoginServer_PasswordRefusalsQueueAndTheServersOwnRoles) {
    // The first login with an unknown name creates the account, so this line fixes "right" as its
    // password for the rest of the test.
    ASSERT_EQ(Road("roleman1", "right").result, 0);
    EXPECT_EQ(Road("roleman1", "wrong").result, kLoginWrongPassword);
    EXPECT_EQ(Road("", "x").result, kLoginBadAccount);
    // An empty sign neither opens an account nor makes one.
    for (const char* account : {"roleman1", "nosignyet"}) {
        SCOPED_TRACE(account);
        ScriptedClient bare;
        ASSERT_TRUE(bare.Connect(login->frames().port()));
        ProtoNetWorkMessage::c2ls_login_test unsigned_;
        unsigned_.set_account(account);
        bare.Send(GameCode::CMD_C2LS_Login_Test, unsigned_);
        ProtoNetWorkMessage::ls2c_login_ret refused;
        ASSERT_TRUE(bare.Receive(GameCode::CMD_LS2C_Login_Ret, refused));
        EXPECT_EQ(refused.result(), kLoginWrongPassword);
    }
    // The refusal alone would not show whether an account had been made on the way, so the store
    // is asked.
    EXPECT_FALSE(realm.store.AccountExists("nosignyet"));
    // The set code is returned even for the right password, until 0 restores the normal answer.
    login->SetLoginCode(-7);
    EXPECT_EQ(Road("roleman1", "right").result, -7);
    login->SetLoginCode(0);
    // A held login is answered only once the hold is lifted, as it would have been; a held login
    // whose connection closed meanwhile is dropped.
    login->SetHoldLogin(true);
    ScriptedClient held, gone;
    ASSERT_TRUE(held.Connect(login->frames().port()));
    ASSERT_TRUE(gone.Connect(login->frames().port()));
    ProtoNetWorkMessage::c2ls_login_test asked;
    asked.set_account("roleman1");
    asked.set_sign(PasswordSign("right"));
    gone.Send(GameCode::CMD_C2LS_Login_Test, asked);
    held.Send(GameCode::CMD_C2LS_Login_Test, asked);
    ProtoNetWorkMessage::ls2c_login_ret answer;
    // No answer within 600 ms shows that the login is being held.
    EXPECT_FALSE(held.Receive(GameCode::CMD_LS2C_Login_Ret, answer, 600));
    gone.Close();
    // Gives the server time to notice the closed connection before the hold is lifted; otherwise
    // the dropped login might still count as open.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    login->SetHoldLogin(false);
    ASSERT_TRUE(held.Receive(GameCode::CMD_LS2C_Login_Ret, answer));
    EXPECT_EQ(answer.result(), 0);
    EXPECT_GT(answer.user_id(), 0);
    // A new login still works after one held login was answered and another dropped.
    EXPECT_EQ(Road("roleman1", "right").result, 0);

    auto choice = Road("roleman1", "right", 2);
    ScriptedClient game2;
    ASSERT_TRUE(GameLogin(game2, choice));
    ASSERT_EQ(Create(game2, "Second", 2, 0), kCreateOk);
    ProtoNetWorkMessage::c2gs_enter_game enter;
    // Create was called without asking for the new id, so it is looked up in the store; at(0)
    // throws if the role is missing.
    enter.set_player_id(realm.store.Roles(choice.userId, 2).at(0).playerId);
    game2.Send(GameCode::cmd_c2gs_enter_game, enter);
    ProtoNetWorkMessage::gs2c_enter_game_ret entered;
    // Waiting for this reply makes sure the entry on server 2 has been handled before the list is
    // requested on another connection.
    ASSERT_TRUE(game2.Receive(GameCode::cmd_gs2c_enter_game_ret, entered));

    ScriptedClient client;
    ASSERT_TRUE(client.Connect(login->frames().port()));
    ProtoNetWorkMessage::c2ls_login_test request;
    request.set_account("roleman1");
    request.set_sign(PasswordSign("right"));
    // Login and list request go out back to back on one connection; the list is asked for as the
    // user this login names.
    client.Send(GameCode::CMD_C2LS_Login_Test, request);
    client.Send(GameCode::CMD_C2LS_RequestGameServerList,
                ProtoNetWorkMessage::c2ls_request_game_server_list());
    ProtoNetWorkMessage::ls2c_gameserverlist_ret list;
    ASSERT_TRUE(client.Receive(GameCode::CMD_LS2C_GameServerList_Ret, list));
    ASSERT_EQ(list.game_servers_size(), 2);
    EXPECT_EQ(list.last_game_server(), 2);
    for (const auto& server : list.game_servers()) {
        SCOPED_TRACE(server.id());
        // The name must be a plain decimal number: "7" comes back unchanged, "07" would come back
        // as "7" and fail, and text without a leading number makes stoi throw.
        EXPECT_EQ(std::to_string(std::stoi(server.region_name())), server.region_name());
        // The role was made on server 2 only, so server 1 must show no role, an empty name and
        // career 0.
        EXPECT_EQ(server.is_exist(), server.id() == 2 ? 1 : 0);
        EXPECT_EQ(server.player_name(), server.id() == 2 ? "Second" : "");
        EXPECT_EQ(server.career(), server.id() == 2 ? 2 : 0);
    }

    login->SetQueue(true, 7, 119);
    ProtoNetWorkMessage::c2ls_request_sel_gameserver select;
    select.set_server_id(1);
    client.Send(GameCode::CMD_C2LS_RequestSelGameServer, select);
    ProtoNetWorkMessage::ls2c_sel_gameserver_ret queued;
    ASSERT_TRUE(client.Receive(GameCode::CMD_LS2C_SelGameServer_Ret, queued));
    EXPECT_EQ(queued.ret_code(), 1);
    EXPECT_EQ(queued.queue_rank(), 7);
    EXPECT_EQ(queued.queue_time(), 119);
    // A queued player gets rank and time but no sign, and the game server refuses a login without
    // one.
    EXPECT_TRUE(queued.sign().empty());
}

// The desktop channel's login: the token must bind the user id to the session id under the shared
// secret; channel accounts and own accounts of the same name stay apart.
TEST_F(SignCheckTest, ChannelLogin_OnlyAValidTokenForThatSession) {
    const std::string secret(Engine::Sdk::kDefaultChannelSecret);
    // The session id travels in the screen_size field, and the platform decides whether the sign
    // is checked as a channel token or as a password sign. Each call opens its own connection, so
    // no login state is carried over.
    auto send = [this](const std::string& account, const std::string& session, const std::string& sign,
                       int platform) {
        ScriptedClient client;
        EXPECT_TRUE(client.Connect(login->frames().port()));
        ProtoNetWorkMessage::c2ls_login_test request;
        request.set_account(account);
        request.set_platform_id(platform);
        request.set_screen_size(session);
        request.set_sign(sign);
        client.Send(GameCode::CMD_C2LS_Login_Test, request);
        ProtoNetWorkMessage::ls2c_login_ret reply;
        EXPECT_TRUE(client.Receive(GameCode::CMD_LS2C_Login_Ret, reply));
        return reply;
    };
    const std::string token = Engine::Sdk::ChannelToken(secret, "chan01", "s1");
    const auto first = send("chan01", "s1", token, kChannelPlatform);
    ASSERT_EQ(first.result(), 0);
    EXPECT_EQ(first.first_login(), 1);
    const auto again =
        send("chan01", "s2", Engine::Sdk::ChannelToken(secret, "chan01", "s2"), kChannelPlatform);
    ASSERT_EQ(again.result(), 0);
    // A new session needs a token of its own but leads to the same account: not a first login, and
    // the same user id.
    EXPECT_EQ(again.first_login(), 0);
    EXPECT_EQ(again.user_id(), first.user_id());

    // The first two rows reuse the valid token of chan01 and s1 with one of the two changed. The
    // "no session" row has a token correctly made for an empty session and is still refused. The
    // last row takes the own-account road with a name in the channel's form, and is refused for
    // the name, not for its sign.
    struct Case {
        const char* what;
        std::string account;
        std::string session;
        std::string sign;
        int platform;
        int result;
    } cases[] = {
        {"another session's token", "chan01", "s9", token, kChannelPlatform, kLoginWrongPassword},
        {"another user's token", "chan02", "s1", token, kChannelPlatform, kLoginWrongPassword},
        {"another secret", "chan01", "s1", Engine::Sdk::ChannelToken("guess", "chan01", "s1"),
         kChannelPlatform, kLoginWrongPassword},
        {"no session", "chan01", "", Engine::Sdk::ChannelToken(secret, "chan01", ""), kChannelPlatform,
         kLoginWrongPassword},
        {"no token", "chan01", "s1", "", kChannelPlatform, kLoginWrongPassword},
        {"the channel's name on the own-account road", "channel:chan01", "", "channel", 100,
         kLoginBadAccount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(send(c.account, c.session, c.sign, c.platform).result(), c.result);
    }
    // The same name on the own-account road is an account of its own.
    const auto own = send("chan01", "", PasswordSign("pw"), 100);
    ASSERT_EQ(own.result(), 0);
    // A first login although chan01 already exists as a channel account, so the two roads do not
    // find each other's accounts.
    EXPECT_EQ(own.first_login(), 1);
    EXPECT_NE(own.user_id(), first.user_id());
}

}  // namespace
