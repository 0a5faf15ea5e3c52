#pragma once

#include <cstdint>
#include <memory>
#include <utility>

template <class Type, class U>
class CharacterState;
enum class CharacterStateType : int;
class MessageCharacterController;

// One entry of a server-driven unit's queue of pending states: the state and the server time in
// milliseconds from which it is due.
class ActionNode {
public:
    using State = CharacterState<CharacterStateType, MessageCharacterController>;

    ActionNode() = default;
    ActionNode(std::shared_ptr<State> state, std::int64_t time) : m_state(std::move(state)), m_time(time) {}

    std::shared_ptr<State> m_state;
    std::int64_t m_time = 0;
};
