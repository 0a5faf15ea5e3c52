/*
 * Walks the main character's active skills and plays each named effect once through EffectManager,
 * with the effect class chosen by the skill's effect type.
 */
#include "app/InitSkillResource.h"

#include <string>

#include "core/DebugHelper.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/effects/DirEffect.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/TargetEffect.h"

void InitSkillResource::LoadResource() {
    // Set before the loop, so Init() answers true even when no skill names a resource. It is not
    // tested here: a second call plays everything again.
    m_bInit = true;
    for (Skill* skill : MainCharacterSkills::instance().GetSkills(SkillType::Actively)) {
        const SkillDef& info = skill->GetInfo();
        const std::string& res = info.m_skillres;
        if (res.empty())
            continue;
        switch (info.m_effectType) {
            case 1:
                EffectManager::instance().Play<TargetEffect>(res, 1.0f);
                break;
            case 2:
                EffectManager::instance().Play<DirEffect>(res, 1.0f);
                break;
            case 3:
            case 4:
            case 5:
                EffectManager::instance().Play<PosEffect>(res, 1.0f);
                break;
            default:
                // An unlisted type is logged only with debug errors on, and the loop goes on to
                // the next skill.
                if (DebugHelper::m_debugError)
                    DebugHelper::LogError(DebugTypeEnum::Skill, "Unexpected:    [InitSkillResource]");
                break;
        }
    }
}
