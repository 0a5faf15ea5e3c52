#pragma once

#include <vector>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_321xx.pb.h"

enum class RewardState : int { Not = 0, Can = 1, Yet = 2 };

// One task of the current elite-challenge level.
struct EliteChallengeMode {
    RewardState m_rewardState = RewardState::Not;
};

// The limited-time elite challenge of the role in play; dropped at each role change. Only the
// first request is here so far.
class EliteChallengeManager : public SingleInstance::SingleInstance<EliteChallengeManager> {
public:
    void RequestEliteChallengeData() {
        const ProtoNetWorkMessage::c2gs_elite_task_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_elite_task_info);
    }

    std::vector<EliteChallengeMode> CurrentLvEliteTaskDataList;
    // The current level (1 to 3) and the challenge's end in server seconds.
    std::int32_t m_curLevel = 0;
    std::int64_t m_endTime = 0;
    // Every level done and taken; then the entry goes and an open challenge window closes.
    bool CheckFinishAllChallenge();
    // The current level's reward was taken.
    bool m_lvRewardTaken = false;
    // The challenge offer waits for the player's answer.
    bool IsWaitAcceptChallenge = false;
    // Yet once taken; Can when every task of the level is Can or Yet; else Not.
    RewardState LvRewardState() const {
        if (m_lvRewardTaken)
            return RewardState::Yet;
        for (const EliteChallengeMode& task : CurrentLvEliteTaskDataList)
            if (task.m_rewardState == RewardState::Not)
                return RewardState::Not;
        return RewardState::Can;
    }
};
