#pragma once

#include <cstdint>

namespace Engine {

// Frame time. Loop advances it at the start of every frame. Scaled values follow the time scale;
// unscaled ones do not; real time comes from the real-time source: a fake clock that advances
// with each frame's unscaled delta (the default, and what tests use), or the machine's steady
// clock (the program).
class Time {
public:
    // The frame's scaled delta; the fixed step while fixed steps run.
    static float delta() noexcept;
    static float unscaledDelta() noexcept;
    // Scaled seconds since start, at the start of this frame.
    static float time() noexcept { return static_cast<float>(s_time); }
    static double timeAsDouble() noexcept { return s_time; }
    static float unscaledTime() noexcept { return static_cast<float>(s_unscaledTime); }
    static float realTime() noexcept { return static_cast<float>(realTimeAsDouble()); }
    static double realTimeAsDouble() noexcept;
    // Frames started so far; 1 during the first frame.
    static std::int64_t frameCount() noexcept { return s_frameCount; }

    static float scale() noexcept { return s_scale; }
    // Negative values are taken as 0.
    static void set_scale(float scale) noexcept { s_scale = scale < 0 ? 0 : scale; }
    static float fixedStep() noexcept { return s_fixedStep; }
    // Values below a millisecond are raised to one.
    static void set_fixedStep(float seconds) noexcept { s_fixedStep = seconds < 0.001f ? 0.001f : seconds; }
    static float fixedTime() noexcept { return static_cast<float>(s_fixedTime); }
    static bool inFixedStep() noexcept { return s_inFixedStep; }
    // True during the frame's last fixed step: what only sets a place from other values (an
    // overhead bar over its unit) need not run in the steps before it, which the last one
    // overwrites before the frame is drawn.
    static bool lastFixedStep() noexcept { return s_inFixedStep && !FixedStepDue(); }

    static void UseRealClock(bool real);
    static bool usingRealClock() noexcept { return s_realClock; }
    // Moves the fake clock on without a frame (a test's pause of some seconds).
    static void AdvanceFakeClock(double seconds) noexcept { s_fakeReal += seconds; }

    static void Reset();

private:
    friend class Loop;
    static void BeginFrame(float unscaledDelta);
    static bool NextFixedStep();
    static bool FixedStepDue() noexcept { return s_fixedTime + s_fixedStep <= s_time + 1e-9; }
    static void EndFixedSteps() noexcept { s_inFixedStep = false; }

    inline static double s_time = 0;
    inline static double s_unscaledTime = 0;
    inline static double s_fixedTime = 0;
    inline static double s_fakeReal = 0;
    inline static float s_delta = 0;
    inline static float s_unscaledDelta = 0;
    inline static float s_scale = 1;
    inline static float s_fixedStep = 0.02f;
    inline static std::int64_t s_frameCount = 0;
    inline static bool s_inFixedStep = false;
    inline static bool s_realClock = false;
};

}  // namespace Engine
