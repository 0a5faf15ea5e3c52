#pragma once

#include <cstdint>

namespace Engine {

// A test run's search for code that reads a running clock twice and expects the reads to agree:
// with ORRIN_MOVING_CLOCK=N set (N milliseconds, in builds with assertions on), every read of a
// running clock (the steady real-time source, the server clock, the device's calendar clock) moves
// it N milliseconds on, so a figure computed from one read and checked against another comes out
// a little short. Pinned clocks and the fake clock stay where they are: they are the fixed instants
// a test should use. Off (0) in optimised builds and without the variable.
std::int64_t MovingClockStepMs() noexcept;
// The milliseconds the running clocks have moved so far, after moving them once more (0 when off).
std::int64_t MovingClockRead() noexcept;
// The same without moving them: what a test of the running clock itself takes off its reads.
std::int64_t MovingClockMovedMs() noexcept;

}  // namespace Engine
