/*
 * Carries out the player's short states: idle, fight idle, hit, push and mining. Where a state
 * drives an animation of its own, Enter raises the animator flag and Release lowers it again. A
 * hit or push ends on the animation event HitOver, fight idle on a timer whose flag Update reads.
 * The controller is passed into the calls and no state keeps it.
 */
#include "world/player/MainCharacterSimpleStates.h"

#include <algorithm>
#include <cmath>

#include "core/DebugHelper.h"
#include "core/TimeTaskManager.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "platform/Transform.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacterController.h"
#include "world/player/Wing.h"
#include "world/units/MineManager.h"
#include "world/units/NPCBase.h"

namespace {

void RunningLog(std::string_view text) {
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::RunningLog, text);
}

}  // namespace

void MainCharacterIdleState::Enter(MainCharacterController* data) {
    data->SetBodyAndWing("idle", true);
}

void MainCharacterIdleState::Release(MainCharacterController* data) {
    data->SetBodyAndWing("idle", false);
}

std::shared_ptr<MainCharacterFightIdle> MainCharacterFightIdle::Create() {
    auto state = std::make_shared<MainCharacterFightIdle>();
    std::weak_ptr<MainCharacterFightIdle> weak = state;
    // The callback has no controller at hand, so it only marks the state as over and a later
    // Update asks for Idle.
    TimeTaskManager::instance().AddTask(
        [weak](const std::any&) {
            if (auto s = weak.lock())
                s->TimeUp();
        },
        3.0f);
    return state;
}

void MainCharacterFightIdle::Update(MainCharacterController* data) {
    if (!m_isOver)
        return;
    // A pending cast or death is left to take over, since asking for Idle now could displace it;
    // other pending states do not hold Idle back.
    const auto next = data->m_fsmMachine.GetNextState();
    if (!next ||
        (!next->KindOf(CharacterStateType::SKILL_STATE) && !next->KindOf(CharacterStateType::DEAD_STATE)))
        data->Idle();
}

void MainCharacterHitState::Enter(MainCharacterController* data) {
    RunningLog("hit");
    data->SetBodyAndWing("hit", true);
    AudioPlayHelper::PlaySFX(GameHelpers::GetStateSoundID(
        static_cast<std::int32_t>(CharacterStateType::HIT_STATE), data->Info().m_sex));
}

void MainCharacterHitState::Release(MainCharacterController* data) {
    data->SetBodyAndWing("hit", false);
}

void MainCharacterHitState::OnEvent(MainCharacterController* machine, const std::string& data) {
    if (data != "HitOver")
        return;
    RunningLog("hit over");
    machine->Idle();
    // Release lowers the flag too; doing it here makes the animation independent of when the
    // switch to Idle takes place.
    machine->SetBodyAndWing("hit", false);
    AutoRealize::instance().FindNextWay();
}

void MainCharacterHitState::ResetAnimat(MainCharacterController* data) {
    data->SetBodyAndWing("hit", true);
}

void MainCharacterPushMove::Enter(MainCharacterController* data) {
    m_count = TimeCounter();
    m_startPos = data->transform()->position();
    // The height given by the caller is dropped, so the slide stays level.
    m_targetPos.y = m_startPos.y;
    data->SetBodyAndWing("hit", true);
}

void MainCharacterPushMove::Update(MainCharacterController* data) {
    // The square root makes the start fast: after 0.1 s of 0.4 s it gives sqrt(0.25) = 0.5, half
    // the way already. Negative time is cut to 0 before the root.
    const float t = std::clamp(std::sqrt(std::max(0.0f, m_count.GetPassTime()) / kSlideTime), 0.0f, 1.0f);
    const Engine::Vector3 p = Engine::Vector3::Lerp(m_startPos, m_targetPos, t);
    data->Info().m_pos = p;
    data->transform()->set_position(p);
    // Looking at the start while moving away from it is what makes the slide run backwards.
    data->Face(m_startPos);
}

void MainCharacterPushMove::Release(MainCharacterController* data) {
    data->SetBodyAndWing("hit", false);
    // A push left before its 0.4 s are over still ends on the target, with the recorded position
    // and the transform in agreement.
    data->Info().m_pos = m_targetPos;
    data->transform()->set_position(m_targetPos);
    data->Face(m_startPos);
}

void MainCharacterPushMove::OnEvent(MainCharacterController* machine, const std::string& data) {
    if (data != "HitOver")
        return;
    machine->Idle();
    machine->SetBodyAndWing("hit", false);
}

void MainCharacterMineState::Enter(MainCharacterController* data) {
    // Without a manager or a current mine the unit keeps its heading and still plays the
    // animation.
    if (MineManager::HasInstance())
        if (NPCMine* mine = MineManager::instance().CurMine())
            data->Face(mine->transform()->position());
    data->SetAnimator("wakuang", true);
}

void MainCharacterMineState::Release(MainCharacterController* data) {
    data->SetAnimator("wakuang", false);
}

void MainCharacterMineState::ResetAnimat(MainCharacterController* data) {
    data->SetBodyAndWing("wakuang", true);
}
