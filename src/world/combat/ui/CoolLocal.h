#pragma once

#include <cstdint>

// The cooldown record of one skill placed on the skill bar; it outlives the bar so that a rebuilt
// bar continues the cooldowns still running. The skill bar fills in the rest of it.
class CoolLocal {
public:
    CoolLocal(std::int32_t skillid, float /*usetime*/) : LocalSkillID(skillid) {}

    std::int32_t LocalSkillID = 0;
};
