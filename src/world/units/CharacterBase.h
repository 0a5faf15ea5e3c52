#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources/GameUnitBase.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "protocol/records.pb.h"
#include "world/units/GamePlayerInfo.h"
#include "world/units/PlayerMeshControl.h"

namespace Engine {
class SceneObject;
class Component;
class SkinnedMeshRenderer;
}  // namespace Engine
namespace ProtoNetWorkMessage {
class role_effect_info;
}
class SkillDef;
class UIObjectBind;
class Wing;
class Heltmet;
class ParticleSystemBase;
class MessageCharacterController;

// A treasure material kind, as the single-property updates name them.
enum class eCurrencyType : int { BloodJade = 11, Aegis = 12, Office = 13, DragonSpirit = 14 };

// The base of every character unit: the player's own, other players, monsters, NPCs, pets and
// carriages. It loads its model by name, reaches the model's animations, wears the wing, and
// turns the server's status bits and single-property updates into reactions.
class CharacterBase : public GameUnitBase<PlayerMeshControl, GamePlayerInfo> {
public:
    GamePlayerInfo& Info() { return *m_info; }
    const GamePlayerInfo& Info() const { return *m_info; }

    void Destroy() override;
    void MeshSetOver() override;
    virtual void SetClothesOver(bool complete, Engine::SceneObject* obj);
    void SetClothes(const std::string& name);

    void SetShaderMaterial(Engine::SceneObject* obj, const std::string& shader, float di,
                           bool SetRenderQueue);
    virtual void OnEvent(const std::string& str) { (void)str; }
    virtual void OnClick() {}
    // The word of the state the unit's machine is in ("死亡", "施法" ...); empty before its first
    // state and while it stands or walks.
    virtual std::string_view StateName() const { return {}; }
    // The unit as a server-driven one, or null: what a dynamic cast to it gives, without the
    // cast's search of the class tree, for the messages that name a unit each, a crowd's every
    // frame.
    virtual MessageCharacterController* AsDriven() noexcept { return nullptr; }

    // Status bits.
    virtual void SwitchState(std::int32_t state);
    void StateClick(std::int32_t state, std::int32_t def, bool& b, const std::function<void(bool)>& action);
    void CloseAllStateEffect();
    virtual void OtherEffect(const ProtoNetWorkMessage::role_effect_info& ef, std::int64_t casterID,
                             std::int32_t skillID);
    virtual void Alive() = 0;
    virtual void Paralysis(bool b);
    virtual void Posion(bool b) { (void)b; }
    virtual void PK(bool b) { (void)b; }
    virtual void VIP(bool b) { (void)b; }
    virtual void Shield(bool b);
    virtual void TeamLeader(bool b) { (void)b; }
    virtual void Invisible(bool b) { (void)b; }
    virtual void AttackColorChange(bool b) { (void)b; }
    virtual void SkillCrazy(bool b) { (void)b; }
    virtual void OnPushMove(std::int64_t casterID, Engine::Vector3 targetPos, std::int32_t skillID) = 0;
    virtual void OnSkillMove(Engine::Vector3 targetPos, std::int32_t skillID) = 0;
    virtual void OnHit(std::int64_t casterID) = 0;
    virtual void OnAnimationDead(std::int64_t casterID) = 0;
    virtual void OnShowHitEffect(const SkillDef* sd) = 0;
    // The skill's effect on this unit: held by the hit bone when the skill locks it, else played
    // where the bone (or the unit) stands now.
    void ShowRecipientEffectOnHitBone(const SkillDef* sd);
    virtual void OnDead(std::int64_t casterID) = 0;
    virtual void Teleport(Engine::Vector3 pos) = 0;
    virtual void OnShowDamage(std::int32_t damage, bool IsMainCharacter, std::int64_t caserID);

    // Single-property updates; `data` is the wire value, its low 32 bits the int value.
    void ChangeStates(std::int32_t type, std::int64_t data, bool isMainCharacter);
    std::string SetStrName(eCurrencyType _type);

    void CreateBindHead();
    void CreateOtherPlayerHead();
    void CreateWing();
    void ShowHideWing(bool show);

    // Animation access; nothing while the model is not bound.
    void Play(std::string_view name, int layer, float time);
    void SetAnimator(std::string_view name, bool b);
    void SetAnimator(std::string_view name, int i);
    void SetSpeed(float f);
    void PlayHurt();

    // The unit's skinned meshes, inactive ones included.
    std::vector<Engine::SkinnedMeshRenderer*> SkinnedMeshes() const;
    // A paralysed unit's look: the mark over its head, grey meshes, its animation held.
    void ShowParalysis(bool b);

    bool mMainCharacter = false;
    Engine::Ref<UIObjectBind> m_bind;
    std::function<void()> m_meshSetOver;
    // The navigation agent, once the model is first bound.
    Engine::Ref<Engine::Component> m_agent;
    Engine::Ref<Wing> m_wing;
    Engine::Ref<Heltmet> m_heltmet;
    bool m_isParalysis = false;
    bool m_isPosion = false;
    bool m_isPK = false;
    bool m_isShield = false;
    bool m_isVIP = false;
    bool m_isInvisible = false;
    bool m_isTeamLeader = false;
    bool m_isAttackChange = false;
    bool m_isCrazy = false;
    bool m_showWing = true;
    Engine::Ref<ParticleSystemBase> m_shieldEffect;
    Engine::Ref<ParticleSystemBase> m_skillCrazyEffect;
    std::map<eCurrencyType, std::string> m_StrNameDic;
    bool IsShowDropItem = false;
    std::vector<std::int32_t> DropItemList;
    bool IsBossMonster = false;
    std::int32_t BloodIdx = 1;
    std::optional<ProtoNetWorkMessage::fashion_info> m_wingFashonInfo;

protected:
    void OnCreate() override;
    // The follow-ups of an update for the player's own unit.
    void ChangeOwnStates(std::int32_t type, std::int64_t data, std::int32_t value);
    bool IsSelected() const;
    bool IsOwnUnit() const;
};
