/*
 * Keeps frame time and real time. BeginFrame moves the frame's values on once, then NextFixedStep
 * is called until it returns false, letting fixed time catch up with scaled time. Real time is
 * either a sum of frame deltas or the steady clock measured from a movable origin and multiplied
 * by a rate. A debug-only moving clock can add some milliseconds at each read of the latter.
 */
#include "platform/Time.h"
#include "platform/LoopPace.h"
#include "platform/MovingClock.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point g_realStart = Clock::now();
std::atomic<double> g_realRate{1.0};

// At most this much scaled time is made up with fixed steps in one frame.
constexpr double kMaxFixedCatchUp = 1.0 / 3.0;

// Unset, empty, zero or negative text turns the moving clock off. "5" gives 5, while "on" and
// "5ms" give 1.
std::int64_t ReadMovingClockStep() noexcept {
#ifdef NDEBUG
    return 0;
#else
    const char* value = std::getenv("ORRIN_MOVING_CLOCK");
    if (!value || !*value)
        return 0;
    std::int64_t step = 0;
    const auto [end, ec] = std::from_chars(value, value + std::strlen(value), step);
    // Set to anything but a count of milliseconds, it is on at one.
    if (ec != std::errc{} || *end != '\0')
        return 1;
    return step > 0 ? step : 0;
#endif
}

std::atomic<std::int64_t> g_movedMs{0};

}  // namespace

// The environment is read on the first call only; later changes to the variable have no effect.
std::int64_t MovingClockStepMs() noexcept {
    static const std::int64_t step = ReadMovingClockStep();
    return step;
}

std::int64_t MovingClockRead() noexcept {
    const std::int64_t step = MovingClockStepMs();
    if (step == 0)
        return 0;
    // fetch_add returns the value before the addition, so the step is added again: with a step of
    // 5, reads give 5, 10, 15.
    return g_movedMs.fetch_add(step, std::memory_order_relaxed) + step;
}

std::int64_t MovingClockMovedMs() noexcept {
    return g_movedMs.load(std::memory_order_relaxed);
}

float Time::delta() noexcept {
    return s_inFixedStep ? s_fixedStep : s_delta;
}

float Time::unscaledDelta() noexcept {
    return s_inFixedStep ? s_fixedStep : s_unscaledDelta;
}

double Time::realTimeAsDouble() noexcept {
    if (!s_realClock)
        return s_fakeReal;
    return g_realRate.load(std::memory_order_relaxed) *
               std::chrono::duration<double>(Clock::now() - g_realStart).count() +
           static_cast<double>(MovingClockRead()) / 1000;
}

// Moves the origin so that the reading does not jump when the rate changes: at 10 s, going from
// rate 1 to 4 sets the origin 2.5 s back, and 4 * 2.5 is 10 again. Zero, negative and NaN rates
// become 1. The old reading must be taken before the new rate is stored.
void SetRealClockRate(double rate) noexcept {
    if (!(rate > 0))
        rate = 1;
    // The machine's part only: what a moving-clock run adds stays added once, not carried over.
    const double now = Time::usingRealClock()
                           ? g_realRate.load(std::memory_order_relaxed) *
                                 std::chrono::duration<double>(Clock::now() - g_realStart).count()
                           : Time::realTimeAsDouble();
    g_realRate.store(rate, std::memory_order_relaxed);
    if (Time::usingRealClock())
        g_realStart = Clock::now() -
                      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(now / rate));
}

double RealClockRate() noexcept {
    return g_realRate.load(std::memory_order_relaxed);
}

// Switching to the machine's clock starts it from the fake reading: 6 s at rate 2 puts the origin
// 3 s back. The flag is written last because both tests and realTimeAsDouble depend on the old
// source.
void Time::UseRealClock(bool real) {
    if (real && !s_realClock)
        g_realStart =
            Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                               s_fakeReal / g_realRate.load(std::memory_order_relaxed)));
    if (!real && s_realClock)
        s_fakeReal = realTimeAsDouble();
    s_realClock = real;
}

// After a long frame the surplus fixed time is dropped: 1 s at a step of 0.02 leaves a third of a
// second to make up, so 16 steps run, not 50.
void Time::BeginFrame(float unscaledDelta) {
    if (!(unscaledDelta > 0))
        unscaledDelta = 0;  // also catches NaN
    ++s_frameCount;
    s_unscaledDelta = unscaledDelta;
    s_delta = unscaledDelta * s_scale;
    s_unscaledTime += unscaledDelta;
    s_time += s_delta;
    if (!s_realClock)
        s_fakeReal += unscaledDelta;
    // Fixed steps never fall more than the catch-up limit behind.
    if (s_time - s_fixedTime > kMaxFixedCatchUp + s_fixedStep)
        s_fixedTime = s_time - kMaxFixedCatchUp;
}

bool Time::NextFixedStep() {
    if (!FixedStepDue()) {
        s_inFixedStep = false;
        return false;
    }
    // Fixed time moves on before the step runs, so the step sees its own end time. From 0 to a
    // scaled time of 0.05, steps run at 0.02 and 0.04, and the remaining 0.01 carries over to the
    // next frame.
    s_fixedTime += s_fixedStep;
    s_inFixedStep = true;
    return true;
}

void Time::Reset() {
    s_time = s_unscaledTime = s_fixedTime = s_fakeReal = 0;
    s_delta = s_unscaledDelta = 0;
    s_scale = 1;
    s_fixedStep = 0.02f;
    s_frameCount = 0;
    s_inFixedStep = false;
    s_realClock = false;
    g_realRate = 1.0;
    g_realStart = Clock::now();
}

}  // namespace Engine
