/*
 * Holds the live activities of the hub and decides which timed window the main view advertises. A
 * rebuild walks the activity table, reuses objects whose row is unchanged, builds the others and
 * ends those left over, then restarts the one-second timer. That timer drives UpdateTime, which
 * picks the window from a list rebuilt for each server day. Server messages arrive through
 * SetActivity, which opens or closes a registered activity, or remembers the window and passes the
 * id to a keeper outside the list. The registrations at the end connect player, item, unit and
 * helper hooks to the single manager, fetched anew at each call.
 */
#include "activity/hub/ActivityManager.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "activity/hub/ActivityHooks.h"
#include "activity/hub/ActivityText.h"
#include "activity/hub/DailyActivityTypes.h"
#include "activity/hub/HighAwardsManager.h"
#include "activity/hub/RewardActivityTypes.h"
#include "activity/hub/SIDM.h"
#include "activity/hub/UIRewardActivity.h"
#include "config/ActivityDefManager.h"
#include "config/tables/GlobalTunables.h"
#include "core/DebugHelper.h"
#include "core/SystemControlManager.h"
#include "core/TimeTaskManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "items/ItemHooks.h"
#include "login/EnterGameSteps.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/auto/AutoHooks.h"
#include "world/player/PlayerHooks.h"
#include "world/units/UnitHooks.h"

namespace {

// A window counts as coming up from 600000 ms before its start: one that starts at 20:00 is
// advertised from 19:50.
constexpr std::int64_t kLeadInMs = 10 * 60 * 1000;
// Turns a date in milliseconds into a day number: 172800000 gives day 2. RebuildTimingTasks and
// UpdateTime must divide alike, or the list would be rebuilt every second.
constexpr std::int64_t kDayMs = 86400000;

// Compares by value because the window list is rebuilt and its elements replaced, so an address
// says nothing about sameness. The same id at another hour is another window.
bool SameWindow(const TimingTask& a, const TimingTask& b) {
    return a.m_Id == b.m_Id && a.m_StartTime == b.m_StartTime && a.m_EndTime == b.m_EndTime;
}

// The manager's own activities are built from rows made in code.
std::shared_ptr<ActivityDef> OwnRow(std::int32_t id, eActivityTabType tab, int desText) {
    // The table does not own this row, so it is shared: the activity built from it has to keep it
    // alive.
    auto row = std::make_shared<ActivityDef>();
    row->m_iD = id;
    row->m_detailType = id;
    row->m_type = static_cast<int>(tab);
    row->m_des = GameHelpers::Language(desText);
    row->m_alwaysShow = 1;
    return row;
}

}  // namespace

// Each hook is a static inside its function, created by whichever caller comes first. Owners in
// other files can therefore fill it during start-up without depending on the order in which files
// are initialised.
Hooks::Hook<void(std::shared_ptr<ActivityDataBase>)>& ActivityHooks::KeepSandCityWar() {
    static Hooks::Hook<void(std::shared_ptr<ActivityDataBase>)> hook;
    return hook;
}

Hooks::Hook<void(std::int32_t, bool, std::int32_t, std::int32_t)>& ActivityHooks::OpenOrCloseKept() {
    static Hooks::Hook<void(std::int32_t, bool, std::int32_t, std::int32_t)> hook;
    return hook;
}

Hooks::HookList<void()>& ActivityHooks::ActivitiesReplaced() {
    static Hooks::HookList<void()> hooks;
    return hooks;
}

Hooks::Hook<void()>& ActivityHooks::SamsaraMazeClosed() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<int()>& ActivityHooks::EndlessTowerTriesLeft() {
    static Hooks::Hook<int()> hook;
    return hook;
}

ActivityManager::ActivityManager() : m_LastTimingTask(std::make_shared<TimingTask>()) {}

ActivityManager::~ActivityManager() {
    // The timer's callback captures this object, so it must be removed before the object goes. At
    // shutdown the timer manager may have gone first, hence the check.
    if (m_timetask && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_timetask);
}

// --- the registry ---

void ActivityManager::SetOpenServerTime(std::int32_t seconds) {
    // Stored before the rebuild, because the OpenServerTime hook hands this value to whatever asks
    // for it while activities are being built.
    openServerTime = seconds;
    AddAllAcitvity();
}

void ActivityManager::DropActivities() {
    // The old objects end here: their timers must not run on against a registry that forgot them.
    std::vector<std::shared_ptr<ActivityDataBase>> old;
    // Emptied before any OnDestroy runs, so a lookup made from there finds no dying activity, and
    // a change to the list cannot disturb the loop below.
    old.swap(data);
    // A bare pointer into the objects about to be freed; OnSecondTick would read it on its next
    // step.
    m_notice = nullptr;
    for (const auto& activity : old)
        if (activity)
            activity->OnDestroy();
}

// A window the server pushed before the object existed is applied here. The activity joins the
// list first, so code reached from WillOpen can already find it by id.
bool ActivityManager::Register(const std::shared_ptr<ActivityDataBase>& activity) {
    if (!activity || GetActivity(activity->m_id))
        return false;
    data.push_back(activity);
    if (const auto early = m_openBeforeMade.find(activity->m_id); early != m_openBeforeMade.end()) {
        // Copied out by value, since the erase on the next line destroys the map entry these come
        // from.
        const auto [start, end] = early->second;
        m_openBeforeMade.erase(early);
        activity->WillOpen(start, end);
    }
    return true;
}

// The old objects are moved aside, the table is walked in its own order, and each row takes back
// its object or gets a new one. Whatever is still in `old` afterwards either belongs to the
// manager itself or has lost its row.
void ActivityManager::AddAllAcitvity() {
    // An activity already built from the same row is kept, not built again: the reward window's
    // rows and buttons, the hall rows and the map panels hold it while they are shown, and a repeated
    // open time must not free what they point at. What the server set on it stays until it says else.
    std::vector<std::shared_ptr<ActivityDataBase>> old;
    old.swap(data);
    // The castle siege's object too: the hall's rows and the main view's notice hold it as well.
    for (auto& handed : m_handedOver)
        old.push_back(std::move(handed));
    // The moved-from pointers are null but still count as elements, so the list has to be emptied
    // before the loop fills it again.
    m_handedOver.clear();
    data.reserve(old.size());
    // By row, id and type, so that the rebuild costs the same for each row however many there are.
    std::unordered_map<const ActivityDef*, std::size_t> builtFrom;
    builtFrom.reserve(old.size());
    for (std::size_t i = 0; i < old.size(); ++i)
        if (old[i] && old[i]->activityDef())
            builtFrom.emplace(old[i]->activityDef(), i);
    // Hands over the object built from this row, at most once. Moving it out leaves a null in
    // `old`, which is how the later loop knows it was reused. The id is compared as well as the
    // address, so an object whose row now carries another id is not reused but ended.
    const auto takeBuilt = [&](const ActivityDef& row) -> std::shared_ptr<ActivityDataBase> {
        const auto at = builtFrom.find(&row);
        if (at == builtFrom.end())
            return nullptr;
        std::shared_ptr<ActivityDataBase>& held = old[at->second];
        builtFrom.erase(at);
        if (held && held->activityDef() == &row && held->m_id == row.m_iD)
            return std::move(held);
        return nullptr;
    };
    std::unordered_set<std::int32_t> ids;
    std::unordered_set<int> types;
    const std::size_t rows = ActivityDefManagerInstance::instance().data().size();
    ids.reserve(rows);
    types.reserve(rows);
    for (const auto& entry : ActivityDefManagerInstance::instance().data()) {
        const ActivityDef& row = entry.second;
        std::shared_ptr<ActivityDataBase> activity = takeBuilt(row);
        // What was wrong with a kept activity was told when it was built.
        const bool kept = activity != nullptr;
        if (!activity)
            activity = ActivityDataBase::Build(&row);
        if (!activity)
            continue;
        // The siege never enters `data`, so GetActivity does not find it and its open and close
        // messages go through OpenOrCloseKept. Its keeper is given the object on every rebuild,
        // even when it is the same one.
        if (row.m_detailType == static_cast<int>(eActivityType::SandCityWar)) {
            m_handedOver.push_back(activity);
            ActivityHooks::KeepSandCityWar()(activity);
        } else {
            const int type = static_cast<int>(activity->type);
            // Read before the type is inserted below; afterwards every type would look seen.
            const bool typeSeen = types.contains(type);
            // A second row with the same id is refused, while a second row of the same type is
            // registered and only logged. A lookup by type then answers with the first.
            if (!ids.insert(activity->m_id).second) {
                DebugHelper::LogError(
                    DebugTypeEnum::OtherLog,
                    Format("id{0} type:{1}   an activity with this id is registered already", row.m_iD,
                           row.m_detailType));
            } else {
                data.push_back(activity);
                types.insert(type);
                if (typeSeen && !kept)
                    DebugHelper::LogError(
                        DebugTypeEnum::OtherLog,
                        Format("id{0} type:{1}   an activity of this type is registered already", row.m_iD,
                               row.m_detailType));
            }
        }
        // The siege has windows whatever tab its row is on; other rows need the daily tab. Rows
        // without hours add none.
        const bool timed = row.m_type == static_cast<int>(eActivityTabType::DailyActivity) ||
                           row.m_detailType == static_cast<int>(eActivityType::SandCityWar);
        if (timed && !row.m_times.empty() && row.m_detailType != static_cast<int>(eActivityType::NewShaBaKe))
            m_DicTimingTask[row.m_iD] = &row;
    }
    // The manager's own activities (sign-in, seven days, the open-server entry) stay as they were;
    // an object whose row is gone from the table ends.
    bool replaced = false;
    // Objects with a row of their own go back through Register after the table's, so a table row
    // that has taken the same id wins and the manager's own object ends.
    for (auto& held : old) {
        if (!held)
            continue;
        if (held->ownsRow() && Register(held))
            continue;
        if (m_notice == held.get())
            m_notice = nullptr;
        // Ended but not yet freed: `old` still holds it, so pointers kept by views stay valid
        // until they have been told to switch.
        held->OnDestroy();
        replaced = true;
    }
    // Only compares addresses and never looks through the pointer, so it can be asked about an
    // object that may already be gone. Both lists count, as the notice can point at the siege.
    const auto current = [this](const ActivityDataBase* a) {
        const auto is = [a](const auto& held) { return held.get() == a; };
        return std::any_of(data.begin(), data.end(), is) ||
               std::any_of(m_handedOver.begin(), m_handedOver.end(), is);
    };
    if (m_notice && !current(m_notice))
        m_notice = nullptr;
    if (replaced) {
        // The views that hold an ended object take the current ones before it goes.
        ActivityHooks::ActivitiesReplaced()();
        UIEM::instance().OnEvent(UIEventEnum::ActivityWillOpenNotice);
    }
    // Frees the ended objects, so it must come after ActivitiesReplaced. Reused ones were moved
    // out or are also held by `data`, and survive.
    old.clear();
    // Does nothing when the entry was kept above. Only the open-server entry is ensured here;
    // sign-in and seven days are added by their own calls.
    AddExtraRewardAct();
    SetActiveOpen();
    UIEM::instance().OnEvent(UIEventEnum::BaEquipRoadOpen,
                             IsOpenActivity(53) || IsOpenActivity(54) || IsOpenActivity(55));
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::SamasaraMJ);
}

void ActivityManager::AddSignInAct() {
    // The cast selects the lookup by id rather than by type. Finding one makes a repeated call
    // harmless to the existing object and its state.
    if (GetActivity(static_cast<std::int32_t>(eActivityType::SignInActivity)))
        return;
    Register(ActivityDataBase::BuildOwn(std::make_shared<SignInActivityData>(),
                                        OwnRow(707, eActivityTabType::LimitTimeActivity, 1011382)));
}

void ActivityManager::AddSevenDayAct() {
    if (GetActivity(static_cast<std::int32_t>(eActivityType::HighAwardActivity)))
        return;
    auto activity = std::dynamic_pointer_cast<HighAwardActivityData>(
        ActivityDataBase::BuildOwn(std::make_shared<HighAwardActivityData>(),
                                   OwnRow(708, eActivityTabType::LimitTimeActivity, 1011339)));
    // Given the object before Register, because Register may open it at once from a waiting
    // window. Both then work on the same instance.
    HighAwardsManager::instance().highAwardActivity = activity;
    Register(activity);
}

void ActivityManager::AddExtraRewardAct() {
    if (GetActivity(static_cast<std::int32_t>(eActivityType::OpenServerAct)))
        return;
    auto row = OwnRow(710, eActivityTabType::RebateActivity, 301200001);
    row->m_order = 40;
    Register(ActivityDataBase::BuildOwn(std::make_shared<OpenServerAct>(), row));
}

// The pointer is borrowed and lasts only while the activity is held. Only `data` is searched, so
// the siege in m_handedOver gives null, which SetActivity relies on to reach its keeper.
ActivityDataBase* ActivityManager::GetActivity(std::int32_t id) const {
    for (const auto& activity : data)
        if (activity && activity->m_id == id)
            return activity.get();
    return nullptr;
}

ActivityDataBase* ActivityManager::GetActivity(eActivityType type) const {
    for (const auto& activity : data)
        if (activity && activity->type == type)
            return activity.get();
    return nullptr;
}

bool ActivityManager::IsOpenActivity(std::int32_t activityId) const {
    if (activityId == 0)
        return true;
    const ActivityDataBase* activity = GetActivity(activityId);
    return activity && activity->state == eActivityStateType::Open;
}

bool ActivityManager::Comparison(const ActivityDataBase* a, const ActivityDataBase* b) {
    return a->order() < b->order();
}

std::vector<ActivityDataBase*> ActivityManager::GetTabActivity(eActivityTabType tab) const {
    std::vector<ActivityDataBase*> list;
    for (const auto& activity : data) {
        if (!activity)
            continue;
        const std::int32_t id = activity->m_id;
        // These four depend on a system switch and stay out of the list while it is off, even if
        // the activity is open.
        if ((id == 7 && !SystemControlManager::IsOpen_LiBaoDuiHuan()) ||
            (id == 4 && !SystemControlManager::IsOpen_ZaiXianLingJiang()) ||
            (id == 707 && !SystemControlManager::IsOpen_MeiRiQianDao()) ||
            (id == 708 && !SystemControlManager::IsOpen_QiRiLiBao()))
            continue;
        // An open activity is listed even when isShow() is false; a closed one needs isShow().
        if (activity->tabType == tab && (activity->isShow() || activity->state == eActivityStateType::Open))
            list.push_back(activity.get());
    }
    // Stable, so activities with equal order keep their registration order and do not swap places
    // between calls.
    std::stable_sort(list.begin(), list.end(), Comparison);
    return list;
}

bool ActivityManager::HaveOpenServerRewardActivity() const {
    // Goes through the tab list, so a reminder on an activity that is neither shown nor open does
    // not count.
    for (const ActivityDataBase* activity : GetTabActivity(eActivityTabType::RankingActivity)) {
        const std::int32_t id = activity->m_id;
        if ((id == 15 || id == 16 || id == 45) && activity->reminder)
            return true;
    }
    return false;
}

// --- open, close and the timed windows ---

void ActivityManager::SetActivity(const ProtoNetWorkMessage::gs2c_active_info& msg) {
    // Type 1 opens and type 2 closes; any other type is ignored whole.
    if (msg.type() != 1 && msg.type() != 2)
        return;
    const bool open = msg.type() == 1;
    for (const auto& entry : msg.ids()) {
        if (ActivityDataBase* activity = GetActivity(entry.id())) {
            if (open)
                activity->WillOpen(entry.start_time(), entry.end_time());
            else
                activity->Close();
        } else {
            // Remembered as well as passed to the keeper, since nothing here tells whether the id
            // belongs to one or to an activity made later. A close before the object exists
            // forgets the window, so Register will not open it.
            if (open)
                m_openBeforeMade[entry.id()] = {entry.start_time(), entry.end_time()};
            else
                m_openBeforeMade.erase(entry.id());
            ActivityHooks::OpenOrCloseKept()(entry.id(), open, entry.start_time(), entry.end_time());
        }
    }
}

void ActivityManager::RebuildTimingTasks() {
    ListTimingTask.clear();
    // On the server's date: the windows compare with the server clock and must follow its days.
    const DateTime today = GameHelpers::DTServerTime().Date();
    m_timingDay = today.milliseconds() / kDayMs;
    for (const auto& [id, row] : m_DicTimingTask)
        for (TimingTask& task : ReadTimingTasks(id, row->m_times.view(), row->m_days.view(), today))
            ListTimingTask.push_back(std::move(task));
    // UpdateTime takes the first match, so this order decides which of several overlapping windows
    // wins: the earlier start, then the earlier end.
    std::stable_sort(ListTimingTask.begin(), ListTimingTask.end(),
                     [](const TimingTask& a, const TimingTask& b) {
                         if (a.m_StartTime != b.m_StartTime)
                             return a.m_StartTime < b.m_StartTime;
                         return a.m_EndTime < b.m_EndTime;
                     });
}

void ActivityManager::SetActiveOpen() {
    RebuildTimingTasks();
    auto& timers = TimeTaskManager::instance();
    // Without this each rebuild would add another timer, and UpdateTime would run several times a
    // second.
    if (m_timetask)
        timers.RemoveTask(m_timetask);
    m_timetask = timers.AddTask([this](const std::any&) { UpdateTime(); }, 0, 1, std::any());
}

void ActivityManager::UpdateTime() {
    if (GameHelpers::DTServerTime().Date().milliseconds() / kDayMs != m_timingDay)
        RebuildTimingTasks();
    const std::int64_t now = GameHelpers::DTServerTime().milliseconds();
    // A window another manager announced (the castle war's, at the server's own hour) is not one of
    // this list's: it stands until its end rather than being cleared for want of a window here.
    if (m_LastTimingTask && m_LastTimingTask->m_EndTime.milliseconds() > now &&
        std::none_of(ListTimingTask.begin(), ListTimingTask.end(),
                     [&](const TimingTask& task) { return SameWindow(task, *m_LastTimingTask); }))
        return;
    const TimingTask* running = nullptr;
    const TimingTask* soon = nullptr;
    for (const TimingTask& task : ListTimingTask) {
        const std::int64_t start = task.m_StartTime.milliseconds();
        const std::int64_t end = task.m_EndTime.milliseconds();
        // The start belongs to the window and the end does not: at 20:00 sharp a window of 19:30
        // to 20:00 is over and one starting at 20:00 runs.
        if (start <= now && end > now) {
            if (!running)
                running = &task;
        } else if (start - kLeadInMs <= now && end > now && !soon) {
            soon = &task;
        }
    }
    // A running window beats one coming up. With 19:30 to 20:00 and 20:00 to 21:00, the first is
    // still shown at 19:55 although the second is within its lead time.
    const TimingTask* chosen = running ? running : soon;
    auto& ui = UIEM::instance();
    if (!chosen) {
        // Only the change from a window to none is announced; later empty seconds are silent. The
        // blank task made in the constructor counts as a window, so the first empty pass raises
        // the event too.
        if (m_LastTimingTask) {
            m_LastTimingTask.reset();
            CurTimingTask.reset();
            ui.OnEvent(UIEventEnum::ActivityTimingTaskWillOpenLabel);
        }
        return;
    }
    if (!m_LastTimingTask || !SameWindow(*m_LastTimingTask, *chosen)) {
        // A copy, because a rebuild of the list destroys the element `chosen` points at. It is
        // kept apart from CurTimingTask, which may refuse the window; comparing with that one
        // would make a refused window look new every second.
        m_LastTimingTask = std::make_shared<TimingTask>(*chosen);
        SetCurTimingTask(m_LastTimingTask);
        ui.OnEvent(UIEventEnum::ActivityTimingTaskWillOpenLabel);
    }
    const std::int64_t start = chosen->m_StartTime.milliseconds();
    // During the lead time, the start itself included, the event is repeated on every step and not
    // just when the window changes.
    if (start - kLeadInMs <= now && start >= now && chosen->m_EndTime.milliseconds() > now)
        ui.OnEvent(UIEventEnum::ActivityTimingTaskWillOpenLabel);
}

void ActivityManager::SetCurTimingTask(std::shared_ptr<TimingTask> task) {
    if (!task) {
        CurTimingTask.reset();
        return;
    }
    const int dayOfWeek = GameHelpers::DTServerTime().DayOfWeek();
    // DayOfWeek gives 0 for Sunday, while the weekdays of a window run from 1 to 7.
    const std::int32_t weekday = dayOfWeek == 0 ? 7 : dayOfWeek;
    if (task->OpensOn(weekday)) {
        CurTimingTask = std::move(task);
        return;
    }
    if (KindOf(task->m_Id) == static_cast<std::int32_t>(eActivityType::SandCityWar)) {
        const GlobalVariableDef* global = GameHelpers::globalVariable();
        // With m_preDay at 4, the siege is shown when the server open days are 3.
        if (global && global->m_preDay - 1 == GameHelpers::GetServerOpenDays())
            CurTimingTask = std::move(task);
        return;
    }
    CurTimingTask.reset();
}

std::int32_t ActivityManager::KindOf(std::int32_t activityId) {
    const ActivityDef* row = ActivityDefManagerInstance::instance().GetDataByID(activityId);
    // An id without a table row counts as its own kind.
    return row ? row->m_detailType : activityId;
}

void ActivityManager::OnSecondTick() {
    if (!m_notice)
        return;
    auto& ui = UIEM::instance();
    // Under the activity's name on its HUD button, 进行中 says it is on in a size that reads.
    if (m_notice->state == eActivityStateType::Open) {
        ui.OnEvent(UIEventEnum::ActivityChangeTime, GameHelpers::Language(11101));
        return;
    }
    // In any state other than Open or Close the notice text is left as it was.
    if (m_notice->state != eActivityStateType::Close)
        return;
    std::int64_t seconds = 0;
    if (const auto* daily = dynamic_cast<const DailyActivityDataBase*>(m_notice))
        seconds = daily->m_startTime - GameHelpers::serverTime();
    // Once the start has passed, the countdown stays at zero instead of going negative; a notice
    // that is not a daily activity has no start here and shows zero too.
    if (seconds < 1)
        seconds = 0;
    // Minutes and seconds: 125 seconds left gives 2 and 5.
    ui.OnEvent(UIEventEnum::ActivityChangeTime,
               LineBreaks(Format(GameHelpers::Language(900238), seconds / 60, seconds % 60)));
}

// --- the skip-to page ---

void ActivityManager::SkipToDailyActivity(ActivityDataBase* activity) {
    if (!activity)
        return;
    // Only records the page for the next window to open on; no window is opened here. A null
    // activity leaves the earlier choice standing.
    tabType = activity->tabType;
    type = activity->type;
}

void ActivityManager::SkipToRewardActivity(ActivityDataBase* activity) {
    if (!activity)
        return;
    tabType = activity->tabType;
    type = activity->type;
    // Opened after the tab and type are set, so the window can read them as it comes up.
    UIManager::instance().OpenUI<UIRewardActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void ActivityManager::SkipToGiftActivity(eActivityType giftType) {
    SkipToRewardActivity(GetActivity(giftType));
}

// --- online time and other server values ---

void ActivityManager::SetOnlineTime(std::int32_t seconds) {
    m_onlineTime = seconds;
    // The moment is stored with the value so that onlineTime() can add what has passed since, with
    // no timer: 300 set at server time 1000 reads as 360 at 1060.
    m_onlineSetTime = GameHelpers::serverTime();
}

std::int32_t ActivityManager::onlineTime() const {
    return static_cast<std::int32_t>(m_onlineTime + (GameHelpers::serverTime() - m_onlineSetTime));
}

void ActivityManager::ResetOnline() {
    auto* online = GetActivityAs<OnlineActivityData>(eActivityType::Online);
    if (!online)
        return;
    // Zeroed first, so that whatever the two calls below read from onlineTime() already starts
    // from nothing.
    SetOnlineTime(0);
    online->OpenTimeUpdate();
    online->ResetState();
    DebugHelper::Log(DebugTypeEnum::OtherLog, "重置在线奖励");
}

void ActivityManager::SaveLotteryPrizes(const std::vector<ProtoNetWorkMessage::lucky_turntable_item>& items) {
    m_lotteryPrizes.clear();
    // Each item is copied into its own shared object, so a holder of an earlier prize keeps it
    // after the list is replaced.
    for (const auto& item : items)
        m_lotteryPrizes.push_back(std::make_shared<ProtoNetWorkMessage::lucky_turntable_item>(item));
}

namespace {

// Walks by prize index, not by list position: each change re-sorts the list.
template <class Activity>
void ApplyPeriod(Activity* activity, std::int32_t money, std::int32_t state) {
    const std::int32_t count = static_cast<std::int32_t>(activity->prize().size());
    for (std::int32_t index = 1; index <= count; ++index) {
        PrizeData* prize = activity->GetActivityPrizeData(index);
        if (!prize)
            continue;
        // Bit n stands for prize n and bit 0 is unused: a state of 6 marks prizes 1 and 2 as
        // taken. The limit keeps the shift off the sign bit of a 32-bit int.
        const bool taken = index < 31 && (state & (1 << index)) != 0;
        activity->RewardStateChange(index, taken ? eActivityPrizeStateType::Yet : prize->prizeState(), true);
        // Read after the change above, so a prize just marked taken is not offered again. With 500
        // paid, an untaken prize with condition 100 becomes Can and one with 600 stays Not.
        if (prize->prizeState() == eActivityPrizeStateType::Not && money >= prize->condition())
            activity->RewardStateChange(index, eActivityPrizeStateType::Can, true);
    }
}

}  // namespace

void ActivityManager::GetPeriodTotalPayInfo(std::int32_t money, std::int32_t state) {
    auto* activity = GetActivityAs<ActivityPaycheckData>(eActivityType::PeriodTotalPay);
    if (!activity || activity->state != eActivityStateType::Open)
        return;
    // Set before the prizes, so a refresh caused by their state changes already sees the new
    // total.
    activity->set_totalPaycheckNum(money);
    ApplyPeriod(activity, money, state);
}

void ActivityManager::GetPeriodTotalSpendInfo(std::int32_t money, std::int32_t state) {
    auto* activity = GetActivityAs<ActivityExpendData>(eActivityType::PeriodSpend);
    if (!activity || activity->state != eActivityStateType::Open)
        return;
    activity->set_totalExpendNum(money);
    ApplyPeriod(activity, money, state);
}

void ActivityManager::ChangeState(std::int32_t activityId, std::int32_t prizeIndex,
                                  eActivityPrizeStateType state) {
    // The cast gives null both for an unknown id and for an activity that is not a reward one;
    // both end in the debug line.
    if (auto* reward = dynamic_cast<RewardActivityDataBase*>(GetActivity(activityId))) {
        reward->RewardStateChange(prizeIndex, state, true);
        return;
    }
    DebugHelper::Log(DebugTypeEnum::OtherLog, Format("ChangeState: id={0} prizeIndex={1} state={2}",
                                                     activityId, prizeIndex, static_cast<int>(state)));
}

void ActivityManager::OnDestroy() {
    DropActivities();
    if (m_timetask && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_timetask);
    // Cleared so that the destructor does not remove the same task again.
    m_timetask.reset();
    // Has to be last: the manager is given up here, and no member may be used afterwards.
    Destroy();
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("ActivityManager.OnDestroy",
                                         [] { ActivityManager::instance().OnDestroy(); });
}

ORRIN_REGISTER {
    ItemHooks::CountChanged().Set([](std::int32_t itemId, std::int32_t delta) {
        ActivityManager::instance().CheckByItem(itemId, delta);
    });
}

ORRIN_REGISTER {
    PlayerHooks::FightingChanged().Set(
        [](std::int32_t fight) { ActivityManager::instance().CheckByFighting(fight); });
}

ORRIN_REGISTER {
    PlayerHooks::KungFuKillerName().Set([]() -> std::optional<std::string> {
        // Asks HasInstance first, so that a mere question about the name does not bring the
        // manager into being. With no such activity registered the answer is nullopt, which
        // differs from an empty name.
        const auto* kungFu =
            ActivityManager::HasInstance()
                ? dynamic_cast<const KungFuActivityData*>(
                      ActivityManager::instance().GetActivity(KungFuActivityData::kActivityType))
                : nullptr;
        if (!kungFu)
            return std::nullopt;
        return kungFu->name;
    });
}

ORRIN_REGISTER {
    AutoHooks::OpenDailyActivity().Set([](std::int32_t id) {
        ActivityManager& activities = ActivityManager::instance();
        activities.SkipToDailyActivity(activities.GetActivity(id));
    });
}

ORRIN_REGISTER {
    auto& own = UnitHooks::OwnStateChanged();
    own.Set(UnitProperty::WingId, [](std::int64_t wing) {
        // Unit properties arrive as 64-bit values, while the checks take 32 bits.
        ActivityManager::instance().CheckByWing(static_cast<std::int32_t>(wing));
    });
    // The rebirth level's update passes the player's level.
    own.Set(UnitProperty::ZSLevel, [](std::int64_t level) {
        ActivityManager::instance().CheckByUpgrade(static_cast<std::int32_t>(level));
    });
}

// The members are read at each call, so the helpers follow later changes; before the server has
// sent a time they get 0.
ORRIN_REGISTER {
    HelperHooks::OpenServerTime().Set([] { return ActivityManager::instance().openServerTime; });
    HelperHooks::MergeServerTime().Set([] { return ActivityManager::instance().mergeServerTime; });
    HelperHooks::MergeServerTimes().Set([] { return ActivityManager::instance().MergerServerTimes; });
}
