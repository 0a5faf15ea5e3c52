#include "activity/ActivityManager.h"

#include <cstdio>

#include "helpers/TimeUtility.h"
#include "ui/framework/UIEventManager.h"

void ActivityManager::OnSecondTick() {
    if (!m_hasNotice)
        return;
    const std::int64_t left = m_noticeStart - TimeUtility::nowToTimestamp();
    if (m_noticeStart == 0 || left <= 0) {
        UIEM::instance().OnEvent(UIEventEnum::ActivityChangeTime, m_noticeText);
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(left / 60),
                  static_cast<long long>(left % 60));
    UIEM::instance().OnEvent(UIEventEnum::ActivityChangeTime, std::string(text));
}
