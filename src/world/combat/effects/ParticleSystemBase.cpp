#include "world/combat/effects/ParticleSystemBase.h"

#include <algorithm>

#include "core/PoolManager.h"
#include "platform/Animator.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

const Engine::ClassInfo<ParticleSystemBase> ParticleSystemBase::s_class =
    Engine::ClassInfo<ParticleSystemBase>("ParticleSystemBase");

void ParticleSystemBase::Play(float speed) {
    m_speed = speed;
    for (Engine::ParticleSystem* p : sceneObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        p->simulationSpeed = speed;
        p->Play();
    }
    for (Engine::Animator* a : sceneObject()->GetComponentsInChildren<Engine::Animator>(true)) {
        a->set_speed(speed);
        a->set_enabled(true);
    }
}

void ParticleSystemBase::Stop() {
    for (Engine::ParticleSystem* p : sceneObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        p->Stop();
    for (Engine::Animator* a : sceneObject()->GetComponentsInChildren<Engine::Animator>(true))
        a->set_enabled(false);
}

void ParticleSystemBase::Remove() {
    Common::Pool::Orrin::PoolManager::instance().Free<ParticleSystemBase>(sceneObject()->name(), this);
    m_autoRemove = false;
}

void ParticleSystemBase::LockMesh(Engine::SceneObject* obj) {
    if (!obj)
        return;
    transform()->SetParent(obj->transform(), false);
    transform()->set_localPosition({0, 0.1f, 0});
    transform()->set_localRotation(Engine::Quaternion::Identity());
}

void ParticleSystemBase::AutoRemoveByLoopOnce() {
    float longest = 0;
    for (Engine::ParticleSystem* p : sceneObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        longest = std::max(longest, p->startDelay + p->duration);
    if (longest <= 0)
        return;
    m_autoRemove = true;
    Invoke("AutoRemoveByLoopOnce", longest, [this] {
        if (m_autoRemove)
            Remove();
    });
}
