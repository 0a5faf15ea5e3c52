/*
 * Polls keyboard, touch and mouse at each fixed step and passes what it finds to callbacks stored
 * in the controls. A callback is tested before it is called, so an unset one is skipped. The
 * keyboard and mouse controls remember a press between steps to know when a release is due, while
 * the touch control goes by the phase alone.
 */
#include "core/InputControl.h"

#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"

ORRIN_CLASS(InputControl, "InputControl");
ORRIN_CLASS(KeyboardControl, "KeyboardControl").Base<InputControl>();
ORRIN_CLASS(TapControl, "TapControl").Base<InputControl>();
ORRIN_CLASS(MouseControl, "MouseControl").Base<InputControl>();
ORRIN_CLASS(BaseControlUnit, "BaseControlUnit");

void InputControl::Show() {
    sceneObject()->set_active(true);
}

void InputControl::Hide() {
    sceneObject()->set_active(false);
}

void KeyboardControl::AddKeyboardEventListen(Engine::KeyCode code, KeyFun press, KeyFun release) {
    auto [it, added] = m_allKeyData.try_emplace(code);
    it->second.m_code = code;
    it->second.m_press = std::move(press);
    it->second.m_realease = std::move(release);
}

void KeyboardControl::OnFixedUpdate() {
    for (auto& [code, key] : m_allKeyData) {
        if (Engine::Input::GetKey(code)) {
            key.m_isPressing = true;
            if (key.m_press)
                key.m_press();
        } else if (key.m_isPressing) {
            if (key.m_realease)
                key.m_realease();
            // Cleared so that the release runs once; a key that was never seen held runs nothing
            // here.
            key.m_isPressing = false;
        }
    }
}

void TapControl::OnFixedUpdate() {
    if (Engine::Input::touchCount() < 1)
        return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    const Engine::Vector3 pos{touch.position.x, touch.position.y, 0};
    // Stays null for a resting touch; pointing at the callback avoids copying the std::function.
    const PosFun* call = nullptr;
    switch (touch.phase) {
        case Engine::TouchPhase::Began:
            call = &m_tapDown;
            break;
        case Engine::TouchPhase::Moved:
            call = &m_tapDrag;
            break;
        case Engine::TouchPhase::Ended:
        case Engine::TouchPhase::Canceled:
            call = &m_tapUp;
            break;
        case Engine::TouchPhase::Stationary:
            break;
    }
    if (call && *call)
        (*call)(pos);
}

void MouseControl::OnFixedUpdate() {
    const Engine::Vector2 m = Engine::Input::mousePosition();
    const Engine::Vector3 pos{m.x, m.y, 0};
    if (Engine::Input::GetMouseButtonDown(LEFT_BUTTON)) {
        if (m_mouseLeftDown)
            m_mouseLeftDown(pos);
        // Set even without a down callback, so that drag and up still follow.
        m_leftMouseButtonDown = true;
    } else if (!m_leftMouseButtonDown) {
        return;
    }
    // Held for two steps and released at the third: down and drag, drag, up. Pressed and released
    // within one step: down and up, no drag.
    if (Engine::Input::GetMouseButtonUp(LEFT_BUTTON)) {
        if (m_mouseLeftUp)
            m_mouseLeftUp(pos);
        m_leftMouseButtonDown = false;
    } else if (m_mouseLeftDrag) {
        m_mouseLeftDrag(pos);
    }
}

void BaseControlUnit::Enable() {
    sceneObject()->set_active(true);
}

void BaseControlUnit::Disable() {
    sceneObject()->set_active(false);
}
