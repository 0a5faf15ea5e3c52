#pragma once

#include <cstdint>
#include <optional>

// The server clock in milliseconds: the last heartbeat reply's value advanced by a monotonic
// clock; before any reply, the UTC time in milliseconds since 1970. Safe from any thread, so the
// game server's worker may read it while the application is paused. The entry object sets it from
// the heartbeat; every layer may read it.
namespace ServerClock {
std::int64_t Now();
void Set(std::int64_t value);
// Whether the server's clock has been heard (or pinned); until then Now is the device's.
bool Known();
// Now less the configured delay.
std::int64_t Delayed();
// Forgets the last reply (tests).
void Reset();
// Holds the clock at a value until released with none (tests).
void Pin(std::optional<std::int64_t> value);
}  // namespace ServerClock
