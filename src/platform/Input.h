#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vector.h"

namespace Engine {

// Keys by what they are. Escape is the phone's back key.
enum class KeyCode : std::uint16_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Back = Escape,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    KeypadEnter = 271,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    Home = 278,
    End,
    PageUp,
    PageDown,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift = 304,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Menu = 319,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// What the player does, as game code reads it. Positions are screen pixels from the bottom-left.
// State changes at the start of each frame from what was injected since the last one
// (InputDriver), so "down/up this frame" holds for the whole of one frame.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();

    static int touchCount();
    // The touch at an index of this frame's touches; a default touch when out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // The value last set for the named axis (0 when none), e.g. "Horizontal", "Vertical".
    static float GetAxis(std::string_view name);

    static void Reset();

private:
    friend class Loop;
    static void BeginFrame();
};

// How tests and the program's own driver feed input in. What is injected between frames (or
// during one) takes effect at the start of the next frame, in the order it was injected; a press
// and a release injected before the same frame give both edges in that frame.
class InputDriver {
public:
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Press and release, seen as down and up in the next frame.
    static void TapKey(KeyCode key);

    static void MoveMouse(Vector2 position);
    static void PressMouse(int button);
    static void ReleaseMouse(int button);
    static void Scroll(Vector2 delta);

    static void BeginTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);

    static void SetAxis(std::string name, float value);
};

}  // namespace Engine
