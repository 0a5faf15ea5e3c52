#include "boss/OpenServerBossMgr.h"
#include "boss/SYBossManager.h"
#include "boss/TianFuBossManager.h"
#include "config/TableHelper.h"
#include "config/tables/Bosses.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/TasksGuide.h"
#include "helpers/DateTime.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

bool OpenServerBossMgr::CheckIsOpen() const {
    if (!m_curDef || m_refreshTime != 0)
        return false;
    const int hour = GameHelpers::DTServerTime().Hour();
    std::string_view rest = m_curDef->m_open_time;
    while (!rest.empty()) {
        const auto end = rest.find(';');
        std::int32_t open = 0;
        if (TableHelper::TryParseInt32(rest.substr(0, end), open) && open == hour)
            return true;
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return false;
}

bool SYBossManager::ShowRedDot() const {
    const UnlockDef* unlock = UnlockDefManagerInstance::instance().GetDataByID(40);
    if (!unlock || GameHelpers::level() < unlock->m_level)
        return false;
    return m_canTakeTicket || m_canChallenge;
}

TianFuBossManager::TianFuBossManager() {
    if (const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(130))
        m_unLockDay = row->m_value_int;
}

bool TianFuBossManager::CheckUnLock(bool showNotice) const {
    const UnlockDef* unlock = UnlockDefManagerInstance::instance().GetDataByID(37);
    const std::int32_t needLevel = unlock ? unlock->m_level : 0;
    std::int32_t needed = 0;
    if (GameHelpers::level() < needLevel)
        needed = needLevel;
    else if (GameHelpers::GetServerOpenDays() >= m_unLockDay - 1)
        return true;
    else
        needed = m_unLockDay;
    if (showNotice)
        UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                                 Format(GameHelpers::Language(1011553), std::to_string(needed)));
    return false;
}

bool TianFuBossManager::CanLvUp() const {
    return m_poolLevel < m_maxPoolLevel && m_lvUpItemCount > 0 &&
           GameHelpers::playerData().m_items.GetPackageIDItemNum(m_lvUpItemId) >= m_lvUpItemCount;
}
