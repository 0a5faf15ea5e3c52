#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/CharacterCombat.h"
#include "core/TimeTaskManager.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "world/player/MainCharacterMachine.h"
#include "world/units/CharacterBase.h"
#include "world/units/CharacterState.h"
#include "world/units/UnitDistanceList.h"

class Skill;
class MessageCharacterController;
enum class eObjectType : int;

namespace Engine {
class Light;
class SkinnedMeshRenderer;
class BoxCollider;
class MovingBody;
}  // namespace Engine

// The player's own unit: it takes the joystick, skill and auto-play input, steps its own state
// machine in fixed steps and reports its moves to the server. A map change makes a new one.
class MainCharacterController : public CharacterBase {
public:
    // Removes the subscriptions and the unit at once.
    void Destroy() override;

    // Movement and state entry points; each refuses where the current state forbids it.
    void Move(const Engine::Vector3& v);
    void MoveTo(Engine::Vector3 v);
    // Heads along `dir` for `distance` and no further: a walk's leg ends on its corner however
    // long a frame is.
    void WalkTo(Engine::Vector3 dir, float distance);
    void Stop();
    void Idle();
    void FightIdle();
    void Mine();
    void PushMove(Engine::Vector3 targetPos);
    void Alive() override;
    // The server put the player somewhere else.
    void Teleport(Engine::Vector3 pos) override;

    // Hits, deaths and pushes.
    void OnHit(std::int64_t casterID) override;
    void OnDead(std::int64_t casterID) override;
    void OnAnimationDead(std::int64_t casterID) override;
    void AnimationDead() { OnAnimationDead(0); }
    void OnShowHitEffect(const SkillDef* sd) override;
    void OnPushMove(std::int64_t casterID, Engine::Vector3 targetPos, std::int32_t skillID) override;
    void OnSkillMove(Engine::Vector3 targetPos, std::int32_t skillID) override;
    void ShowHit(const std::any& o);
    void ShowHitEffect(const std::any& o);
    void ShowHitNumber(const std::any& o) { (void)o; }

    // Appearance: which garment the unit wears. A worn castle garment beats the garment
    // fashion, which beats the record's model, which beats the career's default.
    static std::string CastleMesh(std::int32_t sbkId);
    std::string FashionClothMesh(const ProtoNetWorkMessage::fashion_info& fashion) const;
    static std::string FashionPartMesh(const ProtoNetWorkMessage::fashion_info& fashion);
    std::string GarmentName();
    // The loaded body's weapon and helmet, from the castle suit, the fashions or the worn weapon.
    void DressWeaponAndHelmet();
    // The garment changed (a robe worn or taken off, a fashion, a castle coat): the body is loaded anew.
    void ChangeModelMesh();
    void ChangeModelMeshOver(bool complete, Engine::SceneObject* obj);
    // A weapon wielded or put away (or a weapon fashion, a castle weapon, a mining tool put back).
    void ChangeWeaponMesh();
    // A helmet fashion or the castle coat's helmet put on or taken off.
    void ChangeHetMetMesh();
    // The helmet a worn castle garment or a helmet fashion asks for (empty: none).
    static std::string HelmetName();

    // The map's point light over the player, per the map's light setting.
    void OnScenceChanged();

    // Skill use and target choice.
    void Skill(::Skill* skill, std::int32_t index);
    bool CanUseSkill() const;
    bool UseFileSword(const SkillDef& skillInfo);
    // Chooses the target of a cast; true when the cast goes ahead now (maybe without one).
    bool FindTarget(const SkillDef& info, CharacterBase*& character);
    void RealFindWayUpdate();
    void AutoFindAttack();
    void SetAutoMove() { mskillDefinfo.reset(); }
    // The attack candidates around the player for auto fight, by auto play's fight type, in the
    // order the registries gave them; kept as AutoAttackList.
    std::vector<MessageCharacterController*> GetAutoAttackList(float range);
    // The first candidate in attack order, or null.
    MessageCharacterController* GetNearest(float range);
    // Attack order: the current task's target monsters first, then the nearer; -1 when `a` goes
    // first, 1 when `b` does, 0 when neither.
    std::int32_t SortAttackList(const MessageCharacterController* a,
                                const MessageCharacterController* b) const;
    // Selects the first candidate of a kind within the focus distance, or nothing, and says so.
    void SelectTargetByType(eObjectType targetType);
    std::vector<MessageCharacterController*> AutoAttackList() const;
    // Whole world units a skill of that distance reaches.
    static float Reach(const SkillDef& info) { return static_cast<float>(info.m_distance - 1); }

    // Status bits.
    void Paralysis(bool b) override;
    void Posion(bool b) override;
    void Invisible(bool b) override;
    void AttackColorChange(bool b) override;
    // The status pass when a map has loaded; a player the server holds dead dies here.
    void SwitchStateWhenStart(std::int32_t state);

    void OnEvent(const std::string& str) override;
    void MeshSetOver() override;
    void SetClothesOver(bool complete, Engine::SceneObject* obj) override;

    // The body's and, when there is one, the wing's animator flag.
    void SetBodyAndWing(std::string_view name, bool b);
    // Turns the unit to look at a point on its own height.
    void Face(Engine::Vector3 point);
    // Whether the unit stands in a safe area of the map; the first call records it silently.
    void CheckInSafe(bool isInit);

    Engine::Vector3 m_dir{};
    // How far the current heading may still carry the player (a walk's leg); below 0, as far as
    // it is held (the joystick).
    float m_walkLeft = -1;
    MainCharacterMachine m_fsmMachine;
    TimeTaskManager::TaskPtr m_deadTask;
    bool m_dead = false;
    std::vector<std::int32_t> FileSwordIncompatibleSkillList;
    Engine::Ref<Engine::BoxCollider> m_collider;
    Engine::Ref<Engine::MovingBody> m_body;
    std::optional<SkillDef> mskillDefinfo;
    float FindWayTime = 0.2f;
    float mfindWayTime = 0;
    ::Skill* mCurrentSkillDef = nullptr;
    std::int32_t mCurrentIndex = -1;
    ::Skill* mTempSkillDef = nullptr;
    std::vector<Engine::Ref<MessageCharacterController>> m_AutoAttackList;
    Engine::Ref<Engine::Light> m_Light;
    std::string fashionClothName;
    std::string sbkClothName;
    // The revive flash's object, played again by a forced revive.
    Engine::Ref<Engine::SceneObject> reliveEffect;
    bool IsState(CharacterStateType type) const { return m_fsmMachine.IsState(type); }
    std::string_view StateName() const override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    // The candidates of the auto-fight search, into m_candidates.
    void CollectAutoAttack(float range);
    // Sorts m_candidates in attack order (equal ones keep their order) and keeps them as the
    // attack list.
    void SortCandidates();
    void KeepCandidates();
    // Search buffers, kept between calls so that a search allocates nothing once warm.
    struct SortKey {
        bool other;
        float distance;
        std::uint32_t order;
        MessageCharacterController* unit;
    };
    UnitDistanceList m_candidates;
    std::vector<SortKey> m_sortKeys;
    // Each mesh's own colour from before the poison tint.
    std::vector<std::pair<Engine::Ref<Engine::SkinnedMeshRenderer>, Engine::Vector4>> m_savedColors;
    void Subscribe();
    void Unsubscribe();
    void OnStopKey() { Stop(); }
    bool m_subscribed = false;
};
