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

    // Whether a route across maps is under way.
    inline static bool FindMapState = false;
    static bool AutoMoveState() { return m_isFindWay; }
    // Whether auto fight is on.
    inline static bool m_isAutoFight = false;
    // Auto fight on or off; `from` says who asked.
    static void BeginAutoFight(bool on, int from) {
        (void)from;
        m_isAutoFight = on;
    }
    // Where auto play resumes its route after an interruption; auto play fills it in.
    static void FindNextWay() {}

    // The chase of a target out of reach: auto play walks up to it, within `distance` − 1.5, and
    // raises the retry; until auto play walks, the chase only records the reach.
    inline static std::int32_t m_attackDistance = 0;
    static void AutoAttackBySkill(std::int32_t distance) { m_attackDistance = distance; }

    // Ends any automatic route in progress.
    static void StopFindWay() {
        m_path.clear();
        m_isFindWay = false;
    }
};
