#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "LoopbackPeer.h"
#include "NetTestSupport.h"
#include "login/ChoiceRoleData.h"
#include "login/LoginProcessers.h"
#include "login/ServerDataManager.h"
#include "net/ConnectionProcessers.h"
#include "net/LoginAnswer.h"
#include "net/MapServer.h"
#include "net/MapServerConnection.h"

namespace {

using NetWorkMessage::Processergs2c_login_ret;
using NetWorkMessage::Processergs2c_reconnect;
using NetWorkMessage::Processergs2c_servertime;
using NetWorkMessage::Processerls2c_announcement;
using NetWorkMessage::Processerls2c_hide;

template <class H, class M>
void Deliver(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_GE(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 0.1f) << "entry " << i;
}

class HeartbeatTest : public NetTest {};

TEST_F(HeartbeatTest, NeverAnswered_ExtraBeatsWithWaitMask_TimeOutHintAtTheFifth) {
    WinMain::StartSendHearttime();
    Frames(41.0f);
    ExpectTimes(ui.holdOnTimes, {8.1f, 18.1f, 28.1f, 38.1f});
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].textId, 902411);
    EXPECT_EQ(ui.hints[0].buttonTextId, 902413);
    EXPECT_NEAR(ui.hintTimes[0], 40.1f, 0.1f);
    EXPECT_EQ(NetworkCheck::instance()->m_sendHeartbeatCount, 5);
    EXPECT_FALSE(NetworkCheck::instance()->isOpenHeartBeatCheck);
    // Stopped: nothing more.
    Frames(30.0f);
    EXPECT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(NetworkCheck::instance()->m_sendHeartbeatCount, 5);
}

TEST_F(HeartbeatTest, AnsweredWithin8s_NoWaitMask_CountNeverAboveOne_ServerClockSet) {
    WinMain::StartSendHearttime();
    int answered = 0;
    for (int second = 0; second < 60; ++second) {
        Frames(1.0f);
        EXPECT_LE(NetworkCheck::instance()->m_currentCount, 1);
        if (NetworkCheck::instance()->m_sendHeartbeatCount > answered) {
            ProtoNetWorkMessage::gs2c_servertime reply;
            reply.set_servertime(1'700'000'000'000);
            Deliver<Processergs2c_servertime>(reply);
            ++answered;
        }
    }
    EXPECT_EQ(answered, 6);
    EXPECT_EQ(ui.holdOnOpen, 0);
    EXPECT_TRUE(ui.hints.empty());
    // Unix milliseconds, as the server stamps them, moved on by a monotonic clock between beats.
    EXPECT_NEAR(static_cast<double>(WinMain::ServerTime()), 1.7e12, 5000.0);
}

TEST_F(HeartbeatTest, AnsweredEveryOtherBeat_NoTimeOut) {
    WinMain::StartSendHearttime();
    int seen = 0;
    for (int second = 0; second < 100; ++second) {
        Frames(1.0f);
        const int sent = NetworkCheck::instance()->m_sendHeartbeatCount;
        if (sent > seen) {
            seen = sent;
            if (sent % 2 == 0)
                NetworkCheck::instance()->OnReceiveHeartBeat();
        }
    }
    EXPECT_TRUE(ui.hints.empty());
    EXPECT_TRUE(NetworkCheck::instance()->isOpenHeartBeatCheck);
}

class ReconnectTest : public NetTest {
protected:
    void SaveChoice(int port) {
        auto choice = std::make_shared<ProtoNetWorkMessage::ls2c_sel_gameserver_ret>();
        choice->set_ip("127.0.0.1");
        choice->set_port(port);
        choice->set_sign("sig");
        ServerDataManager::instance().ipPort = choice;
    }
    // Steps `seconds` of game time, letting the real connects answer between frames.
    void RunFor(float seconds) {
        const int n = static_cast<int>(seconds * 30.0f + 0.5f);
        for (int i = 0; i < n; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
};

TEST_F(ReconnectTest, ServerUnreachable_AttemptsEvery8s_ThenFullReLoginAt35s) {
    int closedPort = 0;
    {
        LoopbackPeer gone;
        closedPort = gone.port();
    }
    SaveChoice(closedPort);
    ui.gameState = 0;
    NetworkHelper::NetworkException(std::string("网络错误"));
    NetworkHelper::NetworkException(std::string("网络错误"));  // a second error changes nothing
    RunFor(36.0f);
    // Attempts at 0, 8, 16, 24 and 32 s, then the re-login's own wait mask at 35 s.
    ExpectTimes(ui.holdOnTimes, {0.0f, 8.0f, 16.0f, 24.0f, 32.0f, 35.0f});
    EXPECT_TRUE(ui.hints.empty());  // failed attempts show nothing while reconnecting
    EXPECT_EQ(ui.leaveWorlds, 1);
    EXPECT_FALSE(NetworkHelper::IsReconnected);
    // In game play with auto-login set, the re-login connects to the login server again.
    EXPECT_TRUE(Game::m_autoLogin);
    EXPECT_EQ(ui.loginStates, 0);
    EXPECT_EQ(ChoiceRoleData::instance().useKey(), -1);
}

TEST_F(ReconnectTest, NoSavedChoiceOutsideGamePlay_NothingFor35s_ThenTheLoginState) {
    NetworkHelper::NetworkException(std::string("网络错误"));
    RunFor(34.0f);
    EXPECT_EQ(ui.loginStates, 0);
    EXPECT_EQ(ui.holdOnOpen, 0);
    RunFor(2.0f);
    EXPECT_EQ(ui.loginStates, 1);
    EXPECT_FALSE(Game::m_autoLogin);
}

// A game server chosen on the way in that breaks its stream (or closes at once) before any role
// entered: there is nothing to take back, so the network hint comes at once and no attempts run;
// its button starts the login over. In the world the same error reconnects.
TEST_F(ReconnectTest, GameConnectionLostOnTheWayIn_TheNetworkHintAtOnce_NoAttempts) {
    SaveChoice(1);
    NetworkHelper::NetworkException(std::string("网络错误"));
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].textId, 404023);
    EXPECT_FALSE(NetworkHelper::IsReconnected);
    RunFor(1.0f);
    EXPECT_EQ(ui.holdOnOpen, 0);
    ui.hints[0].onButton();
    EXPECT_EQ(ui.loginStates, 1);

    ui = {};
    ui.gameState = 0;
    NetworkHelper::NetworkException(std::string("网络错误"));
    EXPECT_TRUE(NetworkHelper::IsReconnected);
    EXPECT_TRUE(ui.hints.empty());
}

TEST_F(ReconnectTest, LoginConnectionError_NeverStartsTheGameReconnect) {
    // Each connection's errors drive only its own reaction; a lost login server leaves the game
    // connection alone.
    NetworkHelper::LoginNetworkException(std::string("网络错误"));
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].textId, 1011560);
    EXPECT_FALSE(NetworkHelper::IsReconnected);

    ui.gameState = 0;
    NetworkHelper::LoginNetworkException(std::string("网络错误"));
    EXPECT_EQ(ui.hints.size(), 1u);
    EXPECT_FALSE(NetworkHelper::IsReconnected);
    EXPECT_TRUE(Engine::Log::Contains("login-server connection lost in game play"));
}

TEST_F(ReconnectTest, ReconnectTakenBack_HintClosed_UnitsCleared_HeartbeatRestarted) {
    NetworkHelper::NetworkException(std::string("网络错误"));
    ASSERT_TRUE(NetworkHelper::IsReconnected);
    ProtoNetWorkMessage::gs2c_reconnect ok;
    ok.set_ret_code(0);
    Deliver<Processergs2c_reconnect>(ok);
    EXPECT_FALSE(NetworkHelper::IsReconnected);
    EXPECT_EQ(ui.hintCloses, 1);
    EXPECT_EQ(ui.reconnected, 1);
    EXPECT_TRUE(ChoiceRoleData::instance().b());
    EXPECT_TRUE(NetworkCheck::instance()->isOpenHeartBeatCheck);
    Frames(0.2f);
    EXPECT_EQ(NetworkCheck::instance()->m_sendHeartbeatCount, 1);
}

TEST_F(ReconnectTest, ReconnectRefused_FullReLoginWithAutoLogin) {
    ui.gameState = 0;
    NetworkHelper::NetworkException(std::string("网络错误"));
    ProtoNetWorkMessage::gs2c_reconnect refused;
    refused.set_ret_code(3);
    Deliver<Processergs2c_reconnect>(refused);
    EXPECT_EQ(ui.leaveWorlds, 1);
    EXPECT_TRUE(Game::m_autoLogin);
    EXPECT_FALSE(NetworkHelper::IsReconnected);
}

// The automatic re-login's game side: its game connection lost (a broken stream, a close) or its
// game login unanswered, it falls back to the full re-login that leads to the login window, once,
// instead of starting a reconnect that ends in the same re-login again.
TEST_F(ReconnectTest, GameSideOfTheAutomaticReLoginLostOrUnanswered_TheLoginStateOnce) {
    SaveChoice(1);
    for (const bool lost : {true, false}) {
        SCOPED_TRACE(lost ? "lost" : "unanswered");
        ui = {};
        ui.gameState = 0;
        Game::m_autoLogin = Game::m_autoLoginState = true;
        if (lost) {
            NetworkHelper::NetworkException(std::string("网络错误"));
        } else {
            NetworkHelper::GameServiceConnectionSuccessful();
            EXPECT_TRUE(GameLoginAnswer::Awaiting());
            Frames(LoginAnswer::kSeconds - 0.5f);
            EXPECT_EQ(ui.loginStates, 0);
            Frames(1.0f);
        }
        EXPECT_EQ(ui.loginStates, 1);
        EXPECT_EQ(ui.leaveWorlds, 1);
        EXPECT_FALSE(NetworkHelper::IsReconnected);
        EXPECT_FALSE(Game::m_autoLogin);
        EXPECT_FALSE(Game::m_autoLoginState);
        EXPECT_FALSE(GameLoginAnswer::Awaiting());
        Frames(40.0f);
        EXPECT_EQ(ui.loginStates, 1);
        EXPECT_TRUE(ui.hints.empty());
    }
    EXPECT_TRUE(Engine::Log::Contains("game-server connection lost during the automatic re-login"));
    EXPECT_TRUE(Engine::Log::Contains("the game server has not answered the game login for 8 s"));
}

// The game login is timed as the login server's answers are: on the way in a silent game server
// brings the network hint at the answer time, with its log line; an answer in time ends the wait.
TEST_F(ReconnectTest, GameLoginOnTheWayIn_TimedAtTheAnswerTime) {
    SaveChoice(1);
    ui.gameState = 8;  // the recent-server window
    GameLoginAnswer::Await();
    Frames(LoginAnswer::kSeconds - 0.5f);
    EXPECT_TRUE(ui.hints.empty());
    Frames(1.0f);
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].textId, 404023);
    EXPECT_GE(ui.holdOnClose, 1);
    EXPECT_TRUE(Engine::Log::Contains("the game server has not answered the game login for 8 s"));

    ui = {};
    ui.gameState = 8;
    GameLoginAnswer::Await();
    Frames(2.0f);
    ProtoNetWorkMessage::gs2c_login_ret refused;
    refused.set_ret_code(5);
    Deliver<Processergs2c_login_ret>(refused);
    Frames(LoginAnswer::kSeconds + 1.0f);
    // The refusal's own hint, and no time-out after it.
    EXPECT_EQ(ui.hints.size(), 1u);
    EXPECT_FALSE(GameLoginAnswer::Awaiting());
}

}  // namespace

namespace {

TEST(BackgroundHeartbeatTest, SecondsComponentOfTheTimeSinceTheLastBeat) {
    MapServerConnection c;
    const auto base = std::chrono::system_clock::now();
    c.m_hasSentBackground = true;
    c.m_currentTime = base;
    // 65 s later the component is 5: the next beat waits; 50 s later it goes at once.
    EXPECT_EQ(c.BackgroundSecondsComponent(base + std::chrono::seconds(65)), 5);
    EXPECT_EQ(c.BackgroundSecondsComponent(base + std::chrono::seconds(50)), 50);
    EXPECT_EQ(c.BackgroundSecondsComponent(base + std::chrono::seconds(11)), 11);
}

class ConnectResultTest : public NetTest {};

TEST_F(ConnectResultTest, GameConnectedWithAutoLoginButNoSavedChoice_NoLoginSent_FullReLogin) {
    Game::m_autoLogin = true;
    Game::m_autoLoginState = true;
    NetworkHelper::GameServiceConnectionSuccessful();
    EXPECT_EQ(ui.leaveWorlds, 1);
    EXPECT_EQ(ui.loginStates, 1);
    EXPECT_FALSE(Game::m_autoLogin);
    EXPECT_FALSE(Game::m_autoLoginState);
}

TEST_F(ConnectResultTest, LoginConnectFailed_OneHintWhoseButtonConnectsAgain) {
    int connects = 0;
    NetworkHelper::bridge().connectLoginServer = [&connects] { ++connects; };
    NetworkHelper::LoginServiceConnectionFailed();
    EXPECT_EQ(ui.holdOnClose, 1);
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].textId, 1011560);
    EXPECT_EQ(ui.hints[0].buttonTextId, 70001);
    ui.hints[0].onButton();
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(ui.hintCloses, 1);
}

// A login server that takes the connection and never answers: the wait mask stays while the
// announcement (sent with every connect) is unanswered, and after the answer time the retry hint
// comes, once; an answer in time closes the mask and nothing else happens.
TEST_F(ConnectResultTest, LoginServerSilentAfterTheConnect_RetryHintAtTheAnswerTime) {
    int connects = 0;
    NetworkHelper::bridge().connectLoginServer = [&connects] { ++connects; };
    NetworkHelper::LoginServiceConnectionSuccessful();
    EXPECT_EQ(ui.holdOnOpen, 1);
    EXPECT_EQ(ui.holdOnClose, 0);
    EXPECT_TRUE(LoginAnswer::Awaiting());
    Frames(LoginAnswer::kSeconds - 0.5f);
    EXPECT_TRUE(ui.hints.empty());
    Frames(1.0f);
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].textId, 1011560);
    EXPECT_EQ(ui.holdOnClose, 1);
    EXPECT_FALSE(LoginAnswer::Awaiting());
    Frames(30.0f);
    EXPECT_EQ(ui.hints.size(), 1u);
    ui.hints[0].onButton();
    EXPECT_EQ(connects, 1);

    ui = {};
    NetworkHelper::LoginServiceConnectionSuccessful();
    Frames(2.0f);
    LoginAnswer::Answered(10017);
    EXPECT_EQ(ui.holdOnClose, 1);
    Frames(30.0f);
    EXPECT_TRUE(ui.hints.empty());
}

// A server that pushes the quick-registration switch every 5 s and never answers: the push keeps
// no request from its time-out. Each request is timed from its own send: an answer to the first
// leaves the second waiting until its own time runs out.
TEST_F(ConnectResultTest, LoginServerPushesButNeverAnswers_EachRequestTimedUntilItsOwnAnswer) {
    NetworkHelper::LoginServiceConnectionSuccessful();
    for (int push = 0; push < 2; ++push) {
        Frames(4.0f);
        ProtoNetWorkMessage::ls2c_hide hide;
        hide.set_hide(1);
        Deliver<Processerls2c_hide>(hide);
    }
    Frames(0.5f);
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].textId, 1011560);
    EXPECT_FALSE(LoginAnswer::Awaiting());

    ui = {};
    NetworkHelper::LoginServiceConnectionSuccessful();
    Frames(4.0f);
    LoginAnswer::Await(LoginAnswer::AnswerOf(10001));
    Frames(2.0f);
    Deliver<Processerls2c_announcement>(ProtoNetWorkMessage::ls2c_announcement{});
    EXPECT_TRUE(LoginAnswer::Awaiting());
    EXPECT_EQ(ui.holdOnClose, 0);
    Frames(5.5f);
    EXPECT_TRUE(ui.hints.empty());
    Frames(1.0f);
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].textId, 1011560);
}

// The automatic re-login after a refused reconnect, whose login server stays silent: the player
// is taken to the login window (whose own connect brings its hint), not left in the world with no
// connection; without an automatic re-login under way the world stays as it was.
TEST_F(ConnectResultTest, LoginServerSilentDuringTheAutomaticReLogin_FallsBackToTheLoginState) {
    for (const bool autoLogin : {true, false}) {
        SCOPED_TRACE(autoLogin);
        ui = {};
        ui.gameState = 0;
        Game::m_autoLogin = autoLogin;
        Game::m_autoLoginState = autoLogin;
        NetworkHelper::LoginServiceConnectionSuccessful();
        Frames(LoginAnswer::kSeconds + 0.5f);
        EXPECT_TRUE(ui.hints.empty());
        EXPECT_EQ(ui.loginStates, autoLogin ? 1 : 0);
        EXPECT_EQ(ui.leaveWorlds, autoLogin ? 1 : 0);
        EXPECT_FALSE(Game::m_autoLogin);
        EXPECT_FALSE(Game::m_autoLoginState);
        EXPECT_FALSE(LoginAnswer::Awaiting());
    }
    // A login connection lost during it falls back the same way.
    ui = {};
    ui.gameState = 0;
    Game::m_autoLogin = Game::m_autoLoginState = true;
    NetworkHelper::LoginNetworkException(std::string("网络错误"));
    EXPECT_EQ(ui.loginStates, 1);
    EXPECT_FALSE(Game::m_autoLogin);
}

// More requests of one kind than get their own timer: a peer that answers only the timed ones
// leaves the rest timed from the answer that freed a timer, and the retry hint still comes.
TEST_F(ConnectResultTest, MoreWaitingRequestsOfOneKindThanTimers_TheRestTimedAsTimersFree) {
    constexpr int kRequests = 70;
    const int answer = LoginAnswer::AnswerOf(10001);
    for (int i = 0; i < kRequests; ++i)
        LoginAnswer::Await(answer);
    Frames(2.0f);
    for (int i = 0; i < 64; ++i)
        LoginAnswer::Answered(answer);
    EXPECT_TRUE(LoginAnswer::Awaiting());
    Frames(LoginAnswer::kSeconds - 0.5f);
    EXPECT_TRUE(ui.hints.empty());
    Frames(1.0f);
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].textId, 1011560);
    EXPECT_FALSE(LoginAnswer::Awaiting());
}

TEST_F(ConnectResultTest, GameConnectFailedOutsideAReconnect_TheNetworkHintByRoleKey) {
    NetworkHelper::GameServiceConnectionFailed();
    ChoiceRoleData::instance().set_useKey(42);
    NetworkHelper::GameServiceConnectionFailed();
    ASSERT_EQ(ui.hints.size(), 2u);
    EXPECT_EQ(ui.hints[0].textId, 404023);
    EXPECT_EQ(ui.hints[1].textId, 404024);
}

}  // namespace
