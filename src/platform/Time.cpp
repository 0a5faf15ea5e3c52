#include "platform/Time.h"
#include "platform/LoopPace.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point g_realStart = Clock::now();
std::atomic<double> g_realRate{1.0};

// At most this much scaled time is made up with fixed steps in one frame.
constexpr double kMaxFixedCatchUp = 1.0 / 3.0;

}  // namespace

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
           std::chrono::duration<double>(Clock::now() - g_realStart).count();
}

void SetRealClockRate(double rate) noexcept {
    if (!(rate > 0))
        rate = 1;
    const double now = Time::realTimeAsDouble();
    g_realRate.store(rate, std::memory_order_relaxed);
    if (Time::usingRealClock())
        g_realStart = Clock::now() -
                      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(now / rate));
}

double RealClockRate() noexcept {
    return g_realRate.load(std::memory_order_relaxed);
}

void Time::UseRealClock(bool real) {
    if (real && !s_realClock)
        g_realStart =
            Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                               s_fakeReal / g_realRate.load(std::memory_order_relaxed)));
    if (!real && s_realClock)
        s_fakeReal = realTimeAsDouble();
    s_realClock = real;
}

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
