/*
 * Tests rays against a box that follows its transform, works out the box's world-space bounds, and
 * keeps the list of box colliders enabled at the moment. Enabling appends to that list and
 * disabling takes the entry out, and callers read it by reference. Raycast carries the ray into
 * local space and the hit point back out, while WorldBounds carries the local corners out to the
 * world.
 */
#include "platform/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ClassRegistry.h"
#include "platform/Transform.h"

namespace Engine {
namespace {

std::vector<BoxCollider*>& Enabled() {
    static std::vector<BoxCollider*> colliders;
    return colliders;
}

}  // namespace

const ClassInfo<BoxCollider> BoxCollider::s_class = ClassInfo<BoxCollider>("BoxCollider")
                                                        .Base<Collider>()
                                                        .Field("center", &BoxCollider::m_center)
                                                        .Field("size", &BoxCollider::m_size);

void BoxCollider::OnEnable() {
    Collider::OnEnable();
    Enabled().push_back(this);
}

void BoxCollider::OnDisable() {
    Collider::OnDisable();
    auto& list = Enabled();
    // The others keep their enabling order, and an entry that is not there changes nothing.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<BoxCollider*>& BoxCollider::enabledColliders() {
    return Enabled();
}

bool BoxCollider::Raycast(const Ray& ray, float& distance) const {
    // Slab test in local space, where the box is axis-aligned.
    Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    Vector3 o = toLocal.MultiplyPoint(ray.origin);
    Vector3 d = toLocal.MultiplyVector(ray.direction);
    Vector3 half = m_size * 0.5f;
    float lo[3] = {m_center.x - std::abs(half.x), m_center.y - std::abs(half.y),
                   m_center.z - std::abs(half.z)};
    float hi[3] = {m_center.x + std::abs(half.x), m_center.y + std::abs(half.y),
                   m_center.z + std::abs(half.z)};
    float origin[3] = {o.x, o.y, o.z};
    float dir[3] = {d.x, d.y, d.z};
    float tMin = 0;
    float tMax = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        // A ray almost parallel to this pair of planes would divide by nearly zero. It can hit
        // only if its origin already lies between them.
        if (std::abs(dir[i]) < 1e-9f) {
            if (origin[i] < lo[i] || origin[i] > hi[i])
                return false;
            continue;
        }
        float t1 = (lo[i] - origin[i]) / dir[i];
        float t2 = (hi[i] - origin[i]) / dir[i];
        if (t1 > t2)
            std::swap(t1, t2);
        // For a box of size 2 at the origin and a ray from z = -5 along +z, the z planes give 4
        // and 6, so tMin ends at 4. Because tMin starts at 0, a box behind the origin is missed
        // and a start inside gives 0.
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax)
            return false;
    }
    // Back to a world distance: the local direction is scaled by the transform.
    Vector3 hitLocal = o + d * tMin;
    distance = Vector3::Distance(transform()->TransformPoint(hitLocal), ray.origin);
    return true;
}

void BoxCollider::WorldBounds(Vector3& min, Vector3& max) const {
    // The placement once for the eight corners: each would walk every parent's matrix again.
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    const Vector3 h = m_size * 0.5f;
    // Inverted limits, so the first corner replaces both.
    min = {1e30f, 1e30f, 1e30f};
    max = {-1e30f, -1e30f, -1e30f};
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the side on x, y and z: i = 5 is +x, -y, +z.
        const Vector3 corner{m_center.x + (i & 1 ? h.x : -h.x), m_center.y + (i & 2 ? h.y : -h.y),
                             m_center.z + (i & 4 ? h.z : -h.z)};
        const Vector3 p = toWorld.MultiplyPoint(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
}

}  // namespace Engine
