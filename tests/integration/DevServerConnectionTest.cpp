#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "DevServerProcess.h"
#include "ScriptedClient.h"
#include "app/net/NetTestSupport.h"
#include "login/ChoiceRoleData.h"
#include "login/NoticeDataManager.h"
#include "login/ServerDataManager.h"
#include "net/GlobalServer.h"
#include "net/MapServer.h"
#include "net/ProcesserBase.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_25xxx.pb.h"

namespace {

// The process's resident size in kB, from the kernel's own count.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

int g_serverTimes = 0;

// Stands in for the server-time handler while a flood is counted.
class CountingServerTime
    : public NetWorkMessage::ProcesserBase<ProtoNetWorkMessage::gs2c_servertime, CountingServerTime> {
public:
    void process() override { ++g_serverTimes; }
    const char* ClassName() const override { return "CountingServerTime"; }
};

class DevServerTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ASSERT_GT(server.gamePort(), 0);
        // An account of its own with one role, made by a scripted client on the login road and
        // the game server; the client under test then logs in with the choice's sign.
        login = DevServer::ScriptedClient::LoginRoad(server.loginPort(), "nettest", "secret");
        ASSERT_EQ(login.retCode, 0);
        roleId = DevServer::ScriptedClient::FirstRole(server.gamePort(), login, "Nettie");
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

    // The login connection open, its first frame seen by the server: the controls' latest client.
    void ConnectLogin() {
        server.Lines();
        GlobalServer::instance().ConnectionServer("127.0.0.1", server.loginPort());
        ASSERT_FALSE(server.WaitFor("recv login 10016 ", 3000).empty());
    }
    void Control(const std::string& line) {
        server.Command(line);
        const std::string control = line.substr(0, line.find(' '));
        ASSERT_EQ(server.WaitFor("ok " + control, 5000), "ok " + control);
    }

    DevServerProcess server;
    DevServer::ScriptedClient::Choice login;
    std::int64_t roleId = 0;
};

// The announcement the login server answers is a newcomer's first text: in the game's language.
TEST_F(DevServerTest, LoginServer_TheAnnouncementRequestIsTheFirstFrame_AnsweredInTheGamesLanguage) {
    server.Lines();  // the scripted set-up's frames
    NoticeDataManager::instance().notice().clear();
    GlobalServer::instance().ConnectionServer("127.0.0.1", server.loginPort());
    const std::string first = server.WaitFor("recv ", 3000);
    EXPECT_EQ(first, "recv login 10016 0");
    ASSERT_TRUE(FrameUntil([] { return !NoticeDataManager::instance().notice().empty(); }));
    const NoticeData& notice = NoticeDataManager::instance().notice().front();
    EXPECT_EQ(notice.title(), "欢迎");
    EXPECT_EQ(notice.content(), "本地服务器已开启，祝你游戏愉快。");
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

// A frame the game connection cannot cut past, or one cut by a close, ends that connection once
// with one line; the reconnect brings the role back, and nothing repeats in the seconds after.
TEST_F(DevServerTest, HostileFrames_GameConnection_OneLine_OneReconnect) {
    struct Case {
        const char* control;
        const char* line;
    } cases[] = {
        {"frame-zero", "frame length 0 cannot be cut; connection closed"},
        {"frame-short", "frame length 3 cannot be cut; connection closed"},
        {"frame-huge", "frame length -1 cannot be cut; connection closed"},
        {"frame-cut", "connection closed inside a frame; 14 bytes of it are lost"},
    };
    EnterWorld();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        Engine::Log::Clear();
        const int reconnectsBefore = ui.reconnected;
        Control(std::string(c.control) + " game");
        ASSERT_TRUE(FrameUntil([] { return NetworkHelper::IsReconnected; }));
        ASSERT_TRUE(FrameUntil([&] { return ui.reconnected == reconnectsBefore + 1; }));
        RunFor(3.0f);
        EXPECT_EQ(Engine::Log::Count(c.line), 1u);
        EXPECT_EQ(ui.reconnected, reconnectsBefore + 1);
        EXPECT_TRUE(MapServer::instance().IsConnected());
        EXPECT_TRUE(ui.hints.empty());
        EXPECT_EQ(ui.leaveWorlds, 0);
    }
}

// On the login connection the same faults end in its one retry hint, however long it stays open.
TEST_F(DevServerTest, HostileFrames_LoginConnection_OneLine_OneRetryHint) {
    struct Case {
        const char* control;
        const char* line;
    } cases[] = {
        {"frame-zero", "frame length 0 cannot be cut; connection closed"},
        {"frame-short", "frame length 3 cannot be cut; connection closed"},
        {"frame-huge", "frame length -1 cannot be cut; connection closed"},
        {"frame-cut", "connection closed inside a frame; 14 bytes of it are lost"},
    };
    ui.gameState = 4;  // at the login, where a lost login connection asks the player
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        Engine::Log::Clear();
        ui.hints.clear();
        ConnectLogin();
        Control(std::string(c.control) + " login");
        ASSERT_TRUE(FrameUntil([this] { return !ui.hints.empty(); }));
        RunFor(3.0f);
        EXPECT_EQ(Engine::Log::Count(c.line), 1u);
        ASSERT_EQ(ui.hints.size(), 1u);
        EXPECT_EQ(ui.hints[0].textId, 1011560);
        EXPECT_FALSE(NetworkHelper::IsReconnected);
        EXPECT_FALSE(GlobalServer::instance().IsConnected());
    }
}

// 100,000 frames in one burst all reach their handler; the connection stays up, nothing is
// reported, and the client's memory does not follow the burst.
TEST_F(DevServerTest, Flood_GameConnection_AllHandled_NoError_MemoryBounded) {
    auto& table = MessageCreater::m_MessageClassNameTable;
    const int id = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_servertime);
    MessageBase::Builder* const real = table[id];
    table[id] = CountingServerTime::GetBuilder();
    struct Restore {
        MessageBase::Builder* real;
        int id;
        ~Restore() { MessageCreater::m_MessageClassNameTable[id] = real; }
    } restore{real, id};
    g_serverTimes = 0;
    EnterWorld();
    RunFor(0.5f);
    Engine::Log::Clear();
    const int before = g_serverTimes;
    const long rssBefore = ResidentKb();
    long rssMost = rssBefore;
    Control("flood game");
    ASSERT_TRUE(FrameUntil(
        [&] {
            rssMost = std::max(rssMost, ResidentKb());
            return g_serverTimes >= before + 100000;
        },
        3000));
    RunFor(1.0f);
    EXPECT_EQ(g_serverTimes, before + 100000);
    EXPECT_TRUE(MapServer::instance().IsConnected());
    EXPECT_FALSE(NetworkHelper::IsReconnected);
    EXPECT_EQ(Engine::Log::Count("connection closed"), 0u);
    EXPECT_TRUE(ui.hints.empty());
    EXPECT_LT(rssMost - rssBefore, 32 * 1024) << "from " << rssBefore << " kB to " << rssMost << " kB";
}

}  // namespace
