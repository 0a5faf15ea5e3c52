#include "core/TimeTaskManager.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/Time.h"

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
        // A task is in the list at most once, so marking and compacting once removes exactly the
        // listed ones, in one pass.
        for (const TaskPtr& t : m_willRemove)
            t->m_removing = true;
        std::erase_if(m_taskList, [](const TaskPtr& t) { return t->m_removing; });
        for (const TaskPtr& t : m_willRemove) {
            t->m_removing = false;
            t->m_queued = false;
        }
        m_willRemove.clear();
    }
    const float delta = Engine::Time::delta() * m_timeScale;
    // Held while it runs: a callback may Release every task. Tasks added by callbacks wait.
    for (std::size_t i = 0, n = m_taskList.size(); i < n && i < m_taskList.size(); ++i) {
        TaskPtr task = m_taskList[i];
        if (task->Update(delta))
            m_willRemove.push_back(std::move(task));
    }
}

void TimeTaskManager::Release() {
    for (const auto* list : {&m_willAdd, &m_willRemove, &m_taskList})
        for (const TaskPtr& t : *list)
            t->m_queued = false;
    m_willAdd.clear();
    m_willRemove.clear();
    m_taskList.clear();
}
