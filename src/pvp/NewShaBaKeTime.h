#pragma once

#include <string>
#include <string_view>

#include "core/TimeTaskManager.h"
#include "helpers/DateTime.h"

// The castle war's state.
enum class NewShaBaKeState : int { Applying = 0, Prepared = 1, Running = 2, Finished = 3 };

// The new castle war's schedule: the next war's start and end from the activity row's weekdays and
// hours and the server's open time, its phase, and the countdown text published once a second.
class NewShaBaKeTime {
public:
    // Weekdays from Sunday 0 and "start hour, start minute, end hour, end minute", split at "," and
    // ";". A part that is not a whole number, or fewer than four hours and minutes, throws before
    // anything changes.
    static void SetData(std::string_view days, std::string_view times);
    // One step of the countdown: works the phase out and publishes the schedule text.
    static void UpdateTime(const std::string& arg = std::string());
    // The phase at the server's clock now: before the first schedule the war counts as over.
    static NewShaBaKeState State();
    // The time left to the start with its unit (days, else hours, else minutes), or "".
    static std::string GetTime();
    // The phase's text, or "" while the war is prepared.
    static std::string gg();

    inline static std::string m_timeText;

    // The war's start and end, local time.
    inline static DateTime StartTime;
    inline static DateTime EndTime;
    inline static TimeTaskManager::TaskPtr timetask;
    // Start and end as "HH:mm", joined by "-".
    static std::string ActivityTime();

    // The last schedule's row, and whether it was reckoned from the server's clock: one reckoned
    // from the device's, before the server's was heard, is reckoned again when it is.
    inline static std::string s_days, s_times;
    inline static bool s_byServerClock = false;
    static void ServerClockHeard();
};
