/*
 * Works out the red dot of the magic page and, on the way, passes the armour flag on to the UI
 * through events.
 */
#include "activity/ActivityManager.h"
#include "growth/MagicWuMgr.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

bool MagicWuMgr::CanShowRed() {
    if (!m_curMagicInfo)
        return false;
    // Stored before the events go out, so a handler that reads the field finds the same value as
    // the event carries. The return value leaves this flag out: a waiting boss reward alone still
    // gives false.
    isShowJia = m_armorBossReward;
    UIEM::instance().OnEvent(UIEventEnum::MagicJiaRed, isShowJia);
    UIEM::instance().OnEvent(UIEventEnum::MagicPartRed);
    return (!m_nextWeaponCost.empty() && BagCovers(m_nextWeaponCost)) ||
           (!m_nextArmorCost.empty() && BagCovers(m_nextArmorCost));
}
