#pragma once

#include <cstdint>
#include <optional>

// The NPC dialogue's task panel. Only the task it shows is here so far; the tasks subsystem
// completes it.
class TaskNpc {
public:
    // The id of the task the NPC dialogue shows; none when it shows none.
    static inline std::optional<std::int32_t> g_data;
};
