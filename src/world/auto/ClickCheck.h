#pragma once

#include <array>
#include <functional>
#include <optional>

#include "core/SingleInstance.h"
#include "platform/Ray.h"
#include "platform/Vector.h"
#include "ui/framework/ClickCheckFlags.h"

class MessageCharacterController;
namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine

// Touches on the 3D world: a unit is selected and clicked, the ground is walked to. While auto
// fight is on, the first touch only warns; a second one within 3 s ends auto fight and acts.
// Touches on windows are left to the UI; the whole handling is off behind blocking windows and
// while the guide shows.
class ClickCheck : public SingleInstance::ComponentSingleInstance<ClickCheck>, public ClickCheckFlags {
public:
    static constexpr int kUILayerMask = 1 << 5;
    static constexpr int kBlockerLayerMask = 1 << 30;
    static constexpr int kUnitLayerMask = 1 << 8;
    static constexpr float kRayLength = 500;
    static constexpr const char* kNotAWindow = "Control";
    // The ring shown where a ground tap walks to, and how long it stays.
    static constexpr const char* kClickRing = "dianjiquan";
    static constexpr float kClickRingSeconds = 1.0f;

    // NeedCheck, set_NeedCheck, SetCheck and IsGuideOpen come from ClickCheckFlags, which the
    // window manager switches from below.

    // The ground along the ray: samples at start, start + 2r, ... (10 of them), each the nearest
    // mesh point within r.
    static std::optional<Engine::Vector3> NavMeshRaycast(const Engine::Ray& ray, float startPosition,
                                                         int maxSerachTimes, float radius);

    // The window that takes a touch at the screen point; null when the touch reaches the world.
    static Engine::SceneObject* WindowAt(Engine::Vector2 screen);
    // What takes a touch at the screen point from the world without being a window (the skill
    // wheel); null when there is none.
    static Engine::SceneObject* BlockerAt(Engine::Vector2 screen);
    // The unit a touch at the screen point clicks: the last one the main camera's ray meets, an
    // NPC before any other.
    static MessageCharacterController* UnitAt(Engine::Vector2 screen);

    // One touch that began at a screen point; false when it fell on a window (the other touches of
    // the frame are then left alone too).
    bool HandleTouch(Engine::Vector2 screen);

    std::array<Engine::Vector3, 2> m_downPos{};
    std::array<Engine::Vector3, 2> m_lastPos{};
    float searchRadius = 1;

protected:
    void OnUpdate() override;

private:
    static const Engine::ClassInfo<ClickCheck> s_class;
};
