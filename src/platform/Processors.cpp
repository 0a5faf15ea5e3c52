/*
 * Reads the scheduler's affinity mask on the first call and keeps the answer; a failed query
 * counts as false.
 */
#include "platform/Processors.h"

#if defined(__linux__)
#include <sched.h>
#endif

bool Engine::OneProcessorOnly() {
    static const bool one = [] {
#if defined(__linux__)
        cpu_set_t set;
        CPU_ZERO(&set);
        if (::sched_getaffinity(0, sizeof(set), &set) == 0)
            return CPU_COUNT(&set) == 1;
#endif
        return false;
    }();
    return one;
}
