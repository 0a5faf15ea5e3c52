#pragma once

#include <functional>
#include <map>

#include "platform/Behaviour.h"
#include "platform/Input.h"
#include "platform/Vector.h"

// Turns raw input into callbacks, polled in the fixed step. Nothing in the client creates one; they
// act where scene data attaches them and something fills their callback fields.
class InputControl : public Engine::Behaviour {
public:
    virtual void Show();
    virtual void Hide();
};

class KeyboardControl : public InputControl {
public:
    using KeyFun = std::function<void()>;

    struct KeyData {
        Engine::KeyCode m_code{};
        bool m_isPressing = false;
        KeyFun m_press;
        KeyFun m_realease;
    };

    // A key registered again gets the new callbacks and keeps its pressed state.
    void AddKeyboardEventListen(Engine::KeyCode code, KeyFun press, KeyFun release);

    std::map<Engine::KeyCode, KeyData> m_allKeyData;

protected:
    // Press at every fixed step while held; release once, at the first step after.
    void OnFixedUpdate() override;
};

// The first touch: down, drag, up by its phase; a finger resting still reports nothing.
class TapControl : public InputControl {
public:
    using PosFun = std::function<void(Engine::Vector3)>;

    PosFun m_tapDown;
    PosFun m_tapUp;
    PosFun m_tapDrag;

protected:
    void OnFixedUpdate() override;
};

// The left mouse button: down (with a drag in the same step), a drag every step while held, up.
class MouseControl : public InputControl {
public:
    using PosFun = std::function<void(Engine::Vector3)>;
    static constexpr int LEFT_BUTTON = 0;
    static constexpr int RIGHT_BUTTON = 1;

    PosFun m_mouseLeftDown;
    PosFun m_mouseLeftUp;
    PosFun m_mouseLeftDrag;
    // Declared; no step reports the right button.
    PosFun m_mouseRightDown;
    PosFun m_mouseRightUp;
    PosFun m_mouseRightDrag;
    bool m_leftMouseButtonDown = false;

protected:
    void OnFixedUpdate() override;
};

// Shows and hides its scene object.
class BaseControlUnit : public Engine::Behaviour {
public:
    void Enable();
    void Disable();
};
