#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/Game.h"
#include "app/WorldExit.h"
#include "core/states/GameStateMachine.h"
#include "helpers/GameHelpers.h"
#include "login/ChoiceRoleData.h"
#include "login/sdk/ZSDKManager.h"
#include "net/AnswerWatch.h"
#include "net/NetworkHelper.h"
#include "platform/module/TestHost.h"
#include "protocol/GameCode.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIHoldOn.h"
#include "ui/widgets/UICommonHint.h"

namespace {

// The network reactions reach the real wait mask, common hint and game state machine.
class NetworkUiTest : public UITest {
protected:
    void SetUp() override {
        Game::ResetStatics();
        NetworkHelper::ResetStatics();
        CommonHint::ResetShared();
        Start({{"HoldOn", DataFile("UI/HoldOn.xml")}, {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
    }
    void TearDown() override {
        CommonHint::ResetShared();
        NetworkHelper::ResetStatics();
        Game::ResetStatics();
    }
    template <class W>
    bool Shown() {
        W* w = ui().GetUI<W>();
        return w && w->m_isShow;
    }
    static std::optional<GameStateEnum> Requested() {
        auto next = GameStateMachine::instance().GetNextState();
        return next ? std::optional<GameStateEnum>(next->Kind()) : std::nullopt;
    }
};

TEST_F(NetworkUiTest, WaitMaskOpensAndCloses) {
    NetworkHelper::OpenHoldOn();
    world.Step(3);
    EXPECT_TRUE(Shown<UIHoldOn>());
    NetworkHelper::CloseHoldOn();
    world.Step(3);
    EXPECT_FALSE(Shown<UIHoldOn>());
}

TEST_F(NetworkUiTest, NetworkHint_TextByRoleKeyOrCallersText_CentreButton) {
    ChoiceRoleData::instance().set_useKey(-1);
    NetworkHelper::OpenCommonHint("ignored", false);
    world.Step(3);
    EXPECT_TRUE(Shown<UICommonHint>());
    EXPECT_EQ(CommonHint::g_type, HintType::Center | HintType::Text);
    EXPECT_EQ(CommonHint::g_text, GameHelpers::Language(404023));
    EXPECT_EQ(CommonHint::g_centerLabel, GameHelpers::Language(70001));
    ASSERT_TRUE(CommonHint::g_centerEvent);

    ChoiceRoleData::instance().set_useKey(77);
    NetworkHelper::OpenCommonHint("ignored", false);
    EXPECT_EQ(CommonHint::g_text, GameHelpers::Language(404024));
    NetworkHelper::OpenCommonHint("the server said no", true);
    EXPECT_EQ(CommonHint::g_text, "the server said no");

    NetworkHelper::CloseCommonHint();
    world.Step(3);
    EXPECT_FALSE(Shown<UICommonHint>());
}

// The time-out hint's button re-logs in: windows deleted, the wait mask up, and the login state
// asked for: the game's own login without a channel SDK, the SDK login with one.
TEST_F(NetworkUiTest, TimeoutButton_RepeatLogin_AsksForTheLoginStateOfTheSdk) {
    for (bool sdk : {false, true}) {
        SCOPED_TRACE(sdk);
        if (sdk)
            Zenfold::SDK::ZSDKManager::instance().Init();
        Game::m_autoLogin = true;
        NetworkHelper::OpenTimeout();
        world.Step(3);
        EXPECT_EQ(CommonHint::g_text, GameHelpers::Language(902411));
        EXPECT_EQ(CommonHint::g_centerLabel, GameHelpers::Language(902413));
        auto button = CommonHint::g_centerEvent;
        ASSERT_TRUE(button);
        button();
        world.Step(3);
        EXPECT_FALSE(Game::m_autoLogin);
        EXPECT_FALSE(Shown<UICommonHint>());
        EXPECT_TRUE(Shown<UIHoldOn>());
        EXPECT_EQ(Requested(), sdk ? GameStateEnum::SDKLogin : GameStateEnum::Login);
    }
}

// Leaving the world and the per-role reset share the re-login: the hot-update leave hook is
// called once.
TEST_F(NetworkUiTest, RepeatLogin_CallsTheHotUpdateLeaveHookOnce) {
    int calls = 0;
    auto host = std::make_unique<Engine::Module::TestHost>();
    host->registry().Class("HotFix.HFEnterGame").Static("BeforeOnEnter", 0, [&calls](Engine::Module::Args) {
        ++calls;
    });
    Engine::Module::Host::Install(std::move(host));
    ASSERT_TRUE(Engine::Module::Host::Instance().LoadResource("HotFix/OtherGameRes").ok());
    WorldExit::Install();
    ChoiceRoleData::instance().set_useKey(-1);
    NetworkHelper::RepeatLogin();
    EXPECT_EQ(calls, 1);
    Engine::Module::Host::Reset();
}

}  // namespace

namespace {

// Once the connection is declared lost, its hint is the one message of the silence: a request
// sent into it, before or after the hint, never ends in "服务器没有回应" over it; once the game
// server is heard again, requests are waited for as before.
TEST_F(NetworkUiTest, ALostConnectionsHint_IsTheOnlyMessageOfItsSilence) {
    std::vector<int> told;
    AnswerWatch::NoAnswer().Set([&](int request) { told.push_back(request); });
    AnswerWatch::Clear();
    const int list = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_get_league_list);
    ChoiceRoleData::instance().set_useKey(77);
    AnswerWatch::Watch(list, 100);
    NetworkHelper::OpenCommonHint("ignored", false);
    EXPECT_EQ(CommonHint::g_text, GameHelpers::Language(404024));
    AnswerWatch::Watch(list, 101);
    AnswerWatch::TickAt(100 + 2 * AnswerWatch::kWaitSeconds);
    EXPECT_TRUE(told.empty()) << "a second hint over the first";

    AnswerWatch::Heard(static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_servertime));
    AnswerWatch::Watch(list, 200);
    AnswerWatch::TickAt(200 + AnswerWatch::kWaitSeconds);
    EXPECT_EQ(told, std::vector<int>{list}) << "heard again, a silence is told again";
    AnswerWatch::NoAnswer().Set(nullptr);
    AnswerWatch::Clear();
}

}  // namespace
