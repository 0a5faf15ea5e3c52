/*
 * Drives a character through a state machine whose states switch animator flags as they enter and
 * release. Each fixed update and each incoming event goes to the machine together with the
 * controller, so the states take their owner as an argument and have no field for it. Idle, hit,
 * move and skill share one template base that ties a class to its state type, and queries such as
 * moving() compare that type with the current state. The state classes stand after the controller
 * because their inline bodies call its members.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/CharacterCombat.h"
#include "core/FSMMachine.h"
#include "core/TimeTaskManager.h"
#include "core/Timer.h"
#include "platform/ClassRegistry.h"
#include "platform/Vector.h"
#include "world/units/CharacterBase.h"
#include "world/units/CharacterState.h"

// A forward declaration is enough for the shared_ptr member below, which may name an incomplete
// type until a real object is put into it.
class OtherMoveState;
class TestPlayerController;
using TestPlayerState = CharacterState<CharacterStateType, TestPlayerController>;

// The character of the development test scene: a player unit without a server, walked by the
// movement keys in the camera's frame at its record's speed, casting and taking hits on request.
class TestPlayerController : public CharacterBase {
public:
    class TestPlayerMachine : public OrrinCommon::FSMMachine<TestPlayerController*, TestPlayerState> {
    public:
        TestPlayerMachine();
        void OnEvent(TestPlayerController* controller, const std::string& data);
        // False when there is no current state, so a caller may ask without checking first.
        bool IsState(CharacterStateType type) const {
            const StatePtr s = GetState();
            return s && s->KindOf(type);
        }
        // The same test on what GetNextState returns, false when that is null; it says nothing
        // about the current state.
        bool IsNextState(CharacterStateType type) const {
            const StatePtr s = GetNextState();
            return s && s->KindOf(type);
        }
    };

    // A new character on its own scene object, with a copy of the record.
    static TestPlayerController* Create(const GamePlayerInfo& info);

    const GamePlayerInfo& info() const { return *m_info; }
    // Asks the state machine alone; m_dir and m_moveState have no say in it.
    bool moving() const { return m_fsmMachine.IsState(CharacterStateType::MOVE_STATE); }

    void Move(const Engine::Vector3& v);
    void Stop();
    void Idle();
    void FightIdle();
    // (skill id, skill type of the animator, cast time in ms or 0 for the row's).
    void Skill(const std::vector<int>& ids);
    void OnHitSkill(const std::vector<int>& ids);

    // This and the other empty overrides below do nothing, so pushes, skill moves, teleports and
    // death notices change no state here.
    void Alive() override {}
    void OnPushMove(std::int64_t casterID, Engine::Vector3 targetPos, std::int32_t skillID) override {
        (void)casterID, (void)targetPos, (void)skillID;
    }
    void OnSkillMove(Engine::Vector3 targetPos, std::int32_t skillID) override {
        (void)targetPos, (void)skillID;
    }
    void OnHit(std::int64_t casterID) override;
    void OnAnimationDead(std::int64_t casterID) override { (void)casterID; }
    void OnShowHitEffect(const SkillDef* sd) override;
    void OnDead(std::int64_t casterID) override { (void)casterID; }
    void Teleport(Engine::Vector3 pos) override { (void)pos; }
    void OnEvent(const std::string& str) override { m_fsmMachine.OnEvent(this, str); }

    // The body's and, when there is one, the wing's animator flag.
    void SetBodyAndWing(std::string_view name, bool b);

    TestPlayerMachine m_fsmMachine;
    std::shared_ptr<OtherMoveState> m_moveState;
    Engine::Vector3 m_dir{};

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override { m_fsmMachine.Update(this); }
    void OnDestroy() override;

private:
    void OnStopKey() { Stop(); }
    static const Engine::ClassInfo<TestPlayerController> s_class;
};

// The four states of the test character.
template <CharacterStateType Id>
class TestPlayerStateBase : public TestPlayerState {
public:
    void Enter(TestPlayerController* data) override { (void)data; }
    void Update(TestPlayerController* data) override { (void)data; }
    void Release(TestPlayerController* data) override { (void)data; }
    // Matches exactly one type, so one state is not taken for another: with Id MOVE_STATE, asking
    // for HIT_STATE gives false.
    bool KindOf(CharacterStateType type) const override { return type == Id; }
    CharacterStateType GetType() const override { return Id; }
    void OnEvent(TestPlayerController* machine, const std::string& data) override {
        (void)machine, (void)data;
    }
    // None of the four states overrides this or IsCanSkill, so both answer true even during a hit
    // or a cast.
    bool IsCanMove() const override { return true; }
    bool IsCanSkill() const override { return true; }
    void ResetAnimat(TestPlayerController* data) override { (void)data; }
};

class TestPlayerIdleState : public TestPlayerStateBase<CharacterStateType::IDLE_STATE> {
public:
    // Raised here and lowered in Release; the two must name the same flag, or it would stay on
    // under the next state.
    void Enter(TestPlayerController* data) override { data->SetBodyAndWing("idle", true); }
    void Release(TestPlayerController* data) override { data->SetBodyAndWing("idle", false); }
    // Entering only raises the flag, so repeating it restores the animation and changes nothing
    // else.
    void ResetAnimat(TestPlayerController* data) override { Enter(data); }
};

class TestPlayerHitState : public TestPlayerStateBase<CharacterStateType::HIT_STATE> {
public:
    explicit TestPlayerHitState(std::int64_t casterID) : m_casterID(casterID) {}
    void Enter(TestPlayerController* data) override;
    void Release(TestPlayerController* data) override { data->SetBodyAndWing("hit", false); }
    void OnEvent(TestPlayerController* machine, const std::string& data) override;
    void ResetAnimat(TestPlayerController* data) override { data->SetAnimator("hit", true); }
    std::int64_t m_casterID = 0;
};

class TestPlayerMoveState : public TestPlayerStateBase<CharacterStateType::MOVE_STATE> {
public:
    void Enter(TestPlayerController* data) override;
    void Update(TestPlayerController* data) override;
    void Release(TestPlayerController* data) override { data->SetBodyAndWing("move", false); }
    void OnEvent(TestPlayerController* machine, const std::string& data) override;
    // Raises the flag without calling Enter, so the fields of a move in progress are left alone.
    void ResetAnimat(TestPlayerController* data) override { data->SetBodyAndWing("move", true); }

    Engine::Vector3 m_dir{};
    TimeCounter m_counter;
    Engine::Vector3 m_perDir{};
    bool m_isStop = false;
    bool m_bTeleport = false;
};

// shared_from_this works only on a state that a shared_ptr already owns, so create it with
// std::make_shared or hand it to a shared_ptr at once; called from the constructor or on a stack
// object it throws std::bad_weak_ptr.
class TestPlayerSkillState : public TestPlayerStateBase<CharacterStateType::SKILL_STATE>,
                             public std::enable_shared_from_this<TestPlayerSkillState> {
public:
    TestPlayerSkillState(int skillIndex, std::int64_t targetID, int skillID, std::int64_t skillTime)
        : m_skillIndex(skillIndex), m_targetID(targetID), m_skillID(skillID), m_skillTime(skillTime) {}
    void Enter(TestPlayerController* data) override;
    void Update(TestPlayerController* data) override;
    void Release(TestPlayerController* data) override;
    void OnEvent(TestPlayerController* machine, const std::string& data) override;
    // The cast's length for a cast time in ms (0: one second), before the attack-speed factor.
    static float CastLength(std::int64_t skillTime);

    bool m_isOver = false;
    int m_skillIndex = 0;
    std::int64_t m_targetID = 0;
    int m_skillID = 0;
    SkillDef m_sd;
    TimeTaskManager::TaskPtr m_timeTask;
    bool m_isCast = false;
    Engine::Vector3 m_moveTarget{};
    bool m_isMove = false;
    Engine::Vector3 m_startPos{};
    TimeCounter m_timeCounter;
    std::int64_t m_skillTime = 0;
};
