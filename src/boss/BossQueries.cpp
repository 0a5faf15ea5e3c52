#include "boss/OpenServerBossMgr.h"
#include "boss/WorldBossManager.h"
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

namespace {

bool CanPk(const WorldBossManager::PersonBoss& boss) {
    if (boss.m_leftTimes <= 0 || boss.m_refreshing)
        return false;
    if (boss.m_needZsLevel > 0)
        return GameHelpers::playerData().m_zsLevel >= boss.m_needZsLevel;
    return GameHelpers::level() >= boss.m_needLevel;
}

}  // namespace

bool WorldBossManager::CheckCanPkOldBoss() const {
    for (const WorldBossInfo& boss : m_oldList)
        if (boss.m_bAlive)
            return true;
    return false;
}

bool WorldBossManager::CheckCanPkPersonBoss() const {
    for (const PersonBoss& boss : m_personBosses)
        if (!boss.m_vipCard && CanPk(boss))
            return true;
    return false;
}

bool WorldBossManager::CheckCanPkVIPCardBoss() const {
    for (const PersonBoss& boss : m_personBosses)
        if (boss.m_vipCard && CanPk(boss))
            return true;
    return false;
}
