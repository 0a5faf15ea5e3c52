#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/TimeTaskManager.h"
#include "core/Timer.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "world/units/CharacterMovePath.h"
#include "world/units/MessageCharacterController.h"
#include "world/units/StateOverTimer.h"

class SkillDef;
class NPCMine;

// The states of a server-driven unit. Most requests make a new state object; the frequent idle and
// cast ones take a kept one of the unit's (see ReusableStates).
template <CharacterStateType Id>
class OtherStateBase : public MessageCharacterState {
public:
    bool KindOf(CharacterStateType type) const final { return type == Id; }
    CharacterStateType GetType() const final { return Id; }
    bool KindIsType() const final { return true; }
    void Enter(MessageCharacterController* unit) override { (void)unit; }
    // Nothing to step: only an event or a change of state moves it on.
    void Update(MessageCharacterController* unit) override { unit->m_machine.Wait(); }
    void Release(MessageCharacterController* unit) override { (void)unit; }
    void OnEvent(MessageCharacterController* unit, const std::string& data) override {
        (void)unit, (void)data;
    }
    bool IsCanMove() const override { return true; }
    bool IsCanSkill() const override { return true; }
    void ResetAnimat(MessageCharacterController* unit) override { (void)unit; }
};

// Sets a bool parameter on the unit's model and, when it has one, its wing.
void SetUnitBool(MessageCharacterController* unit, const std::string& name, bool b);

class OtherIdleState : public OtherStateBase<CharacterStateType::IDLE_STATE> {
public:
    // Set up as new, for another entry.
    void Reuse();
    void Enter(MessageCharacterController* unit) override;
    void Update(MessageCharacterController* unit) override;
    void Release(MessageCharacterController* unit) override;
    bool m_isOver = false;
    // An idle NPC turns to its mood after a while.
    StateOverTimer m_moodTimer;
};

class OtherFightIdleState : public OtherStateBase<CharacterStateType::FIGHT_IDLE_STATE> {
public:
    // Its 3 s start with the state object (or its reuse), not with its entry.
    OtherFightIdleState();
    void Reuse();
    void Enter(MessageCharacterController* unit) override;
    void Update(MessageCharacterController* unit) override;
    bool m_isOver = false;
    StateOverTimer m_timer;
};

class OtherDeadState : public OtherStateBase<CharacterStateType::DEAD_STATE>,
                       public std::enable_shared_from_this<OtherDeadState> {
public:
    void Enter(MessageCharacterController* unit) override;
    void Update(MessageCharacterController* unit) override;
    void Release(MessageCharacterController* unit) override;
    void OnEvent(MessageCharacterController* unit, const std::string& data) override;
    void ResetAnimat(MessageCharacterController* unit) override;

    bool m_isDisplay = false;
    Engine::Vector3 m_offer{};
    Engine::Ref<Engine::Component> m_agent;
    std::int64_t m_casterID = 0;
    Engine::Vector3 m_dir{};
    std::optional<TimeCounter> m_counter;
};

class OtherMoveState : public OtherStateBase<CharacterStateType::MOVE_STATE> {
public:
    void PosNode(Engine::Vector3 start, Engine::Vector3 end, std::int64_t tStart, std::int64_t tEnd,
                 bool isCrack) {
        m_path.AddNode(start, end, tStart, tEnd, isCrack);
    }
    void Stop() { m_stop = true; }
    // Set up as new, for another move.
    void Reuse() {
        m_stop = false;
        m_path = CharacterMovePath();
    }
    void Enter(MessageCharacterController* unit) override;
    void Update(MessageCharacterController* unit) override;
    void Release(MessageCharacterController* unit) override;
    void ResetAnimat(MessageCharacterController* unit) override;

    bool m_stop = false;
    // Inside the state, not beside it: a crowd's moves and steps read one object less per unit.
    CharacterMovePath m_path;
};

class OtherPushMove : public OtherStateBase<CharacterStateType::PUSH_MOVE_STATE> {
public:
    explicit OtherPushMove(Engine::Vector3 targetPos) : m_targetPos(targetPos) {}
    void Enter(MessageCharacterController* unit) override;
    void Update(MessageCharacterController* unit) override;
    void Release(MessageCharacterController* unit) override;
    void OnEvent(MessageCharacterController* unit, const std::string& data) override;

    Engine::Vector3 m_targetPos;
    Engine::Vector3 m_startPos{};
    TimeCounter m_count;
};

class OtherSkillState : public OtherStateBase<CharacterStateType::SKILL_STATE> {
public:
    OtherSkillState(std::int32_t index, std::int64_t targetID, std::int32_t skillID, std::int64_t skillTime)
        : m_skillIndex(index), m_targetID(targetID), m_skillID(skillID), m_skillTime(skillTime) {}
    // Set up as a new cast, for another entry.
    void Reuse(std::int32_t index, std::int64_t targetID, std::int32_t skillID, std::int64_t skillTime);
    void SetMovePos(Engine::Vector3 target);
    void Enter(MessageCharacterController* unit) override;
    void Update(MessageCharacterController* unit) override;
    void Release(MessageCharacterController* unit) override;
    void OnEvent(MessageCharacterController* unit, const std::string& data) override;
    void ResetAnimat(MessageCharacterController* unit) override;

    bool m_isOver = false;
    std::int32_t m_skillIndex = 0;
    std::int64_t m_targetID = 0;
    std::int32_t m_skillID = 0;
    const SkillDef* m_sd = nullptr;
    // The end of the cast's animation.
    StateOverTimer m_timeTask;
    bool m_isCast = false;
    Engine::Vector3 m_moveTarget{};
    bool m_isMove = false;
    Engine::Vector3 m_startPos{};
    TimeCounter m_timeCounter;
    std::int64_t m_skillTime = 0;
    // The unit's kind, read at the entry: the end reads no line of the unit's record.
    eObjectType m_unitKind = eObjectType::NTYPE_MONSTER;

private:
    void Animate(MessageCharacterController* unit);
    void CastEffect(MessageCharacterController* unit);
};

class OtherHitState : public OtherStateBase<CharacterStateType::HIT_STATE> {
public:
    explicit OtherHitState(std::int64_t casterID) : m_casterID(casterID) {}
    void Reuse(std::int64_t casterID) { m_casterID = casterID; }
    void Enter(MessageCharacterController* unit) override;
    void Release(MessageCharacterController* unit) override;
    void OnEvent(MessageCharacterController* unit, const std::string& data) override;
    void ResetAnimat(MessageCharacterController* unit) override;

    std::int64_t m_casterID = 0;
};

class OtherGrowState : public OtherStateBase<CharacterStateType::GROW_STATE> {
public:
    void Enter(MessageCharacterController* unit) override;
    void Release(MessageCharacterController* unit) override;
};

class OtherShowIdleState : public OtherStateBase<CharacterStateType::SHOW_IDLE_STATE> {
public:
    void Enter(MessageCharacterController* unit) override;
    void Update(MessageCharacterController* unit) override;
    bool m_isOver = true;
};

class OtherMineState : public OtherStateBase<CharacterStateType::Mine_STATE> {
public:
    explicit OtherMineState(MessageCharacterController* mine = nullptr) : npc(mine) {}
    void Enter(MessageCharacterController* unit) override;
    void Release(MessageCharacterController* unit) override;
    // The mine worked on.
    Engine::Ref<MessageCharacterController> npc;
};

class OtherMoodState : public OtherStateBase<CharacterStateType::Mood_STATE>,
                       public std::enable_shared_from_this<OtherMoodState> {
public:
    void Enter(MessageCharacterController* unit) override;
    void Update(MessageCharacterController* unit) override;
    void Release(MessageCharacterController* unit) override;
    bool IsCanMove() const override { return false; }
    bool IsCanSkill() const override { return false; }
    bool m_isOver = false;
};
