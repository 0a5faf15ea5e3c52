/*
 * Answers whether the server's present hour is among the opening hours of the current boss
 * definition.
 */
#include "boss/OpenServerBossMgr.h"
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
        // Takes one entry per pass: for "12;20" at hour 20, "12" parses but differs, then "20"
        // matches. An entry that fails to parse is passed over.
        const auto end = rest.find(';');
        std::int32_t open = 0;
        if (TableHelper::TryParseInt32(rest.substr(0, end), open) && open == hour)
            return true;
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return false;
}
