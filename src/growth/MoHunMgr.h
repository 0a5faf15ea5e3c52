#pragma once

#include "core/SingleInstance.h"

// The ghost equipment. Only the first requests are here so far.
class MoHunMgr : public SingleInstance::SingleInstance<MoHunMgr> {
public:
    // Asks only once the feature's merges and days are reached.
    void ReqAll();
};
