#pragma once

#include <cstdint>

#include "core/Timer.h"
#include "platform/Vector.h"

class MessageCharacterController;

// Where a path step puts a unit; overwritten by every call.
class CharacterMoveData {
public:
    Engine::Vector3 m_pos{};
    Engine::Vector3 m_dir{};
};

// A server-driven unit's walk: only the latest announced end point is kept, and each step moves
// the unit straight toward it at the unit's speed over the game time since the last step.
class CharacterMovePath {
public:
    void AddNode(Engine::Vector3 vStart, Engine::Vector3 vEnd, std::int64_t tStart, std::int64_t tEnd,
                 bool isCrackTime);
    void StartTimeCount() { m_counter.ResetCounter(); }
    // The next position and direction; none leaves the unit where it is this step.
    const CharacterMoveData* GetPos(MessageCharacterController* unit);
    const CharacterMoveData& GetLastPos(MessageCharacterController* unit);

    TimeCounter m_counter;
    Engine::Vector3 m_target{};
    CharacterMoveData m_data;
};
