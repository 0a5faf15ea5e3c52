/*
 * Drives the top right corner of the main view through its handlers and UI events and checks which
 * entries, dots, texts and windows result. Most of its inputs are global: feature switches, the
 * server clock, config rows and manager singletons. A test sets the inputs that matter at
 * creation, opens the view, then raises an event or steps frames so that the corner's periodic
 * work runs. Frames last a thirtieth of a second, while the server clock stays where a test pins
 * it, so elapsed frames and server time are controlled separately.
 */
#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "activity/hub/UIRewardActivity.h"
#include "activity/lottery/UIPray.h"
#include "app/WinMain.h"
#include "boss/WorldBossManager.h"
#include "config/TableWriter.h"
#include "config/tables/Bosses.h"
#include "config/tables/GlobalTunables.h"
#include "core/GameGlobalData.h"
#include "core/SystemControlManager.h"
#include "helpers/GameHelpers.h"
#include "pay/DailyPayData.h"
#include "pay/UIFirstPay.h"
#include "pay/VIPHelper.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "social/SMSManager.h"
#include "ui/hud/MarqueeData.h"
#include "ui/hud/TopRightButtons.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/effects/EffectManager.h"

namespace {

using RedDot::ZRedDotEnum;
using RedDot::ZRedDotMgr;

// Opening the view is left to each test, because switches, texts and the clock may have to be in
// place before the corner is created.
class TopRightButtonsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The switches are static, so they are reset before the view can read them, and again on
        // the way out.
        SystemControlManager::ResetSwitches();
        MakePlayer();
    }
    void TearDown() override {
        SystemControlManager::ResetSwitches();
        // Releases the pinned clock; like the switches and the daily turn flag it outlives the
        // fixture and would leak into the next test.
        WinMain::PinServerTime(std::nullopt);
        DailyPayData::MyTurn = false;
        HudTest::TearDown();
    }
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"ui_zhandoudaojishi", "Effect/ui_zhandoudaojishi"},
                {"ui_lczb", "Effect/ui_lczb"},
                {"ui_sbkz", "Effect/ui_sbkz"}};
    }
    void Open() {
        view = OpenMain();
        // A failed assertion here leaves this helper but not the calling test, which would go on
        // with a null corner.
        ASSERT_TRUE(view->m_topRightButtons);
        corner = view->m_topRightButtons.Get();
    }
    // Compares the object's own flag, not its visibility: an entry under a folded grid still
    // counts as active.
    static void Active(const Engine::Ref<Engine::SceneObject>& o, bool expected, const char* what) {
        ASSERT_TRUE(o) << what;
        EXPECT_EQ(o->active(), expected) << what;
    }
    // Loads constant rows given as pairs of id and raw list text, through the same byte format the
    // manager reads.
    static void ConstRows(const std::vector<std::pair<int, std::string>>& rows) {
        TableWriter w;
        for (const auto& [id, list] : rows) {
            ConstDefineDef row;
            row.m_id = id;
            row.m_value_list = list;
            row.SavePublicData(w);
        }
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Takes milliseconds since the epoch; tests that compute in seconds have to multiply by 1000.
    static void PinServer(std::int64_t ms) { WinMain::PinServerTime(ms); }
    // The x scale of the back panel shows how far the fold has got: 1 is expanded, 0 is collapsed.
    float BackScale() const { return corner->m_back->transform()->localScale().x; }

    UIMain* view = nullptr;
    TopRightButtons* corner = nullptr;
};

TEST_F(TopRightButtonsTest, CollapseAndExpand_FollowTheHeadPanelAndObjectivePanels) {
    Open();
    // m_is is true while the corner is collapsed, so the view starts expanded.
    EXPECT_FALSE(corner->m_is);
    // Before any tap there is no toggle to go back to.
    corner->RightOpenHandler();
    EXPECT_FALSE(corner->m_is);
    UIEM::instance().OnEvent(UIEventEnum::TopRightButtonHideOrShowHandler, false);
    EXPECT_TRUE(corner->m_is);
    // 0 marks a fold under way; -1 below marks a finished collapse. The flag m_is changes at once,
    // while the grid is switched off after the tween.
    EXPECT_EQ(corner->m_tweenState, 0);
    Frames(12);
    EXPECT_NEAR(BackScale(), 0, 1e-4);
    EXPECT_FALSE(corner->m_grid->sceneObject()->active());
    EXPECT_EQ(corner->m_tweenState, -1);
    // Hidden while collapsed: nothing more.
    UIEM::instance().OnEvent(UIEventEnum::TopRightButtonHideOrShowHandler, false);
    EXPECT_TRUE(corner->m_is);

    UIEM::instance().OnEvent(UIEventEnum::ArenaTopRightTimeOut, false, false);
    EXPECT_TRUE(corner->m_is);
    // The arena event starts the fold again, moving the state from -1 back to 0, although the
    // corner was already collapsed. The hide event just before left the toggle alone.
    EXPECT_EQ(corner->m_tweenState, 0);
    UIEM::instance().OnEvent(UIEventEnum::ArenaTopRightTimeOut, true, false);
    EXPECT_FALSE(corner->m_is);
    Frames(12);
    EXPECT_NEAR(BackScale(), 1, 1e-4);
    EXPECT_TRUE(corner->m_grid->sceneObject()->active());
}

TEST_F(TopRightButtonsTest, GlowOnlyWhileCollapsedWithALitDot) {
    Open();
    Engine::SceneObject* dot = Engine::SceneObject::Create("Dot");
    // Replaces the corner's own reminders with a single dot, so no other dot can decide the glow.
    corner->m_remindList = {dot};
    corner->TagBtnClick();
    EXPECT_TRUE(corner->m_is);
    EXPECT_TRUE(corner->m_breath->active());
    dot->set_active(false);
    // The test changed the dot behind the corner's back, so it asks for the glow to be worked out
    // again.
    corner->SetBreath();
    EXPECT_FALSE(corner->m_breath->active());
    // The dot is lit again before expanding, which proves that the glow goes out because of the
    // expansion and not for want of a dot.
    dot->set_active(true);
    corner->TagBtnClick();
    EXPECT_FALSE(corner->m_is);
    EXPECT_FALSE(corner->m_breath->active());
    // The guide pointing into the corner opens it; the remembered toggle answers the guide too.
    corner->TagBtnClick();
    UIEM::instance().OnEvent(UIEventEnum::TopRightOpen);
    EXPECT_FALSE(corner->m_is);
}

TEST_F(TopRightButtonsTest, CalculateTrail) {
    Open();
    // With no interpolation steps the trail has to stay empty instead of dividing the distance by
    // zero.
    corner->interPol = 0;
    corner->CalculateTrail({0, 0, 0}, {10, 0, 0});
    EXPECT_TRUE(corner->trailPos.empty());
    corner->interPol = 20;
    corner->CalculateTrail({0, 0, 0}, {10, 0, 0});
    ASSERT_EQ(corner->trailPos.size(), 20u);
    // 20 points over a distance of 10 lie 0.5 apart, so point 1 is at x = 0.5. The sideways offset
    // differs from point to point: 0.4 at point 0 and 0.2 at point 1.
    EXPECT_FLOAT_EQ(corner->trailPos[1].x, 0.5f);
    EXPECT_FLOAT_EQ(corner->trailPos[0].y, 0.4f);
    EXPECT_FLOAT_EQ(corner->trailPos[1].y, 0.2f);
}

TEST_F(TopRightButtonsTest, SwitchedOffEntries_HiddenAtCreation_ATapSaysSoAndOpensNothing) {
    Text(70426, "off");
    for (bool* s : {&SystemControlManager::FuLiDaTing, &SystemControlManager::QiFu,
                    &SystemControlManager::ShouChong, &SystemControlManager::MeiRiChongZhi,
                    &SystemControlManager::PaiHangBang, &SystemControlManager::KaiFuTeHui})
        *s = false;
    // The switches are already off here, since this test is about entries hidden at creation.
    Open();
    Active(corner->m_rewaBtn, false, "reward");
    Active(corner->m_prayBtn, false, "pray");
    Active(corner->m_firstPay, false, "first pay");
    Active(corner->m_DailyPay, false, "daily pay");
    Active(corner->m_ObjRank, false, "rank");
    Active(corner->m_salebag, false, "open-server");
    Active(corner->m_downBtn, false, "download");
    // The control: an entry that stays visible shows that the corner was not simply hidden as a
    // whole.
    Active(corner->m_ObjFriend, true, "friends");

    hints.clear();
    // The handlers are called directly because a hidden button cannot be tapped; each has to check
    // its switch itself. Four calls must give exactly four hints.
    corner->JLBtnCallBack();
    corner->PrayBtnOnClick();
    corner->SCOnClick();
    corner->DailyPayOnClick();
    EXPECT_EQ(hints, std::vector<std::string>(4, "off"));
    EXPECT_EQ(ui().GetUI<UIRewardActivity>(), nullptr);
    EXPECT_EQ(ui().GetUI<UIPray>(), nullptr);
    EXPECT_EQ(ui().GetUI<UIFirstPay>(), nullptr);
    EXPECT_EQ(Sent(21018), 0);

    // Switched on, the same taps open their windows.
    SystemControlManager::ResetSwitches();
    corner->JLBtnCallBack();
    corner->PrayBtnOnClick();
    EXPECT_NE(ui().GetUI<UIRewardActivity>(), nullptr);
    EXPECT_NE(ui().GetUI<UIPray>(), nullptr);
}

TEST_F(TopRightButtonsTest, RedDots_HeldByTheCorner_EveryKeyGoesWithIt) {
    // The same list is checked after creation, after destruction and after reopening, so a key
    // registered by the corner but not released shows up here.
    const ZRedDotEnum keys[] = {ZRedDotEnum::EliteChallenge,
                                ZRedDotEnum::ShaBaKe,
                                ZRedDotEnum::AllPlayActivity,
                                ZRedDotEnum::OpenServerActivityReminder,
                                ZRedDotEnum::OpenServerBiPinReminder,
                                ZRedDotEnum::RewardActivityReminder,
                                ZRedDotEnum::WorldBoss,
                                ZRedDotEnum::MainMail,
                                ZRedDotEnum::GodDragon,
                                ZRedDotEnum::TimeLimitActivity};
    Open();
    for (ZRedDotEnum key : keys)
        EXPECT_NE(ZRedDotMgr::instance().GetRedDot(key), nullptr) << static_cast<int>(key);
    // A lit mail dot reaches the corner's dot object.
    corner->m_mailReminder->set_active(false);
    ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::MainMail, true);
    EXPECT_TRUE(corner->m_mailReminder->active());

    Engine::Destroy(view->sceneObject());
    // Lets the destruction take effect before the registry is checked.
    Frames(2);
    // The five keys that once stayed behind with callbacks into the destroyed corner go too.
    for (ZRedDotEnum key : keys)
        EXPECT_EQ(ZRedDotMgr::instance().GetRedDot(key), nullptr) << static_cast<int>(key);
    // Updating a key nobody holds any more must not call into the destroyed corner.
    ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::EliteChallenge, true);

    // A second corner must be able to register the same keys again.
    Open();
    for (ZRedDotEnum key : keys)
        EXPECT_NE(ZRedDotMgr::instance().GetRedDot(key), nullptr) << static_cast<int>(key);
}

TEST_F(TopRightButtonsTest, RechargeSlot_FirstRechargeThenDailyOrPlainRecharge) {
    // The first three inputs describe the first recharge, the next two the daily one; the last
    // five fields are the expected flags. An unfinished first recharge wins over the daily turn:
    // with the prize ready and the turn set, the first entry alone is shown, with its dot. Once
    // taken, a daily turn leads to the daily entry, or to no entry if that is switched off, and
    // without a turn plain recharge appears.
    struct Case {
        const char* name;
        bool tier;
        FistPayPrizeState_Type state;
        bool myTurn;
        bool dailySwitch;
        bool first, firstDot, daily, recharge, magicDot;
    };
    const Case cases[] = {
        {"prize to take", true, FistPayPrizeState_Type::Can, true, true, true, true, false, false, false},
        {"prize not yet earned", true, FistPayPrizeState_Type::Cant, false, true, true, false, false, false,
         false},
        {"taken, daily turn", true, FistPayPrizeState_Type::Yet, true, true, false, false, true, false, true},
        {"taken, daily switched off", true, FistPayPrizeState_Type::Yet, true, false, false, false, false,
         false, false},
        {"taken, no daily turn", true, FistPayPrizeState_Type::Yet, false, true, false, false, false, true,
         true},
        {"no tier at all", false, FistPayPrizeState_Type::Cant, false, true, false, false, false, true, true},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the tier of the previous case; the case without a tier relies on the pointer
        // staying empty.
        VIPHelper::instance().m_firstPay.reset();
        if (c.tier) {
            auto tier = std::make_unique<FirstPayData>();
            tier->data = std::make_shared<FirstPayManager::FirstPayData>();
            tier->prizeState = c.state;
            tier->id = 1;
            VIPHelper::instance().m_firstPay = std::move(tier);
        }
        DailyPayData::MyTurn = c.myTurn;
        SystemControlManager::MeiRiChongZhi = c.dailySwitch;
        // Everything starts hidden, so a flag found set was set by the event below.
        for (auto* o :
             {&corner->m_firstPay, &corner->m_DailyPay, &corner->m_rechargeBtn, &corner->m_MagicBingRed})
            (*o)->set_active(false);
        corner->m_firstPayReminder->set_active(false);
        UIEM::instance().OnEvent(UIEventEnum::FirstPayStateChange);
        Active(corner->m_firstPay, c.first, "first");
        Active(corner->m_firstPayReminder, c.firstDot, "first dot");
        Active(corner->m_DailyPay, c.daily, "daily");
        Active(corner->m_rechargeBtn, c.recharge, "recharge");
        Active(corner->m_MagicBingRed, c.magicDot, "magic weapon dot");
    }
}

TEST_F(TopRightButtonsTest, Notice_CountsDownOnTheServerClock) {
    Text(10066, "running");
    // The slash followed by n in the table text must come out as a real line break, as the
    // expected texts show.
    Text(900238, "{0}m{1}s/nlater");
    const std::int64_t now = 1'800'000'000'000;
    PinServer(now);
    Open();
    auto task = std::make_shared<TimingTask>();
    task->m_Id = 8;
    ActivityManager::instance().CurTimingTask = task;
    struct Case {
        std::int64_t startMs, endMs;
        const char* text;
        bool shown;
    };
    // Times are offsets from the pinned now. 59,500 ms leave 59 whole seconds, giving 0m59s;
    // 125,000 ms give 2m5s. At 400 ms no whole second is left and the activity already counts as
    // running. Once the end has passed, the tip is hidden and the plain icon returns.
    const Case cases[] = {
        {59'500, 600'000, "0m59s\nlater", true}, {125'000, 600'000, "2m5s\nlater", true},
        {400, 600'000, "running", true},         {-1'000, 600'000, "running", true},
        {-600'000, -1'000, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        task->m_StartTime = GameHelpers::DTServerTime().AddMilliseconds(c.startMs);
        task->m_EndTime = GameHelpers::DTServerTime().AddMilliseconds(c.endMs);
        UIEM::instance().OnEvent(UIEventEnum::ActivityTimingTaskWillOpenLabel);
        EXPECT_EQ(corner->m_currentTip->text(), c.text);
        EXPECT_EQ(corner->m_currentTip->sceneObject()->active(), c.shown);
        EXPECT_EQ(corner->m_currentActivi->spriteName(), c.shown ? "Ui_Main_Btn_Feast" : "Ui_Main_Btn_hddt");
    }
    // A running activity with the panel expanded only makes the tip due.
    task->m_StartTime = GameHelpers::DTServerTime().AddMilliseconds(-1000);
    task->m_EndTime = GameHelpers::DTServerTime().AddMilliseconds(60000);
    // Cleared first, so that the true value below must come from this call.
    corner->canTip = false;
    corner->StrTime();
    EXPECT_TRUE(corner->canTip);
    EXPECT_FALSE(corner->m_breathTipTa->sceneObject()->active());

    // With no task at all the tip goes away, just as after the end of one.
    ActivityManager::instance().CurTimingTask.reset();
    corner->StrTime();
    EXPECT_FALSE(corner->m_currentTip->sceneObject()->active());
    EXPECT_EQ(corner->m_currentActivi->spriteName(), "Ui_Main_Btn_hddt");
}

TEST_F(TopRightButtonsTest, BossCountdown_RefreshesEveryMinuteOfRealTime_NeutralWithoutBosses) {
    Text(301701002, "up");
    // 10:30 on the server clock.
    const std::int64_t day = 20000LL * 86'400'000;
    PinServer(day + (10 * 3600 + 30 * 60) * 1000LL);
    int refreshes = 0;
    // Registered before opening, so the first refresh is counted too. The callback refers to a
    // local variable and has to be removed before the test ends.
    UIEM::instance().AddEvent(UIEventEnum::freshYuGaoBtnShow, this, nullptr, [&] { ++refreshes; });
    Open();
    // The first tenth frame refreshes at once.
    Frames(5);
    EXPECT_EQ(corner->m_worldBossTime->text(), "--");
    const int first = refreshes;
    // The count at this point is only bounded from below and kept as the base; the later check is
    // on the difference.
    EXPECT_GE(first, 1);

    {
        TableWriter w;
        WorldBossDef row;
        row.m_id = 7;
        row.SavePublicData(w);
        WorldBossDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // The manager is dropped once the boss row is loaded and then fetched anew, so that it knows
    // boss 7 when its data is dereferenced below.
    WorldBossManager::instance().Destroy();
    WorldBossManager& bosses = WorldBossManager::instance();
    WorldBossInfo& boss = *bosses.GetData(7);
    // Open at 9:00 and 12:15: the first later one in list order counts.
    bosses.m_BossOpenTime[7] = {9 * 3600, 12 * 3600 + 15 * 60};
    // About a minute of frames at 30 a second brings the next refresh, not ten minutes.
    Frames(1900);
    // 1900 frames are about 63 s, long enough for one further refresh but not two.
    EXPECT_EQ(refreshes, first + 1);
    EXPECT_EQ(corner->m_worldBossTime->text(), "1小时45分");

    // The result is in minutes: from 10:30 to 12:15 is 105, shown above as 1 hour 45. The pinned
    // clock has not moved during the frames, so the minute is exact.
    EXPECT_EQ(corner->GetNextRefreshTimeSer(boss), 105);
    bosses.m_BossOpenTime[7] = {};
    // An empty list of times gives -1, shown as dashes, whereas a boss with no entry in the map
    // gives 9999 below.
    EXPECT_EQ(corner->GetNextRefreshTimeSer(boss), -1);
    EXPECT_EQ(TopRightButtons::BossCountdownText(-1), "--");
    bosses.m_BossOpenTime.clear();
    EXPECT_EQ(corner->GetNextRefreshTimeSer(boss), 9999);
    boss.m_bAlive = true;
    // Being alive wins over the missing entry: 0 means the boss is there, and the text says so.
    EXPECT_EQ(corner->GetNextRefreshTimeSer(boss), 0);
    EXPECT_EQ(TopRightButtons::BossCountdownText(0), "up");
    // Only a 9:00 time left today: tomorrow's.
    boss.m_bAlive = false;
    bosses.m_BossOpenTime[7] = {9 * 3600};
    // 9:00 has passed at 10:30, so the wait runs into the next day: 22 h 30 min, or 1350 minutes.
    EXPECT_EQ(corner->GetNextRefreshTimeSer(boss), 22 * 60 + 30);
    UIEM::instance().RemoveEvent(UIEventEnum::freshYuGaoBtnShow, this, nullptr);
}

TEST_F(TopRightButtonsTest, OpenServerBossNotice_PostedOnceAtItsFirstHour) {
    Text(8808118, "boss comes");
    // Seconds since the epoch. Day 20000 is the server's first day, so its third is day 20002,
    // which is pinned below.
    ActivityManager::instance().openServerTime = 20000 * 86400;
    {
        // The boss of the server's third day.
        Open_server_bossDef row;
        row.m_copy_id = 1;
        row.m_server_tpye = 1;
        row.m_server_time = 3;
        // Opening hours separated by a semicolon; the clock is pinned to the first of them, 12:00.
        row.m_open_time = "12;20";
        TableWriter w;
        row.SavePublicData(w);
        Open_server_bossDefManagerInstance::instance().LoadBytes(w.Take());
    }
    PinServer((20002LL * 86400 + 12 * 3600) * 1000);
    Open();
    Frames(40);
    EXPECT_TRUE(corner->isShowMarquee);
    EXPECT_EQ(MarqueeData::instance().Count(), 1u);
    ASSERT_EQ(SMSManager::instance().m_system_data.size(), 1u);
    EXPECT_EQ(SMSManager::instance().m_system_data[0]->m_text, "boss comes");
    PinServer((20002LL * 86400 + 13 * 3600) * 1000);
    // One hour on, further frames must not post the notice again.
    Frames(40);
    EXPECT_EQ(MarqueeData::instance().Count(), 1u);
}

TEST_F(TopRightButtonsTest, LateOpenings_AskOnceWhenShown_EvenWhileCollapsed) {
    Open();
    // Both entries are hidden by hand so that the periodic check finds them still to be opened.
    corner->m_BaEquipRoad->set_active(false);
    corner->m_MoHunObj->set_active(false);
    ConstRows({{171, "0;1"}, {189, "0;1"}});
    // Collapses the corner before the check has run, so the requests have to go out while the grid
    // is folded.
    corner->TagBtnClick();
    // 320 frames are a little under 11 s, and each request must have gone out exactly once by
    // then.
    Frames(320);
    EXPECT_EQ(Sent(32338), 1);
    EXPECT_EQ(Sent(32401), 1);
    EXPECT_TRUE(corner->m_BaEquipRoad->active());
    // The grid stays folded away; the entries are shown by their own flag and ask no more.
    EXPECT_FALSE(corner->m_BaEquipRoad->activeInHierarchy());
    // Another 23 s or so give the check time to come round again; the counts must stay at one.
    Frames(700);
    EXPECT_EQ(Sent(32338), 1);
    EXPECT_EQ(Sent(32401), 1);
}

TEST_F(TopRightButtonsTest, FightCountdown_FightStartsWhenTheEffectHasPlayed) {
    // The countdown's wait runs on the entry object, so that hiding the main view cannot stop it.
    Engine::SceneObject::Create("WinMain")->AddComponent<WinMain>();
    Frames(2);
    Open();
    EXPECT_FALSE(corner->TimeOut->active());
    // The first argument collapses the corner, the second starts the countdown; the collapse test
    // passes false there and so gets no countdown.
    UIEM::instance().OnEvent(UIEventEnum::ArenaTopRightTimeOut, false, true);
    EXPECT_TRUE(corner->m_is);
    EXPECT_TRUE(corner->TimeOut->active());
    // One second for the effect model to load and be attached under the countdown object.
    Frames(30);
    ASSERT_TRUE(corner->doudou);
    EXPECT_EQ(corner->doudou->transform()->parent(), corner->TimeOut->transform());
    EXPECT_FALSE(GameHelpers::instance().IsBeginFight);
    // The descriptor's longest system ends 3.5 s after the model has loaded.
    Frames(60);
    // 90 frames after the event, or 3 s, the effect is still playing and the fight must not have
    // begun.
    EXPECT_TRUE(corner->TimeOut->active());
    EXPECT_FALSE(GameHelpers::instance().IsBeginFight);
    Frames(30);
    // At 120 frames, or 4 s, the 3.5 s are over even if loading took up to half a second. The
    // effect is removed, the countdown hidden, and the fight and auto-fight begin together.
    EXPECT_FALSE(corner->TimeOut->active());
    EXPECT_FALSE(corner->doudou);
    EXPECT_TRUE(GameHelpers::instance().IsBeginFight);
    EXPECT_TRUE(AutoRealize::instance().AutoFightState());
}

TEST_F(TopRightButtonsTest, ResultEffect_OnlyOnTheCastleWarMaps) {
    Open();
    const std::pair<Map_Type, std::size_t> cases[] = {
        {Map_Type::World_Map, 0}, {Map_Type::SandCityWar, 1}, {Map_Type::NewShaBaKe, 1}};
    for (const auto& [map, played] : cases) {
        // Emptied for each map, so the size counts effects of this event alone and not those of
        // the map before.
        ParticleSystemManager::instance().m_set.clear();
        SceneHelper::s_currentMapType = map;
        UIEM::instance().OnEvent(UIEventEnum::ShowResultEffect);
        EXPECT_EQ(ParticleSystemManager::instance().m_set.size(), played) << static_cast<int>(map);
    }
}

}  // namespace
