/*
 * Keeps the list of live effect units and plays hits, either packed together or as units of their
 * own. ParticleSystemManager holds handles in an unordered list and each unit remembers its index
 * there, so taking one out rarely needs a search; pausing, resuming, stopping and removing all go
 * to the packed effects first, then to that list. EffectManager tries the packed effects for a hit
 * and falls back to a unit, from which the packed side can learn the kind. It also hands out
 * sorting orders by scene path, and a hook registered at the end plays particles for the UI.
 */
#include "world/combat/effects/EffectManager.h"

#include <string_view>
#include <utility>

#include "helpers/HelperHooks.h"
#include "platform/Renderer.h"
#include "world/combat/effects/ParticleRenderQueue.h"

// The unit must not be null or already listed: a second entry would overwrite m_liveIndex, and the
// first would no longer be found by it.
void ParticleSystemManager::Add(ParticleSystemBase* unit) {
    unit->m_live = true;
    unit->m_liveIndex = m_set.size();
    m_set.emplace_back(unit);
}

// Fills the gap with the last entry, so the order is not kept: erasing 1 of 5 entries moves entry
// 4 to place 1 and updates its index. `i` must be below the size.
void ParticleSystemManager::Erase(std::size_t i) {
    if (ParticleSystemBase* leaving = m_set[i].Get())
        leaving->m_live = false;
    if (i + 1 != m_set.size()) {
        m_set[i] = std::move(m_set.back());
        // An entry already gone keeps a stale place; Destroy looks such a unit up by its handle.
        if (ParticleSystemBase* moved = m_set[i].Get())
            moved->m_liveIndex = i;
    }
    m_set.pop_back();
}

void ParticleSystemManager::Pause() {
    if (PackedEffects* packed =
            EffectManager::HasInstance() ? EffectManager::instance().m_packed.Get() : nullptr)
        packed->Pause();
    // The walk runs over m_set itself, so a unit's Pause must not add or remove units; the same
    // holds for Resume and Stop below.
    for (const Engine::Ref<ParticleSystemBase>& ref : m_set) {
        if (ParticleSystemBase* unit = ref.Get())
            unit->Pause();
        else if (DebugHelper::m_debug)
            DebugHelper::Log(DebugTypeEnum::RunningLog,
                             "ParticleSystemManager object of pause is null at pause all.");
    }
}

void ParticleSystemManager::Resume() {
    if (PackedEffects* packed =
            EffectManager::HasInstance() ? EffectManager::instance().m_packed.Get() : nullptr)
        packed->Resume();
    for (const Engine::Ref<ParticleSystemBase>& ref : m_set) {
        if (ParticleSystemBase* unit = ref.Get())
            unit->Resume();
        else if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::NetWorkLog,
                                  "ParticleSystemManager object of resume is null at resume all.");
    }
}

void ParticleSystemManager::Stop() {
    if (PackedEffects* packed =
            EffectManager::HasInstance() ? EffectManager::instance().m_packed.Get() : nullptr)
        packed->Stop();
    for (const Engine::Ref<ParticleSystemBase>& ref : m_set) {
        if (ParticleSystemBase* unit = ref.Get())
            unit->Stop();
        else if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::NetWorkLog,
                                  "ParticleSystemManager object of stop is null at stop all.");
    }
}

void ParticleSystemManager::Remove() {
    if (PackedEffects* packed =
            EffectManager::HasInstance() ? EffectManager::instance().m_packed.Get() : nullptr)
        packed->Clear(false);
    // Taken out first: nothing a unit does while it is pooled can disturb the walk.
    std::vector<Engine::Ref<ParticleSystemBase>> live;
    live.swap(m_set);
    // All flags fall before the first unit is removed, so a Destroy that arrives for one of them
    // during the walk returns at once.
    for (const Engine::Ref<ParticleSystemBase>& ref : live)
        if (ParticleSystemBase* unit = ref.Get())
            unit->m_live = false;
    for (const Engine::Ref<ParticleSystemBase>& ref : live)
        if (ParticleSystemBase* unit = ref.Get()) {
            unit->Stop();
            unit->Remove();
        }
    live.clear();
    // A unit added during the walk is already in m_set and must stay there; then the old storage
    // is simply freed.
    if (m_set.empty())
        m_set.swap(live);  // keeps the capacity
}

void ParticleSystemManager::Proofread() {
    // Backwards, because Erase moves the last entry into place i, and that entry has already been
    // checked. With A, null, C, null: place 3 is dropped, C is kept, then C moves to place 1.
    for (std::size_t i = m_set.size(); i-- > 0;)
        if (!m_set[i])
            Erase(i);
}

void ParticleSystemManager::Destroy(ParticleSystemBase* t) {
    if (!t || !t->m_live)
        return;
    // Cleared through the pointer, as Erase may no longer reach the unit through its handle.
    t->m_live = false;
    // The unit may be mid-destruction, when references to it already read null: compare handles.
    const Engine::Ref<ParticleSystemBase> self(t);
    // The stored index is only a hint: it may lie past the end or belong to another unit by now,
    // so both are checked before erasing.
    if (t->m_liveIndex < m_set.size() && m_set[t->m_liveIndex] == self) {
        Erase(t->m_liveIndex);
        return;
    }
    // Its place went stale while it was already gone.
    for (std::size_t i = 0; i < m_set.size(); ++i)
        if (m_set[i] == self) {
            Erase(i);
            return;
        }
}

EffectManager::EffectManager() {
    Engine::SceneObject* root = Engine::SceneObject::Create("EffectManager");
    root->transform()->set_localPosition(Engine::Vector3(-100, 100, -100));
    root->set_persistent(true);
    m_root = root;
    m_packed = root->AddComponent<PackedEffects>();
    Common::Pool::Orrin::PoolManager::instance().m_restHere = root;
}

void EffectManager::Remove(ParticleSystemBase* psb) {
    // Null is a valid request here: it drops the entries whose unit no longer exists.
    if (!psb)
        ParticleSystemManager::instance().Proofread();
    else
        ParticleSystemManager::instance().Remove(psb);
}

void EffectManager::Remove() {
    ParticleSystemManager::instance().Remove();
    if (PackedEffects* packed = m_packed.Get())
        packed->Clear(true);
    // The paths and the counter are reset together; restarting the counter alone would give new
    // paths numbers that remembered paths still hold.
    dicOrder.clear();
    maxorder = kFirstOrder;
}

void EffectManager::PlayHitAt(const std::string& name, Engine::Vector3 world) {
    // An empty name skips the packed effects and goes straight to Play. `played` counts both ways
    // and `packed` only this one; a hit for which Play gives nothing counts in neither. Ten hits
    // with seven packed and one failed give 9 and 7.
    if (PackedEffects* packed = m_packed.Get(); packed && !name.empty() && packed->PlayAt(name, world)) {
        ++m_hits.played;
        ++m_hits.packed;
        return;
    }
    ParticleSystemBase* effect = Play<ParticleSystemBase>(name, 1);
    if (!effect)
        return;
    ++m_hits.played;
    effect->transform()->set_position(world);
    effect->AutoRemoveByLoopOnce();
    effect->m_asHit = true;
    // A unit from the pool has its model already; a new one learns its kind once it loads.
    if (effect->m_particles)
        LearnHitKind(*effect);
}

void EffectManager::LearnHitKind(const ParticleSystemBase& unit) {
    if (PackedEffects* packed = m_packed.Get())
        packed->Learn(unit);
}

bool EffectManager::PlaysPacked(const std::string& name) const {
    const PackedEffects* packed = m_packed.Get();
    return packed && packed->Knows(name);
}

std::size_t EffectManager::PackedCount() const {
    const PackedEffects* packed = m_packed.Get();
    return packed ? packed->LiveCount() : 0;
}

void EffectManager::Destroy(ParticleSystemBase* psb) {
    // Asks for the instance first, so a unit destroyed while no manager exists is simply ignored.
    if (ParticleSystemManager::HasInstance())
        ParticleSystemManager::instance().Destroy(psb);
}

void EffectManager::SetParticleOrderLayer(Engine::SceneObject* obj) {
    if (!obj)
        return;
    const std::string_view name = obj->name();
    // The forge's frame effects keep the orders their model was made with.
    if (name == "ui_qianghua_1" || name == "ui_qianghua_2" || name == "ui_qianghua_3")
        return;
    for (Engine::ParticleRenderer* r : obj->GetComponentsInChildren<Engine::ParticleRenderer>(true)) {
        // The next number is used up only when the path is new. Two copies of a model under the
        // same path therefore share their orders, while a renderer on a new path gets the next
        // higher one.
        const auto [it, added] = dicOrder.try_emplace(GetPath(r->sceneObject()), maxorder);
        if (added)
            ++maxorder;
        r->set_sortingOrder(it->second);
    }
}

// Joins the names from the topmost ancestor down to the object, as in "EffectManager_Fire_Smoke".
// Siblings of the same name give the same path, and moving the object under another parent can
// change it.
std::string EffectManager::GetPath(const Engine::SceneObject* obj) {
    if (!obj)
        return {};
    std::vector<const Engine::SceneObject*> chain;
    for (const Engine::Transform* t = obj->transform(); t; t = t->parent())
        chain.push_back(t->sceneObject());
    std::string path;
    // The chain was gathered from the object upwards, so it is read in reverse.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty())
            path += '_';
        path += (*it)->name();
    }
    return path;
}

ORRIN_REGISTER {
    HelperHooks::PlayUIParticle().Set([](const std::string& name) -> Engine::SceneObject* {
        ParticleSystemBase* effect = EffectManager::instance().Play<ParticleSystemBase>(name, 1);
        if (!effect)
            return nullptr;
        Engine::SceneObject* obj = effect->sceneObject();
        // A reused object may carry the component from an earlier play; looking for it first
        // avoids adding a second one. The queue value is set either way.
        ParticleRenderQueue* queue = obj->GetComponent<ParticleRenderQueue>();
        if (!queue)
            queue = obj->AddComponent<ParticleRenderQueue>();
        queue->renderQueue = 3015;
        return obj;
    });
}
