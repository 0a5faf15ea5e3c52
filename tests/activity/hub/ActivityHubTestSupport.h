/*
 * Shared fixture for the activity hub tests. It pins the clock's zone, builds table rows in code
 * and loads them through the same byte format the tables read, and gives short access to the
 * managers. A test fills its tables with Activities and Prizes first and then sets the open server
 * time, which builds the activities from those rows.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "activity/hub/RewardActivityTypes.h"
#include "app/WinMain.h"
#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// Fresh singletons, a pinned server clock in zone 0, and helpers for the activity tables.
class ActivityHubTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        TimeUtility::PinTimeZone(0);
    }
    void TearDown() override {
        // The pins are static and would outlive the test, so both are lifted here, also for tests
        // that never pinned the time.
        WinMain::PinServerTime(std::nullopt);
        TimeUtility::PinTimeZone(std::nullopt);
    }

    // Rows are written out and parsed again, so a field that SavePublicData leaves out does not
    // reach the test.
    template <class Manager, class Row>
    static void Load(Manager& table, const std::vector<Row>& rows) {
        TableWriter writer;
        for (const Row& row : rows)
            row.SavePublicData(writer);
        table.LoadBytes(writer.Take());
    }
    static ActivityDef Row(std::int32_t id, std::int32_t detailType, std::string reward = {},
                           std::int32_t tab = 1) {
        ActivityDef row;
        row.m_iD = id;
        row.m_detailType = detailType;
        row.m_type = tab;
        row.m_reward = reward;
        return row;
    }
    static ActivityPrizeDef Prize(std::int32_t id, std::int32_t condition, std::string awards = {},
                                  std::string conditionDes = {}) {
        ActivityPrizeDef row;
        row.m_id = id;
        row.m_condition = condition;
        row.m_awardItems = awards;
        row.m_conditionDes = conditionDes;
        return row;
    }
    static void Activities(const std::vector<ActivityDef>& rows) {
        Load(ActivityDefManagerInstance::instance(), rows);
    }
    static void Prizes(const std::vector<ActivityPrizeDef>& rows) {
        Load(ActivityPrizeDefManagerInstance::instance(), rows);
    }
    // The callback changes only the fields a test cares about; the single row always has id 1.
    static void Global(const std::function<void(GlobalVariableDef&)>& fill) {
        GlobalVariableDef row;
        row.m_id = 1;
        fill(row);
        Load(GlobalVariableDefManagerInstance::instance(), std::vector<GlobalVariableDef>{row});
    }
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    // Server milliseconds.
    static void PinServer(std::int64_t ms) { WinMain::PinServerTime(ms); }
    static ActivityManager& AM() { return ActivityManager::instance(); }
    static PlayerData& Player() { return GameHelpers::playerData(); }

    // Counts the raises of an event key, whatever its arguments.
    template <class... A>
    int& Count(UIEventEnum key) {
        auto counter = std::make_shared<int>(0);
        m_counters.push_back(counter);
        UIEM::instance().AddEvent<A...>(key, this, counter.get(), [counter](const A&...) { ++*counter; });
        return *counter;
    }
    template <class T>
    T* Get(eActivityType type) {
        return AM().GetActivityAs<T>(type);
    }
    static std::vector<eActivityPrizeStateType> StatesByIndex(const RewardActivityDataBase& activity) {
        std::vector<eActivityPrizeStateType> states;
        // Prize indices start at 1, so the result's element 0 is prize 1.
        for (std::int32_t i = 1; i <= static_cast<std::int32_t>(activity.prize().size()); ++i)
            states.push_back(activity.GetActivityPrizeData(i)->prizeState());
        return states;
    }

    // Declared before the counters, so it is destroyed after them.
    Engine::TestWorld world;
    std::vector<std::shared_ptr<int>> m_counters;
};

using S = eActivityPrizeStateType;
