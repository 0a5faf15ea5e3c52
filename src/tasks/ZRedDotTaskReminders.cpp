/*
 * Registers the red-dot checks for the elite challenge and the achievements, and answers them from
 * the managers' current data without keeping any state.
 */
#include "tasks/ZRedDotTaskReminders.h"

#include "tasks/ChengJiuManager.h"
#include "tasks/EliteChallengeManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace RedDot {

ORRIN_REGISTER {
    ZRedDotMgr::RegisterReminder<ZRedDotEliteChallengeReminder>(ZRedDotEnum::EliteChallenge);
    ZRedDotMgr::RegisterReminder<ZRedDotChengJiu>(ZRedDotEnum::ChengJiu);
}

// One claimable reward is enough: the level reward is tested first, then the entries of the
// current level up to the first match. An empty list gives false.
bool ZRedDotEliteChallengeReminder::CheckDotState() {
    EliteChallengeManager& elite = EliteChallengeManager::instance();
    if (elite.LvRewardState() == RewardState::Can)
        return true;
    for (const EliteChallengeMode& task : elite.CurrentLvEliteTaskDataList)
        if (task.m_rewardState == RewardState::Can)
            return true;
    return false;
}

bool ZRedDotChengJiu::CheckDotState() {
    return ChengJiuManager::instance().SetRedDotReminder();
}

}  // namespace RedDot
