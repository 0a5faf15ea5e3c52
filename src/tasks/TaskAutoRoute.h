#pragma once

#include <cstdint>
#include <functional>

#include "core/SingleInstance.h"
#include "platform/Vector.h"
#include "tasks/model/TaskPath.h"

// A task's walk to its point through the auto route, with what to do when it arrives and when it
// is broken off. The task panel turns the route's finish and break-off events into the two calls
// without arguments.
class TaskAutoRoute : public SingleInstance::SingleInstance<TaskAutoRoute> {
public:
    // Walks to `tp`; `DemonID` (-1 for none) is the task a demon-station walk serves.
    void AutoRoute(const TaskPath& tp, std::function<void()> b, std::function<void()> f,
                   std::int32_t DemonID = -1);
    // As AutoRoute; on another map the jump is also asked for with transfer shoes.
    void AutoTransferToTarget(const TaskPath& tp, std::function<void()> breatAction,
                              std::function<void()> finishAction, std::int32_t DemonID = -1);
    // Walks to `tp` and runs `f` on arrival; a break-off only forgets `f`.
    void AutoRouteBreak(const TaskPath& tp, std::function<void()> f);
    // The walk was broken off: its break action runs once.
    void AutoRouteBreak();
    // The walk arrived: its finish action runs once; a fly lesson of the guide waiting for it ends.
    void AutoRouteFinish();

    bool enabled() const { return m_enabled; }
    // Forgets the last role's walk (the world is left).
    void Reset();

    std::function<void()> m_break;
    std::function<void()> m_finish;
    bool m_enabled = false;

private:
    void Walk(const TaskPath& tp);
};
