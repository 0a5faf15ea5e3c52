#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

// Keeps its camera behind the followed unit, looking at it from GameDefaultSet::s_cameraDir. Only
// the following is here so far; the scene subsystem completes it (shake, zoom, grey).
class CameraFollow : public Engine::Behaviour {
public:
    // Follows target from now on; null stops following.
    void SetTag(Engine::Transform* target);
    Engine::Transform* target() const { return m_target.Get(); }

    // Distance from the followed unit, in world units.
    float m_distance = 10;
    // The camera's elevation and its distance along the slope to the unit (the review scenes fix
    // them).
    float angle = 0.17f;
    float hypotenuse = 48.8f;

protected:
    void OnLateUpdate() override { Follow(); }

private:
    void Follow();

    Engine::Ref<Engine::Transform> m_target;
    static const Engine::ClassInfo<CameraFollow> s_class;
};
