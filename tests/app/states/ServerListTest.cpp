/*
 * Drives the server-list state through a canned web request and checks what a player would meet
 * for good and bad replies. The fixture resets the static state, installs the test device and the
 * request table, loads the settings and starts the program object. A test then gives the list
 * address an answer, enters the state and steps the world frame by frame, because request, reply
 * and state change fall in different frames. The checks read the stored server record, the wait
 * window, the shared hint fields and the machine's current state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Game.h"
#include "app/WinMain.h"
#include "app/states/GS_ServerList.h"
#include "core/DebugHelper.h"
#include "core/states/GameStateMachine.h"
#include "helpers/GameHelpers.h"
#include "login/LoginServerMgr.h"
#include "login/StoreReviewMgr.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/TableWebRequest.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIHoldOn.h"
#include "ui/widgets/UICommonHint.h"

namespace {

// A status of 0 together with an error text stands for a request that got no HTTP reply; the
// network-error case below uses it that way.
Engine::WebAnswer Reply(int status, std::string body, std::string error = {}) {
    Engine::WebAnswer a;
    a.status = status;
    a.body = std::move(body);
    a.error = std::move(error);
    return a;
}

// The full address expected from the settings in SetUp: the version "1.2.3" appears as 1002003,
// that is 1, 002 and 003. Answers are registered under this string and ListRequests compares
// against it whole, so a change in the query breaks both.
constexpr const char* kListUrl = "http://list.test/world/worldInfo.php?ver=1002003&channel=364";

// The entry object runs the game as the program does; the test puts the machine in the
// server-list state once start-up has begun.
class ServerListTest : public UITest {
protected:
    // The resets come first because these statics outlive a single test in the same process.
    // Device, web request and settings are in place before WinMain is created, and the one step at
    // the end lets it run its first frame.
    void SetUp() override {
        Game::ResetStatics();
        StoreReviewMgr::ResetStatics();
        CommonHint::ResetShared();
        Engine::Device::Install(std::make_unique<Engine::TestDevice>());
        auto w = std::make_unique<Engine::TableWebRequest>();
        // The raw pointer is taken before the move, since w is empty afterwards.
        web = w.get();
        Engine::WebRequest::Install(std::move(w));
        ASSERT_TRUE(Engine::Settings::LoadText(R"({"version": "1.2.3", "worldInfoType": 0,
            "worldInfoDev": "http://list.test/world/worldInfo.php",
            "getOutIpAddr": "http://ip.test/service/getIpInfo.php?ip=myip",
            "default_platform_id": 100, "mShowLog": true, "mShowWarn": true, "mShowError": true})"));
        // These are the two windows whose visibility the tests check: the wait window and the hint
        // with the retry button.
        Start({{"HoldOn", DataFile("UI/HoldOn.xml")}, {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        Engine::SceneObject::Create("WinMain")->AddComponent<WinMain>();
        world.Step(1);
    }
    // Undoes the static state in the reverse order of SetUp, so a later test does not inherit a
    // hint, a review flag or a running game.
    void TearDown() override {
        CommonHint::ResetShared();
        StoreReviewMgr::ResetStatics();
        Game::ResetStatics();
    }

    // The answer has to be in the table before the step, because the state sends its request
    // during that frame. A failed ASSERT here leaves this helper but not the calling test, which
    // goes on with its own checks.
    void EnterServerList(Engine::WebAnswer answer) {
        web->Answer(kListUrl, std::move(answer));
        GameStateMachine::instance().NextState(std::make_shared<GS_ServerList>());
        world.Step(1);
        ASSERT_TRUE(GameStateMachine::instance().IsIn(GameStateEnum::LoginServerList));
    }
    // Counts requests for exactly the list address; the comparison adds 1 or 0, so the
    // public-address lookup is left out.
    std::size_t ListRequests() const {
        std::size_t n = 0;
        for (const auto& r : web->Requests())
            n += r.url == kListUrl;
        return n;
    }
    // A window that was never created and one that exists but is hidden both count as not shown.
    template <class W>
    bool Shown() {
        W* w = ui().GetUI<W>();
        return w && w->m_isShow;
    }

    // Not owned: the installed web request belongs to Engine::WebRequest, and this pointer serves
    // to add answers and read the requests made.
    Engine::TableWebRequest* web = nullptr;
};

// Follows a good reply frame by frame: the entering step sends the request, the next applies the
// record while the state stays, and the one after moves to the SDK login. Two more frames later
// the wait window is gone.
TEST_F(ServerListTest, CodeZero_RecordApplied_SdkLoginEnteredOnTheNextFrame) {
    EnterServerList(
        Reply(200, R"({"code":0,"id":"1","info":"Test","ip":"127.0.0.1","port":"20011","status":"1",
        "bulletin":"http://notice.test/n.php?a=1","review":1,"track":0,"payurl":"","paystyle":2,
        "ui_review":{"system":"UISystem_R"}})"));
    EXPECT_EQ(ListRequests(), 1u);
    EXPECT_TRUE(web->Requests().size() >= 2u) << "the public-address lookup goes with the list";
    EXPECT_TRUE(Shown<UIHoldOn>());
    // The reply arrives in this frame; the state moves on in the next machine step.
    world.Step(1);
    const auto& server = LoginServerMgr::instance().CurrentServer();
    ASSERT_TRUE(server);
    EXPECT_EQ(server->ip, "127.0.0.1");
    EXPECT_EQ(server->port, "20011");
    EXPECT_TRUE(StoreReviewMgr::IsInReview);
    EXPECT_EQ(server->bulletin, "") << "review mode empties the announcement address";
    // The reply's ui_review entry maps "system" to "UISystem_R", so the lookup gives the
    // replacement, while CheckSystem keeps the name it was passed.
    EXPECT_EQ(StoreReviewMgr::GetResName("system", ""), "UISystem_R");
    EXPECT_EQ(StoreReviewMgr::CheckSystem("UISystem"), "UISystem") << "a layout the pack lacks is not used";
    EXPECT_TRUE(GameStateMachine::instance().IsIn(GameStateEnum::LoginServerList));
    world.Step(1);
    EXPECT_TRUE(GameStateMachine::instance().IsIn(GameStateEnum::SDKLogin));
    world.Step(2);
    EXPECT_FALSE(Shown<UIHoldOn>());
    EXPECT_FALSE(Shown<UICommonHint>());
}

TEST_F(ServerListTest, EveryFailure_MaintenanceHint_StateStays) {
    const std::string fixed = GS_ServerList::kFetchFailedText;
    // text is the hint expected on screen, and logged is a part of the log line to look for; null
    // means the case checks no log.
    struct Case {
        const char* name;
        Engine::WebAnswer answer;
        std::string text;
        const char* logged;
    };
    // A maintenance code shows the server's own desc when there is one; the other cases fall back
    // to the fixed text. Ports are expected as strings from 1 to 65535, so the JSON number 20011
    // fails just as "0" and "65536" do.
    const Case cases[] = {
        {"maintenance code", Reply(200, R"({"code":3,"desc":"停服维护中"})"), "停服维护中", nullptr},
        {"maintenance without desc", Reply(200, R"({"code":3})"), fixed, nullptr},
        {"HTTP 404", Reply(404, "not here"), fixed, "获取服务器列表失败：404"},
        {"network error", Reply(0, "", "connection refused"), fixed,
         "获取服务器列表出错：connection refused"},
        {"not JSON", Reply(200, "<html>"), fixed, "服务器列表解析错误 :"},
        {"port of the wrong type", Reply(200, R"({"code":0,"ip":"1.2.3.4","port":20011})"), fixed,
         "服务器列表解析错误 :"},
        // Malformed rather than an empty address: a record the login could not connect to is no list.
        {"record without an address", Reply(200, R"({"code":0,"id":"1","info":"Test"})"), fixed,
         "服务器列表解析错误 :"},
        {"record without a port", Reply(200, R"({"code":0,"ip":"1.2.3.4"})"), fixed, "服务器列表解析错误 :"},
        {"empty address", Reply(200, R"({"code":0,"ip":"","port":"20011"})"), fixed, "服务器列表解析错误 :"},
        {"port not a port number", Reply(200, R"({"code":0,"ip":"1.2.3.4","port":"70000"})"), fixed,
         "服务器列表解析错误 :"},
        {"port 0", Reply(200, R"({"code":0,"ip":"1.2.3.4","port":"0"})"), fixed, "服务器列表解析错误 :"},
        {"port 65536", Reply(200, R"({"code":0,"ip":"1.2.3.4","port":"65536"})"), fixed,
         "服务器列表解析错误 :"},
        {"port with letters", Reply(200, R"({"code":0,"ip":"1.2.3.4","port":"7001x"})"), fixed,
         "服务器列表解析错误 :"},
        {"address with a port", Reply(200, R"({"code":0,"ip":"1.2.3.4:7001","port":"7001"})"), fixed,
         "服务器列表解析错误 :"},
        {"address with a blank", Reply(200, R"({"code":0,"ip":"a b","port":"7001"})"), fixed,
         "服务器列表解析错误 :"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hint fields and the current server survive from one case to the next. Without
        // clearing them a case could pass on what its predecessor left behind.
        CommonHint::ResetShared();
        LoginServerMgr::instance().set_CurrentServer(nullptr);
        EnterServerList(c.answer);
        world.Step(4);
        EXPECT_TRUE(Shown<UICommonHint>());
        // Compared for equality, so an extra flag, such as one for a second button, would fail as
        // well.
        EXPECT_EQ(CommonHint::g_type, HintType::Text | HintType::Center);
        EXPECT_EQ(CommonHint::g_text, c.text);
        EXPECT_EQ(CommonHint::g_centerLabel, GameHelpers::Language(70001));
        if (c.logged) {
            EXPECT_TRUE(Engine::Log::Contains(c.logged));
        }
        EXPECT_FALSE(Shown<UIHoldOn>());
        EXPECT_FALSE(LoginServerMgr::instance().CurrentServer());
        EXPECT_TRUE(GameStateMachine::instance().IsIn(GameStateEnum::LoginServerList));
        // The hint is closed and given two frames to go, otherwise the next case would find this
        // window and take it for its own.
        UIManager::instance().CloseUI<UICommonHint>();
        world.Step(2);
    }
}

// The centre button is the way out of a failed fetch: it asks for the list again and closes the
// hint.
TEST_F(ServerListTest, HintButton_FetchesAgainAndCloses_ThenTheGoodReplyMovesOn) {
    EnterServerList(Reply(404, "not here"));
    world.Step(3);
    ASSERT_TRUE(Shown<UICommonHint>());
    EXPECT_EQ(CommonHint::g_text, GS_ServerList::kFetchFailedText);
    ASSERT_TRUE(CommonHint::g_centerEvent);
    // The good answer replaces the 404 before the button is pressed, because the press sends the
    // request at once: the count is 2 with no step in between.
    web->Answer(kListUrl, Reply(200, R"({"code":0,"ip":"127.0.0.1","port":"20011"})"));

    CommonHint::g_centerEvent();
    EXPECT_EQ(ListRequests(), 2u);
    world.Step(3);
    EXPECT_FALSE(Shown<UICommonHint>());
    EXPECT_TRUE(GameStateMachine::instance().IsIn(GameStateEnum::SDKLogin));
}

// The override replaces the address before the question mark; version and channel are still
// appended to it.
TEST_F(ServerListTest, ListAddress_SettingOverridesTheDeploymentsList) {
    EXPECT_EQ(GS_ServerList::ServerListUrl(), kListUrl);
    Engine::Settings::Override("serverListUrl", "http://other.test/list");
    EXPECT_EQ(GS_ServerList::ServerListUrl(), "http://other.test/list?ver=1002003&channel=364");
}

}  // namespace
