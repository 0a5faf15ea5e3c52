#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

// Where an engine service's pump runs in the frame.
enum class PumpPhase {
    BeforeUpdate,     // after start, before the fixed steps: results from other threads arrive here
    AfterLateUpdate,  // after late update: the UI toolkit's tweens
    EndOfFrame,       // after the end-of-frame routines, before deferred destroys
};

// The frame loop. One frame, in this fixed order:
//   1. time advances (Time), injected input is applied (Input), asset loads due this frame
//      complete (Resources), a pause or resume reported by the device reaches the components
//   2. start: OnStart of every component created before this frame that is active and enabled
//   3. pumps of PumpPhase::BeforeUpdate, in the order they were added
//   4. fixed steps, as many as the scaled time calls for (at most a third of a second's worth):
//      OnFixedUpdate, then routines waiting for NextFixedStep
//   5. per frame: OnUpdate
//   6. delayed calls (Invoke), then routines (NextFrame, Seconds, RealSeconds, Until, others)
//   7. late per frame: OnLateUpdate
//   8. pumps of PumpPhase::AfterLateUpdate (tweens)
//   9. end of frame: EndOfFrame routines, pumps of PumpPhase::EndOfFrame, deferred destroys,
//      deferred releases (ReleaseAtEndOfFrame), scene loads due this frame (Scenes)
// Component callbacks of one kind run in creation order. Tests call RunFrame with the delta they
// want; the program calls Run, which paces frames to the target rate on the real clock.
class Loop {
public:
    // One frame with the given unscaled delta in seconds (negative is taken as 0).
    static void RunFrame(float delta);
    // Paced frames until `frames` have run (0: until a quit is requested); answers the count.
    static std::int64_t Run(std::int64_t frames);

    // What the paced frames of the last Run cost the processor, once the first seconds of
    // start-up and loading are over (setting frameCpuAfterSeconds, 10 by default): the main
    // thread's CPU from one frame's start to the next (its share of the pacing included) and
    // every thread's, both per frame. Frames that drew a picture (MarkPictureFrame) are tallied
    // apart: encoding one costs far more than a frame, and would hide what a frame costs.
    struct FrameCpu {
        std::int64_t frames = 0;
        double afterSeconds = 0;
        double meanMs = 0;
        double p95Ms = 0;
        double processMs = 0;
        std::int64_t pictureFrames = 0;
        double pictureMeanMs = 0;     // main thread, per picture frame
        double pictureProcessMs = 0;  // every thread, per picture frame
    };
    static FrameCpu frameCpu() noexcept;
    // The frame under way draws a picture (a screenshot): its cost is not a steady frame's.
    static void MarkPictureFrame() noexcept;
    // On for a run that nobody sees: no window, no picture and no UI tree read, now or at its end.
    // What only places things on the screen may then be left undone.
    static void SetUnseen(bool on) noexcept;
    static bool unseen() noexcept;

    // Frames per second for Run, unless the device's target frame rate is set (above 0).
    static int targetFrameRate() noexcept { return s_targetFrameRate; }
    // Values below 1 mean 30.
    static void set_targetFrameRate(int fps) noexcept { s_targetFrameRate = fps < 1 ? 30 : fps; }

    // While on, Run starts each frame as soon as the last one is over instead of waiting for the
    // frame period: a loading screen whose every step takes a frame is over sooner. It goes off by
    // itself after kUnpacedLimitSeconds, so that a step left waiting does not spin the processor.
    static void SetUnpaced(bool on) noexcept;
    static bool unpaced() noexcept;
    static constexpr double kUnpacedLimitSeconds = 2.0;

    // A per-frame function of an engine service; answers an id for RemovePump.
    static int AddPump(std::function<void()> pump, PumpPhase phase = PumpPhase::BeforeUpdate);
    static void RemovePump(int id);
    // The pumps of the engine's own services: web requests and trigger volumes (BeforeUpdate) and
    // the audio device, advanced by the unscaled delta (AfterLateUpdate). The program and
    // TestWorld add them.
    static void AddEngineServicePumps();

    // Run stops after the current frame (so does the device's Quit). Safe from any thread and
    // from a signal handler.
    static void RequestQuit() noexcept;
    static bool quitRequested() noexcept;
    // Tells every active and enabled component that the application was paused or resumed (and
    // the device, whose own listeners hear it too). A pause reported to the device directly
    // reaches the components at the start of the next frame.
    static void SetPaused(bool paused);
    static bool paused() noexcept { return s_paused; }
    // The application ends: OnQuit for every active and enabled component, the device's quit
    // listeners, then every object is destroyed.
    static void Shutdown();

    // Keeps `object` alive until the end of the current frame (or of the next one, when called
    // between frames), so that a caller still on the stack may go on using what it let go of.
    // Main thread only.
    static void ReleaseAtEndOfFrame(std::shared_ptr<void> object);
    // Releases now whatever waits for the end of the frame (tests, shutdown).
    static void ReleaseDeferred();
    static std::size_t deferredCount() noexcept;

    static bool inFrame() noexcept { return s_inFrame; }
    // Pumps, quit and pause flags back to their start values.
    static void Reset();

private:
    inline static int s_targetFrameRate = 30;
    inline static bool s_inFrame = false;
    inline static bool s_paused = false;
};

inline void RunFrame(float delta) {
    Loop::RunFrame(delta);
}

}  // namespace Engine
