#pragma once

#include <cstdint>

// A player's information record. Only what the tables read is here so far; the world units
// subsystem completes it.
class GamePlayerInfo {
public:
    virtual ~GamePlayerInfo() = default;

    std::int32_t m_career = 0;  // 1 warrior, 2 mage, 3 taoist
    std::int32_t m_sex = 0;
    std::int32_t m_level = 0;
    // A PK_Model value.
    std::int32_t m_pkState = 0;
    // Server seconds of the role's creation.
    std::int64_t m_createTime = 0;
};
