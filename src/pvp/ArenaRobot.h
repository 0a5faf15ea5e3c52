#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "world/combat/MainCharacterSkills.h"

class PlayerBase;

// Drives the arena's mirror opponent: the client chooses its skills in turn, chases the player's
// own character into range and reports every move, stop and cast for the mirror. Its casts are
// shown only when the server echoes them as unit messages.
class ArenaRobot : public Engine::Behaviour {
public:
    // (Re)builds the target and the skills from the arena data's mirror skill list.
    void InitFightData();
    // One skill tried per tick, in turn.
    void AutoRobotAI();
    void UpdateSkillMove();
    bool UseSkill(Skill* skill);
    // The wander step between casts; dormant (its draw never hits), so it moves nothing.
    bool AutoMove();

    Engine::Vector3 TragetVec() const { return tragetvec; }
    // Sends the mirror towards the point and reports the move.
    void set_TragetVec(Engine::Vector3 p);
    void SendTouchMoveMsg(Engine::Vector3 pos);
    void SendStopMoveMsg();
    void SendUseSkillMsg(const Skill& skill);
    Skill* GetPlayerSkill(std::int32_t sID);

    Engine::Ref<PlayerBase> Player;
    // Skill id -> skill, each id once, in the order of the skill list.
    std::vector<std::pair<std::int32_t, Skill>> PlayerSkillDic;
    Engine::Ref<Engine::Transform> TrageTrans;
    std::int32_t RangNum = 0;
    bool bSkillMove = false;
    std::int32_t currentSkillId = 0;
    std::int32_t SkillRange = 1;
    Engine::Vector3 tragetvec{};
    float pooltime = 0.1f;
    std::vector<Engine::Vector3> a;
    std::int32_t outIndex = 0;
    float skillMovejudge = 0.1f;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool StateAllowsSkill() const;
    bool StateAllowsMove() const;
    bool InSkillState() const;
    std::int64_t MirrorId() const;
    Engine::Vector3 MirrorPos() const;
    std::mt19937 m_random{std::random_device{}()};
    static const Engine::ClassInfo<ArenaRobot> s_class;
};
