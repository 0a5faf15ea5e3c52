/*
 * Drives the animation, facing, sounds, effects and scripted movement of units through state
 * objects. Enter raises animator flags and starts timers or path clocks, Update moves the unit or
 * picks the next state, and Release lowers the flags again. Timers do not switch states
 * themselves: they set m_isOver, which a later Update reads. Animation events reach OnEvent as
 * strings and end hits, cast skills or stop a death slide. States with nothing to step let the
 * unit's machine wait, so whatever ends such a wait has to wake the unit.
 */
#include "world/units/OtherStates.h"

#include <algorithm>
#include <cmath>

#include "config/SkillDefManager.h"
#include "core/GameGlobalData.h"
#include "core/ServerClock.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "platform/Collider.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "world/combat/SkillUseCheckManager.h"
#include "world/combat/effects/DirEffect.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/TargetEffect.h"
#include "world/player/MainCharacter.h"
#include "world/player/Wing.h"
#include "world/scene/SceneEventManager.h"
#include "world/units/CharacterManager.h"
#include "world/units/NPCBase.h"
#include "world/units/UIObjectBind.h"

namespace {

// Runs f only if the unit has a wing, so callers need no check of their own.
template <class F>
void OnWing(MessageCharacterController* unit, F f) {
    if (Wing* wing = unit->m_wing.Get())
        f(*wing);
}

bool UnitHasParameter(MessageCharacterController* unit, const std::string& name) {
    return GameHelpers::HasParameter(unit->MeshController(), name);
}

// Takes a point to look at, not a direction. Height is dropped so that a target above or below
// does not tilt the unit, and a target at practically the same spot leaves the rotation as it is,
// since no direction can be taken from it.
void Face(MessageCharacterController* unit, Engine::Vector3 target) {
    Engine::Vector3 d = target - unit->transform()->position();
    d.y = 0;
    if (d.magnitude() > 1e-5f)
        unit->transform()->set_rotation(Engine::Quaternion::LookRotation(d));
}

// A frame timer that only marks its state as over: a state already left is untouched.
template <class S>
TimeTaskManager::TaskPtr TimeUpAfter(const std::shared_ptr<S>& state, float seconds) {
    // The task holds the state weakly, so a pending timer does not keep it alive.
    std::weak_ptr<S> weak = state;
    return TimeTaskManager::instance().AddTask(
        [weak](const std::any&) {
            if (auto s = weak.lock())
                s->m_isOver = true;
        },
        seconds);
}

eObjectType UnitKind(MessageCharacterController* unit) {
    return unit->Info().m_objType;
}

// Compares ids rather than pointers. The stored selection is emptied before the event goes out, so
// a listener that reads it back already finds none.
void DropSelectionIf(MessageCharacterController* unit) {
    if (!GameGlobalData::HasInstance())
        return;
    MessageCharacterController* selected = GameGlobalData::instance().m_seleteChatacter().Get();
    if (selected && selected->Info().m_ID == unit->Info().m_ID) {
        GameGlobalData::instance().set_m_seleteChatacter({});
        SEM::instance().OnEvent(Scene::SceneEventEnum::SeleteCharacterChange,
                                Engine::Ref<MessageCharacterController>());
    }
}

}  // namespace

// Sets the flag on the body and on the wing, if there is one, so that the two stay in step.
void SetUnitBool(MessageCharacterController* unit, const std::string& name, bool b) {
    unit->SetAnimator(name, b);
    OnWing(unit, [&](Wing& w) { w.SetAnimator(name, b); });
}

// Idle.

void OtherIdleState::Reuse() {
    // Left set from an earlier standing, the flag would send the unit into its mood on the first
    // Update.
    m_isOver = false;
    m_moodTimer.Cancel();
}

// A model without the parameter ignores its setting: the wing and the release set it without asking
// first, which spares a crowd's stops and starts two of the animator's look-ups.
void OtherIdleState::Enter(MessageCharacterController* unit) {
    if (UnitHasParameter(unit, "idle")) {
        unit->SetAnimator("idle", true);
        OnWing(unit, [](Wing& w) { w.SetAnimator("idle", true); });
    }
    if (unit->MoodsWhileStanding()) {
        // The timer learns whom to wake before it starts; when its 10 s are up, the woken unit's
        // Update sees m_isOver and moves on to the mood.
        m_moodTimer.WakeOnEnd(unit);
        m_moodTimer.Start(&m_isOver, 10.0f);
    }
    if (!m_isOver)
        unit->m_machine.WaitFromEntry();
}

// Only the mood timer (an NPC's) ends a standing: until then the unit waits.
void OtherIdleState::Update(MessageCharacterController* unit) {
    if (m_isOver)
        unit->NextState(std::make_shared<OtherMoodState>());
    else
        unit->m_machine.Wait();
}

void OtherIdleState::Release(MessageCharacterController* unit) {
    // The timer was given the address of m_isOver, so it must not run on once the state is left.
    m_moodTimer.Cancel();
    unit->SetAnimator("idle", false);
    OnWing(unit, [](Wing& w) { w.SetAnimator("idle", false); });
}

// Fight idle.

OtherFightIdleState::OtherFightIdleState() {
    m_timer.Start(&m_isOver, 3.0f);
}

void OtherFightIdleState::Reuse() {
    m_isOver = false;
    m_timer.Start(&m_isOver, 3.0f);
}

// The timer runs from the state's start (or reuse), before the unit is known: it wakes the unit
// from the entry on; one ended before it leaves the flag set, which the entry's step reads.
void OtherFightIdleState::Enter(MessageCharacterController* unit) {
    m_timer.WakeOnEnd(unit);
    if (!m_isOver)
        unit->m_machine.WaitFromEntry();
}

void OtherFightIdleState::Update(MessageCharacterController* unit) {
    if (!m_isOver)
        unit->m_machine.Wait();
    else if (!unit->IsNextState(CharacterStateType::SKILL_STATE) &&
             !unit->IsNextState(CharacterStateType::DEAD_STATE))
        unit->Idle();
}

// Mood.

void OtherMoodState::Enter(MessageCharacterController* unit) {
    if (!UnitHasParameter(unit, "mood"))
        return;
    unit->SetAnimator("mood", true);
    PlayerMeshControl* mesh = unit->MeshController();
    // Without a mesh or animator the length counts as 0, and the floor below applies.
    const Engine::Animator* animator = mesh ? mesh->animator.Get() : nullptr;
    const float length = animator ? animator->GetCurrentStateLength(0) : 0;
    // A zero length would end at once and spin idle and mood every frame: wait a frame at least.
    TimeUpAfter(shared_from_this(), std::max(length, 0.001f));
}

void OtherMoodState::Update(MessageCharacterController* unit) {
    if (m_isOver)
        unit->NextState(std::make_shared<OtherIdleState>());
}

void OtherMoodState::Release(MessageCharacterController* unit) {
    if (UnitHasParameter(unit, "mood"))
        unit->SetAnimator("mood", false);
}

// Hit.

void OtherHitState::Enter(MessageCharacterController* unit) {
    SetUnitBool(unit, "hit", true);
    // The caster may no longer exist; the unit then keeps its direction.
    if (CharacterBase* caster = CharacterManager::instance().GetCharacter(m_casterID))
        Face(unit, caster->Info().m_pos);
    const eObjectType kind = UnitKind(unit);
    // These kinds bring their own hit sound, where id 0 means silence. The others get one chosen
    // by state and sex.
    if (kind == eObjectType::NTYPE_MONSTER || kind == eObjectType::NTYPE_PET ||
        kind == eObjectType::NTYPE_CARRIAGE) {
        if (unit->Info().m_hitMusicID != 0)
            AudioPlayHelper::PlaySFX(unit->Info().m_hitMusicID);
    } else {
        AudioPlayHelper::PlaySFX(GameHelpers::GetStateSoundID(
            static_cast<std::int32_t>(CharacterStateType::HIT_STATE), unit->Info().m_sex));
    }
    // No timer runs here: the HitOver event ends the hit.
    unit->m_machine.WaitFromEntry();
}

void OtherHitState::OnEvent(MessageCharacterController* unit, const std::string& data) {
    if (data != "HitOver")
        return;
    // Lowering the flag here as well as in Release ends the hit pose whether or not Idle has
    // already left this state.
    unit->Idle();
    SetUnitBool(unit, "hit", false);
}

void OtherHitState::Release(MessageCharacterController* unit) {
    SetUnitBool(unit, "hit", false);
}

void OtherHitState::ResetAnimat(MessageCharacterController* unit) {
    unit->SetAnimator("hit", true);
}

// Grow, show idle, mine.

void OtherGrowState::Enter(MessageCharacterController* unit) {
    SetUnitBool(unit, "grow", true);
    unit->m_machine.WaitFromEntry();
}

void OtherGrowState::Release(MessageCharacterController* unit) {
    SetUnitBool(unit, "grow", false);
}

void OtherShowIdleState::Enter(MessageCharacterController* unit) {
    unit->SetAnimator("show", true);
    // The wing just idles while the body plays its show animation.
    OnWing(unit, [](Wing& w) { w.SetAnimator("idle", true); });
}

void OtherShowIdleState::Update(MessageCharacterController* unit) {
    if (!unit->IsNextState(CharacterStateType::SKILL_STATE) &&
        !unit->IsNextState(CharacterStateType::DEAD_STATE))
        unit->ShowIdle();
}

void OtherMineState::Enter(MessageCharacterController* unit) {
    // The handle may be empty; the unit then mines in the direction it already faces.
    if (MessageCharacterController* mine = npc.Get())
        Face(unit, mine->transform()->position());
    unit->SetAnimator("wakuang", true);
    unit->m_machine.WaitFromEntry();
}

void OtherMineState::Release(MessageCharacterController* unit) {
    unit->SetAnimator("wakuang", false);
}

// Move.

void OtherMoveState::Enter(MessageCharacterController* unit) {
    // Monsters move by the animator flag; other kinds start the move animation directly.
    if (UnitKind(unit) == eObjectType::NTYPE_MONSTER)
        unit->SetAnimator("move", true);
    else
        unit->Play("move", 0, 0);
    OnWing(unit, [](Wing& w) { w.SetAnimator("move", true); });
    m_path.StartTimeCount();
}

void OtherMoveState::Update(MessageCharacterController* unit) {
    if (m_stop)
        return;
    const CharacterMoveData* p = m_path.GetPos(unit);
    if (!p)
        return;
    Engine::Vector3 pos = p->m_pos;
    // The path decides only x and z; the unit keeps its own height.
    pos.y = unit->transform()->position().y;
    unit->StepInfo().m_pos = pos;
    unit->transform()->set_position(pos);
    // Face wants a point, so the direction is added to the position: at (3, 0, 4) with direction
    // (0, 0, 1) it looks at (3, 0, 5), which is straight along z.
    Face(unit, p->m_pos + p->m_dir);
}

void OtherMoveState::Release(MessageCharacterController* unit) {
    SetUnitBool(unit, "move", false);
    // Death, a hit or a push takes over from where the unit stands; a jump to the path's end would
    // show as a jerk just before it.
    if (unit->IsNextState(CharacterStateType::DEAD_STATE) ||
        unit->IsNextState(CharacterStateType::HIT_STATE) ||
        unit->IsNextState(CharacterStateType::PUSH_MOVE_STATE))
        return;
    const CharacterMoveData& last = m_path.GetLastPos(unit);
    Engine::Vector3 flat = unit->transform()->position();
    flat.y = 0;
    // Small gaps are left alone to avoid a visible snap. With the path's end at height 0, a unit
    // 0.8 short of it stays, while one 3 short is put on the end and turned to its last direction.
    if (Engine::Vector3::Distance(flat, last.m_pos) <= 1)
        return;
    Engine::Vector3 pos = last.m_pos;
    pos.y = unit->transform()->position().y;
    unit->transform()->set_position(pos);
    unit->Info().m_pos = pos;
    unit->Info().m_dir = last.m_dir;
    Face(unit, pos + last.m_dir);
}

void OtherMoveState::ResetAnimat(MessageCharacterController* unit) {
    if (UnitKind(unit) == eObjectType::NTYPE_PLAYER)
        unit->Play("move", 0, 0);
    else
        unit->SetAnimator("move", true);
    OnWing(unit, [](Wing& w) { w.SetAnimator("move", true); });
}

// Push move.

void OtherPushMove::Enter(MessageCharacterController* unit) {
    m_count.ResetCounter();
    m_startPos = unit->Info().m_pos;
    // The target takes the unit's height, so the push is level.
    m_targetPos.y = unit->Info().m_pos.y;
    SetUnitBool(unit, "hit", true);
}

void OtherPushMove::Update(MessageCharacterController* unit) {
    // The root makes the push start fast and slow down over 0.4 s: after 0.1 s it is at sqrt(0.25)
    // = 0.5 of the way, after 0.4 s at the target. A negative time counts as 0, which keeps the
    // root valid, and the clamp holds the unit at the target afterwards.
    const float s = std::clamp(std::sqrt(std::max(0.0f, m_count.GetPassTime()) / 0.4f), 0.0f, 1.0f);
    const Engine::Vector3 pos = Engine::Vector3::Lerp(m_startPos, m_targetPos, s);
    unit->Info().m_pos = pos;
    unit->transform()->set_position(pos);
    // Looking back at the start makes the unit slide backwards. On the start itself Face changes
    // nothing.
    Face(unit, m_startPos);
}

void OtherPushMove::OnEvent(MessageCharacterController* unit, const std::string& data) {
    if (data != "HitOver")
        return;
    // The way out is queued as a timed action here, not taken at once as in the hit state.
    unit->AddAction(std::make_shared<OtherIdleState>(), ServerClock::Delayed());
    SetUnitBool(unit, "hit", false);
}

void OtherPushMove::Release(MessageCharacterController* unit) {
    SetUnitBool(unit, "hit", false);
    // Death or another hit keeps the place reached so far. For other next states the push is
    // completed at once, so that leaving early still ends on the target.
    if (unit->IsNextState(CharacterStateType::DEAD_STATE) || unit->IsNextState(CharacterStateType::HIT_STATE))
        return;
    unit->Info().m_pos = m_targetPos;
    unit->transform()->set_position(m_targetPos);
    Face(unit, m_startPos);
}

// Skill.

void OtherSkillState::Reuse(std::int32_t index, std::int64_t targetID, std::int32_t skillID,
                            std::int64_t skillTime) {
    // The old timer goes first, because it could still set m_isOver for the new cast. The rest
    // must be reset too: a leftover m_isCast, for example, would keep Release from making its Show
    // call.
    m_timeTask.Cancel();
    m_isOver = false;
    m_skillIndex = index;
    m_targetID = targetID;
    m_skillID = skillID;
    m_sd = nullptr;
    m_isCast = false;
    m_moveTarget = {};
    m_isMove = false;
    m_startPos = {};
    m_timeCounter = TimeCounter();
    m_skillTime = skillTime;
}

// Must come after Reuse, which drops a pending move. The slide starts from m_startPos, taken in
// Enter, and not from where the unit is at this call.
void OtherSkillState::SetMovePos(Engine::Vector3 target) {
    m_moveTarget = target;
    m_isMove = true;
    m_timeCounter.ResetCounter();
}

void OtherSkillState::Animate(MessageCharacterController* unit) {
    const float speed = unit->Info().m_animationSpeed;
    // The index is set before the flag, so the animator already knows which skill to play when the
    // flag goes up.
    unit->SetAnimator("skillType", m_skillIndex);
    unit->SetAnimator("skill", true);
    unit->SetSpeed(speed);
    OnWing(unit, [&](Wing& w) {
        w.SetAnimator("skillType", m_skillIndex);
        w.SetAnimator("skill", true);
        w.SetSpeed(speed);
    });
}

void OtherSkillState::Enter(MessageCharacterController* unit) {
    m_startPos = unit->Info().m_pos;
    m_unitKind = UnitKind(unit);
    m_sd = SkillDefManagerInstance::instance().GetDataByID(m_skillID);
    const std::int32_t a = m_sd ? m_sd->m_animatingCD : 0;
    // The definition's milliseconds become seconds, less 0.2: 1500 gives 1.3 s, and with a factor
    // of 0.5 then 0.65 s. A missing definition or a 0 gives 1 s before the factor. Values of 200
    // or less would reach zero or below, hence the floor of 0.001 s at the timer's start.
    float t = a != 0 ? static_cast<float>(a) * 0.001f - 0.2f : 1.0f;
    t *= unit->Info().m_attackSpeedPer;
    m_timeTask.WakeOnEnd(unit);
    m_timeTask.Start(&m_isOver, std::max(t, 0.001f));
    // Id 0 means no target, and a target that has gone is skipped as well; both leave the unit's
    // direction alone.
    if (m_targetID != 0) {
        CharacterBase* target = CharacterManager::instance().GetCharacter(m_targetID);
        if (target)
            Face(unit, target->transform()->position());
    }
    AudioPlayHelper::PlaySFX(GameHelpers::GetSkillSoundID(m_skillID, unit->Info().m_sex));
    if (m_sd && !m_sd->m_casterRes.empty())
        if (auto* effect = EffectManager::instance().Play<ParticleSystemBase>(m_sd->m_casterRes, 1)) {
            effect->LockMesh(unit->sceneObject());
            effect->AutoRemoveByLoopOnce();
        }
    Animate(unit);
    // A move asked for while it was pending is stepped from the next frame on.
    if (!m_isOver && !m_isMove)
        unit->m_machine.WaitFromEntry();
}

void OtherSkillState::Update(MessageCharacterController* unit) {
    if (m_isOver) {
        const eObjectType kind = m_unitKind;
        // Players and pets stay in their fighting stance for a while; other kinds go straight to
        // idle.
        if (kind == eObjectType::NTYPE_PLAYER || kind == eObjectType::NTYPE_PET)
            unit->FightIdle();
        else
            unit->Idle();
    }
    // This runs even in the step where the time is up, so a slide in progress still gets its
    // position.
    if (m_isMove) {
        // The same curve as the push: half way after 0.1 s, finished after 0.4 s. s stays
        // unclamped for the end test below, while the position uses the clamped value and so lands
        // exactly on the target before the move is dropped.
        const float s = std::sqrt(std::max(0.0f, m_timeCounter.GetPassTime()) / 0.4f);
        const Engine::Vector3 pos =
            Engine::Vector3::Lerp(m_startPos, m_moveTarget, std::clamp(s, 0.0f, 1.0f));
        unit->Info().m_pos = pos;
        Face(unit, m_moveTarget);
        unit->transform()->set_position(pos);
        if (s >= 1)
            m_isMove = false;
    }
    // Until the animation's end or a move (SetMovePos wakes the unit) there is nothing to step.
    if (!m_isOver && !m_isMove)
        unit->m_machine.Wait();
}

void OtherSkillState::OnEvent(MessageCharacterController* unit, const std::string& data) {
    // Marks are searched for inside the string, so one event may carry several. A player's pose is
    // only dropped once an earlier event has cast the skill, as m_isCast is set further down. Only
    // the animation ends here; leaving the state is up to Update.
    if (data.find("EnterFightIdle") != std::string::npos &&
        (UnitKind(unit) != eObjectType::NTYPE_PLAYER || m_isCast)) {
        unit->SetAnimator("skill", false);
        unit->SetAnimator("skillType", 0);
        unit->SetSpeed(1);
        OnWing(unit, [](Wing& w) {
            w.SetAnimator("skill", false);
            w.SetAnimator("skillType", 0);
            w.SetSpeed(1);
        });
    }
    if (data.find("SkillCast") != std::string::npos) {
        CastEffect(unit);
        // Tells Release that the cast took place, even if CastEffect found no effect to show.
        m_isCast = true;
    }
    // Effect type 1 is left out because its effect reports the hit on arrival.
    if (data.find("Hit") != std::string::npos && m_sd && m_sd->m_effectType != 1)
        SkillUseCheckManager::instance().Show(unit->Info().m_ID, m_sd->m_id, m_skillTime);
}

void OtherSkillState::CastEffect(MessageCharacterController* unit) {
    if (!m_sd)
        return;
    // Units other than players make the Show call at the cast itself; for a player it comes with
    // the Hit event, or from Release if the skill was never cast.
    if (UnitKind(unit) != eObjectType::NTYPE_PLAYER && m_sd->m_effectType != 1)
        SkillUseCheckManager::instance().Show(unit->Info().m_ID, m_skillID, m_skillTime);
    if (m_sd->m_skillres.empty())
        return;
    CharacterBase* target = CharacterManager::instance().GetCharacter(m_targetID);
    EffectManager& effects = EffectManager::instance();
    const Engine::Vector3 own = unit->transform()->position();
    PlayerMeshControl* mesh = unit->MeshController();
    Engine::SceneObject* bone = mesh ? mesh->m_weaponBone.Get() : nullptr;
    // Without a mesh or weapon bone, effects start from the unit's own position.
    const Engine::Vector3 weapon = bone ? bone->transform()->position() : own;
    constexpr float kLifeTime = 4.0f;
    switch (m_sd->m_effectType) {
        case 1:
            // It reports the hit moment itself when it arrives.
            if (auto* effect = effects.Play<TargetEffect>(m_sd->m_skillres, 1)) {
                effect->m_skillID = m_sd->m_id;
                effect->Init(weapon, m_targetID, m_sd->m_moveSpeed, unit->Info().m_ID, m_skillTime);
            }
            break;
        case 2: {
            // The unit's own direction serves when there is no target; otherwise the effect heads
            // for where the target is now. Height is dropped so that it flies level.
            Engine::Vector3 dir = unit->Info().m_dir;
            if (target)
                dir = (target->transform()->position() - own).normalized();
            dir.y = 0;
            if (auto* effect = effects.Play<DirEffect>(m_sd->m_skillres, 1))
                effect->Init(unit->Info().m_career == 1 ? own : weapon, dir, m_sd->m_moveSpeed, kLifeTime);
            break;
        }
        case 3:
            // Without its target there is nowhere to show it: no effect is taken at all.
            if (!target)
                return;
            if (auto* effect = effects.Play<PosEffect>(m_sd->m_skillres, 1))
                effect->Init(target->transform()->position(), {}, 0, kLifeTime);
            break;
        case 4:
            // Shown at the caster, so it needs no target.
            if (auto* effect = effects.Play<PosEffect>(m_sd->m_skillres, 1))
                effect->Init(own, {}, 0, kLifeTime);
            break;
        default:
            return;
    }
}

void OtherSkillState::Release(MessageCharacterController* unit) {
    // The event that drops the pose may not have come if the skill was cut short, so flag, index
    // and speed are put back here in any case.
    unit->SetAnimator("skill", false);
    unit->SetAnimator("skillType", 0);
    unit->SetSpeed(1);
    OnWing(unit, [](Wing& w) {
        w.SetAnimator("skill", false);
        w.SetAnimator("skillType", 0);
        w.SetSpeed(1);
    });
    m_timeTask.Cancel();
    // A skill left before its cast would otherwise never make the Show call for its hits.
    if (!m_isCast)
        SkillUseCheckManager::instance().Show(unit->Info().m_ID, m_skillID, m_skillTime);
}

void OtherSkillState::ResetAnimat(MessageCharacterController* unit) {
    Animate(unit);
}

// Dead.

void OtherDeadState::Enter(MessageCharacterController* unit) {
    SetUnitBool(unit, "dead", true);
    unit->CloseAllStateEffect();
    // Actions still queued must not bring the dead unit back into another state.
    unit->ClearActions();
    unit->ForgetCurrentAction();
    const eObjectType kind = UnitKind(unit);
    // Players and NPCs only take the death pose: they stay selected and keep their collider and
    // head.
    if (kind == eObjectType::NTYPE_PLAYER || kind == eObjectType::NTYPE_NPC)
        return;
    if (unit->Info().m_deadMusicID != 0)
        AudioPlayHelper::PlaySFX(unit->Info().m_deadMusicID);
    DropSelectionIf(unit);
    const bool monster = kind == eObjectType::NTYPE_MONSTER;
    const bool carriage = kind == eObjectType::NTYPE_CARRIAGE;
    if (unit->m_bDead && m_casterID != 0)
        if (CharacterBase* killer = CharacterManager::instance().GetCharacter(m_casterID)) {
            // Points away from the killer; Update slides the body along it.
            m_dir = (unit->Info().m_pos - killer->Info().m_pos).normalized();
            if (monster || carriage) {
                // A dead type other than 0 plays an effect on the body. A monster then vanishes at
                // once, with its head and collider, while a carriage stays visible and slides back
                // like a monster of type 0.
                if (unit->Info().m_deadType != 0) {
                    if (auto* effect =
                            EffectManager::instance().Play<ParticleSystemBase>(unit->Info().m_deadEffect, 1))
                        effect->LockMesh(unit->sceneObject());
                    if (carriage) {
                        m_counter.emplace();
                    } else {
                        unit->ShowMesh(false);
                        if (UIObjectBind* bind = unit->m_bind.Get())
                            bind->Clear();
                        if (Engine::CapsuleCollider* c = unit->m_collider.Get())
                            Engine::DestroyNow(c);
                    }
                } else {
                    m_counter.emplace();
                }
            }
            Face(unit, killer->Info().m_pos);
        }
    // Only bodies that stay visible go on to the sinking below: monsters of dead type 0 and
    // carriages, whether or not a killer was found.
    if (!((monster && unit->Info().m_deadType == 0) || carriage))
        return;
    std::weak_ptr<OtherDeadState> weak = shared_from_this();
    TimeTaskManager::instance().AddTask(
        [weak](const std::any&) {
            if (auto s = weak.lock()) {
                // The agent goes before the sinking starts. It is read when the task runs, so the
                // assignment after AddTask is early enough.
                if (Engine::Component* agent = s->m_agent.Get())
                    Engine::DestroyNow(agent);
                s->m_isDisplay = true;
            }
        },
        3.0f);
    m_agent = unit->m_agent;
    // The slide in Update starts from Info's position, so it is matched to where the body is
    // drawn. A transform at zero is taken as not placed, and Info's value is kept.
    if (!(unit->transform()->position() == Engine::Vector3::Zero()))
        unit->Info().m_pos = unit->transform()->position();
    m_offer = Engine::Vector3::Zero();
    if (UIObjectBind* bind = unit->m_bind.Get())
        bind->Clear();
    if (Engine::CapsuleCollider* c = unit->m_collider.Get())
        Engine::DestroyNow(c);
}

void OtherDeadState::Update(MessageCharacterController* unit) {
    if (m_isDisplay) {
        // Sinks by a fixed amount per step, whatever the time passed: 100 steps make 1.5 units.
        // Only the mesh's local position moves, and the return ends any slide still running.
        m_offer.y -= 0.015f;
        if (PlayerMeshControl* mesh = unit->MeshController())
            mesh->transform()->set_localPosition(m_offer);
        return;
    }
    if (m_counter) {
        // The slide covers sqrt(seconds) * speed * 2, fast at first and then slower: at speed 3 it
        // is 3 units after 0.25 s and 6 after 1 s. It has no end of its own; the DeadOver event or
        // the start of the sinking stops it.
        const float t = std::sqrt(std::max(0.0f, m_counter->GetPassTime()));
        unit->transform()->set_position(unit->Info().m_pos + m_dir * (t * unit->Info().m_speed * 2));
    }
}

void OtherDeadState::OnEvent(MessageCharacterController* unit, const std::string& data) {
    (void)unit;
    if (data == "DeadOver")
        m_counter.reset();
}

void OtherDeadState::Release(MessageCharacterController* unit) {
    SetUnitBool(unit, "dead", false);
    SetUnitBool(unit, "deadOver", false);
}

void OtherDeadState::ResetAnimat(MessageCharacterController* unit) {
    SetUnitBool(unit, "dead", true);
    unit->CloseAllStateEffect();
}
