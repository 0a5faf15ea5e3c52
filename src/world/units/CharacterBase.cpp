/*
 * Holds what the game's units share: model loading, the overhead bind, the wing, the drawn marker,
 * animator calls, status bits and hit effects. SetClothes starts a load and SetClothesOver
 * finishes it by parenting and scaling the model, listening to its events and adding head and
 * wing. Animator calls go through MeshController() and are dropped while it gives null.
 * SwitchState compares the status word with the remembered flags and calls a handler only where a
 * flag changes. Effects and binds are kept as Refs and tested before use, since they may be
 * absent.
 */
#include "world/units/CharacterBase.h"

#include <algorithm>

#include "config/tables/WingsTitlesFashion.h"
#include "core/DebugHelper.h"
#include "core/GameDefaultSet.h"
#include "core/GameGlobalData.h"
#include "core/LayerDefault.h"
#include "core/PoolManager.h"
#include "core/resources/GameUnitCreater.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "platform/NavAgent.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Transform.h"
#include "platform/UnitMarker.h"
#include "platform/ui/Label.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/effects/EffectManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/player/UIMainCharacterBind.h"
#include "world/player/Wing.h"
#include "world/units/CharacterState.h"
#include "world/units/ObjectHead.h"
#include "world/units/PlayerManager.h"
#include "world/units/UIObjectBind.h"
#include "world/units/UnitBinds.h"

namespace {

const std::string kNoName;
constexpr int kUnitLayer = 8;

// Whether the unit's overhead head shows its name: the drawn marker then adds only the state, so
// the name is not drawn twice.
bool HeadShowsName(UIObjectBind* bind) {
    // Each link may be absent: the bind, its head, the head's label. The name counts as shown only
    // if the label is active in the hierarchy and its text is not empty.
    ObjectHead* head = bind ? bind->head() : nullptr;
    Engine::UI::Label* name = head ? head->m_name.Get() : nullptr;
    return name && name->sceneObject()->activeInHierarchy() && !name->text().empty();
}

// Types without a marker kind of their own fall to Other. The player's own unit is not told apart
// here; the marker's refresh does that through mMainCharacter.
Engine::UnitMarker::Kind MarkerKind(eObjectType type) {
    switch (type) {
        case eObjectType::NTYPE_PLAYER:
            return Engine::UnitMarker::Kind::Player;
        case eObjectType::NTYPE_MONSTER:
            return Engine::UnitMarker::Kind::Monster;
        case eObjectType::NTYPE_NPC:
            return Engine::UnitMarker::Kind::Npc;
        case eObjectType::NTYPE_PET:
            return Engine::UnitMarker::Kind::Pet;
        case eObjectType::NTYPE_CARRIAGE:
            return Engine::UnitMarker::Kind::Carriage;
        default:
            return Engine::UnitMarker::Kind::Other;
    }
}
}  // namespace

// The marker stands in for the model's animation: standing and walking are seen as such, only
// what a model would act out gets its word.
std::string_view ToString(CharacterStateType type) {
    switch (type) {
        case CharacterStateType::IDLE_STATE:
        case CharacterStateType::FIGHT_IDLE_STATE:
        case CharacterStateType::MOVE_STATE:
        case CharacterStateType::SHOW_IDLE_STATE:
        // Town people play their idle moods all day: a word under each of them tells nothing.
        case CharacterStateType::Mood_STATE:
            return {};
        case CharacterStateType::DEAD_STATE:
            return "死亡";
        case CharacterStateType::PUSH_MOVE_STATE:
            return "击退";
        case CharacterStateType::SKILL_STATE:
            return "施法";
        case CharacterStateType::HIT_STATE:
            return "受击";
        case CharacterStateType::GROW_STATE:
            return "出生";
        case CharacterStateType::Mine_STATE:
            return "挖矿";
    }
    // Reached only by a value outside the listed states, which is shown without a word as well.
    return {};
}

void CharacterBase::OnCreate() {
    GameUnitBase<PlayerMeshControl, GamePlayerInfo>::OnCreate();
    sceneObject()->set_layer(kUnitLayer);
    // What a drawn world view shows of the unit; read only when something draws.
    // A copy of a unit brings the original's marker along: it is taken over, not doubled.
    Engine::UnitMarker* marker = sceneObject()->GetComponent<Engine::UnitMarker>();
    if (!marker)
        marker = sceneObject()->AddComponent<Engine::UnitMarker>();
    // Set on a marker that was found as well as on a new one, so that a marker brought along by a
    // copy reads this unit and not the original.
    marker->set_refresh([this](Engine::UnitMarker& shown) {
        const GamePlayerInfo& info = Info();
        shown.kind = mMainCharacter ? Engine::UnitMarker::Kind::Self : MarkerKind(info.m_objType);
        // Both branches are lvalues of the same type, so the reference binds to kNoName or m_name
        // directly and no string is copied on a refresh.
        const std::string& name = HeadShowsName(m_bind.Get()) ? kNoName : info.m_name;
        // Assigning only on a difference spares a string copy on each refresh where the name has
        // not changed.
        if (shown.name != name)
            shown.name = name;
        shown.hp = info.m_HP;
        shown.maxHp = info.m_maxHP;
        if (const std::string_view state = StateName(); shown.state != state)
            shown.state = state;
        // The route is cleared first, so it vanishes once auto-move ends or for a unit that is not
        // the player's own.
        shown.route = nullptr;
        if (mMainCharacter && AutoRealize::instance().AutoMoveState()) {
            // The marker gets a pointer to the path's own corners, not a copy, so it depends on
            // that path staying in place.
            shown.route = &AutoRealize::instance().NavPath().corners;
            // A negative corner index would turn into a huge number in the cast to size_t; -1 is
            // raised to 0 and the route starts at its first corner.
            shown.routeFrom = static_cast<std::size_t>(std::max(0, AutoRealize::instance().NextCorner()));
        }
    });
}

// The result comes back through SetClothesOver, which subclasses such as CarriageBase override to
// add their own parts after the base has run.
void CharacterBase::SetClothes(const std::string& name) {
    InitResource(name, [this](bool complete, Engine::SceneObject* obj) { SetClothesOver(complete, obj); });
}

void CharacterBase::MeshSetOver() {
    // The callback runs on every call, ahead of the agent check, because the code below returns
    // early once an agent is held.
    if (m_meshSetOver)
        m_meshSetOver();
    // A standing agent: units are placed by the server or their states, never steered by it.
    if (m_agent.Get())
        return;
    Engine::NavAgent* agent = sceneObject()->GetComponent<Engine::NavAgent>();
    if (!agent)
        agent = sceneObject()->AddComponent<Engine::NavAgent>();
    // With speed and radius at 0 and avoidance off, the agent neither moves the unit nor pushes
    // others aside.
    agent->set_speed(0);
    agent->set_radius(0);
    agent->set_obstacleAvoidance(false);
    m_agent = agent;
}

void CharacterBase::SetClothesOver(bool complete, Engine::SceneObject* obj) {
    // A failed load leaves the unit as it was: no reparenting, no listener, no head and no wing.
    if (!complete || !obj)
        return;
    if (Engine::Transform* root = Common::Pool::Orrin::PoolManager::instance().root())
        transform()->SetParent(root);
    // The listener lives with the mesh, so it holds a Ref and tests it before passing an event on
    // to the unit.
    if (PlayerMeshControl* mesh = MeshController())
        mesh->AddEventListener([self = Engine::Ref<CharacterBase>(this)](const std::string& text) {
            if (CharacterBase* unit = self.Get())
                unit->OnEvent(text);
        });
    // The scale goes on the loaded model and not on the unit's own transform, so the unit's other
    // children are not scaled by it.
    obj->transform()->set_localScale(Engine::Vector3::One() * m_info->m_scale);
    if (m_info->m_objType == eObjectType::NTYPE_PLAYER) {
        MainCharacter* own = MainCharacter::instance();
        MainCharacterController* control = own ? own->m_control.Get() : nullptr;
        // The player's own unit is recognised by its ID. While no main character, control or info
        // exists yet, each player unit counts as another player's and gets that head. Units that
        // are not players get no head here.
        if (control && control->m_info && control->Info().m_ID == m_info->m_ID)
            CreateBindHead();
        else
            CreateOtherPlayerHead();
    }
    CreateWing();
}

void CharacterBase::CreateBindHead() {
    SpawnBind<UIMainCharacterBind>(*this, UIMainCharacterBind::m_name);
}

void CharacterBase::CreateOtherPlayerHead() {
    SpawnBind<UIOtherPlayerBind>(*this, UIOtherPlayerBind::m_name);
}

void CharacterBase::CreateWing() {
    if (!m_showWing || m_info->m_wings == 0)
        return;
    // The old wing goes before the new model is looked up, so a missing table row below leaves the
    // unit without a wing, not with an outdated one.
    if (Wing* old = m_wing.Get())
        Engine::DestroyNow(old->sceneObject());
    m_wing.Reset();
    m_wingFashonInfo.reset();
    if (mMainCharacter) {
        // The player's own fashions live with the player's data, not among the other players'.
        if (GameGlobalData::HasInstance())
            if (const auto* worn = GameGlobalData::instance().playerData().GetFashionInfoByPart(4))
                m_wingFashonInfo = *worn;
    } else if (PlayerManager::HasInstance()) {
        m_wingFashonInfo = PlayerManager::instance().GetFashionInfoByPart(m_info->m_ID, 4);
    }
    std::string model;
    // The model name has three sources, in this order: a worn fashion for part 4, then m_wingview
    // if it is not 0, then the row of m_wings. Once a source is chosen, a missing row in it ends
    // the method; the next one is not tried.
    if (m_wingFashonInfo) {
        const NewFashionDef* row =
            NewFashionDefManagerInstance::instance().GetDataByID(m_wingFashonInfo->fashion_id());
        if (!row)
            return;
        model = row->m_zSFashionMesh;
        const int showType = m_wingFashonInfo->show_type();
        // A fashion may list several models separated by semicolons, and the show type is the
        // index into them: of two parts, 0 takes the first and 1 the second. Show type 2 skips the
        // split and keeps the string whole.
        if (showType != 2 && model.find(';') != std::string::npos) {
            const std::vector<std::string> parts = GameHelpers::NormalDecode(model);
            if (showType < 0 || static_cast<std::size_t>(showType) >= parts.size())
                return;  // a show type past the list names no model
            model = parts[static_cast<std::size_t>(showType)];
        }
    } else if (m_info->m_wingview != 0) {
        const Wing_viewDef* row = Wing_viewDefManagerInstance::instance().GetDataByID(m_info->m_wingview);
        if (!row)
            return;
        model = row->m_meshName;
    } else {
        const WingDef* row = WingDefManagerInstance::instance().GetDataByID(m_info->m_wings);
        if (!row)
            return;
        model = row->m_meshName;
    }
    Wing* wing = OrrinCommon::GameUnitCreater::CreateGameUnit<Wing>();
    m_wing = wing;
    wing->m_resourceName = model;
    PlayerMeshControl* mesh = MeshController();
    Engine::SceneObject* bone = mesh ? mesh->m_wingBone.Get() : nullptr;
    // The wing hangs on the model's wing bone, or on the unit itself if there is no mesh or bone.
    // Its local position and rotation are set afterwards, so they are relative to that parent.
    wing->transform()->SetParent(bone ? bone->transform() : transform(), false);
    wing->transform()->set_localPosition(Engine::Vector3::Zero());
    wing->transform()->set_localEulerAngles({90, 0, 0});
    // A new wing follows the locally saved setting, so changing clothes does not bring back a wing
    // the player has hidden.
    wing->sceneObject()->set_active(LocallySaveFile::instance().ShowWing());
    wing->IsMainPlayer = mMainCharacter;
    // Only the player's own unit announces the change, as the event concerns the main player's
    // panel.
    if (mMainCharacter)
        UIEM::instance().OnEvent(UIEventEnum::MainPlayerPanelModelChange);
}

void CharacterBase::ShowHideWing(bool show) {
    if (Wing* wing = m_wing.Get())
        wing->sceneObject()->set_active(show);
}

// Like the animator setters below, this does nothing while there is no mesh control; the call is
// not kept for later.
void CharacterBase::Play(std::string_view name, int layer, float time) {
    if (PlayerMeshControl* mesh = MeshController())
        mesh->Play(name, layer, time);
}

void CharacterBase::SetAnimator(std::string_view name, bool b) {
    if (PlayerMeshControl* mesh = MeshController())
        mesh->SetBool(name, b);
}

void CharacterBase::SetAnimator(std::string_view name, int i) {
    if (PlayerMeshControl* mesh = MeshController())
        mesh->SetInt(name, i);
}

void CharacterBase::SetSpeed(float f) {
    if (PlayerMeshControl* mesh = MeshController())
        mesh->SetSpeed(f);
}

void CharacterBase::PlayHurt() {
    ParticleSystemBase* effect = EffectManager::instance().Play<ParticleSystemBase>("hurt_blood", 1);
    if (!effect)
        return;
    PlayerMeshControl* mesh = MeshController();
    Engine::SceneObject* bone = mesh ? mesh->m_hitBone.Get() : nullptr;
    if (!bone) {
        effect->Remove();  // nowhere to show it: back to its pool rather than left playing
        return;
    }
    // The effect is placed once at the bone's position and not parented to it, so it stays where
    // the hit happened if the unit moves on.
    effect->transform()->set_position(bone->transform()->position());
    effect->AutoRemoveByLoopOnce();
}

std::vector<Engine::SkinnedMeshRenderer*> CharacterBase::SkinnedMeshes() const {
    return sceneObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true);
}

void CharacterBase::SetShaderMaterial(Engine::SceneObject* obj, const std::string& shader, float di,
                                      bool SetRenderQueue) {
    (void)shader, (void)di;
    // Only the render queue is set here, and only when asked for, on a single skinned renderer
    // under obj.
    if (!SetRenderQueue || !obj)
        return;
    if (auto* render = obj->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true))
        render->set_renderQueue(2500);
}

void CharacterBase::Destroy() {
    // The bind is removed through its own method, then the Ref is dropped, before the unit's scene
    // object goes.
    if (UIObjectBind* bind = m_bind.Get())
        bind->Remove();
    m_bind.Reset();
    // This comes last because the unit is a component on this object; no member may be used after
    // it. The alive() test keeps an object that is already gone from being destroyed again.
    if (Engine::SceneObject* object = sceneObject(); object && object->alive())
        Engine::DestroyNow(object);
}

// Status bits.

void CharacterBase::SwitchState(std::int32_t state) {
    // The new word is stored before the handlers run, so a handler that reads m_state sees the new
    // value. The handlers then run in the order below.
    m_info->m_state = state;
    StateClick(state, GameDefaultSet::PARALYSIS_STATE, m_isParalysis, [this](bool b) { Paralysis(b); });
    StateClick(state, GameDefaultSet::SHIELD_STATE, m_isShield, [this](bool b) { Shield(b); });
    StateClick(state, GameDefaultSet::VIP_STATE, m_isVIP, [this](bool b) { VIP(b); });
    StateClick(state, GameDefaultSet::PK_STATE, m_isPK, [this](bool b) { PK(b); });
    StateClick(state, GameDefaultSet::POISON_STATE, m_isPosion, [this](bool b) { Posion(b); });
    StateClick(state, GameDefaultSet::TEAMLEADER_STATE, m_isTeamLeader, [this](bool b) { TeamLeader(b); });
    StateClick(state, GameDefaultSet::INVISIBLE_STATE, m_isInvisible, [this](bool b) { Invisible(b); });
    StateClick(state, GameDefaultSet::ATTACK_COLORCHANGE_STATE, m_isAttackChange,
               [this](bool b) { AttackColorChange(b); });
    StateClick(state, GameDefaultSet::SKILL_CRAZY, m_isCrazy, [this](bool b) { SkillCrazy(b); });
}

void CharacterBase::StateClick(std::int32_t state, std::int32_t def, bool& b,
                               const std::function<void(bool)>& action) {
    // All bits of def have to be set: for a def of 6, a state of 2 counts as off and 7 as on.
    const bool on = (state & def) == def;
    // Acts only on a change. With b false and the bit set, action(true) runs once; the same state
    // sent again calls nothing.
    if (on && !b)
        action(true);
    else if (!on && b)
        action(false);
    // Written after the action, so a handler still finds the old value in its flag.
    b = on;
}

void CharacterBase::CloseAllStateEffect() {
    Posion(false);
    Shield(false);
    SkillCrazy(false);
    // The inverted mask clears just these two bits: if they were 1 and 4, a word of 13 would
    // become 8.
    m_info->m_state &= ~(GameDefaultSet::POISON_STATE | GameDefaultSet::SHIELD_STATE);
}

// Only logs the change, and only while m_debugError is on; the grey tint and the paused animation
// are in ShowParalysis.
void CharacterBase::Paralysis(bool b) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::OtherLog,
                              std::string("麻痹了 麻痹了!!! ") + (b ? "True" : "False"));
}

// Undoes itself when called with false: the grey value returns to 0 and the animation resumes. The
// bind is told only when paralysis begins.
void CharacterBase::ShowParalysis(bool b) {
    if (b)
        if (UIObjectBind* bind = m_bind.Get())
            bind->ShowMaBi();
    for (Engine::SkinnedMeshRenderer* render : SkinnedMeshes())
        render->material().SetFloat("_Gray", b ? 1.0f : 0.0f);
    if (PlayerMeshControl* mesh = MeshController()) {
        if (b)
            mesh->PauseAni();
        else
            mesh->ResumeAni();
    }
}

void CharacterBase::Shield(bool b) {
    if (b) {
        ParticleSystemBase* effect = EffectManager::instance().Play<ParticleSystemBase>("fs_gyd_l", 1);
        // Kept so that Shield(false) can find the effect again. It may be null if nothing could be
        // played, hence the test before LockMesh.
        m_shieldEffect = effect;
        if (effect)
            effect->LockMesh(sceneObject());
        return;
    }
    // The effect may have ended or never started, so the Ref is tested; it is then reset either
    // way.
    if (ParticleSystemBase* effect = m_shieldEffect.Get())
        Engine::DestroyNow(effect->sceneObject());
    m_shieldEffect.Reset();
}

void CharacterBase::OtherEffect(const ProtoNetWorkMessage::role_effect_info& ef, std::int64_t casterID,
                                std::int32_t skillID) {
    (void)skillID;
    // The number is drawn by the overhead bind, so a unit without one shows nothing. The same
    // holds for OnShowDamage.
    if (UIObjectBind* bind = m_bind.Get())
        bind->ShowHitNum(ef.effect_type(), static_cast<std::int64_t>(ef.data()), casterID);
}

void CharacterBase::OnShowDamage(std::int32_t damage, bool IsMainCharacter, std::int64_t caserID) {
    if (UIObjectBind* bind = m_bind.Get())
        bind->ShowHitNum(damage, IsMainCharacter, caserID);
}

void CharacterBase::ShowRecipientEffectOnHitBone(const SkillDef* sd) {
    if (!sd || sd->m_recipientRes.empty())
        return;
    PlayerMeshControl* mesh = MeshController();
    Engine::SceneObject* bone = mesh ? mesh->m_hitBone.Get() : nullptr;
    // Any lock value but 1 plays the effect at a fixed point: the hit bone if the model has one,
    // else the unit's own position.
    if (sd->m_recipientResLock != 1) {
        EffectManager::instance().PlayHitAt(sd->m_recipientRes,
                                            bone ? bone->transform()->position() : transform()->position());
        return;
    }
    ParticleSystemBase* effect = EffectManager::instance().Play<ParticleSystemBase>(sd->m_recipientRes, 1);
    if (!effect)
        return;
    // Parented to the bone, the effect moves with the model; false keeps its local placement
    // relative to the bone.
    if (bone)
        effect->transform()->SetParent(bone->transform(), false);
    effect->AutoRemoveByLoopOnce();
}
