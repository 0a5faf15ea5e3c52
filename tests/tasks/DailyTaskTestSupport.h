/*
 * Sets up the ground the daily task tests stand on and gives them the server's side of the talk.
 * SetUp resets the singletons, starts the UI with four layouts, opens a recording connection,
 * listens for floating messages, then fills the player, the config tables and the texts. A test
 * pushes the day's state through Daily, which goes through the real message handler into the task
 * book, and then reads what came out: requests in the recorder, lines in messages. Player, tables
 * and book are singletons, so what a test changes stays until it is set again or TearDown resets
 * them.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "protocol/block_19xxx.pb.h"
#include "tasks/DailyTaskProcessers.h"
#include "tasks/TaskManager.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// Runs one handler on a decoded copy of the message, as the dispatcher would.
template <class H, class M>
void TaskDeliver(const M& message) {
    // The bytes live in this local until after Release, so the handler may read them during both
    // Create and process.
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    // A failed decode ends this function and not the calling test, so the test goes on with the
    // state the message should have changed still as it was.
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// A fresh engine with the task windows' layouts and the confirm dialog, a recording game-server
// connection, floating messages recorded, and one daily kill task (3001): ten a day, five more to
// buy at VIP 0, a star refresh for 1000 bound coins, a buy for 100 gold, claims of 20 and 50 gold,
// star s needing 4 + s wolves (species 1).
class DailyTaskTest : public UITest {
protected:
    static constexpr int kDaily = 3001;

    void SetUp() override {
        // The reset comes first: the listener, player record and tables set below belong to
        // singletons and would be lost if it ran later.
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        // Tests look for a line in the log, so lines left by an earlier test must be gone.
        Engine::Log::Clear();
        Start({{"UIDailyTaskAccept", DataFile("UI/UIDailyTaskAccept.xml")},
               {"UIDailyTaskFinish", DataFile("UI/UIDailyTaskFinish.xml")},
               {"UITaskEquipButtonList", DataFile("UI/UITaskEquipButtonList.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        // The listener captures this fixture and is registered under it, so TearDown has to remove
        // it with the same key before the fixture dies.
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
        PlayerData& p = Player();
        p.m_info.m_level = 30;
        p.m_info.m_career = 1;
        p.m_info.m_sex = 1;
        p.m_bindCoin = 5000;
        p.m_gold = 500;
        Tables();
        Text(9100010, "Wolves");
        // The need of the current star fills {0}: at star 2 the label reads "kill 6 wolves".
        Text(9100011, "kill {0} wolves");
        Text(304505040, "left {0}");
        Text(304505041, "{0} {1}");
        Text(40007, "coin");
        Text(27028, "gold");
        Text(304505043, "short of {0}");
        Text(304505044, "bound coin");
    }
    void TearDown() override {
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
        sent.reset();
        Engine::ResetSingletons();
    }

    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    static TaskManager& Book() { return TaskManager::instance(); }
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    // Writes one row per table and loads it in place of the shipped data. Tests that need other
    // claim prices or another talisman cell call it again before Daily, so the task is built from
    // the new row.
    static void Tables(const std::string& multiple = "0,1,0;0,2,20;0,2,50",
                       const std::string& fuzi = "40000005,2") {
        TableWriter c;
        ConstDefineDef base;
        base.m_id = 77;
        base.m_value_int = 10;
        base.SavePublicData(c);
        ConstDefineDefManagerInstance::instance().LoadBytes(c.Take());
        TableWriter v;
        VipDef vip;
        // Counts what may be bought on top of the ten: with 2 bought, 3 are left.
        vip.m_daily_task_count = 5;
        vip.SavePublicData(v);
        VipDefManagerInstance::instance().LoadBytes(v.Take());
        TableWriter t;
        TaskDef row;
        row.m_id = kDaily;
        row.m_taskName = 9100010;
        row.m_type = 3;
        row.m_detailType = 2;
        row.m_minLevel = 1;
        row.m_simpleDes = 9100011;
        row.SavePublicData(t);
        TaskDefManagerInstance::instance().LoadBytes(t.Take());
        TableWriter d;
        Daily_taskDef daily;
        daily.m_task_id = kDaily;
        daily.m_task_refresh_pay = "1,1000";
        // One award per star, picked by position: star 4 gives 400, star 10 gives 1000.
        daily.m_award_exp = "100;200;300;400;500;600;700;800;900;1000";
        daily.m_multiple_reward = multiple;
        // Builds ten groups split by semicolons. Star 1 gives "1,1,2,1,0005" and star 10 gives
        // "10,1,2,1,0014": the extra zero below ten keeps the last field four digits wide.
        std::string targets;
        for (int star = 1; star <= 10; ++star)
            targets += (star > 1 ? ";" : "") + std::to_string(star) + ",1,2,1,00" +
                       (4 + star < 10 ? "0" : "") + std::to_string(4 + star);
        daily.m_daily_target = targets;
        daily.m_buy_count_consume = "2,100";
        daily.m_fuzi = fuzi;
        daily.SavePublicData(d);
        Daily_taskDefManagerInstance::instance().LoadBytes(d.Take());
    }
    // Today's daily state as the server pushes it.
    static void Daily(int index, int star, int bought = 0, int task = kDaily) {
        ProtoNetWorkMessage::gs2c_daily_task_info info;
        info.set_index(index);
        info.set_task_id(task);
        info.set_task_star(star);
        info.set_buy_count(bought);
        TaskDeliver<NetWorkMessage::Processergs2c_daily_task_info>(info);
    }

    void Frames(int n, float dt = 1.0f / 30) {
        // The timers are driven by hand, once after each world step; stepping the world alone
        // would leave delayed tasks waiting.
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    // A touch at a screen point, pressed and released over two frames.
    void TapScreen(Engine::Vector2 at) {
        Engine::InputDriver::BeginTouch(1, at);
        world.Step();
        Engine::InputDriver::EndTouch(1);
        world.Step();
    }
    int Sent(int id) const {
        int n = 0;
        // Counts from the last Clear of the recorder, the comparison adding 0 or 1 per frame.
        for (const auto& f : sent->Frames())
            n += f.id == id;
        return n;
    }
    template <class M>
    std::vector<M> SentOf(int id) const {
        std::vector<M> out;
        for (const auto& f : sent->Frames())
            if (f.id == id) {
                M m;
                m.ParseFromString(f.body);
                out.push_back(m);
            }
        return out;
    }

    // Optional so that it can be made after the first reset and dropped before the last one,
    // instead of living as long as the fixture.
    std::optional<SentFrames> sent;
    std::vector<std::string> messages;
};
