/*
 * Runs the waiting spinner through the window manager on simulated frames and checks when it
 * appears, when a wait gives up and what follows. The fixture points NetworkHelper's close request
 * back at UIManager and counts the hints it is asked to open, so a time-out shows up as a hint, as
 * a custom action or as neither. The spinner exists only once its layout has loaded, so most tests
 * load it first and then open again to start a fresh wait.
 */
#include <gtest/gtest.h>

#include "UITestWorld.h"
#include "net/NetworkHelper.h"
#include "pay/VipPayManager.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "ui/framework/HoldOn.h"
#include "ui/framework/UIHoldOn.h"

namespace {

class UIHoldOnTest : public UITest {
protected:
    void SetUp() override {
        Start({{"HoldOn", DataFile("UI/HoldOn.xml")}});
        NetworkHelper::ResetStatics();
        NetworkHelper::bridge().closeHoldOn = [] { UIManager::instance().CloseUI<UIHoldOn>(); };
        NetworkHelper::bridge().openHint = [this](const NetworkHelper::Hint& h) {
            ++hints;
            hintText = h.textId;
        };
    }
    // The openHint callback captures this fixture, so the bridge must not keep it once the fixture
    // is destroyed.
    void TearDown() override { NetworkHelper::ResetStatics(); }

    UIHoldOn* OpenLoaded() {
        UIHoldOn* w = UIManager::instance().OpenUI<UIHoldOn>();
        world.Step(5);
        EXPECT_NE(HoldOn::g_this(), nullptr);
        return w;
    }
    bool Spinning() const { return HoldOn::g_this() && HoldOn::g_this()->m_tf->sceneObject()->active(); }

    int hints = 0;
    int hintText = 0;
};

TEST_F(UIHoldOnTest, ClosedWithinTheShowDelay_ShowsNothing) {
    OpenLoaded();
    UIManager::instance().OpenUI<UIHoldOn>();
    // Five frames of 0.05 s make 0.25 s, still inside the show delay. The full second after the
    // close shows that the pending delay was dropped too.
    world.Step(5, 0.05f);
    EXPECT_FALSE(Spinning());
    UIManager::instance().CloseUI<UIHoldOn>();
    world.Step(20, 0.05f);
    EXPECT_FALSE(Spinning());
    EXPECT_EQ(hints, 0);
}

TEST_F(UIHoldOnTest, NoAnswer_HintFifteenSecondsAfterTheSpinnerShowed_ReopenRestartsTheWait) {
    OpenLoaded();
    UIManager::instance().OpenUI<UIHoldOn>();
    float shownAt = -1;
    float hintAt = -1;
    // At most 600 frames, 30 s: room for about 5 s before the reopening at i == 100 and a whole
    // wait after it.
    for (int i = 0; i < 600 && hintAt < 0; ++i) {
        world.Step(1, 0.05f);
        if (shownAt < 0 && Spinning())
            shownAt = Engine::Time::realTime();
        if (hints && hintAt < 0)
            hintAt = Engine::Time::realTime();
        if (i == 100) {
            // Opening again while it shows restarts delay and wait.
            UIManager::instance().OpenUI<UIHoldOn>();
            EXPECT_FALSE(Spinning());
            // Forgets the first showing, so the gap below is measured from the spinner of the
            // second wait.
            shownAt = -1;
        }
    }
    ASSERT_GT(shownAt, 0);
    ASSERT_GT(hintAt, 0);
    // Both times are sampled once per 0.05 s frame, so the 15 s wait is checked with a few frames
    // of slack.
    EXPECT_GT(hintAt - shownAt, 14.9f);
    EXPECT_LT(hintAt - shownAt, 15.25f);
    EXPECT_EQ(hintText, 404023);
    EXPECT_FALSE(UIManager::instance().GetUI<UIHoldOn>()->sceneObject()->active());
}

TEST_F(UIHoldOnTest, AnswerAfterTenSeconds_ClosesNormally_TimeOutActionReplacesTheHint) {
    OpenLoaded();
    UIManager::instance().OpenUI<UIHoldOn>();
    // 10 s is short of the 15 s limit. With the 10 s after the close, 20 s have passed, so a timer
    // left running would have raised the hint.
    world.Step(200, 0.05f);
    UIManager::instance().CloseUI<UIHoldOn>();
    world.Step(200, 0.05f);
    EXPECT_EQ(hints, 0);

    UIManager::instance().OpenUI<UIHoldOn>();
    int actions = 0;
    HoldOn::g_this()->SetAction([&] { ++actions; });
    HoldOn::g_this()->SetTime(2);
    world.Step(60, 0.05f);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(hints, 0);
}

// The first wait of a run opens before its layout has made the spinner: the time-out action given
// then still replaces the lost-connection hint, and only for that wait.
TEST_F(UIHoldOnTest, FirstWait_ActionGivenBeforeTheSpinnerIsMade_ReplacesTheHintOnce) {
    UIManager::instance().OpenUI<UIHoldOn>();
    ASSERT_EQ(HoldOn::g_this(), nullptr);
    int actions = 0;
    HoldOn::SetOpenedWaitAction([&] { ++actions; });
    // 400 frames are 20 s, beyond the wait's limit. The same span below ends in the hint, because
    // the action was used up here.
    world.Step(400, 0.05f);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(hints, 0);

    UIManager::instance().OpenUI<UIHoldOn>();
    world.Step(400, 0.05f);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(hintText, 404023);
}

TEST_F(UIHoldOnTest, PaymentSpinnerTimesOut_HidesAndAllowsPayingAgain) {
    OpenLoaded();
    HoldOn* spinner = HoldOn::g_this();
    // Set on the spinner before the window is opened again, so the flag has to survive the
    // reopening to decide what the time-out does.
    spinner->m_isSDKPay = true;
    VipPayManager::instance().m_canGoPay = false;
    UIManager::instance().OpenUI<UIHoldOn>();
    world.Step(400, 0.05f);
    EXPECT_TRUE(VipPayManager::instance().m_canGoPay);
    EXPECT_FALSE(spinner->sceneObject()->active());
    EXPECT_EQ(hints, 0);
}

}  // namespace
