#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "core/ActionNode.h"
#include "core/FSMMachine.h"
#include "core/TimeTaskManager.h"
#include "platform/Ref.h"
#include "world/units/CharacterBase.h"
#include "world/units/CharacterMovePath.h"
#include "world/units/CharacterState.h"
#include "world/units/ReusableStates.h"

namespace Engine {
class CapsuleCollider;
}
namespace ProtoNetWorkMessage {
class gs2c_use_skill;
}
class OtherFightIdleState;
class OtherHitState;
class OtherIdleState;
class OtherMoveState;
class OtherSkillState;
class SbkEquipmentDef;

class MessageCharacterController;
using MessageCharacterState = CharacterState<CharacterStateType, MessageCharacterController>;

// The state machine of a server-driven unit. A current state with nothing to do until its timer
// ends, an animation event comes or the state changes says so (Wait): it is not stepped until one
// of them wakes the machine, and a unit with nothing else to step rests (see
// MessageCharacterController::OnUpdate). A crowd's standing units then cost no read of their
// states, nor of themselves, each frame.
class MessageCharacterMachine
    : public OrrinCommon::FSMMachine<MessageCharacterController*, MessageCharacterState> {
public:
    using Base = OrrinCommon::FSMMachine<MessageCharacterController*, MessageCharacterState>;

    MessageCharacterMachine();
    // Hands an animation event to the current state (a pending one hears nothing); wakes it.
    void OnEvent(MessageCharacterController* unit, const std::string& text);
    // As the generic machine's; the change is stepped.
    void NextState(StatePtr nextState) {
        Base::NextState(std::move(nextState));
        Wake();
    }
    // The generic step, but the state left is let go at once: nobody asks a unit's machine for
    // its previous state, and letting it go a change later read its cold lines.
    void Update(MessageCharacterController* unit) override;
    // KindOf of the current state (the pending one before the first step), from the machine's
    // own line where the state allows it.
    bool CurrentKindOf(CharacterStateType type) const {
        if (m_curKind >= 0)
            return m_curKind == static_cast<int>(type);
        const StatePtr& state = m_curState ? m_curState : m_nextState;
        return state && state->KindOf(type);
    }
    // For the current state's Update: stepping it would do nothing until it is woken. Ignored
    // while a change is pending (its step enters the next state).
    void Wait() noexcept {
        if (!m_nextState)
            m_waiting = true;
    }
    // For the entering state's Enter: its first step would do nothing either. Ignored when Enter
    // asks for another change.
    void WaitFromEntry() noexcept { m_entryWaits = true; }
    // The current state is stepped again from the next step on (or, later in the frame's walk,
    // in this one).
    void Wake() noexcept;
    bool Waiting() const noexcept { return m_waiting; }

private:
    friend class MessageCharacterController;
    MessageCharacterController* m_unit = nullptr;
    // The current state's type when KindOf answers for it alone, else -1.
    int m_curKind = -1;
    bool m_waiting = false;
    bool m_entryWaits = false;
};

// The base of every unit the game server drives: a state machine, a queue of states stamped with
// the server time they are due, the requests that put the unit into a state, and the status looks.
class MessageCharacterController : public CharacterBase {
public:
    MessageCharacterController() {
        isHaveCollider = true;
        m_machine.m_unit = this;
    }

    // State requests.
    void Idle();
    void FightIdle();
    void ShowIdle();
    void Grow();
    virtual void Skill(const ProtoNetWorkMessage::gs2c_use_skill& skill);
    void OnHit(std::int64_t casterID) override;
    MessageCharacterController* AsDriven() noexcept override { return this; }
    // A standing unit of this kind plays an idle mood now and then (what a town person does).
    virtual bool MoodsWhileStanding() const noexcept { return false; }
    void OnPushMove(std::int64_t casterID, Engine::Vector3 targetPos, std::int32_t skillID) override;
    void PushMove(Engine::Vector3 targetPos);
    void OnSkillMove(Engine::Vector3 targetPos, std::int32_t skillID) override;
    void Teleport(Engine::Vector3 pos) override;

    void SwitchState(std::int32_t state) override;
    void SwitchStateWhenStart(std::int32_t state);
    void OnDead(std::int64_t casterID) override;
    void OnAnimationDead(std::int64_t casterID) override;
    void Alive() override;
    void OnShowHitEffect(const SkillDef* sd) override;
    void Paralysis(bool b) override;
    void Posion(bool b) override;
    void Invisible(bool b) override;
    void AttackColorChange(bool b) override;

    void MeshSetOver() override;
    void SetCharacterBoxCollider(float radius, float hight);
    void ShowMesh(bool b);
    void SetClothesOver(bool complete, Engine::SceneObject* obj) override;
    void SetClothesOverWithOutMonster(bool complete, Engine::SceneObject* obj);
    // Reloads the body from the record's model name (a clothes change), then the weapon.
    void ChangeModelMesh();
    void ChangeModelMeshOver(bool complete, Engine::SceneObject* obj);
    // Re-chooses the weapon from the record: castle suit, weapon fashion, then the weapon item.
    void ChangeWeaponMesh();
    void OnClick() override;
    void OnEvent(const std::string& str) override;

    // Movement entry points; each unit kind supplies them.
    virtual void Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                      std::int64_t endTime) {
        (void)startPos, (void)endPos, (void)startTime, (void)endTime;
    }
    virtual void Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                      std::int64_t endTime) {
        (void)startPos, (void)endPos, (void)startTime, (void)endTime;
    }

    // Queue access for the states and the unit kinds.
    void AddAction(std::shared_ptr<MessageCharacterState> state, std::int64_t time);
    void ClearActions();
    void ForgetCurrentAction() {
        m_curAction.reset();
        Rouse();
    }
    std::size_t ActionCount() const { return m_actionQueue.size(); }
    // The state now current, or pending before the first step.
    std::shared_ptr<MessageCharacterState> GetState() const { return m_machine.GetState(); }
    std::shared_ptr<MessageCharacterState> GetNextState() const { return m_machine.GetNextState(); }
    bool IsState(CharacterStateType type) const;
    bool IsNextState(CharacterStateType type) const;
    std::string_view StateName() const override;
    void NextState(std::shared_ptr<MessageCharacterState> state) { m_machine.NextState(std::move(state)); }
    // The pending removal 5 s after death, if any.
    const TimeTaskManager::TaskPtr& destroyTask() const { return m_destroyTask; }

    CharacterMovePath m_path;
    // What a crowd's moves, stops and steps read of the unit lie together, on two lines.
    std::list<ActionNode> m_actionQueue;
    std::optional<std::list<ActionNode>::iterator> m_curAction;
    MessageCharacterMachine m_machine;
    std::shared_ptr<OtherMoveState> m_moveState;

private:
    // The record's pointer once more, beside the machine and the queue, so that a moving unit's
    // step and its move messages read no other line of the unit's for it. The record is made with
    // the unit and lives as long as it.
    GamePlayerInfo* m_stepInfo = nullptr;

public:
    // Info(), for the steps of a crowd.
    GamePlayerInfo& StepInfo() { return m_stepInfo ? *m_stepInfo : Info(); }
    // Passed over by the frame's walk: the machine waits and the queue has nothing due (Rest).
    bool resting() const noexcept { return m_resting; }
    // Nodes of entries done with, their states let go, for the next ones.
    std::list<ActionNode> m_spareActions;
    static constexpr std::size_t kSpareActions = 4;
    Engine::Ref<Engine::CapsuleCollider> m_collider;
    TimeTaskManager::TaskPtr m_deadTimeTask;
    bool m_bDead = false;
    bool isHaveCollider = true;
    bool isInvisible = false;
    std::optional<ProtoNetWorkMessage::fashion_info> m_fashonWeaponInfo;
    const SbkEquipmentDef* m_sbkchangeWeaponDef = nullptr;

protected:
    // The walk of players, pets and carriages: one fed move state while moves keep coming, and
    // an idle queued at the stop's start time.
    void FedMove(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                 std::int64_t endTime, const std::function<std::shared_ptr<OtherMoveState>()>& make);
    void FedStop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                 std::int64_t endTime);
    bool IsDying() const;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void DestroySelf();
    void OnTimeTaskDead(std::int64_t casterID);
    void CancelDestroyTask();
    void DropSelection();

    TimeTaskManager::TaskPtr m_destroyTask;
    // False for a kind whose own step has more to do each frame than the machine and the queue.
    bool m_mayRest = true;
    // A kept idle or move state of the unit's, set up as new (see ReusableStates).
    std::shared_ptr<OtherIdleState> TakeIdleState();
    std::shared_ptr<OtherMoveState> TakeMoveState();

private:
    friend class MessageCharacterMachine;
    // The frame's walk passes the unit over until Rouse, when its step would do nothing: the
    // machine waits and no entry of the queue can come due.
    void Rest();
    void Rouse();
    bool m_resting = false;
    // An entry (every entry) leaves the queue.
    void DropAction(std::list<ActionNode>::iterator node);
    void DropActions();
    // Idles, casts, hits and a monster's moves and stops come every few seconds: their state
    // objects are kept for the next request, which also keeps a crowd's states where they were
    // instead of spreading them over the heap.
    ReusableStates<OtherIdleState> m_idleStates;
    ReusableStates<OtherMoveState> m_moveStates;
    ReusableStates<OtherFightIdleState> m_fightIdleStates;
    ReusableStates<OtherHitState> m_hitStates;
    ReusableStates<OtherSkillState> m_skillStates;
};
