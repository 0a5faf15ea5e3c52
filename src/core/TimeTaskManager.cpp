#include "core/TimeTaskManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/Log.h"
#include "platform/Time.h"

namespace {

// While a step runs: a Release from a callback parks the list here, which keeps every task of the
// pass alive until it ends. Steps run on the main thread only and do not nest.
bool g_updating = false;
std::vector<TimeTaskManager::TaskPtr> g_released;

// The tasks leaving at a step, as a set of addresses: the list is filtered against it without
// reading each task it keeps, which lie scattered over the heap.
class LeavingSet {
public:
    void Fill(const std::vector<TimeTaskManager::TaskPtr>& leaving) {
        std::size_t capacity = 16;
        while (capacity < leaving.size() * 2)
            capacity *= 2;
        m_slots.assign(capacity, nullptr);
        m_mask = capacity - 1;
        for (const TimeTaskManager::TaskPtr& t : leaving)
            for (std::size_t i = Home(t.get());; i = (i + 1) & m_mask) {
                if (m_slots[i] == t.get())
                    break;
                if (!m_slots[i]) {
                    m_slots[i] = t.get();
                    break;
                }
            }
    }
    bool Contains(const TimeTask* t) const {
        for (std::size_t i = Home(t);; i = (i + 1) & m_mask) {
            if (m_slots[i] == t)
                return true;
            if (!m_slots[i])
                return false;
        }
    }

private:
    std::size_t Home(const TimeTask* t) const {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(t) >> 4) * 0x9e3779b97f4a7c15ULL >>
                                        20) &
               m_mask;
    }
    std::vector<const TimeTask*> m_slots;
    std::size_t m_mask = 0;
};
LeavingSet g_leaving;

}  // namespace

TimeTaskManager::TimeTaskManager() {
    m_taskList.reserve(32);
    m_willRemove.reserve(32);
    m_willAdd.reserve(32);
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

void TimeTaskManager::Update() {
    if ((m_taskList.empty() && m_willAdd.empty()) || m_isStop)
        return;
    if (!m_willAdd.empty()) {
        m_taskList.insert(m_taskList.end(), m_willAdd.begin(), m_willAdd.end());
        m_willAdd.clear();
    }
    if (!m_willRemove.empty()) {
        // A task is in the list at most once, so compacting once removes exactly the listed ones,
        // in one pass.
        g_leaving.Fill(m_willRemove);
        std::erase_if(m_taskList, [](const TaskPtr& t) { return g_leaving.Contains(t.get()); });
        for (const TaskPtr& t : m_willRemove)
            t->m_queued = false;
        m_willRemove.clear();
    }
    const float delta = Engine::Time::delta() * m_timeScale;
    // Walked by plain pointer, not by a counted copy per task and frame (see g_released).
    // The next tasks are fetched ahead, as they lie scattered over the heap.
    constexpr std::size_t kAhead = 8;
    const bool outer = g_updating;
    g_updating = true;
    for (std::size_t i = 0, n = m_taskList.size(); i < n && i < m_taskList.size(); ++i) {
        if (i + kAhead < m_taskList.size())
            __builtin_prefetch(m_taskList[i + kAhead].get());
        TimeTask* task = m_taskList[i].get();
        if (task->Update(delta) && i < m_taskList.size())
            m_willRemove.push_back(m_taskList[i]);
    }
    g_updating = outer;
    if (!outer)
        g_released.clear();
}

void TimeTaskManager::Release() {
    for (const auto* list : {&m_willAdd, &m_willRemove, &m_taskList})
        for (const TaskPtr& t : *list)
            t->m_queued = false;
    m_willAdd.clear();
    m_willRemove.clear();
    if (g_updating && g_released.empty())
        g_released.swap(m_taskList);  // the pass under way still runs one of them
    m_taskList.clear();
}
