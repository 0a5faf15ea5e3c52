#pragma once

#include <cstdint>

#include "config/ItemDefManager.h"

// One reward of a task. Only what the shared helpers read is here so far; the tasks subsystem
// completes it.
class TaskAward {
public:
    // The item row, or null.
    const ItemDef* def = nullptr;
    std::int32_t number = 0;
};
