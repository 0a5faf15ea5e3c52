#include "world/combat/MainCharacterSkills.h"

std::vector<Skill*> MainCharacterSkills::GetSkills(SkillType type) {
    std::vector<Skill*> skills;
    for (auto& [id, skill] : Myskills)
        if ((type == SkillType::Actively) != skill.IsPassivitySkill())
            skills.push_back(&skill);
    return skills;
}
