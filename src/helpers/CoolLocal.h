#pragma once

#include <cstdint>
#include <string>

#include "core/Timer.h"

// The cooldown record of one skill placed on the skill bar. The records live in
// GameHelpers::coolLocal for the whole run, so that a bar rebuilt after a slot change continues the
// cooldowns still running.
class CoolLocal {
public:
    // `usetime` is not used: the stopwatch starts now.
    explicit CoolLocal(std::int32_t skillid, float usetime = 0);

    std::int32_t LocalSkillID = 0;
    std::string SkillIcon;
    std::string SkillName;
    // Since the record was made, restarted at every use of the skill.
    TimeCounter LocalUseTime;
    // Seconds of the public cooldown this skill imposes on the other slots.
    float m_animationCD = 0;
    // The row's skill kind.
    std::int32_t SkillType = 0;
};
