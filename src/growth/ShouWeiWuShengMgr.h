#pragma once

#include <cstdint>

#include "core/SingleInstance.h"

// The guard experience of the role in play; dropped at each role change.
class ShouWeiWuShengMgr : public SingleInstance::SingleInstance<ShouWeiWuShengMgr> {
public:
    // The guard copy's stored experience; 0 when nothing waits to be taken.
    std::int64_t GuardExp = 0;
};
