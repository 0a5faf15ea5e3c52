#include "world/player/MainCharacterDeadState.h"

#include "core/DebugHelper.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "world/player/MainCharacterController.h"
#include "world/player/Wing.h"
#include "world/scene/SceneEventManager.h"

MainCharacterDeadState::MainCharacterDeadState(bool isDeadAnimationOver, CharacterBase* caster)
    : m_caster(caster) {
    (void)isDeadAnimationOver;
}

void MainCharacterDeadState::Enter(MainCharacterController* data) {
    AudioPlayHelper::PlaySFX(GameHelpers::GetStateSoundID(
        static_cast<std::int32_t>(CharacterStateType::DEAD_STATE), data->Info().m_sex));
    SEM::instance().OnEvent(Scene::SceneEventEnum::Camera_Gray, true);
    data->CloseAllStateEffect();
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::RunningLog, "dead");
    data->Play("dead", 0, 0);
    if (Wing* wing = data->m_wing.Get())
        wing->SetAnimator("dead", true);
}

void MainCharacterDeadState::Release(MainCharacterController* data) {
    data->SetBodyAndWing("dead", false);
    data->SetBodyAndWing("deadOver", false);
    SEM::instance().OnEvent(Scene::SceneEventEnum::Camera_Gray, false);
}

void MainCharacterDeadState::ResetAnimat(MainCharacterController* data) {
    data->SetBodyAndWing("dead", true);
}
