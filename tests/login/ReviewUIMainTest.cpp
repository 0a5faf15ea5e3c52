#include <gtest/gtest.h>

#include <string>

#include "app/settings/UISystem.h"
#include "core/GameGlobalData.h"
#include "login/ReviewUIMain.h"
#include "login/StoreReviewMgr.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "support/ShippedWindow.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UIMain.h"
#include "world/player/PlayerData.h"
#include "world/scene/CameraFollow.h"

namespace {

// The review build: the main view loads its reduced layout from the data pack.
class ReviewUIMainTest : public ShippedWindowTest {
protected:
    void SetUp() override {
        StoreReviewMgr::set_Review(1);
        ShippedWindowTest::SetUp();
    }
    void TearDown() override {
        StoreReviewMgr::ResetStatics();
        ShippedWindowTest::TearDown();
    }
    ReviewUIMain* OpenMain() {
        UIManager::instance().OpenUI<UIMain>();
        Frames(8);
        for (Engine::SceneObject* root : Engine::SceneObject::Roots())
            if (auto* view = root->GetComponentInChildren<ReviewUIMain>(true))
                return view;
        return nullptr;
    }
};

// The reduced main interface shows the player at start and follows the head events.
TEST_F(ReviewUIMainTest, ShowsThePlayerAndFollowsItsEvents) {
    GamePlayerInfo& info = GameGlobalData::instance().playerData().m_info;
    info.m_name = "Ash";
    info.m_level = 12;
    info.m_fightIngcapacity = 3400;
    info.m_sex = 0;
    info.m_career = 2;
    ReviewUIMain* main = OpenMain();
    ASSERT_NE(main, nullptr) << "the review main layout is loaded";
    EXPECT_EQ(Text(main, "Head/Level"), "12");
    EXPECT_EQ(Text(main, "Head/Name"), "Ash");
    EXPECT_EQ(Text(main, "Head/Fight"), "3400");
    EXPECT_FALSE(Node(main, "Head/Male")->active());
    EXPECT_TRUE(Node(main, "Head/Female")->active());
    // The portrait is the player's own, as the main HUD's head draws it; the bars read full.
    EXPECT_EQ(Node(main, "Head/Female")->GetComponent<Engine::UI::Sprite>()->spriteName(), "Ui_Tx_fashi_nv");
    EXPECT_EQ(Text(main, "Head/HpValue"), "100%");
    EXPECT_EQ(Text(main, "Head/MpValue"), "100%");

    UIEM::instance().OnEvent(UIEventEnum::MainHeadLevelInfoChange, std::int32_t{13});
    UIEM::instance().OnEvent(UIEventEnum::MainHeadHpInfoChange, std::int32_t{25}, std::int32_t{100});
    UIEM::instance().OnEvent(UIEventEnum::MainHeadHpInfoChange, std::int32_t{25}, std::int32_t{0});
    UIEM::instance().OnEvent(UIEventEnum::MainHeadMpInfoChange, std::int32_t{3}, std::int32_t{4});
    EXPECT_EQ(Text(main, "Head/Level"), "13");
    EXPECT_FLOAT_EQ(Node(main, "Head/Hp")->GetComponent<Engine::UI::Sprite>()->fillAmount(), 0.25f)
        << "a maximum of 0 leaves the bar";
    EXPECT_FLOAT_EQ(Node(main, "Head/Mp")->GetComponent<Engine::UI::Sprite>()->fillAmount(), 0.75f);
    EXPECT_EQ(Text(main, "Head/HpValue"), "25%");
    EXPECT_EQ(Text(main, "Head/MpValue"), "75%");

    Tap(main, "Mall");
    ASSERT_FALSE(sent->Frames().empty());
    EXPECT_EQ(sent->Frames()[0].id, 21002) << "the shop's items are asked";
    EXPECT_TRUE(sent->Frames()[0].body.empty());
}

// The pack has no reduced settings layout: the button opens the normal one, not a blank window.
TEST_F(ReviewUIMainTest, SettingButton_OpensTheSettingsWindow) {
    ReviewUIMain* main = OpenMain();
    ASSERT_NE(main, nullptr);
    Tap(main, "Setting");
    Frames(8);
    UISystem* system = UIManager::instance().GetUI<UISystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_GT(system->transform()->childCount(), 0) << "its layout is loaded";
}

// The review camera holds its values in review mode and removes itself outside it.
TEST_F(ReviewUIMainTest, ReviewCamera) {
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("camera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    auto* follow = cameraObject->AddComponent<CameraFollow>();
    cameraObject->AddComponent<ReviewCameraValue>()->fieldOfView = 45;
    world.Step(2);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 45.0f);
    EXPECT_FLOAT_EQ(follow->hypotenuse, 48.8f);

    StoreReviewMgr::ResetStatics();
    Engine::SceneObject* other = Engine::SceneObject::Create("other");
    other->AddComponent<ReviewCameraValue>();
    world.Step(1);
    EXPECT_FALSE(other->GetComponent<ReviewCameraValue>());
}

}  // namespace
