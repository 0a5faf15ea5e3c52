#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "DevServerProcess.h"
#include "ScriptedClient.h"
#include "app/Game.h"
#include "app/net/NetTestSupport.h"
#include "login/ChoiceRoleData.h"
#include "login/LoginData.h"
#include "login/ServerDataManager.h"
#include "login/sdk/ZSDKManager.h"
#include "net/MapServer.h"
#include "protocol/block_25xxx.pb.h"

namespace {

// The automatic re-login against the local server: a lost game connection whose reconnect is
// refused logs in again from the login server without a window and enters the role used before.
class AutoReLoginTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ASSERT_GT(server.gamePort(), 0);
        login = DevServer::ScriptedClient::LoginRoad(server.loginPort(), "relogin", "secret");
        ASSERT_EQ(login.retCode, 0);
        roleId = DevServer::ScriptedClient::FirstRole(server.gamePort(), login, "Relo", 2, 0);
        ASSERT_NE(roleId, 0);
        ui.gameState = 0;
    }

    DevServerProcess server;
    DevServer::ScriptedClient::Choice login;
    std::int64_t roleId = 0;
};

TEST_F(AutoReLoginTest, RefusedReconnect_LogsInAgainWithoutWindows_EntersTheSameRole) {
    // The own-account road: the start-up's channel SDK is dropped again.
    Frame();
    // The manager's own Destroy only clears its login flags; this forgets the manager.
    static_cast<::SingleInstance::SingleInstance<Zenfold::SDK::ZSDKManager>&>(
        Zenfold::SDK::ZSDKManager::instance())
        .Destroy();
    // The login the client made on the road, as the login window leaves it.
    Game::IP = "127.0.0.1";
    Game::Port = server.loginPort();
    Game::m_serverID = 1;
    LoginData::instance().set_account("relogin");
    LoginData::instance().set_password("secret");
    auto choice = std::make_shared<ProtoNetWorkMessage::ls2c_sel_gameserver_ret>();
    choice->set_ip("127.0.0.1");
    choice->set_port(server.gamePort());
    choice->set_sign(login.sign);
    ServerDataManager::instance().ipPort = choice;

    NetworkHelper::GameServiceConnection("127.0.0.1", server.gamePort());
    ASSERT_TRUE(FrameUntil([] { return MapServer::instance().IsConnected(); }));
    ProtoNetWorkMessage::c2gs_login gameLogin;
    gameLogin.set_account_id(login.userId);
    gameLogin.set_sign(login.sign);
    MapServer::instance().Send(&gameLogin, ProtoNetWorkMessage::GameCode::cmd_c2gs_login);
    ChoiceRoleData::instance().LoginPlayer(roleId);
    ASSERT_TRUE(FrameUntil([] { return ChoiceRoleData::instance().useKey() != -1; }));
    ASSERT_EQ(server.WaitForCount("recv game 25005", 1, 2000), 1);

    server.Command("reconnect-code 1");
    server.WaitFor("ok reconnect-code", 2000);
    server.Command("drop game");
    ASSERT_TRUE(FrameUntil([this] { return server.CountSeen("recv game 25005") >= 2; }, 3000));
    // One of each came from the scripted set-up.
    EXPECT_EQ(server.CountSeen("recv login 10001"), 2);
    EXPECT_EQ(server.CountSeen("recv login 10007"), 2);
    EXPECT_EQ(ui.loginStates, 0);
    EXPECT_TRUE(ui.hints.empty());
    EXPECT_FALSE(Game::m_autoLogin);
    EXPECT_EQ(ChoiceRoleData::instance().usePlayerId(), roleId);
}

}  // namespace
