#pragma once

#include <cstdint>

#include "core/SingleInstance.h"

// The activity hub. Only the server's open and merge times are here so far; the activity
// subsystem completes it.
class ActivityManager : public SingleInstance::SingleInstance<ActivityManager> {
public:
    // Server seconds since 1970-01-01 UTC at which the game server opened; 0 until set.
    std::int32_t openServerTime = 0;
    // Server seconds of the last merge; 0 when never merged.
    std::int32_t mergeServerTime = 0;
    std::int32_t MergerServerTimes = 0;
};
