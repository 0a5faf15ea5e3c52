#pragma once

#include "core/SingleInstance.h"

// The world unit registry. Only the clean-up the start-up road needs is here so far; the world
// units subsystem completes it (unit creation and look-up).
class CharacterManager : public SingleInstance::SingleInstance<CharacterManager> {
public:
    // Removes and destroys every world unit and forgets their records.
    void Clear();
    // The clearing of a map change: every unit of the old map goes, the pets' records stay.
    void ClearX();
};
