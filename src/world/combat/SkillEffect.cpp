/*
 * Picks one of three effect group classes from the effect type of a skill's row and starts it at a
 * place derived from the caster or the target. The row supplies the resource names, distance and
 * move speed. Each case records whether the effect manager delivered a group, so one log line at
 * the end covers every failure.
 */
#include "world/combat/SkillEffect.h"

#include <string>

#include "config/SkillDefManager.h"
#include "core/DebugHelper.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "world/combat/effects/EffectBase.h"
#include "world/combat/effects/EffectManager.h"

namespace {

void LogInfo(const std::string& text) {
    // Silent unless the debug flag is on, so a missing effect leaves no trace in normal play.
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::OtherLog, text);
}

}  // namespace

void SkillEffect::Play(Engine::SceneObject* go, std::int32_t useId, Engine::SceneObject* target,
                       bool isCast) {
    if (!go)
        return;
    const SkillDef* sd = SkillDefManagerInstance::instance().GetDataByID(useId);
    if (!sd) {
        LogInfo("技能ID" + std::to_string(useId) + "不存在");
        return;
    }
    // These effects always play at normal speed. The row is shared by every caster of the skill,
    // so the speed is not written back into it.
    constexpr float speed = 1.0f;
    EffectManager& effects = EffectManager::instance();
    std::string name;
    bool played = false;
    switch (sd->m_effectType) {
        case 0: {
            name = isCast ? sd->m_casterRes : sd->m_recipientRes;
            if (auto* group = effects.Play<EffectGroup1>(name, speed)) {
                group->Action(go, false);
                played = true;
            }
            break;
        }
        case 1: {
            name = sd->m_casterRes;
            if (auto* group = effects.Play<EffectGroup2>(name, speed)) {
                group->Action(go, static_cast<float>(sd->m_distance), false);
                played = true;
            }
            break;
        }
        case 2: {
            name = sd->m_casterRes;
            if (auto* group = effects.Play<EffectGroup3>(name, speed)) {
                const Engine::Transform* t = go->transform();
                // The end point lies straight ahead of the caster: from (0, 0, 0) facing (0, 0, 1)
                // with a distance of 5 it is (0, 0, 5).
                group->Action(go, t->position() + t->forward() * static_cast<float>(sd->m_distance),
                              sd->m_moveSpeed, false);
                played = true;
            }
            break;
        }
        case 3: {
            // Checked before the effect is requested, so no group is started without a
            // destination.
            if (!target) {
                LogInfo("技能ID" + std::to_string(useId) + "选择的目标为NULL");
                return;
            }
            name = sd->m_casterRes;
            if (auto* group = effects.Play<EffectGroup3>(name, speed)) {
                group->Action(go, target->transform()->localPosition(), sd->m_moveSpeed, false);
                played = true;
            }
            break;
        }
        default:
            // An effect type outside 0 to 3 leaves without a log line.
            return;
    }
    if (!played)
        LogInfo("技能ID" + std::to_string(useId) + " 效果名是" + name);
}
