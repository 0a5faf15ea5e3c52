#pragma once

#include <cstdint>
#include <vector>

#include "platform/Vector.h"

// What a transfer-shoes trip is for.
enum class eShoesUseType : int { None = 0, NPC = 1 };

// Auto play's routing state, as far as the travel helpers read it; auto play completes it.
class AutoRealize {
public:
    // The use type and id of the transfer-shoes trip in progress.
    inline static eShoesUseType m_useType = eShoesUseType::None;
    inline static std::int32_t m_useId = 0;

    // The automatic route in progress: its remaining points and whether it runs.
    inline static std::vector<Engine::Vector3> m_path;
    inline static bool m_isFindWay = false;
    // Real seconds since start when the selected target last died.
    inline static float m_TargetDeathTime = 0;

    // True while auto fight is on.
    inline static bool AutoFightState = false;
    // Set while walking to a tapped mine: arrival starts digging.
    inline static bool DigMine = false;

    // A route target: a map and a position on it.
    struct AutoTarget {
        std::int32_t targetUUID = 0;
        Engine::Vector3 targetPos;
    };
    // Starts walking to a target; the walk itself belongs to auto play.
    static void BeginFindWay(const AutoTarget& target) {
        m_path = {target.targetPos};
        m_isFindWay = true;
    }

    // Ends any automatic route in progress.
    static void StopFindWay() {
        m_path.clear();
        m_isFindWay = false;
    }
};
