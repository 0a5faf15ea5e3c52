/*
 * Keeps an on/off value, shows it through a widget's alpha and tells listeners when it changes.
 * Enabled toggles sit in one shared list, which Set searches to switch off the rest of a group. A
 * click goes through HandleClick to Set and then Notify.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/ui/Widget.h"

namespace Engine::UI {
namespace {

Ref<Toggle> g_current;

// Built on first call, so it does not depend on the order in which statics are set up.
std::vector<Toggle*>& Enabled() {
    static std::vector<Toggle*> toggles;
    return toggles;
}

}  // namespace

const ClassInfo<Toggle> Toggle::s_class = ClassInfo<Toggle>("Toggle")
                                              .Field("group", &Toggle::m_group)
                                              .Field("startsActive", &Toggle::m_startsActive)
                                              .Field("optionCanBeNone", &Toggle::m_optionCanBeNone)
                                              .Field("activeSprite", &Toggle::m_activeSprite)
                                              .Field("onChange", &Toggle::m_onChange);

Toggle* Toggle::current() {
    return g_current.Get();
}

// A disabled toggle is not in the list, so it is neither found here nor switched off by Set.
Toggle* Toggle::GetActiveToggle(int group) {
    for (Toggle* t : Enabled())
        if (t->m_group == group && t->m_value)
            return t;
    return nullptr;
}

Widget* Toggle::activeSprite() const {
    return m_activeSprite.Get();
}

void Toggle::set_activeSprite(Widget* widget) {
    m_activeSprite = widget;
    ShowValue();
}

void Toggle::OnCreate() {
    m_created = true;
    // A page that set the value before this toggle came up keeps what it set.
    if (!m_setBeforeCreate)
        m_value = m_startsActive;
    ShowValue();
}

void Toggle::OnEnable() {
    Enabled().push_back(this);
}

void Toggle::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Toggle::ShowValue() {
    if (Widget* w = m_activeSprite.Get())
        w->set_alpha(m_value ? 1.0f : 0.0f);
}

void Toggle::Set(bool value, bool notify) {
    // Noted before the equality check: setting false on a toggle that is already false must still
    // override m_startsActive.
    if (!m_created)
        m_setBeforeCreate = true;
    if (value == m_value)
        return;
    if (value && m_group > 0) {
        // The others go off first, each telling its own listeners.
        std::vector<Ref<Toggle>> others;
        // Collected first as Refs, because a listener may enable, disable or destroy toggles and
        // so change the list during the calls.
        for (Toggle* t : Enabled())
            if (t != this && t->m_group == m_group && t->m_value)
                others.emplace_back(t);
        for (auto& t : others)
            if (t) {
                t->m_value = false;
                t->ShowValue();
                if (notify)
                    t->Notify();
            }
    }
    // Set after the others' listeners have run, so they still see this toggle with its old value.
    m_value = value;
    ShowValue();
    if (notify)
        Notify();
}

void Toggle::Notify() {
    // Restored at the end, so a change made inside a listener does not lose the outer current().
    Ref<Toggle> previous = g_current;
    g_current = this;
    InvokeAll(m_onChange);
    // A method called above may have destroyed this toggle, and the handlers are its member.
    if (alive())
        m_changeHandlers.Invoke(m_value);
    g_current = previous;
}

void Toggle::HandleClick() {
    if (!enabled())
        return;
    if (m_value && m_group > 0 && !m_optionCanBeNone)
        return;
    set_value(!m_value);
}

}  // namespace Engine::UI
