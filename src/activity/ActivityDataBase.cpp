/*
 * Ties activities to their red-dot nodes. Each RegisterReminder builds a node, fills in its kind,
 * callback and activity id, and only then hands it to ZRedDotMgr. When the callback runs, it
 * writes the shown flag back into the activity's reminder field.
 */
#include "activity/ActivityDataBase.h"

#include "ui/reddot/ZRedDotMgr.h"
#include "ui/reddot/ZRedDotRewardActivityReminder.h"

namespace {

template <class Activity>
std::function<void(bool)> StoreInto(const std::shared_ptr<Activity>& activity) {
    // The callback captures a weak pointer, so a node that outlives its activity does not keep it
    // alive.
    std::weak_ptr<Activity> weak = activity;
    return [weak](bool show) {
        if (const auto held = weak.lock())
            held->SetReminder(show);
    };
}

}  // namespace

void HighAwardActivityData::RegisterReminder(const std::shared_ptr<HighAwardActivityData>& activity) {
    auto node = std::make_shared<RedDot::ZRedDotHighAwardsReminder>();
    node->mEdot = RedDot::ZRedDotEnum::HighAwardsReminder;
    node->ShowHideDot = StoreInto(activity);
    node->m_id = activity->m_id;
    RedDot::ZRedDotMgr::instance().InitRedDot(node);
}

void SignInActivityData::RegisterReminder(const std::shared_ptr<SignInActivityData>& activity, bool show) {
    auto node = std::make_shared<RedDot::ZRedDotSignInReminder>();
    node->mEdot = RedDot::ZRedDotEnum::SignInReminder;
    node->ShowHideDot = StoreInto(activity);
    node->m_id = activity->m_id;
    node->m_show = show;
    RedDot::ZRedDotMgr::instance().InitRedDot(node);
}

void OpenServerAct::RegisterReminder(const std::shared_ptr<OpenServerAct>& activity) {
    auto node = std::make_shared<RedDot::ZRedDotOpenServerActReminder>();
    node->mEdot = RedDot::ZRedDotEnum::OpenServerActivityReminder;
    node->ShowHideDot = StoreInto(activity);
    node->m_id = activity->m_id;
    // Copies the flag as it stands now; a later change to the activity's reminder does not reach
    // m_show by itself.
    node->m_show = activity->reminder;
    RedDot::ZRedDotMgr::instance().InitRedDot(node);
}
