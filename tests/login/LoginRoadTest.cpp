/*
 * Checks the login road below its windows: server records read from JSON, the connection step, the
 * channel SDK front and the start of analytics. The managers involved are process-wide instances,
 * so a case hands them its input through setters such as set_CurrentServer or SetBridge and reads
 * the outcome back from Game, the log or the stored preferences. The fixture resets the shared
 * switches before and after a case, which keeps one case's record or review flag out of the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Game.h"
#include "core/DebugHelper.h"
#include "login/LoginServerMgr.h"
#include "login/ServerInfo2.h"
#include "login/StoreReviewMgr.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "login/sdk/ZSDKManager.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Settings.h"
#include "platform/TestWorld.h"

namespace {

using Zenfold::SDK::ZSDK;
using Zenfold::SDK::ZSDKManager;

class LoginRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::ResetStatics();
        StoreReviewMgr::ResetStatics();
        DebugHelper::ResetSwitches();
        // Set after ResetSwitches, which would otherwise have the last word on the switch.
        DebugHelper::m_debugError = true;
    }
    void TearDown() override {
        StoreReviewMgr::ResetStatics();
        Game::ResetStatics();
        DebugHelper::ResetSwitches();
    }
    // Makes a record with just the analytics flag chosen current; its other fields keep their
    // defaults.
    static void UseRecord(int track) {
        auto server = std::make_shared<ServerInfo2>();
        server->track = track;
        LoginServerMgr::instance().set_CurrentServer(server);
    }

    // A member, so it is built before SetUp and destroyed after TearDown: both resets run while
    // the world exists.
    Engine::TestWorld world;
};

TEST_F(LoginRoadTest, ServerRecord_MissingKeysDefault_WrongTypesRefused) {
    const ServerInfo2 r = ServerInfo2::FromJson(R"({"code":0,"ip":"10.0.0.1","port":"20011","extra":[1]})");
    EXPECT_EQ(r.ip, "10.0.0.1");
    EXPECT_EQ(r.port, "20011");
    EXPECT_EQ(r.bulletin, "");
    EXPECT_EQ(r.review, 0);
    EXPECT_FALSE(r.ui_review);
    // An array instead of an object, a text where a number belongs, numbers where a text or a flag
    // belongs, a track beyond 32 bits, and a cut-off document.
    for (const char* bad : {R"([1,2])", R"({"review":"1"})", R"({"ip":7})", R"({"ui_review":{"system":3}})",
                            R"({"track":99999999999})", "{"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ServerInfo2::FromJson(bad), std::invalid_argument);
    }
}

TEST_F(LoginRoadTest, ServerRecord_AddressMustBeAnAddressOrHostName) {
    // The address is pasted in unescaped, so a sample must not hold a quote or a backslash.
    auto record = [](const std::string& ip) { return R"({"code":0,"port":"7001","ip":")" + ip + R"("})"; };
    for (const char* ok : {"127.0.0.1", "login-1.example.test", "::1", "localhost"}) {
        SCOPED_TRACE(ok);
        EXPECT_EQ(ServerInfo2::FromJson(record(ok)).ip, ok);
    }
    for (const char* bad : {"1.2.3.4:7001", "a b", "-a.test", "a..test", "a.test.", "host/path"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ServerInfo2::FromJson(record(bad)), std::invalid_argument);
    }
}

TEST_F(LoginRoadTest, ConnectServer_WithoutRecordOrWithABadPort_ConnectsNowhere) {
    LoginServerMgr::instance().ConnectServer();
    EXPECT_TRUE(Engine::Log::Contains("登录服数据为NULL!"));
    // A letter inside, no text, far too large, a leading space, just above 65535, and negative.
    for (const char* port : {"20a11", "", "99999999999", " 20011", "70000", "-1"}) {
        SCOPED_TRACE(port);
        auto server = std::make_shared<ServerInfo2>();
        server->ip = "10.0.0.1";
        server->port = port;
        LoginServerMgr::instance().set_CurrentServer(server);
        LoginServerMgr::instance().ConnectServer();
        // The values of an untouched Game: not even the record's valid address is taken over when
        // its port is refused.
        EXPECT_EQ(Game::IP, "");
        EXPECT_EQ(Game::Port, 20011);
    }
}

// A bridge that counts its logins.
class CountingSdk : public ZSDK {
public:
    // The count stays with the caller because the manager takes the bridge over; it must outlive
    // the last Login.
    explicit CountingSdk(int& logins) : m_logins(logins) {}
    void Login() override { ++m_logins; }

private:
    int& m_logins;
};

TEST_F(LoginRoadTest, SdkFront_OnTheSdkRoadAfterInit_AsksForALoginOnlyUntilLoggedIn) {
    ZSDKManager& sdk = ZSDKManager::instance();
    EXPECT_FALSE(sdk.UseSdk());
    EXPECT_EQ(sdk.channelType(), 100);
    EXPECT_FALSE(sdk.IsChannelHasExitDialog());
    int logins = 0;
    sdk.SetBridge(std::make_unique<CountingSdk>(logins));
    sdk.Init();
    EXPECT_TRUE(sdk.UseSdk());
    EXPECT_FALSE(ZSDKManager::UseGameLogin());
    sdk.Login();
    sdk.set_IsLogin(true);
    // Swallowed while logged in, so the three calls of this case reach the bridge twice.
    sdk.Login();
    EXPECT_EQ(logins, 1);
    sdk.set_IsLogin(false);
    sdk.Login();
    EXPECT_EQ(logins, 2);
}

TEST_F(LoginRoadTest, Analytics_QueuedWorkRunsOnceAtTheStart_OnlyWhenTheRecordAsks) {
    Engine::Device::Install(std::make_unique<Engine::TestDevice>());
    TrackGameSDKManager& track = TrackGameSDKManager::instance();
    int runs = 0;
    track.AddAction([&runs] { ++runs; });

    UseRecord(0);
    track.Game_Init("app", "channel");
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(track.Started());

    UseRecord(1);
    StoreReviewMgr::set_Review(1);
    Engine::Settings::Override("trackReviewAppId", "review-app");
    track.Game_Init("app", "channel");
    // The second start must not run the queued action again.
    track.Game_Init("app", "channel");
    EXPECT_EQ(runs, 1);
    // In review the identifier comes from the setting, not from the "app" argument.
    EXPECT_EQ(track.AppId(), "review-app");
    EXPECT_EQ(track.QueuedActions(), 0u);

    track.CheckendFTUE();
    track.CheckendFTUE();
    EXPECT_EQ(Engine::Prefs::Instance().GetInt("endFTUE"), 1);
}

}  // namespace
