/*
 * Base fixture for the reminder tests: it gives each test its own TestWorld, a quiet log and a
 * fixed time zone. The static helpers write into the singletons that the reminders read, and
 * Record captures what a node shows, so a test can fill the state, run a node and compare. Derived
 * fixtures that override SetUp or TearDown have to call the versions here.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

// Fresh singletons per test and helpers to fill tables, the bag and the dots' callbacks.
class ReminderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // Times are worked out at offset 0, so results do not depend on the machine's zone.
        TimeUtility::PinTimeZone(0);
    }
    // An empty optional lifts the pin, so the fixed zone does not reach tests outside this
    // fixture.
    void TearDown() override { TimeUtility::PinTimeZone(std::nullopt); }

    // Fills a table through its own binary format: the rows are written one after another and read
    // back by LoadBytes. Tests therefore exercise the real parsing, including the cost texts.
    template <class Manager, class Row>
    static void Load(Manager& table, const std::vector<Row>& rows) {
        TableWriter writer;
        for (const Row& row : rows)
            row.SavePublicData(writer);
        table.LoadBytes(writer.Take());
    }
    static PlayerData& Player() { return GameHelpers::playerData(); }
    // Adds a new stack on each call instead of raising an existing one. The id and position are
    // the bag's size plus one, so an empty bag gives 1 and the next call 2; they stay unique as
    // long as items are only added.
    static void Bag(std::int32_t itemId, std::int32_t count) {
        auto item = std::make_shared<Item>();
        item->m_ItemID = itemId;
        item->m_count = std::make_shared<Counter>(count);
        item->m_ID = static_cast<std::int64_t>(Player().m_items.PackageItems().size()) + 1;
        item->m_packagePos = static_cast<std::int32_t>(item->ID());
        Player().m_items.AddItem(item);
    }
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }

    // A callback that records each state it is given.
    std::function<void(bool)> Record(std::vector<bool>& into) {
        // The vector is held by reference and has to outlive each evaluation of the node that owns
        // this callback.
        return [&into](bool b) { into.push_back(b); };
    }
    RedDot::ZRedDotMgr& mgr() { return RedDot::ZRedDotMgr::instance(); }

    // Built before SetUp and destroyed after TearDown, so both can still use the singletons.
    Engine::TestWorld world;
};
