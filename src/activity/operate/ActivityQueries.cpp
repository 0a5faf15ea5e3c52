/*
 * Answers yes-or-no questions for the operate activities by scanning each manager's list and
 * stopping at the first match. The two shop checks compare the player's gold with single prices,
 * so true means at least one unsold entry is affordable, not the whole list. The competition
 * checks compare server time with stored windows, and the watched types are tested through the
 * check by type.
 */
#include "activity/operate/DiscountMgr.h"
#include "activity/operate/ServerCompletitionManager.h"
#include "activity/operate/SpecialBundlesManager.h"
#include "helpers/GameHelpers.h"
#include "world/player/PlayerData.h"

bool SpecialBundlesManager::CheckCanBuy() const {
    const std::int64_t gold = GameHelpers::playerData().m_gold;
    for (const Bundle& bundle : m_bundles)
        if (!bundle.m_finished && bundle.m_price <= gold)
            return true;
    return false;
}

bool DiscountMgr::CheckCanBuy() const {
    const std::int64_t gold = GameHelpers::playerData().m_gold;
    for (const ShopItem& item : m_items)
        if (!item.m_bought && gold >= item.m_price)
            return true;
    return false;
}

bool ServerCompletitionManager::GetServerCompletitionStateByType(std::int32_t type) const {
    const std::int64_t now = GameHelpers::serverTime();
    // Both ends of the window count, and an entry whose finished flag is unset is skipped even
    // inside it.
    for (const Competition& c : m_competitions)
        if (c.type == type && c.finished && now >= c.startTime && now <= c.endTime)
            return true;
    return false;
}

bool ServerCompletitionManager::GetServerCompletitionState() const {
    const std::int64_t now = GameHelpers::serverTime();
    for (const Competition& c : m_competitions)
        if (c.finished && now >= c.startTime && now <= c.endTime)
            return true;
    return false;
}

bool ServerCompletitionManager::HaveOpenServerCompetitionActivity() const {
    for (std::int32_t type : m_watchTypes)
        if (GetServerCompletitionStateByType(type))
            return true;
    return false;
}
