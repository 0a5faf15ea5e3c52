#pragma once

#include <cstdint>
#include <string>

#include "world/units/GameCharacterInfo.h"

// A player's information record. Only what the tables and the shared helpers read is here so
// far; the world units subsystem completes it.
class GamePlayerInfo : public GameCharacterInfo {
public:
    // A PK_Model value.
    std::int32_t m_pkState = 0;
    // The role id.
    std::int64_t m_ID = 0;
    std::string m_name;
    std::int32_t m_vipLevel = 0;
    // The player stands in a safe area of the map.
    bool m_bInSafeArea = false;
    // The id of the player's current wing row; 0 when none.
    std::int32_t m_wings = 0;
};
