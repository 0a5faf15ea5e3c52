#pragma once

#include <memory>

class Task;

// The NPC dialogue's task panel. Only the task it features is here so far; the dialogue completes it.
class TaskNpc {
public:
    // The task the NPC dialogue opens at once at its next refresh; none when it shows none.
    inline static std::shared_ptr<Task> g_data;
};
