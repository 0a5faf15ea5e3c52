#include <gtest/gtest.h>

#include "activity/lottery/DaZhuanPan.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"

namespace {

TEST(DaZhuanPanTest, SpinTravelsTheShortWayPlusWholeTurns) {
    Engine::TestWorld world;
    Engine::SceneObject* o = Engine::SceneObject::Create("wheel");
    Engine::SceneObject* p = Engine::SceneObject::Create("pointer");
    p->transform()->SetParent(o->transform());
    auto* wheel = o->AddComponent<DaZhuanPan>();
    wheel->pointer = Engine::Ref<Engine::Transform>(p->transform());
    world.Step(1);
    int ends = 0, starts = 0;
    wheel->StartSpinning(
        6, 8, 47, [&] { ++starts; }, [&] { ++ends; });
    wheel->StartSpinning(
        6, 8, 90, [&] { ++starts; }, [&] { ends += 10; });
    world.Step(300, 1.0f / 30.0f);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 1) << "the second call turns nothing and never ends";
    EXPECT_NEAR(wheel->PointerAngle(), 47.0f, 0.01f);
    EXPECT_FLOAT_EQ(wheel->speedTime, 1.0f);
    wheel->JumpAnimSpin(350, {}, {});
    EXPECT_NEAR(wheel->PointerAngle(), 350.0f, 0.01f);
}

}  // namespace
