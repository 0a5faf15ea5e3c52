/*
 * Collects injected input in a queue and turns it into the state that game code reads once per
 * frame. The InputDriver methods only append events; BeginFrame clears the last frame's edges,
 * ages the touches and then applies the queue in order; the Input getters just read the result.
 * All of it lives in one InputState without a lock, so injecting, reading and BeginFrame must not
 * overlap on different threads.
 */
#include "platform/Input.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <variant>

namespace Engine {
namespace {

constexpr std::size_t kKeys = 512;
constexpr int kButtons = 8;

struct KeyEvent {
    KeyCode key;
    bool down;
};
struct ButtonEvent {
    int button;
    bool down;
};
struct MouseMove {
    Vector2 position;
};
struct ScrollEvent {
    Vector2 delta;
};
struct TouchEvent {
    int fingerId;
    Vector2 position;
    TouchPhase phase;
};
struct AxisEvent {
    std::string name;
    float value;
};
using Event = std::variant<KeyEvent, ButtonEvent, MouseMove, ScrollEvent, TouchEvent, AxisEvent>;

// The `held` sets last from frame to frame, while the down and up sets are edges that BeginFrame
// clears. The axes map compares with std::less<>, so GetAxis can search by string_view without
// building a string.
struct InputState {
    std::bitset<kKeys> held, down, up;
    std::bitset<kButtons> buttonsHeld, buttonsDown, buttonsUp;
    Vector2 mouse, scroll;
    std::vector<Touch> touches;
    std::map<std::string, float, std::less<>> axes;
    std::vector<Event> queue;
};

// Allocated once and never freed, so it can still be used while static objects are being
// destroyed.
InputState& State() {
    static auto* state = new InputState;
    return *state;
}

// The remainder keeps any value inside the bitsets. The named keys end at 319 and so each have a
// slot of their own; a raw value from 512 up shares one, as 520 does with 8.
std::size_t KeyIndex(KeyCode key) {
    return static_cast<std::size_t>(key) % kKeys;
}
bool ValidButton(int button) {
    return button >= 0 && button < kButtons;
}

// The pointer goes into the vector, so it holds only until a touch is added or removed.
Touch* FindTouch(InputState& s, int fingerId) {
    for (auto& t : s.touches)
        if (t.fingerId == fingerId)
            return &t;
    return nullptr;
}

// Edges are set only on a real change: pressing a held key again gives no second down. For a tap,
// the press sets `held` and `down`, then the release finds the key held, sets `up` and clears
// `held`, so that frame shows both edges but GetKey answers false.
void Apply(InputState& s, const Event& event) {
    if (auto* k = std::get_if<KeyEvent>(&event)) {
        std::size_t i = KeyIndex(k->key);
        if (k->down && !s.held[i])
            s.down[i] = true;
        if (!k->down && s.held[i])
            s.up[i] = true;
        s.held[i] = k->down;
    } else if (auto* b = std::get_if<ButtonEvent>(&event)) {
        // Not range-checked here; PressMouse and ReleaseMouse let only valid buttons into the
        // queue.
        auto i = static_cast<std::size_t>(b->button);
        if (b->down && !s.buttonsHeld[i])
            s.buttonsDown[i] = true;
        if (!b->down && s.buttonsHeld[i])
            s.buttonsUp[i] = true;
        s.buttonsHeld[i] = b->down;
    } else if (auto* m = std::get_if<MouseMove>(&event)) {
        s.mouse = m->position;
    } else if (auto* w = std::get_if<ScrollEvent>(&event)) {
        // Scrolling adds up over the frame's events, while the mouse position above is simply
        // replaced.
        s.scroll += w->delta;
    } else if (auto* t = std::get_if<TouchEvent>(&event)) {
        Touch* touch = FindTouch(s, t->fingerId);
        if (t->phase == TouchPhase::Began) {
            if (!touch) {
                s.touches.push_back({t->fingerId, t->position, {}, TouchPhase::Began, 1});
            } else {
                // A finger that is already listed is moved rather than added, so an id appears
                // once in the list.
                touch->deltaPosition += t->position - touch->position;
                touch->position = t->position;
            }
        } else if (touch) {
            if (t->phase == TouchPhase::Moved) {
                // The delta is taken before the position is overwritten and adds up over the
                // frame: moves from 10 to 14 and then to 20 give 10.
                touch->deltaPosition += t->position - touch->position;
                touch->position = t->position;
                // A touch that began this frame stays Began even if it also moved, so game code
                // does not miss its start.
                if (touch->phase != TouchPhase::Began)
                    touch->phase = TouchPhase::Moved;
            } else {
                // Ending changes the phase only, so the touch keeps its last position and stays
                // readable until the next BeginFrame removes it.
                touch->phase = t->phase;
            }
        }
    } else if (auto* a = std::get_if<AxisEvent>(&event)) {
        s.axes[a->name] = a->value;
    }
}

void Queue(Event event) {
    State().queue.push_back(std::move(event));
}

}  // namespace

void Input::BeginFrame() {
    auto& s = State();
    s.down.reset();
    s.up.reset();
    s.buttonsDown.reset();
    s.buttonsUp.reset();
    s.scroll = {};
    // Touches that ended last frame are gone; the others stand still until told otherwise.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Must run before the queue is applied: afterwards a phase of Began can only mean that the
    // touch began in this very frame, which the check below relies on.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    if (s.queue.empty())
        return;
    // A touch that begins and ends before the same frame ends one frame later, so that game code
    // sees it pressed before it sees it lifted; what was injected after it waits with it.
    std::size_t applied = 0;
    // With begin, end and a key press queued for one finger, this frame applies the begin and
    // stops at the end. In the next frame the touch is Stationary, so the end and the key press
    // both go through, and the frame after that drops the touch.
    for (; applied < s.queue.size(); ++applied) {
        const Event& e = s.queue[applied];
        if (auto* t = std::get_if<TouchEvent>(&e);
            t && t->phase != TouchPhase::Began && t->phase != TouchPhase::Moved) {
            Touch* touch = FindTouch(s, t->fingerId);
            if (touch && touch->phase == TouchPhase::Began)
                break;
        }
        Apply(s, e);
    }
    // Removes only what was applied; the rest stays in order at the front of the queue.
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(applied));
}

bool Input::GetKey(KeyCode key) {
    return State().held[KeyIndex(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return State().down[KeyIndex(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return State().up[KeyIndex(key)];
}
// Mouse buttons count as keys here and in anyKeyDown.
bool Input::anyKey() {
    return State().held.any() || State().buttonsHeld.any();
}
bool Input::anyKeyDown() {
    return State().down.any() || State().buttonsDown.any();
}

// The range check comes first, so an unknown button reads as not pressed instead of indexing
// outside the bitset.
bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().buttonsHeld[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().buttonsDown[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && State().buttonsUp[static_cast<std::size_t>(button)];
}
Vector2 Input::mousePosition() {
    return State().mouse;
}
Vector2 Input::mouseScrollDelta() {
    return State().scroll;
}

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}
Touch Input::GetTouch(int index) {
    const auto& t = State().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(index)] : Touch{};
}
// Refers to the live list, which changes at the next BeginFrame or Reset; copy it to keep it
// longer.
const std::vector<Touch>& Input::touches() {
    return State().touches;
}

float Input::GetAxis(std::string_view name) {
    const auto& axes = State().axes;
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
}

// Also drops events still queued, the axes and the touches. Keys held until now are released
// without an up edge.
void Input::Reset() {
    auto& s = State();
    s = InputState{};
}

void InputDriver::PressKey(KeyCode key) {
    Queue(KeyEvent{key, true});
}
void InputDriver::ReleaseKey(KeyCode key) {
    Queue(KeyEvent{key, false});
}
void InputDriver::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}
void InputDriver::MoveMouse(Vector2 position) {
    Queue(MouseMove{position});
}
// An out-of-range button is dropped here because Apply indexes with it unchecked.
void InputDriver::PressMouse(int button) {
    if (ValidButton(button))
        Queue(ButtonEvent{button, true});
}
void InputDriver::ReleaseMouse(int button) {
    if (ValidButton(button))
        Queue(ButtonEvent{button, false});
}
void InputDriver::Scroll(Vector2 delta) {
    Queue(ScrollEvent{delta});
}
void InputDriver::BeginTouch(int fingerId, Vector2 position) {
    Queue(TouchEvent{fingerId, position, TouchPhase::Began});
}
void InputDriver::MoveTouch(int fingerId, Vector2 position) {
    Queue(TouchEvent{fingerId, position, TouchPhase::Moved});
}
// The empty position is never read, as Apply takes only the phase from an ending touch.
void InputDriver::EndTouch(int fingerId) {
    Queue(TouchEvent{fingerId, {}, TouchPhase::Ended});
}
void InputDriver::CancelTouch(int fingerId) {
    Queue(TouchEvent{fingerId, {}, TouchPhase::Canceled});
}
// An axis keeps its value over later frames until it is set again or Input is reset.
void InputDriver::SetAxis(std::string name, float value) {
    Queue(AxisEvent{std::move(name), value});
}

}  // namespace Engine
