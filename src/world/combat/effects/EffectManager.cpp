#include "world/combat/effects/EffectManager.h"

void ParticleSystemManager::Remove() {
    for (Engine::Ref<ParticleSystemBase>& ref : m_set)
        if (ParticleSystemBase* unit = ref.Get()) {
            unit->Stop();
            unit->Remove();
        }
    m_set.clear();
}

EffectManager::EffectManager() {
    Engine::SceneObject* root = Engine::SceneObject::Create("EffectManager");
    root->transform()->set_localPosition(Engine::Vector3(-100, 100, -100));
    root->set_persistent(true);
    m_root = root;
}

void EffectManager::Remove() {
    ParticleSystemManager::instance().Remove();
    maxorder = kFirstOrder;
}
