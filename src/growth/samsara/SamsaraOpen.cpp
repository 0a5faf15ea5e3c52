/*
 * Judges whether samsara is open from one const row of the form merges;days. A nonzero first
 * number needs at least that many server merges and counts days since the merge; zero counts days
 * since the server opened. The result is worked out afresh on each call.
 */
#include "activity/hub/ActivityManager.h"
#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "growth/samsara/SamsaraMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"

bool SamsaraMgr::isOpen(bool isTips) const {
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(187);
    if (!row)
        return false;
    const auto parts = SplitCell(row->m_value_list, ';');
    std::int32_t mergeTimes = 0;
    std::int32_t days = 0;
    // A malformed rule keeps samsara closed rather than opening it by accident.
    if (parts.size() < 2 || !TableHelper::TryParseInt32(parts[0], mergeTimes) ||
        !TableHelper::TryParseInt32(parts[1], days))
        return false;
    bool open = false;
    std::string reason;
    if (mergeTimes != 0) {
        open = ActivityManager::instance().MergerServerTimes >= mergeTimes &&
               GameHelpers::GetServerMergeDays() + 1 >= days;
        if (!open && isTips)
            reason = Format(GameHelpers::Language(886808), mergeTimes, days);
    } else {
        // One is added before comparing, so the rule 0;3 opens samsara when GetServerOpenDays()
        // gives 2.
        open = GameHelpers::GetServerOpenDays() + 1 >= days;
        if (!open && isTips)
            reason = Format(GameHelpers::Language(886807), days);
    }
    // A reason exists only when samsara is closed and isTips is set, so silent checks raise no
    // message.
    if (!reason.empty())
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, reason);
    return open;
}
