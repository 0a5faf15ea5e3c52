/*
 * Checks how panels and widgets combine alpha, bounds, clipping and collider size on a live UI
 * tree, and how the root picks its height. The fixture builds a root, camera and panel before each
 * PanelWidgetTest, and Add hangs widgets under that panel or a given node, so positions are local
 * to the parent. RootScaling stands apart from the fixture: each row needs its own screen size in
 * place before a Root exists, so it builds its own world.
 */
#include "UiFixture.h"
#include "platform/Device.h"
#include "platform/ui/SpringPosition.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class PanelWidgetTest : public UiFixture {};

TEST_F(PanelWidgetTest, AlphaMultipliesDownThroughPanelsAndWidgets) {
    auto* outer = Add<Widget>("group");
    outer->set_alpha(0.5f);
    auto* inner = Add<Widget>("child", {}, outer->sceneObject());
    inner->set_alpha(0.5f);
    panel->set_alpha(0.8f);
    // The factors multiply along the whole chain: 0.8 * 0.5 * 0.5 = 0.2. The panel changes last,
    // so the result must pick up a change made above existing widgets.
    EXPECT_FLOAT_EQ(inner->finalAlpha(), 0.2f);
    EXPECT_EQ(inner->panel(), panel);
    EXPECT_EQ(Panel::Find(inner->transform()), panel);
}

TEST_F(PanelWidgetTest, BoundsOfWidgetsUnderANodeRelativeToAnother) {
    auto* group = Add<Widget>("group", {100, 0, 0});
    group->SetDimensions(20, 20);
    auto* a = Add<Widget>("a", {-50, 0, 0}, group->sceneObject());
    a->SetDimensions(10, 10);
    a->set_pivot(Pivot::BottomLeft);  // keeps its place: the node moves to (-55, -5)
    EXPECT_TRUE(Near(a->transform()->localPosition(), {-55, -5, 0}));
    auto* hidden = Add<Widget>("hidden", {300, 0, 0}, group->sceneObject());
    hidden->sceneObject()->set_active(false);

    Bounds b = Widget::CalculateRelativeWidgetBounds(panel->transform(), group->transform());
    // In panel space the group spans 90..110 and "a" spans 45..55, so x runs 45..110. The inactive
    // widget at 300 doesn't count.
    EXPECT_NEAR(b.min.x, 45, 1e-3);
    EXPECT_NEAR(b.max.x, 110, 1e-3);
    EXPECT_NEAR(b.max.y, 10, 1e-3);
    // Passing true counts inactive widgets too. Measured from the group itself, the hidden one
    // ends at 300 plus half its default width of 100.
    Bounds all = Widget::CalculateRelativeWidgetBounds(group->transform(), group->transform(), true);
    EXPECT_NEAR(all.max.x, 350, 1e-3);
}

TEST_F(PanelWidgetTest, ConstrainTargetMovesContentBackInsideTheRegion) {
    panel->set_clipping(Clipping::SoftClip);
    panel->set_baseClipRegion({0, 0, 200, 200});
    panel->set_clipSoftness({0, 0});
    auto* w = Add<Widget>("w", {150, 0, 0});
    w->SetDimensions(50, 50);
    // The widget spans 125..175 and the region ends at 100, so it moves left by 75. The second
    // call returns false because nothing is left to move.
    EXPECT_TRUE(panel->ConstrainTargetToBounds(w->transform(), true));
    EXPECT_TRUE(Near(w->transform()->localPosition(), {75, 0, 0}));
    EXPECT_FALSE(panel->ConstrainTargetToBounds(w->transform(), true));

    // Content larger than the region must cover it: a gap at the top pulls it up.
    auto* tall = Add<Widget>("tall", {0, -100, 0});
    tall->SetDimensions(100, 400);  // spans -300..100 against -100..100
    EXPECT_EQ(panel->CalculateConstrainOffset({-50, -300}, {50, 100}), (Vector3{0, 0, 0}));
    EXPECT_EQ(panel->CalculateConstrainOffset({-50, -400}, {50, 0}), (Vector3{0, 100, 0}));

    // With a spring the node glides there over frames.
    w->transform()->set_localPosition({150, 0, 0});
    EXPECT_TRUE(panel->ConstrainTargetToBounds(w->transform(), false));
    // The earlier true only says a move was needed; the spring needs these frames to arrive and
    // then disables itself.
    world.Step(60);
    EXPECT_NEAR(w->transform()->localPosition().x, 75, 0.01);
    EXPECT_FALSE(w->sceneObject()->GetComponent<SpringPosition>()->enabled());
}

TEST_F(PanelWidgetTest, ClipOffsetMovesTheRegionAndTellsListeners) {
    panel->set_clipping(Clipping::SoftClip);
    panel->set_baseClipRegion({0, 0, 100, 100});
    int heard = 0;
    int handle = panel->AddClipMoveListener([&](Panel&) { ++heard; });
    panel->set_clipOffset({0, 30});
    EXPECT_EQ(panel->finalClipRegion(), (Vector4{0, 30, 100, 100}));
    // The region now spans y -20..80, so 75 is inside and -25 outside, the reverse of the
    // unshifted -50..50.
    EXPECT_TRUE(panel->IsVisible(panel->transform()->TransformPoint({0, 75, 0})));
    EXPECT_FALSE(panel->IsVisible(panel->transform()->TransformPoint({0, -25, 0})));
    panel->RemoveClipMoveListener(handle);
    panel->set_clipOffset({0, 0});
    EXPECT_EQ(heard, 1);
}

TEST_F(PanelWidgetTest, WidgetColliderFollowsTheWidgetSize) {
    auto* w = Add<Widget>("w");
    w->SetDimensions(80, 40);
    w->set_pivot(Pivot::Left);
    auto* box = AddWidgetCollider(w->sceneObject());
    w->set_autoResizeBoxCollider(true);
    EXPECT_EQ(box->size(), (Vector3{80, 40, 0}));
    // With the pivot on the left edge, the box's middle lies 80 / 2 = 40 to the right of the node.
    EXPECT_EQ(box->center(), (Vector3{40, 0, 0}));
    w->set_width(120);
    EXPECT_EQ(box->size(), (Vector3{120, 40, 0}));
}

TEST(RootScaling, ActiveHeightByStyleAndScreen) {
    struct Case {
        Root::Scaling style;
        bool fitWidth, fitHeight;
        int screenW, screenH, manualH;
        int expected;
    };
    // With both fits on, the larger height wins. Keeping 1280 units across needs 1280 * 1080 /
    // 2340, about 591, so 720 holds; at 1024x768 it needs 960, which beats 720.
    const Case cases[] = {
        {Root::Scaling::Flexible, false, true, 1920, 1080, 720, 1080},
        {Root::Scaling::Constrained, false, true, 1920, 1080, 720, 720},
        {Root::Scaling::Constrained, false, true, 2340, 1080, 1080, 1080},
        {Root::Scaling::Constrained, true, false, 1024, 768, 720, 960},  // 1280 wide at 4:3
        {Root::Scaling::Constrained, true, true, 2340, 1080, 720, 720},  // wider: the height binds
        {Root::Scaling::Constrained, true, true, 1024, 768, 720, 960},   // narrower: the width binds
        {Root::Scaling::ConstrainedOnMobiles, false, true, 1920, 1080, 720, 1080},  // not a phone
    };
    for (const Case& c : cases) {
        TestWorld world;
        auto device = std::make_unique<TestDevice>();
        device->SetScreenSize(c.screenW, c.screenH);
        Device::Install(std::move(device));
        auto* root = SceneObject::Create("Root")->AddComponent<Root>();
        root->set_fitWidth(c.fitWidth);
        root->set_fitHeight(c.fitHeight);
        root->set_manualHeight(c.manualH);
        root->set_scalingStyle(c.style);
        EXPECT_EQ(root->activeHeight(), c.expected) << c.screenW << "x" << c.screenH;
        // This scale makes activeHeight units span 2 world units, for example 720 * (2 / 720).
        EXPECT_FLOAT_EQ(root->transform()->localScale().x, 2.0f / c.expected);
    }
}

}  // namespace
