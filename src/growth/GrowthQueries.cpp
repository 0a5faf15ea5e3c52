#include "activity/ActivityManager.h"
#include "growth/BaEquipMgr.h"
#include "growth/MagicWuMgr.h"
#include "growth/SamsaraMgr.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

bool MagicWuMgr::CanShowRed() {
    if (!m_curMagicInfo)
        return false;
    isShowJia = m_armorBossReward;
    UIEM::instance().OnEvent(UIEventEnum::MagicJiaRed, isShowJia);
    UIEM::instance().OnEvent(UIEventEnum::MagicPartRed);
    return (!m_nextWeaponCost.empty() && BagCovers(m_nextWeaponCost)) ||
           (!m_nextArmorCost.empty() && BagCovers(m_nextArmorCost));
}

bool SamsaraMgr::CanShowZSRed() const {
    return m_isOpen && m_hasNext && m_samsaraExp >= m_useZSExp && GameHelpers::level() >= m_needLevel &&
           GameHelpers::playerData().m_zsLevel >= m_needZsLevel;
}

bool SamsaraMgr::CanShowMjBossRed() const {
    if (!m_isOpen || !m_mjClearedMaps || *m_mjClearedMaps >= 6)
        return false;
    const ActivityDataBase* activity = ActivityManager::instance().GetActivity(57);
    return activity && activity->state == eActivityStateType::Open;
}

bool BaEquipMgr::CheckRedDot() const {
    if (!m_isOpen) {
        UIEM::instance().OnEvent(UIEventEnum::BaEquipCompouseRedFresh);
        return false;
    }
    for (const auto& recipe : m_recipes)
        if (!recipe.empty() && BagCovers(recipe))
            return true;
    return false;
}
