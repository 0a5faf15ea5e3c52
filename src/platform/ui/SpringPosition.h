#pragma once

#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Vector.h"

namespace Engine::UI {

// Moves its node towards a target, fast at first and slowing as it nears, then stops and calls
// its finish handlers. Runs in the per-frame step.
class SpringPosition : public Behaviour {
public:
    SpringPosition() = default;

    Vector3 target() const noexcept { return m_target; }
    void set_target(Vector3 value) noexcept { m_target = value; }
    // Higher is faster; at 0 or below the node jumps to the target.
    float strength() const noexcept { return m_strength; }
    void set_strength(float value) noexcept { m_strength = value; }
    bool worldSpace() const noexcept { return m_worldSpace; }
    void set_worldSpace(bool value) noexcept { m_worldSpace = value; }
    bool ignoreTimeScale() const noexcept { return m_ignoreTimeScale; }
    void set_ignoreTimeScale(bool value) noexcept { m_ignoreTimeScale = value; }
    // Keep the scroll bars of the scroll view above in step while moving.
    bool updateScrollView() const noexcept { return m_updateScrollView; }
    void set_updateScrollView(bool value) noexcept { m_updateScrollView = value; }

    // Replaced by each Begin; called once on arrival.
    std::function<void()> onFinished;
    // Called on arrival too (layouts).
    std::vector<MethodRef> m_onFinished;

    // Starts (or retargets) the object's spring towards a local (or world) position.
    static SpringPosition* Begin(SceneObject* object, Vector3 position, float strength);

    // The spring step: a share 1 - e^(-strength * dt) of the remaining way.
    static Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime);

protected:
    void OnUpdate() override;

private:
    static const ClassInfo<SpringPosition> s_class;
    void Arrive();

    Vector3 m_target;
    float m_strength = 10;
    bool m_worldSpace = false;
    bool m_ignoreTimeScale = true;
    bool m_updateScrollView = false;
};

}  // namespace Engine::UI
