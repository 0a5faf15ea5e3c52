#include "world/player/Wing.h"

#include "platform/Animator.h"
#include "platform/Transform.h"

void Wing::OnStart() {
    if (!m_resourceName.empty())
        InitResource(m_resourceName, [](bool, Engine::SceneObject*) {});
}

void Wing::MeshSetOver() {
    if (Loaded)
        Loaded();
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
