/*
 * Runs the player's own unit: input events and calls for hits, deaths and pushes are checked
 * against the state machine and then queued as its next state. OnFixedUpdate steps that machine,
 * while OnUpdate runs auto play and follows up a skill whose target was out of reach. Skill,
 * FindTarget, RealFindWayUpdate and AutoFindAttack share the remembered skill for that retry. Mesh
 * names come from castle, fashion and worn gear, and the body must be loaded before a weapon or
 * helmet can go on it. Subscribe and Unsubscribe bracket the time in which events may reach the
 * unit.
 */
#include "world/player/MainCharacterController.h"

#include <algorithm>
#include <any>

#include "config/IXmlCofig.h"
#include "config/ItemDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/SkillDefManager.h"
#include "config/TableHelper.h"
#include "config/XmlConfigMap.h"
#include "config/eConstDefine.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/DebugHelper.h"
#include "core/GameDefaultSet.h"
#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "core/resources/GameUnitCreater.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "platform/BoxCollider.h"
#include "platform/Collider.h"
#include "platform/Layers.h"
#include "platform/Light.h"
#include "platform/Material.h"
#include "platform/NavAgent.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "protocol/records.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/CharacterHalo.h"
#include "world/combat/MainCharacterBuffs.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/player/CharacterRelive.h"
#include "world/player/MainCharacterDeadState.h"
#include "world/player/MainCharacterMoveState.h"
#include "world/player/MainCharacterSimpleStates.h"
#include "world/player/MainCharacterSkillState.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerHooks.h"
#include "world/player/Wing.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneEventManager.h"
#include "world/units/CharacterManager.h"
#include "world/units/MonsterBase.h"
#include "world/units/MonsterManager.h"
#include "world/units/PlayerBase.h"
#include "world/units/PlayerManager.h"
#include "world/units/PlayerMeshControl.h"
#include "world/units/UIObjectBind.h"
#include "world/units/Weapon.h"

namespace {

PlayerData& Player() {
    return GameGlobalData::instance().playerData();
}

}  // namespace

// Gives an empty view while the state machine holds no state, so the caller needs no null check.
std::string_view MainCharacterController::StateName() const {
    const auto state = m_fsmMachine.GetState();
    return state ? ::ToString(state->GetType()) : std::string_view();
}

void MainCharacterController::OnCreate() {
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::RunningLog, "创建主角");
    CharacterBase::OnCreate();
    mMainCharacter = true;
    // The unit's info is filled from the player data but stays a separate record: Teleport and
    // CheckInSafe write to both to keep them in step.
    m_info->SetInfo(Player().m_info);
    transform()->set_position(Player().m_info.m_pos);
    m_dir = Engine::Vector3::Zero();
    m_dead = false;
    m_body = sceneObject()->AddComponent<Engine::MovingBody>();
    m_collider = sceneObject()->AddComponent<Engine::BoxCollider>();
    Subscribe();
}

namespace {

// The part of a ";"-separated mesh list at `index`; a list shorter than that is a table fault,
// which shows nothing rather than another part's mesh.
std::string Part(const std::string& names, int index) {
    // A list without a separator is one mesh shared by all indexes. Otherwise the loop walks the
    // parts: in "a;b", index 1 starts after the separator and gives "b", while index 2 runs out of
    // text and gives an empty name.
    if (names.find(';') == std::string::npos)
        return names;
    int at = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = names.find(';', start);
        if (at == index)
            return names.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos)
            return {};
        start = end + 1;
        ++at;
    }
}

// A career outside 1 to 3 gives an empty name, which GarmentName passes over for its next choice.
std::string ByCareer(int career, const std::string& warrior, const std::string& mage,
                     const std::string& taoist) {
    switch (career) {
        case 1:
            return warrior;
        case 2:
            return mage;
        case 3:
            return taoist;
        default:
            return {};
    }
}

}  // namespace

// Two choices in a row: the career picks the column of the castle row, then the sex picks the part
// within it. An id without a row gives an empty name.
std::string MainCharacterController::CastleMesh(std::int32_t sbkId) {
    const SbkEquipmentDef* row = SbkEquipmentDefManagerInstance::instance().GetDataByID(sbkId);
    if (!row)
        return {};
    const std::string name = ByCareer(Player().m_info.m_career, std::string(row->m_zSMesh),
                                      std::string(row->m_fSMesh), std::string(row->m_dSMesh));
    return Part(name, GameHelpers::Sex());
}

// show_type does two jobs. At 2 the first column holds one mesh for all careers and is used whole;
// otherwise it is the index into the career's own list, so a mage with "a;b" and show_type 1 gets
// "b".
std::string MainCharacterController::FashionClothMesh(
    const ProtoNetWorkMessage::fashion_info& fashion) const {
    const NewFashionDef* row = NewFashionDefManagerInstance::instance().GetDataByID(fashion.fashion_id());
    if (!row)
        return {};
    if (fashion.show_type() == 2)
        return std::string(row->m_zSFashionMesh);
    const std::string name = ByCareer(m_info->m_career, std::string(row->m_zSFashionMesh),
                                      std::string(row->m_fSFashionMesh), std::string(row->m_dSFashionMesh));
    return Part(name, fashion.show_type());
}

// Used for weapon and helmet fashions, which read the same column whatever the career. With
// show_type 0, "a;b" gives "a"; with 2 the field is taken whole.
std::string MainCharacterController::FashionPartMesh(const ProtoNetWorkMessage::fashion_info& fashion) {
    const NewFashionDef* row = NewFashionDefManagerInstance::instance().GetDataByID(fashion.fashion_id());
    if (!row)
        return {};
    const std::string name(row->m_zSFashionMesh);
    return fashion.show_type() != 2 ? Part(name, fashion.show_type()) : name;
}

// Chooses the body mesh in a fixed order: castle garment, clothing fashion, the unit's own model
// name, then the initial model for its career and sex. An empty name at one step falls through to
// the next, so a missing table row does not leave the unit without a body.
std::string MainCharacterController::GarmentName() {
    PlayerData& player = Player();
    // Cleared before the lookup, so a castle garment taken off since the last call cannot be
    // chosen again; the fashion name below follows the same rule.
    sbkClothName.clear();
    if (const auto* castle = player.GetSbkEquipMent(2); castle && player.m_sbk_ClothIsEquip != 0)
        sbkClothName = CastleMesh(castle->id());
    fashionClothName.clear();
    if (const auto* fashion = player.GetFashionInfoByPart(2))
        fashionClothName = FashionClothMesh(*fashion);
    if (!sbkClothName.empty())
        return sbkClothName;
    if (!fashionClothName.empty())
        return fashionClothName;
    if (!m_info->m_modelName.empty())
        return m_info->m_modelName;
    return GameHelpers::SelectModels(m_info->m_career, m_info->m_sex, "Init");
}

// The castle clothing switch comes before a helmet fashion, the same order DressWeaponAndHelmet
// uses.
std::string MainCharacterController::HelmetName() {
    PlayerData& player = Player();
    if (player.m_sbk_ClothIsEquip != 0)
        return "Helmet_Fasion_TY_ChengZhu";
    if (const auto* fashion = player.GetFashionInfoByPart(3))
        return FashionPartMesh(*fashion);
    return {};
}

void MainCharacterController::OnStart() {
    // Weapon and helmet are not requested here: SetClothesOver dresses them once this body has
    // loaded.
    if (const std::string garment = GarmentName(); !garment.empty())
        SetClothes(garment);
    auto* halo = OrrinCommon::GameUnitCreater::CreateGameUnit<CharacterHalo>();
    halo->m_type = static_cast<Career_Type>(m_info->m_career);
    halo->transform()->SetParent(transform(), false);
    halo->transform()->set_localPosition(Engine::Vector3::Zero());
    auto* relive = OrrinCommon::GameUnitCreater::CreateGameUnit<CharacterRelive>();
    relive->transform()->SetParent(transform(), false);
    relive->transform()->set_localPosition(Engine::Vector3::Zero());
    // Kept because Alive switches this object off and on to replay the flash.
    reliveEffect = relive->sceneObject();
    // The true argument stores the starting safe flag without a message or a MapFlag event.
    CheckInSafe(true);
    // A missing constant becomes an empty list, and Skill then never swaps in the prepared file
    // sword skill.
    FileSwordIncompatibleSkillList =
        GameHelpers::GetConstIntList(eConstDefine::FileSwordIncompatibleSkillList)
            .value_or(std::vector<std::int32_t>{});
}

// The flag keeps a second call from registering the handlers again. An event added here needs its
// matching removal in Unsubscribe, with the same method.
void MainCharacterController::Subscribe() {
    if (m_subscribed)
        return;
    m_subscribed = true;
    UIEM::instance().AddEvent(UIEventEnum::ControlKey_Move, this, &MainCharacterController::Move);
    UIEM::instance().AddEvent(UIEventEnum::ControlKey_Stop, this, &MainCharacterController::OnStopKey);
    GEM::instance().AddEvent(GameSpace::GameEventEnum::Use_Skill, this, &MainCharacterController::Skill);
    GEM::instance().AddEvent(GameSpace::GameEventEnum::Auto_Attack, this,
                             &MainCharacterController::AutoFindAttack);
    UIEM::instance().AddEvent(UIEventEnum::MainPlayerClotheChange, this,
                              &MainCharacterController::ChangeModelMesh);
    UIEM::instance().AddEvent(UIEventEnum::MainPlayerWeaponChange, this,
                              &MainCharacterController::ChangeWeaponMesh);
    UIEM::instance().AddEvent(UIEventEnum::MainPlayerHeltMetChange, this,
                              &MainCharacterController::ChangeHetMetMesh);
}

void MainCharacterController::Unsubscribe() {
    if (!m_subscribed)
        return;
    m_subscribed = false;
    // Either event manager may be gone before the unit is, so each is asked for only while it
    // still exists.
    if (UIEM::HasInstance()) {
        UIEM::instance().RemoveEvent(UIEventEnum::ControlKey_Move, this, &MainCharacterController::Move);
        UIEM::instance().RemoveEvent(UIEventEnum::ControlKey_Stop, this, &MainCharacterController::OnStopKey);
        UIEM::instance().RemoveEvent(UIEventEnum::MainPlayerClotheChange, this,
                                     &MainCharacterController::ChangeModelMesh);
        UIEM::instance().RemoveEvent(UIEventEnum::MainPlayerWeaponChange, this,
                                     &MainCharacterController::ChangeWeaponMesh);
        UIEM::instance().RemoveEvent(UIEventEnum::MainPlayerHeltMetChange, this,
                                     &MainCharacterController::ChangeHetMetMesh);
    }
    if (GEM::HasInstance()) {
        GEM::instance().RemoveEvent(GameSpace::GameEventEnum::Use_Skill, this,
                                    &MainCharacterController::Skill);
        GEM::instance().RemoveEvent(GameSpace::GameEventEnum::Auto_Attack, this,
                                    &MainCharacterController::AutoFindAttack);
    }
}

// Destroy and OnDestroy both unsubscribe; whichever runs second finds the flag cleared and returns
// at once.
void MainCharacterController::Destroy() {
    Unsubscribe();
    CharacterBase::Destroy();
}

void MainCharacterController::OnDestroy() {
    // However the unit goes (a map change, the world's end), nothing calls back into it.
    Unsubscribe();
    // The one-second task from OnDead may still be waiting. It is cancelled if the task manager
    // still exists, and the handle is dropped either way.
    if (m_deadTask && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_deadTask);
    m_deadTask.reset();
    CharacterBase::OnDestroy();
}

void MainCharacterController::OnUpdate() {
    // Auto play takes its turn first, so the chase check below measures the distance after it.
    AutoRealize::instance().Update();
    RealFindWayUpdate();
}

void MainCharacterController::OnFixedUpdate() {
    m_fsmMachine.Update(this);
}

// Entry points.

void MainCharacterController::Move(const Engine::Vector3& v) {
    using T = CharacterStateType;
    // m_dead is tested beside the states because OnDead sets it a second before the dead state is
    // asked for; without it the unit could still walk during that second.
    if (m_fsmMachine.IsState(T::DEAD_STATE) || m_fsmMachine.IsState(T::SKILL_STATE) ||
        m_fsmMachine.IsNextState(T::DEAD_STATE) || m_dead || MainCharacterBuffs::instance().IsStuckBuf())
        return;
    const auto state = m_fsmMachine.GetState();
    // A unit already moving keeps its state and just takes the new direction, so repeated input
    // does not restart the walk.
    if (!state->KindOf(T::MOVE_STATE) && state->IsCanMove())
        m_fsmMachine.NextState(std::make_shared<MainCharacterMoveState>());
    // The input's y becomes ground z: (0, 1) turns into (0, 0, 1). m_dir keeps this raw input, and
    // m_info->m_dir holds it after the control rotation.
    m_dir = Engine::Vector3(v.x, 0, v.y);
    m_info->m_dir = GameDefaultSet::s_controlKeyRotoation * m_dir;
    // A negative value marks a walk with no set length, which also cancels a length left by
    // WalkTo.
    m_walkLeft = -1;
}

// Takes a direction, not a destination, and uses it as given, without the control rotation that
// Move applies.
void MainCharacterController::MoveTo(Engine::Vector3 v) {
    using T = CharacterStateType;
    if (m_fsmMachine.IsState(T::DEAD_STATE))
        return;
    const auto state = m_fsmMachine.GetState();
    if (!state->KindOf(T::MOVE_STATE) && state->IsCanMove())
        m_fsmMachine.NextState(std::make_shared<MainCharacterMoveState>());
    m_info->m_dir = v;
    m_walkLeft = -1;
}

void MainCharacterController::WalkTo(Engine::Vector3 dir, float distance) {
    MoveTo(dir);
    // Must come after MoveTo, which resets the value to -1. Negative distances are raised to 0 so
    // they cannot read as an unlimited walk: -2 becomes 0, and 3.5 stays 3.5.
    m_walkLeft = std::max(0.0f, distance);
}

void MainCharacterController::Stop() {
    using T = CharacterStateType;
    if (m_fsmMachine.IsState(T::DEAD_STATE) || m_fsmMachine.IsState(T::SKILL_STATE) ||
        m_fsmMachine.IsNextState(T::DEAD_STATE))
        return;
    m_dir = Engine::Vector3::Zero();
    // A walk driven by auto play ends with the stop, unless FindMapState is set, in which case the
    // route is kept.
    if (!AutoRealize::instance().FindMapState() && AutoRealize::instance().AutoMoveState())
        AutoRealize::instance().StopFindWay();
    if (!m_dead)
        Idle();
}

void MainCharacterController::Idle() {
    using T = CharacterStateType;
    // A queued skill state counts as busy too, so a stop just before a cast does not replace the
    // cast with idling.
    if (m_fsmMachine.IsState(T::DEAD_STATE) || m_fsmMachine.IsState(T::SKILL_STATE) ||
        m_fsmMachine.IsState(T::IDLE_STATE) || m_fsmMachine.IsNextState(T::SKILL_STATE) || m_dead)
        return;
    m_fsmMachine.NextState(std::make_shared<MainCharacterIdleState>());
}

void MainCharacterController::FightIdle() {
    using T = CharacterStateType;
    // Unlike Idle, this does not refuse during the skill state, so fight idling can follow a cast
    // directly.
    if (m_fsmMachine.IsState(T::DEAD_STATE) || m_fsmMachine.IsState(T::FIGHT_IDLE_STATE) ||
        m_fsmMachine.IsNextState(T::DEAD_STATE) || m_dead)
        return;
    m_fsmMachine.NextState(MainCharacterFightIdle::Create());
}

void MainCharacterController::Mine() {
    if (m_fsmMachine.IsState(CharacterStateType::Mine_STATE))
        return;
    m_fsmMachine.NextState(std::make_shared<MainCharacterMineState>());
}

void MainCharacterController::PushMove(Engine::Vector3 targetPos) {
    // A push does not ask the current state for permission, as Move does with IsCanMove; m_dead
    // alone refuses it.
    if (!m_dead)
        m_fsmMachine.NextState(std::make_shared<MainCharacterPushMove>(targetPos));
}

void MainCharacterController::Alive() {
    // A revive inside the second after the killing blow: the death animation must not follow.
    if (m_deadTask) {
        TimeTaskManager::instance().RemoveTask(m_deadTask);
        m_deadTask.reset();
        m_dead = false;
    }
    if (m_fsmMachine.IsState(CharacterStateType::DEAD_STATE)) {
        GameGlobalData& global = GameGlobalData::instance();
        if (global.BStrongRelive()) {
            if (Engine::SceneObject* relive = reliveEffect.Get()) {
                // Switched off first, because turning on an object that is already on would not
                // start the flash again.
                relive->set_active(false);
                relive->set_active(true);
            }
            // The request is used up here, so a later ordinary revive shows no flash.
            global.set_BStrongRelive(false);
        }
        m_dead = false;
        AutoRealize::instance().StopFindWay();
        // Queued directly, because Idle returns early while the dead state is current.
        m_fsmMachine.NextState(std::make_shared<MainCharacterIdleState>());
    }
    if (UIManager::HasInstance())
        PlayerHooks::CloseReviveWindow()();
}

void MainCharacterController::Teleport(Engine::Vector3 pos) {
    auto* agent = dynamic_cast<Engine::Behaviour*>(m_agent.Get());
    // The agent is disabled before the jump and enabled after it, so it does not act on the
    // position while that is being set by hand.
    if (agent)
        agent->set_enabled(false);
    AutoRealize::instance().StopFindWay();
    Idle();
    // A move state may still be in place after Idle, so it is told of the jump as well.
    if (auto move = std::dynamic_pointer_cast<MainCharacterMoveState>(m_fsmMachine.GetState()))
        move->Teleport();
    // The player data, the unit's info and the transform must change together. CheckInSafe, for
    // one, reads the position from m_info and not from the transform.
    Player().m_info.m_pos = pos;
    m_info->m_pos = pos;
    transform()->set_position(pos);
    if (agent)
        agent->set_enabled(true);
}

// Hits, deaths and pushes.

void MainCharacterController::OnHit(std::int64_t casterID) {
    (void)casterID;
    using T = CharacterStateType;
    // A blow does not break off a cast, and one that lands while a hit is still playing does not
    // restart it.
    if (m_fsmMachine.IsState(T::DEAD_STATE) || m_fsmMachine.IsNextState(T::DEAD_STATE) || m_dead ||
        m_fsmMachine.IsState(T::HIT_STATE) || m_fsmMachine.IsState(T::SKILL_STATE))
        return;
    m_fsmMachine.NextState(std::make_shared<MainCharacterHitState>());
}

void MainCharacterController::ShowHit(const std::any& o) {
    (void)o;
    using T = CharacterStateType;
    if (m_fsmMachine.IsState(T::DEAD_STATE) || m_fsmMachine.IsNextState(T::DEAD_STATE) ||
        m_fsmMachine.IsState(T::HIT_STATE) || m_fsmMachine.IsState(T::SKILL_STATE))
        return;
    m_fsmMachine.NextState(std::make_shared<MainCharacterHitState>());
}

void MainCharacterController::OnDead(std::int64_t casterID) {
    (void)casterID;
    // Set at once, so input, casts and pushes stop now, while the death animation waits one
    // second. Another killing blow within that second replaces the task and the wait starts over.
    m_dead = true;
    if (m_deadTask)
        TimeTaskManager::instance().RemoveTask(m_deadTask);
    // The task holds a Ref instead of a plain pointer, so if the unit is destroyed within the
    // second, Get gives null and nothing runs.
    Engine::Ref<MainCharacterController> self(this);
    m_deadTask = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (MainCharacterController* unit = self.Get())
                unit->AnimationDead();
        },
        1.0f);
}

void MainCharacterController::OnAnimationDead(std::int64_t casterID) {
    // The dead state is queued right here, so the delayed task must go, or AnimationDead would
    // still run up to a second later.
    if (m_deadTask) {
        TimeTaskManager::instance().RemoveTask(m_deadTask);
        m_deadTask.reset();
    }
    // An id of 0 is not looked up, and the dead state then receives a null caster.
    CharacterBase* caster = casterID != 0 ? CharacterManager::instance().GetCharacter(casterID) : nullptr;
    if (caster)
        MainCharacterDeadState::KillerName = caster->Info().m_name;
    m_fsmMachine.NextState(std::make_shared<MainCharacterDeadState>(false, caster));
    // Auto walking and auto fighting are each ended if they are running, so no standing order goes
    // on driving a dead unit.
    if (AutoRealize::instance().AutoMoveState())
        AutoRealize::instance().StopFindWay();
    if (AutoRealize::instance().AutoFightState())
        AutoRealize::instance().BeginAutoFight(false, 15);
}

void MainCharacterController::OnShowHitEffect(const SkillDef* sd) {
    ShowRecipientEffectOnHitBone(sd);
}

void MainCharacterController::ShowHitEffect(const std::any& o) {
    // The event must carry a const SkillDef*. This form of any_cast gives null for another type
    // instead of throwing, and then no effect is shown.
    const SkillDef* const* sd = std::any_cast<const SkillDef*>(&o);
    if (!sd || !*sd || (*sd)->m_recipientRes.empty())
        return;
    // Without the lock the effect is played at the position where the unit stood when hit; with
    // the lock it becomes a child of the unit and moves along with it.
    if ((*sd)->m_recipientResLock != 1) {
        EffectManager::instance().PlayHitAt((*sd)->m_recipientRes, transform()->position());
        return;
    }
    ParticleSystemBase* effect = EffectManager::instance().Play<ParticleSystemBase>((*sd)->m_recipientRes, 1);
    if (!effect)
        return;
    effect->transform()->SetParent(transform(), false);
    effect->AutoRemoveByLoopOnce();
}

void MainCharacterController::OnPushMove(std::int64_t casterID, Engine::Vector3 targetPos,
                                         std::int32_t skillID) {
    (void)casterID;
    // This comes before the skill check, so a walking unit stops sending its moves even when the
    // push itself is skipped.
    if (auto move = std::dynamic_pointer_cast<MainCharacterMoveState>(m_fsmMachine.GetCurrentState()))
        move->StopSendMove();
    const SkillDef* def = SkillDefManagerInstance::instance().GetDataByID(skillID);
    // A skill of type 5 gives no push, while an unknown skill id does, since a definition is
    // needed to rule the push out.
    if (def && def->m_type == 5)
        return;
    PushMove(targetPos);
}

void MainCharacterController::OnSkillMove(Engine::Vector3 targetPos, std::int32_t skillID) {
    // The position matters only to a skill state, so in other states the call does nothing. Type 5
    // is left out here too, as in OnPushMove.
    auto skill = std::dynamic_pointer_cast<MainCharacterSkillState>(m_fsmMachine.GetState());
    if (!skill)
        return;
    const SkillDef* def = SkillDefManagerInstance::instance().GetDataByID(skillID);
    if (!def || def->m_type != 5)
        skill->SetMovePos(targetPos);
}

void MainCharacterController::OnEvent(const std::string& str) {
    m_fsmMachine.OnEvent(this, str);
}

void MainCharacterController::MeshSetOver() {
    CharacterBase::MeshSetOver();
    // A state entered before the mesh was there had nothing to animate, so it applies its
    // animation again now.
    if (auto state = m_fsmMachine.GetState())
        state->ResetAnimat(this);
    mMainCharacter = true;
}

void MainCharacterController::SetClothesOver(bool complete, Engine::SceneObject* obj) {
    if (obj)
        SetShaderMaterial(obj, "Zenfolds/Diffuse_Rim_Mask", 1.5f, true);
    // The weapon and helmet are set through the body's mesh controller, so they have to wait for a
    // completed load.
    if (complete)
        DressWeaponAndHelmet();
    if (complete && m_isAttackChange)
        if (UIObjectBind* bind = m_bind.Get())
            bind->ChangeNameColorByAttack(true);
    CharacterBase::SetClothesOver(complete, obj);
    OnScenceChanged();
}

void MainCharacterController::ChangeModelMesh() {
    // The wing may hang on a bone of the old body and would be destroyed with it, so it is
    // detached and hidden first. ChangeModelMeshOver attaches it again.
    if (Wing* wing = m_wing.Get()) {
        wing->transform()->SetParent(nullptr, false);
        wing->sceneObject()->set_active(false);
        wing->transform()->set_position(Engine::Vector3::Zero());
    }
    // The old body is destroyed and its reference cleared before the new load starts, so code
    // running during the load does not dress or animate the old one.
    if (PlayerMeshControl* mesh = MeshController()) {
        Engine::DestroyNow(mesh->sceneObject());
        m_meshController.Reset();
    }
    InitResource(GarmentName(),
                 [this](bool complete, Engine::SceneObject* obj) { ChangeModelMeshOver(complete, obj); });
}

void MainCharacterController::ChangeModelMeshOver(bool complete, Engine::SceneObject* obj) {
    if (obj)
        SetShaderMaterial(obj, "Zenfolds/Diffuse_Rim_Mask", 1.5f, true);
    if (!complete)
        return;
    PlayerMeshControl* mesh = MeshController();
    if (mesh)
        mesh->transform()->set_localRotation(Engine::Quaternion::Identity());
    DressWeaponAndHelmet();
    // The new body's animation events drive the states as the old one's did: without them a blow
    // taken after a robe is put on never ends, and the character stands frozen.
    if (mesh)
        mesh->AddEventListener([self = Engine::Ref<MainCharacterController>(this)](const std::string& text) {
            if (MainCharacterController* unit = self.Get())
                unit->OnEvent(text);
        });
    if (Wing* wing = m_wing.Get()) {
        wing->sceneObject()->set_active(true);
        // A body without a wing bone gets the wing on the unit's own transform instead.
        Engine::SceneObject* bone = mesh ? mesh->m_wingBone.Get() : nullptr;
        wing->transform()->SetParent(bone ? bone->transform() : transform(), false);
        wing->transform()->set_localPosition(Engine::Vector3::Zero());
        wing->transform()->set_localEulerAngles({90, 0, 0});
    }
    // A body changed mid-blow or mid-cast plays that state on, so the event that ends it still comes.
    if (const auto state = m_fsmMachine.GetCurrentState())
        state->ResetAnimat(this);
    // The character window's live copy follows the body it copies.
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerPanelModelChange);
}

// Follows the same order as DressWeaponAndHelmet, for a body that is already loaded: castle weapon
// if switched on, then weapon fashion, then the worn weapon. The first two pass 0 for strengthen
// level and stars, so those values apply to the worn weapon alone.
void MainCharacterController::ChangeWeaponMesh() {
    PlayerMeshControl* mesh = MeshController();
    if (!mesh)
        return;
    PlayerData& player = Player();
    if (const auto* castle = player.GetSbkEquipMent(1); castle && player.m_sbk_WeaponIsEquip != 0) {
        mesh->ChangeWeaponMesh(CastleMesh(castle->id()), 1, 0, 0, true);
        return;
    }
    if (const auto* fashion = player.GetFashionInfoByPart(1)) {
        mesh->ChangeWeaponMesh(FashionPartMesh(*fashion), 1, 0, 0, true);
        return;
    }
    std::int32_t strong = 0;
    std::int32_t star = 0;
    if (EquipMent* worn = player.m_equips.GetEquipMent(EquipPart::Weapon); worn && worn->m_Item) {
        TableHelper::TryParseInt32(worn->m_Item->StrongLevel(), strong);
        // Quality goes in the tens and stars in the units, so quality 2 with 3 stars gives 23.
        star = worn->m_Item->EquipStart() + worn->m_Item->EquipQuality() * 10;
    }
    const ItemDef* row =
        ItemDefManagerInstance::instance().GetDataByID(m_info ? m_info->m_weaponConfigID : 0);
    // A weapon id without a row still passes an empty mesh name here, whereas DressWeaponAndHelmet
    // makes no weapon call in that case.
    mesh->ChangeWeaponMesh(row ? std::string(row->m_equipMesh) : std::string(), 1, strong, star, true);
    // The window's live copy is refreshed again once the new weapon has loaded.
    if (row)
        GameHelpers::instance().IsChangeWeapon = true;
}

void MainCharacterController::ChangeHetMetMesh() {
    // Nothing is lost when no body is loaded, since DressWeaponAndHelmet sets the helmet when one
    // arrives.
    if (PlayerMeshControl* mesh = MeshController())
        mesh->ChangeHeltMesh(HelmetName(), true);
}

// Both load callbacks, SetClothesOver and ChangeModelMeshOver, end up here, so a first body and a
// changed one are dressed by the same rules.
void MainCharacterController::DressWeaponAndHelmet() {
    PlayerMeshControl* mesh = MeshController();
    if (!mesh)
        return;
    PlayerData& player = Player();
    // The castle weapon, else a weapon fashion, else the worn weapon's own mesh.
    if (const auto* castle = player.GetSbkEquipMent(1); castle && player.m_sbk_WeaponIsEquip != 0) {
        mesh->SetWeapon(CastleMesh(castle->id()), 0, 0, true);
    } else if (const auto* fashion = player.GetFashionInfoByPart(1)) {
        mesh->SetWeapon(FashionPartMesh(*fashion), 0, 0, true);
    } else if (const ItemDef* row =
                   ItemDefManagerInstance::instance().GetDataByID(m_info ? m_info->m_weaponConfigID : 0)) {
        std::int32_t strong = 0;
        std::int32_t star = 0;
        if (EquipMent* worn = player.m_equips.GetEquipMent(EquipPart::Weapon); worn && worn->m_Item) {
            TableHelper::TryParseInt32(worn->m_Item->StrongLevel(), strong);
            star = worn->m_Item->EquipStart() + worn->m_Item->EquipQuality() * 10;
        }
        mesh->SetWeapon(std::string(row->m_equipMesh), strong, star, true);
    }
    // Castle clothing brings its fixed helmet and hides a helmet fashion; with neither, no helmet
    // call is made.
    if (player.m_sbk_ClothIsEquip != 0)
        mesh->ChangeHeltMesh("Helmet_Fasion_TY_ChengZhu", true);
    else if (const auto* helmet = player.GetFashionInfoByPart(3))
        mesh->SetHeltMet(FashionPartMesh(*helmet), true);
}

void MainCharacterController::OnScenceChanged() {
    const MapDef* map =
        MapDefManagerInstance::instance().GetDataByID(GameGlobalData::instance().mapData().m_mapID);
    // An unknown map leaves the light as it was, while a known one that wants no light, or gives
    // too few fields, switches it off.
    if (!map)
        return;
    const auto off = [this] {
        if (Engine::Light* light = m_Light.Get())
            light->set_enabled(false);
    };
    if (map->m_needLight != 1)
        return off();
    std::vector<std::string> parts;
    const std::string param(map->m_needLightParam);
    // Splits the field at ";". At least four parts are needed: the third is the light's height and
    // the fourth its colour, from 0 to 255 per channel. With "0;0;3;255,128,0" the light sits at
    // height 3 with colour (1, 0.502, 0).
    for (std::size_t start = 0;;) {
        const std::size_t end = param.find(';', start);
        parts.push_back(param.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (parts.size() <= 3)
        return off();
    const auto number = [](const std::string& text) {
        // Text that does not parse counts as 0, so one bad number does not discard the other
        // values.
        std::int32_t v = 0;
        return TableHelper::TryParseInt32(text, v) ? v : 0;
    };
    const float height = static_cast<float>(number(parts[2]));
    Engine::Color colour{1, 1, 1, 1};
    std::vector<std::string> rgb;
    for (std::size_t start = 0;;) {
        const std::size_t end = parts[3].find(',', start);
        rgb.push_back(parts[3].substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // With fewer than three channels the white set above stays.
    if (rgb.size() >= 3)
        colour = Engine::Color{static_cast<float>(number(rgb[0])) / 255.0f,
                               static_cast<float>(number(rgb[1])) / 255.0f,
                               static_cast<float>(number(rgb[2])) / 255.0f, 1};
    // The light is created on first need and kept in m_Light; later calls reuse it and set its
    // height and colour for the new map.
    Engine::Light* light = m_Light.Get();
    if (!light) {
        Engine::SceneObject* object = Engine::SceneObject::Create("PointLight");
        object->transform()->SetParent(transform(), false);
        light = object->AddComponent<Engine::Light>();
        light->type = Engine::Light::Type::Point;
        light->shadows = false;
        light->renderMode = Engine::Light::RenderMode::ForcePixel;
        const int skill = Engine::Layers::FromName("Skill");
        // The light touches just the Skill layer. A negative result means there is no such layer,
        // and the mask becomes 0, because shifting by a negative count is undefined.
        light->cullingMask = skill >= 0 ? 1 << skill : 0;
        m_Light = light;
    }
    light->set_enabled(true);
    light->range = 2.8f;
    light->intensity = 2.5f;
    light->bounceIntensity = 0;
    light->transform()->set_localPosition({0, height, 0});
    light->color = colour;
}

// The wing has its own animator, so a body flag that should show on the wing must be set on both
// or their animations part ways.
void MainCharacterController::SetBodyAndWing(std::string_view name, bool b) {
    SetAnimator(name, b);
    if (Wing* wing = m_wing.Get())
        wing->SetAnimator(name, b);
}

void MainCharacterController::Face(Engine::Vector3 point) {
    Engine::Vector3 d = point - transform()->position();
    // The height difference is dropped, so the unit turns on the spot without tilting towards a
    // higher or lower point.
    d.y = 0;
    // A point on the unit itself gives no direction, and the rotation stays. The limit is on the
    // squared length, so 1e-12 means a distance of 1e-6.
    if (d.sqrMagnitude() > 1e-12f)
        transform()->set_rotation(Engine::Quaternion::LookRotation(d));
}

// Skill use and target choice.

namespace {

// The buff that marks a prepared file sword: UseFileSword adds it, and Skill checks for it on
// later casts.
constexpr std::int32_t kFileSwordBuff = 36000;

void Hint(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

void Select(MessageCharacterController* unit) {
    // The selection is stored before the event goes out, so a listener that reads the global sees
    // the new unit. Null clears the selection.
    GameGlobalData::instance().set_m_seleteChatacter(Engine::Ref<MessageCharacterController>(unit));
    SEM::instance().OnEvent(Scene::SceneEventEnum::SeleteCharacterChange,
                            Engine::Ref<MessageCharacterController>(unit));
}

}  // namespace

bool MainCharacterController::CanUseSkill() const {
    if (m_dead || MainCharacterBuffs::instance().IsStuckBuf() ||
        m_fsmMachine.IsState(CharacterStateType::SKILL_STATE))
        return false;
    // Beyond the general checks, the current state decides through IsCanSkill; with no state there
    // is no cast.
    const auto state = m_fsmMachine.GetState();
    return state && state->IsCanSkill();
}

// Prepares the file sword without a skill state or a target search: the buff is added here and the
// server is told with target 0. False means nothing was done and Skill goes on with an ordinary
// cast.
bool MainCharacterController::UseFileSword(const SkillDef& skillInfo) {
    if (skillInfo.m_type != 29 || !BuffDefManagerInstance::instance().GetDataByID(kFileSwordBuff))
        return false;
    // The constant is divided by 1000 to give seconds, so 5000 becomes 5.
    const float seconds = static_cast<float>(GameHelpers::GetConstInt(eConstDefine::FileSwordBuf)) / 1000.0f;
    MainCharacterBuffs::instance().Add(kFileSwordBuff, seconds, seconds);
    ProtoNetWorkMessage::c2gs_use_skill msg;
    msg.set_skill_id(skillInfo.m_id);
    msg.set_targetid(0);
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_use_skill);
    Hint(GameHelpers::Language(302303001));
    return true;
}

// Checks the selected player, the unit's state and its mana in turn, then either prepares the file
// sword or finds a target and queues the skill state. UseSucceed and the SkillUse event come only
// after one of these has worked, so a failed target search does not count as a use.
void MainCharacterController::Skill(::Skill* skill, std::int32_t index) {
    if (!skill || m_dead || MainCharacterBuffs::instance().IsStuckBuf())
        return;
    const SkillDef& skillInfo = skill->GetInfo();
    // A player the PK mode protects may still be the target of a self, untargeted or team skill: a
    // heal attacks no one, and falls back on the caster when the selection is not a team mate.
    if (MessageCharacterController* selected = GameGlobalData::instance().m_seleteChatacter().Get();
        selected && selected->Info().m_objType == eObjectType::NTYPE_PLAYER && skillInfo.m_targetType != 0 &&
        skillInfo.m_targetType != 1 && skillInfo.m_targetType != 4 &&
        !PlayerManager::instance().CanKill(dynamic_cast<const PlayerBase*>(selected))) {
        Hint("当前模式下不可攻击该玩家");
        return;
    }
    if (!CanUseSkill())
        return;
    if (skillInfo.m_mp > m_info->m_MP) {
        Hint("MP不足");
        return;
    }
    // The UI gets the cooldown scaled by the attack speed factor: 1000 at a factor of 0.8 is sent
    // as 800.
    const float cd = static_cast<float>(skillInfo.m_cd) * Player().m_info.m_attackSpeedPer;
    if (UseFileSword(skillInfo)) {
        // Remembered so that a later cast under the buff can borrow this skill's definition.
        mTempSkillDef = skill;
        skill->UseSucceed(m_info->m_attackSpeedPer);
        AutoRealize::instance().StopFindWay();
        UIEM::instance().OnEvent(UIEventEnum::SkillUse, index, cd, true);
        return;
    }
    // With the buff on, a skill from the list searches for its target by the prepared skill's
    // definition, not its own. The skill state receives both definitions and the flag.
    std::optional<SkillDef> tempskill;
    bool usetemp = false;
    if (MainCharacterBuffs::instance().HaveBuff(kFileSwordBuff) && mTempSkillDef &&
        std::find(FileSwordIncompatibleSkillList.begin(), FileSwordIncompatibleSkillList.end(),
                  skillInfo.m_id) != FileSwordIncompatibleSkillList.end()) {
        tempskill = mTempSkillDef->GetInfo();
        usetemp = true;
    }
    // Stored before the search, because a failed search returns early and AutoFindAttack needs
    // both values to try again.
    mCurrentSkillDef = skill;
    mCurrentIndex = index;
    CharacterBase* target = nullptr;
    if (!FindTarget(tempskill ? *tempskill : skillInfo, target))
        return;
    // The cast goes ahead, so no retry is left over: a null skill stops AutoFindAttack, whatever
    // the index still holds.
    mCurrentSkillDef = nullptr;
    mskillDefinfo.reset();
    // Stays 0 for a cast without a target; a cast on the caster carries the unit's own id.
    std::int64_t targetID = 0;
    if (target && target != this) {
        Engine::Vector3 d = target->transform()->position() - transform()->position();
        // Two units on the same spot give no direction, and dividing by that length would spoil
        // m_dir, so the old heading is kept.
        if (d.magnitude() > 1e-6f)
            m_info->m_dir = d / d.magnitude();
        targetID = target->Info().m_ID;
    } else if (target == this) {
        targetID = m_info->m_ID;
    }
    m_fsmMachine.NextState(
        std::make_shared<MainCharacterSkillState>(skillInfo, targetID, tempskill, usetemp));
    skill->UseSucceed(m_info->m_attackSpeedPer);
    AutoRealize::instance().StopFindWay();
    UIEM::instance().OnEvent(UIEventEnum::SkillUse, index, cd, true);
}

// The result says whether the cast may go ahead; true with a null character means a cast without a
// target. Target types 0, 1 and 4 are settled without a distance check, while 2 and 3 need a unit
// within reach.
bool MainCharacterController::FindTarget(const SkillDef& info, CharacterBase*& character) {
    character = nullptr;
    GameGlobalData& global = GameGlobalData::instance();
    MessageCharacterController* selected = global.m_seleteChatacter().Get();
    switch (info.m_targetType) {
        case 0:
            return true;
        case 1:
            character = this;
            return true;
        case 4:
            if (selected && selected->Info().m_objType == eObjectType::NTYPE_PLAYER &&
                PlayerHooks::IsTeammate()(selected->Info().m_ID))
                character = selected;
            else
                character = this;
            return true;
        case 2:
        case 3:
            break;
        default:
            return false;
    }
    const float reach = Reach(info);
    if (!selected) {
        // With nothing selected, the nearest monster in reach is selected for the player and
        // becomes the target.
        if (MessageCharacterController* nearest =
                MonsterManager::instance().GetNear(transform()->position(), reach)) {
            Select(nearest);
            character = nearest;
            return true;
        }
        // No monster is near: effect types 2 and 4 go off without a target, 5 falls on the caster,
        // and the rest cannot be cast.
        switch (info.m_effectType) {
            case 2:
            case 4:
                return true;
            case 5:
                character = this;
                return true;
            default:
                return false;
        }
    }
    // Set before the distance test on purpose: if the target is too far, the definition stays here
    // and RealFindWayUpdate uses it to chase. Accepting the target clears it again.
    mskillDefinfo = info;
    if (Engine::Vector3::Distance(selected->transform()->position(), transform()->position()) > reach)
        return false;
    // The player's own carriage is no target: the selection is dropped and a hint shown.
    if (const std::optional<std::int64_t> own = PlayerHooks::OwnCarriageId()();
        selected->Info().m_objType == eObjectType::NTYPE_CARRIAGE && own && selected->Info().m_ID == *own) {
        Select(nullptr);
        Hint(GameHelpers::Language(301900025));
        return false;
    }
    if (selected->Info().m_objType == eObjectType::NTYPE_MONSTER) {
        const MonsterPropertyDef* def =
            MonsterPropertyDefManagerInstance::instance().GetDataByID(selected->Info().m_configID);
        // Types 12, 20 and 21 are refused when they carry the player's league name. The player's
        // name must not be empty, or a player without a league would match such monsters without
        // one. A monster with no definition counts as type 0 and stays attackable.
        const int type = def ? def->m_monster_type : 0;
        if ((type == 12 || type == 20 || type == 21) && !m_info->m_leagueName.empty() &&
            m_info->m_leagueName == selected->Info().m_leagueName) {
            Select(nullptr);
            return false;
        }
    }
    character = selected;
    mskillDefinfo.reset();
    return true;
}

void MainCharacterController::RealFindWayUpdate() {
    mfindWayTime += Engine::Time::delta();
    // Frame times add up until they pass FindWayTime, so the distance is tested at intervals and
    // not on each frame.
    if (!(mfindWayTime > FindWayTime))
        return;
    mfindWayTime = 0;
    MessageCharacterController* selected =
        GameGlobalData::HasInstance() ? GameGlobalData::instance().m_seleteChatacter().Get() : nullptr;
    // A chase needs both a skill left waiting by FindTarget and a selected unit to walk to.
    if (!mskillDefinfo || !selected)
        return;
    const eObjectType kind = selected->Info().m_objType;
    const bool chasable = kind == eObjectType::NTYPE_PLAYER || kind == eObjectType::NTYPE_MONSTER ||
                          kind == eObjectType::NTYPE_PET || kind == eObjectType::NTYPE_CARRIAGE;
    if (chasable && Engine::Vector3::Distance(selected->transform()->position(), transform()->position()) >
                        Reach(*mskillDefinfo)) {
        // Auto play walks the player up to the target and asks for the retry on arrival.
        AutoRealize::instance().AutoAttackBySkill(mCurrentSkillDef ? mCurrentSkillDef->GetInfo().m_distance
                                                                   : 0);
        return;
    }
    // The target is in reach, or is of a kind that is not chased, so the chase ends. The cast
    // itself comes from AutoFindAttack, on the Auto_Attack event.
    mskillDefinfo.reset();
}

void MainCharacterController::AutoFindAttack() {
    // Goes through Skill again with all its checks, since the target or the mana may have changed
    // during the walk.
    if (mCurrentSkillDef && mCurrentIndex != -1)
        Skill(mCurrentSkillDef, mCurrentIndex);
}

// Status bits.

namespace {

// Channels are fractions of 255, so 200 is about 0.784; the fourth value is the alpha that
// Invisible changes.
const Engine::Vector4 kPoisonTint{0, 200.0f / 255.0f, 0, 1};
const Engine::Vector4 kBaseColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1};

}  // namespace

void MainCharacterController::Paralysis(bool b) {
    ShowParalysis(b);
}

void MainCharacterController::Posion(bool b) {
    // Each mesh gets back its own colour: a queue shared by all meshes would hand a cured mesh
    // the colour of another.
    auto saved = [this](Engine::SkinnedMeshRenderer* render) {
        return std::find_if(m_savedColors.begin(), m_savedColors.end(),
                            [render](const auto& entry) { return entry.first.Get() == render; });
    };
    if (b) {
        if (UIObjectBind* bind = m_bind.Get())
            bind->ShowZhongDu();
        for (Engine::SkinnedMeshRenderer* render : SkinnedMeshes()) {
            const Engine::Vector4 c = render->material().GetVector("_Color");
            // A mesh already tinted is not saved, or a repeated poison call would record the tint
            // as the colour to restore.
            if (!(c == kPoisonTint)) {
                if (auto it = saved(render); it != m_savedColors.end())
                    it->second = c;
                else
                    m_savedColors.emplace_back(render, c);
            }
            render->material().SetVector("_Color", kPoisonTint);
        }
        return;
    }
    for (Engine::SkinnedMeshRenderer* render : SkinnedMeshes()) {
        auto it = saved(render);
        if (it != m_savedColors.end()) {
            render->material().SetVector("_Color", it->second);
            m_savedColors.erase(it);
        } else {
            // A mesh with no saved colour, such as one that was never tinted, gets the base
            // colour.
            render->material().SetVector("_Color", kBaseColor);
        }
    }
}

void MainCharacterController::Invisible(bool b) {
    for (Engine::SkinnedMeshRenderer* render : SkinnedMeshes()) {
        Engine::Vector4 c = render->material().GetVector("_Color");
        // Only the alpha is written, so a poison tint stays in place while the unit fades and
        // returns.
        c.w = b ? 0.2f : 1.0f;
        render->material().SetVector("_Color", c);
    }
    // The weapon hangs on its own bone, outside the body's meshes: it fades with them, and its
    // strengthen glow goes out while the player is unseen.
    if (PlayerMeshControl* mesh = MeshController())
        mesh->ChangeWeaponMeshInvisible(b);
    // isEffect is tested so that the end of the fade does not switch on a glow the weapon should
    // not show.
    if (WeaponControll* weapon = sceneObject()->GetComponentInChildren<WeaponControll>(true))
        if (Engine::SceneObject* effect = weapon->m_effect.Get(); effect && weapon->isEffect)
            effect->set_active(!b);
}

void MainCharacterController::AttackColorChange(bool b) {
    if (UIObjectBind* bind = m_bind.Get())
        bind->ChangeNameColorByAttack(b);
}

// For a unit whose status may already include death: the dead bit queues the dead state at once,
// without the one-second wait of OnDead and with no caster. A unit already in the dead state is
// left there.
void MainCharacterController::SwitchStateWhenStart(std::int32_t state) {
    SwitchState(state);
    if (!(state & GameDefaultSet::DEAD_STATE) || m_fsmMachine.IsState(CharacterStateType::DEAD_STATE))
        return;
    if (m_isPosion) {
        const auto meshes = SkinnedMeshes();
        if (!meshes.empty())
            meshes.front()->material().SetVector("_Color", kBaseColor);
    }
    m_dead = true;
    m_fsmMachine.NextState(std::make_shared<MainCharacterDeadState>(false));
    if (AutoRealize::instance().AutoMoveState())
        AutoRealize::instance().StopFindWay();
    if (AutoRealize::instance().AutoFightState())
        AutoRealize::instance().BeginAutoFight(false, 15);
}

// Safe areas.

void MainCharacterController::CheckInSafe(bool isInit) {
    // Without a map configuration or a safe area list the stored flag stays unchanged.
    const XmlConfigMap* config = GameGlobalData::instance().mapData().m_mapData;
    const SafeAreaXmlConfig* areas = config ? config->Get<SafeAreaXmlConfig>() : nullptr;
    if (!areas)
        return;
    const float x = m_info->m_pos.x, z = m_info->m_pos.z;
    bool inSafe = false;
    for (const SafeAreaInfo& area : areas->data()) {
        // The rectangle's y range is compared with ground z. The far edges are left out, so for x
        // from 10 to 20, 10 is inside and 20 is not, and two areas that share a border do not both
        // claim it.
        const Engine::UI::Rect& r = area.m_rect;
        if (static_cast<int>(area.m_areaType) <= 1 && x >= r.xMin() && x < r.xMax() && z >= r.yMin() &&
            z < r.yMax()) {
            inSafe = true;
            break;
        }
    }
    // No change means nothing to announce, but the first call goes on regardless, to store the
    // flag.
    if (inSafe == m_info->m_bInSafeArea && !isInit)
        return;
    if (!isInit) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                                 GameHelpers::Language(inSafe ? 300001001 : 300001002));
        UIEM::instance().OnEvent(UIEventEnum::MapFlag, inSafe);
    }
    // Written to the unit's info and the player data alike, so readers of either record get the
    // same answer.
    m_info->m_bInSafeArea = inSafe;
    Player().m_info.m_bInSafeArea = inSafe;
}
