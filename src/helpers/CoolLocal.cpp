/*
 * Fills a skill's cooldown record from its config row; an unknown id keeps the defaults.
 */
#include "helpers/CoolLocal.h"

#include "config/SkillDefManager.h"

CoolLocal::CoolLocal(std::int32_t skillid, float /*usetime*/) : LocalSkillID(skillid) {
    const SkillDef* row = SkillDefManagerInstance::instance().GetDataByID(skillid);
    if (!row)
        return;
    SkillIcon = row->m_icon;
    SkillName = row->m_name;
    // A stored 1500 becomes 1.5, and 0 becomes 1.
    m_animationCD = row->m_animatingCD != 0 ? static_cast<float>(row->m_animatingCD) * 0.001f : 1.0f;
    SkillType = row->m_type;
}
