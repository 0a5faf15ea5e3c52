#pragma once

// Engine-internal: the running routines and the delayed calls of every behaviour.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Object.h"
#include "platform/Routine.h"

namespace Engine::detail {

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    Seconds,
    RealSeconds,
    EndOfFrame,
    FixedStep,
    Until,
    Routine
};

struct RoutineState {
    std::uint64_t id = 0;
    Handle owner;
    Routine root;
    std::coroutine_handle<> leaf;  // the innermost routine, where the wait is
    WaitKind wait = WaitKind::None;
    std::int64_t awaitedFrame = 0;
    std::uint64_t awaitedStamp = 0;
    std::uint64_t awaitedFixed = 0;
    double due = 0;
    // Owned: some compilers end the awaiter's temporaries before the wait is over.
    std::function<bool()> predicate;
    std::uint64_t awaitedRoutine = 0;
    bool running = false;
    bool finished = false;
    bool counted = false;  // still counted in its owner's routineCount

    Routine::Handle rootHandle() const noexcept { return root.m_handle; }
};

class Scheduler {
public:
    static Scheduler& Get() noexcept;

    std::uint64_t Start(Behaviour* owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopAll(Behaviour* owner);
    bool Running(std::uint64_t id) const;

    void SetWait(RoutineState* state, WaitKind kind, std::coroutine_handle<> leaf);

    void AddCall(Behaviour* owner, std::string name, float delay, float rate, std::function<void()> call);
    void CancelCalls(Behaviour* owner, const std::string* name);
    bool HasCall(const Behaviour* owner, const std::string* name) const;

    // Frame phases (Loop).
    void RunCalls();
    void RunRoutines();
    void RunFixedStep();
    void RunEndOfFrame();
    std::size_t routineCount() const noexcept { return m_byId.size(); }
    void Reset();

    // Bumped at every phase, so a wait knows whether a phase began after it was made.
    std::uint64_t stamp() const noexcept { return m_stamp; }
    std::uint64_t fixedSteps() const noexcept { return m_fixedSteps; }

private:
    struct DelayedCall {
        Handle owner;
        std::string name;
        std::function<void()> call;
        double due = 0;
        float rate = 0;
        bool cancelled = false;
    };

    template <class Ready>
    void RunPhase(Ready&& ready);
    void Resume(RoutineState* state);
    void Finish(RoutineState* state);
    void CompactRoutines();

    std::vector<std::unique_ptr<RoutineState>> m_routines;  // start order
    std::unordered_map<std::uint64_t, RoutineState*> m_byId;
    std::uint64_t m_nextId = 1;
    bool m_routinesFinished = false;
    std::vector<DelayedCall> m_calls;
    bool m_callsCancelled = false;
    std::uint64_t m_stamp = 1;
    std::uint64_t m_fixedSteps = 0;
};

}  // namespace Engine::detail
