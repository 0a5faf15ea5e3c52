#include "core/TimeTask.h"

#include <algorithm>
#include <cmath>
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
      m_over(std::move(over)),
      m_o(std::move(o)) {
    Retime();
}

void TimeTask::Retime() {
    m_period = std::max<std::int64_t>(1, TimeTicks::From(m_updateTime));
    m_slack = m_period >> 20;
    m_end = TimeTicks::kNever;
    m_endSlack = 0;
    if (!(m_tagTime > 0))
        return;
    // A total of k periods (as near as floats come) ends with the k-th call, not a hair before or
    // after it.
    if (m_updateTime > 0) {
        const double periods = static_cast<double>(m_tagTime) / static_cast<double>(m_updateTime);
        const double k = std::round(periods);
        if (k >= 1 && std::abs(periods - k) <= k / 1048576.0 &&
            k * static_cast<double>(m_period) < static_cast<double>(TimeTicks::kNever)) {
            m_end = static_cast<std::int64_t>(k) * m_period;
            m_endSlack = m_slack;
            return;
        }
    }
    m_end = TimeTicks::From(m_tagTime);
    m_endSlack = m_end < TimeTicks::kNever ? m_end >> 20 : 0;
}

void TimeTask::Restart(TimeTaskFun fun, float time, float updateTime) {
    if (m_owner)
        m_owner->Sync(*this);
    m_fun = std::move(fun);
    m_o.reset();
    m_time = 0;
    m_tagTime = time;
    m_updateCount = 0;
    m_updateTime = updateTime;
    m_elapsed = 0;
    m_gathered = 0;
    Retime();
    m_bIsStop = false;
    m_over = nullptr;
    m_lookAhead = nullptr;
    m_lookAheadKey = 0;
    if (m_owner)
        m_owner->Reschedule(*this);
}

float TimeTask::GetPassTime() const {
    return m_owner ? TimeTicks::Seconds(m_elapsed + m_owner->Pending(*this)) : m_time;
}

void TimeTask::ChangeTargetTime(float time) {
    if (m_owner)
        m_owner->Sync(*this);
    m_tagTime = time;
    Retime();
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
    return Advance(TimeTicks::From(time)) < 0;
}

void TimeTask::LogFailure(const char* what) {
    Engine::Log::Error(what + What());
}
