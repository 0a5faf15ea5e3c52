/*
 * Keeps the abyss boss state and asks the server for info, tickets and entry. Construction reads
 * the ticket item, the costs and the windows from constant rows and starts a timer for the next
 * server day. Each info reply goes through RecData, which overwrites the state, raises the events
 * and restarts a reminder. InTakeTicketTime stores the open window in m_currentKey and
 * RecTakeTicket later marks that key, so the check has to come before the take. On role reset both
 * timers are removed and the instance is destroyed.
 */
#include "boss/SYBossManager.h"

#include <exception>
#include <string>

#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/TasksGuide.h"
#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "instance/CopyMapManager.h"
#include "items/ItemHooks.h"
#include "items/model/PropData.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_322xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHelper.h"

namespace {

constexpr float kReminderPeriod = 30.0f;
// Five seconds into the new server day, so the server has rolled its day over.
constexpr std::int64_t kDayChangeDelay = 5;

const ConstDefineDef* Const(int id) {
    return ConstDefineDefManagerInstance::instance().GetDataByID(id);
}

// Text that does not parse counts as 0, so a bad cost entry keeps its place and the later ones do
// not shift.
std::int32_t ParseOrZero(std::string_view text) {
    std::int32_t v = 0;
    return TableHelper::TryParseInt32(text, v) ? v : 0;
}

void LogError(const std::string& text) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::OtherLog, text);
}

}  // namespace

// Adds seconds to the midnight of the day: 12:30 becomes 12 * 3600 + 30 * 60 = 45000. Both ends
// fall on the same date, so a window cannot run past midnight.
std::pair<DateTime, DateTime> SYBossManager::TicketWindow::On(const DateTime& day) const {
    const DateTime date = day.Date();
    return {date.AddSeconds(startHour * 3600 + startMinute * 60),
            date.AddSeconds(endHour * 3600 + endMinute * 60)};
}

SYBossManager::SYBossManager() {
    InitDef();
    ReqNextDayInfoTask();
}

void SYBossManager::InitDef() {
    if (const ConstDefineDef* row = Const(138))
        m_ticketTtemId = row->m_value_int;
    if (const ConstDefineDef* row = Const(135))
        for (std::string_view part : SplitCell(row->m_value_list, ';'))
            m_costItemCounts.push_back(ParseOrZero(part));
    const ConstDefineDef* times = Const(136);
    if (!times)
        return;
    std::int32_t key = 0;
    for (std::string_view part : SplitCell(times->m_value_list, ';')) {
        TicketWindow window;
        const std::vector<std::string_view> pieces = SplitCell(part, ',');
        // The part 12,30,14,0 opens at 12:30 and ends at 14:00. Any other number of pieces, or a
        // clock value out of range, leaves the window invalid.
        if (pieces.size() == 4) {
            window.startHour = ParseOrZero(pieces[0]);
            window.startMinute = ParseOrZero(pieces[1]);
            window.endHour = ParseOrZero(pieces[2]);
            window.endMinute = ParseOrZero(pieces[3]);
            const auto clock = [](int h, int m) { return h >= 0 && h < 24 && m >= 0 && m < 60; };
            window.valid =
                clock(window.startHour, window.startMinute) && clock(window.endHour, window.endMinute);
        }
        if (!window.valid)
            LogError("深渊boss领取时间配置出错：" + std::string(part));
        // An invalid window is stored too and uses up a key, so the later keys still match their
        // digit in the server's take state.
        m_timesDic.emplace_back(key++, window);
    }
}

void SYBossManager::ReqNextDayInfoTask() {
    try {
        m_serverTime = GameHelpers::DTServerTime();
        const DateTime target = m_serverTime.Date().AddDays(1).AddSeconds(kDayChangeDelay);
        // At 23:00:00 the target is 00:00:05 of the next day, which gives 3605 seconds. The
        // subtraction comes before the cast because a float would lose precision on full
        // millisecond timestamps.
        const float seconds =
            static_cast<float>(target.milliseconds() - m_serverTime.milliseconds()) / 1000.0f;
        m_nextDayTimeTask = TimeTaskManager::instance().AddTask(
            [this](const std::any&) {
                ClearLastDayInfo();
                ReqData();
                // The old task is removed while m_nextDayTimeTask still points to it; the call
                // below then overwrites the pointer with a task whose wait is worked out from the
                // current server time.
                TimeTaskManager::instance().RemoveTask(m_nextDayTimeTask);
                ReqNextDayInfoTask();
            },
            seconds, seconds, std::any());
    } catch (const std::exception& e) {
        LogError(std::string("深渊boss出错：") + e.what());
    }
}

void SYBossManager::ReqData() {
    const ProtoNetWorkMessage::c2gs_abyss_boss_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_abyss_boss_info);
}

// Makes no ticket check of its own; CanChanllengeBoss answers that.
void SYBossManager::ReqChallenge() {
    CopyMapManager& copies = CopyMapManager::instance();
    copies.m_curItem = copies.Get(kCopyId);
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
    request.set_copy_id(kCopyId);
    request.set_enter_type(static_cast<int>(Map_Type::SYBoss));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
}

void SYBossManager::ReqTakeTicket() {
    if (GameHelpers::BagIsFull(PropData(m_ticketTtemId, 1, false), true))
        return;
    const ProtoNetWorkMessage::c2gs_abyss_boss_take_ticket request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_abyss_boss_take_ticket);
}

// RecData calls this once all its fields are set. The reminder timer calls it without new data,
// because a window can open simply through time passing.
void SYBossManager::RaiseChanged() {
    UIEM::instance().OnEvent(UIEventEnum::ShengYuanBoss);
    UIEM::instance().OnEvent(UIEventEnum::SYBossReminder);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::WorldBoss);
}

void SYBossManager::RecData(const ProtoNetWorkMessage::gs2c_abyss_boss_info* msg) {
    if (!msg)
        return;
    m_successTimes = msg->challenge();
    m_bossId = msg->boss_id();
    m_state = msg->state();
    // One decimal digit per window: units for the first, tens the second, hundreds the third.
    m_takeState1 = m_state % 10 == 1;
    // With m_state 101 the digits are 1, 0 and 1, so the first and third windows are taken and the
    // list below becomes 0, 2. A digit other than 1 counts as not taken.
    m_takeState2 = m_state / 10 % 10 == 1;
    m_takeState3 = m_state / 100 % 10 == 1;
    // Rebuilt rather than extended, so a key added by RecTakeTicket lasts only until the server's
    // own answer.
    m_hadTakeKeyList.clear();
    const std::array<bool, 3> states = States();
    for (std::int32_t key = 0; key < 3; ++key)
        if (states[static_cast<std::size_t>(key)])
            m_hadTakeKeyList.push_back(key);
    RaiseChanged();
    try {
        TimeTaskManager& timers = TimeTaskManager::instance();
        // Without this, each info reply would leave one more reminder running.
        timers.RemoveTask(m_timeTask);
        m_timeTask = timers.AddTask(
            [this](const std::any&) {
                // The check also refreshes m_serverTime and m_currentKey, even when nobody has a
                // page open.
                if (UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::ShengYuanBoss, false) &&
                    HaveTicketCanTake())
                    RaiseChanged();
            },
            0, kReminderPeriod, std::any());
    } catch (const std::exception& e) {
        LogError(std::string("深渊boss出错：") + e.what());
    }
}

// The reply names no window here, so the one marked is m_currentKey from the last check. Marking
// it at once keeps it from being offered again before the new info arrives. Codes other than 0 and
// 1 are ignored.
void SYBossManager::RecTakeTicket(const ProtoNetWorkMessage::gs2c_abyss_boss_take_ticket& msg) {
    if (msg.ret_code() == 0) {
        if (!Taken(m_currentKey))
            m_hadTakeKeyList.push_back(m_currentKey);
        ReqData();
    } else if (msg.ret_code() == 1) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70094));
    }
}

bool SYBossManager::Taken(std::int32_t key) const {
    for (std::int32_t taken : m_hadTakeKeyList)
        if (taken == key)
            return true;
    return false;
}

std::int32_t SYBossManager::GetCostItemCount() {
    if (m_costItemCounts.empty())
        return 0;
    const std::int32_t last = static_cast<std::int32_t>(m_costItemCounts.size()) - 1;
    // This lowers the member itself: with costs 1, 2, 3 and five successes it becomes 2 and the
    // cost is 3, and SuccessTimes() also returns 2 until the next info reply.
    if (m_successTimes > last)
        m_successTimes = last;
    if (m_successTimes < 0)
        return m_costItemCounts.front();
    return m_costItemCounts[static_cast<std::size_t>(m_successTimes)];
}

// Also sets m_serverTime, which GetNextTicketTime relies on. Both ends of a window count as open,
// and if windows overlap the first untaken one in row order wins. When none is open, m_currentKey
// keeps its earlier value.
bool SYBossManager::InTakeTicketTime() {
    m_serverTime = GameHelpers::DTServerTime();
    for (const auto& [key, window] : m_timesDic) {
        if (!window.valid || Taken(key))
            continue;
        const auto [start, end] = window.On(m_serverTime);
        if (start <= m_serverTime && m_serverTime <= end) {
            m_currentKey = key;
            return true;
        }
    }
    return false;
}

std::optional<std::pair<DateTime, DateTime>> SYBossManager::GetNextTicketTime() const {
    for (const auto& [key, window] : m_timesDic) {
        if (!window.valid || Taken(key))
            continue;
        const auto span = window.On(m_serverTime);
        // Windows are tried in row order without sorting, so the result is the earliest one only
        // if the row lists them by start time.
        if (span.first > m_serverTime)
            return span;
    }
    return std::nullopt;
}

// Once all three flags are set InTakeTicketTime is not run, so m_serverTime and m_currentKey stay
// as they were.
bool SYBossManager::HaveTicketCanTake() {
    return (!m_takeState1 || !m_takeState2 || !m_takeState3) && InTakeTicketTime();
}

bool SYBossManager::CanChanllengeBoss() {
    return GameHelpers::playerData().m_items.GetPackageIDItemNum(m_ticketTtemId) >= GetCostItemCount();
}

bool SYBossManager::ShowRedDot() {
    const UnlockDef* unlock = UnlockDefManagerInstance::instance().GetDataByID(40);
    // A missing unlock row counts as locked.
    if (!unlock || GameHelpers::level() < unlock->m_level)
        return false;
    return HaveTicketCanTake() || CanChanllengeBoss();
}

// The three take flags are left alone; they change when the reply to the ReqData that follows
// comes in.
void SYBossManager::ClearLastDayInfo() {
    m_hadTakeKeyList.clear();
    m_currentKey = 0;
}

// The callbacks of both timers hold this, so they have to be removed before the instance goes.
void SYBossManager::OnDestroy() {
    if (TimeTaskManager::HasInstance()) {
        TimeTaskManager::instance().RemoveTask(m_timeTask);
        TimeTaskManager::instance().RemoveTask(m_nextDayTimeTask);
    }
    Destroy();
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("SYBossManager.OnDestroy", [] {
        if (SYBossManager::HasInstance())
            SYBossManager::instance().OnDestroy();
    });
    EnterGameSteps::FirstRequests().Register("SYBossManager.ReqData",
                                             [] { SYBossManager::instance().ReqData(); });
}

ORRIN_REGISTER {
    ItemHooks::IsBossTicket().Set(
        [](std::int32_t itemId) { return itemId == SYBossManager::instance().TicketTtemId(); });
}
