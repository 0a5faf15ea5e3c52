#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/DebugHelper.h"
#include "core/PoolManager.h"
#include "core/SingleInstance.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "world/combat/effects/PackedEffects.h"
#include "world/combat/effects/ParticleSystemBase.h"

// The live effects. They stand in the order they were played until one leaves: a unit that
// leaves hands its place to the last one, so that leaving costs the same however many play.
class ParticleSystemManager : public SingleInstance::SingleInstance<ParticleSystemManager> {
public:
    ParticleSystemManager() { m_set.reserve(64); }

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
        Add(unit);
        return unit;
    }
    // These four leave a unit that is not live alone.
    template <class T>
    void Pause(T* t) {
        if (t && Contains(t))
            t->Pause();
    }
    template <class T>
    void Resume(T* t) {
        if (t && Contains(t))
            t->Resume();
    }
    template <class T>
    void Stop(T* t) {
        if (t && Contains(t))
            t->Stop();
    }
    // Stopped, pooled and no longer live.
    template <class T>
    void Remove(T* t) {
        if (!t || !Contains(t))
            return;
        Erase(t->m_liveIndex);
        t->Stop();
        t->Remove();
    }

    void Pause();
    void Resume();
    void Stop();
    // Every live effect stopped and pooled; the list emptied.
    void Remove();
    // Drops the entries whose objects are gone.
    void Proofread();
    // Drops `t` from the list without stopping or pooling it.
    void Destroy(ParticleSystemBase* t);

    bool Contains(const ParticleSystemBase* t) const {
        return t && t->m_live && t->m_liveIndex < m_set.size() && m_set[t->m_liveIndex].Get() == t;
    }

    std::vector<Engine::Ref<ParticleSystemBase>> m_set;

private:
    void Add(ParticleSystemBase* unit);
    // Drops entry `i`; the last entry takes its place.
    void Erase(std::size_t i);
};

// The one entry point that plays effects by name; every effect starts under its root object. It
// also hands out the particle renderers' sorting orders, so that effects loaded later draw above.
class EffectManager : public SingleInstance::SingleInstance<EffectManager> {
public:
    EffectManager();

    Engine::Transform* root() const { return m_root ? m_root->transform() : nullptr; }

    // None (logged) for an empty name or when no unit can be had. The caller places the unit and
    // chooses how it ends.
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
        // A pooled unit last locked to a scaled model came back with that model's scale (its pool
        // keeps the world placement): each play on it would grow it again.
        unit->transform()->set_localScale(Engine::Vector3::One());
        return unit;
    }
    // A hit effect at a world point, removed after one pass of its particles. A kind whose model
    // is one plain particle system plays from a packed list (no unit of its own, nothing to place
    // or pool) once a unit of it has loaded; every other kind, and the first of each, plays as a
    // unit from its pool.
    void PlayHitAt(const std::string& name, Engine::Vector3 world);
    // Called by a unit played through PlayHitAt once its model is there.
    void LearnHitKind(const ParticleSystemBase& unit);
    // Does the named kind's hit effect play from the packed list?
    bool PlaysPacked(const std::string& name) const;
    // The hit effects playing from the packed list.
    std::size_t PackedCount() const;
    // Hit effects played since the start, and how many of them the packed list took: what a
    // fight's summary tells of the effects a player saw.
    struct HitTally {
        std::int64_t played = 0;
        std::int64_t packed = 0;
    };
    const HitTally& hitTally() const noexcept { return m_hits; }

    // None: only drops the live entries whose objects are gone.
    void Remove(ParticleSystemBase* psb);
    // Every effect stopped and pooled; the sorting orders start again.
    void Remove();
    void Destroy(ParticleSystemBase* psb);

    // Gives every particle renderer under `obj` the order kept for its path, a new one for a path
    // not seen before.
    void SetParticleOrderLayer(Engine::SceneObject* obj);
    // The names from the topmost ancestor down to `obj`, joined by "_".
    static std::string GetPath(const Engine::SceneObject* obj);

    static constexpr int kFirstOrder = 2001;
    std::unordered_map<std::string, int> dicOrder;
    int maxorder = kFirstOrder;

private:
    friend class ParticleSystemManager;
    Engine::Ref<Engine::SceneObject> m_root;
    Engine::Ref<PackedEffects> m_packed;
    HitTally m_hits;
};
