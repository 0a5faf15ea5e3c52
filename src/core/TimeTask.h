#pragma once

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdint>
#include <functional>

class TimeTaskManager;

// Frame timers count time in ticks of 2^-30 s. Added as integers, the time of many frames is the
// same whether it is added frame by frame or at once (a float sum depends on its order, which made
// a timer that skips the frames it is not due in call once more or less than one stepped each
// frame), and a binary fraction of a second is counted exactly.
namespace TimeTicks {
inline constexpr double kPerSecond = 1073741824.0;
// Beyond any time a timer can run to; a total this long never ends.
inline constexpr std::int64_t kNever = std::int64_t{1} << 62;
// Seconds as ticks, rounded; below 0 none, past kNever kNever.
inline std::int64_t From(float seconds) {
    const double ticks = static_cast<double>(seconds) * kPerSecond;
    if (!(ticks > 0))
        return 0;
    return ticks >= static_cast<double>(kNever) ? kNever : std::llround(ticks);
}
inline float Seconds(std::int64_t ticks) {
    return static_cast<float>(static_cast<double>(ticks) / kPerSecond);
}
}  // namespace TimeTicks

// One frame timer: calls m_fun(m_o) once per period until the total time is reached (a total of 0
// or less never ends), then calls the end action. Every whole period gathered in one step is called
// in that step. A callback's exception is logged to the engine's error log and the task goes on.
//
// A period counts as whole, and the total as reached, within a millionth of the period (of the
// total): frame times and periods are floats, and 0.02 s five times is a hair short of 0.1 s. A
// total of k periods ends right after the k-th call.
//
// While the manager runs a task it steps it only in the steps where a period or the end falls due
// (or, one due within a few steps, in a step where many are due), and adds the time gathered since
// in one go: read the elapsed time through GetPassTime (or the other queries), which count that
// time, not through m_time.
class TimeTask {
public:
    using TimeTaskFun = std::function<void(const std::any&)>;
    using Action = std::function<void()>;

    // A one-shot: the period is the total time.
    TimeTask(TimeTaskFun fun, float time, std::any o);
    TimeTask(TimeTaskFun fun, float time, float updateTime, std::any o);
    TimeTask(TimeTaskFun fun, float time, float updateTime, Action over, std::any o);
    // The manager keeps its own record of where each running task stands.
    TimeTask(const TimeTask&) = delete;
    TimeTask& operator=(const TimeTask&) = delete;

    // Advances by `time` seconds; true when the task has finished. The period must be above 0.
    bool Update(float time);

    float GetPassTime() const;
    float GetRemainingTime() const { return m_tagTime - GetPassTime(); }
    float GetToGetherPer() const { return GetPassTime() / m_tagTime; }
    void ChangeTargetTime(float time);
    // Drops the period callback; time still runs and the end action still comes.
    void NoUse() { m_fun = nullptr; }
    void Stop();
    void Work();
    // Sets a finished task up as a new one (a one-shot when the period equals the time), so that
    // it can be queued again without allocating.
    void Restart(TimeTaskFun fun, float time, float updateTime);

private:
    friend class TimeTaskManager;
    // Update for the manager, in ticks: the ticks to the next period or the end, counted from the
    // values the step leaves (so not read back from memory just written), or below 0 when finished.
    // Inline, as a step of many due tasks is mostly this.
    std::int64_t Advance(std::int64_t ticks);
    // The time added where no period or end falls within it.
    void Gather(std::int64_t ticks) {
        m_elapsed += ticks;
        m_gathered += ticks;
        m_time = TimeTicks::Seconds(m_elapsed);
        m_updateCount = TimeTicks::Seconds(m_gathered);
    }
    // The ticks to the next period or the end.
    std::int64_t Rest() const {
        return std::min(m_period - m_slack - m_gathered, m_end - m_endSlack - m_elapsed);
    }
    // The period and the end in ticks, from m_updateTime and m_tagTime.
    void Retime();
    // Logs the exception being handled after `what`.
    [[gnu::cold]] static void LogFailure(const char* what);

public:
    // For a task that works on one object far from the others' in memory: called with
    // m_lookAheadKey a few tasks before its own step in a step of many, steps 0 to 4, each a
    // task nearer it, to start fetching what the callback will read. Cleared by Restart.
    using LookAhead = void (*)(std::uint64_t key, int step);
    // The fields are laid out for a step of many tasks, which fetches each task's lines ahead: what
    // the look-ahead and Advance read come first, the callbacks after them.
    LookAhead m_lookAhead = nullptr;
    std::uint64_t m_lookAheadKey = 0;

private:
    std::int64_t m_elapsed = 0;   // m_time
    std::int64_t m_gathered = 0;  // m_updateCount: towards the next period (a hair below 0 after one
                                  // counted whole within the slack)
    std::int64_t m_period = 1;
    std::int64_t m_slack = 0;  // how far short of a period still counts as whole
    std::int64_t m_end = TimeTicks::kNever;
    std::int64_t m_endSlack = 0;

public:
    // The elapsed and the gathered time in seconds, as of the last step or query that counted them
    // (the ticks above are what counts).
    float m_time = 0;
    float m_tagTime = 0;
    float m_updateCount = 0;
    float m_updateTime = 0;
    bool m_bIsStop = false;
    // Bookkeeping of the manager: set while the task is in its lists (queued, running or waiting
    // to leave).
    bool m_queued = false;

private:
    // The manager whose running list holds the task, and the task's place there (+ 1).
    std::uint32_t m_slot = 0;
    TimeTaskManager* m_owner = nullptr;

public:
    TimeTaskFun m_fun;
    Action m_over;
    std::any m_o;
};

[[gnu::always_inline]] inline std::int64_t TimeTask::Advance(std::int64_t ticks) {
    if (m_bIsStop)
        return 0;
    m_elapsed += ticks;
    m_gathered += ticks;
    // A period that is not positive would never leave this loop; the manager refuses such tasks.
    if (m_gathered + m_slack >= m_period && m_updateTime > 0) {
        do {
            if (m_fun) {
                try {
                    m_fun(m_o);
                } catch (...) {
                    LogFailure("Time Run Error : ");
                }
            }
            m_gathered -= m_period;
        } while (m_gathered + m_slack >= m_period);
    }
    m_time = TimeTicks::Seconds(m_elapsed);
    m_updateCount = TimeTicks::Seconds(m_gathered);
    if (m_elapsed + m_endSlack >= m_end) {
        if (m_over) {
            try {
                m_over();
            } catch (...) {
                LogFailure("Time RunOver Error : ");
            }
        }
        return -1;
    }
    return Rest();
}
