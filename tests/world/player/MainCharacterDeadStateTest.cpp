/*
 * Drives the main character through death and revival in a stepped test world and checks the
 * revive window, the requests sent and the revive counters. A test kills the unit through the
 * fixture, lets simulated time pass the two-second delay, then presses a static button callback or
 * moves the pinned server clock. Outgoing requests are read back from the captured frames, and
 * server replies are fed in through the real message handler. Map type, hint callbacks, server
 * time and singleton data are shared between tests, so the fixture and the loops put the unit and
 * that state back before the next death.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "activity/hub/DailyActivityTypes.h"
#include "app/WinMain.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/eConstDefine.h"
#include "config/tables/GlobalTunables.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "core/resources/GameUnitCreater.h"
#include "helpers/HelpersTestSupport.h"
#include "items/model/Item.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"
#include "platform/ui/Label.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "social/SMSManager.h"
#include "support/ShippedWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UIReviveHint.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/MainCharacterDeadState.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerProcessers.h"
#include "world/scene/SceneHelper.h"
#include "world/units/CharacterManager.h"
#include "world/units/PlayerBase.h"
#include "world/units/PlayerManager.h"

namespace {

// One step in seconds, used for the world and the engine's fixed step alike, so 50 frames make one
// simulated second.
constexpr float kStep = 0.02f;

// Serialises the message and hands the bytes to a handler from H's builder, so parsing is
// exercised along with processing. The body string must outlive the Create call, which gets only a
// pointer and a size. The fatal assertion needs a void function and leaves just this helper, not
// the calling test.
template <class H, class M>
void Deliver(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

}  // namespace

// The revive window opens from its shipped layout over the sample data pack, as in play.
class MainCharacterDeadTest : public ShippedWindowTest {
protected:
    // The base fixture comes first because the world and captured traffic used below belong to it.
    // Server time is pinned before anything can die, since the revive countdown is measured from
    // that clock.
    void SetUp() override {
        ShippedWindowTest::SetUp();
        Engine::Log::SetEcho(false);
        WinMain::PinServerTime(5'000'000);
        Engine::Time::set_fixedStep(kStep);
        SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
        {
            // Both price lists pass through the table writer and loader. The revive counter picks
            // the entry: with one in-place revive already counted the price is 300, and with no
            // forced revive counted it is 200.
            TableWriter w;
            // In-place prices 150, 300, ...; forced prices 200, 400, ...
            for (auto [id, list] :
                 {std::pair{eConstDefine::NormalRevive,
                            std::string("150;300;450;600;750;900;1050;1200;1350;1500")},
                  std::pair{eConstDefine::QiangLiRevive,
                            std::string("200;400;600;800;1000;1200;1400;1600;1800;2000")}}) {
                ConstDefineDef row;
                row.m_id = static_cast<int>(id);
                row.m_value_list = list;
                row.SavePublicData(w);
            }
            ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
        }
        {
            GlobalVariableDef g;
            g.m_id = 1;
            g.m_recoverLifeGold = 100;  // not what the window shows: the shown price wins
            TableWriter w;
            g.SavePublicData(w);
            GlobalVariableDefManagerInstance::instance().LoadBytes(w.Take());
        }
        Engine::SceneObject* object = Engine::SceneObject::Create("own");
        auto* holder = object->AddComponent<MainCharacter>();
        unit = object->AddComponent<MainCharacterController>();
        // The holder has to know its controller before the first frame steps the two components.
        holder->m_control = unit;
        Frame();
    }
    // Undoes the static state that would otherwise leak into the next test; the base fixture is
    // torn down last because it was set up first.
    void TearDown() override {
        WinMain::PinServerTime(std::nullopt);
        SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
        MainCharacterDeadState::Clear();
        ReviveHint::ResetShared();
        ShippedWindowTest::TearDown();
    }
    // The world steps before the timer queue, so a timer started during a step is already queued
    // when the same frame updates the timers.
    void Frame() {
        world.Step(1, kStep);
        TimeTaskManager::instance().Update();
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so float error can't drop one: 2.1 s
    // gives 105 frames.
    void Frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i)
            Frame();
    }
    PlayerData& player() { return GameGlobalData::instance().playerData(); }
    // Adds a single stack of n tickets to the bag; it doesn't remove stacks already there.
    void Tickets(int n) {
        auto item = std::make_shared<Item>();
        item->m_ItemID = MainCharacterDeadState::kTicketItem;
        item->m_count = std::make_shared<Counter>(n);
        item->m_packagePos = static_cast<std::int32_t>(1);
        player().m_items.AddItem(item);
    }
    // Dies now, and the revive window is up 2 s later.
    UIReviveHint* Die() {
        // The first frame lets the state machine enter the dead state; the 2.1 s that follow just
        // exceed the two-second delay. The result is null where the map offers no revive window.
        unit->OnAnimationDead(0);
        Frame();
        Frames(2.1f);
        return UIManager::instance().GetUI<UIReviveHint>();
    }
    // Collects the recover_type of each captured revive request in sending order, skipping other
    // messages. An empty result means that no revive was asked for.
    std::vector<int> SentTypes() const {
        std::vector<int> types;
        for (const auto& f : sent->Frames())
            if (f.id == 12023) {
                ProtoNetWorkMessage::c2gs_recover_life m;
                m.ParseFromString(f.body);
                types.push_back(m.recover_type());
            }
        return types;
    }
    // Plays the server's reply to a revive request. Code 0 is success and brings the unit back to
    // idle on the next frame; the tests use 2 as a refusal.
    void Answer(int ret) {
        ProtoNetWorkMessage::gs2c_recover_life m;
        m.set_ret_code(ret);
        Deliver<NetWorkMessage::Processergs2c_recover_life>(m);
    }

    // The scene object owns this component, so the pointer dangles once that object is destroyed.
    MainCharacterController* unit = nullptr;
};

TEST_F(MainCharacterDeadTest, ReviveButtons_SendByTicketsAndTheShownPrice_CountOnlyOnSuccess) {
    // One death and one button press. An answer of -1 means no reply is delivered, which fits the
    // rows where nothing was sent.
    struct Row {
        const char* name;
        int tickets;
        int gold;
        int yuanDi, qiangLi;  // counters before
        char button;          // 'l', 'c', 'r'
        std::vector<int> sent;
        int answer;
        int yuanDiAfter, qiangLiAfter;
        bool strong;
    };
    // The gold rows sit on either side of a price: 300 buys the second in-place revive, while 299
    // sends nothing although it exceeds the table's flat 100. Paying with tickets leaves the
    // in-place counter at 1 even on success.
    const std::vector<Row> rows = {
        {"two tickets", 2, 0, 1, 1, 'l', {2}, 0, 1, 1, false},
        {"exact gold", 0, 300, 1, 0, 'l', {3}, 0, 2, 0, false},
        {"gold short of the shown price", 0, 299, 1, 0, 'l', {}, -1, 1, 0, false},
        {"a refused in-place revive counts nothing", 0, 500, 1, 0, 'l', {3}, 2, 1, 0, false},
        {"gold 199 for a forced revive", 0, 199, 0, 0, 'r', {}, -1, 0, 0, false},
        {"gold 200 for a forced revive", 0, 200, 0, 0, 'r', {7}, 0, 0, 1, true},
        {"middle resets the counters", 0, 0, 3, 4, 'c', {4}, 0, 0, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            // An empty bag list comes first so that tickets from the row before can't pay for this
            // one.
            ProtoNetWorkMessage::gs2c_bag_items none;
            none.set_type(1);
            player().m_items.PackageListInit(none);
        }
        if (row.tickets)
            Tickets(row.tickets);
        player().m_gold = row.gold;
        player().set_YuanDiReviveCount(row.yuanDi);
        player().set_QiangLiReviveCount(row.qiangLi);
        GameGlobalData::instance().set_BStrongRelive(false);
        UIReviveHint* window = Die();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(ReviveHint::g_text, "你已被击杀.");
        sent->Clear();
        const ReviveHint::Action& press = row.button == 'l'   ? ReviveHint::g_leftEvent
                                          : row.button == 'c' ? ReviveHint::g_centerEvent
                                                              : ReviveHint::g_rightEvent;
        ASSERT_TRUE(press);
        press();
        EXPECT_EQ(SentTypes(), row.sent);
        // Checked before any reply arrives, so the flag must be set by the press itself, unlike
        // the forced counter, which waits for success.
        EXPECT_EQ(GameGlobalData::instance().BStrongRelive(), row.strong);
        if (row.answer >= 0)
            Answer(row.answer);
        EXPECT_EQ(player().YuanDiReviveCount(), row.yuanDiAfter);
        EXPECT_EQ(player().QiangLiReviveCount(), row.qiangLiAfter);
        // Rows left unanswered or refused still have a dead unit. A success reply revives it, so
        // the next row starts from a living one.
        if (row.answer != 0) {
            Answer(0);
            player().set_YuanDiReviveCount(0);
            player().set_QiangLiReviveCount(0);
        }
        Frame();
        EXPECT_TRUE(unit->m_fsmMachine.IsState(CharacterStateType::IDLE_STATE));
    }
}

TEST_F(MainCharacterDeadTest, Countdown_RevivesInTownAfterThirtyServerSeconds_Once) {
    // A bare placeholder makes the label show just the number of seconds left.
    LanguageManager::instance().m_language.InsertOrAssign(901120, "{0}");
    UIReviveHint* window = Die();
    ASSERT_NE(window, nullptr);
    auto* content = window->sceneObject()->GetComponentInChildren<ReviveHint>(true);
    ASSERT_NE(content, nullptr);
    Engine::UI::Label* tips = content->m_tips.Get();
    ASSERT_NE(tips, nullptr);
    player().set_YuanDiReviveCount(4);
    sent->Clear();
    // Only about three seconds of frames have run, yet the label must read 1: the countdown
    // follows the server clock, 30 - 29, and not frame time.
    WinMain::PinServerTime(5'000'000 + 29'000);
    Frames(1.0f);
    EXPECT_TRUE(SentTypes().empty());
    EXPECT_EQ(tips->text(), "1");
    WinMain::PinServerTime(5'000'000 + 31'000);
    Frames(1.0f);
    EXPECT_EQ(SentTypes(), std::vector<int>{4});
    // No reply has been delivered here, so the reset from 4 to 0 happens on sending.
    EXPECT_EQ(player().YuanDiReviveCount(), 0);
    // Another second past the deadline must not send the request again.
    Frames(1.0f);
    EXPECT_EQ(SentTypes(), std::vector<int>{4});
}

TEST_F(MainCharacterDeadTest, KillText_NamesTheKillerAsPlainText) {
    auto* killer = OrrinCommon::GameUnitCreater::CreateGameUnit<PlayerBase>();
    killer->Info().m_ID = 42;
    killer->Info().m_name = "[ff0000]Red[-]";
    CharacterManager::instance();
    // The state is built by hand because Die() gives no way to pass a killer.
    auto state = std::make_shared<MainCharacterDeadState>(false, killer);
    unit->m_fsmMachine.NextState(state);
    Frame();
    Frames(2.1f);
    UIReviveHint* window = UIManager::instance().GetUI<UIReviveHint>();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(ReviveHint::g_text.find("击杀了你!"), std::string::npos);
    EXPECT_EQ(ReviveHint::g_text.find("[ff0000]Red"), std::string::npos);  // mark-up is not live
    // The name itself has to survive, so dropping it altogether would not pass.
    EXPECT_NE(ReviveHint::g_text.find("Red"), std::string::npos);
}

TEST_F(MainCharacterDeadTest, MapTypes_FightLandOffersNothing_TowerNoWindow) {
    SceneHelper::s_currentMapType = Map_Type::FightLand;
    EXPECT_EQ(Die(), nullptr);
    // Revives the unit between the two maps, so that the second death starts from a living one.
    Answer(0);
    Frame();
    SceneHelper::s_currentMapType = Map_Type::Tower;
    EXPECT_EQ(Die(), nullptr);
}

TEST_F(MainCharacterDeadTest, DeathTimer_OfAStateAMapChangeDestroyed_DoesNothing) {
    unit->OnAnimationDead(0);
    Frame();
    // Destroyed after the dead state was entered but before its two seconds are up, so the delay
    // runs out with the state's owner gone. The unit pointer must not be used from here on.
    Engine::DestroyNow(unit->sceneObject());
    Frames(2.5f);
    EXPECT_EQ(UIManager::instance().GetUI<UIReviveHint>(), nullptr);
}

TEST_F(MainCharacterDeadTest, KungFu_OneButtonPromptRevivesWithType6_OnlyWithItsActivity) {
    LanguageManager::instance().m_language.InsertOrAssign(30109, "{0} revive?");
    LanguageManager::instance().m_language.InsertOrAssign(30110, "Revive");
    SceneHelper::s_currentMapType = Map_Type::KungFu;
    // Cleared up front so that the last check proves this death left it off.
    CommonHint::m_autoSend = false;
    // No contest-field activity: nothing at all.
    EXPECT_EQ(Die(), nullptr);
    EXPECT_EQ(UIManager::instance().GetUI<UICommonHint>(), nullptr);
    Answer(0);
    Frame();

    auto activity = std::make_shared<KungFuActivityData>();
    activity->m_id = KungFuActivityData::kActivityType;
    activity->name = "Field";
    // Added only after the first death, which needs the activity list without this entry.
    ActivityManager::instance().data.push_back(activity);
    EXPECT_EQ(Die(), nullptr);  // no revive window on the contest field
    EXPECT_TRUE(CommonHint::g_centerEvent);
    EXPECT_EQ(CommonHint::g_centerLabel, "Revive");
    sent->Clear();
    CommonHint::g_centerEvent();
    EXPECT_EQ(SentTypes(), std::vector<int>{6});
    // The countdown that revives in town is not armed here.
    EXPECT_FALSE(CommonHint::m_autoSend);
}

// Both killers carry the same id and name, so being registered with the player manager is the only
// difference that decides whether a line appears.
TEST_F(MainCharacterDeadTest, KillLine_APlayerKillerGoesToTheSystemChannelAsPlainText) {
    LanguageManager::instance().m_language.InsertOrAssign(301402001, "{0} killed you");
    struct Row {
        const char* name;
        bool registered;
        std::size_t lines;
    };
    for (const Row& row :
         {Row{"a player in view", true, 1}, Row{"a unit the registry does not know", false, 0}}) {
        SCOPED_TRACE(row.name);
        // Emptied for each row, so the expected count covers this death alone.
        SMSManager::instance().m_system_data.clear();
        ProtoNetWorkMessage::gs2c_look_info_player look;
        look.set_id(42);
        look.set_name("[ff0000]Red[-]");
        PlayerBase* killer = row.registered ? PlayerManager::instance().Create(42, look)
                                            : OrrinCommon::GameUnitCreater::CreateGameUnit<PlayerBase>();
        killer->Info().m_ID = 42;
        killer->Info().m_name = "[ff0000]Red[-]";
        unit->m_fsmMachine.NextState(std::make_shared<MainCharacterDeadState>(false, killer));
        Frame();
        Frames(2.1f);
        const auto& lines = SMSManager::instance().m_system_data;
        // Fatal on purpose: the checks below index the first line.
        ASSERT_EQ(lines.size(), row.lines);
        if (row.lines) {
            EXPECT_EQ(lines[0]->m_channel, ChatChannel_Type::System);
            EXPECT_EQ(lines[0]->m_systemType, SMS_SystemType::KILL);
            EXPECT_NE(lines[0]->m_text.find("killed you"), std::string::npos);
            EXPECT_EQ(lines[0]->m_text.find("[ff0000]Red"), std::string::npos);
        }
        Answer(0);
        Frame();
        // Unregisters id 42, so the second row's killer is really unknown to the manager.
        PlayerManager::instance().Del(42);
    }
}
