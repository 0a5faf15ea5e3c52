#pragma once

#include "core/SingleInstance.h"

// The lucky bag draw. Only the daily reset flag is here so far.
class FuDaiMgr : public SingleInstance::SingleInstance<FuDaiMgr> {
public:
    // A new server day began: the bag may be reset.
    bool m_canReset = false;
};
