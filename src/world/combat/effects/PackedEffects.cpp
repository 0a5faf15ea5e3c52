/*
 * Plays simple hit effects from a ring of slots. Learn copies a suitable unit's settings into
 * m_kinds; PlayAt then appends a slot that names its kind by index, OnUpdate retires slots from
 * the front, and CollectDraws turns those still alive into draws. The ring's length stays zero or
 * a power of two, which the masking in At relies on.
 */
#include "world/combat/effects/PackedEffects.h"

#include <algorithm>
#include <typeinfo>

#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "world/combat/effects/ParticleSystemBase.h"

bool PackedEffects::Learn(const ParticleSystemBase& unit) {
    // The type must match exactly, so a derived unit is refused. The unit's life must equal
    // m_maxTimeDefine because OnUpdate retires slots at that one age.
    if (typeid(unit) != typeid(ParticleSystemBase) || !unit.m_sharedModel || !unit.m_isLoop ||
        unit.m_maxTime != ParticleSystemBase::m_maxTimeDefine || !unit.m_particles ||
        unit.m_particles->size() != 1 || !unit.m_animators || !unit.m_animators->empty())
        return false;
    const Engine::SceneObject* object = unit.sceneObject();
    const Engine::ParticleSystem* system = (*unit.m_particles)[0].Get();
    // Drawn as the unit's own object draws it: the system there, nothing else on it or below it.
    if (!system || system->sceneObject() != object || !object->activeInHierarchy() ||
        object->transform()->childCount() != 0 || object->transform()->parent() != transform())
        return false;
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        const Engine::Component* c = object->GetComponentAt(i);
        if (!c)
            return false;
        const std::type_info& type = typeid(*c);
        if (type != typeid(Engine::Transform) && type != typeid(ParticleSystemBase) &&
            type != typeid(Engine::ParticleSystem) && type != typeid(Engine::ParticleRenderer))
            return false;
    }
    // Its particles must be over before its removal, so that when a slot leaves makes no
    // difference to what is seen.
    const float speed = Engine::ParticleClock::Clamped(system->simulationSpeed());
    // The negated less-than refuses a NaN result too. With a 3 s limit, emission ending at 1 s and
    // a 1 s lifetime pass at speed 1 (2 s) but not at 0.5 (4 s).
    if (system->loop || !(speed > 0) || !system->isPlaying() ||
        !((Engine::ParticleClock::EmitEnd(*system) + system->startLifetime) / speed <
          ParticleSystemBase::m_maxTimeDefine))
        return false;
    Kind kind;
    kind.name = object->name();
    kind.timing = {system->loop,          system->emissionEnabled, system->startDelay,
                   system->startLifetime, system->duration,        system->rateOverTime};
    kind.speed = system->simulationSpeed();
    kind.size = system->startSizeMultiplier;
    kind.rgb = system->startRgb();
    kind.layer = object->layer();
    const auto known =
        std::find_if(m_kinds.begin(), m_kinds.end(), [&](const Kind& k) { return k.name == kind.name; });
    // A kind learned again keeps its index, so slots already playing stay valid and take the new
    // settings.
    if (known != m_kinds.end())
        *known = std::move(kind);
    else
        m_kinds.push_back(std::move(kind));
    return true;
}

bool PackedEffects::Knows(const std::string& name) const {
    return std::any_of(m_kinds.begin(), m_kinds.end(), [&](const Kind& k) { return k.name == name; });
}

bool PackedEffects::PlayAt(const std::string& name, Engine::Vector3 world) {
    std::uint32_t kind = 0;
    while (kind < m_kinds.size() && m_kinds[kind].name != name)
        ++kind;
    if (kind == m_kinds.size())
        return false;
    // Growing must come first: in a full ring At(m_count) wraps round to the oldest slot, and a
    // ring of length zero has nothing to index.
    if (m_count == m_ring.size())
        Grow();
    Slot& slot = At(m_count);
    ++m_count;
    // Placed as a unit under the root is: its local point from the root's inverse.
    slot.local = ToLocal().MultiplyPoint(world);
    slot.kind = kind;
    slot.bornAt = Engine::Time::timeAsDouble();
    slot.clock = Engine::ParticleClock{};
    slot.clock.Play(slot.bornAt);
    return true;
}

const Engine::Matrix4x4& PackedEffects::ToLocal() {
    const Engine::Transform* t = transform();
    // A parent can move the root without changing its local values, so under one the matrix is
    // fetched each time and the remembered placement is dropped.
    if (t->parent()) {
        m_toLocalOf.known = false;
        m_toLocal = t->worldToLocalMatrix();
        return m_toLocal;
    }
    Placement& p = m_toLocalOf;
    if (!p.known || !(p.position == t->localPosition()) || !(p.rotation == t->localRotation()) ||
        !(p.scale == t->localScale())) {
        p = {t->localPosition(), t->localRotation(), t->localScale(), true};
        m_toLocal = t->worldToLocalMatrix();
    }
    return m_toLocal;
}

void PackedEffects::Grow() {
    std::vector<Slot> bigger(std::max<std::size_t>(64, 2 * m_ring.size()));
    // Copying through At unrolls the ring: with 64 slots and m_head 3, entry 3 goes to 0 and entry
    // 2 to 63, so m_head can restart at 0.
    for (std::size_t i = 0; i < m_count; ++i)
        bigger[i] = At(i);
    m_ring.swap(bigger);
    m_head = 0;
}

void PackedEffects::OnUpdate() {
    const double now = Engine::Time::timeAsDouble();
    // Testing the front is enough, as slots are appended in birth order. Pausing leaves bornAt
    // unchanged, so a paused slot goes on ageing.
    while (m_count > 0 && now - m_ring[m_head].bornAt >= ParticleSystemBase::m_maxTimeDefine) {
        m_head = (m_head + 1) & (m_ring.size() - 1);
        --m_count;
    }
}

void PackedEffects::Pause() {
    const double now = Engine::Time::timeAsDouble();
    for (std::size_t i = 0; i < m_count; ++i) {
        Slot& s = At(i);
        s.clock.Pause(now, m_kinds[s.kind].speed);
    }
}

void PackedEffects::Resume() {
    const double now = Engine::Time::timeAsDouble();
    for (std::size_t i = 0; i < m_count; ++i)
        At(i).clock.Play(now);
}

void PackedEffects::Stop() {
    const double now = Engine::Time::timeAsDouble();
    for (std::size_t i = 0; i < m_count; ++i) {
        Slot& s = At(i);
        s.clock.Stop(m_kinds[s.kind].timing, now, m_kinds[s.kind].speed);
    }
}

void PackedEffects::Clear(bool forget) {
    // The slots must go whenever the kinds do, or their indexes would point into an emptied list.
    // The ring keeps its memory.
    m_head = 0;
    m_count = 0;
    if (forget)
        m_kinds.clear();
}

void PackedEffects::CollectDraws(std::vector<Engine::ParticleDraw>& out) const {
    if (m_count == 0)
        return;
    const double now = Engine::Time::timeAsDouble();
    const Engine::Matrix4x4 toWorld = transform()->localToWorldMatrix();
    for (std::size_t i = 0; i < m_count; ++i) {
        const Slot& s = At(i);
        const Kind& k = m_kinds[s.kind];
        if (!s.clock.Alive(k.timing, now, k.speed))
            continue;
        // A clock time of 0.5 against a duration of 2 gives 0.25, and particles outliving the
        // duration hold at 1. A zero duration gives 0, which avoids dividing by it.
        const float life =
            k.timing.loop || k.timing.duration <= 0
                ? 0.f
                : std::clamp(s.clock.Time(k.timing, now, k.speed) / k.timing.duration, 0.f, 1.f);
        out.push_back({toWorld.MultiplyPoint(s.local), life, k.size, k.name, k.layer, k.rgb});
    }
}
