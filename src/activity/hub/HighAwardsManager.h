#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/hub/RewardActivityDataBase.h"
#include "core/SingleInstance.h"
#include "items/model/PropData.h"

enum class HighAwardState_Type : int { Cant = 0, Can = 1, Yet = 2 };

// The award of one of the seven days.
class HighAwardsData {
public:
    // The ids of the seven-day row's reward list.
    HighAwardsData();
    explicit HighAwardsData(std::int32_t id);

    const std::vector<std::int32_t>& ids() const { return m_ids; }
    std::int32_t id() const { return m_id; }
    const std::vector<PropData>& props() const { return m_props; }
    HighAwardState_Type prizeState() const { return m_state; }
    void set_prizeState(HighAwardState_Type state) { m_state = state; }
    std::int32_t getDay() const { return m_getDay; }
    void set_getDay(std::int32_t day) { m_getDay = day; }

private:
    std::vector<std::int32_t> m_ids;
    std::int32_t m_id = 0;
    HighAwardState_Type m_state = HighAwardState_Type::Cant;
    std::int32_t m_getDay = 0;
    std::vector<PropData> m_props;
};

// The seven-day awards' entry in the reward-activity window (708).
class HighAwardActivityData : public RewardActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    const std::string& name() const override { return mname; }
    std::string mname;
};

// The seven-day high awards of the role in play: day d's award may be taken from day d on, once.
// Made empty again after logout or a return to role choice.
class HighAwardsManager : public SingleInstance::SingleInstance<HighAwardsManager> {
public:
    std::int32_t m_time = 0;
    // The current award day, 1 to 7; -1 before the server said.
    std::int32_t m_day = -1;
    std::shared_ptr<HighAwardActivityData> highAwardActivity;
    // Index 0 is day 1; empty until the taken days arrive.
    std::vector<HighAwardState_Type> stateList;

    const std::map<std::int32_t, HighAwardsData>& AllHighAwards() const { return m_allHighAwards; }
    bool hasStateList() const { return !stateList.empty(); }

    // Builds the seven days once.
    void SetAllHighRewards();
    // The taken days: bit d - 1 is day d.
    void SetAwardsState(std::int32_t state);
    // Days after `day` cannot be taken yet; 0 changes nothing.
    void UpdateAwardsState(std::int32_t day);
    // Today's award can be taken.
    bool HasRedDot() const;

private:
    std::map<std::int32_t, HighAwardsData> m_allHighAwards;
};
