/*
 * Forwards animation calls for a character model to the Animator found when the model is created,
 * and installs a hook through which helper code can read that Animator from a mesh controller.
 */
#include "world/units/CharacterMeshController.h"

#include "core/resources/MeshControllerBase.h"
#include "helpers/HelperHooks.h"
#include "platform/Animator.h"

void CharacterMeshController::OnCreate() {
    // An animator that is already assigned is kept; only an empty reference is looked up on the
    // model's own object.
    if (!animator)
        animator = sceneObject()->GetComponent<Engine::Animator>();
}

void CharacterMeshController::Play(std::string_view pname, int layer, float time) {
    if (Engine::Animator* a = animator.Get())
        a->Play(pname, layer, time);
}

void CharacterMeshController::SetBool(std::string_view param, bool b) {
    if (Engine::Animator* a = animator.Get())
        a->SetBool(param, b);
}

void CharacterMeshController::SetInt(std::string_view param, int i) {
    if (Engine::Animator* a = animator.Get())
        a->SetInteger(param, i);
}

void CharacterMeshController::SetSpeed(float s) {
    if (Engine::Animator* a = animator.Get())
        a->set_speed(s);
}

// Disabling the Animator leaves its speed setting alone, so ResumeAni has no value to restore.
void CharacterMeshController::PauseAni() {
    if (Engine::Animator* a = animator.Get())
        a->set_enabled(false);
}

void CharacterMeshController::ResumeAni() {
    if (Engine::Animator* a = animator.Get())
        a->set_enabled(true);
}

ORRIN_REGISTER {
    HelperHooks::AnimatorOf().Set(
        [](const MeshControllerBase* mesh) -> const Engine::Animator* { return mesh->animator.Get(); });
}
