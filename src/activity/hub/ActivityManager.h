#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/hub/ActivityDataBase.h"
#include "core/SingleInstance.h"
#include "helpers/DateTime.h"

class ActivityDef;
class TimeTask;

namespace ProtoNetWorkMessage {
class gs2c_open_title;
class gs2c_get_title;
class gs2c_active_info;
class lucky_turntable_item;
}  // namespace ProtoNetWorkMessage

// The registry of the table-driven activities, rebuilt from the activity table each time the
// server's open time arrives; also the server's open and merge times, the timed window the main
// view advertises, the time notice and the page the activity windows open on next.
class ActivityManager : public SingleInstance::SingleInstance<ActivityManager> {
public:
    ActivityManager();
    ~ActivityManager();

    // Server seconds since 1970-01-01 UTC at which the game server opened; 0 until set.
    std::int32_t openServerTime = 0;
    // Server seconds of the last merge; 0 when never merged.
    std::int32_t mergeServerTime = 0;
    std::int32_t MergerServerTimes = 0;

    // The activities in registration order, one per id; the first of a detail type answers for it.
    std::vector<std::shared_ptr<ActivityDataBase>> data;
    // The activities built here and handed to a keeper of their own (the castle siege) instead of
    // being registered: kept so that a rebuild hands on the same object while its row is unchanged.
    std::vector<std::shared_ptr<ActivityDataBase>> m_handedOver;

    // --- the registry ---
    void SetOpenServerTime(std::int32_t seconds);
    void SetMergeServerTime(std::int32_t seconds) { mergeServerTime = seconds; }
    void SetMergeServerCount(std::int32_t count) { MergerServerTimes = count; }
    void AddAllAcitvity();
    void AddSignInAct();
    void AddSevenDayAct();
    void AddExtraRewardAct();
    // Adds under its id; false (and nothing added) for an id held already. Also used by tests.
    bool Register(const std::shared_ptr<ActivityDataBase>& activity);

    ActivityDataBase* GetActivity(std::int32_t id) const;
    ActivityDataBase* GetActivity(eActivityType type) const;
    template <class T>
    T* GetActivityAs(eActivityType type) const {
        return dynamic_cast<T*>(GetActivity(type));
    }
    // True for 0; otherwise whether the activity exists and runs now.
    bool IsOpenActivity(std::int32_t activityId) const;
    // The activities of a tab that are shown or open, by their rows' order.
    std::vector<ActivityDataBase*> GetTabActivity(eActivityTabType tabType) const;
    // One of the open-server ranking activities (15, 16, 45) has something to take.
    bool HaveOpenServerRewardActivity() const;
    static bool Comparison(const ActivityDataBase* a, const ActivityDataBase* b);
    // The kind of activity an id names: its row's detail type. A row numbered apart from its type
    // (2701, the castle war of type 27) is known by its type wherever a rule keys on the kind.
    static std::int32_t KindOf(std::int32_t activityId);

    // --- open, close and the timed windows ---
    void SetActivity(const ProtoNetWorkMessage::gs2c_active_info& msg);
    // Rebuilds the timed window list on the server's day and restarts the one-second step.
    void SetActiveOpen();
    void UpdateTime();
    // Stores `task` when it opens today (Sunday 7); else null, except the castle siege (27),
    // which keeps the old value unless its pre-day rule holds.
    void SetCurTimingTask(std::shared_ptr<TimingTask> task);
    // Once a second from the game loop: the time notice text.
    void OnSecondTick();

    // Open windows pushed for ids that no activity held yet (start, end): one made later (the
    // turntable, from its first state) opens with its window when it is registered.
    std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> m_openBeforeMade;
    // The player's turntable draws as last told (player variant 45), for a turntable made after it.
    std::int32_t m_turntableCount = 0;

    std::map<std::int32_t, const ActivityDef*> m_DicTimingTask;
    std::vector<TimingTask> ListTimingTask;
    std::shared_ptr<TimingTask> m_LastTimingTask;
    // The window the main view shows (read it; write it through SetCurTimingTask).
    std::shared_ptr<TimingTask> CurTimingTask;
    // The activity whose start the time notice counts down to.
    ActivityDataBase* m_notice = nullptr;

    // --- the skip-to page ---
    eActivityTabType tabType = eActivityTabType::None;
    eActivityType type = eActivityType::None;
    void SkipToDailyActivity(ActivityDataBase* activity);
    void SkipToDailyActivity(eActivityTabType tab, eActivityType detail) {
        tabType = tab;
        type = detail;
    }
    void SkipToRewardActivity(ActivityDataBase* activity);
    void SkipToGiftActivity(eActivityType giftType);

    // --- online time and other server values ---
    void SetOnlineTime(std::int32_t seconds);
    std::int32_t onlineTime() const;
    void ResetOnline();
    void SaveLotteryPrizes(const std::vector<ProtoNetWorkMessage::lucky_turntable_item>& items);
    std::vector<std::shared_ptr<ProtoNetWorkMessage::lucky_turntable_item>> m_lotteryPrizes;
    void GetPeriodTotalPayInfo(std::int32_t money, std::int32_t state);
    void GetPeriodTotalSpendInfo(std::int32_t money, std::int32_t state);

    // On a reward activity, the prize's state change with a refresh; otherwise a debug line.
    void ChangeState(std::int32_t activityId, std::int32_t prizeIndex, eActivityPrizeStateType state);

    // --- the player's values (prize states) ---
    void CheckByUpgrade(std::int32_t level);
    void CheckByFighting(std::int32_t fight);
    void CheckByWing(std::int32_t wing);
    void CheckByItem(std::int32_t itemId, std::int32_t number);
    void CheckByVip(std::int32_t vip);
    void CheckByTotalPaycheck(std::int32_t number);

    void SetNewServiceState(std::int32_t value);
    void SetNewServicePrizeState(std::int32_t value);
    void SetUpgradeLevelState(std::int32_t level);
    void SetUpgradeLevelPrizeState(std::int32_t value);
    void SetOnlinePrizeState(std::int32_t value);
    void SetFightingState(std::int32_t fight);
    void SetFightingPrizeState(std::int32_t value);
    void SetWingState(std::int32_t quality);
    void SetWingPrizeState(std::int32_t value);
    void SetLoginGiftState(std::int32_t value);
    void SetLoginGiftPrizeState(std::int32_t value);
    void SetLevelGiftState(std::int32_t) {}
    void SetLevelGiftPrizeState(std::int32_t) {}
    void SetSinglePaycheckState(std::int32_t value);
    void SetSinglePaycheckPrizeState(std::int32_t value);
    void SetTotalPaycheckState(std::int32_t value);
    void SetTotalPaycheckPrizeState(std::int32_t value);
    void SetTotalExpendState(std::int32_t value);
    void SetTotalExpendPrizeState(std::int32_t value);
    void SetTitleState(const ProtoNetWorkMessage::gs2c_open_title& msg);
    void SetTitleState(const ProtoNetWorkMessage::gs2c_get_title& msg);
    void SetTitlePrizeState(std::int32_t value);
    void SetPointCardPrizeState(std::int32_t value);
    void SetDailyPaycheckState(std::int32_t value);
    void SetDailyPaycheckPrizeState(std::int32_t value);
    void SetDailyExpendState(std::int32_t value);
    void SetDailyExpendPrizeState(std::int32_t value);
    void SetTurntableRankingState(std::int32_t value);
    void SetTurntableRankingPrizeState(std::int32_t value);
    void SetTurntableCountState(std::int32_t value);
    void SetTurntableCountPrizeState(std::int32_t value);
    void SetExchangeState(std::int32_t itemId, std::int32_t number);
    void SetLevelRankingState(std::int32_t value);
    void SetLevelRankingPrizeState(std::int32_t value);
    void SetFightingRankingState(std::int32_t value);
    void SetFightingRankingPrizeState(std::int32_t value);
    void SetFactionRankingState(std::int32_t value);
    void SetFactionRankingPrizeState(std::int32_t value);
    void SetWingRankingState(std::int32_t value);
    void SetWingRankingPrizeState(std::int32_t value);
    void SetVipDiscountState(std::int32_t vip);
    void SetVipDiscountPrizeState(std::int32_t value);
    bool SetGrowthFundState(std::int32_t vip, std::int32_t level);
    void SetGrowthFundIsBuy(std::int32_t value);
    void SetGrowthFundtPrizeState(std::int32_t value);
    void SetDailyTotalPaycheckState(std::int32_t value);
    void SetDailyTotalPaycheckPrizeState(std::int32_t value);

    // The wing quality the wing activity was last judged at.
    std::int32_t m_checkedWingQuality = 0;
    // The last title list.
    std::shared_ptr<const ProtoNetWorkMessage::gs2c_open_title> m_title;

    // Ends every activity, then forgets the manager.
    void OnDestroy();

private:
    void RebuildTimingTasks();
    void OnServerDayChange();
    void DropActivities();

    std::int32_t m_onlineTime = 0;
    std::int64_t m_onlineSetTime = 0;
    std::shared_ptr<TimeTask> m_timetask;
    // The server day the window list was built on.
    std::int64_t m_timingDay = -1;
};
