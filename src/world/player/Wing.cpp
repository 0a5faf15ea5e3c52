#include "world/player/Wing.h"

#include "helpers/GameHelpers.h"
#include "platform/Animator.h"
#include "platform/Quaternion.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Transform.h"
#include "world/player/PlayerHooks.h"

// Registered so that a copy of a body keeps its wing with the copied model; the model name is
// left behind, so the copy loads nothing again.
const Engine::ClassInfo<Wing> Wing::s_class = Engine::ClassInfo<Wing>("Wing")
                                                  .Field("m_meshController", &Wing::m_meshController)
                                                  .Field("IsMainPlayer", &Wing::IsMainPlayer);

void Wing::OnStart() {
    if (!m_resourceName.empty())
        InitResource(m_resourceName, [](bool, Engine::SceneObject*) {});
}

void Wing::MeshSetOver() {
    if (WingMeshControll* mesh = MeshController()) {
        if (auto* render = mesh->sceneObject()->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true)) {
            // The own wing draws after other players' wings; the character window's model view
            // draws in the ordinary queue.
            render->set_renderQueue(PlayerHooks::CharacterWindowOpen()() ? 2000 : IsMainPlayer ? 3015 : 3014);
        }
    }
    const Engine::Transform* parent = transform()->parent();
    SetLayer(parent ? parent->sceneObject()->layer() : 8, true);
    transform()->set_localRotation(Engine::Quaternion::Euler(90, 0, 0));
    if (Loaded)
        Loaded();
}

void Wing::SetLayer(int layer, bool isIncludeChild) {
    GameHelpers::SetLayer(sceneObject(), layer, isIncludeChild);
}

void Wing::HangOn(Engine::SceneObject* bone, Engine::Transform* fallback) {
    Engine::Transform* t = transform();
    t->SetParent(bone ? bone->transform() : fallback, false);
    t->set_localPosition(Engine::Vector3::Zero());
    t->set_localEulerAngles({90, 0, 0});
    t->set_localScale(Engine::Vector3::One());
}

void Wing::Destroy() {
    // Forgotten first: outside a frame the base destroys the unit at once.
    Loaded = nullptr;
    GameUnitBase<WingMeshControll>::Destroy();
}

void Wing::SetAnimator(std::string_view name, bool b) {
    if (WingMeshControll* mesh = MeshController())
        mesh->SetBool(name, b);
}

void Wing::SetAnimator(std::string_view name, int i) {
    if (WingMeshControll* mesh = MeshController())
        mesh->SetInt(name, i);
}

void Wing::SetSpeed(float f) {
    if (WingMeshControll* mesh = MeshController())
        mesh->SetSpeed(f);
}

bool Wing::HasParameter(std::string_view name) const {
    const WingMeshControll* mesh = MeshController();
    const Engine::Animator* a = mesh ? mesh->animator.Get() : nullptr;
    return a && a->HasParameter(name);
}
