/*
 * Hangs a helmet sub-model on a body and keeps its draw order, layer and animation in step with
 * it. OnStart loads the model named in m_resourceName, MeshSetOver fits the finished mesh to its
 * surroundings and then runs Loaded, and the animator and speed calls pass straight to the mesh
 * controller. A call made while there is no mesh controller is dropped, not kept for later, so the
 * owner should set the animation from Loaded.
 */
#include "world/units/Heltmet.h"

#include "helpers/GameHelpers.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Transform.h"
#include "world/units/UnitHooks.h"

namespace {
constexpr int kUnitLayer = 8;
}

const Engine::ClassInfo<HeltmetMeshControll> HeltmetMeshControll::s_class =
    Engine::ClassInfo<HeltmetMeshControll>("HeltmetMeshControll");

void HeltmetMeshControll::OnStart() {
    transform()->set_localScale(Engine::Vector3::One());
}

// Registered so that a copy of a body keeps its helmet with the copied model; the model name is
// left behind, so the copy loads nothing again.
const Engine::ClassInfo<Heltmet> Heltmet::s_class = Engine::ClassInfo<Heltmet>("Heltmet")
                                                        .Field("m_meshController", &Heltmet::m_meshController)
                                                        .Field("IsMainPlayer", &Heltmet::IsMainPlayer);

void Heltmet::OnStart() {
    if (!m_resourceName.empty())
        InitResource(m_resourceName, [](bool, Engine::SceneObject*) {});
}

void Heltmet::MeshSetOver() {
    HeltmetMeshControll* mesh = MeshController();
    if (!mesh)
        return;
    // Queue 2000 applies while the character window is open. Otherwise the main player's helmet
    // gets 3015 and another's 3014, so the player's own is drawn later.
    if (auto* render = mesh->sceneObject()->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true))
        render->set_renderQueue(UnitHooks::CharacterWindowOpen()() ? 2000 : (IsMainPlayer ? 3015 : 3014));
    Engine::Transform* parent = transform()->parent();
    // The helmet takes its body's layer, so both are drawn by the same cameras; without a parent
    // it falls back to layer 8.
    SetLayer(parent ? parent->sceneObject()->layer() : kUnitLayer, true);
    transform()->set_localEulerAngles({0, 0, 0});
    if (Loaded)
        Loaded();
}

void Heltmet::Destroy() {
    // Dropped before the base tears down, so nothing during the teardown can call back into the
    // owner.
    Loaded = nullptr;
    GameUnitBase<HeltmetMeshControll>::Destroy();
}

void Heltmet::SetLayer(int layer, bool isIncludeChild) {
    GameHelpers::SetLayer(sceneObject(), layer, isIncludeChild);
}

void Heltmet::SetAnimator(std::string_view name, bool b) {
    if (HeltmetMeshControll* mesh = MeshController())
        mesh->SetBool(name, b);
}

void Heltmet::SetAnimator(std::string_view name, int i) {
    if (HeltmetMeshControll* mesh = MeshController())
        mesh->SetInt(name, i);
}

void Heltmet::SetSpeed(float f) {
    if (HeltmetMeshControll* mesh = MeshController())
        mesh->SetSpeed(f);
}
