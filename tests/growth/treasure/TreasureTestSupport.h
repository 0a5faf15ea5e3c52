#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "config/tables/TasksGuide.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "helpers/HelpersTestSupport.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// Runs one handler on a decoded copy of the message, as the dispatcher would.
template <class H, class M>
void RunHandler(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// Treasure rows of one career and type, levels `from` to `to`, ids type*1000 + career*100 + level;
// each level costs `cost` of the type's material and adds 5 to the crit.
inline void CimeliaRows(TableWriter& w, int career, int type, int from, int to, int cost = 10) {
    for (int level = from; level <= to; ++level) {
        CimeliaDef row;
        row.m_id = type * 1000 + career * 100 + level;
        row.m_next_id = level < to ? row.m_id + 1 : 0;
        row.m_level = level;
        row.m_type = type;
        row.m_name = 700000 + type;
        row.m_career = career;
        row.m_cost = "8000001" + std::to_string(type) + "," + std::to_string(cost);
        row.m_hp = 100 + level;
        row.m_crit = 5 * level;
        row.m_phy_attack_bottom = 10 + level;
        row.m_phy_attack_top = 20 + level;
        row.SavePublicData(w);
    }
}

// Unlock rows by the player's level 1 for the given functions.
inline void OpenFunctions(const std::vector<int>& ids) {
    TableWriter w;
    for (int id : ids) {
        UnlockDef row;
        row.m_id = id;
        row.m_unlockType = 2;
        row.m_level = 1;
        row.SavePublicData(w);
    }
    UnlockDefManagerInstance::instance().LoadBytes(w.Take());
}

inline void ConstRow(int id, int value) {
    ConstDefineDef row;
    row.m_id = id;
    row.m_value_int = value;
    TableWriter w;
    row.SavePublicData(w);
    ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
}

// Fresh singletons, a recording game connection, floating messages recorded, a level-1 player.
class GrowthManagerTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        DebugHelper::m_debugError = true;
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
        Player().m_info.m_level = 1;
        Player().m_info.m_career = 1;
        SetServerSeconds(1700000000);
    }
    void TearDown() override {
        sent.reset();
        DebugHelper::ResetSwitches();
        HelpersTest::TearDown();
    }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }

    std::optional<SentFrames> sent;
    std::vector<std::string> messages;
};
