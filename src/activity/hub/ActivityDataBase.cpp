/*
 * Turns activity rows into live objects and runs the timing of the daily ones. Registration lines
 * fill a map of makers; Build picks a maker by the row's detail type and then runs Construct,
 * which goes from the base class down. Daily activities are timed in two separate ways: a
 * repeating task compares the row's windows with the server clock and shares one current window
 * through ActivityManager, while WillOpen stores a run sent by the server and Check arms a timer
 * that ends in Open. Timers, tasks and the manager's notice hold plain pointers to the activity,
 * so teardown has to undo them.
 */
#include "activity/hub/ActivityDataBase.h"

#include <exception>
#include <map>
#include <set>
#include <utility>

#include "activity/hub/ActivityManager.h"
#include "activity/hub/ActivityText.h"
#include "activity/hub/RewardActivityDataBase.h"
#include "activity/hub/ZRedDotRewardActivityReminder.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Activities.h"
#include "core/DebugHelper.h"
#include "core/ServerClock.h"
#include "core/TimeTaskManager.h"
#include "core/Timer.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace {

// The name is kept as a pointer, not copied, so it must outlive the map; the registration macro
// passes a string literal.
struct Registration {
    const char* className = nullptr;
    ActivityMaker make;
};

std::map<int, Registration>& Registry() {
    // A function-local static exists by the first call, whichever source file's registration line
    // runs first.
    static std::map<int, Registration> registry;
    return registry;
}

// A window counts as coming up 600,000 ms, or ten minutes, before its start.
constexpr std::int64_t kLeadInMs = 10 * 60 * 1000;
// How soon a window waiting for the server's clock looks again, in seconds.
constexpr float kClockWait = 0.5f;

// A row's "h,m" pair on `date`, or the smallest date when a part is not a number.
DateTime TimeOfDay(std::string_view hour, std::string_view minute, DateTime date) {
    std::int32_t h = 0;
    std::int32_t m = 0;
    if (!TableHelper::TryParseInt32(hour, h) || !TableHelper::TryParseInt32(minute, m) || h < 0 || h > 23 ||
        m < 0 || m > 59)
        return DateTime::MinValue();
    // `date` must be a midnight, as the offset is added to it: "20","30" gives (20 * 60 + 30) *
    // 60000 = 73,800,000 ms, which is 20:30.
    return date.AddMilliseconds((h * 60LL + m) * 60000);
}

}  // namespace

bool TimingTask::OpensOn(std::int32_t weekday) const {
    if (!mOpenDays)
        return false;
    for (std::int32_t day : *mOpenDays)
        if (day == weekday)
            return true;
    return false;
}

// For "20,0,21,0;22,0,23,0" this gives two windows, 20:00 to 21:00 and 22:00 to 23:00, both with
// the same id and the same day list.
std::vector<TimingTask> ReadTimingTasks(std::int32_t id, std::string_view times, std::string_view days,
                                        DateTime date) {
    std::vector<TimingTask> list;
    auto openDays = std::make_shared<const std::vector<std::int32_t>>(TableHelper::GetIntArray(days, ";"));
    // Drops the time of day, so the hours in the cell count from midnight and not from the moment
    // of the call.
    const DateTime day = date.Date();
    for (std::string_view window : SplitText(times, ";")) {
        if (window.empty())
            continue;
        const std::vector<std::string_view> parts = SplitText(window, ",");
        if (parts.size() < 4)
            continue;
        list.emplace_back(id, TimeOfDay(parts[0], parts[1], day), TimeOfDay(parts[2], parts[3], day),
                          openDays);
    }
    return list;
}

// The watch task's callback holds a plain `this`, so it must be gone before the object is.
// HasInstance is asked first in case the task manager has already been torn down.
ActivityDataBase::~ActivityDataBase() {
    if (m_timeTask && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_timeTask);
}

bool ActivityDataBase::RegisterType(int detailType, const char* className, ActivityMaker make) {
    auto& registry = Registry();
    // The first registration stays: a taken type returns before `make` is moved, and the set
    // limits the log to one line per type however many classes try.
    if (const auto found = registry.find(detailType); found != registry.end()) {
        static std::set<int> logged;
        if (logged.insert(detailType).second)
            DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                  Format("activity type {0} is taken by {1}; {2} is not registered",
                                         detailType, found->second.className, className ? className : ""));
        return false;
    }
    registry.emplace(detailType, Registration{className, std::move(make)});
    return true;
}

const char* ActivityDataBase::RegisteredClass(int detailType) {
    const auto& registry = Registry();
    const auto found = registry.find(detailType);
    return found == registry.end() ? nullptr : found->second.className;
}

namespace {

// Runs the virtual Construct after the object is fully made, so the overrides take effect. A
// standard exception drops the half-filled object and costs just this one activity, not the
// caller's whole list.
std::shared_ptr<ActivityDataBase> Constructed(std::shared_ptr<ActivityDataBase> activity,
                                              const ActivityDef& def) {
    if (!activity)
        return nullptr;
    try {
        activity->Construct(&def);
        return activity;
    } catch (const std::exception& e) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, Format("活动配置出错:id=={0},name={1}", def.m_iD,
                                                              GameHelpers::Language(def.m_name)) +
                                                           " (" + e.what() + ")");
        return nullptr;
    }
}

}  // namespace

// The object keeps a plain pointer to `def`, so the row must live at least as long as the
// activity.
std::shared_ptr<ActivityDataBase> ActivityDataBase::Build(const ActivityDef* def) {
    if (!def)
        return nullptr;
    const auto& registry = Registry();
    const auto found = registry.find(def->m_detailType);
    // A type registered with an empty maker is treated like an unregistered one, since calling an
    // empty std::function would throw.
    if (found == registry.end() || !found->second.make)
        return nullptr;
    return Constructed(found->second.make(), *def);
}

std::shared_ptr<ActivityDataBase> ActivityDataBase::BuildOwn(std::shared_ptr<ActivityDataBase> activity,
                                                             std::shared_ptr<const ActivityDef> ownedDef) {
    if (!activity || !ownedDef)
        return nullptr;
    // Stored before Construct runs, so ownsRow() already answers true inside the overrides and the
    // row that m_def points to stays alive with the object.
    activity->m_ownedDef = ownedDef;
    return Constructed(std::move(activity), *ownedDef);
}

// With a null row the id, texts, tab and type keep their earlier values; only the row pointer, the
// state and the countdown flag are set.
void ActivityDataBase::Construct(const ActivityDef* def) {
    m_def = def;
    state = eActivityStateType::Close;
    if (def) {
        m_id = def->m_iD;
        m_name = GameHelpers::Language(def->m_name);
        m_activityTime = GameHelpers::Language(def->m_time);
        m_content = GameHelpers::Language(def->m_content);
        tabType = static_cast<eActivityTabType>(def->m_type);
        type = static_cast<eActivityType>(def->m_detailType);
    }
    m_isHaveCountdown = false;
}

bool ActivityDataBase::isShow() const {
    return m_isShow || (m_def && m_def->m_alwaysShow == 1);
}

void ActivityDataBase::WillOpen(std::int32_t, std::int32_t) {}

void ActivityDataBase::OnDestroy() {}

std::int32_t ActivityDataBase::nameInt() const {
    return m_def ? m_def->m_name : 0;
}
std::int32_t ActivityDataBase::order() const {
    return m_def ? m_def->m_order : 0;
}
std::int32_t ActivityDataBase::level() const {
    return m_def ? m_def->m_level : 0;
}
std::int32_t ActivityDataBase::mapId() const {
    return m_def ? m_def->m_mapId : 0;
}
std::int32_t ActivityDataBase::alwaysshow() const {
    return m_def ? m_def->m_alwaysShow : 0;
}
// Gives the number of the row's time text, the same one Construct looks up for m_activityTime, not
// an open or closed state.
std::int32_t ActivityDataBase::timestate() const {
    return m_def ? m_def->m_time : 0;
}
// m_content holds the text as looked up; line breaks are converted at each read, so code that uses
// the field directly gets the unconverted text.
std::string ActivityDataBase::content() const {
    return LineBreaks(m_content);
}
std::string ActivityDataBase::details() const {
    return m_def ? LineBreaks(GameHelpers::Language(m_def->m_details)) : std::string();
}

// Does nothing unless the row is on the daily tab and has times; NewShaBaKe is left out even when
// it has them. Needs Construct to have run, for m_def and m_id.
void ActivityDataBase::StartTimeCountTask() {
    if (!m_def || m_def->m_type != static_cast<int>(eActivityTabType::DailyActivity) ||
        m_def->m_times.empty() || m_def->m_detailType == static_cast<int>(eActivityType::NewShaBaKe))
        return;
    for (TimingTask& task :
         ReadTimingTasks(m_id, m_def->m_times.view(), m_def->m_days.view(), GameHelpers::DTServerTime()))
        m_timingTask.push_back(std::move(task));
    auto& timers = TimeTaskManager::instance();
    // Removes a running watch first, so a repeated call doesn't leave two tasks stepping the same
    // activity.
    if (m_timeTask)
        timers.RemoveTask(m_timeTask);
    m_timeTask = timers.AddTask([this](const std::any&) { Updatetime(); }, 0, 1, std::any());
}

// All activities compete for the manager's single m_LastTimingTask. The first window found within
// reach claims it, and the others are passed over until its owner's step releases it.
void ActivityDataBase::Updatetime() {
    ActivityManager& manager = ActivityManager::instance();
    auto& ui = UIEM::instance();
    for (const TimingTask& task : m_timingTask) {
        const std::int64_t start = task.m_StartTime.milliseconds();
        const std::int64_t end = task.m_EndTime.milliseconds();
        // A reference to the manager's pointer, not a copy: once a window is released below, the
        // next pass of this loop sees null and may claim the place at once.
        const std::shared_ptr<TimingTask>& last = manager.m_LastTimingTask;
        if (!last) {
            const std::int64_t now = GameHelpers::DTServerTime().milliseconds();
            // A 20:00 to 21:00 window can be claimed from 19:50 on, and no longer at 21:00 itself.
            // One claimed late, in the middle of its run, also counts.
            if (start - kLeadInMs <= now && end > now) {
                manager.m_LastTimingTask = std::make_shared<TimingTask>(task);
                manager.SetCurTimingTask(manager.m_LastTimingTask);
                ui.OnEvent(UIEventEnum::ActivityTimingTaskWillOpen, true);
                return;
            }
            continue;
        }
        // The manager holds a copy of the window, so ownership is recognised by id, start and end
        // and not by address.
        if (last->m_Id != task.m_Id || last->m_StartTime != task.m_StartTime ||
            last->m_EndTime != task.m_EndTime)
            continue;
        const std::int64_t now = GameHelpers::DTServerTime().milliseconds();
        // Releases the window at its end, or when the server clock has gone back to before the
        // lead-in.
        if ((start > now && start - kLeadInMs > now) || end <= now) {
            manager.m_LastTimingTask.reset();
            manager.SetCurTimingTask(nullptr);
            ui.OnEvent(UIEventEnum::ActivityTimingTaskWillOpen, true);
        } else if (start - kLeadInMs <= now && start >= now && end > now) {
            // Sent again at every step from ten minutes before the start up to the start itself,
            // so for 20:00 it runs from 19:50 to 20:00.
            ui.OnEvent(UIEventEnum::ActivityTimingTaskWillOpenLabel);
        }
    }
}

// --- the daily bases ---

void DailyActivityDataBase::Construct(const ActivityDef* def) {
    // The base fills m_activityTime from the text table first; the code below uses that text as a
    // format.
    ActivityDataBase::Construct(def);
    if (!def)
        return;
    if (!def->m_reward.empty()) {
        // Career and sex are read once, here, so m_props fits the role as it was at construction
        // and doesn't follow later changes.
        const GamePlayerInfo& info = GameHelpers::playerData().m_info;
        for (std::string_view id : SplitText(def->m_reward.view(), ";")) {
            const ActivityPrizeDef* prize =
                ActivityPrizeDefManagerInstance::instance().GetDataByID(ParseActivityInt(id));
            if (!prize)
                continue;
            // Any career other than 1, 2 or 3 gives null, and the prize then adds just its common
            // items.
            const TableString* career = info.m_career == 1   ? &prize->m_zhanShiAwardItems
                                        : info.m_career == 2 ? &prize->m_faShiAwardItems
                                        : info.m_career == 3 ? &prize->m_daoShiAwardItems
                                                             : nullptr;
            if (career)
                AppendPrizeItems(career->view(), info.m_sex, m_props);
            AppendPrizeItems(prize->m_awardItems.view(), info.m_sex, m_props);
        }
    }
    if (m_activityTime.empty() || def->m_times.empty())
        return;
    // "h,m,h,m" (or two such windows) fill the time text; a minute 0 reads "00".
    std::vector<std::string> parts;
    // Both separators split alike, so minutes always sit at odd positions, also in the second
    // window. "20,0,21,30" gives 20, 00, 21, 30; an hour 0 stays "0", and so does a minute such as
    // "5".
    for (std::string_view part : SplitText(def->m_times.view(), ",;"))
        parts.emplace_back(part == "0" && parts.size() % 2 == 1 ? "00" : std::string(part));
    // Any count other than four or eight leaves the text as it is, placeholders included.
    if (parts.size() == 4)
        m_activityTime = Format(m_activityTime, parts[0], parts[1], parts[2], parts[3]);
    else if (parts.size() == 8)
        m_activityTime = Format(m_activityTime, parts[0], parts[1], parts[2], parts[3], parts[4], parts[5],
                                parts[6], parts[7]);
}

void DailyActivityDataBase::WillOpen(std::int32_t startTime, std::int32_t endTime) {
    m_startTime = startTime;
    m_endTime = endTime;
}

void DailyActivityDataBase::Open() {
    // The state is set before the event goes out, so a listener reading it sees Open; reminder
    // still has its old value then and changes just before the red dot is updated.
    state = eActivityStateType::Open;
    UIEM::instance().OnEvent(UIEventEnum::ActivityDailyOpen, m_id);
    reminder = true;
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::DailyPlay);
}

void DailyActivityDataBase::Close() {
    state = eActivityStateType::Close;
    UIEM::instance().OnEvent(UIEventEnum::ActivityDailyClose, m_id);
    reminder = false;
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::DailyPlay);
}

void DailyActivityDataBase::UpdateAwardNumber(std::int32_t, std::int32_t) {}

// Constructor and destructor are defined here because the header only declares Timer, and
// unique_ptr needs the full type to delete it.
DailyUsualActivityDataBase::DailyUsualActivityDataBase() = default;
DailyUsualActivityDataBase::~DailyUsualActivityDataBase() = default;

void DailyUsualActivityDataBase::Construct(const ActivityDef* def) {
    DailyActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::DailyUsual;
}

void DailyUsualActivityDataBase::WillOpen(std::int32_t startTime, std::int32_t endTime) {
    DailyActivityDataBase::WillOpen(startTime, endTime);
    // Runs again on every announcement, so a changed start replaces the timer armed for the old
    // one.
    Check();
}

// Either opens the run, ends without opening it, or arms a timer that calls this method again.
void DailyUsualActivityDataBase::Check() {
    if (m_openTimer) {
        m_openTimer->Destroy();
        // Check may be running inside this very timer's callback, so the timer is stopped but not
        // deleted. The assignment frees the one retired before it, whose callback is no longer
        // running.
        m_retiredTimer = std::move(m_openTimer);
    }
    // The window's times are the server's: until its clock is heard the device's would misread
    // them (a server ahead would put the start hours away), so look again in a moment.
    if (!ServerClock::Known()) {
        m_openTimer = std::make_unique<Timer>(kClockWait, [this] { Check(); });
        return;
    }
    const std::int64_t now = GameHelpers::serverTime();
    // A window announced after it ended (a late push, a re-login) is over: nothing to open.
    if (m_endTime > 0 && m_endTime <= now)
        return;
    // In seconds: a start of 1000 at server time 940 arms a 60 s timer. A start equal to now gives
    // 0 and opens at once.
    const std::int64_t wait = m_startTime - now;
    if (wait <= 0) {
        Open();
        return;
    }
    // The timer calls Check and not Open, so the clock is read again: if it fires early, the rest
    // of the wait is armed anew.
    m_openTimer = std::make_unique<Timer>(static_cast<float>(wait), [this] { Check(); });
    // A plain pointer that doesn't keep the activity alive; OnDestroy has to take it back.
    ActivityManager::instance().m_notice = this;
    UIEM::instance().OnEvent(UIEventEnum::ActivityWillOpenNotice);
}

void DailyUsualActivityDataBase::Open() {
    DailyActivityDataBase::Open();
    ActivityManager::instance().m_notice = this;
    UIEM::instance().OnEvent(UIEventEnum::ActivityOpenNotice, true);
}

// Deletes both timers, whose callbacks hold a plain `this`. The notice is cleared only when it
// points here, so another activity's notice survives.
void DailyUsualActivityDataBase::OnDestroy() {
    DailyActivityDataBase::OnDestroy();
    m_openTimer.reset();
    m_retiredTimer.reset();
    if (ActivityManager::HasInstance() && ActivityManager::instance().m_notice == this)
        ActivityManager::instance().m_notice = nullptr;
}

// --- the open-server entry ---

namespace {

template <class Activity>
std::function<void(bool)> StoreInto(const std::shared_ptr<Activity>& activity) {
    // A weak pointer keeps the red-dot node from holding a dropped activity alive; once the
    // activity is gone, the callback does nothing.
    std::weak_ptr<Activity> weak = activity;
    return [weak](bool show) {
        if (const auto held = weak.lock())
            held->SetReminder(show);
    };
}

}  // namespace

void OpenServerAct::Construct(const ActivityDef* def) {
    ActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::OpenServerAct;
    if (def)
        m_name = def->m_des.view();
}

// Call it with a non-null activity after Construct, because the node copies the id and the current
// reminder here. Later changes arrive through ShowHideDot.
void OpenServerAct::RegisterReminder(const std::shared_ptr<OpenServerAct>& activity) {
    auto node = std::make_shared<RedDot::ZRedDotOpenServerActReminder>();
    node->mEdot = RedDot::ZRedDotEnum::OpenServerActivityReminder;
    node->ShowHideDot = StoreInto(activity);
    node->m_id = activity->m_id;
    node->m_show = activity->reminder;
    // Handed over last, when the node's kind, callback, id and first state are all filled in.
    RedDot::ZRedDotMgr::instance().InitRedDot(node);
}
