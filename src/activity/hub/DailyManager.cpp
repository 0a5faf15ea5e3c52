/*
 * Holds the player's daily goals and liveness boxes and answers whether a goal can be done, is
 * done, or has an open time window. The constructor fills both lists from the config tables;
 * server messages then only update the counts of goals already listed. After a message the manager
 * raises UI events so that the views redraw from its data. The instance is destroyed on a role
 * reset, so one role's progress does not carry over to the next.
 */
#include "activity/hub/DailyManager.h"

#include <stdexcept>
#include <string_view>

#include "config/TableHelper.h"
#include "config/tables/Activities.h"
#include "core/DebugHelper.h"
#include "core/audio/AudioManager.h"
#include "helpers/DateTime.h"
#include "helpers/GameHelpers.h"
#include "protocol/block_27xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/WorldExitSteps.h"

namespace {

// Empty or unreadable text counts as 0, so a goal without a condition asks for no level.
std::int32_t IntOrZero(std::string_view text) {
    std::int32_t value = 0;
    return TableHelper::TryParseInt32(text, value) ? value : 0;
}

// The digits of "A:B" read as one number: 10:05 gives 1005, 9:30 gives 930.
int ClockNumber(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        throw std::invalid_argument("no ':' in '" + std::string(text) + "'");
    // Plain joining only gives comparable numbers when the minutes have two digits, as in 10:05.
    const std::string digits = std::string(text.substr(0, colon)) + std::string(text.substr(colon + 1));
    std::int32_t value = 0;
    if (!TableHelper::TryParseInt32(digits, value))
        throw std::invalid_argument("not a time: '" + std::string(text) + "'");
    return value;
}

}  // namespace

// Although const, this also stores the two required levels in NeedLv and NeedZsLv, so those fields
// are current only after a call. A goal without a table row returns early and leaves them as they
// were.
bool DailyInfoData::canDo() const {
    if (!m_def)
        return false;
    // The sample rows join the two values with ",", the shipped ones with ";": both read.
    const std::string_view cond = m_def->m_condition.view();
    const auto sep = cond.find_first_of(";,");
    NeedLv = IntOrZero(cond.substr(0, sep));
    // "80;2" asks for level 80 and ZS level 2; a lone "80" sets the second requirement to 0.
    NeedZsLv = sep == std::string_view::npos ? 0 : IntOrZero(cond.substr(sep + 1));
    return GameHelpers::level() >= NeedLv && GameHelpers::ZSLevel() >= NeedZsLv;
}

// Counts beyond the maximum still mean done, while a goal without a table row never does.
bool DailyInfoData::IsDone() const {
    return m_def && m_doneCount >= m_def->m_goal_max_cnt;
}

// The entries point at the table rows and do not copy them, so the tables must stay loaded while
// the manager lives. The highest threshold found here is the full length of the liveness bar in
// UIDailyBoxList.
DailyManager::DailyManager() {
    for (const auto& [id, row] : Liveness_awardDefManagerInstance::instance().data()) {
        m_livenessList.Set(id, LivenessInfoData{&row, false});
        if (row.m_liveness > m_maxLiveness)
            m_maxLiveness = row.m_liveness;
    }
    for (const auto& [id, row] : Daily_goalDefManagerInstance::instance().data()) {
        DailyInfoData goal;
        goal.m_def = &row;
        m_dic.Set(id, goal);
    }
}

// The counts replace the old ones, so receiving the same message twice does no harm. An id that is
// not in the goal table is ignored.
void DailyManager::SetGoal(std::int32_t id, std::int32_t hasCondition, std::int32_t done) {
    if (DailyInfoData* goal = m_dic.Find(id)) {
        goal->m_doneCount = done;
        goal->m_hasConditionNum = hasCondition;
    }
}

void DailyManager::Refresh() {
    UIEM::instance().OnEvent(UIEventEnum::Ref_DailyList);
    UIEM::instance().OnEvent(UIEventEnum::RefreshBallState);
}

void DailyManager::InitNetMsg(const ProtoNetWorkMessage::gs2c_all_daily_goal_info& message) {
    for (const auto& info : message.goal_infos())
        SetGoal(info.goal_id(), info.has_condition_cnt(), info.done_goal_cnt());
    // One redraw after the whole loop, not one per goal. Goals missing from the message keep their
    // counts.
    Refresh();
}

void DailyManager::InitNetMsg(const ProtoNetWorkMessage::gs2c_daily_goal_info_update& message) {
    if (message.has_goal_info())
        SetGoal(message.goal_info().goal_id(), message.goal_info().has_condition_cnt(),
                message.goal_info().done_goal_cnt());
    Refresh();
}

void DailyManager::InitNetMsg(const ProtoNetWorkMessage::gs2c_get_liveness_award& message) {
    // Which boxes are taken arrives with the player variants; the reply only asks for a redraw.
    Refresh();
    if (message.ret_code() == 0)
        AudioPlayHelper::PlaySFX(4022);
}

bool DailyManager::IsBoxTaken(std::int32_t id) const {
    // Box ids map to bits of one 32-bit mask: id 3 is taken when the mask contains 8. The
    // remainder keeps the shift within 0 to 31, so ids that lie 32 apart share a bit.
    const auto bit = static_cast<std::uint32_t>(id) % 32u;
    return (static_cast<std::uint32_t>(m_livenessAward) >> bit) & 1u;
}

bool DailyManager::CheckActivityIsOpen(const std::string& actInfoTime) {
    // This language text stands in place of a time range and counts as open at any hour; it must
    // be caught before the parsing, which expects a "-".
    if (actInfoTime == GameHelpers::Language(30088))
        return true;
    const DateTime dt = GameHelpers::DTServerTime();
    // Uses the same scale as ClockNumber, so 20:15 is 2015. Such numbers can be compared but not
    // subtracted as minutes.
    const int now = dt.Hour() * 100 + dt.Minute();
    bool open = false;
    try {
        std::string_view rest = actInfoTime;
        while (true) {
            const auto end = rest.find(';');
            const std::string_view window = rest.substr(0, end);
            const auto dash = window.find('-');
            if (dash == std::string_view::npos)
                throw std::invalid_argument("no '-' in '" + std::string(window) + "'");
            const int from = ClockNumber(window.substr(0, dash));
            const int to = ClockNumber(window.substr(dash + 1));
            // Both ends are excluded: "10:00-12:00" is still closed at 10:00 and opens at 10:01.
            // The start must be the smaller number, so a window has to lie within one day. The
            // loop goes on after a match, so later windows are still parsed.
            if (from < now && now < to)
                open = true;
            if (end == std::string_view::npos)
                break;
            rest = rest.substr(end + 1);
        }
    } catch (const std::exception& e) {
        // A malformed window ends the reading, but a match found in an earlier window still
        // counts.
        DebugHelper::LogError(DebugTypeEnum::RunningLog, std::string("this is error   :") + e.what(), false);
    }
    return open;
}

ORRIN_REGISTER {
    WorldExitSteps::RoleReset().Register("DailyManager", [] {
        // Checked first because instance() could otherwise create a manager merely to destroy it.
        if (DailyManager::HasInstance())
            DailyManager::instance().Destroy();
    });
}
