#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "helpers/DateTime.h"
#include "items/model/PropData.h"

class ActivityDef;
class TimeTask;
class Timer;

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

// Which panel of the reward-activity window shows an activity.
enum class eActivityPanelType : int {
    None = 0,
    RewardUsual = 1,
    DailyUsual = 2,
    CDKey = 3,
    Turntable = 4,
    HeavenChest = 5,
    DailyNormal = 6,
    PointCard = 7,
    Exchange = 8,
    Ranking = 9,
    VipDiscount = 10,
    GrowthFund = 11,
    NewServiceLogin = 12,
    SignIn = 13,
    HighAward = 14,
    Pray = 15,
    OpenServerAct = 16,
};

// An activity row's detail type: picks the class that the factory builds.
enum class eActivityType : int {
    None = 0,
    NewServiceLogin = 1,
    UpgradeLevel = 2,
    HeavenChest = 3,
    Online = 4,
    Fighting = 5,
    Wing = 6,
    CDKey = 7,
    Feast = 8,
    Fam = 9,
    MonsterSiege = 10,
    LoginGift = 11,
    LevelGift = 12,
    Turntable = 13,
    SinglePaycheck = 14,
    TotalPaycheck = 15,
    TotalExpend = 16,
    Title = 17,
    MonthCard = 18,
    SeasonCard = 19,
    YearCard = 20,
    Dreamland = 21,
    KungFu = 22,
    DailyPaycheck = 23,
    DailyExpend = 24,
    TurntableRanking = 25,
    TurntableCount = 26,
    SandCityWar = 27,
    Exchange = 28,
    ExorciseDemons = 29,
    BraveTrials = 30,
    LevelRanking = 31,
    FightingRanking = 32,
    FactionRanking = 33,
    WingRanking = 34,
    VipDiscount = 35,
    GrowthFund = 36,
    HighAward = 38,
    FamTreasure = 39,
    LuckyTurntable = 40,
    IntegralScore = 41,
    DiscountMall = 42,
    LuckyTurntableCount = 43,
    LuckyTurntableRanking = 44,
    DailyTotalPaycheck = 45,
    BossHome = 46,
    NewShaBaKe = 47,
    PeriodTotalPay = 48,
    PeriodSpend = 49,
    DoubleCarriage = 50,
    GuildBoss = 51,
    GuildPVP = 52,
    PingFan = 53,
    JingJi = 54,
    BaZhe = 55,
    SL_ShenWangDian = 56,
    SmasaraMj_1 = 57,
    SmasaraMj_2 = 58,
    SmasaraMj_3 = 59,
    SmasaraMj_4 = 60,
    SmasaraMj_5 = 61,
    SmasaraMj_6 = 62,
    SignInActivity = 707,
    HighAwardActivity = 708,
    PrayActivity = 709,
    OpenServerAct = 710,
};

// A prize's state; also the order prizes are listed in.
enum class eActivityPrizeStateType : int { Can = 0, Not = 1, Yet = 2 };

// One daily window of a timed activity, as wall-clock times of the server's day.
struct TimingTask {
    TimingTask() = default;
    // Keeps the day list, which all windows of one row share.
    TimingTask(std::int32_t id, DateTime start, DateTime end,
               std::shared_ptr<const std::vector<std::int32_t>> days)
        : m_Id(id), m_StartTime(start), m_EndTime(end), mOpenDays(std::move(days)) {}

    std::int32_t m_Id = 0;
    DateTime m_StartTime;
    DateTime m_EndTime;
    // Weekdays 1 to 7, Sunday 7; null reads as no day.
    std::shared_ptr<const std::vector<std::int32_t>> mOpenDays;

    bool OpensOn(std::int32_t weekday) const;
};

// The windows of a row's "h,m,h,m;..." cell on the day `date`, with its ";"-separated weekdays.
// An entry without four parts is skipped; a time that does not read is the smallest date.
std::vector<TimingTask> ReadTimingTasks(std::int32_t id, std::string_view times, std::string_view days,
                                        DateTime date);

class ActivityDataBase;
using ActivityMaker = std::function<std::shared_ptr<ActivityDataBase>()>;

// One activity of the hub, built from one activity-table row. The factory makes the object with
// its registered maker and then runs Construct with the row: every override runs its base's first.
class ActivityDataBase : public std::enable_shared_from_this<ActivityDataBase> {
public:
    ActivityDataBase() = default;
    virtual ~ActivityDataBase();
    ActivityDataBase(const ActivityDataBase&) = delete;
    ActivityDataBase& operator=(const ActivityDataBase&) = delete;

    // Returns false (and logs once per type) when the type is taken.
    static bool RegisterType(int detailType, const char* className, ActivityMaker make);
    // Null for a null row, a detail type nobody registered, or a construction that threw (logged).
    static std::shared_ptr<ActivityDataBase> Build(const ActivityDef* def);
    // Constructs an object of a class made by hand (the manager's own activities, whose types the
    // factory refuses) with a row made in code, kept alive with it; null when it throws (logged).
    static std::shared_ptr<ActivityDataBase> BuildOwn(std::shared_ptr<ActivityDataBase> activity,
                                                      std::shared_ptr<const ActivityDef> ownedDef);
    // The class name a detail type is registered under, or null.
    static const char* RegisteredClass(int detailType);

    // Reads the row (may be null). Subclasses extend it; it may throw on a faulty row.
    virtual void Construct(const ActivityDef* def);

    virtual const std::string& name() const { return m_name; }
    // Shown by the server, or the row is always shown.
    virtual bool isShow() const;
    // The server announced a run between two server seconds.
    virtual void WillOpen(std::int32_t startTime, std::int32_t endTime);
    virtual void Open() {}
    virtual void Close() {}
    // The manager drops the activity.
    virtual void OnDestroy();
    // One step of the activity's own window watch.
    virtual void Updatetime();

    std::int32_t id() const { return m_id; }
    std::int32_t nameInt() const;
    eActivityPanelType panelType() const { return m_panelType; }
    const ActivityDef* activityDef() const { return m_def; }
    // Built from a row of its own rather than the activity table.
    bool ownsRow() const { return m_ownedDef != nullptr; }
    std::int32_t order() const;
    std::int32_t level() const;
    std::int32_t mapId() const;
    std::int32_t alwaysshow() const;
    std::int32_t timestate() const;
    const std::string& activityTime() const { return m_activityTime; }
    std::string content() const;
    std::string details() const;
    bool isHaveCountdown() const { return m_isHaveCountdown; }
    const std::string& icon() const { return m_icon; }

    // The callback of the activity's own red-dot node stores here.
    void SetReminder(bool show) { reminder = show; }

    // Builds the daily windows of the row and starts a one-second watch of them.
    void StartTimeCountTask();

    std::int32_t m_id = 0;
    bool m_isShow = false;
    std::string m_name;
    eActivityPanelType m_panelType = eActivityPanelType::None;
    std::string m_activityTime;
    std::string m_content;
    // Open or closed; only the classes themselves move it.
    eActivityStateType state = eActivityStateType::Close;
    // The row's tab and detail type, None without a row.
    eActivityTabType tabType = eActivityTabType::None;
    eActivityType type = eActivityType::None;
    // Something to take.
    bool reminder = false;
    // The panel counts down to the end time.
    bool m_isHaveCountdown = false;
    std::string m_icon;
    std::vector<TimingTask> m_timingTask;

protected:
    const ActivityDef* m_def = nullptr;
    std::shared_ptr<const ActivityDef> m_ownedDef;
    std::shared_ptr<TimeTask> m_timeTask;
};

// The base of every activity that runs in a window of the day; its run in server seconds.
class DailyActivityDataBase : public ActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    void WillOpen(std::int32_t startTime, std::int32_t endTime) override;
    void Open() override;
    void Close() override;
    // Items counted inside the activity's map; nothing for most kinds.
    virtual void UpdateAwardNumber(std::int32_t itemId, std::int32_t number);

    std::int32_t startTime() const { return static_cast<std::int32_t>(m_startTime); }
    std::int32_t endTime() const { return static_cast<std::int32_t>(m_endTime); }

    const std::vector<PropData>& props() const { return m_props; }

    std::int64_t m_startTime = 0;
    std::int64_t m_endTime = 0;
    // The reward items of the row's prizes: each prize's career items, then its common ones.
    std::vector<PropData> m_props;
};

// A daily activity that announces its start and opens on its own when the start comes.
class DailyUsualActivityDataBase : public DailyActivityDataBase {
public:
    DailyUsualActivityDataBase();
    ~DailyUsualActivityDataBase() override;
    void Construct(const ActivityDef* def) override;
    void WillOpen(std::int32_t startTime, std::int32_t endTime) override;
    void Open() override;
    void OnDestroy() override;
    // Opens at once when the start has come (the end is not looked at), else arms the start
    // timer in place of any pending one and makes this the time notice.
    void Check();

private:
    std::unique_ptr<Timer> m_openTimer;
    // The timer whose action is running can call Check: it is kept until the next re-arm.
    std::unique_ptr<Timer> m_retiredTimer;
};

#define ORRIN_ACTIVITY_CONCAT2(a, b) a##b
#define ORRIN_ACTIVITY_CONCAT(a, b) ORRIN_ACTIVITY_CONCAT2(a, b)
// One line per activity class, at namespace scope in its .cpp: ORRIN_ACTIVITY_CLASS(28,
// ExchangeActivityData);
#define ORRIN_ACTIVITY_CLASS(detailType, ClassName)                                                       \
    [[maybe_unused]] static const bool ORRIN_ACTIVITY_CONCAT(orrin_activity_registration_, __COUNTER__) = \
        ::ActivityDataBase::RegisterType(                                                                 \
            (detailType), #ClassName,                                                                     \
            []() -> std::shared_ptr<::ActivityDataBase> { return std::make_shared<ClassName>(); })

// The reward-activity entry that stands for the open-server activity window.
class OpenServerAct : public ActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    static void RegisterReminder(const std::shared_ptr<OpenServerAct>& activity);
};
