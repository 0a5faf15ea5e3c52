#pragma once

#include <cstdint>
#include <vector>

#include "platform/Vector.h"

// What a transfer-shoes trip is for.
enum class eShoesUseType : int {
    None = 0,
    NPC = 1,
    Monster = 2,
    TransferDoor = 3,
    Task = 4,
    EnemyLines = 5,
    GoBoss = 6,
    AccrossCloudArrow = 7,
    WorldMap = 8,
    NewTrans = 9,
    OldBoss = 10,
    MapPos = 11,
};

// A route target: a map and a world position on it.
struct AutoTarget {
    AutoTarget() = default;
    AutoTarget(std::int32_t mapID, Engine::Vector3 position) : targetUUID(mapID), targetPos(position) {}
    std::int32_t targetUUID = 0;
    Engine::Vector3 targetPos{};
};

// Auto play's routing state, as far as the travel helpers and the map windows read it; auto play
// completes it.
class AutoRealize {
public:
    // The use type and id of the transfer-shoes trip in progress.
    inline static eShoesUseType m_useType = eShoesUseType::None;
    inline static std::int32_t m_useId = 0;
    inline static bool m_isWuHunTask = false;

    // The automatic route in progress: its remaining points and whether it runs.
    inline static std::vector<Engine::Vector3> m_path;
    inline static bool m_isFindWay = false;
    // The corner points of the leg being walked on the current map; empty without a route.
    inline static std::vector<Engine::Vector3> NavPath;
    // Auto fight is on, and the range it was switched with.
    inline static bool AutoFightState = false;
    // What auto fight attacks: 0 players and monsters, 1 players, 2 monsters.
    inline static int AutoFightType = 0;
    inline static float m_tourRange = 0;
    // The route's target, and whether auto fight starts on arrival.
    inline static AutoTarget m_target;
    inline static bool m_fightOnArrival = false;
    // Real seconds since start when the selected target last died.
    inline static float m_TargetDeathTime = 0;

    // Set while walking to a tapped mine: arrival starts digging.
    inline static bool DigMine = false;

    // Whether a route across maps is under way.
    inline static bool FindMapState = false;
    static bool AutoMoveState() { return m_isFindWay; }
    // Where auto play resumes its route after an interruption; auto play fills it in.
    static void FindNextWay() {}

    // The chase of a target out of reach: auto play walks up to it, within `distance` − 1.5, and
    // raises the retry; until auto play walks, the chase only records the reach.
    inline static std::int32_t m_attackDistance = 0;
    static void AutoAttackBySkill(std::int32_t distance) { m_attackDistance = distance; }

    // Ends any automatic route in progress.
    static void StopFindWay() {
        m_path.clear();
        NavPath.clear();
        m_isFindWay = false;
    }
    static void BeginAutoFight(bool bAuto, float ftourRang) {
        AutoFightState = bAuto;
        m_tourRange = ftourRang;
    }
    // Starts auto-walking to the target; the map windows draw NavPath.
    static void BeginFindWay(const AutoTarget& target) {
        m_target = target;
        m_path = {target.targetPos};
        m_fightOnArrival = false;
        m_isFindWay = true;
    }
    static void BeginFindWayAndReachTargetAutoFight(const AutoTarget& target) {
        BeginFindWay(target);
        m_fightOnArrival = true;
    }
};
