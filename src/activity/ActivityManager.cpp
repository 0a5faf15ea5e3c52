/*
 * Publishes the announced activity's text once a second and answers lookups over the activities
 * held in data. The lookups scan in build order, skip null entries and hand out raw pointers that
 * data still owns, so a caller must not keep one past its entry's removal.
 */
#include "activity/ActivityManager.h"

#include <cstdio>

#include "helpers/TimeUtility.h"
#include "ui/framework/UIEventManager.h"

void ActivityManager::OnSecondTick() {
    if (!m_hasNotice)
        return;
    const std::int64_t left = m_noticeStart - TimeUtility::nowToTimestamp();
    // With no start time, or once the start is reached, the notice text is sent instead, again on
    // each tick while m_hasNotice holds.
    if (m_noticeStart == 0 || left <= 0) {
        UIEM::instance().OnEvent(UIEventEnum::ActivityChangeTime, m_noticeText);
        return;
    }
    // Minutes do not roll over into hours: 3725 seconds left reads 62:05.
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(left / 60),
                  static_cast<long long>(left % 60));
    UIEM::instance().OnEvent(UIEventEnum::ActivityChangeTime, std::string(text));
}

ActivityDataBase* ActivityManager::GetActivity(std::int32_t id) const {
    for (const auto& activity : data)
        if (activity && activity->m_id == id)
            return activity.get();
    return nullptr;
}

ActivityDataBase* ActivityManager::GetActivity(eActivityType type) const {
    for (const auto& activity : data)
        if (activity && activity->type == type)
            return activity.get();
    return nullptr;
}

std::vector<ActivityDataBase*> ActivityManager::GetTabActivity(eActivityTabType tabType) const {
    std::vector<ActivityDataBase*> list;
    for (const auto& activity : data)
        if (activity && activity->tabType == tabType &&
            (activity->isShow || activity->state == eActivityStateType::Open))
            list.push_back(activity.get());
    return list;
}

bool ActivityManager::HaveOpenServerRewardActivity() const {
    for (const auto& activity : data) {
        // The tab is checked before the id, so id 15 under another tab does not count.
        if (!activity || activity->tabType != eActivityTabType::RankingActivity)
            continue;
        const std::int32_t id = activity->m_id;
        if ((id == 15 || id == 16 || id == 45) && activity->reminder)
            return true;
    }
    return false;
}
