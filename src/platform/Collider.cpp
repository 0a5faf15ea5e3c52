#include "platform/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace Engine {
namespace {

std::vector<Collider*>& All() {
    static auto* colliders = new std::vector<Collider*>;
    return *colliders;
}

// The enabled triggers, in the order of All(): the frame's trigger tests read only these, not
// every collider (most are not triggers, and each read of one is a miss of the cache).
std::vector<Collider*>& Triggers() {
    static auto* triggers = new std::vector<Collider*>;
    return *triggers;
}

void RelistTriggers() {
    Triggers().clear();
    for (Collider* c : All())
        if (c->isTrigger())
            Triggers().push_back(c);
}

std::vector<MovingBody*>& Bodies() {
    static auto* bodies = new std::vector<MovingBody*>;
    return *bodies;
}

struct Contact {
    Ref<Collider> trigger;
    Ref<Collider> other;
    bool touching = false;
};

std::vector<Contact>& Contacts() {
    static auto* contacts = new std::vector<Contact>;
    return *contacts;
}

template <class T>
void Unlist(std::vector<T*>& list, T* item) {
    // Listed once: the search stops at it, and only what follows moves up (the order is kept).
    const auto at = std::find(list.begin(), list.end(), item);
    if (at != list.end())
        list.erase(at);
}

float Clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

// Closest points of the segments p1-q1 and p2-q2; answers the squared distance between them.
float SegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    constexpr float eps = 1e-9f;
    if (a <= eps && e <= eps)
        return (p1 - p2).sqrMagnitude();
    if (a <= eps) {
        t = Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= eps) {
            s = Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2), denom = a * e - b * b;
            s = denom > eps ? Clamp01((b * f - c * e) / denom) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

// World distance from a point to a box collider's volume.
float BoxDistance(const BoxCollider& box, Vector3 world) {
    const Transform* t = box.transform();
    const Vector3 local = t->InverseTransformPoint(world);
    const Vector3 c = box.center(), h = box.size() * 0.5f;
    const Vector3 clamped{std::clamp(local.x, c.x - std::fabs(h.x), c.x + std::fabs(h.x)),
                          std::clamp(local.y, c.y - std::fabs(h.y), c.y + std::fabs(h.y)),
                          std::clamp(local.z, c.z - std::fabs(h.z), c.z + std::fabs(h.z))};
    return Vector3::Distance(t->TransformPoint(clamped), world);
}

// The distance from a box to a segment is convex along the segment: a ternary search finds it.
bool BoxCapsule(const BoxCollider& box, const CapsuleCollider& capsule) {
    Vector3 a, b;
    float radius = 0;
    capsule.WorldSegment(a, b, radius);
    float lo = 0, hi = 1;
    for (int i = 0; i < 40 && hi - lo > 1e-5f; ++i) {
        const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (BoxDistance(box, Vector3::Lerp(a, b, m1)) <= BoxDistance(box, Vector3::Lerp(a, b, m2)))
            hi = m2;
        else
            lo = m1;
    }
    return BoxDistance(box, Vector3::Lerp(a, b, (lo + hi) * 0.5f)) <= radius + 1e-5f;
}

bool BoundsOverlap(const Collider& a, const Collider& b) {
    Vector3 amin, amax, bmin, bmax;
    a.WorldBounds(amin, amax);
    b.WorldBounds(bmin, bmax);
    return amin.x <= bmax.x && bmin.x <= amax.x && amin.y <= bmax.y && bmin.y <= amax.y && amin.z <= bmax.z &&
           bmin.z <= amax.z;
}

bool Usable(const Collider* c) {
    return c && c->isActiveAndEnabled();
}

}  // namespace

const ClassInfo<Collider> Collider::s_class =
    ClassInfo<Collider>("Collider").Field("isTrigger", &Collider::m_isTrigger);
const ClassInfo<CapsuleCollider> CapsuleCollider::s_class =
    ClassInfo<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("center", &CapsuleCollider::m_center)
        .Field("radius", &CapsuleCollider::m_radius)
        .Field("height", &CapsuleCollider::m_height)
        .Field("direction", &CapsuleCollider::m_direction);
const ClassInfo<MovingBody> MovingBody::s_class = ClassInfo<MovingBody>("MovingBody");

void Collider::OnEnable() {
    All().push_back(this);
    m_listed = true;
    if (m_isTrigger)
        Triggers().push_back(this);
}

void Collider::OnDisable() {
    Unlist(All(), this);
    Unlist(Triggers(), this);
    m_listed = false;
}

void Collider::set_isTrigger(bool value) {
    if (m_isTrigger == value)
        return;
    m_isTrigger = value;
    if (m_listed)
        RelistTriggers();
}

const std::vector<Collider*>& Collider::enabledAll() {
    return All();
}

bool Collider::Overlap(const Collider& a, const Collider& b) {
    const auto* boxA = dynamic_cast<const BoxCollider*>(&a);
    const auto* boxB = dynamic_cast<const BoxCollider*>(&b);
    const auto* capA = dynamic_cast<const CapsuleCollider*>(&a);
    const auto* capB = dynamic_cast<const CapsuleCollider*>(&b);
    if (!BoundsOverlap(a, b))
        return false;
    if (capA && capB) {
        Vector3 a0, a1, b0, b1;
        float ra = 0, rb = 0;
        capA->WorldSegment(a0, a1, ra);
        capB->WorldSegment(b0, b1, rb);
        return SegmentSegment(a0, a1, b0, b1) <= (ra + rb) * (ra + rb) + 1e-6f;
    }
    if (boxA && capB)
        return BoxCapsule(*boxA, *capB);
    if (capA && boxB)
        return BoxCapsule(*boxB, *capA);
    // Two boxes (or shapes without an exact test): their world boxes overlap.
    return true;
}

Collider* Collider::RaycastAll(const Ray& ray, float maxDistance, int layerMask, float* distance,
                               bool includeTriggers) {
    Collider* best = nullptr;
    float bestDistance = maxDistance;
    for (Collider* c : All()) {
        if (c->isTrigger() && !includeTriggers)
            continue;
        const int layer = c->sceneObject()->layer();
        if (layer < 0 || layer > 31 || !((static_cast<unsigned>(layerMask) >> layer) & 1u))
            continue;
        float d = 0;
        if (c->Raycast(ray, d) && d <= bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    if (best && distance)
        *distance = bestDistance;
    return best;
}

std::vector<Collider::Hit> Collider::RaycastEvery(const Ray& ray, float maxDistance, int layerMask,
                                                  bool includeTriggers) {
    std::vector<Hit> hits;
    for (Collider* c : All()) {
        if (c->isTrigger() && !includeTriggers)
            continue;
        const int layer = c->sceneObject()->layer();
        if (layer < 0 || layer > 31 || !((static_cast<unsigned>(layerMask) >> layer) & 1u))
            continue;
        float d = 0;
        if (c->Raycast(ray, d) && d <= maxDistance)
            hits.push_back({c, d});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
    return hits;
}

void Collider::UpdateTriggers() {
    auto& contacts = Contacts();
    for (auto& contact : contacts)
        contact.touching = false;
    // Test everything first, report afterwards: callbacks may move, add or destroy colliders.
    std::vector<Contact> begun;
    // Without a moving body nothing can enter a volume: the colliders are not read at all then.
    const bool anyTrigger = !Bodies().empty() && !Triggers().empty();
    if (anyTrigger) {
        // The moving bodies' solid colliders and their world boxes, once a frame rather than once
        // for every trigger (in the order the pairs were always tested in). Kept between frames:
        // the list allocates nothing once it is big enough.
        struct Solid {
            Collider* collider;
            SceneObject* object;
            Vector3 min, max;
        };
        static std::vector<Solid> solids;
        solids.clear();
        for (MovingBody* body : Bodies()) {
            SceneObject* object = body->sceneObject();
            for (std::size_t i = 0; i < object->componentCount(); ++i) {
                // The kind look-up, not dynamic_cast: a failed cast walks the type records of the
                // class and its bases, cold by then (microseconds a component, every frame).
                Component* component = object->GetComponentAt(i);
                if (!IsKind<Collider>(component))
                    continue;
                auto* other = static_cast<Collider*>(component);
                if (!Usable(other) || other->isTrigger())
                    continue;
                Solid solid{other, object, {}, {}};
                other->WorldBounds(solid.min, solid.max);
                solids.push_back(solid);
            }
        }
        // No solid collider in motion: no trigger needs its bounds.
        if (!solids.empty()) {
            for (Collider* trigger : Triggers()) {
                Vector3 tmin, tmax;
                trigger->WorldBounds(tmin, tmax);
                for (const Solid& solid : solids) {
                    Collider* other = solid.collider;
                    if (solid.object == trigger->sceneObject())
                        continue;
                    if (tmin.x > solid.max.x || solid.min.x > tmax.x || tmin.y > solid.max.y ||
                        solid.min.y > tmax.y || tmin.z > solid.max.z || solid.min.z > tmax.z ||
                        !Overlap(*trigger, *other))
                        continue;
                    auto it = std::find_if(contacts.begin(), contacts.end(), [&](const Contact& c) {
                        return c.trigger.Get() == trigger && c.other.Get() == other;
                    });
                    if (it != contacts.end())
                        it->touching = true;
                    else
                        begun.push_back({Ref<Collider>(trigger), Ref<Collider>(other), true});
                }
            }
        }
    }
    std::vector<Contact> ended;
    std::erase_if(contacts, [&](const Contact& c) {
        if (c.touching)
            return false;
        // A destroyed side has nobody left to tell.
        if (c.trigger && c.other)
            ended.push_back(c);
        return true;
    });
    contacts.insert(contacts.end(), begun.begin(), begun.end());
    // Exits first, so that a collider that went from one volume into another leaves it first.
    for (const Contact& c : ended)
        if (c.trigger && c.other)
            detail::World::Get().SendTrigger(c.trigger.Get(), c.other.Get(), false);
    for (const Contact& c : begun)
        if (c.trigger && c.other)
            detail::World::Get().SendTrigger(c.trigger.Get(), c.other.Get(), true);
}

void Collider::ResetTriggers() {
    Contacts().clear();
}

// --- capsule ---

void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b, float& radius) const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    const float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    const int axis = m_direction;
    // The radius scales with the larger of the two other axes; the length with its own.
    radius = m_radius * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float half = std::max(0.0f, m_height * s[axis] * 0.5f - radius);
    Vector3 dir{axis == 0 ? 1.0f : 0.0f, axis == 1 ? 1.0f : 0.0f, axis == 2 ? 1.0f : 0.0f};
    dir = t->TransformDirection(dir);
    const Vector3 centre = t->TransformPoint(m_center);
    a = centre - dir * half;
    b = centre + dir * half;
}

void CapsuleCollider::WorldBounds(Vector3& min, Vector3& max) const {
    Vector3 a, b;
    float r = 0;
    WorldSegment(a, b, r);
    min = {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::min(a.z, b.z) - r};
    max = {std::max(a.x, b.x) + r, std::max(a.y, b.y) + r, std::max(a.z, b.z) + r};
}

bool CapsuleCollider::Raycast(const Ray& ray, float& distance) const {
    Vector3 a, b;
    float r = 0;
    WorldSegment(a, b, r);
    const Vector3 o = ray.origin, d = ray.direction;
    float best = std::numeric_limits<float>::max();
    // Inside already.
    {
        const Vector3 ab = b - a;
        const float len2 = ab.sqrMagnitude();
        const float t = len2 > 0 ? Clamp01(Vector3::Dot(o - a, ab) / len2) : 0;
        if ((o - (a + ab * t)).sqrMagnitude() <= r * r) {
            distance = 0;
            return true;
        }
    }
    // The two end spheres.
    for (Vector3 c : {a, b}) {
        const Vector3 m = o - c;
        const float bq = Vector3::Dot(m, d), cq = m.sqrMagnitude() - r * r;
        const float disc = bq * bq - cq;
        if (disc >= 0) {
            const float t = -bq - std::sqrt(disc);
            if (t >= 0)
                best = std::min(best, t);
        }
    }
    // The side of the cylinder between them.
    const Vector3 ab = b - a;
    const float len = ab.magnitude();
    if (len > 1e-6f) {
        const Vector3 axis = ab / len;
        const Vector3 m = o - a;
        const Vector3 dp = d - axis * Vector3::Dot(d, axis);
        const Vector3 mp = m - axis * Vector3::Dot(m, axis);
        const float qa = dp.sqrMagnitude(), qb = 2 * Vector3::Dot(dp, mp), qc = mp.sqrMagnitude() - r * r;
        const float disc = qb * qb - 4 * qa * qc;
        if (qa > 1e-12f && disc >= 0) {
            const float t = (-qb - std::sqrt(disc)) / (2 * qa);
            const float along = Vector3::Dot(m + d * t, axis);
            if (t >= 0 && along >= 0 && along <= len)
                best = std::min(best, t);
        }
    }
    if (best == std::numeric_limits<float>::max())
        return false;
    distance = best;
    return true;
}

// --- moving bodies ---

void MovingBody::OnEnable() {
    Bodies().push_back(this);
}

void MovingBody::OnDisable() {
    Unlist(Bodies(), this);
}

const std::vector<MovingBody*>& MovingBody::enabledBodies() {
    return Bodies();
}

}  // namespace Engine
