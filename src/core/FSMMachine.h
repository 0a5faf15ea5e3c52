#pragma once

#include <memory>

namespace OrrinCommon {

// A state of a machine over the data type T.
template <class T>
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter(T data) = 0;
    virtual void Update(T data) = 0;
    virtual void Release(T data) = 0;

protected:
    IState() = default;
};

// The generic staged machine: it only steps the current state and performs a pending change at
// one fixed point of its step. A change asked for inside the current state's Update takes effect in
// that step; one asked for from anywhere else in the next step. Errors of a state go to the caller
// of Update, leaving the fields as they stood. States are shared: whoever asks for a change may keep
// the state too.
template <class T, class U>
class FSMMachine {
public:
    using StatePtr = std::shared_ptr<U>;

    FSMMachine() = default;
    virtual ~FSMMachine() = default;

    // Replaces any pending state; none withdraws a pending change.
    void NextState(StatePtr nextState) { m_nextState = std::move(nextState); }

    virtual void Update(T data) {
        if (m_curState)
            m_curState->Update(data);
        if (!m_nextState)
            return;
        if (m_curState)
            m_curState->Release(data);
        // A change asked for during Release replaced the pending state.
        StatePtr entering = m_nextState;
        // A Release that withdrew the change leaves nothing to enter: the released state stays.
        if (!entering)
            return;
        entering->Enter(data);
        m_preState = m_curState;
        // The state pending now, after Enter returned: a change asked for in Enter wins unentered.
        // (One that withdrew the change leaves the entered state current.)
        m_curState = m_nextState ? m_nextState : entering;
        m_nextState.reset();
    }

    // The current state, or the pending one before the first step.
    StatePtr GetState() const { return m_curState ? m_curState : m_nextState; }
    StatePtr GetNextState() const { return m_nextState; }

protected:
    StatePtr m_curState;
    StatePtr m_nextState;
    StatePtr m_preState;
};

}  // namespace OrrinCommon
