/*
 * Moves a node by a share of the remaining way on each update until it arrives. Begin starts or
 * retargets the spring, OnUpdate steps it with SpringLerp, and Arrive calls the handlers once the
 * spring is disabled.
 */
#include "platform/ui/SpringPosition.h"

#include <cmath>

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/ScrollView.h"

namespace Engine::UI {

const ClassInfo<SpringPosition> SpringPosition::s_class =
    ClassInfo<SpringPosition>("SpringPosition")
        .Field("target", &SpringPosition::m_target)
        .Field("strength", &SpringPosition::m_strength)
        .Field("worldSpace", &SpringPosition::m_worldSpace)
        .Field("ignoreTimeScale", &SpringPosition::m_ignoreTimeScale)
        .Field("updateScrollView", &SpringPosition::m_updateScrollView)
        .Field("onFinished", &SpringPosition::m_onFinished);

Vector3 SpringPosition::SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
    // Strength is tested first, so a spring without strength jumps even when no time has passed.
    if (strength <= 0 || deltaTime <= 0)
        return strength <= 0 ? to : from;
    // With strength 10 and 0.1 s the share is 1 - e^-1 = 0.632: on a way of 100 the node reaches
    // 63.2, then 86.5.
    float share = 1 - std::exp(-strength * deltaTime);
    return Vector3::Lerp(from, to, share);
}

SpringPosition* SpringPosition::Begin(SceneObject* object, Vector3 position, float strength) {
    if (!object)
        return nullptr;
    auto* sp = object->GetComponent<SpringPosition>();
    if (!sp)
        sp = object->AddComponent<SpringPosition>();
    sp->m_target = position;
    sp->m_strength = strength;
    sp->onFinished = nullptr;
    if (strength <= 0) {
        // No spring: there at once.
        if (sp->m_worldSpace)
            object->transform()->set_position(position);
        else
            object->transform()->set_localPosition(position);
        sp->set_enabled(false);
        sp->Arrive();
        return sp;
    }
    sp->set_enabled(true);
    return sp;
}

void SpringPosition::OnUpdate() {
    float dt = m_ignoreTimeScale ? Time::unscaledDelta() : Time::delta();
    Transform* t = transform();
    Vector3 before = m_worldSpace ? t->position() : t->localPosition();
    Vector3 after = SpringLerp(before, m_target, m_strength, dt);
    // A step covers only a share of the way, so the node is put on the target once within 0.01
    // units.
    bool arrived = (after - m_target).sqrMagnitude() < 0.0001f;
    if (arrived)
        after = m_target;
    if (m_worldSpace)
        t->set_position(after);
    else
        t->set_localPosition(after);
    if (m_updateScrollView)
        if (auto* sv = sceneObject()->GetComponentInParent<ScrollView>())
            sv->UpdateScrollbars(true);
    if (arrived) {
        // Disabled first, so that a Begin made by a handler can start the spring again.
        set_enabled(false);
        Arrive();
    }
}

void SpringPosition::Arrive() {
    if (onFinished) {
        // Copied because a Begin inside the handler clears onFinished while it runs.
        auto fn = onFinished;
        fn();
    }
    for (const MethodRef& m : m_onFinished)
        if (m.valid())
            m.Invoke();
}

}  // namespace Engine::UI
