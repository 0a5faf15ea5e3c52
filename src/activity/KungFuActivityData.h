#pragma once

#include <string>

#include "activity/ActivityDataBase.h"

// The contest-field activity. Only its display name is here so far; the activity subsystem
// completes it.
class KungFuActivityData : public ActivityDataBase {
public:
    static constexpr std::int32_t kActivityType = 22;
    std::string name;
};
