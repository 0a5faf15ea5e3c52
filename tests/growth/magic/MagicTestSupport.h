/*
 * Sets up the fixture for the magic gear tests and a helper that feeds server replies to their
 * handlers. SetUp clears the singletons first, then attaches the recording connection and the
 * message listener, then loads the item, level and boss tables into the global managers, so a test
 * begins from known rows. A test fills the bag, delivers an info record built by Info, and reads
 * the result from the manager, the sent frames or the recorded messages.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/FourImagesRefining.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "growth/magic/MagicProcessers.h"
#include "growth/magic/MagicWuMgr.h"
#include "helpers/HelpersTestSupport.h"
#include "items/model/Item.h"
#include "platform/Log.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// Runs one handler on a decoded copy of the message, as the dispatcher would.
template <class H, class M>
void MagicDeliver(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    // A failed decode leaves this helper but not the test that called it, as ASSERT returns from
    // the enclosing function.
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// A fresh engine with a recording game-server connection, floating messages recorded, and small
// magic tables: weapon levels 1001..1006 (stage 1 for 1001..1004, stage 2 after), each with
// "HP 1000 + 100·n" and costing one material 900; armour 2001..2002 costing nine; six bosses
// 9001..9006 needing levels 10, 20, ... 60.
class MagicTest : public UITest {
protected:
    // The cost strings in Levels and the rewards in Bosses spell 900 out, so a change here has to
    // be made there too.
    static constexpr int kMaterial = 900;

    void SetUp() override {
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        // Built here and not with the fixture object, which is constructed before the singletons
        // are reset.
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
        Items();
        Levels();
        Bosses();
        // Below the 10 that boss 9001 asks, so a test has to raise the level to open a boss.
        Player().m_info.m_level = 1;
        Player().m_info.m_career = 1;
    }
    void TearDown() override { DebugHelper::ResetSwitches(); }

    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    static MagicWuMgr& mgr() { return MagicWuMgr::instance(); }
    static void Items() {
        TableWriter w;
        ItemDef row;
        row.m_id = kMaterial;
        row.m_type = 4;
        row.m_overlaycnt = 999;
        row.m_name = "magic stone";
        row.SavePublicData(w);
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // The material in bag slot 0, nothing else.
    static void Bag(int count) {
        // Emptying the slot first lets a loop of cases call this again with another count; 0
        // leaves the slot empty.
        Player().m_items.RemoveItem(0);
        if (count == 0)
            return;
        ProtoNetWorkMessage::item_info info;
        info.set_id(77);
        info.set_item_id(kMaterial);
        info.set_count(count);
        info.set_index(0);
        ASSERT_TRUE(Player().m_items.AddItem(std::make_shared<Item>(info)));
    }
    static MagicalWeaponDef Level(int id, int rank, int level, const std::string& attrs,
                                  const std::string& cost) {
        MagicalWeaponDef r;
        r.m_iD = id;
        r.m_huanwu_type = id / 1000;
        r.m_rank = rank;
        r.m_level = level;
        // The same attributes go into all three columns, so a test gets them whichever one is
        // read.
        r.m_additionZS = attrs;
        r.m_additionFS = attrs;
        r.m_additionDS = attrs;
        r.m_consume = cost;
        return r;
    }
    // Weapon levels up to `topWeapon`.
    static void Levels(int topWeapon = 1006) {
        TableWriter w;
        // 1004 becomes stage 1 level 4 and 1005 stage 2 level 1; 1003 gets "2,1300;6,10;7,20".
        for (int id = 1001; id <= topWeapon; ++id)
            Level(id, id <= 1004 ? 1 : 2, id <= 1004 ? id - 1000 : id - 1004,
                  "2," + std::to_string(1000 + 100 * (id - 1000)) + ";6,10;7,20", "900,1")
                .SavePublicData(w);
        for (int id = 2001; id <= 2002; ++id)
            Level(id, 1, id - 2000, "2,2000;12,10", "900,9").SavePublicData(w);
        MagicalWeaponDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static void Bosses() {
        TableWriter w;
        // Boss 9004 (i = 3), for example, needs level 40, rewards "900,4,1" and is the first whose
        // m_consume is 100 instead of 0.
        for (int i = 0; i < 6; ++i) {
            MagicalWeaponChallengeDef r;
            r.m_monsterid = 9001 + i;
            r.m_level = 10 * (i + 1);
            r.m_reward = "900," + std::to_string(i + 1) + ",1";
            r.m_consume = i < 3 ? 0 : 100;
            r.SavePublicData(w);
        }
        MagicalWeaponChallengeDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // A record: weapon, armour, and bosses as (id, state).
    static ProtoNetWorkMessage::gs2c_magic_info Info(int weapon, int armor,
                                                     const std::vector<std::pair<int, int>>& bosses = {}) {
        ProtoNetWorkMessage::gs2c_magic_info info;
        info.set_weapon_id(weapon);
        info.set_armor_id(armor);
        // The list order is kept, so a test can reach a boss by its place in the list.
        for (const auto& [id, state] : bosses) {
            auto* b = info.add_armor_boss_info();
            b->set_boss_data_id(id);
            b->set_state(state);
        }
        return info;
    }
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    void Frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) {
            // The world moves before the time tasks run; 30 frames at the default step make one
            // second.
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }

    std::optional<SentFrames> sent;
    std::vector<std::string> messages;
};
