#pragma once

#include <cstdint>

// Class-wide time helpers. Only what the core framework needs is here so far; the shared helpers
// complete it.
class TimeUtility {
public:
    // Whole seconds since 1970-01-01 in universal time.
    static std::int64_t nowToTimestamp();
};
