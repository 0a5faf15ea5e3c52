#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ray.h"
#include "platform/Vector.h"

namespace Engine {

template <class T>
class ClassInfo;

// A shape that rays hit and that other shapes can overlap. A collider marked as a trigger is a
// volume: once a frame (before the fixed steps) it is tested against the colliders of moving
// bodies (MovingBody), and the components of both objects hear OnTriggerEnter when an overlap
// begins and OnTriggerExit when it ends or one of the two is disabled.
class Collider : public Behaviour {
public:
    bool isTrigger() const noexcept { return m_isTrigger; }
    void set_isTrigger(bool value);

    // Distance along the ray to where it enters the shape (0 when it starts inside); false when it
    // misses.
    virtual bool Raycast(const Ray& ray, float& distance) const = 0;
    // The world box around the shape.
    virtual void WorldBounds(Vector3& min, Vector3& max) const = 0;
    // Whether the two shapes overlap (touching counts).
    static bool Overlap(const Collider& a, const Collider& b);

    // The nearest collider the ray hits within `maxDistance` on a layer of `layerMask`; triggers
    // only when asked. Null when none.
    static Collider* RaycastAll(const Ray& ray, float maxDistance, int layerMask, float* distance = nullptr,
                                bool includeTriggers = false);

    // One hit of RaycastEvery.
    struct Hit {
        Collider* collider = nullptr;
        float distance = 0;
    };
    // Every collider the ray hits within `maxDistance` on a layer of `layerMask`, nearest first
    // (equal distances in the order the colliders became enabled); triggers only when asked.
    static std::vector<Hit> RaycastEvery(const Ray& ray, float maxDistance, int layerMask,
                                         bool includeTriggers = false);

    // Every collider that is active and enabled, in the order they became so.
    static const std::vector<Collider*>& enabledAll();

    // Runs the trigger tests now (the engine runs them once a frame).
    static void UpdateTriggers();
    static void ResetTriggers();

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    static const ClassInfo<Collider> s_class;
    bool m_isTrigger = false;
    bool m_listed = false;  // among the enabled colliders
};

// An upright capsule along its object's y axis (or x, z): `height` from end to end, ends rounded
// by `radius`. Units stand in one.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const noexcept { return m_center; }
    void set_center(Vector3 c) noexcept { m_center = c; }
    float radius() const noexcept { return m_radius; }
    void set_radius(float r) noexcept { m_radius = r < 0 ? 0 : r; }
    float height() const noexcept { return m_height; }
    void set_height(float h) noexcept { m_height = h < 0 ? 0 : h; }
    // 0: x, 1: y, 2: z.
    int direction() const noexcept { return m_direction; }
    void set_direction(int axis) noexcept { m_direction = axis < 0 || axis > 2 ? 1 : axis; }

    bool Raycast(const Ray& ray, float& distance) const override;
    void WorldBounds(Vector3& min, Vector3& max) const override;
    // The world segment between the centres of the two end spheres, and their world radius.
    void WorldSegment(Vector3& a, Vector3& b, float& radius) const;

private:
    static const ClassInfo<CapsuleCollider> s_class;
    Vector3 m_center;
    float m_radius = 0.5f;
    float m_height = 2;
    int m_direction = 1;
};

// Marks its object as one that moves through the world: its colliders meet trigger volumes.
class MovingBody : public Behaviour {
public:
    static const std::vector<MovingBody*>& enabledBodies();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static const ClassInfo<MovingBody> s_class;
};

}  // namespace Engine
