#pragma once

#include <cstdint>

#include "core/SingleInstance.h"

// A re-entry into the copy just left, asked for by the copy finish panel and made once the map
// change back has ended. Only what the copies use so far.
class PveBossAgainData : public SingleInstance::SingleInstance<PveBossAgainData> {
public:
    bool isAgain = false;
    // The copy to enter again and the enter type (1 enters, 5 does not).
    std::int32_t againMapID = 0;
    std::int32_t againMapType = 0;
    // A leave-copy map change has just been made.
    bool isCanAgainPre = false;

    // With a pending re-entry of enter type 1 the player may make, clears it and asks to enter.
    void PreGoAgain();
};
