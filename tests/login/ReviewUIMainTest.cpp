#include <gtest/gtest.h>

#include <string>

#include "core/GameGlobalData.h"
#include "helpers/HelpersTestSupport.h"
#include "login/ReviewUIMain.h"
#include "login/StoreReviewMgr.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"
#include "world/scene/CameraFollow.h"

namespace {

class ReviewUIMainTest : public ::testing::Test {
protected:
    void SetUp() override { StoreReviewMgr::set_Review(1); }
    void TearDown() override { StoreReviewMgr::ResetStatics(); }
    Engine::TestWorld world;
};

// The reduced main interface shows the player at start and follows the head events.
TEST_F(ReviewUIMainTest, ShowsThePlayerAndFollowsItsEvents) {
    GamePlayerInfo& info = GameGlobalData::instance().playerData().m_info;
    info.m_name = "Ash";
    info.m_level = 12;
    info.m_fightIngcapacity = 3400;
    info.m_sex = 0;
    auto* main = Engine::SceneObject::Create("UIMain_1")->AddComponent<ReviewUIMain>();
    auto* level = Engine::SceneObject::Create("level")->AddComponent<Engine::UI::Label>();
    auto* name = Engine::SceneObject::Create("name")->AddComponent<Engine::UI::Label>();
    auto* hp = Engine::SceneObject::Create("hp")->AddComponent<Engine::UI::Sprite>();
    Engine::SceneObject* male = Engine::SceneObject::Create("male");
    Engine::SceneObject* female = Engine::SceneObject::Create("female");
    main->m_Level = level;
    main->m_RName = name;
    main->hp = hp;
    main->m_HeadNan = male;
    main->m_HeadNv = female;
    world.Step(1);
    EXPECT_EQ(level->text(), "12");
    EXPECT_EQ(name->text(), "Ash");
    EXPECT_FALSE(male->active());
    EXPECT_TRUE(female->active());

    UIEM::instance().OnEvent(UIEventEnum::MainHeadLevelInfoChange, std::int32_t{13});
    UIEM::instance().OnEvent(UIEventEnum::MainHeadHpInfoChange, std::int32_t{25}, std::int32_t{100});
    UIEM::instance().OnEvent(UIEventEnum::MainHeadHpInfoChange, std::int32_t{25}, std::int32_t{0});
    EXPECT_EQ(level->text(), "13");
    EXPECT_FLOAT_EQ(hp->fillAmount(), 0.25f) << "a maximum of 0 leaves the bar";

    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    main->OnClickShangCheng();
    ASSERT_FALSE(sent.Frames().empty());
    EXPECT_EQ(sent.Frames()[0].id, 21002);
    EXPECT_TRUE(sent.Frames()[0].body.empty());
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
