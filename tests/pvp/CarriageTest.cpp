/*
 * Checks the escort feature from its replies to its window. Replies go through the processers into
 * the CarriageManager singleton, which keeps the escort's state, routes the player through
 * AutoRealize and reports by events, popups and hints. The Carriage window takes costs, prizes and
 * the daily limit from the config tables and the double hours from the server clock, which the
 * window test pins. SetUp therefore fills every table with small rows whose numbers can be
 * recognised in the expected texts.
 */
#include <gtest/gtest.h>

#include "PvpTestSupport.h"
#include "app/WinMain.h"
#include "config/ActivityDefManager.h"
#include "config/tables/Activities.h"
#include "config/tables/PaymentShops.h"
#include "helpers/GameHelpers.h"
#include "items/model/Prop.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "protocol/block_26xxx.pb.h"
#include "pvp/CarriageManager.h"
#include "pvp/CarriageProcessers.h"
#include "pvp/UICarriage.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/widgets/UICommonHint.h"
#include "ui/widgets/UIPopup.h"
#include "world/auto/AutoRealize.h"
#include "world/player/PlayerData.h"

namespace {

using namespace NetWorkMessage;
namespace P = ProtoNetWorkMessage;
constexpr int kRequest = static_cast<int>(P::GameCode::cmd_c2gs_req_yabiao);
constexpr int kInfo = static_cast<int>(P::GameCode::cmd_c2gs_yabiaoinfo);

class CarriageTest : public HudTest {
protected:
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UICarriage", "UI/UICarriage"}, {"UICommonHint", "UI/UICommonHint"}};
    }
    void SetUp() override {
        HudTest::SetUp();
        MakePlayer(40);
        CommonHint::ResetShared();
        // Row 1 holds the 2 escorts a day that everyone has. Row 6 holds the end NPC's id 2001 and
        // the points as "x,z" pairs, so point 1 is x 30.5 and z 40.
        TableWriter w;
        ConstDefineDef times;
        times.m_id = 1;
        times.m_value_int = 2;
        times.SavePublicData(w);
        ConstDefineDef points;
        points.m_id = 6;
        points.m_value_int = 2001;
        points.m_value_string = "10,20;30.5,40";
        points.SavePublicData(w);
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
        // VIP level 0 adds one escort to the 2 of the constants, which makes the 3 seen in "2/3"
        // and in the offer after a prize.
        VipDef vip;
        vip.m_money = 1;
        vip.m_viplevel = 0;
        vip.m_convoy = 1;
        TableWriter v;
        vip.SavePublicData(v);
        VipDefManagerInstance::instance().LoadBytes(v.Take());
        TableWriter r;
        // Each row's numbers carry its id: row 2 costs "1,200" and gives
        // "80000001,2;80000002,2;80000003,2". Rows 1 and 4 have five prizes and rows 2 and 3 have
        // three, so the number of icons tells which row was used.
        for (int id = 1; id <= 4; ++id) {
            Convoy_rewardDef row;
            row.m_id = id;
            row.m_needItem = "1," + std::to_string(100 * id);
            std::string prizes;
            for (int i = 0; i < (id == 1 || id == 4 ? 5 : 3); ++i)
                prizes += (i ? ";" : "") + std::to_string(80000001 + i) + "," + std::to_string(id);
            row.m_reward = prizes;
            row.SavePublicData(r);
        }
        Convoy_rewardDefManagerInstance::instance().LoadBytes(r.Take());
        ActivityDef escort;
        escort.m_iD = 50;
        escort.m_time = 555;
        escort.m_times = "12,0,13,30;20,0,21,0";
        TableWriter a;
        escort.SavePublicData(a);
        ActivityDefManagerInstance::instance().LoadBytes(a.Take());
        Text(555, "double hours");
        Text(301900021, "queue {0}");
        Text(301900022, "gone");
        Text(301900024, "again {0}");
        // Popups and state changes are collected in order, so the tests can compare whole
        // sequences and notice an extra or missing one.
        UIEM::instance().AddEvent<UIPopup::Popup>(
            UIEventEnum::NewPopup, this, nullptr,
            [this](const UIPopup::Popup& p) { popups.push_back(p.content); });
        UIEM::instance().AddEvent<eCarriageState>(UIEventEnum::CarriageButtonStateChange, this, nullptr,
                                                  [this](eCarriageState s) { states.push_back(s); });
    }
    // The pinned clock is static, so it is released here; otherwise the next test would run at
    // this one's time.
    void TearDown() override {
        WinMain::PinServerTime(std::nullopt);
        HudTest::TearDown();
    }
    // Builds an info reply. Without an escort the carriage id is 0, otherwise 900; the position
    // 12, -34 is expected back as x and z without scaling.
    static P::gs2c_yabiaoinfo_ret Info(int finished, int state, int carstate) {
        P::gs2c_yabiaoinfo_ret m;
        m.set_finishnum(finished);
        m.set_state(state);
        m.set_carstate(carstate);
        m.set_carid(state ? 900 : 0);
        m.set_posx(12);
        m.set_posy(-34);
        return m;
    }
    void Reply(int result, int waitnum = 0) {
        P::gs2c_req_yabiao_ret m;
        m.set_result(result);
        m.set_waitnum(waitnum);
        Deliver<Processergs2c_req_yabiao_ret>(m);
    }
    Carriage* Window() {
        ui().OpenUI<UICarriage>();
        Frames(6);
        UICarriage* w = ui().GetUI<UICarriage>();
        return w ? w->sceneObject()->GetComponentInChildren<Carriage>(true) : nullptr;
    }
    std::vector<std::string> popups;
    std::vector<eCarriageState> states;
};

// The info reply: the escorts done, the own carriage at its unscaled position and height 5; a
// running escort routes the player again (follow the carriage, or walk to the end NPC and announce
// the end); no escort sets None and routes nothing; every reply announces the state and the task.
TEST_F(CarriageTest, InfoRouting) {
    CarriageManager& carriage = CarriageManager::instance();
    std::vector<std::int32_t> tasks;
    UITBE::instance().AddEvent<std::int32_t>(TaskBroadcast::TaskListChange, this, nullptr,
                                             [&tasks](std::int32_t id) { tasks.push_back(id); });
    std::vector<std::int32_t> called;
    carriage.RequestCarriageInfo([&called](std::int32_t n) { called.push_back(n); });
    EXPECT_EQ(Sent(kInfo), 1);
    AutoRealize& autoPlay = AutoRealize::instance();
    // Cleared so that a route started by the reply without an escort would show up as a changed
    // id.
    autoPlay.m_useId = 0;
    Deliver<Processergs2c_yabiaoinfo_ret>(Info(1, 0, 0));
    EXPECT_EQ(carriage.m_CarriageState, eCarriageState::None);
    EXPECT_EQ(autoPlay.m_useId, 0);
    EXPECT_EQ(carriage.FindMyCarriagePos(), Engine::Vector3(12, 5, -34));

    Deliver<Processergs2c_yabiaoinfo_ret>(Info(2, 1, 1));
    EXPECT_EQ(carriage.m_CarriageState, eCarriageState::EscortCarriage);
    EXPECT_TRUE(autoPlay.AutoMoveToCarriageState());
    EXPECT_EQ(carriage.mCarriageId(), 900);

    Text(301900029, "arrived");
    // State 2 with carstate 3 comes out as a senior escort that has reached its end, so the target
    // is now the NPC and no longer the carriage.
    Deliver<Processergs2c_yabiaoinfo_ret>(Info(2, 2, 3));
    EXPECT_EQ(carriage.chooseCarriageType, yabiao_Type::yabiao_Senior);
    EXPECT_EQ(carriage.m_CarriageState, eCarriageState::End);
    // The walk to the end point (world x and z as they stand, at height 5) on the escort map.
    EXPECT_EQ(autoPlay.m_useType, eShoesUseType::NPC);
    ASSERT_TRUE(autoPlay.Target().has_value());
    EXPECT_EQ(autoPlay.Target()->targetUUID, 2001);
    EXPECT_EQ(autoPlay.Target()->targetPos, Engine::Vector3(30.5f, 5, 40));
    EXPECT_EQ(popups, (std::vector<std::string>{"arrived"}));
    EXPECT_EQ(states, (std::vector<eCarriageState>{eCarriageState::None, eCarriageState::EscortCarriage,
                                                   eCarriageState::End}));
    EXPECT_EQ(tasks, (std::vector<std::int32_t>(3, CarriageManager::kEscortTaskId)));
    EXPECT_EQ(called, (std::vector<std::int32_t>{1, 2, 2})) << "the callback stays for every reply";
    EXPECT_EQ(CarriageManager::EscortPoint(1), Engine::Vector3(30.5f, 5, 40));
    // The handler writes to the local list by reference, so it has to be removed before the
    // function returns and the list is gone.
    UITBE::instance().RemoveEvent<std::int32_t>(TaskBroadcast::TaskListChange, this, nullptr);
}

// The escort request's reply: the texts of the refusals; an accepted request in a queue counts it
// down every 2 s, one text a step, and a new one replaces a running countdown.
TEST_F(CarriageTest, QueueAndRefusals) {
    // Result 2 is the only one here whose text depends on the chosen carriage, and for the double
    // kind it gives no hint at all. Both -1 and the unlisted 9 end at 301900015.
    const struct {
        int result;
        yabiao_Type chosen;
        const char* text;
    } refusals[] = {
        {1, yabiao_Type::yabiao_Normal, "301900011"}, {2, yabiao_Type::yabiao_Normal, "70158"},
        {2, yabiao_Type::yabiao_Senior, "70159"},     {2, yabiao_Type::yabiao_double_Normal, nullptr},
        {3, yabiao_Type::yabiao_Normal, "301900018"}, {4, yabiao_Type::yabiao_Normal, "301900013"},
        {5, yabiao_Type::yabiao_Normal, "301900014"}, {-1, yabiao_Type::yabiao_Normal, "301900015"},
        {9, yabiao_Type::yabiao_Normal, "301900015"}};
    for (const auto& r : refusals) {
        // Gives each id its own number as text, so the hint that appears names the id that was
        // used.
        if (r.text)
            Text(std::stoi(r.text), r.text);
        hints.clear();
        CarriageManager::instance().chooseCarriageType = r.chosen;
        Reply(r.result);
        EXPECT_EQ(hints, r.text ? std::vector<std::string>{r.text} : std::vector<std::string>{}) << r.result;
    }
    hints.clear();
    // Nobody is waiting, so the final text comes at once and no countdown task is left behind.
    Reply(0, 0);
    EXPECT_EQ(hints, (std::vector<std::string>{"gone"}));
    EXPECT_EQ(CarriageManager::instance().m_Task, nullptr);
    hints.clear();
    // Three seconds leave time for one text, "queue 5". The second reply then takes over, so
    // "queue 4" never appears, and nine seconds are enough for the four steps 3, 2, 1 and "gone".
    // The task pointer is null again once the countdown ends.
    Reply(0, 5);
    Frames(3, 1.0f);
    Reply(0, 3);
    Frames(9, 1.0f);
    EXPECT_EQ(hints, (std::vector<std::string>{"queue 5", "queue 3", "queue 2", "queue 1", "gone"}));
    EXPECT_EQ(CarriageManager::instance().m_Task, nullptr);
}

// The double hours: both windows' ends included; one window never counts.
TEST(CarriageHoursTest, DoubleHours) {
    // The last two rows have a first window of only three numbers. It is passed over at 12:30, yet
    // the well-formed second window still counts at 21:00.
    const struct {
        const char* times;
        int hour, minute;
        bool on;
    } cases[] = {{"12,0,13,30;20,0,21,0", 12, 0, true},   {"12,0,13,30;20,0,21,0", 13, 30, true},
                 {"12,0,13,30;20,0,21,0", 13, 31, false}, {"12,0,13,30;20,0,21,0", 11, 59, false},
                 {"12,0,13,30;20,0,21,0", 20, 30, true},  {"12,0,13,30", 12, 30, false},
                 {"12,0,13;20,0,21,0", 12, 30, false},    {"12,0,13;20,0,21,0", 21, 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(Carriage::InDoubleHours(c.times, c.hour, c.minute), c.on)
            << c.times << " " << c.hour << ":" << c.minute;
}

// The window: costs by kind, the double-hour prize rows, the escorts left, the command's choice and
// the start button asking first outside the double hours.
TEST_F(CarriageTest, Window) {
    // Between the two costs: 100 can be paid and is shown in white, 200 cannot and is shown in
    // red.
    GameHelpers::playerData().m_bindCoin = 150;
    const std::int64_t noon = GameHelpers::ConvertDateTimeInt(DateTime::FromParts(2026, 3, 2, 12, 0));
    // The conversion yields seconds and the pin takes milliseconds. It has to happen before the
    // window opens, because opening works out the double hours and the prize rows.
    WinMain::PinServerTime(noon * 1000);
    Carriage* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Carriage::isOpenDobule);
    EXPECT_EQ(window->m_CarriageProp1.size(), 3u) << "row 3 in double hours";
    EXPECT_EQ(window->m_CarriageProp2.size(), 5u) << "row 4 in double hours";
    // In double hours the prizes come from rows 3 and 4, but the costs are still those of rows 1
    // and 2; rows 3 and 4 would have given 300 and 400.
    EXPECT_EQ(window->mNumLab1->text(), "[ffffff]100");
    EXPECT_EQ(window->mNumLab2->text(), "[ff0000]200");
    // The argument is the number of escorts done, and the label shows what is left of 2 + 1 = 3:
    // one done gives 2/3 in green, three done give 0/3 in red.
    window->SetTimes(1);
    EXPECT_EQ(window->mLeftCount->text(), "[00ff00]2/3");
    window->SetTimes(3);
    EXPECT_EQ(window->mLeftCount->text(), "[ff0000]0/3");
    sent->Clear();
    window->EscortCarriage();
    EXPECT_EQ(Sent(kRequest), 1) << "in double hours at once";

    // The command counts from 0, so "1" moves the selection mark to the second carriage and the
    // cost label to its 200.
    ui().GetUI<UICarriage>()->SetCommand("1");
    EXPECT_EQ(window->mSelect->transform()->parent(), window->mCarriage2->transform());
    EXPECT_EQ(window->m_number->text(), "[ff0000]200" + GameHelpers::GetNameWithCurrencyType(1));

    // 91 minutes after noon is 13:31, one minute past the first window. The event makes the window
    // that is already open work out its hours and prizes again.
    WinMain::PinServerTime((noon + 91 * 60) * 1000);
    UIEM::instance().OnEvent(UIEventEnum::OpenCarriage);
    EXPECT_FALSE(Carriage::isOpenDobule);
    EXPECT_EQ(window->m_CarriageProp1.size(), 5u) << "row 1 grows the icons";
    // Counts icons that hold a prop, since the list's size alone no longer tells: it keeps the
    // five icons made for row 4 while row 2 fills three.
    std::size_t filled = 0;
    for (const auto& p : window->m_CarriageProp2)
        filled += p.Get() && p.Get()->prop().has_value();
    EXPECT_EQ(window->m_CarriageProp2.size(), 5u);
    EXPECT_EQ(filled, 3u) << "row 2's three prizes; the other two icons cleared";
    sent->Clear();
    window->EscortCarriage();
    EXPECT_EQ(Sent(kRequest), 0);
    // The question gets its text only now, so the second press can be recognised by "ask"; the
    // frames give the hint window time to appear.
    Text(1011581, "ask");
    window->EscortCarriage();
    Frames(4);
    EXPECT_EQ(CommonHint::g_text, "ask");
}

// After a prize reply the offer to escort again shows only with escorts left.
TEST_F(CarriageTest, OfferAfterThePrize) {
    CarriageManager& carriage = CarriageManager::instance();
    // The limit is again 2 + 1 = 3. Two escorts done leave one, hence "again 1"; three leave none
    // and the text must not appear.
    const struct {
        int done;
        bool offer;
    } cases[] = {{2, true}, {3, false}};
    for (const auto& c : cases) {
        CommonHint::ResetShared();
        carriage.TodayEscortCarriageTimes = c.done;
        P::gs2c_req_yabiao_prize_ret m;
        m.set_result(1);
        Deliver<Processergs2c_req_yabiao_prize_ret>(m);
        Frames(4);
        EXPECT_EQ(CommonHint::g_text == "again 1", c.offer) << c.done;
    }
    // A reply with no result set, sent while the escort is at its end, brings the state back to
    // None.
    P::gs2c_req_yabiao_prize_ret done;
    carriage.m_CarriageState = eCarriageState::End;
    Deliver<Processergs2c_req_yabiao_prize_ret>(done);
    EXPECT_EQ(carriage.m_CarriageState, eCarriageState::None);
}

}  // namespace
