#include <gtest/gtest.h>

#include <memory>

#include "app/states/GS_SDKLogin.h"
#include "core/states/GameStateMachine.h"
#include "login/UISDKReLogin.h"
#include "login/sdk/ZSDKManager.h"
#include "ui/UITestWorld.h"

namespace {

using Zenfold::SDK::ZSDK;
using Zenfold::SDK::ZSDKManager;

class CountingSdk : public ZSDK {
public:
    explicit CountingSdk(int& logins) : m_logins(logins) {}
    void Login() override { ++m_logins; }

private:
    int& m_logins;
};

// The SDK-login state opens the re-login window, waits for the SDK's start, asks it once to log
// in, and moves to the login state when the SDK reports the login.
class SdkLoginStateTest : public UITest {};

TEST_F(SdkLoginStateTest, WaitsForInitThenLogin) {
    Start({{"UISDKReLogin", Layout("UISDKReLogin")}});
    int logins = 0;
    ZSDKManager& sdk = ZSDKManager::instance();
    sdk.SetBridge(std::make_unique<CountingSdk>(logins));
    sdk.Init();
    GameStateMachine& machine = GameStateMachine::instance();
    GameStateData data;
    machine.NextState(std::make_shared<GS_SDKLogin>());
    machine.Update(data);
    world.Step(2);
    ASSERT_TRUE(ui().GetUI<UISDKReLogin>());
    EXPECT_TRUE(ui().GetUI<UISDKReLogin>()->m_isShow);

    for (int i = 0; i < 3; ++i)
        machine.Update(data);
    EXPECT_EQ(logins, 0) << "no login asked before the SDK has started";
    sdk.set_IsInited(true);
    for (int i = 0; i < 3; ++i)
        machine.Update(data);
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(machine.IsIn(GameStateEnum::SDKLogin));
    sdk.set_IsLogin(true);
    machine.Update(data);
    EXPECT_TRUE(machine.IsIn(GameStateEnum::Login));
}

}  // namespace
