#pragma once

#include <string>
#include <string_view>

#include "core/FSMMachine.h"

// The unit state ids.
enum class CharacterStateType : int {
    IDLE_STATE = 0,
    FIGHT_IDLE_STATE = 1,
    DEAD_STATE = 2,
    MOVE_STATE = 3,
    PUSH_MOVE_STATE = 4,
    SKILL_STATE = 5,
    HIT_STATE = 6,
    GROW_STATE = 7,
    SHOW_IDLE_STATE = 8,
    Mine_STATE = 9,
    Mood_STATE = 10,
};

// The state's word as a drawn world view shows it under the unit; empty for standing and walking.
std::string_view ToString(CharacterStateType type);

// The base of every unit state: U is the unit class its machine drives.
template <class Type, class U>
class CharacterState : public OrrinCommon::IState<U*> {
public:
    virtual bool KindOf(Type type) const = 0;
    virtual Type GetType() const = 0;
    // True when KindOf answers for GetType() alone, so that a machine may keep the answer.
    virtual bool KindIsType() const { return false; }
    // An animation event of the unit's model.
    virtual void OnEvent(U* machine, const std::string& data) = 0;
    virtual bool IsCanMove() const = 0;
    virtual bool IsCanSkill() const = 0;
    // Plays the state's animation again on a newly bound model.
    virtual void ResetAnimat(U* data) = 0;
};
