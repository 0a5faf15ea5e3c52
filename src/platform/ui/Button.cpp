/*
 * Keeps a button's state in step with pointer events and its enabled switch, and shows it by
 * changing the sprite name on the target object. State changes pass through SetState, which
 * applies the look, while ReportEnabled tells the layout's methods when the enabled state differs
 * from the last one reported. A click runs the layout's methods first and the handlers added by
 * code second, with current() naming the button meanwhile.
 */
#include "platform/ui/Button.h"

#include "platform/BoxCollider.h"
#include "platform/ui/Sprite.h"

namespace Engine::UI {
namespace {

// Shared by all buttons and set only while HandleClick delivers a click.
Ref<Button> g_current;

}  // namespace

const ClassInfo<Button> Button::s_class = ClassInfo<Button>("Button")
                                              .Field("tweenTarget", &Button::m_tweenTarget)
                                              .Field("normalSprite", &Button::m_normalSprite)
                                              .Field("hoverSprite", &Button::m_hoverSprite)
                                              .Field("pressedSprite", &Button::m_pressedSprite)
                                              .Field("disabledSprite", &Button::m_disabledSprite)
                                              .Field("onClick", &Button::m_onClick)
                                              .Field("onEnabled", &Button::m_onEnabled)
                                              .Field("onDisabled", &Button::m_onDisabled);

Button* Button::current() {
    return g_current.Get();
}

SceneObject* Button::tweenTarget() const {
    SceneObject* t = m_tweenTarget.Get();
    // The fallback is worked out on each call and not stored in m_tweenTarget.
    return t ? t : sceneObject();
}

// The former target keeps the sprite it last showed, and the normal name is not read again from
// the new one.
void Button::set_tweenTarget(SceneObject* target) {
    m_tweenTarget = target;
    ApplyLook();
}

void Button::set_normalSprite(std::string name) {
    m_normalSprite = std::move(name);
    ApplyLook();
}

// Both switches must be on: the component's own and, if there is a collider, the collider's.
bool Button::isEnabled() const {
    if (!enabled())
        return false;
    BoxCollider* box = sceneObject()->GetComponent<BoxCollider>();
    return !box || box->enabled();
}

void Button::set_isEnabled(bool value) {
    // With a collider, only the collider is switched and the component's own flag stays as it was.
    if (BoxCollider* box = sceneObject()->GetComponent<BoxCollider>())
        box->set_enabled(value);
    else
        set_enabled(value);
    // Hover events are recorded even while disabled, so a button enabled under the pointer goes
    // straight to Hover.
    SetState(value ? (m_hovered ? State::Hover : State::Normal) : State::Disabled);
    ReportEnabled();
}

void Button::ReportEnabled() {
    const int now = isEnabled() ? 1 : 2;
    if (now == m_reported)
        return;
    // Stored before the methods run, so one that sets the same enabled state again causes no
    // second report.
    m_reported = now;
    InvokeAll(now == 1 ? m_onEnabled : m_onDisabled);
}

void Button::SetState(State state) {
    m_state = state;
    ApplyLook();
}

void Button::ApplyLook() {
    SceneObject* target = tweenTarget();
    if (!target)
        return;
    auto* sprite = target->GetComponent<Sprite>();
    if (!sprite)
        return;
    // The normal name stands in for a state without one of its own; if that is empty too, the
    // sprite is left alone.
    const std::string* name = &m_normalSprite;
    if (m_state == State::Hover && !m_hoverSprite.empty())
        name = &m_hoverSprite;
    else if (m_state == State::Pressed && !m_pressedSprite.empty())
        name = &m_pressedSprite;
    else if (m_state == State::Disabled && !m_disabledSprite.empty())
        name = &m_disabledSprite;
    if (!name->empty())
        sprite->set_spriteName(*name);
}

void Button::OnCreate() {
    // The target's sprite is the normal look unless the layout named one.
    if (m_normalSprite.empty())
        if (SceneObject* target = tweenTarget())
            if (auto* sprite = target->GetComponent<Sprite>())
                m_normalSprite = sprite->spriteName();
}

void Button::OnEnable() {
    SetState(isEnabled() ? State::Normal : State::Disabled);
    ReportEnabled();
}

void Button::OnDisable() {
    // Forgets the pointer, so that a later release or set_isEnabled(true) does not show Hover for
    // one that has left.
    m_hovered = false;
}

void Button::HandleHover(bool over) {
    m_hovered = over;
    if (isEnabled())
        SetState(over ? State::Hover : State::Normal);
}

void Button::HandlePress(bool pressed) {
    if (!isEnabled())
        return;
    SetState(pressed ? State::Pressed : (m_hovered ? State::Hover : State::Normal));
}

void Button::HandleDragOver(SceneObject*) {
    if (isEnabled())
        SetState(State::Pressed);
}

void Button::HandleDragOut(SceneObject*) {
    if (isEnabled())
        SetState(State::Normal);
}

void Button::HandleClick() {
    if (!isEnabled())
        return;
    // Restored at the end, so a click delivered from inside another click's handler leaves
    // current() right for the outer one.
    Ref<Button> previous = g_current;
    g_current = this;
    InvokeAll(m_onClick);
    // A layout method may have destroyed the button, so the code's handlers run only if it is
    // still alive.
    if (alive())
        m_clickHandlers.Invoke();
    g_current = previous;
}

}  // namespace Engine::UI
