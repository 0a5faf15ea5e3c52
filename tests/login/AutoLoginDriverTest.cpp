#include <gtest/gtest.h>

#include <memory>

#include "app/Game.h"
#include "core/states/GameState.h"
#include "core/states/GameStateMachine.h"
#include "login/AutoLoginDriver.h"
#include "login/UINotice.h"
#include "platform/SceneObject.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"

namespace {

class AutoLoginDriverTest : public UITest {};

// The driver finds the announcement's close button on screen and presses it through the pointer
// path: a touch down and up over it, which the toolkit turns into the button's click.
TEST_F(AutoLoginDriverTest, ClosesTheAnnouncementThroughThePointerPath) {
    Start({{"UINotice", DataFile("UI/UINotice.xml")}});
    int allowed = 0;
    UIEM::instance().AddEvent<bool>(UIEventEnum::showLoginNotice, this, nullptr,
                                    [&allowed](bool on) { allowed += on; });
    ui().OpenUI<UINotice>();
    world.Step(3);
    UINotice* notice = ui().GetUI<UINotice>();
    ASSERT_TRUE(notice && notice->m_isShow);
    auto* driver = Engine::SceneObject::Create("AutoLoginDriver")->AddComponent<AutoLoginDriver>();
    world.Step(4);
    EXPECT_EQ(driver->presses(), 1);
    EXPECT_EQ(allowed, 1);
    EXPECT_FALSE(notice->m_isShow);
    // Nothing left to press.
    world.Step(30);
    EXPECT_EQ(driver->presses(), 1);
    UIEM::instance().RemoveEvent<bool>(UIEventEnum::showLoginNotice, this, nullptr);
}

// A hint that comes on the way in (here: the game server did not take the connection in time) is
// answered through its button, as a player would, whose action starts the login over; without it
// the driver would wait at the server choice for ever.
TEST_F(AutoLoginDriverTest, AnswersAHintAtTheServerChoice) {
    Start({{"UICommonHint", DataFile("UI/UICommonHint.xml")}});
    class Held : public GameState {
    public:
        Held() : GameState(GameStateEnum::Recent_Server) {}
        void Enter(GameStateData&) override {}
        void Update(GameStateData&) override {}
        void Release(GameStateData&) override {}
    };
    GameStateData data;
    GameStateMachine::instance().NextState(std::make_shared<Held>());
    GameStateMachine::instance().Update(data);
    ASSERT_TRUE(GameStateMachine::instance().IsIn(GameStateEnum::Recent_Server));
    int answered = 0;
    UICommonHint* hint = ui().OpenUI<UICommonHint>();
    ASSERT_TRUE(hint);
    hint->SetHint(HintType::Center | HintType::Text, "no connection", "OK", [&answered] { ++answered; });
    world.Step(3);
    auto* driver = Engine::SceneObject::Create("AutoLoginDriver")->AddComponent<AutoLoginDriver>();
    world.Step(4);
    EXPECT_EQ(driver->presses(), 1);
    EXPECT_EQ(answered, 1);
}

}  // namespace
