/*
 * Attaches a particle glow to an icon and remembers it under the caller's key. A key that is
 * already taken yields null, so a glow for a new level needs RemoveEffect first.
 */
#include "equip/forge/EquipIntensifyEffect.h"

#include "login/EnterGameSteps.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleRenderQueue.h"
#include "world/combat/effects/ParticleSystemBase.h"

std::string EquipIntensifyEffect::EffectName(int strongLevel) {
    // Bands are tested from the top down, so the first match is the highest: level 6 fails 15 and
    // 7, passes 5 and gets the second glow.
    if (strongLevel >= m_StrongLevel4)
        return m_EffectLevle4;
    if (strongLevel >= m_StrongLevel3)
        return m_EffectLevle3;
    if (strongLevel >= m_StrongLevel2)
        return m_EffectLevle2;
    if (strongLevel >= m_StrongLevel1)
        return m_EffectLevle1;
    return "";
}

Engine::SceneObject* EquipIntensifyEffect::CheakAndAddEffect(int _strongLevel, Engine::Transform* _parent,
                                                             std::int64_t _uuID) {
    if (!_parent)
        return nullptr;
    const std::string name = EffectName(_strongLevel);
    if (name.empty() || m_EffectDic.contains(_uuID))
        return nullptr;
    ParticleSystemBase* effect = EffectManager::instance().Play<ParticleSystemBase>(name, 1.0f);
    // Nothing has been stored yet, so a later call with this key can try again.
    if (!effect)
        return nullptr;
    effect->transform()->SetParent(_parent, false);
    effect->transform()->set_localScale(m_EffectScale);
    effect->transform()->set_localPosition({0, 0, 0});
    effect->sceneObject()->AddComponent<ParticleRenderQueue>()->renderQueue = 3015;
    m_EffectDic[_uuID] = Engine::Ref<Engine::SceneObject>(effect->sceneObject());
    return effect->sceneObject();
}

void EquipIntensifyEffect::RemoveEffect(std::int64_t _uuID) {
    const auto it = m_EffectDic.find(_uuID);
    if (it == m_EffectDic.end())
        return;
    // The object may already be gone; the entry is erased either way, which frees the key.
    if (Engine::SceneObject* obj = it->second.Get())
        Engine::DestroyNow(obj);
    m_EffectDic.erase(it);
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("EquipIntensifyEffect",
                                         [] { EnterGameSteps::Forget<EquipIntensifyEffect>(); });
}
