/*
 * Judges from the stored time, rewards and purchases whether the activity is open and has
 * something to claim or buy.
 */
#include <algorithm>

#include "activity/operate/MergeActivityMgr.h"
#include "helpers/GameHelpers.h"
#include "platform/Time.h"
#include "ui/framework/UIEventManager.h"

void MergeActivityMgr::SetRestTime(std::int32_t seconds) {
    RestTime = seconds;
    m_restTimeAt = Engine::Time::realTimeAsDouble();
}

bool MergeActivityMgr::IsOpen() {
    // Keeps fractions: 10 seconds set at 100.0 leave 1.5 at 108.5, still open, and 1.0 at 109.0,
    // closed.
    const double left = std::max(0.0, RestTime - (Engine::Time::realTimeAsDouble() - m_restTimeAt));
    if (left > 1)
        return true;
    UIEM::instance().OnEvent(UIEventEnum::MergeActivity_State, false);
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011486));
    return false;
}

bool MergeActivityMgr::CheckCanPayGet() const {
    return std::any_of(m_payRewards.begin(), m_payRewards.end(), [&](const auto& entry) {
        return !entry.second.m_taken && m_payMoney >= entry.second.m_needMoney;
    });
}

bool MergeActivityMgr::CheckCanShopBuy() const {
    // Different sizes are taken as an item still to buy; equal sizes need the check of each item.
    if (m_shopLimits.size() != m_shopInfo.size())
        return true;
    for (const auto& [item, limit] : m_shopLimits) {
        const auto bought = m_shopInfo.find(item);
        if (bought == m_shopInfo.end() || bought->second < limit)
            return true;
    }
    return false;
}
