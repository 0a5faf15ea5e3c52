/*
 * Reads and writes one save-file flag through member pointers; a null toggle skips only the
 * display, so Flip still stores the negated flag.
 */
#include "app/settings/SaveFileSwitch.h"

#include "platform/ui/Toggle.h"

void SaveFileSwitch::Show(Engine::UI::Toggle* toggle) const {
    if (toggle)
        toggle->set_value(Value());
}

void SaveFileSwitch::Flip(Engine::UI::Toggle* toggle) const {
    const bool now = Value();
    if (toggle)
        toggle->set_value(!now);
    (LocallySaveFile::instance().*set)(!now);
}
