#pragma once

#include <vector>

#include "platform/Collider.h"
#include "platform/Ray.h"
#include "platform/Vector.h"

namespace Engine {

template <class T>
class ClassInfo;

// A box in its object's local space (centre and size), hit by rays. The UI toolkit sizes one to
// each widget that takes input; the world's own ray casts use it too.
class BoxCollider : public Collider {
public:
    Vector3 center() const noexcept { return m_center; }
    void set_center(Vector3 c) noexcept { m_center = c; }
    Vector3 size() const noexcept { return m_size; }
    void set_size(Vector3 s) noexcept { m_size = s; }

    // Distance along the ray to where it enters the box (0 when it starts inside); false when it
    // misses. The box follows its transform's position, rotation and scale.
    bool Raycast(const Ray& ray, float& distance) const override;
    void WorldBounds(Vector3& min, Vector3& max) const override;

    // Every collider that is active and enabled, in the order they became so.
    static const std::vector<BoxCollider*>& enabledColliders();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static const ClassInfo<BoxCollider> s_class;
    Vector3 m_center;
    Vector3 m_size = Vector3::One();
};

}  // namespace Engine
