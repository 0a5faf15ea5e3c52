#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "DevServerProcess.h"

// A road that proves nothing about real time (no timeout, no silence waited out) may run the
// client's clock and the local server's sped alike: the world moves, fights and counts down as it
// would, in a third of the time. ORRIN_REAL_CLOCK set keeps both on the real clock (to watch a
// road at a player's pace, or to tell a fault of the speed from one of the road).
inline int SpedClockRate() {
    return std::getenv("ORRIN_REAL_CLOCK") ? 1 : 3;
}

// A run bounded by its frame count: the client's start (loading, the login's round trips) takes
// about as much real time at any rate, so many more of its frames on a sped clock; the run is
// given those frames beside its own.
inline int SpedFrames(int frames) {
    return frames + (SpedClockRate() - 1) * 300;
}

// The server's options for the sped clock.
inline std::vector<std::string> SpedServerArgs() {
    return {"--clock-rate", std::to_string(SpedClockRate())};
}

// The client's arguments for the same clock.
inline std::vector<std::string> SpedClientArgs() {
    return {"--set", "clockRate=" + std::to_string(SpedClockRate())};
}

// `base` and the sped clock's arguments after it.
inline std::vector<std::string> WithSpedClock(std::vector<std::string> base,
                                              const std::vector<std::string>& sped) {
    base.insert(base.end(), sped.begin(), sped.end());
    return base;
}

// The client's arguments that run its clock as fast as `server`'s (none at the real rate).
inline std::vector<std::string> ClockOf(const DevServerProcess& server) {
    if (server.clockRate() == 1)
        return {};
    return {"--set", "clockRate=" + std::to_string(server.clockRate())};
}
