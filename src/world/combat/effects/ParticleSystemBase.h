#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PoolManager.h"
#include "core/SmallList.h"
#include "core/TimeTaskManager.h"
#include "core/resources/GameUnitBase.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

// A pooled effect: its object carries the effect's name, which is also its pool's name and the
// resource name of its model. It loads the model when first shown, plays the particle systems and
// animators below it at one speed and goes back to its pool when removed. A pooled unit keeps its
// model, so later spawns play at once.
class ParticleSystemBase : public GameUnitBase<> {
public:
    // The model is there (or failed to load): sorting orders, speeds, the pending loop-once
    // removal, then playback.
    virtual void Complete(bool state, Engine::SceneObject* model);
    // Before the model is there only the speed is kept; the model's arrival plays.
    virtual void Play(float speed);
    virtual void Pause();
    virtual void Resume();
    virtual void Stop();
    // Back into the pool of its own kind.
    virtual void Remove();

    // Frees `t` into the pool of kind T under this unit's name and drops every pending removal.
    template <class T>
    void Remove(T* t) {
        Common::Pool::Orrin::PoolManager::instance().Free<T>(sceneObject()->name(), t);
        m_asHit = false;
        m_autoRemove = false;
        RefreshUpdateIdle();
        CancelTimers();
    }

    // Removed once every particle system and animation in it has ended.
    void AutoRemoveActive() {
        m_autoRemove = true;
        RefreshUpdateIdle();
    }
    void AutoRemoveByTime(float time);
    // Removed after one pass of its particles (3 s when they report no length).
    void AutoRemoveByLoopOnce();
    // Rides on `go`, just above its origin.
    void LockMesh(Engine::SceneObject* go);

    // Unset until the model is ready. The lists a removal reads are kept in the unit's own lines:
    // a crowd's effects are removed long after they were last touched, each heap block of theirs
    // one more wait on memory.
    std::optional<Common::SmallList<Engine::Ref<Engine::ParticleSystem>, 2>> m_particles;
    std::optional<std::vector<Engine::Ref<Engine::Animator>>> m_animators;
    // Set through AutoRemoveActive and the removals: the frame's walk reads the unit only while
    // it is set.
    bool m_autoRemove = false;
    float m_speed = 1;
    // The running frame timers this unit started; all are cancelled by its removal.
    Common::SmallList<TimeTaskManager::TaskPtr, 2> m_timeTask;
    float m_maxTime = 0;
    bool m_isLoop = false;
    static constexpr float m_maxTimeDefine = 3.0f;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // Frame timers kept in m_timeTask. The removal timer calls EffectManager.Remove(this) once
    // after `time` seconds; the watch timer calls Watch() every `step` seconds until the unit is
    // removed. A removal silences them, even when one is due in the same step. The timers of removed
    // units are started again, the longest given back first, so that a warm crowd starts its
    // timers without allocating.
    void StartRemovalTimer(float time);
    void StartWatchTimer(float step);
    // One tick of the watch timer.
    virtual void Watch() {}
    // Turns the unit to face a world point; nothing when it stands on it.
    void LookAt(Engine::Vector3 point);

private:
    enum class TimerKind : std::uint32_t { Removal, Watch };
    void StartTimer(TimerKind kind, float time, float updateTime);
    // Lets a step of many timers fetch ahead what the removal timer's call will read.
    void Name(TimeTask& task, TimerKind kind) const;
    static void LookAheadRemoval(std::uint64_t key, int step);
    void CancelTimers();
    // Is `model`, just placed under the unit, a bare holder of one particle system (and its
    // renderer) that stands where the unit stands? Only a plain unit is asked: a kind of its own
    // may look for the model's objects.
    bool SingleSystem(const Engine::SceneObject* model) const;
    // Has every particle system and animation ended?
    bool Ended() const;
    // The update only watches for the end of an auto-removed unit: a plain unit (a kind of its
    // own may update more) that is not watching is passed over by the frame's walk, so that the
    // effects a crowd's fight leaves playing do not cost every frame.
    void RefreshUpdateIdle();

    // The load of a kind whose units keep their model on their own object, shared by them: one use
    // of the path's loader while any of them lives, instead of a loader kept by each unit.
    struct SharedModel;
    static std::shared_ptr<SharedModel> ShareModel(const GameObjectResourceCreater<>& creater);
    // Once a unit holds its kind's share, its own loader goes (at its first removal: the model
    // arrives from inside the loader's call).
    void DropLoader();
    std::shared_ptr<SharedModel> m_sharedModel;

    // Played as a hit effect (EffectManager::PlayHitAt): once its model is there, its kind may be
    // played from a packed list instead.
    friend class EffectManager;
    friend class PackedEffects;
    bool m_asHit = false;
    static constexpr std::size_t kKeptSpares = 4;
    std::size_t SparesOfKind() const;

    // Counts removals; a timer from before the last one does nothing.
    std::uint32_t m_use = 0;
    // Where the unit stands in the live list, so that leaving it costs the same however many
    // effects play.
    friend class ParticleSystemManager;
    bool m_live = false;
    std::size_t m_liveIndex = 0;

    static const Engine::ClassInfo<ParticleSystemBase> s_class;
};
