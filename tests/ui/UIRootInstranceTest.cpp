/*
 * Checks the UI root's anchors and how UI scaling answers to the screen size. The fixture test
 * loads the root layout through UITest and switches ShieldAllUI with and without a main view under
 * the centre anchor. The screen-fit test builds a small root, camera and fitted object by hand for
 * each resolution, steps one frame and reads the results.
 */
#include <gtest/gtest.h>

#include "UITestWorld.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Transform.h"
#include "platform/ui/Root.h"

namespace {

class UIRootInstranceTest : public UITest {
protected:
    // The test needs only the UI root, but Start takes a list of layouts, so it gets one that is
    // never opened.
    void SetUp() override { Start({{"Unused", Layout("Unused")}}); }
};

TEST_F(UIRootInstranceTest, AnchorsFoundAndPersistent_ShieldKeepsBottomBarAnchorsHiddenOnlyWithTheMainView) {
    EXPECT_TRUE(root->sceneObject()->persistent());
    EXPECT_EQ(root->Center->sceneObject()->name(), "Anchor(Center)");
    EXPECT_FALSE(root->UICamera2->sceneObject()->active());
    EXPECT_FLOAT_EQ(root->UICamera2->farClipPlane(), 20);
    root->bIsBottomFlag = true;
    root->ShieldAllUI(false);
    EXPECT_FALSE(root->Bottom->sceneObject()->active());
    EXPECT_TRUE(root->Center->sceneObject()->active());
    root->ShieldAllUI(true);
    EXPECT_TRUE(root->BottomRight->sceneObject()->active());

    // The same ShieldAllUI(true) that showed BottomRight a moment ago now hides it and shows
    // Bottom: the difference is the UIMain object with its clone under Center.
    auto* main = Engine::SceneObject::Create("UIMain");
    main->transform()->SetParent(root->Center.Get(), false);
    Engine::SceneObject::Create("UIMain(Clone)")->transform()->SetParent(main->transform(), false);
    root->ShieldAllUI(true);
    EXPECT_TRUE(root->Bottom->sceneObject()->active());
    EXPECT_FALSE(root->BottomRight->sceneObject()->active());
    EXPECT_FALSE(root->Right->sceneObject()->active());
}

TEST(UIScreenFit, WideAndLargeScreens) {
    struct Case {
        int w, h;
        int manualHeight;
        float ortho;
    };
    // 2560x1440 and 1280x720 have the same 16:9 shape but expect 1.06 and 1.0, so the camera size
    // cannot follow from the shape alone.
    for (const Case c :
         {Case{2340, 1080, 720, 1.06f}, Case{2560, 1440, 720, 1.06f}, Case{1280, 720, 720, 1.0f}}) {
        Engine::TestWorld world;
        auto device = std::make_unique<Engine::TestDevice>();
        device->SetScreenSize(c.w, c.h);
        Engine::Device::Install(std::move(device));
        auto* uiRoot = Engine::SceneObject::Create("UI Root");
        auto* rootComponent = uiRoot->AddComponent<Engine::UI::Root>();
        auto* cam = Engine::SceneObject::Create("Camera");
        cam->transform()->SetParent(uiRoot->transform(), false);
        auto* camera = cam->AddComponent<Engine::Camera>();
        camera->set_orthographicSize(1);
        auto* aspect = cam->AddComponent<ControllingCameraAspectScript>();
        (void)aspect;
        auto* fit = Engine::SceneObject::Create("Fit");
        fit->AddComponent<UIScreenFit>();
        uiRoot->AddComponent<ChangeScreenScale>();
        // All components are in place before this single frame, so their start-up work sees the
        // complete hierarchy.
        world.Step(1);
        EXPECT_EQ(rootComponent->manualHeight(), c.manualHeight) << c.w;
        EXPECT_EQ(rootComponent->activeHeight(), 720) << c.w;
        EXPECT_FLOAT_EQ(camera->orthographicSize(), c.ortho) << c.w;
        if (c.w == 2340) {
            EXPECT_FLOAT_EQ(fit->transform()->localPosition().x, 365);
            // The numbers agree with a centred 16:9 area: 1080 * 16 / 9 = 1920, and 1920 / 2340 is
            // about 0.8205, which leaves about 0.0897 on either side.
            EXPECT_NEAR(camera->rect().z, 0.821f, 1e-3);
            EXPECT_NEAR(camera->rect().x, 0.090f, 1e-3);
        } else {
            EXPECT_FLOAT_EQ(fit->transform()->localPosition().x, 0);
        }
    }
}

}  // namespace
