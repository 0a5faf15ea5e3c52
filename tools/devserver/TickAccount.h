#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include <sys/resource.h>
#include <time.h>

namespace DevServer {

// Where a tick's time went: the wall time of each phase, read off one clock between them, and,
// when asked for, the thread's processor time, page faults and context switches over the whole
// tick. A tick that runs long says whether it worked, faulted in memory or waited for its turn.
class TickAccount {
public:
    using Clock = std::chrono::steady_clock;

    // Starts at `start`; `thread` also reads the thread's usage (two system calls a tick).
    TickAccount(Clock::time_point start, bool thread);
    // Ends the phase that ran since the last mark (or the start).
    void Mark(const char* phase);
    double TotalMs() const;
    // "world 3.10, combat 0.21, ...", then, with the thread's usage, "; cpu 3.40 ms, faults 2
    // minor 0 major, switches 1 waited 0 preempted". Reads the usage's end there and then.
    std::string Describe() const;

private:
    struct Phase {
        const char* name = "";
        double ms = 0;
    };
    std::array<Phase, 16> m_phases{};
    std::size_t m_count = 0;
    Clock::time_point m_start;
    Clock::time_point m_last;
    bool m_thread = false;
    rusage m_usage{};
    timespec m_cpu{};
};

}  // namespace DevServer
