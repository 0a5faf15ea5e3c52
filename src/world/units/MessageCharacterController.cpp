/*
 * Drives a character unit from server messages through a state machine and a timed action queue.
 * Requests such as Idle, Skill or FedMove put a state in the machine's pending slot or queue it
 * with a server time; each OnUpdate first runs the machine, then looks whether the next queue
 * entry is due. When the machine waits and the queue has nothing to start, the unit rests and must
 * be roused before it is updated again. Death runs through two timers, and the model code rebuilds
 * body, weapon, helmet and wings from the unit's record.
 */
#include "world/units/MessageCharacterController.h"

#include "config/ItemDefManager.h"
#include "config/SkillDefManager.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/GameDefaultSet.h"
#include "core/GameGlobalData.h"
#include "core/ServerClock.h"
#include "platform/Collider.h"
#include "platform/Color.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "protocol/block_12xxx.pb.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/effects/EffectManager.h"
#include "world/player/Wing.h"
#include "world/scene/SceneColorInstance.h"
#include "world/scene/SceneEventManager.h"
#include "world/units/CharacterManager.h"
#include "world/units/ModelCells.h"
#include "world/units/OtherStates.h"
#include "world/units/PlayerManager.h"
#include "world/units/PlayerMeshControl.h"
#include "world/units/UIObjectBind.h"

namespace {

// Also serves as a mark: Posion compares a material's colour with this exact value to tell whether
// it is tinted already.
const Engine::Vector4 kPoisonTint{0, 200.0f / 255.0f, 0, 1};

Engine::Vector4 ToVector(Engine::Color c) {
    return {c.r, c.g, c.b, c.a};
}
Engine::Color ToColor(Engine::Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

// A null unit tells the listeners that nothing is selected any more.
void RaiseSelectionChange(MessageCharacterController* unit) {
    SEM::instance().OnEvent(Scene::SceneEventEnum::SeleteCharacterChange,
                            Engine::Ref<MessageCharacterController>(unit));
}

}  // namespace

// Idle is only pending here. The first Update enters it, and until then GetState has no state to
// give.
MessageCharacterMachine::MessageCharacterMachine() {
    NextState(std::make_shared<OtherIdleState>());
}

// The state hears the event before the machine wakes, so the next Update already works with what
// the event changed.
void MessageCharacterMachine::OnEvent(MessageCharacterController* unit, const std::string& text) {
    if (m_curState)
        m_curState->OnEvent(unit, text);
    Wake();
}

// Runs the current state, then carries out at most one change: release the old state, enter the
// pending one. While the machine waits nothing happens, not even a pending change, so whatever
// alters a waiting state has to call Wake.
void MessageCharacterMachine::Update(MessageCharacterController* unit) {
    if (m_waiting)
        return;
    // Runs before the pending state is read, so a change the state asks for in its own Update is
    // made in the same frame.
    if (m_curState)
        m_curState->Update(unit);
    if (!m_nextState)
        return;
    if (m_curState)
        m_curState->Release(unit);
    // A change asked for during Release replaced the pending state; one that withdrew it leaves
    // the released state current.
    StatePtr entering = m_nextState;
    if (!entering)
        return;
    // Cleared so that only a wait asked for during this Enter counts below.
    m_entryWaits = false;
    entering->Enter(unit);
    // A change asked for in Enter wins unentered; one that withdrew it leaves the entered state.
    m_curState = m_nextState ? m_nextState : entering;
    m_nextState.reset();
    // -1 marks a state whose kind cannot be told from its type alone.
    m_curKind = m_curState->KindIsType() ? static_cast<int>(m_curState->GetType()) : -1;
    // The wait belongs to the state that asked for it. If Enter called for another state, that one
    // is now current without having been entered and must get its Update, so the machine stays
    // awake.
    m_waiting = m_entryWaits && m_curState == entering;
    m_entryWaits = false;
}

// Rousing the unit belongs to waking: a resting unit gets no OnUpdate, so an awake machine in it
// would never run.
void MessageCharacterMachine::Wake() noexcept {
    if (!m_waiting)
        return;
    m_waiting = false;
    if (m_unit)
        m_unit->Rouse();
}

// Needs both the unit's permission and a waiting machine, since a resting unit would leave an
// active state standing still. Rouse undoes it; the flag keeps each switch from being made twice.
void MessageCharacterController::Rest() {
    if (m_resting || !m_mayRest || !m_machine.Waiting())
        return;
    m_resting = true;
    SetUpdateIdle(true);
}

void MessageCharacterController::Rouse() {
    if (!m_resting)
        return;
    m_resting = false;
    SetUpdateIdle(false);
}

std::string_view MessageCharacterController::StateName() const {
    const auto state = m_machine.GetState();
    return state ? ::ToString(state->GetType()) : std::string_view();
}

bool MessageCharacterController::IsState(CharacterStateType type) const {
    return m_machine.CurrentKindOf(type);
}

bool MessageCharacterController::IsNextState(CharacterStateType type) const {
    const auto state = m_machine.GetNextState();
    return state && state->KindOf(type);
}

// The time is in ServerClock's measure, as OnUpdate compares the two. The unit is roused first
// because a resting one would not notice the new entry.
void MessageCharacterController::AddAction(std::shared_ptr<MessageCharacterState> state, std::int64_t time) {
    Rouse();
    // A crowd queues and drops an entry per unit and frame: a node of the unit's own taken again
    // spares the heap's lists, which at thousands of units were cold and growing.
    if (m_spareActions.empty()) {
        m_actionQueue.emplace_back(std::move(state), time);
        return;
    }
    auto node = m_spareActions.begin();
    node->m_state = std::move(state);
    node->m_time = time;
    // Splicing relinks the node without copying or allocating, and iterators to other entries,
    // m_curAction among them, stay valid.
    m_actionQueue.splice(m_actionQueue.end(), m_spareActions, node);
}

// Takes an entry out of the queue and keeps its node for AddAction, up to kSpareActions nodes. An
// iterator to the entry must not be used as a queue position afterwards.
void MessageCharacterController::DropAction(std::list<ActionNode>::iterator node) {
    if (m_spareActions.size() >= kSpareActions) {
        m_actionQueue.erase(node);
        return;
    }
    // Lets go of the state now; a spare node would otherwise keep it alive until its next use.
    node->m_state.reset();
    m_spareActions.splice(m_spareActions.begin(), m_actionQueue, node);
}

void MessageCharacterController::DropActions() {
    while (!m_actionQueue.empty())
        DropAction(m_actionQueue.begin());
}

// m_curAction has three meanings: empty when no entry is current, the first node when that entry
// is running, and end() when the current entry has left the queue. Clearing turns the second into
// the third, and an empty one stays empty.
void MessageCharacterController::ClearActions() {
    DropActions();
    // A current entry stays current, now outside the queue: later entries wait behind it.
    if (m_curAction)
        m_curAction = m_actionQueue.end();
}

void MessageCharacterController::OnCreate() {
    CharacterBase::OnCreate();
    // A plain pointer into the record held by m_info, so it is good only as long as that record
    // is.
    m_stepInfo = m_info.get();
}

void MessageCharacterController::OnUpdate() {
    m_machine.Update(this);
    // Until an entry is added, the current one is let go or the machine wakes, the queue has
    // nothing to start: with the machine waiting the unit rests.
    if (m_actionQueue.empty()) {
        Rest();
        return;
    }
    const std::int64_t now = ServerClock::Now();
    // With no current entry the first one starts at once, whatever its time; times only hold back
    // the entries behind it.
    if (!m_curAction) {
        m_curAction = m_actionQueue.begin();
        m_machine.NextState(m_actionQueue.front().m_state);
        return;
    }
    if (*m_curAction == m_actionQueue.end()) {
        Rest();
        return;
    }
    // The current entry is always the first one, so a next one is there only when there are two;
    // most frames of a crowd end here without reading the list's scattered nodes.
    if (m_actionQueue.size() < 2) {
        Rest();
        return;
    }
    auto next = std::next(*m_curAction);
    // The comparison is strict: an entry for time 1000 starts when the clock shows 1001, not at
    // 1000. Until then the unit does not rest, so the time is checked on each update.
    if (next->m_time < now) {
        m_machine.NextState(next->m_state);
        // The iterator to the next entry was taken before this drop and survives it. That entry is
        // now the first, which keeps the current entry at the front.
        DropAction(*m_curAction);
        m_curAction = next;
    }
}

// Requests.

void MessageCharacterController::Idle() {
    // A pending skill has precedence over idling, and a dead unit keeps its state.
    if (m_bDead || IsNextState(CharacterStateType::SKILL_STATE))
        return;
    m_machine.NextState(m_idleStates.Take());
    // Without a current entry, the next OnUpdate is free to start the first one in the queue.
    m_curAction.reset();
}

std::shared_ptr<OtherIdleState> MessageCharacterController::TakeIdleState() {
    return m_idleStates.Take();
}

std::shared_ptr<OtherMoveState> MessageCharacterController::TakeMoveState() {
    return m_moveStates.Take();
}

// Refused while a fed move is held in m_moveState, so a fighting stance does not stop a walking
// unit. When accepted, it throws away all queued entries.
void MessageCharacterController::FightIdle() {
    if (m_bDead || m_moveState)
        return;
    // The iterator would otherwise go on pointing at a node that DropActions hands to the spare
    // list or erases.
    m_curAction.reset();
    DropActions();
    m_machine.NextState(m_fightIdleStates.Take());
}

void MessageCharacterController::ShowIdle() {
    if (m_bDead || m_moveState)
        return;
    m_curAction.reset();
    DropActions();
    m_machine.NextState(std::make_shared<OtherShowIdleState>());
}

// Unlike the fight and show idles it also replaces a fed move, but it leaves a unit in its dead
// state alone.
void MessageCharacterController::Grow() {
    if (m_bDead || IsState(CharacterStateType::DEAD_STATE))
        return;
    DropActions();
    m_machine.NextState(std::make_shared<OtherGrowState>());
    m_curAction.reset();
}

// An unknown skill id returns before anything is touched, so the queue and the move go on as they
// were.
void MessageCharacterController::Skill(const ProtoNetWorkMessage::gs2c_use_skill& skill) {
    if (m_bDead)
        return;
    const SkillDef* row = SkillDefManagerInstance::instance().GetDataByID(skill.skillid());
    if (!row)
        return;
    ClearActions();
    // A skill already running is not restarted by a second message, yet the queue is cleared and
    // the move let go all the same.
    if (!IsState(CharacterStateType::SKILL_STATE))
        m_machine.NextState(
            m_skillStates.Take(row->m_animationID, skill.targetid(), skill.skillid(), skill.time()));
    m_moveState.reset();
}

// A hit reaction does not break into a skill, whether that is running or still pending.
void MessageCharacterController::OnHit(std::int64_t casterID) {
    if (m_bDead || IsState(CharacterStateType::SKILL_STATE) || IsNextState(CharacterStateType::SKILL_STATE))
        return;
    m_machine.NextState(m_hitStates.Take(casterID));
}

// Both the record and the transform are written, because MeshSetOver and the fed moves take the
// position from the record. A dead unit is moved too, although Idle refuses it.
void MessageCharacterController::Teleport(Engine::Vector3 pos) {
    Idle();
    m_info->m_pos = pos;
    transform()->set_position(pos);
}

void MessageCharacterController::OnPushMove(std::int64_t casterID, Engine::Vector3 targetPos,
                                            std::int32_t skillID) {
    (void)casterID;
    const SkillDef* row = SkillDefManagerInstance::instance().GetDataByID(skillID);
    if (!row || row->m_type == 5)
        return;
    PushMove(targetPos);
}

void MessageCharacterController::PushMove(Engine::Vector3 targetPos) {
    m_moveState.reset();
    if (IsState(CharacterStateType::DEAD_STATE))
        return;
    // A skill about to start carries the shift itself. Otherwise the push becomes a queue entry
    // stamped with the present time.
    if (auto pending = std::dynamic_pointer_cast<OtherSkillState>(m_machine.GetNextState())) {
        pending->SetMovePos(targetPos);
        return;
    }
    AddAction(std::make_shared<OtherPushMove>(targetPos), ServerClock::Now());
}

void MessageCharacterController::OnSkillMove(Engine::Vector3 targetPos, std::int32_t skillID) {
    const SkillDef* row = SkillDefManagerInstance::instance().GetDataByID(skillID);
    if (!row || row->m_type == 5)
        return;
    // Current and pending skill are tested separately, so both receive the target if both are
    // skills.
    if (auto current = std::dynamic_pointer_cast<OtherSkillState>(m_machine.GetState())) {
        current->SetMovePos(targetPos);
        // A waiting machine skips its state's Update, so the new target would go unnoticed without
        // this.
        m_machine.Wake();
    }
    if (auto pending = std::dynamic_pointer_cast<OtherSkillState>(m_machine.GetNextState()))
        pending->SetMovePos(targetPos);
}

// Death.

void MessageCharacterController::SwitchState(std::int32_t state) {
    CharacterBase::SwitchState(state);
    if (state & GameDefaultSet::DEAD_STATE)
        OnDead(0);
}

// For a unit that is already dead when it appears: the dead state is set at once, with neither the
// half-second delay nor the removal timer of OnDead.
void MessageCharacterController::SwitchStateWhenStart(std::int32_t state) {
    CharacterBase::SwitchState(state);
    if (!(state & GameDefaultSet::DEAD_STATE))
        return;
    if (m_isPosion)
        for (Engine::SkinnedMeshRenderer* render : SkinnedMeshes()) {
            render->material().SetVector("_Color", ToVector(SceneColorInstance::m_baseColor));
            break;
        }
    if (m_bDead && IsState(CharacterStateType::DEAD_STATE))
        return;
    m_bDead = true;
    m_machine.NextState(std::make_shared<OtherDeadState>());
}

// Asks HasInstance first, so a unit destroyed after the task manager does not touch it; the handle
// is cleared either way.
void MessageCharacterController::CancelDestroyTask() {
    if (m_destroyTask && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_destroyTask);
    m_destroyTask.reset();
}

// Starts a death: the unit counts as dead at once, its dead state follows after half a second or
// earlier through OnAnimationDead, and a unit that is not a player is removed after five seconds.
void MessageCharacterController::OnDead(std::int64_t casterID) {
    // The timers hold this reference and ask it again when they fire, so a unit destroyed
    // meanwhile is passed over.
    const Engine::Ref<MessageCharacterController> self(this);
    if (m_info->m_objType != eObjectType::NTYPE_PLAYER) {
        // One removal at a time: a repeated dead bit does not stack timers.
        CancelDestroyTask();
        m_destroyTask = TimeTaskManager::instance().AddTask(
            [self](const std::any&) {
                if (MessageCharacterController* unit = self.Get())
                    unit->DestroySelf();
            },
            5.0f);
    }
    if (m_deadTimeTask)
        TimeTaskManager::instance().RemoveTask(m_deadTimeTask);
    // A repeated death restarts the half second. The caster travels in a std::any, and any_cast
    // needs exactly std::int64_t again or it throws.
    m_deadTimeTask = TimeTaskManager::instance().AddTask(
        [self](const std::any& o) {
            if (MessageCharacterController* unit = self.Get())
                unit->OnTimeTaskDead(std::any_cast<std::int64_t>(o));
        },
        0.5f, std::any(casterID));
    // Set before the dead state exists, so Idle, Skill and OnHit are refused during the delay too.
    m_bDead = true;
    // A dead target must not stay selected. Its time and name of death are noted in AutoRealize
    // before the listeners hear of the change.
    if (GameGlobalData::HasInstance() && GameGlobalData::instance().m_seleteChatacter().Get() == this) {
        GameGlobalData::instance().set_m_seleteChatacter({});
        AutoRealize::instance().m_TargetDeathTime = Engine::Time::realTime();
        AutoRealize::instance().m_TargetDeathName = Info().m_name;
        RaiseSelectionChange(nullptr);
    }
}

void MessageCharacterController::OnTimeTaskDead(std::int64_t casterID) {
    // This task has just fired, so its handle is cleared first and OnAnimationDead does not try to
    // remove it.
    m_deadTimeTask.reset();
    OnAnimationDead(casterID);
}

// Puts the unit in its dead state, from the timer or ahead of it. An outstanding timer is removed
// so the death is not handled twice, and queued actions are dropped so none can follow it.
void MessageCharacterController::OnAnimationDead(std::int64_t casterID) {
    if (m_deadTimeTask) {
        TimeTaskManager::instance().RemoveTask(m_deadTimeTask);
        m_deadTimeTask.reset();
    }
    DropActions();
    m_curAction.reset();
    m_bDead = true;
    if (IsState(CharacterStateType::DEAD_STATE))
        return;
    auto dead = std::make_shared<OtherDeadState>();
    dead->m_casterID = casterID;
    m_machine.NextState(dead);
}

void MessageCharacterController::DestroySelf() {
    m_destroyTask.reset();
    const std::int64_t id = m_info->m_ID;
    // Only this unit: a newer unit under the same id is not ours to remove.
    if (CharacterManager::instance().GetCharacter(id) == this)
        CharacterManager::instance().DelCharacterUnit(id);
}

void MessageCharacterController::Alive() {
    // A revived unit stays in the world.
    CancelDestroyTask();
    // Idle() would refuse here because m_bDead is still set, so the state is given to the machine
    // directly.
    if (IsState(CharacterStateType::DEAD_STATE))
        m_machine.NextState(std::make_shared<OtherIdleState>());
    m_bDead = false;
}

void MessageCharacterController::OnShowHitEffect(const SkillDef* sd) {
    PlayerMeshControl* mesh = MeshController();
    if (!sd || sd->m_recipientRes.empty() || !mesh)
        return;
    Engine::SceneObject* bone = mesh->m_hitBone.Get();
    // Any lock value but 1 plays the effect at a fixed point, the hit bone or else the unit's
    // position; 1 ties it to the bone so that it moves with the body.
    if (sd->m_recipientResLock != 1) {
        EffectManager::instance().PlayHitAt(sd->m_recipientRes,
                                            bone ? bone->transform()->position() : transform()->position());
        return;
    }
    ParticleSystemBase* effect = EffectManager::instance().Play<ParticleSystemBase>(sd->m_recipientRes, 1);
    if (!effect)
        return;
    if (bone)
        effect->LockMesh(bone);
    effect->AutoRemoveByLoopOnce();
}

// Status looks.

void MessageCharacterController::Posion(bool b) {
    if (b) {
        if (UIObjectBind* bind = m_bind.Get())
            bind->ShowZhongDu();
        for (Engine::SkinnedMeshRenderer* render : SkinnedMeshes()) {
            const Engine::Vector4 c = render->material().GetVector("_Color");
            // A second poisoning finds the tint in place and must not save it, or the green would
            // come back as the unit's own colour.
            if (!(c == kPoisonTint))
                SceneColorInstance::SaveColor(this, ToColor(c));
            render->material().SetVector("_Color", kPoisonTint);
        }
        return;
    }
    for (Engine::SkinnedMeshRenderer* render : SkinnedMeshes())
        render->material().SetVector("_Color", ToVector(SceneColorInstance::TakeColor(this)));
}

void MessageCharacterController::Paralysis(bool b) {
    ShowParalysis(b);
}

// Clears the selection only when it is this unit, so another unit's selection survives.
void MessageCharacterController::DropSelection() {
    if (GameGlobalData::HasInstance() && GameGlobalData::instance().m_seleteChatacter().Get() == this) {
        GameGlobalData::instance().set_m_seleteChatacter({});
        RaiseSelectionChange(nullptr);
    }
}

void MessageCharacterController::Invisible(bool b) {
    isInvisible = b;
    PlayerMeshControl* mesh = MeshController();
    if (b) {
        DropSelection();
        if (Engine::CapsuleCollider* collider = m_collider.Get())
            collider->set_enabled(false);
        if (mesh)
            mesh->sceneObject()->set_active(false);
        if (UIObjectBind* bind = m_bind.Get())
            bind->SetEnable(false);
        return;
    }
    if (Engine::CapsuleCollider* collider = m_collider.Get())
        collider->set_enabled(true);
    // Becoming visible again does not overrule the setting that hides player meshes: the collider
    // and the name display return, the mesh only if that setting allows.
    if (mesh && GameGlobalData::HasInstance() && GameGlobalData::instance().m_isShowPlayerMesh)
        mesh->sceneObject()->set_active(true);
    if (UIObjectBind* bind = m_bind.Get())
        bind->SetEnable(true);
}

void MessageCharacterController::AttackColorChange(bool b) {
    if (UIObjectBind* bind = m_bind.Get())
        bind->ChangeNameColorByAttack(b);
}

// The model.

void MessageCharacterController::MeshSetOver() {
    // Without a current state the machine has not run yet. With one, the unit is placed where its
    // record says, and the state starts its animation again on the new mesh.
    if (auto state = m_machine.GetState()) {
        transform()->set_position(m_info->m_pos);
        if (isHaveCollider && !m_collider) {
            m_collider = sceneObject()->AddComponent<Engine::CapsuleCollider>();
            SetCharacterBoxCollider(m_info->m_radius, m_info->m_hight);
        }
        state->ResetAnimat(this);
        mMainCharacter = false;
    }
    if (m_info->m_objType == eObjectType::NTYPE_MONSTER && m_info->m_deadType != 0)
        ShowMesh(true);
    CharacterBase::MeshSetOver();
}

void MessageCharacterController::SetCharacterBoxCollider(float radius, float hight) {
    Engine::CapsuleCollider* collider = m_collider.Get();
    // A radius of 0 leaves the collider's size as it is.
    if (radius == 0 || !collider)
        return;
    collider->set_radius(radius);
    collider->set_height(hight);
    // Half the height lifts the capsule so that it stands on the unit's origin: height 2 puts the
    // centre at 1.
    collider->set_center({0, hight * 0.5f, 0});
}

void MessageCharacterController::ShowMesh(bool b) {
    PlayerMeshControl* mesh = MeshController();
    if (!mesh)
        return;
    if (auto* render = mesh->sceneObject()->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true))
        render->sceneObject()->set_active(b);
}

namespace {

// An empty result also covers a missing PlayerManager, so callers fall through to the ordinary
// equipment.
std::optional<ProtoNetWorkMessage::fashion_info> FashionOf(std::int64_t id, int part) {
    if (!PlayerManager::HasInstance())
        return std::nullopt;
    return PlayerManager::instance().GetFashionInfoByPart(id, part);
}

// A fashion's model: the warrior cell whole for show type 2, else the career cell's entry.
std::string FashionCareerEntry(const NewFashionDef& row, int career, int showType) {
    return showType == 2 ? std::string(row.m_zSFashionMesh.view())
                         : ModelCells::Entry(ModelCells::FashionCell(row, career), showType);
}

const ItemDef* ItemRow(std::int32_t id) {
    return ItemDefManagerInstance::instance().GetDataByID(id);
}

}  // namespace

void MessageCharacterController::SetClothesOver(bool complete, Engine::SceneObject* obj) {
    CharacterBase::SetClothesOver(complete, obj);
    if (!complete)
        return;
    if (PlayerMeshControl* mesh = MeshController()) {
        const GamePlayerInfo& info = Info();
        // The weapon is chosen in a fixed order: suit, then the fashion of part 1, then the worn
        // item. Only the item brings its strength and start values; the others pass 0 for both.
        if (const SbkEquipmentDef* suit = ModelCells::Suit(info.m_sbk_weaponId)) {
            mesh->SetWeapon(ModelCells::Entry(ModelCells::SuitCell(*suit, info.m_career), info.m_sex), 0, 0,
                            false);
        } else if (const auto fashion = FashionOf(info.m_ID, 1)) {
            if (const NewFashionDef* row =
                    NewFashionDefManagerInstance::instance().GetDataByID(fashion->fashion_id()))
                mesh->SetWeapon(FashionCareerEntry(*row, info.m_career, fashion->show_type()), 0, 0, false);
        } else if (const ItemDef* item = ItemRow(info.m_weaponConfigID)) {
            mesh->SetWeapon(std::string(item->m_equipMesh.view()), info.m_weaponStrong, info.m_weaponStart,
                            false);
        }
        // A non-zero id here gives the fixed helmet and outranks a fashion of part 3.
        if (info.m_sbk_colthId != 0) {
            mesh->SetHeltMet("Helmet_Fasion_TY_ChengZhu", false);
        } else if (const auto helmet = FashionOf(info.m_ID, 3)) {
            if (const NewFashionDef* row =
                    NewFashionDefManagerInstance::instance().GetDataByID(helmet->fashion_id()))
                mesh->SetHeltMet(ModelCells::FashionWarriorEntry(*row, helmet->show_type()), false);
        }
    }
    if (m_isAttackChange)
        if (UIObjectBind* bind = m_bind.Get())
            bind->ChangeNameColorByAttack(true);
}

// The plainer variant: the weapon comes from the worn item alone, with no suit, fashion or helmet
// considered.
void MessageCharacterController::SetClothesOverWithOutMonster(bool complete, Engine::SceneObject* obj) {
    CharacterBase::SetClothesOver(complete, obj);
    if (!complete)
        return;
    if (PlayerMeshControl* mesh = MeshController())
        if (const ItemDef* item = ItemRow(Info().m_weaponConfigID))
            mesh->SetWeapon(std::string(item->m_equipMesh.view()), Info().m_weaponStrong,
                            Info().m_weaponStart, false);
    if (m_isAttackChange)
        if (UIObjectBind* bind = m_bind.Get())
            bind->ChangeNameColorByAttack(true);
}

void MessageCharacterController::ChangeModelMesh() {
    // The wing is taken off the body first, as a child of the body's bone would be destroyed with
    // it.
    if (Wing* wing = m_wing.Get()) {
        wing->transform()->SetParent(nullptr, false);
        wing->transform()->set_position(Engine::Vector3::Zero());
    }
    if (PlayerMeshControl* mesh = MeshController()) {
        Engine::DestroyNow(mesh->sceneObject());
        m_meshController.Reset();
    }
    InitResource(Info().m_modelName,
                 [this](bool complete, Engine::SceneObject* obj) { ChangeModelMeshOver(complete, obj); });
}

void MessageCharacterController::ChangeModelMeshOver(bool complete, Engine::SceneObject* obj) {
    if (!complete)
        return;
    PlayerMeshControl* mesh = MeshController();
    if (Wing* wing = m_wing.Get()) {
        Engine::SceneObject* bone = mesh ? mesh->m_wingBone.Get() : nullptr;
        // A body without a wing bone, or no mesh controller at all, hangs the wing on the unit
        // itself.
        wing->transform()->SetParent(bone ? bone->transform() : transform(), false);
        wing->transform()->set_localPosition(Engine::Vector3::Zero());
        wing->transform()->set_localEulerAngles({90, 0, 0});
    }
    if (obj) {
        obj->transform()->set_localEulerAngles({0, 0, 0});
        if (GameGlobalData::HasInstance() && !GameGlobalData::instance().m_isShowPlayerMesh)
            obj->set_active(false);
    }
    // The new body's animation events drive the states as the old one's did, and the state the
    // player was in plays on in it: otherwise a blow it takes after changing its robe never ends.
    if (mesh)
        mesh->AddEventListener(
            [self = Engine::Ref<MessageCharacterController>(this)](const std::string& text) {
                if (MessageCharacterController* unit = self.Get())
                    unit->OnEvent(text);
            });
    if (const auto state = m_machine.GetState())
        state->ResetAnimat(this);
    // Comes last because the new body is a fresh mesh and needs its weapon put on again.
    ChangeWeaponMesh();
}

void MessageCharacterController::ChangeWeaponMesh() {
    const GamePlayerInfo& info = Info();
    // Both choices are stored before the mesh is checked, so they are up to date even if no body
    // is loaded.
    m_fashonWeaponInfo = FashionOf(info.m_ID, 1);
    m_sbkchangeWeaponDef = ModelCells::Suit(info.m_sbk_weaponId);
    PlayerMeshControl* mesh = MeshController();
    if (!mesh)
        return;
    if (m_sbkchangeWeaponDef) {
        mesh->SetWeapon(
            ModelCells::Entry(ModelCells::SuitCell(*m_sbkchangeWeaponDef, info.m_career), info.m_sex),
            info.m_weaponStrong, info.m_weaponStart, false);
        return;
    }
    if (m_fashonWeaponInfo) {
        // A fashion whose id has no table row does not end the search; the worn item below is used
        // instead.
        if (const NewFashionDef* row =
                NewFashionDefManagerInstance::instance().GetDataByID(m_fashonWeaponInfo->fashion_id())) {
            mesh->ChangeWeaponMesh(ModelCells::FashionWarriorEntry(*row, m_fashonWeaponInfo->show_type()), 2,
                                   info.m_weaponStrong, info.m_weaponStart, false);
            return;
        }
    }
    const ItemDef* item = ItemRow(info.m_weaponConfigID);
    mesh->ChangeWeaponMesh(item ? std::string(item->m_equipMesh.view()) : std::string(), 2,
                           info.m_weaponStrong, info.m_weaponStart, false);
}

// Only announces the click; the selection itself is not set here.
void MessageCharacterController::OnClick() {
    RaiseSelectionChange(this);
}

void MessageCharacterController::OnEvent(const std::string& str) {
    m_machine.OnEvent(this, str);
}

// Timers and the saved colour go first and the base last, so DropSelection still works on a whole
// unit and no timer of this unit is left behind.
void MessageCharacterController::OnDestroy() {
    CancelDestroyTask();
    SceneColorInstance::Forget(this);
    if (m_deadTimeTask && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_deadTimeTask);
    m_deadTimeTask.reset();
    DropSelection();
    CharacterBase::OnDestroy();
}

// The flag covers the half second before the dead state is asked for, the other two tests the time
// it is pending or current.
bool MessageCharacterController::IsDying() const {
    return m_bDead || IsState(CharacterStateType::DEAD_STATE) || IsNextState(CharacterStateType::DEAD_STATE);
}

// Adds a leg to the walk in m_moveState, starting one if needed. A dying unit takes no new legs.
void MessageCharacterController::FedMove(Engine::Vector3 startPos, Engine::Vector3 endPos,
                                         std::int64_t startTime, std::int64_t endTime,
                                         const std::function<std::shared_ptr<OtherMoveState>()>& make) {
    if (IsDying())
        return;
    if (m_moveState) {
        // Another state, such as a hit reaction, may have taken over since the last leg; the same
        // move is then made pending again and keeps its nodes.
        if (m_machine.GetState() != m_moveState)
            m_machine.NextState(m_moveState);
        // A node with equal ends and equal times pins the path to where the unit stands before the
        // new leg is added.
        m_moveState->PosNode(m_info->m_pos, m_info->m_pos, startTime, startTime, false);
    } else {
        m_moveState = make ? make() : std::make_shared<OtherMoveState>();
        m_machine.NextState(m_moveState);
    }
    m_moveState->PosNode(startPos, endPos, startTime, endTime, true);
}

void MessageCharacterController::FedStop(Engine::Vector3 startPos, Engine::Vector3 endPos,
                                         std::int64_t startTime, std::int64_t endTime) {
    if (!m_moveState)
        return;
    // Taken out of the member before the death check, so the walk counts as over in each case and
    // the next FedMove builds a fresh state. The local pointer keeps the old one alive for its
    // last nodes.
    std::shared_ptr<OtherMoveState> move = std::move(m_moveState);
    m_moveState.reset();
    if (IsDying())
        return;
    move->PosNode(m_info->m_pos, m_info->m_pos, startTime, startTime, false);
    move->PosNode(startPos, endPos, startTime, endTime, true);
    // Queued, not set at once, so the closing leg stays with the move state until the queue brings
    // the idle in.
    AddAction(std::make_shared<OtherIdleState>(), startTime);
}
