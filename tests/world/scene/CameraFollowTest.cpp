/*
 * Checks the follow camera: its place relative to the target, shaking, zoom, the grey effect and
 * the child camera. The fixture builds a camera object with a separate target that is not followed
 * until SetTag is called. Commands mostly arrive as scene or UI events, as they do in the game,
 * and their effect is read from the component either at once or after some frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Camera.h"
#include "ui/framework/UIEventManager.h"
#include "world/SceneTestSupport.h"
#include "world/scene/AfterDraw.h"
#include "world/scene/CameraFollow.h"
#include "world/scene/SceneEventManager.h"

namespace {

class CameraFollowTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Engine::SceneObject* o = Engine::SceneObject::Create("Main Camera");
        o->AddComponent<Engine::Camera>();
        follow = o->AddComponent<CameraFollow>();
        target = Engine::SceneObject::Create("unit");
        target->transform()->set_position({10, 0, 20});
        Frames(1);
    }
    Engine::Vector3 At() const { return follow->transform()->position(); }
    CameraFollow* follow = nullptr;
    Engine::SceneObject* target = nullptr;
};

TEST_F(CameraFollowTest, NothingFollowed_CameraStays_SetTagJumpsToItsPlace_FollowsEachFixedStep) {
    const Engine::Vector3 before = At();
    Frames(3);
    EXPECT_EQ(At(), before);
    follow->SetTag(target->transform());
    // Moves the target away for a frame and back again, so the final place comes from following
    // and not just from the jump in SetTag.
    target->transform()->set_position({0, 0, 0});
    Frames(1);
    target->transform()->set_position({10, 0, 20});
    Frames(1);
    // The same distance is used on x and z: cos(0.065) * 300 is about 299.37 and its root 17.30,
    // so a unit at (10, 0, 20) puts the camera near (27.30, 19.49, 2.70).
    const float d = std::sqrt(std::cos(0.065f) * 300);
    EXPECT_NEAR(d, 17.30f, 0.01f);
    EXPECT_NEAR(At().x, 10 + d, 1e-3f);
    EXPECT_NEAR(At().y, std::sin(0.065f) * 300, 1e-3f);
    EXPECT_NEAR(At().y, 19.49f, 0.01f);
    EXPECT_NEAR(At().z, 20 - d, 1e-3f);
    // Looking at the unit's point 1 above its feet.
    const Engine::Vector3 look = (Engine::Vector3{10, 1, 20} - At()).normalized();
    EXPECT_NEAR(Engine::Vector3::Distance(follow->transform()->forward(), look), 0, 1e-3f);
}

TEST_F(CameraFollowTest, Shake_FirstTickDrawsNothing_JitterStaysSmallAndPositive_EndsAfterItsTime) {
    follow->SetTag(target->transform());
    Frames(1);
    const Engine::Vector3 rest = At();
    // The first number is the time in milliseconds, the second the range in hundredths: 50 becomes
    // 0.5.
    SEM::instance().OnEvent(Scene::SceneEventEnum::Camera_Shake, 200, 50);
    EXPECT_TRUE(follow->isShake());
    EXPECT_FLOAT_EQ(follow->shakeRange(), 0.5f);
    // The first jitter tick of a shake draws nothing; the next one does.
    follow->Shake({});
    EXPECT_EQ(follow->shakeVec(), Engine::Vector3{});
    follow->Shake({});
    const Engine::Vector3 v = follow->shakeVec();
    for (float c : {v.x, v.y, v.z}) {
        EXPECT_GE(c, 0);
        // The limit is 0.02 times the range of 0.5, so 0.01 on each axis.
        EXPECT_LE(c, 0.02f * 0.5f);
    }
    EXPECT_GT(v.x + v.y + v.z, 0);
    // 3 frames of 0.035 s are 0.105 s, within the 0.2 s; ten more make 0.455 s, well past it.
    Frames(3, 0.035f);
    EXPECT_TRUE(follow->isShake());
    Frames(10, 0.035f);
    EXPECT_FALSE(follow->isShake());
    Frames(1);
    // The camera must return to exactly where it was, so no jitter may add up in its position.
    EXPECT_EQ(At(), rest);
}

TEST_F(CameraFollowTest, ShakeOfNoTime_IsIgnored) {
    for (int time : {0, -50}) {
        follow->ShakeStart(time, 100);
        EXPECT_FALSE(follow->isShake()) << time;
    }
    // No frame has run, so a timer started by either call would still be waiting in this list.
    const std::size_t timers = TimeTaskManager::instance().m_willAdd.size();
    EXPECT_EQ(timers, 0u);
}

TEST_F(CameraFollowTest, Zoom_ClampsTo8AndDropsAbove24To22_MoveInputEasesBackTo17) {
    struct Case {
        float by;
        float length;
    };
    // The cases build on each other from the rest length 17: 17 - 5 = 12; 12 - 10 = 2, raised to
    // 8; 8 + 15 = 23; 23 + 2 = 25, which is above 24 and becomes 22. Changing their order changes
    // the results.
    const Case cases[] = {{5, 12}, {10, 8}, {-15, 23}, {-2, 22}};
    for (const Case& c : cases) {
        SEM::instance().OnEvent(Scene::SceneEventEnum::Camera_Zoom, c.by);
        EXPECT_FLOAT_EQ(follow->m_lengthValue(), c.length) << c.by;
    }
    UIEM::instance().OnEvent(UIEventEnum::ControlKey_Move, Engine::Vector3{1, 0, 0});
    EXPECT_TRUE(follow->resettingCamera());
    // The easing is spread over frames; once it ends the length must be the rest length itself and
    // the flag must clear.
    Frames(70);
    EXPECT_FLOAT_EQ(follow->m_lengthValue(), CameraFollow::kRestLength);
    EXPECT_FALSE(follow->resettingCamera());
}

TEST_F(CameraFollowTest, Gray_AddsTheEffectOnce_FalseWithoutEffectDoesNothing_ChildCameraSeesLayer5) {
    SEM::instance().OnEvent(Scene::SceneEventEnum::Camera_Gray, false);
    EXPECT_EQ(follow->sceneObject()->GetComponent<AfterDraw>(), nullptr);
    SEM::instance().OnEvent(Scene::SceneEventEnum::Camera_Gray, true);
    AfterDraw* gray = follow->sceneObject()->GetComponent<AfterDraw>();
    ASSERT_NE(gray, nullptr);
    EXPECT_TRUE(gray->enabled());
    SEM::instance().OnEvent(Scene::SceneEventEnum::Camera_Gray, false);
    EXPECT_FALSE(gray->enabled());
    SEM::instance().OnEvent(Scene::SceneEventEnum::Camera_Gray, true);
    // Turning grey on again enables the existing component instead of adding a second one.
    EXPECT_EQ(follow->sceneObject()->GetComponents<AfterDraw>().size(), 1u);

    follow->CreateCamByNameShowLayer();
    Engine::Camera* child = follow->childCamera();
    ASSERT_NE(child, nullptr);
    // 32 is 1 << 5, the mask with only layer 5 set.
    EXPECT_EQ(child->cullingMask(), 32);
    EXPECT_EQ(child->clearFlags(), Engine::CameraClearFlags::Depth);
    EXPECT_FLOAT_EQ(child->depth(), -0.5f);
    EXPECT_EQ(child->transform()->parent(), follow->transform());
}

}  // namespace
