#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "DevServerProcess.h"
#include "ScriptedClient.h"
#include "app/net/GlobalServer.h"
#include "app/net/MapServer.h"
#include "app/net/NetTestSupport.h"
#include "login/ChoiceRoleData.h"
#include "login/ServerDataManager.h"
#include "protocol/block_25xxx.pb.h"

namespace {

class DevServerTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ASSERT_GT(server.gamePort(), 0);
        // An account of its own with one role, made by a scripted client on the login road and
        // the game server; the client under test then logs in with the choice's sign.
        login = DevServer::ScriptedClient::LoginRoad(server.loginPort(), "nettest", "secret");
        ASSERT_EQ(login.retCode, 0);
        roleId = CreateRole();
        ASSERT_NE(roleId, 0);
        auto choice = std::make_shared<ProtoNetWorkMessage::ls2c_sel_gameserver_ret>();
        choice->set_ip("127.0.0.1");
        choice->set_port(server.gamePort());
        choice->set_sign(login.sign);
        ServerDataManager::instance().ipPort = choice;
        ui.gameState = 0;
    }
    // Steps game time; each frame gives the sockets a moment, so real traffic keeps up with it.
    void RunFor(float seconds) {
        const int n = static_cast<int>(seconds * 30.0f + 0.5f);
        for (int i = 0; i < n; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    std::int64_t CreateRole() {
        DevServer::ScriptedClient game;
        if (!game.Connect(server.gamePort()))
            return 0;
        ProtoNetWorkMessage::c2gs_login request;
        request.set_account_id(login.userId);
        request.set_sign(login.sign);
        game.Send(ProtoNetWorkMessage::GameCode::cmd_c2gs_login, request);
        ProtoNetWorkMessage::gs2c_login_ret roles;
        if (!game.Receive(ProtoNetWorkMessage::GameCode::cmd_gs2c_login_ret, roles) || roles.ret_code() != 0)
            return 0;
        if (roles.player_list_size() > 0)
            return roles.player_list(0).player_id();
        ProtoNetWorkMessage::c2gs_create_player create;
        create.set_name("Nettie");
        create.set_career(1);
        create.set_sex(1);
        game.Send(ProtoNetWorkMessage::GameCode::cmd_c2gs_create_player, create);
        ProtoNetWorkMessage::gs2c_create_player_ret created;
        if (!game.Receive(ProtoNetWorkMessage::GameCode::cmd_gs2c_create_player_ret, created))
            return 0;
        return created.player().player_id();
    }
    // Into the world on the game server: connected, logged in with the choice's sign, the game
    // entered (which brings the role key).
    void EnterWorld() {
        NetworkHelper::GameServiceConnection("127.0.0.1", server.gamePort());
        ASSERT_TRUE(FrameUntil([] { return MapServer::instance().IsConnected(); }));
        ProtoNetWorkMessage::c2gs_login gameLogin;
        gameLogin.set_account_id(login.userId);
        gameLogin.set_sign(login.sign);
        MapServer::instance().Send(&gameLogin, ProtoNetWorkMessage::GameCode::cmd_c2gs_login);
        ChoiceRoleData::instance().set_usePlayerId(roleId);
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(roleId);
        MapServer::instance().Send(&enter, ProtoNetWorkMessage::GameCode::cmd_c2gs_enter_game);
        ASSERT_TRUE(FrameUntil([] { return ChoiceRoleData::instance().useKey() != -1; }));
    }

    DevServerProcess server;
    DevServer::ScriptedClient::Choice login;
    std::int64_t roleId = 0;
};

TEST_F(DevServerTest, LoginServer_TheAnnouncementRequestIsTheFirstFrame) {
    server.Lines();  // the scripted set-up's frames
    GlobalServer::instance().ConnectionServer("127.0.0.1", server.loginPort());
    const std::string first = server.WaitFor("recv ", 3000);
    EXPECT_EQ(first, "recv login 10016 0");
}

TEST_F(DevServerTest, GameServer_HeartbeatsAnswered_ServerClockSet) {
    EnterWorld();
    WinMain::StartSendHearttime();
    ASSERT_TRUE(FrameUntil([] {
        return NetworkCheck::instance()->m_sendHeartbeatCount >= 1 &&
               NetworkCheck::instance()->m_currentCount == 0;
    }));
    EXPECT_FALSE(server.WaitFor("recv game 20029", 1000).empty());
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    EXPECT_NEAR(static_cast<double>(WinMain::ServerTime()), static_cast<double>(now), 5000.0);
    RunFor(21.0f);
    EXPECT_EQ(NetworkCheck::instance()->m_sendHeartbeatCount, 3);
    EXPECT_TRUE(ui.hints.empty());
}

TEST_F(DevServerTest, HeartbeatsUnanswered_TimeOutHintAtTheFifth) {
    EnterWorld();
    server.Command("heartbeat off");
    server.WaitFor("ok heartbeat", 2000);
    const float start = Engine::Time::time();
    WinMain::StartSendHearttime();
    RunFor(41.0f);
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].textId, 902411);
    EXPECT_NEAR(ui.hintTimes[0] - start, 40.1f, 0.1f);
    // Five regular beats and four extra ones.
    EXPECT_EQ(server.WaitForCount("recv game 20029", 9, 2000), 9);
    // ... and no more once the hint has stopped the heartbeat.
    RunFor(1.0f);
    EXPECT_EQ(server.CountSeen("recv game 20029"), 9);
}

TEST_F(DevServerTest, ConnectionDropped_ReconnectsWithTheRoleKey_HeartbeatRestarts) {
    EnterWorld();
    WinMain::StartSendHearttime();
    RunFor(1.0f);
    server.Command("drop game");
    ASSERT_TRUE(FrameUntil([] { return NetworkHelper::IsReconnected; }));
    ASSERT_TRUE(FrameUntil([this] { return ui.reconnected == 1; }));
    EXPECT_FALSE(server.WaitFor("recv game 25013 ", 1000).empty());
    EXPECT_FALSE(NetworkHelper::IsReconnected);
    EXPECT_TRUE(ChoiceRoleData::instance().b());
    const int before = NetworkCheck::instance()->m_sendHeartbeatCount;
    RunFor(0.3f);
    EXPECT_EQ(NetworkCheck::instance()->m_sendHeartbeatCount, before + 1);
    EXPECT_EQ(ui.leaveWorlds, 0);
}

TEST_F(DevServerTest, ServerGone_AttemptsAt0_8_16_24_32_ThenReLoginAt35) {
    EnterWorld();
    server.Command("refuse game on");
    server.WaitFor("ok refuse", 2000);
    server.Command("drop game");
    ASSERT_TRUE(FrameUntil([] { return NetworkHelper::IsReconnected; }));
    const float start = Engine::Time::time();
    const std::size_t before = ui.holdOnTimes.size();
    RunFor(36.0f);
    std::vector<float> attempts;
    for (std::size_t i = before > 0 ? before - 1 : 0; i < ui.holdOnTimes.size(); ++i)
        attempts.push_back(ui.holdOnTimes[i] - start);
    ASSERT_GE(attempts.size(), 6u);
    const float want[] = {0, 8, 16, 24, 32, 35};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(attempts[i], want[i], 0.15f) << "attempt " << i;
    EXPECT_EQ(ui.leaveWorlds, 1);
    EXPECT_TRUE(ui.hints.empty());
    EXPECT_TRUE(Game::m_autoLogin);
}

TEST_F(DevServerTest, MalformedFrame_IsANetworkErrorOfThatConnection) {
    EnterWorld();
    server.Command("malformed game");
    ASSERT_TRUE(FrameUntil([] { return NetworkHelper::IsReconnected; }));
    EXPECT_TRUE(Engine::Log::Contains("frame length 3 cannot be cut"));
}

}  // namespace
