/*
 * Turns a wheel in a hand-stepped world and checks how far its pointer travels, where it stops and
 * which callbacks fire. Travel follows a running spin frame by frame until mIsPlaying drops, while
 * the last test calls UpdateRotation directly with a made-up start time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "activity/lottery/DaZhuanPan.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace {

// A wheel whose pointer is a child node, one frame into the world.
class DaZhuanPanTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneObject* o = Engine::SceneObject::Create("wheel");
        Engine::SceneObject* p = Engine::SceneObject::Create("pointer");
        p->transform()->SetParent(o->transform());
        wheel = o->AddComponent<DaZhuanPan>();
        wheel->pointer = Engine::Ref<Engine::Transform>(p->transform());
        world.Step(1);
    }
    // Steps until the spin ends (or `frames` pass) and answers the clockwise travel in degrees.
    float Travel(int frames = 400) {
        float travel = 0, last = wheel->PointerAngle();
        // 400 frames of 1/30 s are about 13.3 s, enough for the 8 s spins and still a bound if one
        // does not end.
        for (int i = 0; i < frames && wheel->mIsPlaying; ++i) {
            world.Step(1, 1.0f / 30.0f);
            const float now = wheel->PointerAngle();
            // Adding 360 before the remainder keeps a step across zero positive: 350 to 10 gives
            // 20. A frame that turned 360 degrees or more would be undercounted.
            travel += std::fmod(now - last + 360.0f, 360.0f);
            last = now;
        }
        return travel;
    }

    Engine::TestWorld world;
    DaZhuanPan* wheel = nullptr;
};

TEST_F(DaZhuanPanTest, SpinTravelsTheShortWayClockwisePlusWholeTurns) {
    const struct {
        float start, target, travel;
    } cases[] = {{0, 47, 2207}, {350, 10, 2180}, {120, 120, 2160}};
    for (const auto& c : cases) {
        wheel->JumpAnimSpin(c.start, {}, {});
        int ends = 0;
        wheel->StartSpinning(6, 8, c.target, {}, [&] { ++ends; });
        EXPECT_NEAR(Travel(), c.travel, 0.5f) << c.start << " -> " << c.target;
        EXPECT_EQ(ends, 1);
        EXPECT_NEAR(wheel->PointerAngle(), c.target, 0.01f);
    }
}

TEST_F(DaZhuanPanTest, SecondStartTurnsNothing_ClearingStopsWithoutTheEnd) {
    int ends = 0, starts = 0;
    wheel->StartSpinning(
        6, 8, 47, [&] { ++starts; }, [&] { ++ends; });
    // Called while the first spin runs: its start callback fires, but its target and end callback
    // are dropped.
    wheel->StartSpinning(
        6, 8, 90, [&] { ++starts; }, [&] { ends += 10; });
    Travel();
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 1) << "the second call turns nothing and never ends";
    EXPECT_NEAR(wheel->PointerAngle(), 47.0f, 0.01f);
    EXPECT_FLOAT_EQ(wheel->speedTime, 1.0f) << "a finished spin leaves a 1 s speed-up";

    wheel->StartSpinning(6, 8, 200, {}, [&] { ++ends; });
    world.Step(30, 1.0f / 30.0f);
    // One second into an eight-second spin, clearing the flag freezes the pointer where it is, and
    // the end callback stays silent.
    wheel->mIsPlaying = false;
    world.Step(1, 1.0f / 30.0f);
    const float stopped = wheel->PointerAngle();
    world.Step(60, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(wheel->PointerAngle(), stopped);
    EXPECT_EQ(ends, 1);

    wheel->JumpAnimSpin(36, {}, {});
    EXPECT_NEAR(wheel->PointerAngle(), 36.0f, 0.01f) << "a jump lands in the same frame";
}

TEST_F(DaZhuanPanTest, SpeedUpCoversItsShareOfTheRotation) {
    // Eight seconds: 0.2 s of speed-up covers 2.5 %, 1 s covers 12.5 %.
    const struct { float speedUp, progress; } cases[] = {{0.2f, 0.025f}, {1.0f, 0.125f}};
    for (const auto& c : cases) {
        // Backdating the start makes exactly the speed-up time have elapsed: 0.2 s of 8 s is
        // 0.025, so 2.5 of 100 degrees. The call returns true once the full duration has passed.
        const float start = Engine::Time::time() - c.speedUp;
        EXPECT_FALSE(wheel->UpdateRotation(0, 100, start, 8, c.speedUp));
        EXPECT_NEAR(wheel->PointerAngle(), 100 * c.progress, 0.01f) << c.speedUp;
    }
    EXPECT_TRUE(wheel->UpdateRotation(0, 100, Engine::Time::time() - 8, 8, 0.2f));
    EXPECT_NEAR(wheel->PointerAngle(), 100.0f, 0.01f);
}

}  // namespace
