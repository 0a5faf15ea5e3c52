/*
 * Runs a test character that is steered by key events instead of the server. The controller turns
 * move, stop, skill and hit events into states and hands them to its state machine; the states
 * then move the character, play sounds and effects and set the animator. States work on the
 * controller they are given, mainly through its info record and SetBodyAndWing, which keeps a worn
 * wing in step with the body. Animation events come back as strings through the machine to the
 * current state.
 */
#include "world/player/TestPlayerController.h"

#include <algorithm>
#include <cmath>

#include "config/SkillDefManager.h"
#include "core/DebugHelper.h"
#include "core/GameDefaultSet.h"
#include "core/GameGlobalData.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "platform/BoxCollider.h"
#include "platform/Collider.h"
#include "platform/Log.h"
#include "platform/NavMesh.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/SkillUseCheckManager.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/player/PlayerData.h"
#include "world/player/Wing.h"
#include "world/units/OtherStates.h"

const Engine::ClassInfo<TestPlayerController> TestPlayerController::s_class =
    Engine::ClassInfo<TestPlayerController>("TestPlayerController");

TestPlayerController::TestPlayerMachine::TestPlayerMachine() {
    // Idle is requested at once, so the machine has a state to start from before any key arrives.
    NextState(std::make_shared<TestPlayerIdleState>());
}

void TestPlayerController::TestPlayerMachine::OnEvent(TestPlayerController* controller,
                                                      const std::string& data) {
    // There may be no current state yet; the event is dropped then.
    if (m_curState)
        m_curState->OnEvent(controller, data);
}

TestPlayerController* TestPlayerController::Create(const GamePlayerInfo& info) {
    // Without a model name the object still gets a usable name, and OnStart puts no clothes on it.
    Engine::SceneObject* object =
        Engine::SceneObject::Create(info.m_modelName.empty() ? "TestPlayer" : info.m_modelName);
    auto* player = object->AddComponent<TestPlayerController>();
    player->Info().SetInfo(info);
    // Set on its own, so OnStart finds this model whatever SetInfo carries over.
    player->Info().m_modelName = info.m_modelName;
    player->transform()->set_position(info.m_pos);
    return player;
}

void TestPlayerController::OnCreate() {
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::RunningLog, "创建测试角色");
    // The base class sets itself up before m_info is used below.
    CharacterBase::OnCreate();
    m_info->SetInfo(GameGlobalData::instance().playerData().m_info);
    transform()->set_position(m_info->m_pos);
    sceneObject()->AddComponent<Engine::MovingBody>();
    sceneObject()->AddComponent<Engine::BoxCollider>();
    auto& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::ControlKey_Move, this, &TestPlayerController::Move);
    hub.AddEvent(UIEventEnum::ControlKey_Stop, this, &TestPlayerController::OnStopKey);
    hub.AddEvent(UIEventEnum::ControlKey_Skill, this, &TestPlayerController::Skill);
    hub.AddEvent(UIEventEnum::ControlKey_HitSkill, this, &TestPlayerController::OnHitSkill);
}

void TestPlayerController::OnStart() {
    const std::string& model = m_info->m_modelName;
    if (!model.empty())
        SetClothes(model);
}

void TestPlayerController::OnDestroy() {
    // A replaced test character must not keep answering the keys.
    if (UIEM::HasInstance()) {
        // Removes the same four pairs of event and method that OnCreate added; a new key handler
        // needs a line in both places.
        auto& hub = UIEM::instance();
        hub.RemoveEvent(UIEventEnum::ControlKey_Move, this, &TestPlayerController::Move);
        hub.RemoveEvent(UIEventEnum::ControlKey_Stop, this, &TestPlayerController::OnStopKey);
        hub.RemoveEvent(UIEventEnum::ControlKey_Skill, this, &TestPlayerController::Skill);
        hub.RemoveEvent(UIEventEnum::ControlKey_HitSkill, this, &TestPlayerController::OnHitSkill);
    }
    CharacterBase::OnDestroy();
}

void TestPlayerController::SetBodyAndWing(std::string_view name, bool b) {
    SetAnimator(name, b);
    // The wing is optional; when worn it gets the same flag, so its animation does not drift from
    // the body's.
    if (Wing* wing = m_wing.Get())
        wing->SetAnimator(name, b);
}

void TestPlayerController::Move(const Engine::Vector3& v) {
    // A new move state is made only when the current state permits moving and is not already a
    // move; repeated key events during a walk just change the direction.
    const auto state = m_fsmMachine.GetState();
    if (state && !state->KindOf(CharacterStateType::MOVE_STATE) && state->IsCanMove())
        m_fsmMachine.NextState(std::make_shared<TestPlayerMoveState>());
    // The stick's x and y become the ground's x and z: (0.5, 1) gives (0.5, 0, 1). The info's
    // direction is that vector turned by the control rotation, and it is the one the move state
    // walks along. Both are updated even when the state change was refused.
    m_dir = Engine::Vector3(v.x, 0, v.y);
    m_info->m_dir = GameDefaultSet::s_controlKeyRotoation * m_dir;
}

void TestPlayerController::Stop() {
    using T = CharacterStateType;
    // Releasing the key must not break off a cast or bring back a character that is dead or about
    // to be.
    if (m_fsmMachine.IsState(T::DEAD_STATE) || m_fsmMachine.IsState(T::SKILL_STATE) ||
        m_fsmMachine.IsNextState(T::DEAD_STATE))
        return;
    m_dir = Engine::Vector3::Zero();
    Idle();
}

void TestPlayerController::Idle() {
    using T = CharacterStateType;
    // Also refused while a skill is waiting to start, or the idle state would take its place.
    if (m_fsmMachine.IsState(T::DEAD_STATE) || m_fsmMachine.IsState(T::SKILL_STATE) ||
        m_fsmMachine.IsState(T::IDLE_STATE) || m_fsmMachine.IsNextState(T::SKILL_STATE))
        return;
    m_fsmMachine.NextState(std::make_shared<TestPlayerIdleState>());
}

void TestPlayerController::FightIdle() {
    // Ends a cast. Unlike Idle it does not refuse during the skill state, which calls it from its
    // own Update.
    if (!m_moveState)
        m_fsmMachine.NextState(std::make_shared<TestPlayerIdleState>());
}

void TestPlayerController::Skill(const std::vector<int>& ids) {
    if (ids.empty())
        return;
    const SkillDef* def = SkillDefManagerInstance::instance().GetDataByID(ids[0]);
    if (!def)
        return;
    // The list holds the skill id, then optionally the animation index and the time in
    // milliseconds. A missing or zero time falls back to the skill's own: {id, 2} plays index 2
    // for m_animatingCD.
    const int index = ids.size() > 1 ? ids[1] : 0;
    const std::int64_t time = ids.size() > 2 && ids[2] != 0 ? ids[2] : def->m_animatingCD;
    m_fsmMachine.NextState(std::make_shared<TestPlayerSkillState>(index, 0, ids[0], time));
    // Cleared so that FightIdle can lead back to idle when the cast ends.
    m_moveState.reset();
}

void TestPlayerController::OnHitSkill(const std::vector<int>& ids) {
    if (ids.empty())
        return;
    const SkillDef* def = SkillDefManagerInstance::instance().GetDataByID(ids[0]);
    if (!def)
        return;
    // Plays the receiving side of a skill on this character; 0 stands in for the caster, as there
    // is none.
    OnHit(0);
    OnShowHitEffect(def);
}

void TestPlayerController::OnHit(std::int64_t casterID) {
    m_fsmMachine.NextState(std::make_shared<TestPlayerHitState>(casterID));
}

void TestPlayerController::OnShowHitEffect(const SkillDef* sd) {
    ShowRecipientEffectOnHitBone(sd);
}

// States.

void TestPlayerHitState::Enter(TestPlayerController* data) {
    // The flag stays on until the animation reports HitOver.
    data->SetBodyAndWing("hit", true);
    const GamePlayerInfo& info = data->Info();
    const eObjectType kind = info.m_objType;
    if (kind == eObjectType::NTYPE_MONSTER || kind == eObjectType::NTYPE_PET ||
        kind == eObjectType::NTYPE_CARRIAGE) {
        // Monsters, pets and carriages bring their own hit sound, with 0 for none; the others get
        // a fixed sound chosen by career.
        if (info.m_hitMusicID != 0)
            AudioPlayHelper::PlaySFX(info.m_hitMusicID);
    } else {
        AudioPlayHelper::PlaySFX(info.m_career == 2 ? 2007 : 2006);
    }
}

void TestPlayerHitState::OnEvent(TestPlayerController* machine, const std::string& data) {
    if (data != "HitOver")
        return;
    // The hit state is not among those Idle refuses, so this leaves it.
    machine->Idle();
    machine->SetBodyAndWing("hit", false);
}

void TestPlayerMoveState::Enter(TestPlayerController* data) {
    data->SetBodyAndWing("move", true);
    m_counter = TimeCounter();
}

void TestPlayerMoveState::Update(TestPlayerController* data) {
    Engine::Transform* t = data->transform();
    GamePlayerInfo& info = data->Info();
    const Engine::Vector3 from = t->position();
    // Distance is speed times frame time, so the pace does not depend on the frame rate: speed 5
    // over 0.02 s with a unit direction moves 0.1.
    info.m_pos = from + info.m_dir * (info.m_speed * Engine::Time::delta());
    Engine::Vector3 look = info.m_pos - from;
    // Height is dropped so the character turns on the spot and does not tilt on slopes.
    look.y = 0;
    // A step of almost no length has no direction to face, so the old rotation is kept.
    if (look.sqrMagnitude() > 1e-12f)
        t->set_rotation(Engine::Quaternion::LookRotation(look));
    // Without a mesh (a bare test scene) the character walks freely.
    if (Engine::NavMesh::Current()) {
        // A blocked step ends at the point of contact, moved 0.1 along the normal so the next step
        // does not start on the edge.
        const Engine::NavRayHit hit = Engine::NavMesh::WalkRay(from, info.m_pos, 255);
        if (hit.blocked)
            info.m_pos = hit.position + hit.normal * 0.1f;
        // Keeps a margin of 0.1 to the nearest edge even when the ray was not blocked: at a
        // distance of 0.04 the position is pushed out by 0.06.
        if (auto edge = Engine::NavMesh::FindClosestEdge(info.m_pos, 255, 0.1f);
            edge && edge->distance < 0.1f)
            info.m_pos += edge->normal * (0.1f - edge->distance);
    }
    // A NaN or infinite x or z would carry over into every later step, so the step is given up and
    // the character stays where it was.
    if (!std::isfinite(info.m_pos.x) || !std::isfinite(info.m_pos.z))
        info.m_pos = from;
    t->set_position(info.m_pos);
    m_dir = info.m_dir;
}

void TestPlayerMoveState::OnEvent(TestPlayerController* machine, const std::string& data) {
    (void)machine;
    // Matches any event whose text contains the word, not just an exact name.
    if (data.find("Sound") != std::string::npos)
        AudioPlayHelper::PlaySFX(2310);
}

float TestPlayerSkillState::CastLength(std::int64_t skillTime) {
    // Milliseconds to seconds, less 0.2 s: 1500 gives 1.3 s. A time of 0 means unknown and gives 1
    // s.
    return skillTime != 0 ? static_cast<float>(skillTime) * 0.001f - 0.2f : 1.0f;
}

void TestPlayerSkillState::Enter(TestPlayerController* data) {
    GamePlayerInfo& info = data->Info();
    m_startPos = info.m_pos;
    // A cast of 200 ms or less would give no time at all: it ends at the next step.
    const float length = std::max(CastLength(m_skillTime) * info.m_attackSpeedPer, 0.001f);
    // The timer holds the state weakly, so it neither keeps a finished state alive nor touches a
    // destroyed one. This needs the state to be owned by a shared_ptr, as Skill creates it.
    std::weak_ptr<TestPlayerSkillState> self = weak_from_this();
    m_timeTask = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (auto state = self.lock())
                state->m_isOver = true;
        },
        length);
    // Copied, so later animation events can read the skill without another lookup. For an unknown
    // id m_sd stays as it was.
    if (const SkillDef* def = SkillDefManagerInstance::instance().GetDataByID(m_skillID))
        m_sd = *def;
    AudioPlayHelper::PlaySFX(std::string(m_sd.m_musicID));
    if (!m_sd.m_casterRes.empty())
        if (auto* effect = EffectManager::instance().Play<ParticleSystemBase>(m_sd.m_casterRes, 1)) {
            effect->LockMesh(data->sceneObject());
            effect->AutoRemoveByLoopOnce();
        }
    data->SetBodyAndWing("skill", true);
    data->SetAnimator("skillType", m_skillIndex);
    // Body and wing run at the same speed; Release must set both back to 1, or later animations
    // would keep the cast's pace.
    data->SetSpeed(info.m_animationSpeed);
    if (Wing* wing = data->m_wing.Get()) {
        wing->SetAnimator("skillType", m_skillIndex);
        wing->SetSpeed(info.m_animationSpeed);
    }
}

void TestPlayerSkillState::Update(TestPlayerController* data) {
    // The timer only sets the flag; the change of state is made here, within the machine's own
    // update.
    if (m_isOver)
        data->FightIdle();
    if (!m_isMove)
        return;
    // The square root makes the move start fast and slow down over 0.4 s: after 0.1 s it is
    // halfway, after 0.4 s it has arrived. Negative times count as 0, since their root would be
    // NaN.
    const float t = std::clamp(std::sqrt(std::max(0.0f, m_timeCounter.GetPassTime()) / 0.4f), 0.0f, 1.0f);
    const Engine::Vector3 p = Engine::Vector3::Lerp(m_startPos, m_moveTarget, t);
    data->Info().m_pos = p;
    data->transform()->set_position(p);
    if (t >= 1)
        m_isMove = false;
}

void TestPlayerSkillState::Release(TestPlayerController* data) {
    data->SetBodyAndWing("skill", false);
    data->SetAnimator("skillType", 0);
    data->SetSpeed(1);
    if (Wing* wing = data->m_wing.Get()) {
        wing->SetAnimator("skillType", 0);
        wing->SetSpeed(1);
    }
    // The state can be left before its time is up, so the pending timer is taken out here.
    if (m_timeTask)
        TimeTaskManager::instance().RemoveTask(m_timeTask);
    m_timeTask.reset();
    // A cast that ended without its SkillCast event still shows its check once.
    if (!m_isCast)
        SkillUseCheckManager::instance().Show(data->Info().m_ID, m_skillID, m_skillTime);
}

void TestPlayerSkillState::OnEvent(TestPlayerController* machine, const std::string& data) {
    // Lets the skill animation end before the state does. A player must have had its SkillCast
    // event first; other kinds need not. SkillCast is handled below, so the test sees only earlier
    // events.
    if (data.find("EnterFightIdle") != std::string::npos &&
        (machine->Info().m_objType != eObjectType::NTYPE_PLAYER || m_isCast)) {
        machine->SetBodyAndWing("skill", false);
        machine->SetAnimator("skillType", 0);
        machine->SetSpeed(1);
    }
    if (data.find("SkillCast") != std::string::npos)
        m_isCast = true;
    // Each animation event containing Hit shows the check again, so a skill with several hits
    // shows several; effect type 1 is left out.
    if (data.find("Hit") != std::string::npos && m_sd.m_effectType != 1)
        SkillUseCheckManager::instance().Show(machine->Info().m_ID, m_sd.m_id, m_skillTime);
}
