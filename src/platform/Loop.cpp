/*
 * Drives the program frame by frame: RunFrame steps time, input, components, routines and pumps in
 * a fixed order, and Run repeats it, choosing each delta and waiting between frames. Pumps live in
 * one list shared by all phases; additions and removals made during a frame are handled so that
 * the running pump stays valid. Objects handed over for late release wait in a separate list until
 * the frame has finished its destroys. Run also samples CPU clocks between frames and feeds a
 * tally that can be read afterwards. Quit, pacing and picture requests are flags that Run looks at
 * between frames.
 */
#include "platform/Loop.h"
#include "platform/LoopPace.h"

#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <thread>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/Collider.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/WebRequest.h"
#include "platform/World.h"
#include "platform/sdk/Channel.h"

namespace Engine {
namespace {

// While a frame runs, removal only sets the flag, since the entry may hold the very function being
// executed; RunPumps erases flagged entries after its loop.
struct Pump {
    int id;
    PumpPhase phase;
    std::function<void()> run;
    bool removed;
};

// A deque: a pump that adds a pump must not move the one running.
std::deque<Pump> g_pumps;
// Ids start at 1 and are not reused, not even after Reset, so an old id cannot remove a newer
// pump.
int g_nextPump = 1;
bool g_pumpsRemoved = false;
std::atomic<bool> g_quit{false};
bool g_unpaced = false;
std::atomic<bool> g_paceNext{false};
std::chrono::steady_clock::time_point g_unpacedSince;
// Never freed: what waits here at exit stays reachable.
std::vector<std::shared_ptr<void>>& Deferred() {
    static auto* deferred = new std::vector<std::shared_ptr<void>>;
    return *deferred;
}

// Per-frame CPU of Run's steady part, in 5 us buckets up to 10 ms (the last takes the rest): a
// fixed table, so measuring allocates nothing however long the run.
struct FrameCpuTally {
    static constexpr double kBucketMs = 0.005;
    std::array<std::int64_t, 2001> buckets{};
    std::int64_t frames = 0;
    double afterSeconds = 0;
    double mainMs = 0;
    double processMs = 0;
    double maxMs = 0;
    std::int64_t pictureFrames = 0;
    double pictureMainMs = 0;
    double pictureProcessMs = 0;

    // Picture frames return early and so touch neither the buckets nor the maximum. For the others
    // the bucket is the time divided by the width: 1.234 ms / 0.005 = 246.8 goes to bucket 246,
    // and anything from 10 ms up is held to index 2000.
    void Add(double ms, double processFrameMs, bool picture) {
        if (picture) {
            ++pictureFrames;
            pictureMainMs += ms;
            pictureProcessMs += processFrameMs;
            return;
        }
        maxMs = std::max(maxMs, ms);
        const auto at = static_cast<std::size_t>(std::max(ms, 0.0) / kBucketMs);
        ++buckets[std::min(at, buckets.size() - 1)];
        ++frames;
        mainMs += ms;
        processMs += processFrameMs;
    }
    Loop::FrameCpu Result() const {
        Loop::FrameCpu r;
        r.frames = frames;
        r.afterSeconds = afterSeconds;
        r.pictureFrames = pictureFrames;
        if (pictureFrames > 0) {
            r.pictureMeanMs = pictureMainMs / static_cast<double>(pictureFrames);
            r.pictureProcessMs = pictureProcessMs / static_cast<double>(pictureFrames);
        }
        // Without steady frames the means would divide by zero, so they stay 0; the picture
        // figures are already filled in by now.
        if (frames == 0)
            return r;
        r.meanMs = mainMs / static_cast<double>(frames);
        r.processMs = processMs / static_cast<double>(frames);
        // The rank is 95% of the frames rounded up: 200 frames give 190, 10 frames give 10.
        const std::int64_t rank = (frames * 95 + 99) / 100;
        std::int64_t seen = 0;
        for (std::size_t i = 0; i < buckets.size(); ++i) {
            seen += buckets[i];
            if (seen >= rank) {
                // A bucket answers with its upper edge, so bucket 246 reads as 1.235 ms. The last
                // bucket has no upper edge, and the largest time seen stands in for it.
                r.p95Ms = i + 1 < buckets.size() ? static_cast<double>(i + 1) * kBucketMs : maxMs;
                break;
            }
        }
        return r;
    }
};
FrameCpuTally g_frameCpu;
std::atomic<bool> g_pictureFrame{false};

double CpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void RunPumps(PumpPhase phase) {
    // The count is taken first, so a pump added by a pump of this phase waits for the next pass
    // over its phase. Indexes stay right because nothing is erased until the loop is over.
    const std::size_t n = g_pumps.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (g_pumps[i].removed || g_pumps[i].phase != phase)
            continue;
        // A pump that throws is logged and stays in the list; the pumps after it still run.
        try {
            g_pumps[i].run();
        } catch (const std::exception& e) {
            Log::Error(std::string("engine pump failed: ") + e.what());
        } catch (...) {
            Log::Error("engine pump failed");
        }
    }
    if (g_pumpsRemoved) {
        g_pumpsRemoved = false;
        std::erase_if(g_pumps, [](const Pump& p) { return p.removed; });
    }
}

}  // namespace

void Loop::RunFrame(float delta) {
    // A nested frame would advance time and run the components again in the middle of their own
    // callbacks.
    if (s_inFrame) {
        Log::Error("Loop::RunFrame called inside a frame; ignored");
        return;
    }
    s_inFrame = true;
    auto& world = detail::World::Get();
    auto& scheduler = detail::Scheduler::Get();

    Time::BeginFrame(delta);
    Input::BeginFrame();
    Resources::BeginFrame();
    // The application's pause, as the device reports it, reaches the components here.
    if (Device::Instance().IsPaused() != s_paused) {
        s_paused = !s_paused;
        detail::World::Get().BroadcastPause(s_paused);
    }
    world.RunStart();
    RunPumps(PumpPhase::BeforeUpdate);
    while (Time::NextFixedStep()) {
        world.RunFixedUpdate();
        scheduler.RunFixedStep();
    }
    Time::EndFixedSteps();
    world.RunUpdate();
    scheduler.RunCalls();
    scheduler.RunRoutines();
    world.RunLateUpdate();
    RunPumps(PumpPhase::AfterLateUpdate);
    scheduler.RunEndOfFrame();
    RunPumps(PumpPhase::EndOfFrame);
    world.ProcessDestroys();
    // Comes after the destroys, so that what they hand over for late release goes in this same
    // frame.
    ReleaseDeferred();
    Scenes::EndOfFrame();

    s_inFrame = false;
    world.EndFrame();
}

std::int64_t Loop::Run(std::int64_t frames) {
    using Clock = std::chrono::steady_clock;
    Time::UseRealClock(true);
    std::int64_t done = 0;
    auto last = Clock::now();
    auto next = last;
    // Asked again for every frame, so a changed target rate takes effect at the next wait.
    auto rate = [] {
        int device = Device::Instance().TargetFrameRate();  // the game's own choice wins
        return device > 0 ? device : s_targetFrameRate;
    };
    float delta = 1.0f / static_cast<float>(rate());
    const bool backToBack = Settings::GetBool("framesBackToBack", false);
    // A test run may speed the client's whole clock (against a local server sped alike): the
    // frames come that much more often, each of the same game time, and real time runs as fast.
    const double clockRate = std::clamp(Settings::GetDouble("clockRate", 1.0), 1.0, 20.0);
    SetRealClockRate(clockRate);
    g_frameCpu = {};
    g_frameCpu.afterSeconds = std::max(Settings::GetDouble("frameCpuAfterSeconds", 10.0), 0.0);
    const auto steadyFrom = last + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(g_frameCpu.afterSeconds));
    bool measuring = false;
    double frameStart = 0;
    double processStart = 0;
    // Checked between frames only: a quit requested during a frame lets it finish, and one
    // requested beforehand gives a count of 0.
    while (!quitRequested() && !Device::Instance().QuitRequested() && (frames <= 0 || done < frames)) {
        if (!measuring && last >= steadyFrom) {
            measuring = true;
            frameStart = CpuMs(CLOCK_THREAD_CPUTIME_ID);
            processStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        }
        g_pictureFrame = false;
        RunFrame(delta);
        ++done;
        // The wait shrinks with the clock rate while game time per frame stays the same: at 30
        // frames a second and a rate of 2, a period is 16.7 ms of machine time, and the delta
        // below comes to 2 * 16.7 = 33.3 ms.
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / (static_cast<double>(rate()) * clockRate)));
        next += period;
        auto now = Clock::now();
        // The exchange uses up the request, so one PaceNextFrame call paces one frame. The
        // schedule was set to the end of the previous frame, which makes the wait below one period
        // counted from there.
        if (backToBack && !g_paceNext.exchange(false)) {
            next = now;
            delta = 1.0f / static_cast<float>(rate());
            last = now;
            continue;
        }
        if (unpaced()) {
            next = now;  // paced again from here once it ends
        } else {
            // With a period of 33 ms, a frame of 50 ms is 17 ms late: the schedule stands and the
            // next frame starts at once. A frame of 80 ms is 47 ms late, more than a period, so
            // the schedule restarts from now.
            if (next < now - period)
                next = now;  // far behind: do not race to catch up
            std::this_thread::sleep_until(next);
            now = Clock::now();
        }
        delta = static_cast<float>(clockRate) * std::chrono::duration<float>(now - last).count();
        last = now;
        // Sampled after the wait, so each sample reaches from one frame's start to the next, and
        // its end serves as the start of the following one.
        if (measuring) {
            const double at = CpuMs(CLOCK_THREAD_CPUTIME_ID);
            const double processAt = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
            g_frameCpu.Add(at - frameStart, processAt - processStart, g_pictureFrame);
            frameStart = at;
            processStart = processAt;
        }
    }
    return done;
}

void PaceNextFrame() noexcept {
    g_paceNext = true;
}

void Loop::SetUnpaced(bool on) noexcept {
    // Turning it on again while it is on keeps the first start time, so repeated calls do not
    // extend the limit.
    if (on && !g_unpaced)
        g_unpacedSince = std::chrono::steady_clock::now();
    g_unpaced = on;
}

// The time limit is applied here, when somebody asks; no timer runs.
bool Loop::unpaced() noexcept {
    if (g_unpaced && std::chrono::steady_clock::now() - g_unpacedSince >
                         std::chrono::duration<double>(kUnpacedLimitSeconds))
        g_unpaced = false;
    return g_unpaced;
}

namespace {
bool g_unseen = false;
}  // namespace

void Loop::SetUnseen(bool on) noexcept {
    g_unseen = on;
}

bool Loop::unseen() noexcept {
    return g_unseen;
}

void Loop::MarkPictureFrame() noexcept {
    g_pictureFrame = true;
}

Loop::FrameCpu Loop::frameCpu() noexcept {
    return g_frameCpu.Result();
}

int Loop::AddPump(std::function<void()> pump, PumpPhase phase) {
    int id = g_nextPump++;
    g_pumps.push_back({id, phase, std::move(pump), false});
    return id;
}

void Loop::RemovePump(int id) {
    for (auto& p : g_pumps)
        if (p.id == id && !p.removed) {
            p.removed = true;
            g_pumpsRemoved = true;
        }
    // Between frames no pump is running, so marked entries can be erased right away.
    if (!s_inFrame && g_pumpsRemoved) {
        g_pumpsRemoved = false;
        std::erase_if(g_pumps, [](const Pump& p) { return p.removed; });
    }
}

// Each call adds another set, so a second call without a Reset between would run every service
// twice a frame.
void Loop::AddEngineServicePumps() {
    // Instance() each time: tests install their own services after this.
    AddPump([] { WebRequest::Instance().Pump(); }, PumpPhase::BeforeUpdate);
    AddPump([] { Sdk::Pump(); }, PumpPhase::BeforeUpdate);
    // Trigger volumes see where moving bodies went last frame.
    AddPump([] { Collider::UpdateTriggers(); }, PumpPhase::BeforeUpdate);
    AddPump([] { AudioDevice::Instance().Update(Time::unscaledDelta()); }, PumpPhase::AfterLateUpdate);
}

void Loop::RequestQuit() noexcept {
    g_quit.store(true, std::memory_order_relaxed);
}

bool Loop::quitRequested() noexcept {
    return g_quit.load(std::memory_order_relaxed);
}

// The device is told first and the flag follows. RunFrame compares the two, so once they agree it
// does not broadcast the same change again.
void Loop::SetPaused(bool paused) {
    if (Device::Instance().IsPaused() != paused)
        Device::Instance().SetPaused(paused);
    if (s_paused == paused)
        return;
    s_paused = paused;
    detail::World::Get().BroadcastPause(paused);
}

// The order matters: components and the device's listeners hear of the quit while the objects
// still exist, and the final release frees what the two resets put aside.
void Loop::Shutdown() {
    detail::World::Get().BroadcastQuit();
    Device::Instance().RaiseQuitting();
    detail::World::Get().Reset();
    detail::Scheduler::Get().Reset();
    ReleaseDeferred();
}

void Loop::ReleaseAtEndOfFrame(std::shared_ptr<void> object) {
    if (object)
        Deferred().push_back(std::move(object));
}

void Loop::ReleaseDeferred() {
    // A destructor may let go of more; those are released in this call too.
    while (!Deferred().empty()) {
        // The list is swapped out before it is emptied, because a destructor may call
        // ReleaseAtEndOfFrame and add to the shared list while the batch is being cleared.
        std::vector<std::shared_ptr<void>> batch;
        batch.swap(Deferred());
        batch.clear();
    }
}

std::size_t Loop::deferredCount() noexcept {
    return Deferred().size();
}

// Not to be called from a pump, as clearing the list destroys the function that is running. The
// CPU tally is kept; Run clears it when it starts.
void Loop::Reset() {
    ReleaseDeferred();
    g_pumps.clear();
    g_pumpsRemoved = false;
    g_quit.store(false);
    g_unpaced = false;
    g_paceNext = false;
    g_unseen = false;
    s_paused = false;
    s_targetFrameRate = 30;
}

}  // namespace Engine
