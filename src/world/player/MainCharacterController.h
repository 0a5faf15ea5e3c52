#pragma once

#include "world/units/CharacterBase.h"
#include "world/units/GamePlayerInfo.h"

// The controller of the player's own unit. Only what the start-up road needs is here so far; the
// player character subsystem completes it.
class MainCharacterController : public CharacterBase {
public:
    // Removes the own unit (its scene object goes at the end of the frame).
    virtual void Destroy();

    // The own unit's record: role id, name, level and VIP level.
    GamePlayerInfo m_info;
};
