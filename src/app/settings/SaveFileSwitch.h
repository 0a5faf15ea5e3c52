#pragma once

#include "helpers/LocallySaveFile.h"

namespace Engine::UI {
class Toggle;
}

// One on/off flag of the local save file behind a toggle. The settings pages keep tables of these
// instead of one hand-written handler per toggle.
struct SaveFileSwitch {
    bool (LocallySaveFile::*get)() const;
    void (LocallySaveFile::*set)(bool);

    bool Value() const { return (LocallySaveFile::instance().*get)(); }
    // The toggle shows the flag.
    void Show(Engine::UI::Toggle* toggle) const;
    // A click: the toggle shows the negated flag, then the flag flips.
    void Flip(Engine::UI::Toggle* toggle) const;
};
