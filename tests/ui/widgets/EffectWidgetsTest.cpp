/*
 * Checks widgets that react to screen shape, button state, tweens, dragging or a followed object
 * by reading the transforms, active flags and sprites they change. The layout widgets need the
 * resolution set before they are added and a step before their result is read. Button widgets act
 * within the call and are checked at once. Tweens and the follow widget need further steps, since
 * their work is spread over or done in later frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiFixture.h"
#include "ui/widgets/AniTrans.h"
#include "ui/widgets/ButtonAnimation.h"
#include "ui/widgets/ChangePos.h"
#include "ui/widgets/ChangeScale.h"
#include "ui/widgets/ChangeXuanZhongScale.h"
#include "ui/widgets/ScaleButton.h"
#include "ui/widgets/SpinWith3DWorld.h"
#include "ui/widgets/UIButtonExtend.h"
#include "ui/widgets/UIFollowTarget.h"
#include "ui/widgets/UITweenControl.h"

namespace {

using Engine::Vector3;

class EffectWidgetsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Engine::Log::SetEcho(false);
        // The two sprites differ in size, so a button that changes sprite can be seen to take the
        // new width, 80 or 96.
        WriteAtlas("UIAtlas/Common.atlas",
                   R"({"texture": "CommonTex", "width": 256, "height": 256,
                       "sprites": [{"name": "tab", "x": 0, "y": 0, "width": 80, "height": 30},
                                   {"name": "tab_on", "x": 0, "y": 40, "width": 96, "height": 40}]})");
    }
    void Screen(int w, int h) { Engine::Device::Instance().SetResolution(w, h, true); }
};

TEST_F(EffectWidgetsTest, ChangePos_ScalesByAspectAndStretchesYLaterOnTheEntryObject) {
    // The expected numbers are relative to 16:9. An aspect of 2 divided by 16/9 is 1.125, so 100
    // becomes 112.5 when multiplied and 88.89 when divided.
    Screen(1440, 720);  // 2:1
    auto* moved = Child(panel->sceneObject(), "Moved");
    moved->transform()->set_localPosition({100, 100, 0});
    // With false, x is stretched on the first step and y only later; with true, y is shrunk on the
    // first step and x is kept.
    moved->AddComponent<ChangePos>()->setBool(false);
    auto* shrunk = Child(panel->sceneObject(), "Shrunk");
    shrunk->transform()->set_localPosition({100, 100, 0});
    shrunk->AddComponent<ChangePos>()->setBool(true);
    auto* gone = Child(panel->sceneObject(), "Gone");
    gone->transform()->set_localPosition({100, 100, 0});
    gone->AddComponent<ChangePos>();
    world.Step();
    EXPECT_NEAR(moved->transform()->localPosition().x, 112.5f, 1e-3);
    EXPECT_NEAR(moved->transform()->localPosition().y, 100, 1e-3);
    EXPECT_NEAR(shrunk->transform()->localPosition().y, 88.89f, 1e-2);
    EXPECT_NEAR(shrunk->transform()->localPosition().x, 100, 1e-3);
    // The later step outlives its component, and skips a node that is gone.
    Engine::DestroyNow(moved->GetComponent<ChangePos>());
    Engine::DestroyNow(gone);
    // These 0.4 s let the delayed y change happen. It works on the object, not on the component
    // destroyed above, and has to cope with an object that no longer exists.
    world.Step(8, 0.05f);
    EXPECT_NEAR(moved->transform()->localPosition().y, 112.5f, 1e-3);
}

TEST_F(EffectWidgetsTest, ChangeScale_ByAspectClampedOrFree) {
    struct Case {
        int w, h;
        bool free;
        float expected;
    };
    // The scale is the aspect divided by 16/9. 960 by 720 gives 1.333 / 1.778 = 0.75; 1440 by 720
    // gives 1.125, which is cut to 1 unless bChangeScale is set.
    for (const Case c :
         {Case{960, 720, false, 0.75f}, Case{1440, 720, false, 1}, Case{1440, 720, true, 1.125f}}) {
        Screen(c.w, c.h);
        auto* o = Child(panel->sceneObject(), "Scaled");
        // Has to be set before the step, which is when the scale is applied.
        o->AddComponent<ChangeScale>()->bChangeScale = c.free;
        world.Step();
        EXPECT_NEAR(o->transform()->localScale().x, c.expected, 1e-4) << c.w << "x" << c.h << " " << c.free;
        Engine::DestroyNow(o);
    }
}

TEST_F(EffectWidgetsTest, ScaleButton_MarkOrClickSpriteThenNormal) {
    auto* back = Add<Engine::UI::Sprite>("Back");
    back->set_atlas("UIAtlas/Common");
    back->set_spriteName("tab");
    auto* label = Add<Engine::UI::Label>("Text");
    auto* mark = Child(panel->sceneObject(), "Mark");
    mark->set_active(false);
    auto* button = Child(panel->sceneObject(), "Tab")->AddComponent<ScaleButton>();
    button->m_back = Engine::Ref<Engine::UI::Sprite>(back);
    button->m_text = Engine::Ref<Engine::UI::Label>(label);
    button->m_clickSpriteName = "tab_on";
    button->m_clickColor = Engine::Color(1, 0, 0, 1);
    button->m_nomalSpriteName = "tab";
    button->m_objSelect = Engine::Ref<Engine::SceneObject>(mark);
    button->ClickState();
    EXPECT_TRUE(mark->active());
    // While a select mark is assigned, a click shows the mark and leaves the background sprite
    // alone; the text takes the click colour in either case.
    EXPECT_EQ(back->spriteName(), "tab");
    // Green tells the two text colours apart: the click colour has 0 there, the normal one 1.
    EXPECT_EQ(label->color().g, 0);
    // An empty mark reference sends the next click down the other way, where the background
    // changes sprite and takes its size.
    button->m_objSelect = Engine::Ref<Engine::SceneObject>();
    button->ClickState();
    EXPECT_EQ(back->spriteName(), "tab_on");
    EXPECT_EQ(back->width(), 96);
    button->NormalState();
    EXPECT_EQ(back->spriteName(), "tab");
    EXPECT_EQ(back->width(), 80);
    EXPECT_EQ(label->color().g, 1);
}

TEST_F(EffectWidgetsTest, ButtonExtend_ShowsTheStateLookOnly) {
    auto* extend = Child(panel->sceneObject(), "Btn")->AddComponent<UIButtonExtend>();
    // Children start active, so a look that the widget does not touch still reads as shown.
    auto look = [&](const char* n) {
        return Engine::Ref<Engine::SceneObject>(Child(extend->sceneObject(), n));
    };
    extend->m_normal = look("n");
    extend->m_pressed = look("p");
    extend->m_disabled = look("d");
    // Hover has no look of its own here, so the normal and pressed objects are both switched off.
    extend->Button(UIButtonExtend::State::Hover);
    EXPECT_FALSE(extend->m_normal->active());
    EXPECT_FALSE(extend->m_pressed->active());
    EXPECT_TRUE(extend->m_disabled->active());  // half a disabled look is left alone
    extend->Disabled();
    EXPECT_TRUE(extend->m_disabled->active());
    EXPECT_FALSE(extend->m_normal->active());
    // From here both disabled objects are assigned, and the widget shows and hides them as a pair.
    extend->m_disabled1 = look("d1");
    extend->Pressed();
    EXPECT_TRUE(extend->m_pressed->active());
    EXPECT_FALSE(extend->m_disabled->active());
    EXPECT_FALSE(extend->m_disabled1->active());
    extend->Disabled();
    EXPECT_TRUE(extend->m_disabled->active());
    EXPECT_TRUE(extend->m_disabled1->active());
    EXPECT_FALSE(extend->m_pressed->active());
}

TEST_F(EffectWidgetsTest, TweensAnimationAndSelectionScale) {
    auto* obj = Child(panel->sceneObject(), "Fx");
    auto* scale = obj->AddComponent<Engine::UI::TweenScale>();
    scale->from = {0, 0, 0};
    scale->to = {2, 2, 2};
    scale->set_enabled(false);
    auto* trans = obj->AddComponent<AniTrans>();
    trans->scal = Engine::Ref<Engine::UI::TweenScale>(scale);
    // Object and tween both start switched off, so ShowEffect has to turn on the two of them
    // before anything can move.
    obj->set_active(false);
    trans->ShowEffect();
    EXPECT_TRUE(obj->active());
    EXPECT_TRUE(scale->enabled());
    // Enough steps for the tween to run to its end at 2; the reverse run below gets the same
    // number to return to 0.
    world.Step(60);
    EXPECT_NEAR(obj->transform()->localScale().x, 2, 1e-3);
    auto* control = obj->AddComponent<UITweenControl>();
    control->m_list.emplace_back(scale);
    control->PlayReverse();
    world.Step(60);
    EXPECT_NEAR(obj->transform()->localScale().x, 0, 1e-3);
    trans->HideEffect();
    EXPECT_FALSE(obj->active());

    auto* btn = Child(panel->sceneObject(), "AniBtn");
    auto* animator = btn->AddComponent<Engine::Animator>();
    animator->AddClip("Tap", 0.3f);
    auto* anim = btn->AddComponent<ButtonAnimation>();
    world.Step();
    // The clip is not named in the call: the button plays the one the animator holds.
    anim->ButtonOnClick();
    EXPECT_EQ(animator->currentClip(), "Tap");

    auto* mark = Child(panel->sceneObject(), "Mark");
    mark->set_active(false);
    mark->AddComponent<ChangeXuanZhongScale>();
    // Set while the object is inactive, so the value is in place when it is switched on.
    // Activation alone leaves it at 3; the reset to 1 comes in the steps after.
    mark->transform()->set_localScale({3, 3, 3});
    mark->set_active(true);
    EXPECT_NEAR(mark->transform()->localScale().x, 3, 1e-4);
    world.Step(2);
    EXPECT_NEAR(mark->transform()->localScale().x, 1, 1e-4);
}

TEST_F(EffectWidgetsTest, SpinWith3DWorld_TurnsAboutTheVerticalAxis) {
    auto* model = Child(panel->sceneObject(), "Model");
    auto* spin = Child(panel->sceneObject(), "Touch")->AddComponent<SpinWith3DWorld>();
    spin->target = Engine::Ref<Engine::Transform>(model->transform());
    world.Step();
    // A drag of 20 to the side turns the model by -10 degrees, half a degree per unit with the
    // sign reversed. The vertical 7 has no effect.
    spin->OnDragging(spin->sceneObject(), {20, 7});
    // Compares a rotated vector instead of the quaternions, because a quaternion and its negative
    // stand for the same rotation.
    const Vector3 forward = model->transform()->localRotation() * Vector3{0, 0, 1};
    const Vector3 expected = Engine::Quaternion::AngleAxis(-10, {0, 1, 0}) * Vector3{0, 0, 1};
    EXPECT_TRUE(Near(forward, expected));
}

TEST_F(EffectWidgetsTest, FollowTarget_HidesChildrenBehindOrOffTheGameCamera) {
    auto* gameObj = Engine::SceneObject::Create("GameCam");
    auto* game = gameObj->AddComponent<Engine::Camera>();
    auto* unit = Engine::SceneObject::Create("Unit");
    auto* follow = Child(panel->sceneObject(), "Bar")->AddComponent<UIFollowTarget>();
    auto* bar = Child(follow->sceneObject(), "Hp");
    follow->target = Engine::Ref<Engine::Transform>(unit->transform());
    follow->gameCamera = Engine::Ref<Engine::Camera>(game);
    follow->uiCamera = Engine::Ref<Engine::Camera>(camera);
    struct Case {
        Vector3 at;
        bool disableIfInvisible;
        bool shown;
    };
    // The order matters: the second and third cases leave the child hidden, so the fourth shows
    // that it is switched on again once hiding is turned off. The points are ahead of the camera,
    // behind it, and far to the side.
    for (const Case c : {Case{{0, 0, 10}, true, true}, Case{{0, 0, -10}, true, false},
                         Case{{100, 0, 10}, true, false}, Case{{100, 0, 10}, false, true}}) {
        follow->disableIfInvisible = c.disableIfInvisible;
        unit->transform()->set_position(c.at);
        world.Step(2);
        EXPECT_EQ(bar->active(), c.shown) << Engine::ToString(c.at) << " " << c.disableIfInvisible;
        // The bar stays in the plane of the interface, whatever the depth of its target.
        EXPECT_FLOAT_EQ(follow->transform()->localPosition().z, 0);
    }
}

}  // namespace
