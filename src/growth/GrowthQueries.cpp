#include "growth/FightSoulMgr.h"
#include "growth/MagicWuMgr.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

bool FightSoulMgr::CheckCanShootSoul() const {
    const std::int32_t item = GameHelpers::GetConstInt(static_cast<eConstDefine>(82));
    return item != 0 && GameHelpers::playerData().m_items.GetPackageIDItemNum(item) > 0;
}

bool MagicWuMgr::CanShowRed() {
    if (!m_curMagicInfo)
        return false;
    isShowJia = m_armorBossReward;
    UIEM::instance().OnEvent(UIEventEnum::MagicJiaRed, isShowJia);
    UIEM::instance().OnEvent(UIEventEnum::MagicPartRed);
    return (!m_nextWeaponCost.empty() && BagCovers(m_nextWeaponCost)) ||
           (!m_nextArmorCost.empty() && BagCovers(m_nextArmorCost));
}
