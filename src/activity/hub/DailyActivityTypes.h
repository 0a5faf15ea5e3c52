/*
 * Declares the data classes of the daily activity types on top of two bases: HeavenChest and
 * Dreamland extend DailyActivityDataBase directly, the others build on DailyUsualActivityDataBase.
 * A class overrides just the steps in which it differs, so one with an empty body takes all its
 * behaviour from its parent. The roads and the samsara realms each share a middle class whose Open
 * and Close refresh the reminder flag.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "activity/hub/ActivityDataBase.h"

// Opens as soon as the server announces it (detail type 3).
class HeavenChestActivityData : public DailyActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    void WillOpen(std::int32_t startTime, std::int32_t endTime) override;
};

class DreamlandActivityData : public DailyActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
};

// The three figures are plain stores without range checks. Opening the activity again does not
// reset them, so they hold the last values set.
class FeastActivityData : public DailyUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    std::int32_t exp() const { return m_exp; }
    void set_exp(std::int32_t v) { m_exp = v; }
    std::int32_t gold() const { return m_gold; }
    void set_gold(std::int32_t v) { m_gold = v; }
    std::int32_t DoubleTimes() const { return m_DoubleTimes; }
    void set_DoubleTimes(std::int32_t v) { m_DoubleTimes = v; }

    std::int32_t m_exp = 0;
    std::int32_t m_gold = 0;
    std::int32_t m_DoubleTimes = 0;
};

class MonsterSiegeActivityData : public DailyUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
};
class DoubleCarriageActivityData : public DailyUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
};

// The contest field: its figures and the item rates and limits of the global table.
class KungFuActivityData : public DailyUsualActivityDataBase {
public:
    // Must stay equal to the number the class is registered under in the source file.
    static constexpr std::int32_t kActivityType = 22;

    void Construct(const ActivityDef* def) override;
    // Rate / 1000; 0 for an item without a rate.
    float GetRate(std::int32_t itemId) const;
    // The limit at a position counted from 0; 0 when there is none.
    std::int32_t GetLimit(std::int32_t index) const;

    std::int32_t m_score = 0;
    std::int32_t m_killNumber = 0;
    std::int32_t m_ranking = 0;
    // Who last killed the player in the contest (not the activity's name).
    std::string name;
    // Item id to rate in thousandths, as read from the table; use GetRate for the real factor.
    std::map<std::int32_t, std::int32_t> m_itemRateList;
    // Position in the configured list to limit, filled without gaps from 0.
    std::map<std::int32_t, std::int32_t> m_limitList;
};

class ExorciseDemonsActivityData : public DailyUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    std::int32_t number() const { return m_number; }
    void set_number(std::int32_t v) { m_number = v; }
    std::int32_t m_number = 0;
};

// Treasure collecting: counts of the reward items picked up in the map.
class FamTreasureActivityData : public DailyUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    void WillOpen(std::int32_t startTime, std::int32_t endTime) override;
    // Sets the count of one reward item that m_props already holds.
    void UpdateAwardNumber(std::int32_t itemId, std::int32_t number) override;
};

// The three equipment roads (53 to 55).
class RoadActivityData : public DailyUsualActivityDataBase {
public:
    void Open() override;
    void Close() override;
    void Reminder();
};
// The three roads add nothing of their own; separate classes let each be registered under its own
// type number.
class PingFanRoadActivityData : public RoadActivityData {};
class JingJiRoadActivityData : public RoadActivityData {};
class BaZheRoadActivityData : public RoadActivityData {};

// Has no countdown, and reports its reminder flag with an event of its own on opening and closing.
class ShenLianShenWangDianActivityData : public DailyUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    void Open() override;
    void Close() override;
};

// The samsara secret realms (57 to 62).
class SamsaraMJActivityData : public DailyUsualActivityDataBase {
public:
    void Open() override;
    void Close() override;
    // Virtual so that the shared Open and Close reach the version of SamsaraMJOneActivityData.
    // This one only sets the flag and sends no event.
    virtual void Reminder();
};
class SamsaraMJOneActivityData : public SamsaraMJActivityData {
public:
    void Close() override;
    void Reminder() override;
};
// Realms two to six keep the quiet Reminder, so their opening and closing change the flag without
// telling the UI.
class SamsaraMJTwoActivityData : public SamsaraMJActivityData {};
class SamsaraMJThreeActivityData : public SamsaraMJActivityData {};
class SamsaraMJFourActivityData : public SamsaraMJActivityData {};
class SamsaraMJFiveActivityData : public SamsaraMJActivityData {};
class SamsaraMJSixActivityData : public SamsaraMJActivityData {};
