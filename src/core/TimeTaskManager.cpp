#include "core/TimeTaskManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/Time.h"

namespace {

// While a step runs: a Release from a callback parks the list here, which keeps every task of the
// pass alive until it ends. Steps run on the main thread only and do not nest.
std::vector<TimeTaskManager::TaskPtr> g_released;

}  // namespace

TimeTaskManager::TimeTaskManager() {
    m_taskList.reserve(32);
    m_willRemove.reserve(32);
    m_willAdd.reserve(32);
    m_places.reserve(32);
    m_wheel.assign(kBuckets, kNoNode);
    m_due.reserve(32);
    m_everyFrame.reserve(32);
    m_everyFrameLast.reserve(32);
    m_pass.reserve(32);
}

TimeTaskManager::~TimeTaskManager() {
    // Tasks held elsewhere outlive the manager: they must not point back into it.
    Forget();
}

TimeTaskManager::TaskPtr TimeTaskManager::Queue(TaskPtr task) {
    if (!(task->m_updateTime > 0)) {
        Engine::Log::Error("AddTask refused: a timer needs a period above 0, not " +
                           std::to_string(task->m_updateTime));
        return nullptr;
    }
    task->m_queued = true;
    m_willAdd.push_back(task);
    return task;
}

bool TimeTaskManager::AddTask(const TaskPtr& task) {
    if (!task || task->m_queued)
        return false;
    return Queue(task) != nullptr;
}

TimeTaskManager::TaskPtr TimeTaskManager::AddTask(TimeTask::TimeTaskFun fun, float time, std::any o) {
    return Queue(std::make_shared<TimeTask>(std::move(fun), time, std::move(o)));
}

TimeTaskManager::TaskPtr TimeTaskManager::AddTask(TimeTask::TimeTaskFun fun, float time, float updateTime,
                                                  std::any o) {
    return Queue(std::make_shared<TimeTask>(std::move(fun), time, updateTime, std::move(o)));
}

TimeTaskManager::TaskPtr TimeTaskManager::AddTask(TimeTask::TimeTaskFun fun, float time, float updateTime,
                                                  TimeTask::Action over, std::any o) {
    return Queue(std::make_shared<TimeTask>(std::move(fun), time, updateTime, std::move(over), std::move(o)));
}

void TimeTaskManager::RemoveTask(const TaskPtr& task) {
    // One no longer in the lists is left alone: it may be queued again before the next step.
    if (task && task->m_queued)
        m_willRemove.push_back(task);
}

std::int64_t TimeTaskManager::ClockFor(std::uint32_t place) const {
    return m_inPass && place > m_passPlace ? m_passStart : m_now;
}

std::int64_t TimeTaskManager::Pending(const TimeTask& task) const {
    const std::uint32_t place = task.m_slot - 1;
    const Phase phase = m_places[place].phase;
    if (task.m_bIsStop || phase == Phase::Visiting || phase == Phase::Paused || phase == Phase::Finished)
        return 0;
    return ClockFor(place) - m_places[place].syncedAt;
}

void TimeTaskManager::Sync(TimeTask& task) {
    const std::uint32_t place = task.m_slot - 1;
    Place& p = m_places[place];
    if (p.phase == Phase::Visiting || p.phase == Phase::Finished)
        return;
    const std::int64_t clock = ClockFor(place);
    if (!task.m_bIsStop && p.phase != Phase::Paused) {
        // Not due, so no period or end falls within it: only the time is added.
        task.Gather(clock - p.syncedAt);
    }
    p.syncedAt = clock;
}

void TimeTaskManager::Reschedule(TimeTask& task) {
    Reschedule(task.m_slot - 1, task);
}

void TimeTaskManager::Reschedule(std::uint32_t place, TimeTask& task) {
    Place& p = m_places[place];
    // A task in the pass, or being stepped, is queued again once it has been stepped.
    if (p.phase == Phase::InPass || p.phase == Phase::Visiting || p.phase == Phase::Finished)
        return;
    if (p.phase == Phase::Waiting && p.inHeap)
        ++m_stale;
    ++p.generation;  // any entry it has in a queue is stale now
    if (task.m_bIsStop) {
        p.phase = Phase::Paused;
        return;
    }
    Schedule(place, task.Rest());
}

void TimeTaskManager::Schedule(std::uint32_t place, std::int64_t rest) {
    Place& p = m_places[place];
    p.dueAt = p.syncedAt + std::max<std::int64_t>(rest, 0);
    if (m_inPass && place > m_passPlace && p.dueAt <= m_now) {
        // Due in this step and not yet reached by it: it takes its turn in list order.
        p.phase = Phase::InPass;
        if (!m_sweeping)
            m_pass.insert(std::upper_bound(m_pass.begin() + static_cast<std::ptrdiff_t>(m_passAt + 1),
                                           m_pass.end(), place),
                          place);
        return;
    }
    if (p.dueAt <= m_now + m_nearSpan) {
        // Due within a few steps: a list of its own, or the sweep, spares the queue's work each
        // time it is due.
        p.phase = Phase::EveryFrame;
        if (m_everyFrameListed) {
            Due& due = m_everyFrame.emplace_back();
            due.at = p.dueAt;
            due.place = place;
            due.generation = p.generation;
        } else {
            ++m_everyFrameCount;
        }
        return;
    }
    p.phase = Phase::Waiting;
    Enqueue(Due{p.dueAt, place, p.generation});
}

void TimeTaskManager::Enqueue(const Due& due) {
    const std::int64_t horizon = (m_wheelTick + static_cast<std::int64_t>(kBuckets)) << kBucketShift;
    Place& p = m_places[due.place];
    p.inHeap = !(due.at < horizon);
    if (p.inHeap) {
        m_due.push_back(due);
        std::push_heap(m_due.begin(), m_due.end(), [](const Due& a, const Due& b) { return a.at > b.at; });
        return;
    }
    const auto tick = std::max(due.at >> kBucketShift, m_wheelTick);
    std::uint32_t& head = m_wheel[static_cast<std::size_t>(tick) % kBuckets];
    std::uint32_t node = m_freeNode;
    if (node != kNoNode) {
        m_freeNode = m_nodes[node].next;
        m_nodes[node] = Node{due, head};
    } else {
        node = static_cast<std::uint32_t>(m_nodes.size());
        m_nodes.push_back(Node{due, head});
    }
    head = node;
}

void TimeTaskManager::Join(const TaskPtr& task) {
    const auto place = static_cast<std::uint32_t>(m_taskList.size());
    m_taskList.push_back(task);
    m_places.emplace_back();
    m_places[place].task = task.get();
    m_places[place].syncedAt = m_now;
    m_places[place].lookAhead = task->m_lookAhead != nullptr;
    m_lookAheads += m_places[place].lookAhead ? 1 : 0;
    task->m_owner = this;
    task->m_slot = place + 1;
    Reschedule(*task);
}

void TimeTaskManager::Leave(TimeTask& task) {
    Sync(task);
    const std::uint32_t place = task.m_slot - 1;
    Place& p = m_places[place];
    if (p.phase == Phase::Waiting && p.inHeap)
        ++m_stale;
    ++p.generation;
    p.phase = Phase::Finished;
    p.task = nullptr;
    if (std::exchange(p.lookAhead, false))
        --m_lookAheads;
    task.m_owner = nullptr;
    task.m_slot = 0;
    m_taskList[place] = nullptr;
    ++m_holes;
}

// The list without the holes that tasks leaving made, in the same order.
void TimeTaskManager::CloseUp() {
    std::size_t to = 0;
    for (std::size_t from = 0; from < m_taskList.size(); ++from) {
        if (!m_taskList[from])
            continue;
        if (to != from) {
            m_taskList[to] = std::move(m_taskList[from]);
            m_places[to] = m_places[from];
            m_taskList[to]->m_slot = static_cast<std::uint32_t>(to + 1);
        }
        ++to;
    }
    m_taskList.resize(to);
    m_places.resize(to);
    m_holes = 0;
    RebuildQueues();
}

void TimeTaskManager::RebuildQueues() {
    m_due.clear();
    m_stale = 0;
    std::fill(m_wheel.begin(), m_wheel.end(), kNoNode);
    m_nodes.clear();
    m_freeNode = kNoNode;
    for (std::uint32_t i = 0; i < m_places.size(); ++i) {
        const Place& p = m_places[i];
        if (m_taskList[i] && p.phase == Phase::Waiting)
            Enqueue(Due{p.dueAt, i, p.generation});
    }
    ListEveryFrame();
}

void TimeTaskManager::ListEveryFrame() {
    m_everyFrame.clear();
    for (std::uint32_t i = 0; i < m_places.size(); ++i)
        if (m_places[i].phase == Phase::EveryFrame)
            m_everyFrame.push_back(Due{m_places[i].dueAt, i, m_places[i].generation});
    m_everyFrameListed = true;
    m_everyFrameCount = 0;
}

void TimeTaskManager::CollectDue() {
    const auto take = [this](const Due& due) {
        Place& p = m_places[due.place];
        if (p.generation != due.generation || p.phase != Phase::Waiting)
            return;
        p.phase = Phase::InPass;
        m_pass.push_back(due.place);
    };
    // The wheel's buckets up to now; the last one is read again next step for what is due later.
    const std::int64_t nowTick = m_now >> kBucketShift;
    const std::int64_t last = std::min(nowTick, m_wheelTick + static_cast<std::int64_t>(kBuckets) - 1);
    for (std::int64_t tick = m_wheelTick; tick <= last; ++tick) {
        std::uint32_t& head = m_wheel[static_cast<std::size_t>(tick) % kBuckets];
        std::uint32_t kept = kNoNode;
        for (std::uint32_t node = head; node != kNoNode;) {
            Node& n = m_nodes[node];
            const std::uint32_t next = n.next;
            if (tick < nowTick || n.due.at <= m_now) {
                take(n.due);
                n.next = m_freeNode;
                m_freeNode = node;
            } else {
                n.next = kept;
                kept = node;
            }
            node = next;
        }
        head = kept;
    }
    m_wheelTick = std::max(m_wheelTick, nowTick);
    // Then what the heap holds for this step, and what it holds for the wheel's new ticks.
    const auto later = [](const Due& a, const Due& b) { return a.at > b.at; };
    const std::int64_t horizon = (m_wheelTick + static_cast<std::int64_t>(kBuckets)) << kBucketShift;
    while (!m_due.empty() && m_due.front().at < horizon) {
        std::pop_heap(m_due.begin(), m_due.end(), later);
        const Due due = m_due.back();
        m_due.pop_back();
        const Place& p = m_places[due.place];
        if (p.generation != due.generation || p.phase != Phase::Waiting) {
            if (m_stale > 0)
                --m_stale;
            continue;
        }
        if (due.at <= m_now)
            take(due);
        else
            Enqueue(due);
    }
    // Few due: their places, sorted into list order. Many: one sweep over every place in list order
    // costs less than gathering and sorting them, and the every-frame list is read by the sweep.
    const std::size_t due = m_pass.size() + (m_everyFrameListed ? m_everyFrame.size() : m_everyFrameCount);
    std::size_t log = 1;
    while ((std::size_t{1} << log) < due)
        ++log;
    m_sweeping = due * log * 4 >= m_places.size();
    if (m_sweeping) {
        // The sweep finds the every-frame tasks by their places: the list is not kept meanwhile.
        m_pass.clear();
        m_everyFrame.clear();
        m_everyFrameListed = false;
        m_everyFrameCount = 0;
        return;
    }
    if (!m_everyFrameListed)
        ListEveryFrame();
    m_everyFrameLast.swap(m_everyFrame);
    m_everyFrame.clear();
    for (const Due& d : m_everyFrameLast) {
        Place& p = m_places[d.place];
        if (p.generation != d.generation || p.phase != Phase::EveryFrame)
            continue;
        if (p.dueAt <= m_now) {
            p.phase = Phase::InPass;
            m_pass.push_back(d.place);
        } else if (p.dueAt <= m_now + m_nearSpan) {
            m_everyFrame.push_back(d);
        } else {  // the frames got shorter
            p.phase = Phase::Waiting;
            Enqueue(d);
        }
    }
    m_everyFrameLast.clear();
    std::sort(m_pass.begin(), m_pass.end());
}

// The step of one due task, inlined into both passes: it is most of a step's work when many tasks
// are due. False when a callback released the lists, which ends the pass. A task in the step has
// no live entry in any queue: the one that made it due was taken.
template <bool kSweep>
[[gnu::always_inline]] inline bool TimeTaskManager::Step(std::uint32_t place, Place& p, TimeTask& task,
                                                         std::size_t& everyFrame) {
    const std::int64_t now = m_now;
    m_passPlace = place;
    // A task stopped by a callback earlier in this step gathers nothing in it.
    const std::int64_t gathered = now - p.syncedAt;
    p.syncedAt = now;
    p.phase = Phase::Visiting;
    const std::int64_t rest = task.Advance(gathered);
    if (m_passAborted)
        return false;
    if (rest < 0) {
        p.phase = Phase::Finished;
        m_willRemove.push_back(m_taskList[place]);
    } else if (task.m_bIsStop) {
        p.phase = Phase::Paused;
    } else if (kSweep && rest <= m_nearSpan) {
        // Not listed during a sweep: the sweep of the next step finds it by its place.
        p.dueAt = now + rest;
        p.phase = Phase::EveryFrame;
        ++everyFrame;
    } else {
        Schedule(place, rest);
    }
    return true;
}

namespace {

// Starts fetching every line a step of the task reads: its fields, and the counts just before it
// (a task made by make_shared), which a finished task's copy into the removals changes.
[[gnu::always_inline]] inline void PrefetchTask(const TimeTask* task) {
    if (!task)
        return;
    const char* const first = reinterpret_cast<const char*>(task) - 16;
    const char* const last = reinterpret_cast<const char*>(task) + sizeof(TimeTask) - 1;
    for (const char* line = first; line <= last; line += 64)
        __builtin_prefetch(line);
    __builtin_prefetch(last);
}

}  // namespace

void TimeTaskManager::LookAhead(std::size_t at, int step) const {
    if (at >= m_pass.size())
        return;
    const std::uint32_t place = m_pass[at];
    if (place >= m_places.size() || !m_places[place].lookAhead)
        return;
    if (const TimeTask* task = m_places[place].task; task && task->m_lookAhead)
        task->m_lookAhead(task->m_lookAheadKey, step);
}

void TimeTaskManager::Visit(std::uint32_t place) {
    Place& p = m_places[place];
    Step<false>(place, p, *p.task, m_everyFrameCount);
}

template <bool kLookAhead>
void TimeTaskManager::Sweep() {
    // Only a release from a callback changes the lists during the pass, and it ends the pass.
    Place* const begin = m_places.data();
    Place* const end = begin + m_places.size();
    std::size_t everyFrame = 0;
    // The every-frame tasks are stepped whether due or not, as a walk over the list would: that
    // spares them the check, and one not due only gathers the step's time.
    const auto visited = [](const Place& p) {
        return p.phase == Phase::EveryFrame || p.phase == Phase::InPass;
    };
    constexpr std::ptrdiff_t kAhead = 8;
    for (Place* p = begin; p != end; ++p) {
        // The tasks lie scattered over the heap: those due a few places on are fetched ahead,
        // every line of one that works on an object far away (it is cold), the first of others.
        if (end - p > kAhead && visited(p[kAhead])) {
            if (kLookAhead && p[kAhead].lookAhead)
                PrefetchTask(p[kAhead].task);
            else
                __builtin_prefetch(p[kAhead].task);
        }
        if (visited(*p) && !Step<true>(static_cast<std::uint32_t>(p - begin), *p, *p->task, everyFrame))
            return;
    }
    m_everyFrameCount += everyFrame;
}

void TimeTaskManager::Update() {
    if (m_inPass)  // a step does not nest
        return;
    if ((RunningCount() == 0 && m_willAdd.empty()) || m_isStop)
        return;
    if (!m_willAdd.empty()) {
        for (const TaskPtr& t : m_willAdd)
            Join(t);
        m_willAdd.clear();
    }
    if (!m_willRemove.empty()) {
        for (const TaskPtr& t : m_willRemove) {
            if (t->m_owner == this)
                Leave(*t);
            t->m_queued = false;
        }
        m_willRemove.clear();
    }
    if (m_holes > 32 && m_holes * 2 > m_taskList.size())
        CloseUp();
    else if (m_stale > 64 && m_stale * 2 > m_due.size())
        RebuildQueues();

    // As a walk over the list adds it to each task: the float delta, then in ticks.
    const std::int64_t delta = TimeTicks::From(Engine::Time::delta() * m_timeScale);
    m_passStart = m_now;
    m_now += delta;
    m_nearSpan = delta * kNearSteps;
    CollectDue();

    m_inPass = true;
    m_passAborted = false;
    m_passPlace = 0;
    if (m_sweeping) {
        if (m_lookAheads == 0)
            Sweep<false>();
        else
            Sweep<true>();
    } else if (m_lookAheads == 0) {
        // Small tasks with nothing far away to fetch: their first lines a few tasks ahead.
        constexpr std::size_t kAhead = 8;
        for (m_passAt = 0; m_passAt < m_pass.size() && !m_passAborted; ++m_passAt) {
            if (m_passAt + kAhead < m_pass.size())
                __builtin_prefetch(m_places[m_pass[m_passAt + kAhead]].task);
            Visit(m_pass[m_passAt]);
        }
    } else {
        // The tasks lie scattered over the heap: the next ones are fetched ahead, and those that
        // name what they work on have it fetched in steps as they come nearer.
        constexpr std::size_t kAhead = 14;
        for (m_passAt = 0; m_passAt < m_pass.size() && !m_passAborted; ++m_passAt) {
            if (m_passAt + kAhead < m_pass.size())
                __builtin_prefetch(&m_places[m_pass[m_passAt + kAhead]]);
            if (m_passAt + kAhead - 2 < m_pass.size()) {
                const std::uint32_t place = m_pass[m_passAt + kAhead - 2];
                PrefetchTask(m_places[place].task);
                __builtin_prefetch(&m_taskList[place]);
            }
            for (int step = 0; step < kLookAheadSteps; ++step)
                LookAhead(m_passAt + static_cast<std::size_t>(2 * (kLookAheadSteps - step)), step);
            Visit(m_pass[m_passAt]);
        }
    }
    m_inPass = false;
    m_sweeping = false;
    m_pass.clear();
    g_released.clear();
}

void TimeTaskManager::Forget() {
    for (const auto* list : {&m_willAdd, &m_willRemove, &m_taskList})
        for (const TaskPtr& t : *list)
            if (t) {
                t->m_queued = false;
                // What it gathered so far stays readable on the task.
                if (t->m_owner == this) {
                    Sync(*t);
                    t->m_owner = nullptr;
                    t->m_slot = 0;
                }
            }
    m_willAdd.clear();
    m_willRemove.clear();
    if (m_inPass) {
        // The pass under way still runs one of them.
        g_released.insert(g_released.end(), m_taskList.begin(), m_taskList.end());
        m_passAborted = true;
    }
    m_taskList.clear();
    m_places.clear();
    m_holes = 0;
    m_lookAheads = 0;
    m_due.clear();
    std::fill(m_wheel.begin(), m_wheel.end(), kNoNode);
    m_nodes.clear();
    m_freeNode = kNoNode;
    m_everyFrame.clear();
    m_everyFrameListed = true;
    m_everyFrameCount = 0;
    m_stale = 0;
}

void TimeTaskManager::Release() {
    Forget();
}
