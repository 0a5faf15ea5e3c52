/*
 * Cuts a tick into back-to-back phases: a Mark closes the stretch since the one before, TotalMs
 * spans the start to the last Mark, and Describe writes it all out as text without changing the
 * account.
 */
#include "TickAccount.h"

#include <cstdio>

namespace DevServer {

namespace {

double Ms(TickAccount::Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

TickAccount::TickAccount(Clock::time_point start, bool thread)
    : m_start(start), m_last(start), m_thread(thread) {
    if (m_thread) {
        ::getrusage(RUSAGE_THREAD, &m_usage);
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &m_cpu);
    }
}

// Only the pointer is kept, so the name must stay valid until Describe has read it.
void TickAccount::Mark(const char* phase) {
    const auto now = Clock::now();
    // A phase past the sixteenth gets no entry, yet m_last still moves, so its time counts in
    // TotalMs.
    if (m_count < m_phases.size())
        m_phases[m_count++] = {phase, Ms(now - m_last)};
    m_last = now;
}

double TickAccount::TotalMs() const {
    return Ms(m_last - m_start);
}

std::string TickAccount::Describe() const {
    std::string out;
    char part[160];
    for (std::size_t i = 0; i < m_count; ++i) {
        std::snprintf(part, sizeof part, "%s%s %.2f", i ? ", " : "", m_phases[i].name, m_phases[i].ms);
        out += part;
    }
    if (!m_thread)
        return out;
    rusage usage{};
    timespec cpu{};
    ::getrusage(RUSAGE_THREAD, &usage);
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    // The nanosecond difference may be negative and the sum still holds: from 1.9 s to 2.1 s is
    // 1000 - 800 = 200 ms.
    const double cpuMs = (cpu.tv_sec - m_cpu.tv_sec) * 1e3 + (cpu.tv_nsec - m_cpu.tv_nsec) / 1e6;
    std::snprintf(part, sizeof part,
                  "; cpu %.2f ms, faults %ld minor %ld major, switches %ld waited %ld preempted", cpuMs,
                  usage.ru_minflt - m_usage.ru_minflt, usage.ru_majflt - m_usage.ru_majflt,
                  usage.ru_nvcsw - m_usage.ru_nvcsw, usage.ru_nivcsw - m_usage.ru_nivcsw);
    out += part;
    return out;
}

}  // namespace DevServer
