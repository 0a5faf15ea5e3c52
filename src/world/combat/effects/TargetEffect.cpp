#include "world/combat/effects/TargetEffect.h"

#include "core/PoolManager.h"

const Engine::ClassInfo<TargetEffect> TargetEffect::s_class =
    Engine::ClassInfo<TargetEffect>("TargetEffect").Base<ParticleSystemBase>();

void TargetEffect::Remove() {
    Common::Pool::Orrin::PoolManager::instance().Free<TargetEffect>(sceneObject()->name(), this);
    m_autoRemove = false;
}
