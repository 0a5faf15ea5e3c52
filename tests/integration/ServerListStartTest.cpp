/*
 * Runs the client's start inside the test process against a local server and checks where it
 * stops: at the channel login once a server list is applied, or at the list state with a hint on
 * screen. Each test launches its server with the list mode it needs, passes it to the fixture's
 * start, then steps frames until a state or a hint text appears. The hint's text and button
 * handler are static, so tests read and call them directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "DevServerProcess.h"
#include "core/states/GameStateMachine.h"
#include "login/LoginServerMgr.h"
#include "platform/CurlWebRequest.h"
#include "platform/Paths.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/TestWorld.h"
#include "ui/widgets/UICommonHint.h"

namespace {

// The whole start in this process, frame by frame, on the packed sample data, with the client's
// own web service against the local server's HTTP half.
class ServerListStartTest : public ::testing::Test {
protected:
    void Start(DevServerProcess& server) {
        const std::filesystem::path resources = std::string(ORRIN_BINARY_DIR) + "/resources";
        Engine::Paths::SetResourceRoot(resources);
        ASSERT_TRUE(Engine::Settings::LoadFile(resources / Engine::Settings::kFileName));
        // Set at run time because the base address comes from the server the test has just
        // launched.
        Engine::Settings::Override("serverListUrl", server.HttpBase() + "/world/worldInfo.php");
        Engine::Settings::Override("getOutIpAddr", server.HttpBase() + "/service/getIpInfo.php?ip=myip");
        Engine::WebRequest::Install(std::make_unique<Engine::CurlWebRequest>());
        // The hint's statics outlast a single test; a text left by an earlier one would end the
        // waits on it at once.
        CommonHint::ResetShared();
        // Comes last, so the settings and web service are in place before the component that
        // begins the start exists.
        Engine::SceneObject::Create("WinMain")->AddComponent("WinMain");
    }
    // Frames until `done` holds, each with a moment of real time for the HTTP exchange; bounded.
    bool StepUntil(const std::function<bool()>& done, int seconds = 30) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < end) {
            // Checked before stepping, so a condition that already holds costs no frame.
            if (done())
                return true;
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more look after the deadline, since the last frame may have met the condition.
        return done();
    }
    static bool In(GameStateEnum state) {
        // Before the state machine exists the answer is simply false, so polling can begin from
        // the first frame.
        return GameStateMachine::HasInstance() && GameStateMachine::instance().IsIn(state);
    }

    Engine::TestWorld world;
};

TEST_F(ServerListStartTest, TheListAppliedMovesOnToTheChannelLogin) {
    DevServerProcess server;
    Start(server);
    ASSERT_TRUE(StepUntil([] { return In(GameStateEnum::SDKLogin); }));
    const auto record = LoginServerMgr::instance().CurrentServer();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ip, "127.0.0.1");
    EXPECT_EQ(record->port, std::to_string(server.loginPort()));
    EXPECT_EQ(server.WaitForCount("http GET /service/getIpInfo.php?ip=myip 200", 1, 2000), 1);
}

TEST_F(ServerListStartTest, Maintenance_ShowsItsTextWithARetryThatFetchesAgain) {
    DevServerProcess server({"--list-mode", "maintenance", "--maintenance-text", "Back at noon."});
    Start(server);
    ASSERT_TRUE(StepUntil([] { return CommonHint::g_text == "Back at noon."; }));
    EXPECT_TRUE(In(GameStateEnum::LoginServerList));
    EXPECT_EQ(LoginServerMgr::instance().CurrentServer(), nullptr);
    // Fatal if unset, because the handler is called below as the player's press on retry.
    ASSERT_TRUE(CommonHint::g_centerEvent);
    // Nothing retries by itself.
    for (int i = 0; i < 30; ++i)
        world.Step();
    EXPECT_TRUE(In(GameStateEnum::LoginServerList));
    EXPECT_EQ(server.WaitForCount("http GET /world/worldInfo.php", 1, 2000), 1);

    server.Command("list normal");
    // The server must confirm the new mode before the retry, or the second fetch could still get
    // the maintenance answer.
    ASSERT_FALSE(server.WaitFor("ok list", 2000).empty());
    CommonHint::g_centerEvent();
    ASSERT_TRUE(StepUntil([] { return In(GameStateEnum::SDKLogin); }));
    // The count runs from the server's start: one fetch before the retry and one after make 2.
    EXPECT_EQ(server.WaitForCount("http GET /world/worldInfo.php", 2, 2000), 2);
    ASSERT_NE(LoginServerMgr::instance().CurrentServer(), nullptr);
}

TEST_F(ServerListStartTest, NotFound_ShowsTheNetworkFailureText) {
    DevServerProcess server({"--list-mode", "404"});
    Start(server);
    // Waits for any text, so a wrong message fails in the comparison below, which prints it, and
    // not as a timeout.
    ASSERT_TRUE(StepUntil([] { return !CommonHint::g_text.empty(); }));
    EXPECT_EQ(CommonHint::g_text, "获取服务器列表失败, 请检查您的网络.");
    EXPECT_TRUE(In(GameStateEnum::LoginServerList));
}

}  // namespace
