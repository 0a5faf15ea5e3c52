#pragma once

#include <functional>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"

namespace Engine {
class Transform;
}

namespace Engine::UI {

class ScrollView;

// Sits on the node that holds a scroll view's items (a grid under the view) and springs the view
// so that a chosen child stands at the centre of its clip region, along the axes the view moves.
// While disabled it centres nothing.
class CenterOnChild : public Behaviour {
public:
    CenterOnChild() = default;

    float springStrength() const noexcept { return m_springStrength; }
    void set_springStrength(float s) noexcept { m_springStrength = s; }
    Transform* centeredObject() const noexcept { return m_centered; }
    // Called with the child once its spring has begun.
    std::function<void(Transform*)> onCenter;

    // The scroll view above this node, or null.
    ScrollView* scrollView() const;
    // Where the view's node goes (its parent's space) for `child` to stand at the centre.
    bool Goal(const Transform* child, Vector3& localPosition) const;
    void CenterOn(Transform* child);

private:
    static const ClassInfo<CenterOnChild> s_class;
    float m_springStrength = 8;
    Transform* m_centered = nullptr;
};

}  // namespace Engine::UI
