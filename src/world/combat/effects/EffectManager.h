#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/DebugHelper.h"
#include "core/PoolManager.h"
#include "core/SingleInstance.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "world/combat/effects/ParticleSystemBase.h"

// The live effects, in the order they were played.
class ParticleSystemManager : public SingleInstance::SingleInstance<ParticleSystemManager> {
public:
    // A unit from the named pool, playing; none (logged) when the pool yields none.
    template <class T>
    T* Play(const std::string& name, float speed) {
        T* unit = Common::Pool::Orrin::PoolManager::instance().Spawn<T>(name);
        if (!unit) {
            if (DebugHelper::m_debug)
                DebugHelper::Log(DebugTypeEnum::RunningLog, "Pool " + name + " spawn is null.");
            return nullptr;
        }
        unit->Play(speed);
        m_set.emplace_back(unit);
        return unit;
    }
    // Every live effect stopped and pooled; the list emptied.
    void Remove();

    std::vector<Engine::Ref<ParticleSystemBase>> m_set;
};

// The one entry point that plays effects by name; every effect starts under its root object.
class EffectManager : public SingleInstance::SingleInstance<EffectManager> {
public:
    EffectManager();

    Engine::Transform* root() const { return m_root ? m_root->transform() : nullptr; }

    // None (logged) for an empty name or when no unit can be had.
    template <class T>
    T* Play(const std::string& name, float speed) {
        if (name.empty()) {
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::RunningLog, "Name of effect is the empty string.");
            return nullptr;
        }
        T* unit = ParticleSystemManager::instance().Play<T>(name, speed);
        if (!unit) {
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::RunningLog, "effect " + name + " get null.");
            return nullptr;
        }
        unit->transform()->SetParent(root(), false);
        unit->transform()->set_localPosition(Engine::Vector3::Zero());
        unit->transform()->set_localRotation(Engine::Quaternion::Identity());
        return unit;
    }
    // Every effect stopped and pooled; the sorting orders start again.
    void Remove();

    static constexpr int kFirstOrder = 2001;
    int maxorder = kFirstOrder;

private:
    Engine::Ref<Engine::SceneObject> m_root;
};
