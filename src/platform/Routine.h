#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Behaviour;

namespace detail {
struct RoutineState;
}

// A routine: a coroutine that waits across frames, started on a behaviour with StartRoutine.
// It runs at once up to its first wait, then resumes in the frame phase its wait names (Loop.h).
// It stops when it returns, when StopRoutine is called, and when its behaviour is disabled,
// deactivated or destroyed. An exception that escapes it is logged and ends it.
//
//     Engine::Routine Blink() {
//         co_await Engine::Seconds{0.5f};
//         co_await Engine::Until{[this] { return ready; }};
//         co_await Fade();            // another routine, run inside this one
//     }
//     StartRoutine(Blink());
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    // Awaiting a routine runs it inside the awaiting one: the outer goes on when the inner
    // returns, and an exception of the inner is rethrown in the outer.
    struct NestedAwaiter {
        Handle inner;
        bool await_ready() const noexcept { return !inner || inner.done(); }
        std::coroutine_handle<> await_suspend(Handle outer) noexcept;
        void await_resume() const;
    };

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool valid() const noexcept { return static_cast<bool>(m_handle); }
    NestedAwaiter operator co_await() const& noexcept { return {m_handle}; }
    NestedAwaiter operator co_await() const&& noexcept { return {m_handle}; }

private:
    friend struct detail::RoutineState;
    explicit Routine(Handle h) noexcept : m_handle(h) {}
    Handle m_handle;
};

// Names a started routine; awaiting it waits until that routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool valid() const noexcept { return m_id != 0; }
    // True while the routine has neither ended nor been stopped.
    bool running() const;
    std::uint64_t id() const noexcept { return m_id; }
    bool operator==(const RoutineHandle&) const = default;

    struct Awaiter {
        std::uint64_t id;
        bool await_ready() const;
        void await_suspend(Routine::Handle h) const noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return {m_id}; }

private:
    friend class Behaviour;
    explicit RoutineHandle(std::uint64_t id) : m_id(id) {}
    std::uint64_t m_id = 0;
};

// Resumes in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase, in a later frame, at which this much scaled time has passed.
struct Seconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Like Seconds, on real time (unaffected by the time scale).
struct RealSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame (after late update), or of the next when already there.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes right after the next fixed step.
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase of a later frame at which the predicate holds; it is asked
// once per frame. A predicate that throws ends the routine (logged).
struct Until {
    // Trivially destructible on purpose: GCC 12 destroys the temporaries of a co_await expression
    // twice, so the predicate goes to the heap here and the wait takes it over when it begins.
    // Only for co_await: an Until that is never awaited leaks its predicate.
    template <class F>
    explicit Until(F&& when) : predicate(new std::function<bool()>(std::forward<F>(when))) {}
    std::function<bool()>* predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace Engine
