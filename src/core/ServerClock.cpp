#include "core/ServerClock.h"

#include <chrono>
#include <mutex>

#include "core/GameDefaultSet.h"
#include "platform/LoopPace.h"
#include "platform/MovingClock.h"

namespace {

std::mutex g_clockLock;
bool g_clockSet = false;
std::optional<std::int64_t> g_pinned;
std::int64_t g_serverTime = 0;
std::chrono::steady_clock::time_point g_setAt;

// The calendar's years 1 to 9999: a server's time outside them is held at the nearer end, so that
// the sums every layer makes with the clock stay within range.
constexpr std::int64_t kEarliest = -62135596800000;
constexpr std::int64_t kLatest = 253402300799999;

std::int64_t UnixMillisNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() +
           Engine::MovingClockRead();
}

}  // namespace

namespace ServerClock {

std::int64_t Now() {
    std::lock_guard<std::mutex> lock(g_clockLock);
    if (g_pinned)
        return *g_pinned;
    if (!g_clockSet)
        return UnixMillisNow();
    using namespace std::chrono;
    // Between two settings the server's clock runs as fast as the client's (a sped test run).
    const double elapsed = duration<double, std::milli>(steady_clock::now() - g_setAt).count();
    return g_serverTime + static_cast<std::int64_t>(elapsed * Engine::RealClockRate()) +
           Engine::MovingClockRead();
}

void Set(std::int64_t value) {
    std::lock_guard<std::mutex> lock(g_clockLock);
    g_serverTime = value < kEarliest ? kEarliest : value > kLatest ? kLatest : value;
    g_setAt = std::chrono::steady_clock::now();
    g_clockSet = true;
}

bool Known() {
    std::lock_guard<std::mutex> lock(g_clockLock);
    return g_clockSet || g_pinned.has_value();
}

std::int64_t Delayed() {
    return Now() - GameDefaultSet::s_delayTime;
}

void Pin(std::optional<std::int64_t> value) {
    std::lock_guard<std::mutex> lock(g_clockLock);
    g_pinned = value;
}

void Reset() {
    std::lock_guard<std::mutex> lock(g_clockLock);
    g_clockSet = false;
    g_serverTime = 0;
}

}  // namespace ServerClock
