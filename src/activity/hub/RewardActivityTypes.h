#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "activity/hub/RewardActivityDataBase.h"

class Timer;

// Prizes for days logged in since the server opened (detail type 1).
class NewServiceLoginActivityData : public RewardUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    std::int32_t loginNum() const { return m_loginNum; }
    void set_loginNum(std::int32_t v) { m_loginNum = v; }
    // The make-up price of a missed day's prize; 0 when none is set.
    std::int32_t GetGold(std::int32_t prizeIndex) const;
    std::int32_t m_loginNum = 0;
    // Make-up prices by prize index, from the global "," or ";" separated list.
    std::map<std::int32_t, std::int32_t> m_gold;
};

// Shown until every prize is taken; the shared completion rule of several kinds.
class CompletableActivityData : public RewardUsualActivityDataBase {
public:
    using RewardUsualActivityDataBase::RewardStateChange;
    void RewardStateChange() override;
};

class UpgradeLevelActivityData : public CompletableActivityData {
public:
    void Construct(const ActivityDef* def) override;
};

class OnlineActivityData : public RewardUsualActivityDataBase {
public:
    OnlineActivityData();
    ~OnlineActivityData() override;
    using RewardUsualActivityDataBase::RewardStateChange;
    void Construct(const ActivityDef* def) override;
    void RewardStateChange() override;
    void OnDestroy() override;

    // Restarts the one-second watch of the online time.
    void OpenTimeUpdate();
    void StopTimeUpdate();
    static void UpdateOnlineTime();
    void UpdateOnlineState();
    void ResetState();

private:
    std::unique_ptr<Timer> m_timer;
};

class FightingActivityData : public CompletableActivityData {
public:
    void Construct(const ActivityDef* def) override;
};

class WingActivityData : public CompletableActivityData {
public:
    void Construct(const ActivityDef* def) override;
};

class CDKeyActivityData : public RewardActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    void WillOpen(std::int32_t startTime, std::int32_t endTime) override;
};

class LoginGiftActivityData : public RewardUsualActivityDataBase {
public:
    using RewardUsualActivityDataBase::RewardStateChange;
    void Construct(const ActivityDef* def) override;
    void RewardStateChange() override;
    std::int32_t loginNum() const { return m_loginNum; }
    void set_loginNum(std::int32_t v) { m_loginNum = v; }
    std::int32_t m_loginNum = 0;
};

// Prizes that can be won again: a taken prize goes back to Not at once.
class SinglePaycheckActivityData : public RewardUsualActivityDataBase {
public:
    using RewardUsualActivityDataBase::RewardStateChange;
    void Construct(const ActivityDef* def) override;
    void RewardStateChange(std::int32_t prizeIndex, eActivityPrizeStateType prizeState,
                           bool isRefreshPanel) override;
};

class TotalPaycheckActivityData : public RewardUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    std::int32_t totalPaycheckNum() const { return m_totalPaycheckNum; }
    void set_totalPaycheckNum(std::int32_t v) { m_totalPaycheckNum = v; }
    std::int32_t m_totalPaycheckNum = 0;
};

class TotalExpendActivityData : public RewardUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    std::int32_t totalExpendNum() const { return m_totalExpendNum; }
    void set_totalExpendNum(std::int32_t v) { m_totalExpendNum = v; }
    std::int32_t m_totalExpendNum = 0;
};

// Prizes keyed by the title that earns them.
class TitleActivityData : public CompletableActivityData {
public:
    void Construct(const ActivityDef* def) override;
    PrizeData* Get(std::int32_t titleId) const;
    std::map<std::int32_t, PrizeData*> m_dic;
};

class DailyPaycheckActivityData : public RewardUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    std::int32_t dailyPaycheckNum() const { return m_dailyPaycheckNum; }
    std::int32_t m_dailyPaycheckNum = 0;
};

class DailyExpendActivityData : public RewardUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    std::int32_t dailyExpendNum() const { return m_dailyExpendNum; }
    void set_dailyExpendNum(std::int32_t v) { m_dailyExpendNum = v; }
    std::int32_t m_dailyExpendNum = 0;
};

class DailyTotalPaycheckActivityData : public RewardUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    std::int32_t totalPaycheckNum() const { return m_totalPaycheckNum; }
    void set_totalPaycheckNum(std::int32_t v) { m_totalPaycheckNum = v; }
    std::int32_t m_totalPaycheckNum = 0;
};

// Items given up for prizes, each prize a limited number of times.
class ExchangeActivityData : public RewardUsualActivityDataBase {
public:
    using RewardUsualActivityDataBase::RewardStateChange;
    void Construct(const ActivityDef* def) override;
    void Open() override;
    void RewardStateChange(std::int32_t prizeIndex, eActivityPrizeStateType prizeState,
                           bool isRefreshPanel) override;
    void SetPrizeCurrent(std::int32_t prizeIndex, std::int32_t number);
    void StateChange();

    ExchangePrizeData* Exchange(std::int32_t prizeIndex) const;
};

class LevelRankingActivityData : public RankingActivityDataBase {};
class FightingRankingActivityData : public RankingActivityDataBase {};
class FactionRankingActivityData : public RankingActivityDataBase {};
class WingRankingActivityData : public RankingActivityDataBase {};

class VipDiscountActivityData : public RewardUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    // A purchase of the package at `prizeIndex` went to the server.
    void PurchaseSent(std::int32_t prizeIndex);
    // The server's answer to it: only a success spends the gold (the analytics event).
    void PurchaseAnswered(std::int32_t prizeIndex, bool success);

private:
    // Prize index -> the level and price it was sent with.
    std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> m_pending;
};

// A fund bought once with gold, paying out by level.
class GrowthFundActivityData : public RewardUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    std::int32_t vipLevel() const { return m_vipLevel; }
    bool isBuy() const { return m_isBuy; }
    void set_isBuy(bool v) { m_isBuy = v; }

    std::int32_t m_vipLevel = 0;
    std::int32_t m_price = 0;
    std::int32_t m_gold = 0;
    bool m_isBuy = false;
};

// Period recharge (48) and period spend (49).
class ActivityPaycheckData : public RewardUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    std::int32_t totalPaycheckNum() const { return m_totalPaycheckNum; }
    void set_totalPaycheckNum(std::int32_t v) { m_totalPaycheckNum = v; }
    std::int32_t m_totalPaycheckNum = 0;
};

class ActivityExpendData : public RewardUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    std::int32_t totalExpendNum() const { return m_totalExpendNum; }
    void set_totalExpendNum(std::int32_t v) { m_totalExpendNum = v; }
    std::int32_t m_totalExpendNum = 0;
};

class MonthCardActivityData : public PointCardActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
};

class YearCardActivityData : public PointCardActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
};

// Never built by the factory.
class SeasonCardActivityData2 : public PointCardActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
};
