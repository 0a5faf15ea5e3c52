#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "core/TimeTask.h"

// Owns every running frame timer. The game object steps it once per frame, last. Adds and removes
// take effect at the next step, which is what lets callbacks change the timers safely.
//
// A step visits only the tasks due in it (a period or the end falls within the time it adds), in
// the order in which they joined the running list, as a walk over the whole list would call them;
// the others are kept by due time and catch up on the time they missed when they come due or are
// asked for it. In a step where many are due, one pass over the whole list in its order finds them,
// and steps those due within a few steps as well, as the walk would.
class TimeTaskManager : public SingleInstance::SingleInstance<TimeTaskManager> {
public:
    using TaskPtr = std::shared_ptr<TimeTask>;

    TimeTaskManager();
    ~TimeTaskManager();
    TimeTaskManager(const TimeTaskManager&) = delete;
    TimeTaskManager& operator=(const TimeTaskManager&) = delete;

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

    std::size_t RunningCount() const { return m_taskList.size() - m_holes; }

    // The running tasks in the order they joined; a task that left holds null until the list is
    // closed up at a later step.
    std::vector<TaskPtr> m_taskList;
    std::vector<TaskPtr> m_willRemove;
    std::vector<TaskPtr> m_willAdd;
    float m_timeScale = 1;
    bool m_isStop = false;

private:
    friend class TimeTask;

    enum class Phase : std::uint8_t {
        Waiting,     // in the due queue
        EveryFrame,  // due within a few steps at this frame rate: in m_everyFrame, or swept
        InPass,      // due in the step under way, not yet visited
        Visiting,    // being stepped
        Paused,      // stopped: gathers nothing, in no queue
        Finished,    // done; leaves at the next step
    };
    // Where a running task stands, beside it in m_taskList (whose order is the order of a walk).
    struct Place {
        TimeTask* task = nullptr;   // m_taskList's at the same place, read without a second stream
        std::int64_t syncedAt = 0;  // the clock up to which its fields count the time
        std::int64_t dueAt = 0;
        std::uint32_t generation = 0;  // queue entries of another generation are stale
        Phase phase = Phase::Paused;
        bool inHeap = false;     // waiting beyond the wheel
        bool lookAhead = false;  // the task names an object to fetch ahead (TimeTask::m_lookAhead)
    };
    struct Due {
        std::int64_t at;
        std::uint32_t place;
        std::uint32_t generation;
    };

    TaskPtr Queue(TaskPtr task);
    void Join(const TaskPtr& task);
    void Leave(TimeTask& task);
    void CloseUp();
    void CollectDue();
    void Visit(std::uint32_t place);
    // The look-ahead of step `step` for the task at m_pass[at], if there is one and it asks.
    void LookAhead(std::size_t at, int step) const;
    static constexpr int kLookAheadSteps = 5;
    template <bool kSweep>
    bool Step(std::uint32_t place, Place& p, TimeTask& task, std::size_t& everyFrame);
    // The pass over every place in list order, for a step where a large share of them is due; with
    // kLookAhead, a task that names an object far away has all its lines fetched ahead.
    template <bool kLookAhead>
    void Sweep();
    void ListEveryFrame();
    void RebuildQueues();
    void Forget();
    // The clock a task's time runs to: one not yet visited in the step under way has not had the
    // step's time, as in a walk over the list.
    std::int64_t ClockFor(std::uint32_t place) const;
    // For the task's own queries and changes: the ticks it has gathered since it was last counted.
    std::int64_t Pending(const TimeTask& task) const;
    void Sync(TimeTask& task);
    void Reschedule(TimeTask& task);
    void Reschedule(std::uint32_t place, TimeTask& task);
    // Queues the place by the time left to its next period or end.
    void Schedule(std::uint32_t place, std::int64_t rest);

    std::vector<Place> m_places;
    std::size_t m_holes = 0;
    // The running tasks that name an object to fetch ahead: while there are none, a step fetches
    // only each task's first line ahead, which is all that pays for small tasks close together.
    std::size_t m_lookAheads = 0;
    // The waiting tasks by due time: a wheel of buckets of 1/256 s (2^kBucketShift time ticks) each
    // over the next kBuckets buckets, those due later in a heap (soonest first) until the wheel
    // reaches them.
    static constexpr int kBucketShift = 22;
    static constexpr std::size_t kBuckets = 1024;
    static constexpr std::uint32_t kNoNode = 0xFFFFFFFFu;
    // A bucket is a chain of nodes in one pool, so that once warm nothing is allocated.
    struct Node {
        Due due;
        std::uint32_t next;
    };
    void Enqueue(const Due& due);
    std::vector<std::uint32_t> m_wheel;  // the first node of each bucket
    std::vector<Node> m_nodes;
    std::uint32_t m_freeNode = kNoNode;
    std::int64_t m_wheelTick = 0;  // the first bucket not yet read off the wheel
    std::vector<Due> m_due;
    std::size_t m_stale = 0;  // stale entries in m_due
    std::vector<Due> m_everyFrame;
    std::vector<Due> m_everyFrameLast;  // the list being read while the next one fills
    // After a sweep the every-frame tasks are known by their places only, and counted, until a
    // step with few due lists them again.
    bool m_everyFrameListed = true;
    std::size_t m_everyFrameCount = 0;
    std::vector<std::uint32_t> m_pass;  // the places due in the step under way, in list order
    std::size_t m_passAt = 0;
    std::int64_t m_now = 0;        // the game time of every step run, scaled, in time ticks
    std::int64_t m_passStart = 0;  // m_now before the step under way
    // Tasks due within this many steps at the last step's rate are kept apart from the wheel: a
    // list checks them every step, a sweep steps them every step as a walk would, both cheaper
    // than queueing them again each time they are due.
    static constexpr std::int64_t kNearSteps = 4;
    std::int64_t m_nearSpan = 0;
    std::uint32_t m_passPlace = 0;  // the place being visited
    bool m_inPass = false;
    bool m_sweeping = false;  // the step under way visits by Sweep, not from m_pass
    bool m_passAborted = false;
};
