#pragma once

#include <cstdint>
#include <functional>

#include "platform/Vector.h"

// A way point of a task route: a map and a position on it.
struct TaskPath {
    std::int32_t mapId = 0;
    Engine::Vector3 position;
};

// The task road's walks. Only the walk that ends in a follow-up is here so far; the task
// subsystem completes it.
class TaskAutoRoute {
public:
    // Walks to `path` and runs `then` on arrival; a new walk replaces the one pending.
    static void AutoRouteBreak(const TaskPath& path, std::function<void()> then);
    // The walk has arrived: its follow-up runs once and the route is off.
    static void Arrived();
    // The walk was broken off: the follow-up is dropped and the route is off.
    static void BrokenOff();

    inline static TaskPath m_path;
    inline static std::function<void()> m_then;
    // A task walk is running: auto play reports its arrival and its end here.
    inline static bool m_enable = false;
};
