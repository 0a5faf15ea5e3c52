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
    // The current level's reward was taken.
    bool m_lvRewardTaken = false;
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
