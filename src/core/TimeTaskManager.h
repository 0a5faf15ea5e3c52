#pragma once

#include <any>
#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "core/TimeTask.h"

// Owns every running frame timer. The game object steps it once per frame, last. Adds and removes
// take effect at the next step, which is what lets callbacks change the timers safely.
class TimeTaskManager : public SingleInstance::SingleInstance<TimeTaskManager> {
public:
    using TaskPtr = std::shared_ptr<TimeTask>;

    TimeTaskManager();

    // Each form answers the new task, or null (and an error line) for a period of 0 or less, which
    // could never finish its period loop.
    TaskPtr AddTask(TimeTask::TimeTaskFun fun, float time, std::any o = {});
    TaskPtr AddTask(TimeTask::TimeTaskFun fun, float time, float updateTime, std::any o);
    TaskPtr AddTask(TimeTask::TimeTaskFun fun, float time, float updateTime, TimeTask::Action over,
                    std::any o);
    // Queues again a task made before (set up anew with TimeTask::Restart); false, and nothing
    // queued, for null, a refused period or a task still in the lists. Spares the allocation of a
    // new task where timers are started often.
    bool AddTask(const TaskPtr& task);
    // Null is ignored.
    void RemoveTask(const TaskPtr& task);

    void Update();
    // Forgets every task at once; nothing is called.
    void Release();
    void Stop() { m_isStop = true; }
    void Start() { m_isStop = false; }

    std::size_t RunningCount() const { return m_taskList.size(); }

    std::vector<TaskPtr> m_taskList;
    std::vector<TaskPtr> m_willRemove;
    std::vector<TaskPtr> m_willAdd;
    float m_timeScale = 1;
    bool m_isStop = false;

private:
    TaskPtr Queue(TaskPtr task);
};
