/*
 * Supplies ghost tests with their config tables, server messages and readable views of what the
 * manager holds. Table helpers write rows into a TableWriter and load the bytes into the table
 * singletons, while Info and Push build protobuf messages. A test loads its tables first, since
 * the replies are judged against them, then delivers messages and compares BagOf and WornOf with
 * expected lists. MoHunMgr is a singleton, so SetUp and TearDown both destroy it to keep one
 * test's state out of the next.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "../../items/tips/TipsTestSupport.h"
#include "../wings/WingTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "config/tables/SoulsArtifacts.h"
#include "growth/ghost/GhostProcessers.h"
#include "growth/ghost/MoHunMgr.h"

// Ghost rows written per test, a fresh ghost manager and the feature open from the first day.
class GhostTest : public TipsTest {
protected:
    // Whole seconds; tests subtract day offsets from it, and the server clock is set from the same
    // value.
    static constexpr std::int64_t kNow = 1700000000;

    void SetUp() override {
        TipsTest::SetUp();
        MoHunMgr::instance().Destroy();
        // The clock takes milliseconds while the open time below takes seconds, hence the factor
        // of 1000.
        WinMain::set_ServerTime(kNow * 1000 + 100);
        // Opened a minute ago counts as day 1, which is just enough for the rule "0;1".
        ActivityManager::instance().openServerTime = static_cast<std::int32_t>(kNow - 60);
        Consts({Const(189, 0, "0;1")});
        Text(302102024, "got {0} x{1}");
        Text(70094, "failed");
    }
    void TearDown() override {
        MoHunMgr::instance().Destroy();
        TipsTest::TearDown();
    }
    static MoHunMgr& Mgr() { return MoHunMgr::instance(); }

    struct Ghost {
        int id = 0, place = 1, level = 1;
        std::string addition{};
        std::string recover{};
        int points = 0;
    };
    // Writes an item row under the same id as well, because gain messages show the item's name,
    // such as "item11".
    static void Ghosts(std::initializer_list<Ghost> rows) {
        TableWriter w;
        std::vector<ItemDef> items;
        for (const Ghost& g : rows) {
            GhostEquipmentDef row;
            row.m_id = g.id;
            row.m_name = "ghost" + std::to_string(g.id);
            row.m_place = g.place;
            row.m_level = g.level;
            row.m_addition = g.addition;
            row.m_recover = g.recover;
            row.m_exchangePoints = g.points;
            row.SavePublicData(w);
            items.push_back(Row(g.id, 1));
        }
        GhostEquipmentDefManagerInstance::instance().LoadBytes(w.Take());
        Items(items);
    }
    // part -> (level, cost) rows keyed part * 1000 + level.
    static void Strengthen(std::initializer_list<std::tuple<int, int, std::string>> rows) {
        TableWriter w;
        for (const auto& [part, level, cost] : rows) {
            GhostStrengthenDef row;
            // Levels must stay below 1000: part 1 level 2 gives 1002, but part 1 level 1000 would
            // collide with part 2 level 0.
            row.m_id = part * 1000 + level;
            row.m_place = part;
            row.m_level = level;
            row.m_addition = "12,10";
            row.m_advancedConsume = cost;
            row.SavePublicData(w);
        }
        GhostStrengthenDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static void Demons(std::initializer_list<std::pair<int, int>> levelAndCost) {
        TableWriter w;
        for (const auto& [level, cost] : levelAndCost) {
            GhostDemonsDef row;
            // The demon level is the row id, so level 1 is row 1 with copy id 5001.
            row.m_iD = level;
            row.m_copyId = 5000 + level;
            row.m_consumeIntegral = cost;
            row.m_reward = "1,1,0;2,1,0;3,1,0;4,1,0;5,1,0;6,1,0;7,1,0;8,1,0;9,1,0;10,2,1";
            row.SavePublicData(w);
        }
        GhostDemonsDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Worn tuples are part, ghost id, level; bag pairs are ghost id, count. The return code stays
    // unset and reads as 0, success.
    static ProtoNetWorkMessage::gs2c_ghost_info Info(std::initializer_list<std::tuple<int, int, int>> worn,
                                                     std::initializer_list<std::pair<int, int>> bag) {
        ProtoNetWorkMessage::gs2c_ghost_info info;
        for (const auto& [part, id, level] : worn) {
            auto* e = info.add_equip();
            e->set_part(part);
            e->set_ghost_id(id);
            e->set_level(level);
        }
        for (const auto& [id, num] : bag) {
            auto* b = info.add_bag();
            b->set_ghost_id(id);
            b->set_num(num);
        }
        return info;
    }
    // Keeps the bag's own order, which tests compare. No info held also gives an empty list, so
    // check m_MoHunInfo to tell the two apart.
    static std::vector<std::pair<int, int>> BagOf() {
        std::vector<std::pair<int, int>> out;
        if (Mgr().m_MoHunInfo)
            for (const auto& b : Mgr().m_MoHunInfo->bag())
                out.emplace_back(b.ghost_id(), b.num());
        return out;
    }
    // A part whose ghost was taken off still shows here, with ghost id 0 and its level.
    static std::vector<std::tuple<int, int, int>> WornOf() {
        std::vector<std::tuple<int, int, int>> out;
        if (Mgr().m_MoHunInfo)
            for (const auto& e : Mgr().m_MoHunInfo->equip())
                out.emplace_back(e.part(), e.ghost_id(), e.level());
        return out;
    }
    // Counts are new totals, not differences: pushing {11, 1} over a held 5 is a change of -4.
    static void Push(std::initializer_list<std::pair<int, int>> totals) {
        ProtoNetWorkMessage::gs2c_ghost_update_bag push;
        for (const auto& [id, num] : totals) {
            auto* b = push.add_update_bag();
            b->set_ghost_id(id);
            b->set_num(num);
        }
        Deliver<NetWorkMessage::Processergs2c_ghost_update_bag>(push);
    }
};
