/*
 * Drives the red dots of the reward activity window: the entry button, the tabs inside it and
 * three child reminders. A child works out its own state and then calls OnActivityReminder on the
 * parent node, which passes the activity id to the window's callback together with a function that
 * refreshes the tabs. That refresh goes through OnChildShow and recomputes each registered tab
 * from the reminder flags of its activities. After OnDestroy the tab list is null, so the tab
 * methods return early.
 */
#include "activity/hub/ZRedDotRewardActivityReminder.h"

#include "activity/hub/ActivityManager.h"
#include "activity/hub/HighAwardsManager.h"
#include "activity/hub/RewardActivityTypes.h"
#include "activity/operate/ServerCompletitionManager.h"
#include "helpers/GameHelpers.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace RedDot {

ZRedDotRewardActivityReminder::ZRedDotRewardActivityReminder()
    : mActivityTabTypeList(std::make_unique<TabList>()) {}

// Null when the manager holds no node under this key or one of another type, so callers must test
// the result.
ZRedDotRewardActivityReminder* ZRedDotRewardActivityReminder::Get() {
    return dynamic_cast<ZRedDotRewardActivityReminder*>(
        ZRedDotMgr::instance().GetRedDot(ZRedDotEnum::RewardActivityReminder));
}

bool ZRedDotRewardActivityReminder::CheckDotState() {
    const std::int32_t vip = GameHelpers::playerData().m_vipLevel;
    for (const auto& activity : ActivityManager::instance().data) {
        if (!activity)
            continue;
        if (activity->tabType == eActivityTabType::LimitTimeActivity && activity->reminder)
            return true;
        // A growth fund lights the button even without its reminder flag: one for VIP 2 does so
        // for a VIP 3 player until it is bought.
        const auto* fund = dynamic_cast<const GrowthFundActivityData*>(activity.get());
        if (fund && fund->vipLevel() <= vip && !fund->isBuy())
            return true;
    }
    return false;
}

// The result points into the list, so it must not be kept across a call that may add or remove a
// tab.
ZRedDotRewardActivityReminder::RewardActivityReminder* ZRedDotRewardActivityReminder::Find(
    eActivityTabType type) {
    if (!mActivityTabTypeList)
        return nullptr;
    for (auto& [key, record] : *mActivityTabTypeList)
        if (key == type)
            return &record;
    return nullptr;
}

void ZRedDotRewardActivityReminder::AddRewardActivityTableButtonEvent(
    eActivityTabType type, std::function<void(bool)> ReminderShow) {
    if (!mActivityTabTypeList)
        return;
    // Computed before storing: a tab type seen for the first time starts dark.
    const bool state = CheckRewardActivityReminderTableButton(type);
    RewardActivityReminder record{std::move(ReminderShow), state, {}};
    // Registering a type again replaces its whole record. The new callback isn't called here; it
    // first hears of the state at the next update.
    if (RewardActivityReminder* old = Find(type))
        *old = std::move(record);
    else
        mActivityTabTypeList->emplace_back(type, std::move(record));
}

void ZRedDotRewardActivityReminder::RemoveRewardActivityTableButtonEvent(eActivityTabType type) {
    if (!mActivityTabTypeList)
        return;
    std::erase_if(*mActivityTabTypeList, [type](const auto& entry) { return entry.first == type; });
}

bool ZRedDotRewardActivityReminder::CheckRewardActivityReminderTableButton(eActivityTabType type) const {
    if (!mActivityTabTypeList)
        return false;
    bool registered = false;
    for (const auto& entry : *mActivityTabTypeList)
        registered = registered || entry.first == type;
    // An unregistered type is dark even if its activities have something to show.
    if (!registered)
        return false;
    for (const ActivityDataBase* activity : ActivityManager::instance().GetTabActivity(type))
        if (activity->reminder)
            return true;
    return false;
}

void ZRedDotRewardActivityReminder::UpdateRewardActivityTableButtonReminder(eActivityTabType type) {
    if (!Find(type))
        return;
    const bool state = CheckRewardActivityReminderTableButton(type);
    // Found again: the tab's callback may have changed the list.
    RewardActivityReminder* record = Find(type);
    if (!record)
        return;
    // Saved before the callback runs, so code reached from there already finds the new state.
    record->RewardState = state;
    if (record->ShowReward) {
        // A copy, because the callback may remove its own tab and with it the stored function.
        const std::function<void(bool)> show = record->ShowReward;
        show(state);
    }
}

void ZRedDotRewardActivityReminder::AddRewardActivityButtonEvent(ActivityCallback activityReminder) {
    ActivityReminder = std::move(activityReminder);
}

void ZRedDotRewardActivityReminder::RemoveRewardActivityButtonEvent() {
    ActivityReminder = nullptr;
}

// The callback gets a callable function in both cases, an empty one when nothing changed, so it
// can run it without a test. Without a registered window nothing happens.
void ZRedDotRewardActivityReminder::OnActivityReminder(std::int32_t actID, bool change) {
    if (!ActivityReminder)
        return;
    OnSceneFunc then;
    if (change)
        // The window may run it later: only while this node still holds key 1.
        then = [this] {
            // Get is static and this is only compared, so the test reads no member of a node that
            // may have been replaced in the meantime.
            if (Get() == this)
                OnChildShow();
        };
    else
        then = [] {};
    // Copied, since the window may unregister itself from inside the call.
    const ActivityCallback callback = ActivityReminder;
    callback(actID, std::move(then));
}

void ZRedDotRewardActivityReminder::OnChildShow() {
    if (!mActivityTabTypeList)
        return;
    // The types are gathered first because callbacks may alter the list. A type removed on the way
    // is skipped by the update.
    std::vector<eActivityTabType> types;
    for (const auto& entry : *mActivityTabTypeList)
        types.push_back(entry.first);
    for (eActivityTabType type : types)
        UpdateRewardActivityTableButtonReminder(type);
}

void ZRedDotRewardActivityReminder::OnDestroy() {
    mActivityTabTypeList.reset();
    ActivityReminder = nullptr;
}

bool ZRedDotHighAwardsReminder::CheckDotState() {
    const HighAwardsManager& manager = HighAwardsManager::instance();
    return manager.hasStateList() && manager.HasRedDot();
}

void ZRedDotHighAwardsReminder::ChangeStateReminder() {
    ZRedDotRewardActivityReminder* parent = ZRedDotRewardActivityReminder::Get();
    if (!parent)
        return;
    const bool show = CheckDotState();
    // The activity is updated before the parent is told, because the tab check reads the
    // activities' reminder flags. Without a parent neither step happens.
    if (auto* activity = dynamic_cast<HighAwardActivityData*>(ActivityManager::instance().GetActivity(m_id)))
        activity->SetReminder(show);
    parent->OnActivityReminder(m_id, true);
}

void ZRedDotSignInReminder::ChangeStateReminder(bool show) {
    m_show = show;
    // The child's own callback runs whether or not the parent node exists; just the tab refresh
    // depends on the parent.
    if (ShowHideDot)
        ShowHideDot(show);
    if (ZRedDotRewardActivityReminder* parent = ZRedDotRewardActivityReminder::Get())
        parent->OnActivityReminder(m_id, true);
}

void ZRedDotOpenServerActReminder::UpdateReminder() {
    // The people's boss fight registers its reminder under its key.
    m_show = ZRedDotMgr::CheckReminder(ZRedDotEnum::PeopleBossPkReminder) ||
             ServerCompletitionManager::instance().GetServerCompletitionState();
    if (ShowHideDot)
        ShowHideDot(m_show);
    if (ZRedDotRewardActivityReminder* parent = ZRedDotRewardActivityReminder::Get())
        parent->OnActivityReminder(m_id, true);
}

}  // namespace RedDot
