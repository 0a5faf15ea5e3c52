/*
 * Gives the refining tests their common ground: a fixture that rebuilds the engine, fills small
 * config tables in memory and records what is sent and shown, plus a helper that runs a server
 * message through its handler. SetUp resets first, because the tables, the listener and the
 * connection that follow belong to the fresh engine. A test then shapes the bag, the clock or a
 * table through the static helpers, drives the manager or a page, and reads the outcome from
 * `sent` and `messages`.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "config/ActivityDefManager.h"
#include "config/GodRefineDefManager.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "growth/refine/RefineProcessers.h"
#include "growth/refine/UIShenLianMgr.h"
#include "helpers/DateTime.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelpersTestSupport.h"
#include "items/model/Item.h"
#include "platform/Log.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// H stands first so that a caller names the handler alone and M is deduced. The message travels as
// bytes, so the handler has to parse it like a packet, and everything is over when the call
// returns. A failed ASSERT leaves this function only; the calling test goes on.
template <class H, class M>
void RefineDeliver(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// A fresh engine with a recording connection, floating messages recorded, and refining rows for
// every place, levels 1..3: rate 100·level + 150, material 800 × level, chance 9000 − 1000·level,
// 500 per luck item 801, at most 5 of them. Activity 56 runs 20:00 to 20:30.
class RefineTest : public UITest {
protected:
    static constexpr int kMaterial = 800, kLuck = 801;

    void SetUp() override {
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
        Rows();
        Items();
        Activity("20,0,20,30");
        Player().m_info.m_career = 1;
    }
    // The pinned clock and the debug switches are put back here so that one test's time or
    // switches do not reach the next.
    void TearDown() override {
        DebugHelper::ResetSwitches();
        WinMain::PinServerTime(std::nullopt);
        WinMain::ResetServerTime();
    }

    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    static UIShenLianMgr& mgr() { return UIShenLianMgr::instance(); }
    // Row ids are place × 1000 + level, so place 9 at level 2 is 9002. Tests depend on this when
    // they write ids such as 4001 by hand. A smaller `top` lowers the ceiling: after Rows(1) there
    // is no 11002, so a part at 11001 has nothing left to climb to.
    static void Rows(int top = 3) {
        TableWriter w;
        for (int place : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14})
            for (int level = 1; level <= top; ++level) {
                GodRefineDef r;
                r.m_iD = place * 1000 + level;
                r.m_place = place;
                r.m_level = level;
                r.m_additionRate = 100 * level + 150;
                r.m_consume = std::to_string(kMaterial) + "," + std::to_string(level);
                // Counted in ten-thousandths: level 1 gives 8000, shown as 80%, and each luck item
                // adds 500, or 5 points.
                r.m_successRate = 9000 - 1000 * level;
                r.m_luckyProbability = 500;
                r.m_luckyUpper = std::to_string(kLuck) + ",5";
                r.SavePublicData(w);
            }
        GodRefineDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static void Items() {
        TableWriter w;
        for (int id : {kMaterial, kLuck}) {
            ItemDef row;
            row.m_id = id;
            row.m_type = 4;
            row.m_overlaycnt = 999;
            row.m_name = id == kMaterial ? "stone" : "charm";
            row.SavePublicData(w);
        }
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // `count` of an item in its own bag slot (slot = id − 800).
    static void Bag(int itemId, int count) {
        const int slot = itemId - kMaterial;
        // Clearing the slot first lets a test call Bag again to replace the count; a count of 0
        // leaves the slot empty.
        Player().m_items.RemoveItem(slot);
        if (count == 0)
            return;
        ProtoNetWorkMessage::item_info info;
        info.set_id(100 + slot);
        info.set_item_id(itemId);
        info.set_count(count);
        info.set_index(slot);
        ASSERT_TRUE(Player().m_items.AddItem(std::make_shared<Item>(info)));
    }
    // The four numbers are start hour, start minute, end hour and end minute.
    static void Activity(const std::string& times) {
        TableWriter w;
        ActivityDef row;
        row.m_iD = 56;
        row.m_times = times;
        row.SavePublicData(w);
        ActivityDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static void Const(int id, const std::string& list, const std::string& desc = {}) {
        TableWriter w;
        ConstDefineDef row;
        row.m_id = id;
        row.m_value_list = list;
        row.m_desc = desc;
        row.SavePublicData(w);
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Server time on today's wall clock at h:m:s.
    static void ServerClock(int h, int m, int s) {
        // With the pin at 0, the server's DateTime shows whatever fixed offset the conversion
        // adds. Subtracting that reading cancels it: if zero reads 08:00, the pin comes out 8
        // hours lower and the clock still shows h:m:s.
        WinMain::PinServerTime(std::int64_t{0});
        const DateTime zero = GameHelpers::DTServerTime();
        const DateTime want = DateTime::FromParts(2026, 6, 1, h, m, s);
        WinMain::PinServerTime(want.milliseconds() - zero.milliseconds());
    }
    static ProtoNetWorkMessage::equip_refine Record(int part, int id) {
        ProtoNetWorkMessage::equip_refine r;
        r.set_part(part);
        r.set_id(id);
        return r;
    }
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    // Timed tasks get their turn after the world in each frame, so work queued on either side
    // advances together. Six frames at the default step are 0.2 seconds.
    void Frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }

    // Optional so that the connection is built in SetUp, after the reset, and not along with the
    // fixture object.
    std::optional<SentFrames> sent;
    std::vector<std::string> messages;
};
