#include "core/TimeTask.h"

#include <exception>
#include <string>

#include "core/TimeTaskManager.h"
#include "platform/Log.h"

namespace {

std::string What() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

TimeTask::TimeTask(TimeTaskFun fun, float time, std::any o)
    : TimeTask(std::move(fun), time, time, std::move(o)) {}

TimeTask::TimeTask(TimeTaskFun fun, float time, float updateTime, std::any o)
    : TimeTask(std::move(fun), time, updateTime, nullptr, std::move(o)) {}

TimeTask::TimeTask(TimeTaskFun fun, float time, float updateTime, Action over, std::any o)
    : m_tagTime(time),
      m_updateTime(updateTime),
      m_fun(std::move(fun)),
      m_o(std::move(o)),
      m_over(std::move(over)) {}

void TimeTask::Restart(TimeTaskFun fun, float time, float updateTime) {
    if (m_owner)
        m_owner->Sync(*this);
    m_fun = std::move(fun);
    m_o.reset();
    m_time = 0;
    m_tagTime = time;
    m_updateCount = 0;
    m_updateTime = updateTime;
    m_bIsStop = false;
    m_over = nullptr;
    if (m_owner)
        m_owner->Reschedule(*this);
}

float TimeTask::GetPassTime() const {
    return m_owner ? m_time + m_owner->Pending(*this) : m_time;
}

void TimeTask::ChangeTargetTime(float time) {
    if (m_owner)
        m_owner->Sync(*this);
    m_tagTime = time;
    if (m_owner)
        m_owner->Reschedule(*this);
}

void TimeTask::Stop() {
    if (m_bIsStop)
        return;
    // The time gathered up to now counts; none gathers from here on.
    if (m_owner)
        m_owner->Sync(*this);
    m_bIsStop = true;
    if (m_owner)
        m_owner->Reschedule(*this);
}

void TimeTask::Work() {
    if (!m_bIsStop)
        return;
    if (m_owner)
        m_owner->Sync(*this);
    m_bIsStop = false;
    if (m_owner)
        m_owner->Reschedule(*this);
}

bool TimeTask::Update(float time) {
    return Advance(time) < 0;
}

void TimeTask::LogFailure(const char* what) {
    Engine::Log::Error(what + What());
}
