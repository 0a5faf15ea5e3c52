#pragma once

#include "core/SingleInstance.h"

// The special rings. Only the teleport right is here so far; the rings subsystem completes it.
class UISpecialRingDataMgr : public SingleInstance::SingleInstance<UISpecialRingDataMgr> {
public:
    // True while the teleport ring (type 3) has level 1 or more.
    bool HaveTransmit = false;
};
