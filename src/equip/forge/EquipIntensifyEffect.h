#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/SingleInstance.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

// The strengthen glow of item icons, at most one per key (the caller's), by level band; dropped at
// each role change.
class EquipIntensifyEffect : public SingleInstance::SingleInstance<EquipIntensifyEffect> {
public:
    static constexpr int m_StrongLevel1 = 3, m_StrongLevel2 = 5, m_StrongLevel3 = 7, m_StrongLevel4 = 15;
    static constexpr const char* m_EffectLevle1 = "ui_qianghua_1";
    static constexpr const char* m_EffectLevle2 = "ui_qianghua_2";
    static constexpr const char* m_EffectLevle3 = "ui_qianghua_3";
    static constexpr const char* m_EffectLevle4 = "ui_qianghua_3";
    Engine::Vector3 m_EffectScale{500, 500, 500};

    // The glow's name for a level; empty below the first band.
    static std::string EffectName(int strongLevel);
    // The new glow's object; null without a parent, below the first band, when the key has a glow
    // already (even an outdated one), or when the effect cannot be made.
    Engine::SceneObject* CheakAndAddEffect(int _strongLevel, Engine::Transform* _parent, std::int64_t _uuID);
    void RemoveEffect(std::int64_t _uuID);
    // Forgets every key; the glows themselves stay.
    void Clear() { m_EffectDic.clear(); }
    bool Has(std::int64_t key) const { return m_EffectDic.contains(key); }

private:
    std::unordered_map<std::int64_t, Engine::Ref<Engine::SceneObject>> m_EffectDic;
};
