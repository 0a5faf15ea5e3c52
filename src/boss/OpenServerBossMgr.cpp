/*
 * Finds the open-server boss row for today and tells whether its boss can be fought now.
 * GetCurrentOSBossDef turns the days since opening or merging into a row and stores the row, the
 * day and the last-day flag on the instance. CheckIsOpen calls it first, then tests the hours and
 * the kill state. The static helpers keep no state and work on the row passed to them.
 */
#include "boss/OpenServerBossMgr.h"

#include <string>

#include "activity/hub/ActivityManager.h"
#include "boss/BossHomeData.h"
#include "config/IXmlCofig.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableHelper.h"
#include "config/XmlConfigMapData.h"
#include "config/tables/Bosses.h"
#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"

namespace {

constexpr int kLastDay = 3;

}  // namespace

const Open_server_bossDef* OpenServerBossMgr::GetCurrentOSBossDef() {
    _currDef = nullptr;
    isLastDay = false;
    const bool merged = ActivityManager::instance().mergeServerTime != 0;
    // Days count from 1 here: an elapsed count of 0 is day 1 and a count of 2 is day 3, the last.
    // Once a merge time is set, the merge days and the rows of type 2 replace the opening ones
    // altogether.
    open_days = (merged ? GameHelpers::GetServerMergeDays() : GameHelpers::GetServerOpenDays()) + 1;
    const std::int32_t type = merged ? 2 : 1;
    for (const auto& entry : Open_server_bossDefManagerInstance::instance().data())
        if (entry.second.m_server_tpye == type && entry.second.m_server_time == open_days)
            _currDef = &entry.second;
    // The flag follows the day alone, so it can be true even when no row matches.
    isLastDay = open_days == kLastDay;
    return _currDef;
}

bool OpenServerBossMgr::OpenHours(const Open_server_bossDef& def, int& start, int& end) {
    const std::vector<std::int32_t> hours = TableHelper::GetIntArray(def.m_open_time, ";");
    // On failure start and end keep the caller's values; values after the second are ignored.
    if (hours.size() < 2)
        return false;
    start = hours[0];
    end = hours[1];
    return true;
}

bool OpenServerBossMgr::BossKilled(const Open_server_bossDef& def) {
    const XmlConfigMap* map = XmlConfigMapDataInstance::instance().GetMapXml(std::to_string(def.m_map_id));
    const MonsterXmlConfig* monsters = map ? map->Get<MonsterXmlConfig>() : nullptr;
    // Without a monster the boss cannot be looked up: it counts as not killed.
    if (!monsters || monsters->Data().empty()) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(
                DebugTypeEnum::OtherLog,
                "open-server boss: map " + std::to_string(def.m_map_id) + " has no monster");
        return false;
    }
    // A refresh time that is not empty means the boss is waiting to return, which is what counts
    // as killed.
    return !BossHomeData::instance().getRefreshTime(monsters->Data().front().id).empty();
}

std::string OpenServerBossMgr::BossName(const Open_server_bossDef& def) {
    const XmlConfigMap* map = XmlConfigMapDataInstance::instance().GetMapXml(std::to_string(def.m_map_id));
    const MonsterXmlConfig* monsters = map ? map->Get<MonsterXmlConfig>() : nullptr;
    if (!monsters || monsters->Data().empty())
        return {};
    const MonsterPropertyDef* row =
        MonsterPropertyDefManagerInstance::instance().GetDataByID(monsters->Data().front().id);
    return row ? std::string(row->m_name) : std::string();
}

bool OpenServerBossMgr::CheckIsOpen() {
    dt = GameHelpers::DTServerTime();
    // This call also rewrites _currDef, open_days and isLastDay, so asking whether the boss is
    // open refreshes what other readers see.
    const Open_server_bossDef* def = GetCurrentOSBossDef();
    int start = 0, end = 0;
    if (!def || !OpenHours(*def, start, end))
        return false;
    if (dt.Hour() < start || dt.Hour() >= end)
        return false;
    return !BossKilled(*def);
}
