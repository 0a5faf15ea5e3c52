/*
 * Tests rays against a capsule by treating it as a row of overlapping spheres, and keeps the list
 * of enabled capsules. Raycast works in world space: it places the capsule's inner segment from
 * the transform, then asks HitSphere about points along it and keeps the nearest entry.
 */
#include "platform/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/ClassRegistry.h"
#include "platform/Transform.h"

namespace Engine {
namespace {

std::vector<CapsuleCollider*>& Enabled() {
    static std::vector<CapsuleCollider*> colliders;
    return colliders;
}

// Nearest entry of the ray into a sphere; false when it misses.
bool HitSphere(const Ray& ray, Vector3 c, float r, float& t) {
    // Solves t * t + 2 * b * t + cc = 0, which holds only for a ray direction of length 1. From z
    // = -5 towards a unit sphere at the origin, b = -5 and cc = 24, so t = 5 - 1 = 4.
    const Vector3 oc = ray.origin - c;
    const float b = Vector3::Dot(oc, ray.direction);
    const float cc = Vector3::Dot(oc, oc) - r * r;
    if (cc <= 0) {
        t = 0;
        return true;
    }
    const float disc = b * b - cc;
    // The origin is outside here, so a positive b means that the sphere lies behind the ray.
    if (disc < 0 || b > 0)
        return false;
    t = -b - std::sqrt(disc);
    return true;
}

}  // namespace

const ClassInfo<CapsuleCollider> CapsuleCollider::s_class = ClassInfo<CapsuleCollider>("CapsuleCollider")
                                                                .Field("center", &CapsuleCollider::m_center)
                                                                .Field("radius", &CapsuleCollider::m_radius)
                                                                .Field("height", &CapsuleCollider::m_height);

void CapsuleCollider::OnEnable() {
    Enabled().push_back(this);
}

void CapsuleCollider::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<CapsuleCollider*>& CapsuleCollider::enabledColliders() {
    return Enabled();
}

bool CapsuleCollider::Raycast(const Ray& ray, float& distance) const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    const float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    const float r = std::abs(m_radius) * s;
    // Half the distance between the end spheres' centres; a height below the diameter gives 0, a
    // plain sphere.
    const float half = std::max(0.0f, std::abs(m_height) * s * 0.5f - r);
    const Vector3 c = t->TransformPoint(m_center);
    const Vector3 axis = t->up().normalized();
    const Vector3 a = c - axis * half;
    const Vector3 b = c + axis * half;
    // Sample the segment densely enough for picking: the nearest hit of the spheres along it.
    const int steps = std::max(1, static_cast<int>(std::ceil(2 * half / std::max(r * 0.25f, 1e-3f))));
    bool hit = false;
    float best = 0;
    // With radius 0.5, height 2 and scale 1, half is 0.5 and steps is 8: nine spheres 0.125 apart.
    for (int i = 0; i <= steps; ++i) {
        float ti = 0;
        if (HitSphere(ray, Vector3::Lerp(a, b, static_cast<float>(i) / steps), r, ti) &&
            (!hit || ti < best)) {
            best = ti;
            hit = true;
        }
    }
    // On a miss the caller's distance is left untouched.
    if (hit)
        distance = best;
    return hit;
}

}  // namespace Engine
