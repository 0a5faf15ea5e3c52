#include "tasks/TaskAutoRoute.h"

#include <utility>

#include "world/auto/AutoRealize.h"

void TaskAutoRoute::AutoRouteBreak(const TaskPath& path, std::function<void()> then) {
    // A walk that fails at once ends itself: that must break off the new route, not the old one,
    // so the new follow-up is stored before the walk starts.
    m_path = path;
    m_then = std::move(then);
    m_enable = true;
    AutoRealize::instance().BeginFindWay(AutoTarget(path.mapId, path.position));
}

void TaskAutoRoute::Arrived() {
    std::function<void()> then = std::move(m_then);
    m_then = nullptr;
    m_enable = false;
    if (then)
        then();
}

void TaskAutoRoute::BrokenOff() {
    m_then = nullptr;
    m_enable = false;
}
