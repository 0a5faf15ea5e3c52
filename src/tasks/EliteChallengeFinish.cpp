/*
 * Tests whether the last level is fully claimed and, if so, switches the time display event to
 * false and closes an active challenge window with a notice.
 */
#include <algorithm>

#include "helpers/GameHelpers.h"
#include "tasks/EliteChallengeManager.h"
#include "tasks/UIEliteChallenge.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

namespace {
constexpr std::int32_t kLastLevel = 3;
}

bool EliteChallengeManager::CheckFinishAllChallenge() {
    // The level is tested first, so below level 3 LvRewardState(), which can rewrite the stored
    // state, is not called. all_of is true for an empty list.
    const bool done =
        m_curLevel >= kLastLevel && LvRewardState() == RewardState::Yet &&
        std::all_of(CurrentLvEliteTaskDataList.begin(), CurrentLvEliteTaskDataList.end(),
                    [](const EliteChallengeMode& task) { return task.m_rewardState == RewardState::Yet; });
    if (!done)
        return false;
    UIEM::instance().OnEvent(UIEventEnum::EliteChallengeTimeChange, false);
    UIManager& ui = UIManager::instance();
    // A missing or hidden window gets no notice, though the event above has gone out.
    if (UIEliteChallenge* window = ui.GetUI<UIEliteChallenge>();
        window && window->sceneObject()->activeInHierarchy()) {
        ui.CloseUI<UIEliteChallenge>();
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011352));
    }
    return true;
}
