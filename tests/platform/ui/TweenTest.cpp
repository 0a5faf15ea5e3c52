/*
 * Runs tweens frame by frame and checks their factor, the value they write and how often they
 * finish. Frames advances the world in fixed steps, so a tween's factor follows from the number of
 * frames and its duration. The tests cover reversing, delay and repeat styles, Begin on an
 * existing object, easing curves and the time scale.
 */
#include <vector>

#include "UiFixture.h"
#include "platform/Time.h"
#include "platform/ui/Tween.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class TweenTest : public UiFixture {
protected:
    // At 0.1 seconds a frame, a one-second tween gains 0.1 of its factor per frame.
    static constexpr float kFrame = 0.1f;
    void Frames(int n) { world.Step(n, kFrame); }
};

TEST_F(TweenTest, ReversedTweenGoesBackFromWhereItIsAndFinishesOnce) {
    auto* obj = Child(panel->sceneObject(), "box");
    auto* tp = obj->AddComponent<TweenPosition>();
    tp->from = {0, 0, 0};
    tp->to = {100, 0, 0};
    tp->set_duration(1);
    int finished = 0;
    tp->AddOnFinished([&] {
        // While the finish functions run, current() names the tween that ended.
        EXPECT_EQ(Tweener::current(), tp);
        ++finished;
    });
    Frames(6);
    EXPECT_NEAR(tp->tweenFactor(), 0.6f, 1e-4);
    EXPECT_NEAR(obj->transform()->localPosition().x, 60, 1e-3);

    tp->PlayReverse();
    Frames(2);
    EXPECT_NEAR(obj->transform()->localPosition().x, 40, 1e-3);
    // Four frames bring 40 back to 0; the six spare ones would expose a second finish call.
    Frames(10);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tp->enabled());
    EXPECT_NEAR(obj->transform()->localPosition().x, 0, 1e-3);

    // Forward again from the start: a second run, a second finish.
    tp->PlayForward();
    Frames(12);
    EXPECT_EQ(finished, 2);
    EXPECT_NEAR(obj->transform()->localPosition().x, 100, 1e-3);
}

TEST_F(TweenTest, DelayLoopAndPingPong) {
    auto* obj = Child(panel->sceneObject(), "box");
    auto* ts = obj->AddComponent<TweenScale>();
    ts->from = {0, 0, 0};
    ts->to = {2, 2, 2};
    ts->set_delay(0.25f);
    ts->set_style(Tweener::Style::PingPong);
    Frames(3);
    EXPECT_NEAR(obj->transform()->localScale().x, 1,
                1e-4);  // still waiting: the delay runs from the first step
    // The delay has run out by the fourth frame, so these eleven carry the factor to 1.1, which
    // PingPong folds back to 2 - 1.1.
    Frames(11);
    EXPECT_NEAR(ts->tweenFactor(), 0.9f, 1e-3);  // 1.1 turned round
    EXPECT_FALSE(ts->forward());
    ts->set_style(Tweener::Style::Loop);
    // PingPong left the tween running backward, so it must be turned forward before Loop can pass
    // 1 again: 0.9 + 0.2 = 1.1.
    ts->PlayForward();
    Frames(2);
    EXPECT_NEAR(ts->tweenFactor(), 0.1f, 1e-3);  // 1.1 starts over
    EXPECT_TRUE(ts->enabled());
}

TEST_F(TweenTest, BeginStartsFromTheCurrentValueAndZeroDurationSetsTheEnd) {
    auto* w = Add<Widget>("w");
    w->set_alpha(0.2f);
    int finished = 0;
    auto* ta = TweenAlpha::Begin(w->sceneObject(), 0.5f, 1.0f);
    ta->AddOnFinished([&] { ++finished; });
    EXPECT_FLOAT_EQ(ta->from, 0.2f);
    // With a duration of 0.5 each frame adds 0.2, so three give a factor of 0.6 and six pass the
    // end.
    Frames(3);
    EXPECT_NEAR(w->alpha(), 0.2f + 0.8f * 0.6f, 1e-3);
    Frames(3);
    EXPECT_FLOAT_EQ(w->alpha(), 1);
    EXPECT_EQ(finished, 1);

    // A second Begin reuses the tween (its finish function stays); duration 0 is immediate.
    auto* again = TweenAlpha::Begin(w->sceneObject(), 0, 0.3f);
    EXPECT_EQ(again, ta);
    EXPECT_FLOAT_EQ(w->alpha(), 0.3f);
    EXPECT_FALSE(ta->enabled());
    Frames(2);
    // The immediate Begin left the tween disabled, so later frames don't call the finish function
    // again.
    EXPECT_EQ(finished, 1);

    auto* rot = TweenRotation::Begin(w->sceneObject(), 0, Quaternion::Euler(0, 0, 90));
    EXPECT_NEAR(w->transform()->localEulerAngles().z, 90, 1e-3);
    EXPECT_FALSE(rot->enabled());
    auto* col = TweenColor::Begin(w->sceneObject(), 0, Color{1, 0, 0, 1});
    EXPECT_EQ(w->color(), (Color{1, 0, 0, 1}));
    (void)col;
}

TEST_F(TweenTest, ResetToBeginningAndCurves) {
    auto* obj = Child(panel->sceneObject(), "box");
    auto* tp = obj->AddComponent<TweenPosition>();
    tp->to = {100, 0, 0};
    Frames(5);
    tp->ResetToBeginning();
    EXPECT_NEAR(obj->transform()->localPosition().x, 0, 1e-4);
    tp->set_method(Tweener::Method::EaseInOut);
    // The curve is symmetric about its middle but starts slower than a straight line.
    EXPECT_NEAR(tp->Evaluate(0.5f), 0.5f, 1e-5);
    EXPECT_LT(tp->Evaluate(0.1f), 0.1f);
    tp->set_method(Tweener::Method::Linear);
    tp->set_curve({{0, 0}, {0.5f, 1}, {1, 1}});  // up in the first half, then still
    // Values between keys are interpolated: 0.25 lies half-way to the key at 0.5, hence 0.5.
    EXPECT_NEAR(tp->Evaluate(0.25f), 0.5f, 1e-5);
    EXPECT_NEAR(tp->Evaluate(0.75f), 1, 1e-5);
    // Tweens ignore the time scale unless told otherwise.
    tp->set_curve({});
    tp->ResetToBeginning();
    // At scale 0 only unscaled time advances: two frames give 0.2, and once ignoreTimeScale is off
    // the next two add nothing.
    Time::set_scale(0);
    Frames(2);
    EXPECT_NEAR(tp->tweenFactor(), 0.2f, 1e-3);
    tp->set_ignoreTimeScale(false);
    Frames(2);
    EXPECT_NEAR(tp->tweenFactor(), 0.2f, 1e-3);
}

}  // namespace
