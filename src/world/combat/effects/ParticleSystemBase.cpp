#include "world/combat/effects/ParticleSystemBase.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "core/resources/ResourceCreater.h"
#include "platform/Animator.h"
#include "platform/ParticleSystem.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "world/combat/effects/EffectManager.h"

const Engine::ClassInfo<ParticleSystemBase> ParticleSystemBase::s_class =
    Engine::ClassInfo<ParticleSystemBase>("ParticleSystemBase");

namespace {

constexpr std::uint32_t kUseMask = 0x7FFFFFFF;

std::uint64_t KeyOf(Engine::detail::Handle h) {
    return (std::uint64_t{h.generation} << 32) | h.index;
}

Engine::detail::Handle HandleOf(std::uint64_t key) {
    return {static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(key >> 32)};
}

// The timers removed units gave back, oldest first. One given back stays in the timers' lists
// until their next step, so a unit played again at once could not start its own again: kept by
// each unit, that meant a spare as well, a whole life old when used. Shared, the oldest is free
// and was touched a few frames before.
class SpareTimers {
public:
    TimeTaskManager::TaskPtr TakeFree() {
        if (m_count == 0 || m_ring[m_head]->m_queued)
            return nullptr;
        TimeTaskManager::TaskPtr task = std::move(m_ring[m_head]);
        m_head = (m_head + 1) & (m_ring.size() - 1);
        --m_count;
        if (m_count > 0) {
            const char* next = reinterpret_cast<const char*>(m_ring[m_head].get());
            __builtin_prefetch(next);
            __builtin_prefetch(next + 64);
        }
        return task;
    }
    void Give(TimeTaskManager::TaskPtr task) {
        if (m_count == m_ring.size())
            Grow();
        m_ring[(m_head + m_count) & (m_ring.size() - 1)] = std::move(task);
        ++m_count;
    }

private:
    void Grow() {
        std::vector<TimeTaskManager::TaskPtr> bigger(std::max<std::size_t>(64, 2 * m_ring.size()));
        for (std::size_t i = 0; i < m_count; ++i)
            bigger[i] = std::move(m_ring[(m_head + i) & (m_ring.size() - 1)]);
        m_ring.swap(bigger);
        m_head = 0;
    }

    std::vector<TimeTaskManager::TaskPtr> m_ring;  // a power of two long
    std::size_t m_head = 0;
    std::size_t m_count = 0;
};

SpareTimers& Spares() {
    static SpareTimers spares;
    return spares;
}

}  // namespace

void ParticleSystemBase::LookAheadRemoval(std::uint64_t key, int step) {
    // A crowd's fight removes hundreds of effects a frame, each played 3 s before and long out
    // of the caches: what the removal reads is asked for while the ones before it are removed.
    const Engine::detail::Handle h = HandleOf(key);
    if (step == 0) {
        Engine::detail::Handles::Prefetch(h);
        return;
    }
    // The handle is a ParticleSystemBase's: it resolves to it or, once it is gone, to nothing.
    auto* unit = static_cast<ParticleSystemBase*>(Engine::detail::Handles::Resolve(h));
    if (!unit)
        return;
    if (step == 1) {
        const char* at = reinterpret_cast<const char*>(unit);
        for (std::size_t line = 0; line < sizeof(ParticleSystemBase); line += 64)
            __builtin_prefetch(at + line);
        __builtin_prefetch(at + sizeof(ParticleSystemBase) - 1);
        return;
    }
    const Engine::SceneObject* object = unit->sceneObject();
    if (step == 2) {
        object->PrefetchActiveTree(0);
        if (unit->m_particles && !unit->m_particles->empty())
            __builtin_prefetch(unit->m_particles->data());
        if (!unit->m_timeTask.empty())
            __builtin_prefetch(unit->m_timeTask.data());
        return;
    }
    if (step == 3) {
        object->PrefetchActiveTree(1);
        if (unit->m_particles)
            for (const auto& ref : *unit->m_particles)
                Engine::detail::Handles::Prefetch(ref.handle());
        return;
    }
    object->PrefetchActiveTree(2);
    if (unit->m_particles)
        for (const auto& ref : *unit->m_particles)
            if (const Engine::ParticleSystem* p = ref.Get())
                __builtin_prefetch(p);
}

void ParticleSystemBase::OnStart() {
    RefreshUpdateIdle();
    InitResource(sceneObject()->name(),
                 [this](bool state, Engine::SceneObject* model) { Complete(state, model); });
}

void ParticleSystemBase::RefreshUpdateIdle() {
    if (typeid(*this) == typeid(ParticleSystemBase))
        SetUpdateIdle(!(m_autoRemove && m_particles && m_animators));
}

bool ParticleSystemBase::SingleSystem(const Engine::SceneObject* model) const {
    // A unit already holding a system (a second copy asked of its loader) keeps the copy as it is.
    if (typeid(*this) != typeid(ParticleSystemBase) || !model ||
        model->transform()->parent() != transform() || sceneObject()->GetComponent<Engine::ParticleSystem>())
        return false;
    const auto plain = [this](const Engine::SceneObject* o) {
        const Engine::Transform* t = o->transform();
        return o->active() && o->layer() == sceneObject()->layer() &&
               t->localPosition() == Engine::Vector3::Zero() &&
               t->localRotation() == Engine::Quaternion::Identity() &&
               t->localScale() == Engine::Vector3::One();
    };
    if (!plain(model) || model->componentCount() != 1 || model->transform()->childCount() != 1)
        return false;
    const Engine::SceneObject* system = model->transform()->GetChild(0)->sceneObject();
    if (!plain(system) || system->transform()->childCount() != 0 || system->componentCount() != 3)
        return false;
    const auto is = [system](std::size_t i, const std::type_info& type) {
        const Engine::Component& c = *system->GetComponentAt(i);
        return typeid(c) == type;
    };
    return (is(1, typeid(Engine::ParticleSystem)) && is(2, typeid(Engine::ParticleRenderer))) ||
           (is(1, typeid(Engine::ParticleRenderer)) && is(2, typeid(Engine::ParticleSystem)));
}

void ParticleSystemBase::Complete(bool state, Engine::SceneObject* model) {
    if (!state)
        return;
    EffectManager::instance().SetParticleOrderLayer(sceneObject());
    if (SingleSystem(model)) {
        // A model that is one particle system placed where the unit stands draws the same from
        // the unit's own object: a crowd's effects then keep one object and one transform each
        // instead of three, and the copy (its name, lists and held asset) is dropped. Its renderer
        // keeps the order just given for the copy's path.
        sceneObject()->AddCopiesOf(*model->transform()->GetChild(0)->sceneObject());
        Engine::DestroyNow(model);
        if (m_creater)
            m_sharedModel = ShareModel(*m_creater);
    }
    m_maxTime = 0;
    auto& particles = m_particles.emplace();
    for (Engine::ParticleSystem* p : sceneObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        p->set_simulationSpeed(m_speed);
        m_maxTime = std::max(m_maxTime, p->time());
        particles.emplace_back(p);
    }
    auto& animators = m_animators.emplace();
    for (Engine::Animator* a : sceneObject()->GetComponentsInChildren<Engine::Animator>(true)) {
        a->set_speed(m_speed);
        animators.emplace_back(a);
    }
    RefreshUpdateIdle();
    if (Engine::Transform* first = transform()->GetChild(0))
        first->set_localRotation(Engine::Quaternion::Identity());
    if (m_isLoop) {
        if (m_maxTime == 0)
            m_maxTime = m_maxTimeDefine;
        AutoRemoveByLoopOnce();
    }
    Play(m_speed);
    if (m_asHit && EffectManager::HasInstance())
        EffectManager::instance().LearnHitKind(*this);
}

void ParticleSystemBase::Play(float speed) {
    m_speed = speed;
    if (!m_particles || !m_animators)
        return;
    for (const auto& ref : *m_particles)
        if (Engine::ParticleSystem* p = ref.Get()) {
            p->set_simulationSpeed(speed);
            p->Play(false);
        }
    for (const auto& ref : *m_animators)
        if (Engine::Animator* a = ref.Get()) {
            a->set_speed(speed);
            a->Play();
            a->set_enabled(true);
        }
}

void ParticleSystemBase::Pause() {
    if (!m_particles || !m_animators)
        return;
    for (const auto& ref : *m_particles)
        if (Engine::ParticleSystem* p = ref.Get())
            p->Pause(false);
    for (const auto& ref : *m_animators)
        if (Engine::Animator* a = ref.Get())
            a->set_enabled(false);
}

void ParticleSystemBase::Resume() {
    if (!m_particles || !m_animators)
        return;
    for (const auto& ref : *m_particles)
        if (Engine::ParticleSystem* p = ref.Get())
            p->Play(true);
    for (const auto& ref : *m_animators)
        if (Engine::Animator* a = ref.Get())
            a->set_enabled(true);
}

void ParticleSystemBase::Stop() {
    if (!m_particles || !m_animators)
        return;
    for (const auto& ref : *m_particles)
        if (Engine::ParticleSystem* p = ref.Get())
            p->Stop(false);
    for (const auto& ref : *m_animators)
        if (Engine::Animator* a = ref.Get())
            a->set_enabled(false);
}

void ParticleSystemBase::Remove() {
    DropLoader();
    // The hit units a crowd made while its kind's first model loaded are of no more use once the
    // kind plays from the packed list: a few wait in the pool for the kind's other roads, the rest
    // (a frame's hits each) go instead of keeping their memory for the scene's life.
    if (m_asHit && typeid(*this) == typeid(ParticleSystemBase) && EffectManager::HasInstance() &&
        EffectManager::instance().PlaysPacked(sceneObject()->name()) && SparesOfKind() >= kKeptSpares) {
        m_asHit = false;
        m_autoRemove = false;
        RefreshUpdateIdle();
        CancelTimers();
        sceneObject()->set_active(false);
        Engine::Destroy(sceneObject());
        return;
    }
    Remove<ParticleSystemBase>(this);
}

std::size_t ParticleSystemBase::SparesOfKind() const {
    auto& pools = Common::Pool::Orrin::PoolManager::instance().m_poolSet;
    const auto it = pools.find(sceneObject()->name());
    if (it == pools.end())
        return 0;
    const auto* pool =
        dynamic_cast<const Common::Pool::Orrin::UnitPool<ParticleSystemBase>*>(it->second.get());
    return pool ? pool->FreeCount() : 0;
}

struct ParticleSystemBase::SharedModel {
    std::shared_ptr<OrrinCommon::ResLoader::ResourceCreater> data;
    SharedModel(const SharedModel&) = delete;
    SharedModel& operator=(const SharedModel&) = delete;
    explicit SharedModel(std::shared_ptr<OrrinCommon::ResLoader::ResourceCreater> d) : data(std::move(d)) {
        data->GetLoader()->AddCount();
    }
    ~SharedModel() {
        if (data->GetLoader())
            data->GetLoader()->SubCount();
    }
};

std::shared_ptr<ParticleSystemBase::SharedModel> ParticleSystemBase::ShareModel(
    const GameObjectResourceCreater<>& creater) {
    const auto& data = creater.m_creater;
    if (!data || !data->GetLoader())
        return nullptr;
    static std::unordered_map<const void*, std::weak_ptr<SharedModel>> shares;
    std::weak_ptr<SharedModel>& slot = shares[data.get()];
    if (auto kept = slot.lock())
        return kept;
    // A data creator of a path loaded again: the entries of those gone are dropped with it.
    std::erase_if(shares, [](const auto& entry) { return entry.second.expired(); });
    auto made = std::make_shared<SharedModel>(data);
    shares[data.get()] = made;
    return made;
}

void ParticleSystemBase::DropLoader() {
    if (!m_sharedModel || !m_creater)
        return;
    m_creater->RemoveLoaderCount();
    m_creater.reset();
}

void ParticleSystemBase::AutoRemoveByTime(float time) {
    StartRemovalTimer(time);
}

void ParticleSystemBase::AutoRemoveByLoopOnce() {
    m_isLoop = true;
    // A loaded unit whose particles reported no length would otherwise never be removed.
    if (m_particles && !(m_maxTime > 0))
        m_maxTime = m_maxTimeDefine;
    if (m_maxTime > 0)
        StartRemovalTimer(m_maxTime);
}

void ParticleSystemBase::LockMesh(Engine::SceneObject* go) {
    if (!go)
        return;
    transform()->SetParent(go->transform(), false);
    transform()->set_localPosition({0, 0.1f, 0});
    transform()->set_localRotation(Engine::Quaternion::Identity());
}

void ParticleSystemBase::LookAt(Engine::Vector3 point) {
    const Engine::Vector3 dir = point - transform()->position();
    if (dir.sqrMagnitude() > 1e-12f)
        transform()->set_rotation(Engine::Quaternion::LookRotation(dir));
}

bool ParticleSystemBase::Ended() const {
    for (const auto& ref : *m_particles)
        if (const Engine::ParticleSystem* p = ref.Get(); p && p->IsAlive(false))
            return false;
    for (const auto& ref : *m_animators)
        if (const Engine::Animator* a = ref.Get(); a && !a->currentClip().empty() && a->normalizedTime(0) < 1)
            return false;
    return true;
}

void ParticleSystemBase::OnUpdate() {
    if (!m_autoRemove || !m_particles || !m_animators)
        return;
    if (!Ended())
        return;
    EffectManager::instance().Remove(this);
    m_autoRemove = false;
    RefreshUpdateIdle();
}

void ParticleSystemBase::OnDestroy() {
    if (EffectManager::HasInstance())
        EffectManager::instance().Destroy(this);
    CancelTimers();
    m_timeTask.clear();
    GameUnitBase<>::OnDestroy();
    m_sharedModel.reset();
}

void ParticleSystemBase::StartRemovalTimer(float time) {
    StartTimer(TimerKind::Removal, time, time);
}

void ParticleSystemBase::StartWatchTimer(float step) {
    StartTimer(TimerKind::Watch, 0, step);
}

void ParticleSystemBase::StartTimer(TimerKind kind, float time, float updateTime) {
    if (!(updateTime > 0))
        return;
    const std::uint32_t tag = ((m_use & kUseMask) << 1) | static_cast<std::uint32_t>(kind);
    // Small enough to live inside the function object: no allocation.
    TimeTask::TimeTaskFun fun = [self = Engine::Ref<ParticleSystemBase>(this), tag](const std::any&) {
        ParticleSystemBase* unit = self.Get();
        if (!unit || (tag >> 1) != (unit->m_use & kUseMask))
            return;
        if (static_cast<TimerKind>(tag & 1) == TimerKind::Removal)
            EffectManager::instance().Remove(unit);
        else
            unit->Watch();
    };
    TimeTaskManager& timers = TimeTaskManager::instance();
    if (TimeTaskManager::TaskPtr task = Spares().TakeFree()) {
        task->Restart(std::move(fun), time, updateTime);
        if (timers.AddTask(task)) {
            Name(*task, kind);
            m_timeTask.push_back(std::move(task));
        }
        return;
    }
    if (TimeTaskManager::TaskPtr task = timers.AddTask(std::move(fun), time, updateTime, {})) {
        Name(*task, kind);
        m_timeTask.push_back(std::move(task));
    }
}

void ParticleSystemBase::Name(TimeTask& task, TimerKind kind) const {
    if (kind != TimerKind::Removal)
        return;
    task.m_lookAhead = &ParticleSystemBase::LookAheadRemoval;
    task.m_lookAheadKey = KeyOf(handle());
}

void ParticleSystemBase::CancelTimers() {
    ++m_use;
    if (m_timeTask.empty())
        return;
    const bool haveTimers = TimeTaskManager::HasInstance();
    for (TimeTaskManager::TaskPtr& task : m_timeTask) {
        if (haveTimers)
            TimeTaskManager::instance().RemoveTask(task);
        Spares().Give(std::move(task));
    }
    m_timeTask.clear();
}
