#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "activity/hub/ActivityDataBase.h"
#include "ui/reddot/ZRedDot.h"

namespace RedDot {

// The main view's reward-activity dot (key 1). It also carries the reward-activity window's tab
// buttons and its per-activity callback, so that one activity's change refreshes the open window.
class ZRedDotRewardActivityReminder : public ZRedDot {
public:
    using OnSceneFunc = std::function<void()>;
    using ActivityCallback = std::function<void(std::int32_t, OnSceneFunc)>;

    // One tab button of the window.
    struct RewardActivityReminder {
        std::function<void(bool)> ShowReward;
        bool RewardState = false;
        // Nothing fills it.
        std::vector<std::pair<std::int32_t, bool>> RewardActivityReminderDic;
    };
    using TabList = std::vector<std::pair<eActivityTabType, RewardActivityReminder>>;

    ZRedDotRewardActivityReminder();

    // The node under key 1 when it is of this class, else null.
    static ZRedDotRewardActivityReminder* Get();

    bool CheckDotState() override;
    void AddRewardActivityTableButtonEvent(eActivityTabType type, std::function<void(bool)> ReminderShow);
    void RemoveRewardActivityTableButtonEvent(eActivityTabType type);
    bool CheckRewardActivityReminderTableButton(eActivityTabType type) const;
    void UpdateRewardActivityTableButtonReminder(eActivityTabType type);
    void AddRewardActivityButtonEvent(ActivityCallback activityReminder);
    void RemoveRewardActivityButtonEvent();
    void OnActivityReminder(std::int32_t actID, bool change);
    // Refreshes every registered tab.
    void OnChildShow() override;
    using ZRedDot::OnChildShow;
    // Drops the tabs and the window's callback; later tab calls are ignored. Key and callback stay.
    void OnDestroy() override;

    // Null once the node was destroyed.
    std::unique_ptr<TabList> mActivityTabTypeList;
    ActivityCallback ActivityReminder;

private:
    RewardActivityReminder* Find(eActivityTabType type);
};

// The high-award activity's node (key 2), built and filled by its activity data.
class ZRedDotHighAwardsReminder : public ZRedDotSingle {
public:
    bool CheckDotState() override;
    // Stores the state in the activity and tells the key-1 node; nothing without that node.
    void ChangeStateReminder();

    std::int32_t m_id = 0;
};

// The sign-in activity's node (key 3).
class ZRedDotSignInReminder : public ZRedDotSingle {
public:
    bool CheckDotState() override { return m_show; }
    void ChangeStateReminder(bool show);

    std::int32_t m_id = 0;
    bool m_show = false;
};

// The open-server activity's node (key 4, shared with the open-server button's node).
class ZRedDotOpenServerActReminder : public ZRedDotSingle {
public:
    bool CheckDotState() override { return m_show; }
    void UpdateReminder();

    std::int32_t m_id = 0;
    bool m_show = false;
};

}  // namespace RedDot
