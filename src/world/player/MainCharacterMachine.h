#pragma once

#include <string>

#include "core/FSMMachine.h"
#include "world/units/CharacterState.h"

class MainCharacterController;
using MainCharacterState = CharacterState<CharacterStateType, MainCharacterController>;

// The player's own state machine: it starts with Idle pending, so a new unit reads as idle before
// its first fixed step.
class MainCharacterMachine : public OrrinCommon::FSMMachine<MainCharacterController*, MainCharacterState> {
public:
    MainCharacterMachine();
    // Hands an animation event to the current state; with none yet the event is dropped.
    void OnEvent(MainCharacterController* controll, const std::string& data);

    // Whether the current state (or the pending one before the first step) is of that type.
    bool IsState(CharacterStateType type) const {
        const StatePtr s = GetState();
        return s && s->KindOf(type);
    }
    bool IsNextState(CharacterStateType type) const {
        const StatePtr s = GetNextState();
        return s && s->KindOf(type);
    }
    StatePtr GetCurrentState() const { return m_curState; }
    StatePtr GetPreState() const { return m_preState; }
};
