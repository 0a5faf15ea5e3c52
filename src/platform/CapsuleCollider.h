#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ray.h"
#include "platform/Vector.h"

namespace Engine {

template <class T>
class ClassInfo;

// An upright capsule in the object's local space: `center`, `radius`, total `height` along y
// (never less than the diameter), scaled by the object's largest scale.
class CapsuleCollider final : public Behaviour {
public:
    Vector3 center() const noexcept { return m_center; }
    void set_center(Vector3 c) noexcept { m_center = c; }
    float radius() const noexcept { return m_radius; }
    void set_radius(float r) noexcept { m_radius = r; }
    float height() const noexcept { return m_height; }
    void set_height(float h) noexcept { m_height = h; }

    // Distance along the ray to where it enters the capsule (0 when it starts inside); false when
    // it misses.
    bool Raycast(const Ray& ray, float& distance) const;

    // Every capsule that is active and enabled, in the order they became so.
    static const std::vector<CapsuleCollider*>& enabledColliders();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static const ClassInfo<CapsuleCollider> s_class;
    Vector3 m_center;
    float m_radius = 0.5f;
    float m_height = 2;
};

}  // namespace Engine
