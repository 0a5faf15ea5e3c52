/*
 * Drives coroutines and named delayed calls across frames. An awaiter's await_suspend records in
 * the routine's RoutineState what it waits for and which coroutine handle to resume; each
 * scheduler phase then tests those records and resumes the routines that are due. Nested routines
 * share the state of the root they run under, so one record describes the whole chain. Stopping
 * and finishing both go through Finish, which never destroys a frame that is still executing.
 * Finished routines and cancelled calls are only marked at first and leave their vectors after the
 * loop over them, so indexes stay valid while user code runs.
 */
#include "platform/Routine.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace Engine {

// Only a root routine, one with no continuation, marks the state finished. A nested routine hands
// control straight back to its awaiter, although it shares the same state. The frame stays
// suspended here rather than being freed, so the promise's error can still be read.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation)
        return p.continuation;
    if (p.state)
        p.state->finished = true;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test a self-move would destroy the frame and then keep the dangling handle.
    if (this != &other) {
        if (m_handle)
            m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle)
        m_handle.destroy();
}

// Sharing the outer state makes a wait inside the inner routine register on the same RoutineState.
// Returning the inner handle starts it at once, without a trip through the scheduler.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle outer) noexcept {
    inner.promise().continuation = outer;
    inner.promise().state = outer.promise().state;
    return inner;
}

// The exception surfaces at the outer's co_await, where it can be caught. Uncaught, it lands in
// the outer's own promise and climbs level by level to the root, where Resume logs it.
void Routine::NestedAwaiter::await_resume() const {
    if (inner && inner.promise().error)
        std::rethrow_exception(inner.promise().error);
}

bool RoutineHandle::running() const {
    return m_id != 0 && detail::Scheduler::Get().Running(m_id);
}

// An id that is no longer in the table counts as ended, so awaiting a finished routine goes on
// without suspending.
bool RoutineHandle::Awaiter::await_ready() const {
    return !detail::Scheduler::Get().Running(id);
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle h) const noexcept {
    auto* state = h.promise().state;
    detail::Scheduler::Get().SetWait(state, detail::WaitKind::Routine, h);
    if (state)
        state->awaitedRoutine = id;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    detail::Scheduler::Get().SetWait(h.promise().state, detail::WaitKind::NextFrame, h);
}

// A wait begun at scaled time 10.0 with 0.5 seconds is due at 10.5. Zero or negative seconds still
// wait for a later frame, because RunRoutines passes over waits made in the current one.
void Seconds::await_suspend(Routine::Handle h) const noexcept {
    auto* state = h.promise().state;
    detail::Scheduler::Get().SetWait(state, detail::WaitKind::Seconds, h);
    if (state)
        state->due = Time::timeAsDouble() + seconds;
}

void RealSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto* state = h.promise().state;
    detail::Scheduler::Get().SetWait(state, detail::WaitKind::RealSeconds, h);
    if (state)
        state->due = Time::realTimeAsDouble() + seconds;
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    detail::Scheduler::Get().SetWait(h.promise().state, detail::WaitKind::EndOfFrame, h);
}

void NextFixedStep::await_suspend(Routine::Handle h) const noexcept {
    detail::Scheduler::Get().SetWait(h.promise().state, detail::WaitKind::FixedStep, h);
}

void Until::await_suspend(Routine::Handle h) const noexcept {
    auto* state = h.promise().state;
    detail::Scheduler::Get().SetWait(state, detail::WaitKind::Until, h);
    // Has to follow SetWait, which clears the state's predicate.
    if (state)
        state->predicate = std::move(*predicate);
    // The heap predicate is freed here even when there is no state to take it over.
    delete predicate;
}

namespace detail {

// The instance is never deleted, so calls made during static destruction still find it alive.
Scheduler& Scheduler::Get() noexcept {
    static Scheduler* scheduler = new Scheduler;
    return *scheduler;
}

// Answers 0 for an empty routine. The routine is registered and counted before Resume, because it
// may run to its end inside that call and Finish needs both the table entry and the count. The
// returned id can therefore name a routine that has already ended.
std::uint64_t Scheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid())
        return 0;
    auto state = std::make_unique<RoutineState>();
    RoutineState* s = state.get();
    s->id = m_nextId++;
    s->owner = owner->handle();
    s->root = std::move(routine);
    s->rootHandle().promise().state = s;
    s->leaf = s->rootHandle();
    // The states are held by pointer, so s and the table's pointers stay valid when this vector
    // grows.
    m_routines.push_back(std::move(state));
    m_byId.emplace(s->id, s);
    ++owner->m_routineCount;
    s->counted = true;
    std::uint64_t id = s->id;
    Resume(s);
    return id;
}

// Notes the frame, phase stamp and fixed-step count at which the wait began, so that a phase can
// tell an older wait from one made just now. The leaf is the coroutine that suspended, possibly a
// nested one, and is resumed directly. A coroutine without a state records nothing.
void Scheduler::SetWait(RoutineState* state, WaitKind kind, std::coroutine_handle<> leaf) {
    if (!state)
        return;
    state->wait = kind;
    state->leaf = leaf;
    state->awaitedFrame = Time::frameCount();
    state->awaitedStamp = m_stamp;
    state->awaitedFixed = m_fixedSteps;
    state->predicate = nullptr;
}

// The running flag keeps the frame alive if the routine stops itself, directly or through its
// owner: Finish then only marks it, and the second Finish below destroys it once control is back
// here. The wait is cleared first so that a suspension that registered none can be recognised.
void Scheduler::Resume(RoutineState* s) {
    s->running = true;
    s->wait = WaitKind::None;
    s->predicate = nullptr;
    s->leaf.resume();
    s->running = false;
    if (s->finished) {
        // The error lives in the root frame, so it must be read before Finish destroys that frame.
        auto& error = s->rootHandle().promise().error;
        if (error) {
            auto* owner = static_cast<Behaviour*>(Handles::Resolve(s->owner));
            std::string who = owner ? owner->ToString() : "a destroyed behaviour";
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error("routine of " + who + " ended by an exception: " + e.what());
            } catch (...) {
                Log::Error("routine of " + who + " ended by an unknown exception");
            }
        }
        Finish(s);
    } else if (s->wait == WaitKind::None) {
        // Suspended on something that is not a routine wait; it could never resume.
        Log::Error("a routine waited on something other than a routine wait and is stopped");
        s->finished = true;
        Finish(s);
    }
}

// May be called twice for one routine, first while it runs and again after it suspends. The
// counted flag lets the owner's count drop just once, and the owner is resolved by handle because
// it may be gone by then.
void Scheduler::Finish(RoutineState* s) {
    if (s->counted) {
        s->counted = false;
        if (auto* owner = static_cast<Behaviour*>(Handles::Resolve(s->owner)))
            if (owner->m_routineCount > 0)
                --owner->m_routineCount;
    }
    s->finished = true;
    if (s->running)
        return;  // destroyed when it suspends
    // The entry goes before the frame does, so a destructor of a coroutine local that stops this
    // same routine finds nothing left to finish.
    if (m_byId.erase(s->id) == 0)
        return;
    Routine frame = std::move(s->root);  // destroys the coroutine frame, inner routines with it
    m_routinesFinished = true;
}

void Scheduler::Stop(std::uint64_t id) {
    auto it = m_byId.find(id);
    if (it != m_byId.end())
        Finish(it->second);
}

void Scheduler::StopAll(Behaviour* owner) {
    if (owner->m_routineCount == 0)
        return;
    const Handle h = owner->handle();
    // Goes by index because destroying a frame runs the destructors of its locals, which may start
    // routines and grow the vector. Finish itself removes nothing from it.
    for (std::size_t i = 0; i < m_routines.size(); ++i) {
        RoutineState* s = m_routines[i].get();
        if (s->counted && s->owner == h)
            Finish(s);
    }
}

// A routine stopped in the middle of its own execution is still in the table, but its finished
// flag already makes this false.
bool Scheduler::Running(std::uint64_t id) const {
    auto it = m_byId.find(id);
    return it != m_byId.end() && !it->second->finished;
}

template <class Ready>
void Scheduler::RunPhase(Ready&& ready) {
    ++m_stamp;
    // Routines started during the phase lie beyond n and are not visited; Start has already run
    // them to their first wait.
    const std::size_t n = m_routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState* s = m_routines[i].get();
        if (s->finished || s->running || s->wait == WaitKind::None)
            continue;
        bool go = false;
        try {
            go = ready(*s);
        } catch (const std::exception& e) {
            Log::Error(std::string("a routine's wait condition failed and the routine is stopped: ") +
                       e.what());
            Finish(s);
            continue;
        }
        if (go)
            Resume(s);
    }
    CompactRoutines();
}

// The times are read once, so every routine in the phase is judged by the same clock.
void Scheduler::RunRoutines() {
    const std::int64_t frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double real = Time::realTimeAsDouble();
    RunPhase([&](const RoutineState& s) {
        // A wait begun in frame 7 is first considered in frame 8, whatever its kind.
        if (s.awaitedFrame >= frame)
            return false;
        switch (s.wait) {
            case WaitKind::NextFrame:
                return true;
            case WaitKind::Seconds:
                return now >= s.due;
            case WaitKind::RealSeconds:
                return real >= s.due;
            case WaitKind::Until:
                return !s.predicate || s.predicate();
            case WaitKind::Routine:
                // If the awaited routine ends later in this same phase, after its waiter was
                // tested, the waiter goes on in the next frame.
                return !Running(s.awaitedRoutine);
            default:
                return false;
        }
    });
}

// Counting up first separates old waits from new ones: a wait recorded at count 4 resumes at step
// 5, while one made during step 5 records 5 and needs step 6.
void Scheduler::RunFixedStep() {
    ++m_fixedSteps;
    const std::uint64_t step = m_fixedSteps;
    RunPhase(
        [step](const RoutineState& s) { return s.wait == WaitKind::FixedStep && s.awaitedFixed < step; });
}

// RunPhase raises m_stamp to the value computed here. A wait made inside the phase carries that
// same stamp, fails the less-than test and is left for the next end of frame.
void Scheduler::RunEndOfFrame() {
    const std::uint64_t stamp = m_stamp + 1;  // the stamp this phase runs under
    RunPhase(
        [stamp](const RoutineState& s) { return s.wait == WaitKind::EndOfFrame && s.awaitedStamp < stamp; });
}

void Scheduler::CompactRoutines() {
    if (!m_routinesFinished)
        return;
    m_routinesFinished = false;
    auto it = std::remove_if(m_routines.begin(), m_routines.end(),
                             [](const auto& s) { return s->finished && !s->running && !s->root.valid(); });
    m_routines.erase(it, m_routines.end());
}

// A negative delay counts as none. A rate above 0 repeats the call, any other runs it once. An
// empty function makes RunCalls look up a registered method by name.
void Scheduler::AddCall(Behaviour* owner, std::string name, float delay, float rate,
                        std::function<void()> call) {
    m_calls.push_back({owner->handle(), std::move(name), std::move(call),
                       Time::timeAsDouble() + std::max(0.0f, delay), rate, false});
    ++owner->m_invokeCount;
}

// A null name cancels all of the owner's calls. Entries are only marked, since this may run from
// inside a call that RunCalls is making; RunCalls erases them after its loop.
void Scheduler::CancelCalls(Behaviour* owner, const std::string* name) {
    if (owner->m_invokeCount == 0)
        return;
    const Handle h = owner->handle();
    for (auto& call : m_calls)
        if (!call.cancelled && call.owner == h && (!name || call.name == *name)) {
            call.cancelled = true;
            m_callsCancelled = true;
            --owner->m_invokeCount;
        }
}

bool Scheduler::HasCall(const Behaviour* owner, const std::string* name) const {
    if (owner->m_invokeCount == 0)
        return false;
    const Handle h = owner->handle();
    return std::any_of(m_calls.begin(), m_calls.end(), [&](const DelayedCall& c) {
        return !c.cancelled && c.owner == h && (!name || c.name == *name);
    });
}

void Scheduler::RunCalls() {
    if (m_calls.empty())
        return;
    const double now = Time::timeAsDouble();
    const std::size_t n = m_calls.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (m_calls[i].cancelled || m_calls[i].due > now)
            continue;
        auto* owner = static_cast<Behaviour*>(Handles::Resolve(m_calls[i].owner));
        if (!owner) {
            m_calls[i].cancelled = true;
            m_callsCancelled = true;
            continue;
        }
        // The call may add calls (the vector grows), so take what is needed first.
        std::function<void()> call = m_calls[i].call;
        std::string name = m_calls[i].name;
        if (m_calls[i].rate > 0) {
            double rate = m_calls[i].rate;
            // Missed repetitions collapse into one call: with due 1.0, rate 0.5 and now 2.2, due
            // moves through 1.5 and 2.0 to 2.5 and the call runs once.
            while (m_calls[i].due <= now)
                m_calls[i].due += rate;
        } else {
            // A one-shot call is retired before it runs, so HasCall no longer reports it from
            // inside and the call can schedule itself again.
            m_calls[i].cancelled = true;
            m_callsCancelled = true;
            --owner->m_invokeCount;
        }
        detail::World::Get().Call(owner, name.c_str(), [&] {
            if (call)
                call();
            else if (!ClassRegistry::Call(*owner, name))
                Log::Error(owner->ToString() + ": no registered method \"" + name + "\" to call");
        });
    }
    if (m_callsCancelled) {
        m_callsCancelled = false;
        std::erase_if(m_calls, [](const DelayedCall& c) { return c.cancelled; });
    }
}

// The states move to a local first, so destructors of coroutine locals that reach the scheduler
// find empty tables. m_nextId is not rewound, which keeps an old RoutineHandle from matching a
// routine started later.
void Scheduler::Reset() {
    // Frames are destroyed outside any routine; none runs during a reset.
    std::vector<std::unique_ptr<RoutineState>> routines = std::move(m_routines);
    m_routines.clear();
    m_byId.clear();
    routines.clear();
    m_calls.clear();
    m_callsCancelled = false;
    m_routinesFinished = false;
    m_stamp = 1;
    m_fixedSteps = 0;
}

}  // namespace detail
}  // namespace Engine
