/*
 * Turns raw touches and the mouse into pointer events on the objects under them. The first event
 * camera to update in a frame handles the input for all of them, through one shared state. Each
 * pointer goes through Press, Move and Release, which raycast for the object in front and deliver
 * through Notify; a mouse with no button held goes to UpdateHover instead. Handlers may destroy
 * objects, change the selection or start further deliveries, so objects are held by Ref and looked
 * up again between deliveries.
 */
#include "platform/ui/EventCamera.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Singletons.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace Engine::UI {
namespace {

// Longest gap, in real time, between two clicks on one object for the second to count as a double
// click.
constexpr double kDoubleClickSeconds = 0.25;

// One instance serves all event cameras. mouseOver is the object last told that the mouse is over
// it, while hovered is what the latest pointer hit, a finger included, so the two can differ.
struct State {
    std::vector<EventCamera*> cameras;  // enabled, in the order they were enabled
    std::vector<TouchState> touches;
    TouchState mouse;
    bool mouseHeld = false;
    bool mouseSeen = false;
    Vector2 lastMousePosition;
    Ref<SceneObject> mouseOver;
    Ref<SceneObject> hovered;
    const TouchState* current = nullptr;
    Ref<EventCamera> currentCamera;
    Vector2 lastEventPosition;
    // The frame whose input has been handled; -1 lets the next update run whatever the frame
    // number.
    std::int64_t processedFrame = -1;
    Ref<SceneObject> lastClicked;
    double lastClickTime = -1;
    Ref<SceneObject> selected;
    EventCamera::ClickHook clickHook;
    const void* clickHookOwner = nullptr;

    State() {
        mouse.id = -1;
        mouse.isMouse = true;
        // Capturing this is sound because the one instance is the function-local static in S().
        Singletons::AddReset([this] { Clear(); });
    }
    void Clear() {
        // Cameras stay: they leave the list themselves when disabled or destroyed.
        touches.clear();
        mouse = TouchState{};
        mouse.id = -1;
        mouse.isMouse = true;
        mouseHeld = mouseSeen = false;
        mouseOver.Reset();
        hovered.Reset();
        current = nullptr;
        currentCamera.Reset();
        lastEventPosition = {};
        processedFrame = -1;
        lastClicked.Reset();
        lastClickTime = -1;
        selected.Reset();
        clickHook = nullptr;
        clickHookOwner = nullptr;
    }
};

State& S() {
    static State state;
    return state;
}

// Which of two hits is drawn in front: a widget on the collider's object, else the backmost
// widget under it.
int HitDepth(SceneObject* object) {
    // A widget on the object itself decides alone; its children are searched when it has none.
    if (Widget* w = object->GetComponent<Widget>())
        return w->raycastDepth();
    int depth = 0;
    bool any = false;
    for (Widget* w : object->GetComponentsInChildren<Widget>()) {
        if (!w->enabled())
            continue;
        // The first enabled widget sets the depth instead of being compared with the initial 0:
        // children at 5 and 9 give 5, where a plain minimum would give 0.
        depth = any ? std::min(depth, w->raycastDepth()) : w->raycastDepth();
        any = true;
    }
    return depth;
}

// One active handler that takes drags is enough; disabled ones do not count.
bool TakesDrag(SceneObject* object) {
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        Component* c = object->GetComponentAt(i);
        if (c && c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<PointerHandler*>(c); h && h->TakesDrag())
                return true;
    }
    return false;
}

// What follows a drag of the pressed object: the object when it takes drags, else the nearest
// parent that does (a page under its cells), else the object itself.
SceneObject* DragTaker(SceneObject* pressed) {
    if (TakesDrag(pressed))
        return pressed;
    for (Transform* t = pressed->transform()->parent(); t; t = t->parent())
        if (TakesDrag(t->sceneObject()))
            return t->sceneObject();
    return pressed;
}

// Restores the delivery context after a (possibly nested) delivery.
struct CurrentScope {
    const TouchState* previous;
    Ref<EventCamera> previousCamera;
    CurrentScope(const TouchState* t, EventCamera* cam)
        : previous(S().current), previousCamera(S().currentCamera) {
        // The old values were copied by the initialisers above, so scopes nest: a handler that
        // causes another delivery finds its own touch current again afterwards.
        S().current = t;
        S().currentCamera = cam;
    }
    ~CurrentScope() {
        S().current = previous;
        S().currentCamera = previousCamera;
    }
};

}  // namespace

const ClassInfo<EventCamera> EventCamera::s_class =
    ClassInfo<EventCamera>("EventCamera")
        .Field("eventReceiverMask", &EventCamera::m_eventReceiverMask)
        .Field("useMouse", &EventCamera::m_useMouse)
        .Field("useTouch", &EventCamera::m_useTouch)
        .Field("mouseDragThreshold", &EventCamera::m_mouseDragThreshold)
        .Field("mouseClickThreshold", &EventCamera::m_mouseClickThreshold)
        .Field("touchDragThreshold", &EventCamera::m_touchDragThreshold)
        .Field("touchClickThreshold", &EventCamera::m_touchClickThreshold);

Camera* EventCamera::cachedCamera() const {
    return sceneObject()->GetComponent<Camera>();
}

namespace {

// Highest camera depth first, ties in the order they were enabled; sorted in place (a handful
// of cameras, so no buffer).
const std::vector<EventCamera*>& SortedCameras() {
    auto& v = S().cameras;
    auto depth = [](EventCamera* e) {
        Camera* c = e->cachedCamera();
        return c ? c->depth() : 0.0f;
    };
    // Insertion sort. The strict comparison keeps ties in order: depths 0, 2, 2 become 2, 2, 0
    // with the two equal cameras still in the order they were enabled.
    for (std::size_t i = 1; i < v.size(); ++i)
        for (std::size_t j = i; j > 0 && depth(v[j]) > depth(v[j - 1]); --j)
            std::swap(v[j], v[j - 1]);
    return v;
}

}  // namespace

// Returns a copy, so a caller can loop over it while cameras are enabled or disabled.
std::vector<EventCamera*> EventCamera::list() {
    return SortedCameras();
}

void EventCamera::OnEnable() {
    S().cameras.push_back(this);
}

// The list holds plain pointers, so a camera has to leave it here before it goes away.
void EventCamera::OnDisable() {
    auto& v = S().cameras;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

SceneObject* EventCamera::hoveredObject() {
    return S().hovered.Get();
}

const TouchState* EventCamera::currentTouch() {
    return S().current;
}

EventCamera* EventCamera::currentCamera() {
    return S().currentCamera.Get();
}

Vector2 EventCamera::lastEventPosition() {
    return S().lastEventPosition;
}

bool EventCamera::isDragging() {
    auto& s = S();
    // The mouse record outlives its release, so dragStarted counts only while the button is held.
    if (s.mouseHeld && s.mouse.dragStarted)
        return true;
    return std::any_of(s.touches.begin(), s.touches.end(), [](const TouchState& t) { return t.dragStarted; });
}

SceneObject* EventCamera::selectedObject() {
    return S().selected.Get();
}

void EventCamera::Select(SceneObject* object) {
    auto& s = S();
    SceneObject* was = s.selected.Get();
    if (was == object)
        return;
    // Stored before anyone is told, so handlers already see the new selection and a nested Select
    // compares against it.
    s.selected = object;
    if (was)
        Notify(was, [](PointerHandler& h) { h.HandleSelect(false); });
    // The deselect handler may have selected something else; this object is then not told that it
    // is selected.
    if (object && s.selected.Get() == object)
        Notify(object, [](PointerHandler& h) { h.HandleSelect(true); });
}

int EventCamera::activeTouchCount() {
    auto& s = S();
    return static_cast<int>(s.touches.size()) + (s.mouseHeld ? 1 : 0);
}

void EventCamera::SetClickHook(ClickHook hook, const void* owner) {
    S().clickHook = std::move(hook);
    // Tests the stored hook, as the parameter has been moved from. An empty hook therefore leaves
    // no owner behind.
    S().clickHookOwner = S().clickHook ? owner : nullptr;
}

void EventCamera::ClearClickHook() {
    S().clickHook = nullptr;
    S().clickHookOwner = nullptr;
}

const void* EventCamera::clickHookOwner() {
    return S().clickHookOwner;
}

bool EventCamera::hasClickHook() {
    return static_cast<bool>(S().clickHook);
}

namespace {
// A counter rather than a flag, so that a click delivered inside another does not end the outer
// one early.
int g_clickDepth = 0;
}  // namespace

bool EventCamera::inClick() {
    return g_clickDepth > 0;
}

void EventCamera::Notify(SceneObject* object, const std::function<void(PointerHandler&)>& event) {
    if (!object || !object->alive() || !object->activeInHierarchy())
        return;
    // Handlers are gathered before the first call, because a handler may add or remove components
    // and upset a loop over the object by index.
    std::vector<Ref<Component>> handlers;
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        Component* c = object->GetComponentAt(i);
        if (c && c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c))
            handlers.emplace_back(c);
    }
    for (const auto& ref : handlers) {
        Component* c = ref.Get();
        // An earlier handler may have destroyed or switched off this one.
        if (!c || !c->isActiveAndEnabled())
            continue;
        // A handler that throws is logged and the remaining ones still get the event.
        try {
            event(*dynamic_cast<PointerHandler*>(c));
        } catch (const std::exception& e) {
            Log::Error(c->ToString() + ": pointer event failed: " + e.what());
        } catch (...) {
            Log::Error(c->ToString() + ": pointer event failed");
        }
    }
}

void EventCamera::OnUpdate() {
    auto& s = S();
    // All enabled event cameras update, but input is handled once a frame. The one that gets here
    // first applies its own useMouse, useTouch and thresholds.
    if (s.processedFrame == Time::frameCount())
        return;
    s.processedFrame = Time::frameCount();
    ProcessInput();
}

void EventCamera::ProcessInput() {
    auto& s = S();
    if (m_useTouch) {
        for (const Touch& in : Input::touches()) {
            auto it = std::find_if(s.touches.begin(), s.touches.end(),
                                   [&](const TouchState& t) { return t.id == in.fingerId; });
            if (in.phase == TouchPhase::Began) {
                // A finger id that is still on record is reused and wiped, so one finger never has
                // two records.
                if (it == s.touches.end()) {
                    s.touches.push_back(TouchState{});
                    it = s.touches.end() - 1;
                }
                *it = TouchState{};
                it->id = in.fingerId;
                it->position = it->lastPosition = in.position;
                Press(*it);
                continue;
            }
            if (it == s.touches.end())
                continue;  // began before the event camera was there
            it->lastPosition = it->position;
            it->position = in.position;
            it->delta = it->position - it->lastPosition;
            // A resting finger sends no move, so its handlers get no empty drags.
            if (it->delta != Vector2{})
                Move(*it);
            // Runs after the move above, so a finger that shifts in its last frame delivers that
            // step before it is released.
            if (in.phase == TouchPhase::Ended || in.phase == TouchPhase::Canceled) {
                Release(*it, in.phase == TouchPhase::Canceled);
                // Handlers may have pressed new touches: find it again.
                auto again = std::find_if(s.touches.begin(), s.touches.end(),
                                          [&](const TouchState& t) { return t.id == in.fingerId; });
                if (again != s.touches.end())
                    s.touches.erase(again);
            }
        }
    }
    if (m_useMouse) {
        Vector2 pos = Input::mousePosition();
        // The first reading counts as a move, so an object under a mouse that has not stirred
        // still gets its hover.
        bool moved = !s.mouseSeen || pos != s.lastMousePosition;
        s.mouseSeen = true;
        s.lastMousePosition = pos;
        // A press takes the new position as its start and skips the move branch, so the jump from
        // the old position is not taken for a drag.
        if (Input::GetMouseButtonDown(0) && !s.mouseHeld) {
            s.mouse = TouchState{};
            s.mouse.id = -1;
            s.mouse.isMouse = true;
            s.mouse.position = s.mouse.lastPosition = pos;
            s.mouseHeld = true;
            Press(s.mouse);
        } else if (s.mouseHeld && moved) {
            s.mouse.lastPosition = s.mouse.position;
            s.mouse.position = pos;
            s.mouse.delta = pos - s.mouse.lastPosition;
            Move(s.mouse);
        }
        // Not an else of the press: a button pressed and let go within one frame delivers both.
        if (s.mouseHeld && !Input::GetMouseButton(0)) {
            // Cleared before the handlers run, so isDragging and activeTouchCount no longer count
            // the mouse during its release.
            s.mouseHeld = false;
            Release(s.mouse, false);
        }
        // Hover rests while the button is held. A handle that was set but no longer resolves means
        // the hovered object is gone, so what lies beneath is looked up even with the mouse still.
        if (!s.mouseHeld && (moved || (s.mouseOver.handle().generation && !s.mouseOver)))
            UpdateHover(pos);
    }
}

void EventCamera::Press(TouchState& t) {
    auto& s = S();
    EventCamera* cam = nullptr;
    SceneObject* hit = Raycast(t.position, nullptr, &cam);
    t.current = hit;
    t.pressed = hit;
    // The hit is the provisional drag target; Move may hand the drag to a parent once the
    // threshold is passed.
    t.dragged = hit;
    t.totalDelta = {};
    t.delta = {};
    t.dragStarted = false;
    t.draggedByParent = false;
    t.clickAllowed = true;
    s.lastEventPosition = t.position;
    s.hovered = hit;
    // Opened before Select, so that selection handlers can also read the current touch and camera.
    // A press that hits nothing has no camera of its own and uses this one.
    CurrentScope scope(&t, cam ? cam : this);
    // Pressing empty space passes null and so clears the selection.
    Select(hit);
    if (hit)
        Notify(hit, [](PointerHandler& h) { h.HandlePress(true); });
}

void EventCamera::Move(TouchState& t) {
    auto& s = S();
    // Adds vectors, not path length: 10 right and then 10 back leaves a total of 0.
    t.totalDelta += t.delta;
    s.lastEventPosition = t.position;
    EventCamera* cam = nullptr;
    SceneObject* under = Raycast(t.position, nullptr, &cam);
    // For the mouse, hovered keeps the pressed object while the button is down.
    if (!t.isMouse)
        s.hovered = under;
    SceneObject* dragged = t.dragged.Get();
    if (!dragged) {
        t.current = under;
        return;
    }
    CurrentScope scope(&t, cam ? cam : this);
    float clickLimit = t.isMouse ? m_mouseClickThreshold : m_touchClickThreshold;
    float dragLimit = t.isMouse ? m_mouseDragThreshold : m_touchDragThreshold;
    float moved = t.totalDelta.magnitude();
    // Once lost, the click does not come back, even if the pointer returns to where it started.
    if (t.clickAllowed && moved > clickLimit)
        t.clickAllowed = false;
    if (!t.dragStarted && moved > dragLimit) {
        t.dragStarted = true;
        // The parent gets a press of its own before the drag starts. t.pressed keeps the original
        // object, so Release can end both presses.
        if (SceneObject* taker = DragTaker(dragged); taker != dragged) {
            t.dragged = dragged = taker;
            t.draggedByParent = true;
            Notify(dragged, [](PointerHandler& h) { h.HandlePress(true); });
        }
        // The press handler may have destroyed the taker or changed the drag, in which case no
        // start is sent.
        if (t.dragged.Get() == dragged)
            Notify(dragged, [](PointerHandler& h) { h.HandleDragStart(); });
    }
    if (t.dragStarted) {
        SceneObject* was = t.current.Get();
        if (was != under) {
            // The dragged object gets neither out nor over for itself, though the pointer is often
            // above it.
            if (was && was != dragged)
                Notify(was, [dragged](PointerHandler& h) { h.HandleDragOut(dragged); });
            if (under && under != dragged)
                Notify(under, [dragged](PointerHandler& h) { h.HandleDragOver(dragged); });
        }
        Vector2 delta = t.delta;
        // Carries this step alone. With a limit of 4 and two steps of 3, the drag starts at a
        // total of 6 and the first HandleDrag gets 3.
        Notify(t.dragged.Get(), [delta](PointerHandler& h) { h.HandleDrag(delta); });
    }
    t.current = under;
}

void EventCamera::Release(TouchState& t, bool canceled) {
    auto& s = S();
    s.lastEventPosition = t.position;
    EventCamera* cam = nullptr;
    SceneObject* under = Raycast(t.position, nullptr, &cam);
    CurrentScope scope(&t, cam ? cam : this);
    // Keep what the handlers below must not change under our feet.
    Ref<SceneObject> pressed = t.pressed;
    Ref<SceneObject> dragged = t.dragged;
    bool dragStarted = t.dragStarted;
    // Decided before any handler runs, so what they move or hide cannot change the verdict. The
    // pointer must be let go over the object it pressed, without having passed the click limit.
    bool click = !canceled && t.clickAllowed && pressed && under == pressed.Get();
    if (pressed)
        Notify(pressed.Get(), [](PointerHandler& h) { h.HandlePress(false); });
    // Matches the extra press that the parent received when it took over the drag.
    if (dragStarted && t.draggedByParent && dragged)
        Notify(dragged.Get(), [](PointerHandler& h) { h.HandlePress(false); });
    if (dragStarted && dragged) {
        // The end comes before the drop, and is sent for a canceled touch too; the drop is not.
        Notify(dragged.Get(), [](PointerHandler& h) { h.HandleDragEnd(); });
        if (!canceled && under) {
            SceneObject* d = dragged.Get();
            Notify(under, [d](PointerHandler& h) { h.HandleDrop(d); });
        }
    }
    // Runs ahead of HandleClick. Both sides are null when empty space was pressed and released,
    // and the hook is then called with null.
    if (!canceled && t.clickAllowed && under == pressed.Get() && s.clickHook) {
        // The hook may replace or clear itself.
        const ClickHook hook = s.clickHook;
        try {
            hook(pressed.Get());
        } catch (const std::exception& e) {
            Log::Error(std::string("click hook failed: ") + e.what());
        }
    }
    // Tested again because the release handlers or the hook may have destroyed the object.
    if (click && pressed) {
        // Counts down in its destructor, so inClick turns false again however this block is left.
        struct InClick {
            InClick() { ++g_clickDepth; }
            ~InClick() { --g_clickDepth; }
        } inClick;
        Notify(pressed.Get(), [](PointerHandler& h) { h.HandleClick(); });
        double now = Time::realTimeAsDouble();
        if (s.lastClicked == pressed && s.lastClickTime >= 0 &&
            now - s.lastClickTime <= kDoubleClickSeconds) {
            Notify(pressed.Get(), [](PointerHandler& h) { h.HandleDoubleClick(); });
            // Forgets the pair, so a third quick click starts anew: clicks at 0, 0.2 and 0.4
            // seconds give one double click, at 0.2.
            s.lastClickTime = -1;
        } else {
            s.lastClicked = pressed;
            s.lastClickTime = now;
        }
    }
    // The mouse record is kept for the next press, so it must not hold on to the finished one.
    t.pressed.Reset();
    t.dragged.Reset();
    t.current = under;
    t.dragStarted = false;
    t.draggedByParent = false;
}

void EventCamera::UpdateHover(Vector2 position) {
    auto& s = S();
    SceneObject* under = Raycast(position);
    s.lastEventPosition = position;
    s.hovered = under;
    SceneObject* was = s.mouseOver.Get();
    if (was == under)
        return;
    // Set before the handlers run, so a nested hover update compares against the new object. The
    // old one is told that it lost the pointer before the new one is told that it has it.
    s.mouseOver = under;
    CurrentScope scope(&s.mouse, this);
    if (was)
        Notify(was, [](PointerHandler& h) { h.HandleHover(false); });
    if (under)
        Notify(under, [](PointerHandler& h) { h.HandleHover(true); });
}

SceneObject* EventCamera::Raycast(Vector2 screenPosition, Vector3* hitPoint, EventCamera** camera) {
    // Cameras are tried from the highest depth down and the first with a hit wins, however near a
    // hit of a lower camera would be.
    for (EventCamera* ec : SortedCameras()) {
        Camera* cam = ec->cachedCamera();
        if (!cam || !cam->isActiveAndEnabled() || !cam->ContainsScreenPoint(screenPosition))
            continue;
        // A layer must be both drawn by the camera and accepted by the event camera.
        int mask = cam->cullingMask() & ec->m_eventReceiverMask;
        Ray ray = cam->ScreenPointToRay(screenPosition);
        SceneObject* best = nullptr;
        int bestDepth = 0;
        float bestDistance = 0;
        Vector3 bestPoint;
        for (BoxCollider* box : BoxCollider::enabledColliders()) {
            SceneObject* obj = box->sceneObject();
            int layer = obj->layer();
            // The range is checked first because shifting a 32-bit value by a negative amount or
            // by 32 and more is undefined.
            if (layer < 0 || layer > 31 || !((static_cast<unsigned>(mask) >> layer) & 1u))
                continue;
            float distance = 0;
            if (!box->Raycast(ray, distance))
                continue;
            Vector3 point = ray.GetPoint(distance);
            // A point its panel does not show is passed over, so the scrolled-out part of an item
            // does not catch the pointer.
            if (Panel* p = Panel::Find(obj->transform()); p && !p->IsVisible(point))
                continue;
            // A widget faded out by itself or by its parents lets the pointer through to what is
            // behind it.
            if (Widget* w = obj->GetComponent<Widget>(); w && w->finalAlpha() < 0.001f)
                continue;
            int depth = HitDepth(obj);
            // Depth decides, then distance: depth 7 at distance 10 beats depth 5 at 1, and loses
            // to another depth 7 at 4.
            if (!best || depth > bestDepth || (depth == bestDepth && distance < bestDistance)) {
                best = obj;
                bestDepth = depth;
                bestDistance = distance;
                bestPoint = point;
            }
        }
        if (best) {
            if (hitPoint)
                *hitPoint = bestPoint;
            // Written on a hit alone; Press, Move and Release start from null and fall back to
            // their own camera.
            if (camera)
                *camera = ec;
            return best;
        }
    }
    return nullptr;
}

}  // namespace Engine::UI
