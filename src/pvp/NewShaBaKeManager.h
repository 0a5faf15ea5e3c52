#pragma once

#include "core/SingleInstance.h"

// The new castle war. Only the offer to go there after entering the world is here so far; the
// siege subsystem completes it.
class NewShaBaKeManager : public SingleInstance::SingleInstance<NewShaBaKeManager> {
public:
    // Set when a new castle war has just opened.
    bool m_isOpen = false;

    // Offers the castle war once; the offer clears the flag.
    void GoToNewShaBaKe();
};
