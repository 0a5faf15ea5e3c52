#include "tasks/TaskAutoRoute.h"

#include <utility>

#include "world/auto/AutoRealize.h"

void TaskAutoRoute::AutoRouteBreak(const TaskPath& path, std::function<void()> then) {
    m_path = path;
    m_then = std::move(then);
    AutoRealize::BeginFindWay(AutoTarget(path.mapId, path.position));
}

void TaskAutoRoute::Arrived() {
    std::function<void()> then = std::move(m_then);
    m_then = nullptr;
    if (then)
        then();
}
