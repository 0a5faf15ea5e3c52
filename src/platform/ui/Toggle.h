#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/PointerHandler.h"

namespace Engine::UI {

class Widget;

// An on/off control. A click flips it; toggles sharing a group number above 0 are exclusive:
// switching one on switches the others of its group off, and a click on the one that is on
// leaves it on unless the group may have none (code may still switch it off). The active widget shows (alpha
// 1) while it is on. Change methods and functions hear every change of the value, with current() set; the
// start value (startsActive) is taken without telling them.
class Toggle : public Behaviour, public PointerHandler {
public:
    Toggle() = default;

    bool value() const noexcept { return m_value; }
    void set_value(bool value) { Set(value, true); }
    // Without notify the change is silent.
    void Set(bool value, bool notify);
    int group() const noexcept { return m_group; }
    void set_group(int group) { m_group = group; }
    bool optionCanBeNone() const noexcept { return m_optionCanBeNone; }
    void set_optionCanBeNone(bool value) { m_optionCanBeNone = value; }
    Widget* activeSprite() const;
    void set_activeSprite(Widget* widget);

    std::vector<MethodRef> m_onChange;
    int AddOnChange(std::function<void(bool)> fn) { return m_changeHandlers.Add(std::move(fn)); }
    void RemoveOnChange(int handle) { m_changeHandlers.Remove(handle); }

    // The toggle whose change is being delivered; null otherwise.
    static Toggle* current();
    // The enabled toggle of the group that is on; null when none.
    static Toggle* GetActiveToggle(int group);

    void HandleClick() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    int m_group = 0;
    bool m_startsActive = false;
    bool m_optionCanBeNone = false;
    Ref<Widget> m_activeSprite;

private:
    static const ClassInfo<Toggle> s_class;
    void ShowValue();
    void Notify();

    bool m_value = false;
    bool m_created = false;
    bool m_setBeforeCreate = false;
    HandlerList<bool> m_changeHandlers;
};

}  // namespace Engine::UI
