#pragma once

#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Vector.h"
#include "platform/ui/PointerHandler.h"

namespace Engine {
template <class T>
class ClassInfo;
class Camera;
}  // namespace Engine

namespace Engine::UI {

// One touch (or the left mouse button, id -1) as the event cameras follow it.
struct TouchState {
    int id = 0;
    Vector2 position;
    Vector2 lastPosition;
    Vector2 delta;       // this frame's movement
    Vector2 totalDelta;  // since the press
    Ref<SceneObject> pressed;
    Ref<SceneObject> current;  // under the touch now
    Ref<SceneObject> dragged;
    bool dragStarted = false;
    // The drag went to a parent of the pressed object, which hears its press and release too.
    bool draggedByParent = false;
    bool clickAllowed = true;
    bool isMouse = false;
};

// Sits beside a camera and turns the engine's touches and mouse into events on the objects under
// them: a ray from the camera is tested against every active, enabled box collider on a layer
// the camera sees (and the mask lets through); the hit drawn in front wins (panel depth, then
// widget depth, then the nearer hit), cameras of higher depth first. Hits outside a clipping
// panel's region, and on widgets faded out entirely, do not count.
//
// Input is read once per frame, by whichever enabled event camera updates first.
class EventCamera : public Behaviour {
public:
    EventCamera() = default;

    int eventReceiverMask() const noexcept { return m_eventReceiverMask; }
    void set_eventReceiverMask(int mask) noexcept { m_eventReceiverMask = mask; }
    bool useMouse() const noexcept { return m_useMouse; }
    void set_useMouse(bool value) noexcept { m_useMouse = value; }
    bool useTouch() const noexcept { return m_useTouch; }
    void set_useTouch(bool value) noexcept { m_useTouch = value; }
    // Screen pixels a press may move before it becomes a drag, and before it is no click.
    float mouseDragThreshold() const noexcept { return m_mouseDragThreshold; }
    void set_mouseDragThreshold(float value) noexcept { m_mouseDragThreshold = value; }
    float mouseClickThreshold() const noexcept { return m_mouseClickThreshold; }
    void set_mouseClickThreshold(float value) noexcept { m_mouseClickThreshold = value; }
    float touchDragThreshold() const noexcept { return m_touchDragThreshold; }
    void set_touchDragThreshold(float value) noexcept { m_touchDragThreshold = value; }
    float touchClickThreshold() const noexcept { return m_touchClickThreshold; }
    void set_touchClickThreshold(float value) noexcept { m_touchClickThreshold = value; }

    // The camera on the same object; null when there is none.
    Camera* cachedCamera() const;

    // Enabled event cameras, highest camera depth first.
    static std::vector<EventCamera*> list();
    // The object hit at a screen point; null when nothing is. `hitPoint` gets the world point.
    static SceneObject* Raycast(Vector2 screenPosition, Vector3* hitPoint = nullptr,
                                EventCamera** camera = nullptr);
    // What the mouse is over, or what the latest touch began or moved over.
    static SceneObject* hoveredObject();
    // The touch whose event is being delivered (null outside event delivery), and the camera
    // that saw it.
    static const TouchState* currentTouch();
    static EventCamera* currentCamera();
    // Where the last event happened, in screen pixels.
    static Vector2 lastEventPosition();
    // True while some touch drags an object.
    static bool isDragging();
    static int activeTouchCount();
    // The object the latest press selected; null when it was on nothing.
    static SceneObject* selectedObject();
    // Selects an object as a press would (null: nothing), telling both sides.
    static void Select(SceneObject* object);

    // One hook, called with the clicked object (null for a click on nothing) before the object
    // hears of the click. Setting a hook replaces the one before; `owner` only tells who set it.
    using ClickHook = std::function<void(SceneObject*)>;
    static void SetClickHook(ClickHook hook, const void* owner = nullptr);
    static void ClearClickHook();
    static bool hasClickHook();
    // True while a click's handlers run: what they do was asked for by the player's tap.
    static bool inClick();
    static const void* clickHookOwner();

    // Delivers an event to every active and enabled pointer handler on the object.
    static void Notify(SceneObject* object, const std::function<void(PointerHandler&)>& event);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    static const ClassInfo<EventCamera> s_class;

    void ProcessInput();
    void Press(TouchState& t);
    void Move(TouchState& t);
    void Release(TouchState& t, bool canceled);
    void UpdateHover(Vector2 position);

    int m_eventReceiverMask = -1;
    bool m_useMouse = true;
    bool m_useTouch = true;
    float m_mouseDragThreshold = 4;
    float m_mouseClickThreshold = 10;
    float m_touchDragThreshold = 40;
    float m_touchClickThreshold = 40;
};

}  // namespace Engine::UI
