/*
 * Turns made-up config rows into loaded tables and gives tests a world in which the boss code's
 * effects can be counted. Rows pass through a writer and the manager's own loader, so test data
 * takes the serialised path instead of being set in a manager directly. A server reply is played
 * by handing a message to its handler. The fixture then shows the outcome as frames sent, messages
 * shown and events raised.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/WinMain.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Bosses.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "config/tables/TasksGuide.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "helpers/HelpersTestSupport.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// Rows written through the packer's writer and loaded into their table.
template <class Def, class Manager>
void LoadRows(const std::vector<Def>& rows) {
    // The rows share one writer and reach the manager in a single LoadBytes call, in the order
    // given.
    TableWriter w;
    for (const Def& row : rows)
        row.SavePublicData(w);
    Manager::instance().LoadBytes(w.Take());
}

struct ConstCell {
    int id;
    int value;
    std::string list;
};

inline void Consts(const std::vector<ConstCell>& cells) {
    std::vector<ConstDefineDef> rows;
    for (const ConstCell& c : cells) {
        ConstDefineDef row;
        row.m_id = c.id;
        row.m_value_int = c.value;
        row.m_value_list = c.list;
        rows.push_back(row);
    }
    LoadRows<ConstDefineDef, ConstDefineDefManagerInstance>(rows);
}

inline void Unlocks(const std::vector<std::pair<int, int>>& idAndLevel) {
    std::vector<UnlockDef> rows;
    for (auto [id, level] : idAndLevel) {
        UnlockDef row;
        row.m_id = id;
        // The unlock type is the same for every row, so a caller varies just the id and the level.
        row.m_unlockType = 2;
        row.m_level = level;
        rows.push_back(row);
    }
    LoadRows<UnlockDef, UnlockDefManagerInstance>(rows);
}

inline MonsterPropertyDef Monster(int id, const std::string& name, int level, int type = 4) {
    MonsterPropertyDef row;
    row.m_id = id;
    row.m_name = name;
    row.m_level = level;
    row.m_monster_type = type;
    return row;
}

// A talent boss of a group, its energy cost and quality, dropping items 1001 and 1002.
inline TalentBossDef Talent(int id, int group, int cost, int quality) {
    TalentBossDef row;
    row.m_monsterId = id;
    row.m_bossGroup = group;
    row.m_energyCost = cost;
    row.m_quality = quality;
    row.m_dropitem_list = "1001;1002";
    return row;
}

template <class Handler, class Message>
void Deliver(const Message& message) {
    Handler handler;
    // process() takes no argument, so the message has to be in place before it runs. The handler
    // gets a copy, so a caller may change its own message and deliver it again.
    handler.m_ProtoObj = std::make_shared<Message>(message);
    handler.process();
}

// Fresh singletons, a recording game connection, floating messages and raised events recorded,
// a level-1 warrior.
class BossTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
        PlayerData& player = Player();
        player.m_info.m_level = 1;
        player.m_info.m_career = 1;
        SetServerSeconds(1700000000);
    }
    void TearDown() override {
        // The recorder goes before the base fixture is torn down, the reverse of the order in
        // SetUp.
        sent.reset();
        DebugHelper::ResetSwitches();
        HelpersTest::TearDown();
    }
    // Counts the raises of a key from now on.
    void Count(UIEventEnum key) {
        // Indexing the map creates the counter at 0, and its address goes into the registration.
        // Map nodes do not move, so the address stays valid and differs from key to key.
        UIEM::instance().AddEvent(key, this, &counts[key], [this, key] { ++counts[key]; });
    }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    int Sent(int id) const {
        int n = 0;
        for (const auto& f : sent->Frames())
            n += f.id == id;
        return n;
    }

    std::optional<SentFrames> sent;
    std::vector<std::string> messages;
    std::map<UIEventEnum, int> counts;
};
