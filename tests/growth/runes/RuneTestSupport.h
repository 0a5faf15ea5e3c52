/*
 * Shared base for the rune tests: a new engine, a recorded connection, and tables small enough to
 * work out expected values by hand. A test fills the manager with List, sets the player's means
 * with Stock, and answers requests with Reply, which passes through the real handler by way of
 * RuneDeliver. The manager, player and tables are global, so SetUp builds them anew and TearDown
 * undoes the switches and the pinned clock.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/WinMain.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/FourImagesRefining.h"
#include "config/tables/GlobalTunables.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "growth/runes/RuneProcessers.h"
#include "growth/runes/RuneStoneManager.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/Log.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// Runs one rune handler on a decoded copy of the message, as the dispatcher would.
template <class H, class M>
void RuneDeliver(const M& message) {
    // A named local, because Create gets a bare pointer into these bytes.
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    // ASSERT needs a function that returns void, and on failure it leaves this helper, not the
    // calling test.
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// A fresh engine with the rune window and hint layouts, a recording game-server connection,
// floating messages recorded, and small rune tables:
//  slot s (1..4), type t (1..5): chain s*1000 + t*100 + level for levels 1..3; level 3 is full;
//  level 3 is another stage. Each row costs "80000021,10*level;80000022,level;80000001,100*level"
//  and carries 100 HP (type 1) or its own kind's value.
class RuneTest : public UITest {
protected:
    void SetUp() override {
        // Comes first, so that the connection, listener and tables below belong to the new
        // singletons.
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        world.WriteResource("UI/UIPrefab/UIRuneControl.xml", DataFile("UI/UIPrefab/UIRuneControl.xml"));
        Start({{"UIRuneStone", DataFile("UI/UIRuneStone.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        // Held in an optional so that the connection is made here, after the reset, and not when
        // the fixture is constructed.
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        DebugHelper::m_debugError = true;
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
        // Row 8 is the least time between upgrade clicks in milliseconds, and row 88 the full
        // experience that shares are taken of: 50 of 1000 shows as 5%.
        Consts({{8, 500}, {88, 1000}, {23, 9999}});
        Runes();
        Unlocks({40, 50, 60, 70});
        // In milliseconds. The clock stands still until a test pins a later time, which makes
        // click intervals exact.
        WinMain::PinServerTime(std::int64_t{1700000000000});
    }
    // The debug switch and the pinned time would otherwise carry over into the next test.
    void TearDown() override {
        DebugHelper::ResetSwitches();
        WinMain::PinServerTime(std::nullopt);
        WinMain::ResetServerTime();
    }

    static void Consts(const std::vector<std::pair<int, int>>& rows) {
        TableWriter w;
        for (const auto& [id, value] : rows) {
            ConstDefineDef row;
            row.m_id = id;
            row.m_value_int = value;
            row.SavePublicData(w);
        }
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Unique while type stays below 10 and level below 100: slot 1, type 3, level 2 gives 1302.
    static int Id(int slot, int type, int level) { return slot * 1000 + type * 100 + level; }
    static Soul_infoDef Rune(int slot, int type, int level) {
        Soul_infoDef r;
        r.m_id = Id(slot, type, level);
        r.m_language = 700000 + type;
        r.m_icon = "rune_" + std::to_string(type);
        // The kind of attribute, which differs from the position for type 5 alone: that rune has
        // position 5 and kind 7.
        r.m_type = type == 4 ? 4 : type == 5 ? 7 : type;
        r.m_position = type;
        // The change of stage makes the step from level 2 to 3 an advance, while 1 to 2 is a plain
        // upgrade.
        r.m_stage = level == 3 ? 2 : 1;
        r.m_star = level;
        r.m_level = level;
        r.m_pre_id = level > 1 ? Id(slot, type, level - 1) : 0;
        // Zero ends the chain: 1201 leads to 1202, then to 1203, which has no next row and counts
        // as full.
        r.m_next_id = level < 3 ? Id(slot, type, level + 1) : 0;
        r.m_hp = type == 1 ? 100 * level : 0;
        r.m_def = type == 2 ? 10 * level : 0;
        r.m_magic_def = type == 3 ? 10 * level : 0;
        r.m_atk_min = type == 4 ? level : 0;
        r.m_atk_max = type == 4 ? 2 * level : 0;
        r.m_exp = type == 5 ? 50 * level : 0;
        // The price of leaving this row, not of reaching it: level 2 gives
        // "80000021,20;80000022,2;80000001,200", which are normal essence, superior essence and
        // bound coin.
        r.m_consume = "80000021," + std::to_string(10 * level) + ";80000022," + std::to_string(level) +
                      ";80000001," + std::to_string(100 * level);
        r.m_fight = 7 * level;
        return r;
    }
    // Writes 4 * 5 * 3 = 60 rows and then the extra ones into the same table, so an extra row
    // needs an id of its own, such as 1490.
    static void Runes(const std::vector<Soul_infoDef>& extra = {}) {
        TableWriter w;
        for (int s = 1; s <= 4; ++s)
            for (int t = 1; t <= 5; ++t)
                for (int l = 1; l <= 3; ++l)
                    Rune(s, t, l).SavePublicData(w);
        for (const Soul_infoDef& r : extra)
            r.SavePublicData(w);
        Soul_infoDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Row i + 1 opens slot i + 1 at the given level. An empty list leaves a table without rows.
    // The conditions are the two thresholds of the set bonus.
    static void Unlocks(const std::vector<int>& levels, const std::string& conditions = "25;50") {
        TableWriter w;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            Soul_unlockDef row;
            row.m_id = static_cast<int>(i) + 1;
            row.m_language = 710000 + row.m_id;
            row.m_level = levels[i];
            row.m_bonus_conditions = conditions;
            row.m_zhanshi_bonus_reward = "1;2";
            row.m_fashi_bonus_reward = "1;2";
            row.m_daoshi_bonus_reward = "1;2";
            row.SavePublicData(w);
        }
        Soul_unlockDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // A full rune list: each slot with its levels by type 1..5.
    static ProtoNetWorkMessage::gs2c_get_all_runes List(
        const std::vector<std::pair<int, std::vector<int>>>& slots) {
        ProtoNetWorkMessage::gs2c_get_all_runes msg;
        for (const auto& [slot, levels] : slots) {
            auto* s = msg.add_runes();
            s->set_slot(slot);
            for (std::size_t t = 0; t < levels.size(); ++t) {
                auto* r = s->add_data();
                r->set_type(static_cast<int>(t) + 1);
                // Level 0 makes an id without a table row, such as 2500 for slot 2, type 5, and so
                // stands for a rune that adds nothing to the totals.
                r->set_runeid(Id(slot, static_cast<int>(t) + 1, levels[t]));
            }
        }
        return msg;
    }
    // Sets the error code alone: which rune is meant has to come from the manager's own queue.
    // Code 0 is success.
    static void Reply(int code) {
        ProtoNetWorkMessage::gs2c_upgrade_rune msg;
        msg.set_errorcode(code);
        RuneDeliver<NetWorkMessage::Processergs2c_upgrade_rune>(msg);
    }
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    static void Stock(std::int64_t normal, std::int64_t superior, std::int32_t coin) {
        Player().m_normalEssence = normal;
        Player().m_superiorEssence = superior;
        Player().m_bindCoin = coin;
    }
    // Steps the world and then the timed tasks, frame by frame, so that work put off by either
    // gets its turn. Eight frames are about 0.27 s, and the pinned server clock doesn't move with
    // them.
    void Frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    // Counts the frames of one message id since the last Clear, adding 1 for each match.
    int Sent(int id) const {
        int n = 0;
        for (const auto& f : sent->Frames())
            n += f.id == id;
        return n;
    }
    static RuneStoneManager& runes() { return RuneStoneManager::instance(); }

    std::optional<SentFrames> sent;
    std::vector<std::string> messages;
};
