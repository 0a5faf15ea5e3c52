#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Tab of the reward-activity window an activity is listed under (its row's type).
enum class eActivityTabType : int {
    None = 0,
    RewardActivity = 1,
    LimitTimeActivity = 2,
    DailyActivity = 3,
    RebateActivity = 4,
    RankingActivity = 5,
    SignInActivity = 707,
    HighAwardActivity = 708,
    PrayActivity = 709,
    OpenServerAct = 710,
};

enum class eActivityStateType : int { None = 0, Open = 1, Close = 2 };

// An activity row's detail type. Only the kinds other features look up are named so far.
enum class eActivityType : int { None = 0, GuildBoss = 51, GuildPVP = 52 };

// One activity of the hub. Only what the reminders read is here so far; the activity subsystem
// completes it.
class ActivityDataBase {
public:
    virtual ~ActivityDataBase() = default;

    std::int32_t m_id = 0;
    // The row's detail type.
    eActivityType type = eActivityType::None;
    // The activity's window counts down to its end.
    bool m_isHaveCountdown = false;
    // The row's type; 0 without a row.
    eActivityTabType tabType = eActivityTabType::None;
    eActivityStateType state = eActivityStateType::None;
    // Listed in the reward-activity window even when not open.
    bool isShow = false;
    // Something to take.
    bool reminder = false;
    // The opening-time text shown to the player.
    std::string m_activityTime;

    const std::string& activityTime() const { return m_activityTime; }

    // The callback of the activity's own red-dot node stores here.
    void SetReminder(bool show) { reminder = show; }

    using ActivityMaker = std::function<std::shared_ptr<ActivityDataBase>()>;
    // False, logged once, when the detail type is taken already.
    static bool RegisterType(int detailType, const char* className, ActivityMaker make);
    // A new activity of a registered detail type; null for an unknown one.
    static std::shared_ptr<ActivityDataBase> MakeRegistered(int detailType);
};

#define ORRIN_ACTIVITY_CONCAT_INNER(a, b) a##b
#define ORRIN_ACTIVITY_CONCAT(a, b) ORRIN_ACTIVITY_CONCAT_INNER(a, b)
// At namespace scope in a .cpp: builds activities of that detail type as ClassName.
#define ORRIN_ACTIVITY_CLASS(detailType, ClassName)                                                       \
    [[maybe_unused]] static const bool ORRIN_ACTIVITY_CONCAT(orrin_activity_registration_, __COUNTER__) = \
        ::ActivityDataBase::RegisterType((detailType), #ClassName, [] {                                   \
            return std::shared_ptr<::ActivityDataBase>(std::make_shared<ClassName>());                    \
        })

// An activity that opens at set times of the day; its current window in server seconds.
class DailyUsualActivityDataBase : public ActivityDataBase {
public:
    std::int64_t m_startTime = 0;
    std::int64_t m_endTime = 0;
};

class GrowthFundActivityData : public ActivityDataBase {
public:
    // The VIP level needed to buy the fund.
    std::int32_t vipLevel = 0;
    bool isBuy = false;
};

// The activities that carry a red-dot node of their own: built with the activity, its callback
// stores the flag here (and does nothing once the activity is gone).
class HighAwardActivityData : public ActivityDataBase {
public:
    static void RegisterReminder(const std::shared_ptr<HighAwardActivityData>& activity);
};
class SignInActivityData : public ActivityDataBase {
public:
    // `show`: the sign-in data's reminder flag.
    static void RegisterReminder(const std::shared_ptr<SignInActivityData>& activity, bool show);
};
class OpenServerAct : public ActivityDataBase {
public:
    static void RegisterReminder(const std::shared_ptr<OpenServerAct>& activity);
};
