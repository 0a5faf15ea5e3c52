#pragma once

#include <cstdint>

#include "platform/Quaternion.h"
#include "platform/Vector.h"

// Class-level defaults that the units, the camera and combat read, and the bits of the server's
// unit-state word.
class GameDefaultSet {
public:
    // From the followed unit to the follow camera.
    inline static Engine::Vector3 s_cameraDir{1, 1, -1};
    // Other units' movement is replayed this many milliseconds behind the server clock.
    inline static std::int64_t s_delayTime = 300;
    inline static float s_moveDelayTime = 0.6f;
    inline static std::int32_t s_skillSlotNumber = 9;

    static constexpr std::int32_t PARALYSIS_STATE = 2;
    static constexpr std::int32_t VIP_STATE = 8;
    static constexpr std::int32_t POISON_STATE = 16;
    static constexpr std::int32_t TEAMLEADER_STATE = 32;
    static constexpr std::int32_t ATTACK_COLORCHANGE_STATE = 64;
    static constexpr std::int32_t DEAD_STATE = 128;
    static constexpr std::int32_t INVISIBLE_STATE = 256;
    static constexpr std::int32_t PK_STATE = 1024;
    static constexpr std::int32_t SHIELD_STATE = 2048;
    static constexpr std::int32_t SKILL_CRAZY = 8192;

    // Set when the follow camera is made: the yaw of s_cameraDir on the ground minus 90 degrees.
    inline static float s_cameraAngle = 0;
    inline static Engine::Quaternion s_controlKeyRotoation{};
};
