/*
 * Turns a chosen child into a goal position for the scroll view's own node and hands it to a
 * spring, so the view moves and the child keeps its place in it.
 */
#include "platform/ui/CenterOnChild.h"

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"

namespace Engine::UI {

const ClassInfo<CenterOnChild> CenterOnChild::s_class =
    ClassInfo<CenterOnChild>("CenterOnChild").Field("springStrength", &CenterOnChild::m_springStrength);

ScrollView* CenterOnChild::scrollView() const {
    return sceneObject()->GetComponentInParent<ScrollView>(true);
}

bool CenterOnChild::Goal(const Transform* child, Vector3& localPosition) const {
    ScrollView* sv = scrollView();
    Panel* panel = sv ? sv->panel() : nullptr;
    if (!child || !panel)
        return false;
    Transform* view = sv->transform();
    const Vector4 clip = panel->finalClipRegion();
    const Vector3 at = view->InverseTransformPoint(child->position());
    // The shift is clip centre minus child: a centre at x 0 and a child at x 120 give -120, which
    // moves the view left. An axis the view cannot scroll is zeroed below.
    Vector3 offset{clip.x - at.x, clip.y - at.y, 0};
    if (!sv->canMoveHorizontally())
        offset.x = 0;
    if (!sv->canMoveVertically())
        offset.y = 0;
    const Vector3 world = view->TransformPoint(offset);
    const Transform* parent = view->parent();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
    return true;
}

void CenterOnChild::CenterOn(Transform* child) {
    Vector3 goal;
    if (!enabled() || !Goal(child, goal))
        return;
    ScrollView* sv = scrollView();
    // Leftover scroll speed is dropped first, so that it does not pull against the spring.
    sv->set_currentMomentum({});
    m_centered = child;
    SpringPanel::Begin(sv->sceneObject(), goal, m_springStrength);
    if (onCenter) {
        // Called through a copy, so the callback may replace or clear onCenter.
        auto fn = onCenter;
        fn(child);
    }
}

}  // namespace Engine::UI
