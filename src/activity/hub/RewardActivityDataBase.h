#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activity/hub/ActivityDataBase.h"
#include "items/model/PropData.h"

class ActivityPrizeDef;

// The items of a prize cell: ";" entries of item id, count, an unread third part and an optional
// sex (2: either). Entries of fewer than three parts are skipped.
void AppendPrizeItems(std::string_view cell, std::int32_t sex, std::vector<PropData>& out);

// One prize of a reward activity, from its prize-table row.
class PrizeData {
public:
    PrizeData(std::int32_t id, std::int32_t prizeIndex);
    virtual ~PrizeData() = default;

    std::int32_t id() const { return m_id; }
    const std::string& conditionDes() const { return m_conditionDes; }
    void set_conditionDes(std::string v) { m_conditionDes = std::move(v); }
    const std::string& des() const { return m_des; }
    void set_des(std::string v) { m_des = std::move(v); }
    // Read through the row, so a pushed row takes effect at once; 0 without a row.
    std::int32_t condition() const;
    std::int32_t param1() const;
    std::int32_t param2() const;
    const ActivityPrizeDef* def() const { return m_def; }
    const std::vector<PropData>& props() const { return m_props; }
    virtual eActivityPrizeStateType prizeState() const { return m_state; }
    virtual void set_prizeState(eActivityPrizeStateType state) { m_state = state; }
    std::int32_t prizeIndex() const { return m_prizeIndex; }
    // Five empty items.
    virtual void ResetProp();

protected:
    std::int32_t m_id = 0;
    std::string m_conditionDes;
    std::string m_des;
    const ActivityPrizeDef* m_def = nullptr;
    std::vector<PropData> m_props;
    eActivityPrizeStateType m_state = eActivityPrizeStateType::Not;
    std::int32_t m_prizeIndex = 0;
};

// A prize of the exchange activity: the items given up, the limit and the times exchanged.
class ExchangePrizeData : public PrizeData {
public:
    // Throws when the prize has no row.
    ExchangePrizeData(std::int32_t id, std::int32_t prizeIndex);

    const std::vector<PropData>& exchange() const { return m_exchange; }
    std::int32_t count() const { return m_count; }
    void set_count(std::int32_t v) { m_count = v; }
    std::int32_t current() const { return m_current; }
    void set_current(std::int32_t v) { m_current = v; }
    // Every cost item held in the needed count (and there is at least one).
    bool isCanGet() const;
    // Adds `number` to the held count of each cost of that item; whether the prize uses it.
    bool UpdateNumber(std::int32_t itemId, std::int32_t number);

private:
    std::vector<PropData> m_exchange;
    std::int32_t m_count = 1;
    std::int32_t m_current = 0;
};

// An activity with a list of prizes that the server drives and the player claims.
class RewardActivityDataBase : public ActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    void WillOpen(std::int32_t startTime, std::int32_t endTime) override;
    void Open() override;
    void Close() override;

    virtual void RewardStateChange(std::int32_t prizeIndex, eActivityPrizeStateType prizeState,
                                   bool isRefreshPanel);
    virtual void RewardStateChange(PrizeData* prize, eActivityPrizeStateType prizeState, bool isRefreshPanel);
    // Re-judges the reminder: some prize to take while the activity is shown.
    virtual void RewardStateChange();
    virtual void Sort() {}
    virtual void Set() {}

    const std::vector<std::shared_ptr<PrizeData>>& prize() const { return m_prize; }
    bool complete() const { return m_complete; }
    // The first prize of that index, or null.
    PrizeData* GetActivityPrizeData(std::int32_t prizeIndex) const;
    // A fresh prize list, every prize Not.
    void FreshRewardData();
    void RefreshStateChange();
    // The prize order: state (Can, Not, Yet), then index.
    static bool Comparison(const PrizeData& a, const PrizeData& b);

    std::vector<std::shared_ptr<PrizeData>> m_prize;
    bool m_complete = false;

protected:
    // Tells the reward-activity node; `change` also has it re-judge its own dot.
    void TellRewardReminder(bool change) const;
    void BuildPrizes();
};

// The common reward activity: a run between two server seconds, prizes sorted by state.
class RewardUsualActivityDataBase : public RewardActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    void WillOpen(std::int32_t startTime, std::int32_t endTime) override;
    void Sort() override;

    std::int32_t startTime() const { return m_startTime; }
    void set_startTime(std::int32_t v) { m_startTime = v; }
    std::int32_t endTime() const { return m_endTime; }
    void set_endTime(std::int32_t v) { m_endTime = v; }
    bool tips() const { return m_tips; }

    std::int32_t m_startTime = 0;
    std::int32_t m_endTime = 0;
    // The panel shows the running amount line.
    bool m_tips = false;
};

// Ranking prizes stay in table order; `update` alternates asking the server and redrawing.
class RankingActivityDataBase : public RewardUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    void Sort() override {}

    bool update() const { return m_update; }
    void set_update(bool v) { m_update = v; }

    bool m_update = false;
};

// Two time cards in one activity.
class PointCardActivityDataBase : public RewardActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    virtual void SetReceiveState(std::int32_t type, bool isCanReceive);
    virtual void SetInfo(std::int32_t type, std::int32_t surplusDays);

    bool isBuy() const { return m_isBuy; }
    bool isBuy2() const { return m_isBuy2; }
    std::int32_t cardType() const { return m_cardType; }
    std::int32_t cardType2() const { return m_cardType2; }

    std::int32_t m_gold = 0;
    std::int32_t m_buyReward = 0;
    std::int32_t m_evedayReward = 0;
    std::int32_t m_surplusDays = 0;
    bool m_isBuy = false;
    bool m_isReceive = false;
    std::int32_t m_cardType = 0;
    std::int32_t m_gold2 = 0;
    std::int32_t m_buyReward2 = 0;
    std::int32_t m_evedayReward2 = 0;
    std::int32_t m_surplusDays2 = 0;
    bool m_isBuy2 = false;
    bool m_isReceive2 = false;
    std::int32_t m_cardType2 = 0;

private:
    void ReminderCheck();
};

// A reward activity whose state changes neither sort nor tell the window.
class OtherActivityDataBase : public RewardActivityDataBase {
public:
    using RewardActivityDataBase::RewardStateChange;
    void RewardStateChange(std::int32_t prizeIndex, eActivityPrizeStateType prizeState,
                           bool isRefreshPanel) override;
};
