/*
 * Checks the map activities from server message to panel without a shipped layout. Messages are
 * filled by hand and run through their processors, which update the activity objects held by the
 * ActivityManager and raise UI events that the tests count; panels built in code are then handed
 * those objects and their countdown labels read. The fixture must load the activity rows and set
 * the open time before a test looks up an activity. Time comes from the pinned server clock, which
 * tests move by hand, while timers also need the world stepped.
 */
#include "ActivityHubTestSupport.h"
#include "activity/hub/DailyActivityTypes.h"
#include "activity/hub/DailyProcessers.h"
#include "activity/hub/Feast.h"
#include "activity/hub/InMapActivityPanels.h"
#include "activity/hub/VariantFanOut.h"
#include "instance/BraveTrialsActivityData.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "protocol/block_20xxx.pb.h"

namespace {

// Milliseconds, as the server clock is pinned; Seconds() turns it into the unit of end times.
constexpr std::int64_t kNow = 1'799'020'800'000;

class MapActivityTest : public ActivityHubTest {
protected:
    void SetUp() override {
        ActivityHubTest::SetUp();
        PinServer(kNow);
        // The fourth argument is the row's type. Row 11 leaves it out and so is registered without
        // being of the daily kind, which the map award test relies on.
        Activities({Row(8, 8, {}, 3), Row(22, 22, {}, 3), Row(29, 29, {}, 3), Row(30, 30, {}, 3),
                    Row(39, 39, {}, 3), Row(11, 11)});
        AM().SetOpenServerTime(1);
    }
    // Creates the message type the handler's own pointer names, lets the caller fill it and
    // processes it at once, with no bytes parsed. Fields the caller leaves alone keep their
    // protobuf defaults, so an unset return code reads as 0.
    template <class Handler, class Fill>
    static void Run(Fill fill) {
        Handler handler;
        handler.m_ProtoObj = std::make_shared<typename decltype(handler.m_ProtoObj)::element_type>();
        fill(*handler.m_ProtoObj);
        handler.process();
    }
    // Counts from kNow, not from the current pin, so an end time stays put when a test moves the
    // clock.
    static std::int64_t Seconds(std::int64_t s) { return kNow / 1000 + s; }
    // Builds a bare panel with only its countdown label wired, so T needs an m_countdown member.
    // Callers step the world once and then call TargetStart themselves, as there is no
    // TargetManager to do it.
    template <class T>
    static T* Panel() {
        Engine::SceneObject* obj = Engine::SceneObject::Create("Panel");
        T* panel = obj->AddComponent<T>();
        Engine::SceneObject* label = Engine::SceneObject::Create("Countdown");
        label->transform()->SetParent(obj->transform(), false);
        panel->m_countdown = Engine::Ref<Engine::UI::Label>(label->AddComponent<Engine::UI::Label>());
        return panel;
    }
};

TEST_F(MapActivityTest, Feast_EnterAndBuy_NonZeroCodeChangesNothing) {
    auto* feast = Get<FeastActivityData>(eActivityType::Feast);
    ASSERT_TRUE(feast);
    // Count hands back a reference to a live counter, so it is taken before the messages run and
    // read after them.
    int& open = Count<FeastActivityData*>(UIEventEnum::FeastOpen);
    int& buy = Count<>(UIEventEnum::FeastBuy);
    Run<NetWorkMessage::Processergs2c_enter_map_activity>(
        [](ProtoNetWorkMessage::gs2c_enter_map_activity& m) {
            m.set_exp(500);
            m.set_coin(7);
            m.set_times(0);
        });
    EXPECT_EQ(feast->exp(), 500);
    EXPECT_EQ(feast->gold(), 7);
    EXPECT_EQ(open, 1);
    Run<NetWorkMessage::Processergs2c_buy_map_exp>([](ProtoNetWorkMessage::gs2c_buy_map_exp& m) {
        // A code other than 0 is a refusal: the 2 sent along must not be stored and FeastBuy must
        // not be raised. The second message leaves the code at 0 and is accepted.
        m.set_ret_code(3);
        m.set_times(2);
    });
    EXPECT_EQ(feast->DoubleTimes(), 0);
    EXPECT_EQ(buy, 0);
    Run<NetWorkMessage::Processergs2c_buy_map_exp>(
        [](ProtoNetWorkMessage::gs2c_buy_map_exp& m) { m.set_times(2); });
    EXPECT_EQ(feast->DoubleTimes(), 2);
    EXPECT_EQ(buy, 1);
}

TEST_F(MapActivityTest, ExpCoin_EachTypeRaisesItsOwnActivityEvent) {
    int& opened = Count<ExorciseDemonsActivityData*>(UIEventEnum::ExorciseDemonsOpen);
    int& updated = Count<ExorciseDemonsActivityData*>(UIEventEnum::ExorciseDemonsUpdate);
    int& trialsOpened = Count<BraveTrialsActivityData*>(UIEventEnum::BraveTrialsOpen);
    int& trialsUpdated = Count<BraveTrialsActivityData*>(UIEventEnum::BraveTrialsUpdate);
    // The type field picks the activity: 1 is the ExorciseDemons one, 2 the BraveTrials one. The
    // first message raises the open event, the update message the update event.
    Run<NetWorkMessage::Processergs2c_exp_coin_map>([](ProtoNetWorkMessage::gs2c_exp_coin_map& m) {
        m.set_type(1);
        m.set_value(4);
    });
    Run<NetWorkMessage::Processergs2c_update_exp_coin_map>(
        [](ProtoNetWorkMessage::gs2c_update_exp_coin_map& m) {
            m.set_type(2);
            m.set_value(9);
        });
    // Type 3 belongs to neither activity, so the numbers stay 4 and 9 and no counter moves.
    Run<NetWorkMessage::Processergs2c_update_exp_coin_map>(
        [](ProtoNetWorkMessage::gs2c_update_exp_coin_map& m) {
            m.set_type(3);
            m.set_value(1);
        });
    EXPECT_EQ(Get<ExorciseDemonsActivityData>(eActivityType::ExorciseDemons)->number(), 4);
    ASSERT_TRUE(Get<BraveTrialsActivityData>(eActivityType::BraveTrials));
    EXPECT_EQ(Get<BraveTrialsActivityData>(eActivityType::BraveTrials)->number(), 9);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(updated, 0);
    EXPECT_EQ(trialsOpened, 0);
    EXPECT_EQ(trialsUpdated, 1);
}

TEST_F(MapActivityTest, MapAward_DailyKindOnly_EvenWithoutItems) {
    int& open = Count<DailyActivityDataBase*>(UIEventEnum::ActivityAwardOpen);
    int& update = Count<DailyActivityDataBase*>(UIEventEnum::ActivityAwardUpdate);
    // Id 39 is loaded with type 3, 11 without it, and 404 is not in the table at all, so only the
    // first gets through.
    Run<NetWorkMessage::Processergs2c_activity_map_award>(
        [](ProtoNetWorkMessage::gs2c_activity_map_award& m) { m.set_activity_id(39); });
    EXPECT_EQ(open, 1) << "no items still raises";
    Run<NetWorkMessage::Processergs2c_activity_map_award_update>(
        [](ProtoNetWorkMessage::gs2c_activity_map_award_update& m) { m.set_activity_id(11); });
    Run<NetWorkMessage::Processergs2c_activity_map_award_update>(
        [](ProtoNetWorkMessage::gs2c_activity_map_award_update& m) { m.set_activity_id(404); });
    EXPECT_EQ(update, 0) << "not of the daily kind, or not registered";
}

TEST_F(MapActivityTest, Contest_ScoreAndName) {
    int& open = Count<KungFuActivityData*>(UIEventEnum::KungFuOpen);
    Run<NetWorkMessage::Processergs2c_contest_field_info>(
        [](ProtoNetWorkMessage::gs2c_contest_field_info& m) {
            m.set_kill_score(12);
            m.set_kill_num(3);
            m.set_kill_rank(0);
        });
    // The name message stores the name but must not announce the contest again: both messages
    // together raise KungFuOpen once.
    Run<NetWorkMessage::Processergs2c_contest_killed_name>(
        [](ProtoNetWorkMessage::gs2c_contest_killed_name& m) { m.set_kill_name("Rook"); });
    auto* kungFu = Get<KungFuActivityData>(eActivityType::KungFu);
    EXPECT_EQ(kungFu->m_score, 12);
    EXPECT_EQ(kungFu->m_killNumber, 3);
    EXPECT_EQ(kungFu->name, "Rook");
    EXPECT_EQ(open, 1);
}

TEST_F(MapActivityTest, Countdowns_MinutesColonSecondsUnpadded) {
    EXPECT_EQ(MinuteSecondText(65), "1:5");
    EXPECT_EQ(MinuteSecondText(125), "2:5");
    EXPECT_EQ(MinuteSecondText(0), "0:0");
    Text(1010994, "none");
    KungFu* panel = Panel<KungFu>();
    world.Step(1);
    panel->TargetStart();
    auto* kungFu = Get<KungFuActivityData>(eActivityType::KungFu);
    // 125 seconds are 2 minutes and 5 seconds, so the label reads "2:5" once the panel is active
    // and a frame has run.
    kungFu->m_endTime = Seconds(125);
    UIEM::instance().OnEvent(UIEventEnum::KungFuOpen, kungFu);
    panel->sceneObject()->set_active(true);
    world.Step(1);
    EXPECT_EQ(panel->m_countdown->text(), "2:5");
    // 200 seconds on, the end lies 75 seconds back; the remaining time is held at 0 and does not
    // turn negative.
    PinServer(kNow + 200'000);
    world.Step(1);
    EXPECT_EQ(panel->m_countdown->text(), "0:0") << "stops at 0";
}

TEST_F(MapActivityTest, FamTreasure_OtherActivityClearsThePanel) {
    FamTreasure* panel = Panel<FamTreasure>();
    world.Step(1);
    panel->TargetStart();
    auto* treasure = Get<FamTreasureActivityData>(eActivityType::FamTreasure);
    panel->FamTreasureUpdate(treasure);
    EXPECT_EQ(panel->m_data, treasure);
    // The panel accepts a base pointer and checks what it is given: an activity of another type
    // drops the one it held.
    panel->FamTreasureUpdate(Get<KungFuActivityData>(eActivityType::KungFu));
    EXPECT_EQ(panel->m_data, nullptr);
}

TEST_F(MapActivityTest, Feast_TickEstimateAndQuitAtZero) {
    Feast* panel = Panel<Feast>();
    world.Step(1);
    panel->TargetStart();
    auto* feast = Get<FeastActivityData>(eActivityType::Feast);
    feast->m_endTime = Seconds(65);
    Player().m_info.m_level = 1;
    panel->FeastOpen(feast);
    // Each call adds an estimate to the activity's own totals, so the results pile up: 999
    // experience after the first call, then 999 + 120000 after the second at level 60 with
    // multiplier 2.
    panel->SetLabelRef();
    EXPECT_EQ(feast->exp(), 999);
    EXPECT_EQ(feast->gold(), 9);
    feast->set_DoubleTimes(2);
    Player().m_info.m_level = 60;
    panel->SetLabelRef();
    EXPECT_EQ(feast->exp(), 999 + 120000);
    panel->SetCount();
    EXPECT_EQ(panel->m_countdown->text(), "1:5");
    int& quit = Count<>(UIEventEnum::FeastQuit);
    // An end equal to the current time already counts as over. The two calls below raise FeastQuit
    // twice between them, so its listeners must cope with repeats.
    feast->m_endTime = Seconds(0);
    panel->SetCount();
    panel->SetLabelRef();
    EXPECT_EQ(quit, 2);
    EXPECT_EQ(panel->time, 0);
    EXPECT_EQ(feast->exp(), 999 + 120000) << "no estimate after the end";
}

TEST_F(MapActivityTest, FeastMultipliers_LaterEntryReplaces) {
    // The result is keyed by multiplier, so the second entry for 2 overwrites 100 with 150. An
    // entry without a comma, like "5", is skipped and yields an empty map.
    const auto times = UIFeastRewardChooseWnd::ReadTimes("2,100;3,200;2,150");
    EXPECT_EQ(times, (std::map<std::int32_t, std::int32_t>{{2, 150}, {3, 200}}));
    EXPECT_TRUE(UIFeastRewardChooseWnd::ReadTimes("5").empty());
}

TEST_F(MapActivityTest, UsualStart_PastOpensAtOnce_SecondWillOpenReplacesTimer) {
    auto* siege = Get<FeastActivityData>(eActivityType::Feast);
    // WillOpen takes seconds as 32-bit values; kNow / 1000 is about 1.8 billion and still fits.
    siege->WillOpen(static_cast<std::int32_t>(Seconds(-100)), static_cast<std::int32_t>(Seconds(-10)));
    EXPECT_EQ(siege->state, eActivityStateType::Close) << "a start and an end already past: over";
    siege->WillOpen(static_cast<std::int32_t>(Seconds(-100)), static_cast<std::int32_t>(Seconds(100)));
    EXPECT_EQ(siege->state, eActivityStateType::Open) << "a start past and an end to come";
    siege->Close();
    // Steps one second at a time and runs the timers by hand after each. The pinned server clock
    // does not move with it, so the test advances both.
    const auto seconds = [this](int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, 1.0f);
            TimeTaskManager::instance().Update();
        }
    };
    // Pushed at entry, before the server's clock is heard, by a server an hour ahead: its times
    // are not read against the device's clock (they would start an hour away), but once the
    // server's clock is heard.
    WinMain::PinServerTime(std::nullopt);
    // Lifting the pin is not enough: the reset also forgets the server time heard so far, which
    // puts the manager back in its state at entry.
    WinMain::ResetServerTime();
    const auto ahead = static_cast<std::int32_t>(WinMain::ServerTime() / 1000) + 3600;
    siege->WillOpen(ahead - 100, ahead + 100);
    EXPECT_EQ(siege->state, eActivityStateType::Close) << "opened by the device's clock";
    // Puts the clock in the middle of the window, 100 seconds after its start and 100 before its
    // end. The product is formed in 64 bits because it would overflow 32.
    WinMain::set_ServerTime(std::int64_t{ahead} * 1000);
    seconds(1);
    EXPECT_EQ(siege->state, eActivityStateType::Open) << "still shut once the server's clock is heard";
    siege->Close();
    PinServer(kNow);
    // Two starts are announced, 5 and 20 seconds away. At 6 seconds the first would have fired,
    // yet the activity must stay closed; it opens once 21 seconds have passed.
    siege->WillOpen(static_cast<std::int32_t>(Seconds(5)), static_cast<std::int32_t>(Seconds(100)));
    siege->WillOpen(static_cast<std::int32_t>(Seconds(20)), static_cast<std::int32_t>(Seconds(100)));
    EXPECT_EQ(AM().m_notice, siege);
    PinServer(kNow + 6'000);
    seconds(7);
    EXPECT_EQ(siege->state, eActivityStateType::Close) << "the first timer was replaced";
    PinServer(kNow + 21'000);
    seconds(15);
    EXPECT_EQ(siege->state, eActivityStateType::Open);
}

// The open time pushed again (world variant 10) while the four map panels show their activities:
// each panel still reads the registry's own object, and nothing it holds was freed (the sanitizer
// build turns a freed one into a failure here).
TEST_F(MapActivityTest, RepeatedOpenTime_WhileTheMapPanelsShow_TheyKeepLiveActivities) {
    Text(1010994, "none");
    Feast* feast = Panel<Feast>();
    KungFu* kungFu = Panel<KungFu>();
    ExorciseDemons* demons = Panel<ExorciseDemons>();
    FamTreasure* treasure = Panel<FamTreasure>();
    world.Step(1);
    for (TargetBase* panel : std::initializer_list<TargetBase*>{feast, kungFu, demons, treasure})
        panel->TargetStart();
    auto* feastData = Get<FeastActivityData>(eActivityType::Feast);
    auto* kungFuData = Get<KungFuActivityData>(eActivityType::KungFu);
    auto* demonsData = Get<ExorciseDemonsActivityData>(eActivityType::ExorciseDemons);
    auto* treasureData = Get<FamTreasureActivityData>(eActivityType::FamTreasure);
    ASSERT_TRUE(feastData && kungFuData && demonsData && treasureData);
    // One shared end time, 125 seconds ahead, keeps all four countdowns running through the
    // pushes.
    for (DailyActivityDataBase* data :
         std::initializer_list<DailyActivityDataBase*>{feastData, kungFuData, demonsData, treasureData})
        data->m_endTime = Seconds(125);
    feast->FeastOpen(feastData);
    kungFu->KungFuOpen(kungFuData);
    demons->ExorciseDemonsUpdate(demonsData);
    treasure->FamTreasureUpdate(treasureData);
    for (TargetBase* panel : std::initializer_list<TargetBase*>{feast, kungFu, demons, treasure})
        panel->sceneObject()->set_active(true);
    world.Step(2);
    ProtoNetWorkMessage::gs2c_variant_data_set push;
    push.set_variant_type(VariantFanOut::kWorld);
    auto* openTime = push.add_variant_list();
    openTime->set_index(10);
    // The same value the fixture set as open time, so this is a repeat and not a change.
    openTime->set_value(1);
    // Two rounds cover a push on top of a push. The refresh calls after the frames make the panels
    // read their activity again, so a stale pointer would be used here.
    for (int round = 0; round < 2; ++round) {
        VariantFanOut::Dispatch(push);
        world.Step(3);
        feast->SetCount();
        feast->SetLabelRef();
        kungFu->UpdateInfo();
        demons->UpdateInfo();
        treasure->UpdateInfo();
    }
    // Looks the activities up afresh instead of using the pointers from above, so the check also
    // holds the panels to the registry's current objects.
    EXPECT_EQ(feast->m_data, Get<FeastActivityData>(eActivityType::Feast));
    EXPECT_EQ(kungFu->m_data, Get<KungFuActivityData>(eActivityType::KungFu));
    EXPECT_EQ(demons->m_data, Get<ExorciseDemonsActivityData>(eActivityType::ExorciseDemons));
    EXPECT_EQ(treasure->m_data, Get<FamTreasureActivityData>(eActivityType::FamTreasure));
    EXPECT_EQ(kungFu->m_countdown->text(), "2:5");
}

}  // namespace
