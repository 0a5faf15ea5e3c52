/*
 * Plays one skill cast of the player from start to end. Enter starts the caster effect, the
 * animation and the length timer and reports the cast to the server; animation events then launch
 * the skill's effect and let its results be shown. Update leaves for fight idle once m_isOver is
 * set, and Release puts the animator back. The time taken once in Enter goes into the message, the
 * Use entry and the Show calls, so they all speak of the same cast. A dash begun by SetMovePos
 * runs beside this on its own clock.
 */
#include "world/player/MainCharacterSkillState.h"

#include <algorithm>
#include <cmath>

#include "core/ServerClock.h"
#include "core/TimeTaskManager.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "world/combat/MainCharacterBuffs.h"
#include "world/combat/SkillUseCheckManager.h"
#include "world/combat/effects/DirEffect.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/combat/effects/TargetEffect.h"
#include "world/player/MainCharacterController.h"
#include "world/player/Wing.h"
#include "world/units/CharacterBase.h"
#include "world/units/CharacterManager.h"

MainCharacterSkillState::MainCharacterSkillState(const SkillDef& skill, std::int64_t targetID,
                                                 std::optional<SkillDef> tempskill, bool usetemp) {
    // With a target, the substitute is what gets played and the skill asked for is kept aside for
    // the report: skill 10 with substitute 20 plays 20 and reports 10. The buff is removed only
    // when this swap happens.
    if (targetID != 0 && usetemp && tempskill) {
        m_sd = *tempskill;
        m_tempsd = skill;
        m_useTemp = true;
        MainCharacterBuffs::instance().Remove(kSubstituteBuff);
    } else {
        m_sd = skill;
        m_tempsd = std::move(tempskill);
        m_useTemp = usetemp;
    }
    m_targetID = targetID;
}

void MainCharacterSkillState::Enter(MainCharacterController* data) {
    GamePlayerInfo& info = data->Info();
    if (!m_sd.m_casterRes.empty()) {
        if (auto* effect = EffectManager::instance().Play<ParticleSystemBase>(m_sd.m_casterRes, 1)) {
            PlayerMeshControl* mesh = data->MeshController();
            Engine::SceneObject* bone = mesh ? mesh->m_weaponBone.Get() : nullptr;
            // The effect sits on the weapon bone only if the skill asks for it and the model has
            // one, otherwise on the unit.
            effect->LockMesh(m_sd.m_casterEffectPos == 1 && bone ? bone : data->sceneObject());
            effect->AutoRemoveByLoopOnce();
        }
    }
    // The table holds milliseconds: 800 with a factor of 0.5 gives 0.4 s. A zero entry counts as
    // one second before the factor.
    const float base = m_sd.m_animatingCD != 0 ? static_cast<float>(m_sd.m_animatingCD) * 0.001f : 1.0f;
    // A table or factor that gives no positive length still ends the cast, at the next step.
    const float length = std::max(base * info.m_attackSpeedPer, 0.001f);
    // The state must be owned by a shared_ptr when it is entered; otherwise this pointer is empty
    // and the timer cannot end the cast. A state dropped early is not kept alive by its timer.
    std::weak_ptr<MainCharacterSkillState> self = weak_from_this();
    TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (auto state = self.lock())
                state->TimeUp();
        },
        length);
    data->Face(data->transform()->position() + info.m_dir);
    data->SetBodyAndWing("skill", true);
    data->SetAnimator("skillType", m_sd.m_animationID);
    data->SetSpeed(info.m_animationSpeed);
    if (Wing* wing = data->m_wing.Get()) {
        wing->SetAnimator("skillType", m_sd.m_animationID);
        wing->SetSpeed(info.m_animationSpeed);
    }
    // SetMovePos records no start, so a dash is measured from where the unit stood on entry.
    m_startPos = data->transform()->position();
    // m_useTemp can be set without a swap having been made, so the target and the kept skill are
    // tested again; if either is missing, the played skill is reported.
    m_skillMessage.set_skill_id(m_useTemp && m_targetID != 0 && m_tempsd ? m_tempsd->m_id : m_sd.m_id);
    m_skillMessage.set_targetid(m_targetID);
    m_skillTime = ServerClock::Delayed();
    m_skillMessage.set_time(m_skillTime);
    MapServer::instance().Send(&m_skillMessage, ProtoNetWorkMessage::GameCode::cmd_c2gs_use_skill);
    // Filed under the played skill's id, even when the message carries the other one; the Show
    // calls have to use the same id and time.
    if (m_targetID != 0)
        SkillUseCheckManager::instance().Use(info.m_ID, m_sd.m_id, m_skillTime);
}

void MainCharacterSkillState::Update(MainCharacterController* data) {
    // There is no return here, so a dash still takes its step in the update that ends the cast.
    if (m_isOver)
        data->FightIdle();
    if (!m_isMove)
        return;
    // The dash starts fast and slows down: after a quarter of kDashTime the root gives 0.5, half
    // the way.
    const float t =
        std::clamp(std::sqrt(std::max(0.0f, m_timeCounter.GetPassTime()) / kDashTime), 0.0f, 1.0f);
    // The target takes the unit's present height, whatever height SetMovePos was given.
    m_moveTarget.y = data->transform()->position().y;
    const Engine::Vector3 p = Engine::Vector3::Lerp(m_startPos, m_moveTarget, t);
    data->Info().m_pos = p;
    data->Face(m_moveTarget);
    data->transform()->set_position(p);
    // Tested after the position is written, so the last step lands on the target before the dash
    // stops.
    if (t >= 1)
        m_isMove = false;
}

// Writes fixed values, so running it on EnterFightIdle and again in Release does no harm. Without
// the speed reset, later animations would keep the cast's pace.
void MainCharacterSkillState::AnimationOff(MainCharacterController* data) {
    data->SetBodyAndWing("skill", false);
    data->SetAnimator("skillType", 0);
    data->SetSpeed(1);
    if (Wing* wing = data->m_wing.Get()) {
        wing->SetAnimator("skillType", 0);
        wing->SetSpeed(1);
    }
}

void MainCharacterSkillState::Release(MainCharacterController* data) {
    AnimationOff(data);
    // A targeted cast left before its hit frame still lets the server's effects be shown.
    if (!m_isCast && m_targetID != 0)
        SkillUseCheckManager::instance().Show(data->Info().m_ID, m_sd.m_id, m_skillTime);
}

void MainCharacterSkillState::OnEvent(MainCharacterController* controller, const std::string& data) {
    // Names are matched as parts of the event text, and one text may match several of these tests.
    // This one stops only the animation; the state itself stays until Update leaves it.
    if (data.find("EnterFightIdle") != std::string::npos)
        AnimationOff(controller);
    if (data.find("SkillCast") != std::string::npos) {
        Effect(controller);
        m_isCast = true;
    }
    if (data.find("Hit") != std::string::npos) {
        m_isCast = true;
        // Type 1 is not shown from here: its effect is handed the skill id, caster and time in
        // Effect instead. As m_isCast is set all the same, Release does not show it either.
        if (m_sd.m_effectType != 1)
            SkillUseCheckManager::instance().Show(controller->Info().m_ID, m_sd.m_id, m_skillTime);
    }
}

void MainCharacterSkillState::ResetAnimat(MainCharacterController* data) {
    data->SetBodyAndWing("skill", true);
    data->SetAnimator("skillType", m_sd.m_animationID);
    data->SetSpeed(data->Info().m_animationSpeed);
}

void MainCharacterSkillState::SetMovePos(Engine::Vector3 v) {
    m_isMove = true;
    m_moveTarget = v;
    m_timeCounter = TimeCounter();
}

void MainCharacterSkillState::Effect(MainCharacterController* controller) {
    const GamePlayerInfo& info = controller->Info();
    AudioPlayHelper::PlaySFX(GameHelpers::GetSkillSoundID(m_sd.m_id, info.m_sex));
    // The sound has been started by now, so a skill without an effect resource is still heard.
    if (m_sd.m_skillres.empty())
        return;
    EffectManager& effects = EffectManager::instance();
    const Engine::Vector3 own = controller->transform()->position();
    PlayerMeshControl* mesh = controller->MeshController();
    Engine::SceneObject* bone = mesh ? mesh->m_weaponBone.Get() : nullptr;
    // A model without a weapon bone launches from the unit itself.
    const Engine::Vector3 weapon = bone ? bone->transform()->position() : own;
    constexpr float kLifeTime = 4.0f;
    switch (m_sd.m_effectType) {
        case 1:
            if (auto* effect = effects.Play<TargetEffect>(m_sd.m_skillres, 1)) {
                effect->m_skillID = m_sd.m_id;
                effect->Init(weapon, m_targetID, m_sd.m_moveSpeed, info.m_ID, m_skillTime);
            }
            break;
        case 2:
            // The direction is flattened to fly level, and only career 2 launches from the weapon.
            if (auto* effect = effects.Play<DirEffect>(m_sd.m_skillres, 1))
                effect->Init(info.m_career == 2 ? weapon : own, {info.m_dir.x, 0, info.m_dir.z},
                             m_sd.m_moveSpeed, kLifeTime);
            break;
        case 3: {
            // The target is looked up at the cast frame, not on entry; if it is gone by then, no
            // effect appears.
            CharacterBase* target = CharacterManager::instance().GetCharacter(m_targetID);
            if (!target)
                break;
            if (auto* effect = effects.Play<PosEffect>(m_sd.m_skillres, 1)) {
                effect->Init(target->transform()->position(), {}, 0, kLifeTime);
                if (m_sd.m_skillres == "ds_sszjs")
                    effect->transform()->set_rotation(Engine::Quaternion::Identity());
            }
            break;
        }
        case 4:
            // The direction is fixed, so the effect does not turn with the unit's heading, and
            // with speed 0 it stays where it was cast.
            if (auto* effect = effects.Play<PosEffect>(m_sd.m_skillres, 1))
                effect->Init(own, {0, 0, 1}, 0, kLifeTime);
            break;
        default:
            break;
    }
}
