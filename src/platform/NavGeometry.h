#pragma once

#include "platform/Component.h"
#include "platform/NavMesh.h"
#include "platform/Vector.h"

namespace Engine {

template <class T>
class ClassInfo;

// A flat walkable rectangle in its object's space: `size.x` along x, `size.z` along z, centred on
// `center`. Scene files place these on their ground; the navigation build (tools/navbuild) turns
// them into the scene's mesh. At run time they do nothing.
class WalkableArea : public Component {
public:
    Vector3 center() const noexcept { return m_center; }
    void set_center(Vector3 c) noexcept { m_center = c; }
    Vector3 size() const noexcept { return m_size; }
    void set_size(Vector3 s) noexcept { m_size = s; }
    // The area number the rectangle's surface gets (NavMesh.h).
    int area() const noexcept { return m_area; }
    void set_area(int a) noexcept { m_area = a; }

private:
    static const ClassInfo<WalkableArea> s_class;
    Vector3 m_center;
    Vector3 m_size{10, 0, 10};
    int m_area = 0;
};

// A box in its object's space (centre and size) that walkers go round: what it covers stops being
// walkable, or gets `area` when that is 0 or more.
class NavBlocker : public Component {
public:
    Vector3 center() const noexcept { return m_center; }
    void set_center(Vector3 c) noexcept { m_center = c; }
    Vector3 size() const noexcept { return m_size; }
    void set_size(Vector3 s) noexcept { m_size = s; }
    int area() const noexcept { return m_area; }
    void set_area(int a) noexcept { m_area = a; }

private:
    static const ClassInfo<NavBlocker> s_class;
    Vector3 m_center;
    Vector3 m_size = Vector3::One();
    int m_area = -1;
};

// The walkable areas and blockers of every active object, in world space, ready to build.
NavBuildInput CollectNavGeometry(const NavBuildSettings& settings = {});

}  // namespace Engine
