#pragma once

#include <cstdint>
#include <string>

#include "platform/Vector.h"
#include "world/units/GameUnitBaseInfo.h"

// A character unit's information record (players, monsters, NPCs). Only what the shared helpers
// and the tables read is here so far; the world units subsystem completes it.
class GameCharacterInfo : public GameUnitBaseInfo {
public:
    std::int32_t m_career = 0;  // 1 warrior, 2 mage, 3 taoist
    std::int32_t m_sex = 0;
    std::int32_t m_level = 0;
    // Server seconds of the role's creation.
    std::int64_t m_createTime = 0;
    // World position.
    Engine::Vector3 m_pos{};
    std::int32_t m_totalGold = 0;
    std::int32_t m_fightIngcapacity = 0;
    // The guild name; empty without a guild.
    std::string m_leagueName;
    // Move speed in world units per second.
    float m_speed = 0;
    // The model the unit is shown with.
    std::string m_modelName;
};
