/*
 * Switches a button between its looks by hiding the objects of the other looks and then showing
 * those of the requested state. The four registered methods all go through Button, which remembers
 * no state: the active flags are the whole result, so calls may repeat or come in any order.
 */
#include "ui/widgets/UIButtonExtend.h"

#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UIButtonExtend> UIButtonExtend::s_class =
    Engine::ClassInfo<UIButtonExtend>("UIButtonExtend")
        .Field("m_normal", &UIButtonExtend::m_normal)
        .Field("m_normal1", &UIButtonExtend::m_normal1)
        .Field("m_hover", &UIButtonExtend::m_hover)
        .Field("m_pressed", &UIButtonExtend::m_pressed)
        .Field("m_disabled", &UIButtonExtend::m_disabled)
        .Field("m_disabled1", &UIButtonExtend::m_disabled1)
        .Method("Normal", &UIButtonExtend::Normal)
        .Method("Hover", &UIButtonExtend::Hover)
        .Method("Pressed", &UIButtonExtend::Pressed)
        .Method("Disabled", &UIButtonExtend::Disabled);

void UIButtonExtend::Button(State state) {
    for (const auto* look : {&m_normal, &m_hover, &m_pressed})
        if (Engine::SceneObject* o = look->Get())
            o->set_active(false);
    // Decided once, so that hiding and showing agree. With one of the pair unset, a Disabled
    // request hides the other three looks and leaves the lone object as the layout had it.
    const bool disabledLook = m_disabled && m_disabled1;
    if (disabledLook) {
        m_disabled->set_active(false);
        m_disabled1->set_active(false);
    }
    switch (state) {
        case State::Normal:
            if (m_normal)
                m_normal->set_active(true);
            break;
        case State::Hover:
            if (m_hover)
                m_hover->set_active(true);
            break;
        case State::Pressed:
            if (m_pressed)
                m_pressed->set_active(true);
            break;
        case State::Disabled:
            if (disabledLook) {
                m_disabled->set_active(true);
                m_disabled1->set_active(true);
            }
            break;
    }
}
