#include "activity/hub/DailyManager.h"

#include "config/TableHelper.h"
#include "config/tables/Activities.h"
#include "helpers/DateTime.h"
#include "helpers/GameHelpers.h"
#include "world/player/PlayerData.h"

namespace {

// Minutes after midnight of "HH:MM", or -1.
int MinuteOfDay(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return -1;
    std::int32_t h = 0;
    std::int32_t m = 0;
    if (!TableHelper::TryParseInt32(text.substr(0, colon), h) ||
        !TableHelper::TryParseInt32(text.substr(colon + 1), m))
        return -1;
    if (h < 0 || h > 24 || m < 0 || m > 59)
        return -1;
    return h * 60 + m;
}

}  // namespace

bool DailyInfoData::canDo() const {
    if (!def)
        return false;
    std::int32_t level = 0;
    std::int32_t zsLevel = 0;
    const std::string& cond = def->m_condition;
    const auto sep = cond.find_first_of(",;");
    if (!cond.empty() && !TableHelper::TryParseInt32(std::string_view(cond).substr(0, sep), level))
        level = 0;
    if (sep != std::string::npos &&
        !TableHelper::TryParseInt32(std::string_view(cond).substr(sep + 1), zsLevel))
        zsLevel = 0;
    return GameHelpers::level() >= level && GameHelpers::playerData().m_zsLevel >= zsLevel;
}

bool DailyInfoData::IsDone() const {
    return def && m_doneCount >= def->m_goal_max_cnt;
}

const DailyInfoData* DailyManager::Find(std::int32_t id) const {
    for (const DailyInfoData& play : m_dic)
        if (play.def && play.def->m_id == id)
            return &play;
    return nullptr;
}

bool DailyManager::CheckActivityIsOpen(const std::string& actInfoTime) {
    if (actInfoTime == GameHelpers::Language(30088))
        return true;
    const DateTime now = GameHelpers::DTServerTime();
    const int minute = now.Hour() * 60 + now.Minute();
    std::string_view rest = actInfoTime;
    while (!rest.empty()) {
        const auto end = rest.find(';');
        const std::string_view window = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const auto dash = window.find('-');
        if (dash == std::string_view::npos)
            continue;
        const int from = MinuteOfDay(window.substr(0, dash));
        const int to = MinuteOfDay(window.substr(dash + 1));
        if (from >= 0 && to >= 0 && minute >= from && minute < to)
            return true;
    }
    return false;
}
