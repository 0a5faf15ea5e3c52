#include "world/combat/MainCharacterSkills.h"

#include "helpers/GameHelpers.h"
#include "world/player/PlayerData.h"

std::vector<Skill*> MainCharacterSkills::GetSkills(SkillType type) {
    std::vector<Skill*> skills;
    for (auto& [id, skill] : Myskills)
        if ((type == SkillType::Actively) != skill.IsPassivitySkill())
            skills.push_back(&skill);
    return skills;
}

bool MainCharacterSkills::CanUseSkillBookOrLevelUp() const {
    for (const SkillUpgrade& skill : m_upgrades) {
        if (skill.m_atMax)
            continue;
        if (skill.m_proficiencyFull || (GameHelpers::level() >= skill.m_needLevel && BagCovers(skill.m_cost)))
            return true;
        if (skill.m_bookItemId != 0 &&
            GameHelpers::playerData().m_items.GetPackageIDItemNum(skill.m_bookItemId) > 0)
            return true;
    }
    return false;
}
