#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "config/tables/CharacterCombat.h"
#include "core/Timer.h"
#include "platform/Vector.h"
#include "protocol/block_12xxx.pb.h"
#include "world/player/MainCharacterSimpleStates.h"

// One cast of one skill: the cast report, the cast's registration for its hit moment, the
// animation events and the dash.
class MainCharacterSkillState : public MainCharacterStateBase<CharacterStateType::SKILL_STATE, false, false>,
                                public std::enable_shared_from_this<MainCharacterSkillState> {
public:
    static constexpr std::int32_t kSubstituteBuff = 36000;
    static constexpr float kDashTime = 0.4f;

    // With a target and `usetemp`, the cast plays `tempskill` while the report names `skill`.
    MainCharacterSkillState(const SkillDef& skill, std::int64_t targetID, std::optional<SkillDef> tempskill,
                            bool usetemp);

    void Enter(MainCharacterController* data) override;
    void Update(MainCharacterController* data) override;
    void Release(MainCharacterController* data) override;
    void OnEvent(MainCharacterController* controller, const std::string& data) override;
    void ResetAnimat(MainCharacterController* data) override;

    void SetMovePos(Engine::Vector3 v);
    void TimeUp() { m_isOver = true; }
    void Effect(MainCharacterController* controller);

    bool m_isOver = false;
    std::int64_t m_targetID = 0;
    SkillDef m_sd;
    ProtoNetWorkMessage::c2gs_use_skill m_skillMessage;
    bool m_isCast = false;
    Engine::Vector3 m_moveTarget{};
    bool m_isMove = false;
    Engine::Vector3 m_startPos{};
    TimeCounter m_timeCounter;
    std::int64_t m_skillTime = 0;
    std::optional<SkillDef> m_tempsd;
    bool m_useTemp = false;

private:
    void AnimationOff(MainCharacterController* data);
};
