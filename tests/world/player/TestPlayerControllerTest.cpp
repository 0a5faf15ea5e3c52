/*
 * Drives a test player through UI events and checks which state its state machine reaches. The
 * fixture loads a skill table with one row and creates the unit; a test then raises an event, runs
 * a frame and looks at the state. Time advances only through Frame, so the measured durations are
 * whole steps of kStep.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/SkillDefManager.h"
#include "config/TableWriter.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"
#include "world/player/TestPlayerController.h"

namespace {

constexpr float kStep = 0.02f;

class TestPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Time::set_fixedStep(kStep);
        TableWriter w;
        SkillDef skill;
        skill.m_id = 4100;
        skill.m_animatingCD = 1000;
        skill.SavePublicData(w);
        SkillDefManagerInstance::instance().LoadBytes(w.Take());
        GamePlayerInfo info;
        info.m_speed = 4;
        unit = TestPlayerController::Create(info);
        Frame();
    }
    void Frame() {
        // The world steps first, so the time tasks run after this frame's clock has advanced.
        world.Step(1, kStep);
        TimeTaskManager::instance().Update();
    }
    bool Is(CharacterStateType t) const { return unit->m_fsmMachine.IsState(t); }
    // Seconds from the cast's entry until the character is idle again.
    float CastFor(std::vector<int> ids) {
        UIEM::instance().OnEvent(UIEventEnum::ControlKey_Skill, ids);
        Frame();
        EXPECT_TRUE(Is(CharacterStateType::SKILL_STATE));
        // Measured after the frame that entered the cast, so that frame is not counted.
        const float start = Engine::Time::time();
        // Gives up after 200 frames, which is 4 s at 0.02 s each; the -1 returned then fails the
        // callers' checks.
        for (int i = 0; i < 200; ++i) {
            Frame();
            if (Is(CharacterStateType::IDLE_STATE))
                return Engine::Time::time() - start;
        }
        return -1;
    }

    Engine::TestWorld world;
    TestPlayerController* unit = nullptr;
};

}  // namespace

TEST_F(TestPlayerTest, Cast_LastsItsTimeLessAFifth_AndEndsInIdle) {
    // A third value of 0 leaves the row's 1000 ms in force: 1.0 - 0.2 = 0.8 s. The tolerance is
    // just over one step.
    EXPECT_NEAR(CastFor({4100, 2, 0}), 0.8f + kStep, 0.021f);
    // Here 1500 replaces the row's time: 1.5 - 0.2 = 1.3 s. The attack speed of 0.5 below halves
    // that to 0.65 s.
    EXPECT_NEAR(CastFor({4100, 1, 1500}), 1.3f + kStep, 0.021f);
    unit->Info().m_attackSpeedPer = 0.5f;
    EXPECT_NEAR(CastFor({4100, 1, 1500}), 0.65f + kStep, 0.021f);
    UIEM::instance().OnEvent(UIEventEnum::ControlKey_Skill, std::vector<int>{999, 1, 0});  // no row
    // Checked before another frame runs, while a state requested by the event would still be
    // pending.
    EXPECT_EQ(unit->m_fsmMachine.GetNextState(), nullptr);
}

TEST_F(TestPlayerTest, Joystick_ReplacesACastOrAHit_AndWalksAtTheRecordSpeed) {
    UIEM::instance().OnEvent(UIEventEnum::ControlKey_Skill, std::vector<int>{4100, 1, 0});
    Frame();
    ASSERT_TRUE(Is(CharacterStateType::SKILL_STATE));
    UIEM::instance().OnEvent(UIEventEnum::ControlKey_Move, Engine::Vector3{0, 1, 0});
    Frame();
    EXPECT_TRUE(Is(CharacterStateType::MOVE_STATE));
    unit->OnHit(0);
    Frame();
    ASSERT_TRUE(Is(CharacterStateType::HIT_STATE));
    UIEM::instance().OnEvent(UIEventEnum::ControlKey_Move, Engine::Vector3{0, 1, 0});
    Frame();
    EXPECT_TRUE(Is(CharacterStateType::MOVE_STATE));
    const float z = unit->transform()->position().z;
    // 50 frames of 0.02 s make 1 s, so a speed of 4 covers 4 units. One event is enough to keep
    // the unit walking until the stop event, and its y value moves the unit along z.
    for (int i = 0; i < 50; ++i)
        Frame();
    EXPECT_NEAR(unit->transform()->position().z - z, 4.0f, 0.1f);
    UIEM::instance().OnEvent(UIEventEnum::ControlKey_Stop);
    Frame();
    EXPECT_TRUE(Is(CharacterStateType::IDLE_STATE));
}
