#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "protocol/block_321xx.pb.h"

class EliteChallengeDef;
class TimeTask;

enum class RewardState : int { Not = 0, Can = 1, Yet = 2 };

// One entry of the current elite-challenge level.
class EliteChallengeMode {
public:
    EliteChallengeMode() = default;
    explicit EliteChallengeMode(RewardState state) : m_rewardState(state) {}
    EliteChallengeMode(const ProtoNetWorkMessage::elite_task_progress& record, int index);

    // Unless taken, reaching the row's need makes the reward Can, falling below it Not.
    void set_Mprogress(std::int32_t progress);
    std::int32_t Mprogress() const { return m_progress; }
    // Negative when this entry lists first: Can, then Not, then Yet; equal states by position.
    int CompareTo(const EliteChallengeMode& other) const;

    RewardState m_rewardState = RewardState::Not;
    int m_index = 0;
    const EliteChallengeDef* m_eliteChallengeDef = nullptr;
    std::int32_t m_rewardItemId = 0;
    std::int32_t m_rewardItemCount = 0;
    std::int32_t m_progress = 0;
    std::string m_openUiName;
    std::string m_command;
};

// The limited-time elite challenge of the role in play: three levels of entries, their rewards and
// the level reward box, the end timer; dropped before each entry into the world.
class EliteChallengeManager : public SingleInstance::SingleInstance<EliteChallengeManager> {
public:
    static constexpr int MAX_LEVEL = 3;

    EliteChallengeManager();
    ~EliteChallengeManager();
    EliteChallengeManager(const EliteChallengeManager&) = delete;
    EliteChallengeManager& operator=(const EliteChallengeManager&) = delete;

    void RequestEliteChallengeData();
    // 1 an entry's reward, 2 the level reward (task id 0).
    void RequestTakeReward(int rewardType, int eliteTaskId);
    void InitData(const ProtoNetWorkMessage::gs2c_elite_task_info* message);
    void UpdateEliteChallengeProgress(const ProtoNetWorkMessage::gs2c_update_elite_task_progress& message);
    void ReceiveRewardState(const ProtoNetWorkMessage::gs2c_elite_task_get_reward& message);
    int GetEliteChallengeCountByState(RewardState state) const;
    void CheckRequestNextData();
    // Level 3 with every reward taken; closes an open challenge window.
    bool CheckFinishAllChallenge();
    void InitTimeTask();
    // The once-a-second check of the end.
    void CheckEnd();

    int CurrentLevel() const { return m_currentLevel; }
    // 0 outside levels 1 to 3.
    std::int32_t LvRewardBoxId() const;
    // Milliseconds left on the server clock; negative once over.
    std::int64_t RemainingTime() const;
    // Yet stays; otherwise Can while every entry is Can or Yet, else Not; the result is stored.
    RewardState LvRewardState();
    void set_LvRewardState(RewardState state) { m_lvRewardState = state; }

    std::int64_t m_endTime = 0;
    std::array<std::int32_t, MAX_LEVEL> m_rewardBoxArray{};
    int m_currentLevel = 0;
    RewardState m_lvRewardState = RewardState::Not;
    std::shared_ptr<TimeTask> m_reqNextDataTimeTask;
    std::vector<EliteChallengeMode> CurrentLvEliteTaskDataList;
    bool finishAll = false;
    bool IsWaitAcceptChallenge = false;

private:
    void RemoveTimer();
    void CloseWindowWith(int languageId);
};
