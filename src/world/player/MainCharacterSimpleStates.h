#pragma once

#include <memory>
#include <string>

#include "core/Timer.h"
#include "platform/Vector.h"
#include "world/player/MainCharacterMachine.h"

// What every player state shares: it answers to its own type only.
template <CharacterStateType Id, bool CanMove, bool CanSkill>
class MainCharacterStateBase : public MainCharacterState {
public:
    void Enter(MainCharacterController* data) override { (void)data; }
    void Update(MainCharacterController* data) override { (void)data; }
    void Release(MainCharacterController* data) override { (void)data; }
    bool KindOf(CharacterStateType type) const override { return type == Id; }
    CharacterStateType GetType() const override { return Id; }
    void OnEvent(MainCharacterController* machine, const std::string& data) override {
        (void)machine, (void)data;
    }
    bool IsCanMove() const override { return CanMove; }
    bool IsCanSkill() const override { return CanSkill; }
    void ResetAnimat(MainCharacterController* data) override { (void)data; }
};

class MainCharacterIdleState : public MainCharacterStateBase<CharacterStateType::IDLE_STATE, true, true> {
public:
    void Enter(MainCharacterController* data) override;
    void Release(MainCharacterController* data) override;
    void ResetAnimat(MainCharacterController* data) override { Enter(data); }
};

// Falls back to Idle 3 s after it was asked for (not after it was entered).
class MainCharacterFightIdle
    : public MainCharacterStateBase<CharacterStateType::FIGHT_IDLE_STATE, true, true>,
      public std::enable_shared_from_this<MainCharacterFightIdle> {
public:
    // The state with its timer started; the timer holds the state weakly, so a dropped state
    // (or one of a unit a map change destroyed) is simply forgotten.
    static std::shared_ptr<MainCharacterFightIdle> Create();
    void Update(MainCharacterController* data) override;
    void TimeUp() { m_isOver = true; }

    bool m_isOver = false;
};

class MainCharacterHitState : public MainCharacterStateBase<CharacterStateType::HIT_STATE, false, false> {
public:
    void Enter(MainCharacterController* data) override;
    void Release(MainCharacterController* data) override;
    void OnEvent(MainCharacterController* machine, const std::string& data) override;
    void ResetAnimat(MainCharacterController* data) override;
};

// Slides the unit backwards onto the push target in 0.4 s, fast at first.
class MainCharacterPushMove
    : public MainCharacterStateBase<CharacterStateType::PUSH_MOVE_STATE, false, false> {
public:
    explicit MainCharacterPushMove(Engine::Vector3 targetPos) : m_targetPos(targetPos) {}
    void Enter(MainCharacterController* data) override;
    void Update(MainCharacterController* data) override;
    void Release(MainCharacterController* data) override;
    void OnEvent(MainCharacterController* machine, const std::string& data) override;

    static constexpr float kSlideTime = 0.4f;
    Engine::Vector3 m_targetPos{};
    Engine::Vector3 m_startPos{};
    TimeCounter m_count;
};

class MainCharacterMineState : public MainCharacterStateBase<CharacterStateType::Mine_STATE, true, true> {
public:
    void Enter(MainCharacterController* data) override;
    void Release(MainCharacterController* data) override;
    void ResetAnimat(MainCharacterController* data) override;
};
