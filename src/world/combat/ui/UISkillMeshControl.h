#pragma once

#include "world/combat/MainCharacterSkills.h"

// The skill window's page switch; the window completes it.
class UISkillMeshControl {
public:
    // The page the window shows, kept across openings.
    inline static SkillType m_currentSelect = SkillType::Actively;
};
