#include "world/combat/MainCharacterSkills.h"

#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "world/player/PlayerData.h"

void Skill::UseSucceed(float attackSpeedPer) {
    const float ms = m_info.m_cd != 0 ? static_cast<float>(m_info.m_cd) : 1000.0f;
    std::weak_ptr<Skill*> self = m_self;
    m_time = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (auto alive = self.lock())
                (*alive)->m_time.reset();
        },
        ms / 1000.0f * attackSpeedPer);
}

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
