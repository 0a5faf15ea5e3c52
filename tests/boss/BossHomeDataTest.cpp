/*
 * Checks the state behind the boss home: purchase prices, respawn countdowns, the time held and
 * the purchase count kept between logins. Most tests feed server replies through their handlers
 * and then read the BossHomeData singleton, along with the events raised and the frames sent. The
 * fixture pins the server's time and loads small tables, so the expected prices and texts follow
 * from the numbers in SetUp. Tests that change the map type or the stored preferences put them
 * back themselves.
 */
#include <gtest/gtest.h>

#include <optional>

#include "BossTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "boss/BossHomeActivityData.h"
#include "boss/BossHomeData.h"
#include "boss/BossProcessers.h"
#include "boss/WorldBossManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/Activities.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "core/GameGlobalData.h"
#include "core/ServerClock.h"
#include "core/TrackEventManager.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/ConnectionProcessers.h"
#include "platform/Prefs.h"
#include "protocol/block_13xxx.pb.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHelper.h"

namespace {

constexpr std::int64_t kNow = 1700000000;

class BossHomeDataTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        // Pinned: the countdown texts are read to the second, however slowly the test runs.
        Advance(0);
        // The server opens at the pinned moment, so tests start on its first open day unless they
        // move this back.
        ActivityManager::instance().openServerTime = static_cast<std::int32_t>(kNow);
        GlobalVariableDef global;
        global.m_id = 1;
        global.m_bosshome_limit = 3;
        // Two prices stand against a limit of three, so a third purchase is within the limit but
        // has no price.
        global.m_bosshome_cost = "100;200";
        global.m_bosshome_per_time = 30;
        LoadRows(GlobalVariableDefManagerInstance::instance(), std::vector<GlobalVariableDef>{global});
        // 6: a field boss timed by open day; 41: a boss-home boss of 90 s; 42 a field boss with a
        // broken interval.
        std::vector<MonsterPropertyDef> monsters;
        for (auto [id, type] : {std::pair{6, 6}, std::pair{41, 4}, std::pair{42, 6}}) {
            MonsterPropertyDef m;
            m.m_id = id;
            m.m_monster_type = type;
            m.m_interval = 90;
            monsters.push_back(m);
        }
        LoadRows(MonsterPropertyDefManagerInstance::instance(), monsters);
        WorldBossDef six = BossRow(6, 1);
        // The pairs are an open day and a delay in seconds: 3600 s from day 1 and 1800 s from day
        // 3.
        six.m_interval = "1,3600;3,1800";
        WorldBossDef broken = BossRow(42, 2);
        broken.m_interval = "1,x";
        LoadRows(WorldBossDefManagerInstance::instance(), std::vector<WorldBossDef>{six, broken});
    }
    static BossHomeData& D() { return BossHomeData::instance(); }
    void TearDown() override {
        // The pin is global, so it is lifted here; otherwise the next fixture would start at this
        // one's time.
        WinMain::PinServerTime(std::nullopt);
        HelpersTest::TearDown();
    }
    // The offset counts from kNow and does not add up over calls: Advance(0) goes back to the
    // start. The extra 100 ms keeps the clock off the exact edge of a second.
    static void Advance(std::int64_t seconds) { WinMain::PinServerTime((kNow + seconds) * 1000 + 100); }
};

TEST_F(BossHomeDataTest, Tunables_PricesAndLimits) {
    EXPECT_EQ(D().BuyNumGold, (std::vector<int>{100, 200}));
    EXPECT_EQ(D().BuyLimit(), 3);
    EXPECT_EQ(D().PerTime(), 30);
    struct Case {
        int bought;
        int price;
    };
    // The count of purchases made is the index of the next price: 0 gives 100 and 1 gives 200.
    // Past the end of the list, or below zero, the price is -1.
    for (const Case c : {Case{0, 100}, Case{1, 200}, Case{2, -1}, Case{-1, -1}}) {
        D().set_Buynum(c.bought);
        EXPECT_EQ(D().GetCoinNum(), c.price) << c.bought;
    }
    // With the purchases at the limit of 3, the time held decides: one second left is not used up,
    // zero is.
    D().set_Buynum(3);
    D().set_BossHomeTime(1);
    EXPECT_FALSE(D().IsTimeUseOut()) << "time is left";
    D().set_BossHomeTime(0);
    EXPECT_TRUE(D().IsTimeUseOut());
}

TEST_F(BossHomeDataTest, InfoReply_LiveAndTimedBosses_CountdownTexts) {
    ProtoNetWorkMessage::gs2c_boss_home_info info;
    // A time of 0 means alive and a negative one means not alive with no countdown. The others are
    // seconds left: 3725 is 1 h 2 min 5 s, and 360000 shows that hours run on past 24 to 100.
    for (auto [id, time] :
         {std::pair{1, 0}, std::pair{2, -5}, std::pair{3, 3725}, std::pair{4, 360000}, std::pair{5, 59}}) {
        auto* e = info.add_refresh_time();
        e->set_id(id);
        e->set_time(time);
    }
    BossEvents events({UIEventEnum::CopyMap_RefreshBossHomeTime});
    DeliverBoss<NetWorkMessage::Processergs2c_boss_home_info>(info);
    EXPECT_EQ(events[UIEventEnum::CopyMap_RefreshBossHomeTime], 1);
    EXPECT_TRUE(D().IsAlive(1));
    EXPECT_FALSE(D().IsAlive(2));
    EXPECT_EQ(D().getRefreshTime(2), "");
    EXPECT_EQ(D().getRefreshTime(3), "01:02:05");
    EXPECT_EQ(D().getRefreshTime(4), "100:00:00");
    EXPECT_EQ(D().getRefreshTime(5), "00:00:59");

    int fresh = 0;
    // A raise that reports a dead boss adds 100 and one that reports a live boss adds 1, so the
    // later total of 2 means two raises, both for a live boss.
    UIEM::instance().AddEvent<std::int32_t, bool>(UIEventEnum::BossMapStateFresh, this, nullptr,
                                                  [&](std::int32_t, bool dead) { fresh += dead ? 100 : 1; });
    EXPECT_EQ(D().getRefreshTime(99), "");
    EXPECT_EQ(fresh, 0) << "a boss never seen raises nothing";
    // Boss 5 had 59 s left, so its countdown ends exactly here. Reading its text now gives an
    // empty string, marks it alive and raises the event.
    Advance(59);
    EXPECT_EQ(D().getRefreshTime(5), "");
    EXPECT_TRUE(D().IsAlive(5));
    EXPECT_EQ(D().getRefreshTime(5), "");
    EXPECT_EQ(fresh, 2) << "raised again on every later call";
    // The handler holds a reference to the local counter, so it has to be removed before the test
    // returns.
    UIEM::instance().RemoveEvent<std::int32_t, bool>(UIEventEnum::BossMapStateFresh, this, nullptr);
}

TEST_F(BossHomeDataTest, Death_RespawnDelayByOpenDayOrMonsterRow) {
    struct Case {
        int id;
        int openDays;
        std::optional<std::string> text;  // none: no time stored
    };
    // Boss 6 follows its day pairs: 0 or 1 days after opening is open day 1 or 2 and gives 3600 s,
    // while 2 days after is day 3 and gives 1800 s. Boss 41 has no world boss row and falls back
    // to the 90 s of its monster row. Boss 42's unreadable pair and the unknown id 77 store no
    // time at all.
    const Case cases[] = {{6, 0, "01:00:00"},  {6, 1, "01:00:00"},    {6, 2, "00:30:00"},
                          {41, 0, "00:01:30"}, {42, 0, std::nullopt}, {77, 0, std::nullopt}};
    for (const Case& c : cases) {
        // Moving the opening back by whole days changes the open day while the pinned clock stays
        // put.
        ActivityManager::instance().openServerTime = static_cast<std::int32_t>(kNow - c.openDays * 86400);
        D().AddLiveMonster(c.id);
        ASSERT_TRUE(D().IsAlive(c.id));
        // Removing a live boss is what starts its countdown, so it has to be added first.
        D().RemoveLiveMonster(c.id);
        EXPECT_FALSE(D().IsAlive(c.id));
        EXPECT_EQ(D().bossTime().contains(c.id), c.text.has_value()) << c.id;
        if (c.text) {
            EXPECT_EQ(D().getRefreshTime(c.id), *c.text) << c.id << " day " << c.openDays;
        }
    }
}

TEST_F(BossHomeDataTest, SinglePairAfterToday_NoDelay) {
    WorldBossDef six = BossRow(6, 1);
    // The one pair starts on day 5 and this is day 1, so no pair applies yet. The stored time is
    // then 0, unlike the unreadable row, which stores nothing.
    six.m_interval = "5,600";
    LoadRows(WorldBossDefManagerInstance::instance(), std::vector<WorldBossDef>{six});
    D().UpdateStatus(ProtoNetWorkMessage::gs2c_boss_home_status());
    D().RemoveLiveMonster(6);
    EXPECT_EQ(D().bossTime().at(6), 0);
    // This read has to come before the next check: with no delay to wait out, reading the text
    // brings the boss back to life.
    EXPECT_EQ(D().getRefreshTime(6), "");
    EXPECT_TRUE(D().IsAlive(6));
}

TEST_F(BossHomeDataTest, Purchase_AssetChangeOnlyWhenConfirmed_NoReentryInside) {
    Text(300900004, "bought {0}");
    GameGlobalData::instance().playerData().m_gold = 500;
    // The first purchase costs 100 and bound gold covers 30 of it, so the amount reported as paid
    // is 70.
    GameGlobalData::instance().playerData().m_bindGold = 30;
    int assets = 0;
    float paid = 0;
    TrackEM::instance().AddEvent<std::string, int, float, AssetType>(
        TrackEventEnum::AssetChange, this, nullptr, [&](const std::string&, int, float amount, AssetType) {
            ++assets;
            paid = amount;
        });
    BossEvents events({UIEventEnum::CopyMap_EnterBossHomeMap});
    // This notes the purchase as pending; the asset change is reported when a confirming reply
    // arrives.
    D().OnBuy();
    EXPECT_EQ(assets, 0) << "nothing is spent before the server says so";
    ProtoNetWorkMessage::gs2c_buy_boss_home refused;
    // A code other than zero refuses the purchase; the reply called ok leaves it unset, which
    // reads as zero.
    refused.set_ret_code(3);
    DeliverBoss<NetWorkMessage::Processergs2c_buy_boss_home>(refused);
    EXPECT_EQ(assets, 0);
    ProtoNetWorkMessage::gs2c_buy_boss_home ok;
    DeliverBoss<NetWorkMessage::Processergs2c_buy_boss_home>(ok);
    EXPECT_EQ(assets, 1);
    EXPECT_FLOAT_EQ(paid, 70);
    EXPECT_EQ(events[UIEventEnum::CopyMap_EnterBossHomeMap], 1);

    // With the player already inside, a confirmation must not ask to enter again. It reports no
    // spending either, as the one pending purchase was used up by the reply before.
    SceneHelper::s_currentMapType = Map_Type::BossHome;
    DeliverBoss<NetWorkMessage::Processergs2c_buy_boss_home>(ok);
    EXPECT_EQ(assets, 1) << "one confirmation per purchase";
    EXPECT_EQ(events[UIEventEnum::CopyMap_EnterBossHomeMap], 1);
    SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
    // The handler writes to two locals of this test, so it must not outlive them.
    TrackEM::instance().RemoveEvent<std::string, int, float, AssetType>(TrackEventEnum::AssetChange, this,
                                                                        nullptr);
}

// The purchases and the time held come from the server: each confirmed purchase counts and raises the
// next price, and asks for the status again, whose rest time is the time held.
TEST_F(BossHomeDataTest, BuyRepliesAndStatus_FeedTheCountAndTheTimeHeld) {
    Text(300900004, "bought {0}");
    // Being inside the boss home keeps the confirmation from raising the enter event, so the test
    // sees just the count, the price and the status request.
    SceneHelper::s_currentMapType = Map_Type::BossHome;
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    BossEvents events({UIEventEnum::CopyMap_RefreshBossHomeTime});
    EXPECT_EQ(D().GetCoinNum(), 100);
    ProtoNetWorkMessage::gs2c_buy_boss_home ok;
    DeliverBoss<NetWorkMessage::Processergs2c_buy_boss_home>(ok);
    EXPECT_EQ(D().Buynum(), 1);
    EXPECT_EQ(D().GetCoinNum(), 200) << "the second purchase costs more";
    int asked = 0;
    for (const auto& f : sent.Frames())
        asked += f.id == static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_boss_home_status);
    EXPECT_EQ(asked, 1);
    ProtoNetWorkMessage::gs2c_boss_home_status status;
    status.set_rest_time(1800);
    DeliverBoss<NetWorkMessage::Processergs2c_boss_home_status>(status);
    EXPECT_FLOAT_EQ(D().BossHomeTime(), 1800.0f);
    EXPECT_FALSE(D().IsTimeUseOut());
    // The purchase and the status reply both refresh the display, hence at least two raises.
    EXPECT_GE(events[UIEventEnum::CopyMap_RefreshBossHomeTime], 2);
    ProtoNetWorkMessage::gs2c_buy_boss_home refused;
    refused.set_ret_code(2);
    DeliverBoss<NetWorkMessage::Processergs2c_buy_boss_home>(refused);
    EXPECT_EQ(D().Buynum(), 1) << "a refused purchase does not count";
    SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
}

// The purchases are kept per role and server day: the role's next login that day reads them and
// the next price with them, while another role, the next day or an unreadable record count none.
TEST_F(BossHomeDataTest, PurchaseCount_KeptPerRoleAndDay_ReadAgainAtTheNextLogin) {
    Text(300900004, "bought {0}");
    SceneHelper::s_currentMapType = Map_Type::BossHome;
    SentFrames sent;
    Engine::Prefs& prefs = Engine::Prefs::Instance();
    // Records left by an earlier run would be read as purchases, so both roles start without one.
    for (std::int64_t role : {77, 78})
        prefs.Delete(BossHomeData::BuysKey(role));
    GamePlayerInfo& info = GameGlobalData::instance().playerData().m_info;
    info.m_ID = 77;
    D().RestoreBuys();
    ProtoNetWorkMessage::gs2c_buy_boss_home ok;
    DeliverBoss<NetWorkMessage::Processergs2c_buy_boss_home>(ok);
    DeliverBoss<NetWorkMessage::Processergs2c_buy_boss_home>(ok);
    ASSERT_EQ(D().Buynum(), 2);

    // Destroy drops the count held in memory, so whatever RestoreBuys brings back comes from the
    // stored record.
    const auto login = [] {
        D().Destroy();
        D().RestoreBuys();
        return D().Buynum();
    };
    EXPECT_EQ(login(), 2) << "the same role, later the same day";
    EXPECT_EQ(D().GetCoinNum(), -1) << "both listed prices paid";
    info.m_ID = 78;
    EXPECT_EQ(login(), 0) << "another role";
    info.m_ID = 77;
    Advance(86400);
    EXPECT_EQ(login(), 0) << "the next day";
    // Back on the first day the count is 2 again, so the logins as another role and on the next
    // day did not overwrite the record.
    Advance(0);
    EXPECT_EQ(login(), 2);
    // A session that runs past midnight counts the new day's purchases from none.
    Advance(86400);
    // The count in memory is still 2 from the day before. One purchase on the new day makes it 1
    // and not 3, and the next login reads the same 1.
    DeliverBoss<NetWorkMessage::Processergs2c_buy_boss_home>(ok);
    EXPECT_EQ(D().Buynum(), 1);
    EXPECT_EQ(login(), 1);
    // A record is a day and a count with a comma between. These lack the comma, lack the count, or
    // have a negative day or count.
    for (const char* bad : {"x", "19700,", "-3,1", "20000,-1"}) {
        prefs.SetString(BossHomeData::BuysKey(77), bad);
        EXPECT_EQ(login(), 0) << bad;
    }
    // The records are kept by role id, so they are deleted here before a later test can read them.
    for (std::int64_t role : {77, 78})
        prefs.Delete(BossHomeData::BuysKey(role));
    SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
}

// The count is kept by the server's day, which need not be the device's: a login whose first
// requests go out before the server's time is heard reads it once the time comes, and a session
// that runs past the server's midnight shows the new day's count at the next time it hears.
TEST_F(BossHomeDataTest, PurchaseCount_ReadByTheServersDay_NotTheDevices) {
    constexpr std::int64_t kDayMs = 86400000;
    Engine::Prefs& prefs = Engine::Prefs::Instance();
    GamePlayerInfo& info = GameGlobalData::instance().playerData().m_info;
    info.m_ID = 77;
    // The server's clock nine days behind the device's, 10 s before its midnight.
    const std::int64_t device = ServerClock::Now();
    // Dividing milliseconds by the length of a day gives the day number, and the server is put
    // nine days back. The record holds one purchase for that day, so it counts only if the
    // server's day is used to read it.
    const std::int64_t serverDay = device / kDayMs - 9;
    const std::int64_t beforeMidnight = (serverDay + 1) * kDayMs - 10000;
    prefs.SetString(BossHomeData::BuysKey(77), std::to_string(serverDay) + ",1");
    BossEvents events({UIEventEnum::CopyMap_RefreshBossHomeTime});
    const auto heard = [](std::int64_t ms) {
        ProtoNetWorkMessage::gs2c_servertime time;
        time.set_servertime(ms);
        DeliverBoss<NetWorkMessage::Processergs2c_servertime>(time);
    };
    // The fixture's pin is lifted and the clock reset, so that the time comes from the messages
    // delivered below.
    WinMain::PinServerTime(std::nullopt);
    ServerClock::Reset();
    D().Destroy();
    // This read happens before any server time is heard; the count is right only once the first
    // time message arrives.
    D().RestoreBuys();
    heard(beforeMidnight);
    EXPECT_EQ(D().Buynum(), 1) << "the purchase of the server's day";
    EXPECT_EQ(D().GetCoinNum(), 200) << "the second price";
    EXPECT_GE(events[UIEventEnum::CopyMap_RefreshBossHomeTime], 1) << "the tabs show it";
    const int shown = events[UIEventEnum::CopyMap_RefreshBossHomeTime];
    // Five seconds later is still five seconds before midnight, so the count stays.
    heard(beforeMidnight + 5000);
    EXPECT_EQ(D().Buynum(), 1);
    // Eleven seconds after the first message is one second past midnight, so the record belongs to
    // yesterday and the count drops to 0 without a login.
    heard(beforeMidnight + 11000);
    EXPECT_EQ(D().Buynum(), 0) << "the server's new day";
    EXPECT_GT(events[UIEventEnum::CopyMap_RefreshBossHomeTime], shown);
    prefs.Delete(BossHomeData::BuysKey(77));
    ServerClock::Reset();
}

// The boss home's activity row makes its own entry, shown on the plain daily page.
TEST_F(BossHomeDataTest, ActivityRow_BuildsTheBossHomeEntry) {
    ActivityDef row;
    row.m_iD = 7;
    // The detail type picks the class that is built, which the cast below checks.
    row.m_detailType = static_cast<std::int32_t>(eActivityType::BossHome);
    row.m_type = 1;
    const auto built = ActivityDataBase::Build(&row);
    ASSERT_NE(dynamic_cast<BossHomeActivityData*>(built.get()), nullptr);
    EXPECT_EQ(built->panelType(), eActivityPanelType::DailyNormal);
}

}  // namespace
