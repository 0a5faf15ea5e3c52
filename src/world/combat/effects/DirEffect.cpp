#include "world/combat/effects/DirEffect.h"

#include "core/PoolManager.h"

const Engine::ClassInfo<DirEffect> DirEffect::s_class =
    Engine::ClassInfo<DirEffect>("DirEffect").Base<ParticleSystemBase>();
const Engine::ClassInfo<PosEffect> PosEffect::s_class =
    Engine::ClassInfo<PosEffect>("PosEffect").Base<DirEffect>();

void DirEffect::Remove() {
    Common::Pool::Orrin::PoolManager::instance().Free<DirEffect>(sceneObject()->name(), this);
    m_autoRemove = false;
}

void PosEffect::Remove() {
    Common::Pool::Orrin::PoolManager::instance().Free<PosEffect>(sceneObject()->name(), this);
    m_autoRemove = false;
}
