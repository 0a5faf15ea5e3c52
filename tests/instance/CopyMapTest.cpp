#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "InstanceTestSupport.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "instance/CopyMapProcessers.h"
#include "instance/EndlessPurgatoryManager.h"
#include "platform/Log.h"
#include "protocol/block_13xxx.pb.h"
#include "pvp/NewShaBaKeManager.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::player_copy_cd_info;

class CopyMapTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        DebugHelper::m_debugError = true;
        DebugHelper::m_debugWarn = true;
        Text(304505036, "kills {0}{1}");
    }
    void TearDown() override {
        SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
        HelpersTest::TearDown();
    }
    static void Vip(int level) { GameGlobalData::instance().playerData().m_vipLevel = level; }
    static CopyMapManager& Copies() { return CopyMapManager::instance(); }
    static void InitAll(const std::vector<player_copy_cd_info>& infos = {}) {
        std::vector<const player_copy_cd_info*> list;
        for (const auto& i : infos)
            list.push_back(&i);
        Copies().Init(list);
    }
    static player_copy_cd_info Info(int id, int enter, int remain, int bought) {
        player_copy_cd_info i;
        i.set_copy_id(id);
        i.set_enter_cnt(enter);
        i.set_remain_cnt(remain);
        i.set_bought_cd_cnt(bought);
        return i;
    }
};

// The VIP list gives the buyable entries of the player's level; beyond it, -1; a copy without a
// list keeps 0 through a VIP change; a list with a bad number is dropped and logged.
TEST_F(CopyMapTest, VipBuyCountsByLevel) {
    LoadCopies({{.id = 1, .vip = "0;1;2"}, {.id = 2}, {.id = 3, .vip = "0;x;2"}});
    struct Case {
        int level;
        int canBuy;
    };
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{3, -1}, Case{9, -1}}) {
        Vip(c.level);
        InitAll();
        EXPECT_EQ(Copies().Get(1)->m_canBuyCount, c.canBuy) << "VIP " << c.level;
        Copies().VipLevelUp(c.level);
        EXPECT_EQ(Copies().Get(1)->m_canBuyCount, c.canBuy);
        EXPECT_EQ(Copies().Get(2)->m_canBuyCount, 0);
    }
    EXPECT_FALSE(Copies().Get(3)->m_vipData.has_value());
    EXPECT_TRUE(Engine::Log::Contains("m_vip_BuyCount"));
}

// The price of the next bought entry walks the price list (price first, currency second) while
// purchases remain; a copy without an entry cost has no price list at all.
TEST_F(CopyMapTest, PriceOfTheNextBoughtEntry) {
    LoadCopies({{.id = 1, .price = "20,2;50,2", .cost = "1001,5,0"}, {.id = 2, .price = "20,2;50,2"}});
    InitAll();
    CopyMap& copy = *Copies().Get(1);
    struct Case {
        int bought, canBuy;
        std::optional<int> price;
    };
    for (const Case c : {Case{0, 1, 20}, Case{1, 2, 50}, Case{1, 1, std::nullopt}, Case{2, 5, std::nullopt},
                         Case{0, 0, std::nullopt}}) {
        copy.m_buyCount = c.bought;
        copy.m_canBuyCount = c.canBuy;
        const auto item = copy.vip_CostItem();
        ASSERT_EQ(item != nullptr, c.price.has_value()) << c.bought << "/" << c.canBuy;
        if (item) {
            EXPECT_EQ(item->number(), *c.price);
            EXPECT_EQ(item->ItemID(), 2);
        }
    }
    CopyMap& free = *Copies().Get(2);
    free.m_canBuyCount = 2;
    EXPECT_EQ(free.vip_CostItem(), nullptr);
    EXPECT_TRUE(free.m_costType.empty());
}

// Entry cost entries need exactly three parts; others leave zeros at their place.
TEST_F(CopyMapTest, EntryCostEntries) {
    LoadCopies({{.id = 1, .cost = "1001,5;1002,3,0;abc,1,0"}});
    InitAll();
    const CopyMap& copy = *Copies().Get(1);
    EXPECT_EQ(copy.m_costType, (std::vector<int>{0, 1002, 0}));
    EXPECT_EQ(copy.m_costNumber, (std::vector<int>{0, 3, 0}));
    EXPECT_TRUE(Engine::Log::Contains("m_cost"));
}

// Entry records: list type 3 shares counts through the cool-down id; others go to their copy;
// an id nobody knows changes nothing. Only rows of type 1 get records.
TEST_F(CopyMapTest, EntryRecordsAndSharedCoolDowns) {
    LoadCopies({{.id = 30, .listType = 3, .cdId = 30},
                {.id = 31, .listType = 3, .cdId = 30},
                {.id = 32, .listType = 3, .cdId = 99},
                {.id = 40, .listType = 2, .cdId = 30},
                {.id = 50, .type = 2}});
    InitAll({Info(30, 2, 1, 1), Info(40, 5, 0, 0), Info(77, 9, 9, 9)});
    EXPECT_EQ(Copies().Get(30)->m_enterCount, 2);
    EXPECT_EQ(Copies().Get(31)->m_enterCount, 2);
    EXPECT_EQ(Copies().Get(31)->m_buyCount, 1);
    EXPECT_EQ(Copies().Get(32)->m_enterCount, 0);
    EXPECT_EQ(Copies().Get(40)->m_enterCount, 5);
    EXPECT_EQ(Copies().Get(50), nullptr);
    EXPECT_EQ(Copies().GetList(3).size(), 3u);
    EXPECT_EQ(Copies().GetList(7).size(), 0u) << "no list of 7 and none of 1";

    // A later full list rebuilds the records in place: pointers held elsewhere stay valid.
    const CopyMap* held = Copies().Get(40);
    Copies().m_curItem = held;
    InitAll();
    EXPECT_EQ(Copies().Get(40), held);
    EXPECT_EQ(held->m_enterCount, 0);

    ProtoNetWorkMessage::gs2c_updat_player_copy_cd_info one;
    *one.mutable_copy_cd_info() = Info(40, 1, 2, 0);
    EventCounter events({UIEventEnum::CopyMap_RefreshSelete});
    DeliverCopy<NetWorkMessage::Processergs2c_updat_player_copy_cd_info>(one);
    EXPECT_EQ(held->m_remainCount, 2);
    EXPECT_EQ(events[UIEventEnum::CopyMap_RefreshSelete], 1);
}

// The current copy's boss and lucky lists; a copy without lists keeps the previous arrays.
TEST_F(CopyMapTest, CurrentCopyTargetsAndKillText) {
    LoadCopies({{.id = 1, .mapId = 500, .boss = "101,1;7;102,2", .lucky = "2001,1,0;7;2002,3,0"},
                {.id = 2, .mapId = 600}});
    EventCounter events({UIEventEnum::CopyMap_RefreshNumber});
    Copies().InitCurCopyMap(500);
    EXPECT_EQ(Copies().m_monsterID, (std::vector<int>{101, 102, 0}));
    EXPECT_EQ(Copies().m_Number, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(Copies().m_NumberNow, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Copies().m_rewardType, (std::vector<int>{2001, 0, 2002}));
    EXPECT_EQ(Copies().m_rewardNumber, (std::vector<int>{1, 0, 3}));
    Copies().InitCurCopyMap(600);
    EXPECT_EQ(Copies().m_monsterID.size(), 3u);
    Copies().InitCurCopyMap(12345);
    EXPECT_EQ(events[UIEventEnum::CopyMap_RefreshNumber], 3);

    struct Case {
        std::vector<int> now;
        std::string text;
    };
    Copies().m_Number = {1, 2};
    for (const Case& c : {Case{{1, 2}, "kills [00ff00]3/3"}, Case{{1, 0}, "kills [ff0000]1/3"}}) {
        Copies().m_NumberNow = c.now;
        EXPECT_EQ(Copies().getCurKillStr(), c.text);
    }
}

TEST_F(CopyMapTest, SpendParsesCostAndPlus) {
    struct Case {
        const char* text;
        int cost, plus;
    };
    for (const Case c : {Case{"100,5,0", 100, 5}, Case{"100,5", 0, 0}, Case{"a,5,0", 0, 5}, Case{"", 0, 0},
                         Case{"1,2,3,4", 0, 0}}) {
        const Spend s(c.text);
        EXPECT_EQ(s.cost(), c.cost) << c.text;
        EXPECT_EQ(s.plus(), c.plus) << c.text;
    }
}

TEST_F(CopyMapTest, PersonalBossOpenTimesKeepTheLaterEntry) {
    ProtoNetWorkMessage::gs2c_get_privateboss_cd msg;
    for (auto [map, time] : {std::pair{7, 100}, std::pair{8, 5}, std::pair{7, 300}}) {
        auto* e = msg.add_cd_list();
        e->set_mapid(map);
        e->set_time(time);
    }
    Copies().m_BossOpenTime[99] = 1;
    EventCounter events({UIEventEnum::CopyMap_PersonBoss});
    DeliverCopy<NetWorkMessage::Processergs2c_get_privateboss_cd>(msg);
    EXPECT_EQ(Copies().m_BossOpenTime, (std::map<std::int32_t, std::int64_t>{{7, 300}, {8, 5}}));
    EXPECT_EQ(events[UIEventEnum::CopyMap_PersonBoss], 1);
}

// Kill counts: in the tower they only tell the tower; elsewhere they set the boss entry, and an
// entry outside the list changes nothing but still refreshes.
TEST_F(CopyMapTest, KillCountsByMapKind) {
    Copies().m_NumberNow = {0, 0};
    EventCounter events({UIEventEnum::CopyMap_RefreshNumber});
    int tower = 0;
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::PurgatoryProgressUpdate, this, nullptr,
                                            [&tower](std::int32_t) { ++tower; });
    struct Case {
        Map_Type map;
        int type, count;
        std::vector<int> after;
        int refresh, tower;
    };
    for (const Case& c :
         {Case{Map_Type::Tower, 0, 5, {0, 0}, 0, 1}, Case{Map_Type::Copy_Map, 1, 3, {0, 3}, 1, 1},
          Case{Map_Type::Copy_Map, 2, 9, {0, 3}, 2, 1}, Case{Map_Type::PersonBoss, -1, 9, {0, 3}, 3, 1}}) {
        SceneHelper::s_currentMapType = c.map;
        ProtoNetWorkMessage::gs2c_copy_monster_count msg;
        msg.set_type(c.type);
        msg.set_count(c.count);
        DeliverCopy<NetWorkMessage::Processergs2c_copy_monster_count>(msg);
        EXPECT_EQ(Copies().m_NumberNow, c.after);
        EXPECT_EQ(events[UIEventEnum::CopyMap_RefreshNumber], c.refresh);
        EXPECT_EQ(tower, c.tower);
    }
    UIEM::instance().RemoveEvent<std::int32_t>(UIEventEnum::PurgatoryProgressUpdate, this, nullptr);
}

// The end of a copy by map kind: the copy kinds end the in-copy window, the tower moves a floor
// up, anything else is a castle war whose result is stored last.
TEST_F(CopyMapTest, CopyCompleteRoutesByMapKind) {
    struct Case {
        Map_Type map;
        int over, result;
        int battle;
    };
    int floor = 0;
    for (const Case c : {Case{Map_Type::Copy_Map, 1, 0, 0}, Case{Map_Type::GuildPurgatory, 1, 0, 0},
                         Case{Map_Type::LiuDaoLunHui, 1, 0, 0}, Case{Map_Type::Tower, 0, 0, 0},
                         Case{Map_Type::NewShaBaKe, 0, 1, 1}, Case{Map_Type::SandCityWar, 0, 1, 1}}) {
        SceneHelper::s_currentMapType = c.map;
        NewShaBaKeManager::instance().battleResult = 0;
        EventCounter events({UIEventEnum::CopyMap_Over, UIEventEnum::ShowChallengeResult});
        ProtoNetWorkMessage::gs2c_copy_complete msg;
        msg.set_sabac_win(1);
        DeliverCopy<NetWorkMessage::Processergs2c_copy_complete>(msg);
        EXPECT_EQ(events[UIEventEnum::CopyMap_Over], c.over) << static_cast<int>(c.map);
        EXPECT_EQ(events[UIEventEnum::ShowChallengeResult], c.result);
        EXPECT_EQ(NewShaBaKeManager::instance().battleResult, c.battle);
        if (c.map == Map_Type::Tower)
            ++floor;
        EXPECT_EQ(EndlessPurgatoryManager::instance().m_currentLayer, floor);
    }
}

// A bought entry is one more tower attempt only when it was bought for the tower's copy; the
// answer carries no copy id, so it is matched to the request.
TEST_F(CopyMapTest, BoughtEntryCountsForTheCopyItWasBoughtFor) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    LoadMaps({{700, Map_Type::Tower}, {800, Map_Type::PersonBoss}});
    LoadCopies({{.id = 70, .mapId = 700}, {.id = 80, .mapId = 800}});
    EndlessPurgatoryManager& tower = EndlessPurgatoryManager::instance();
    EventCounter events({UIEventEnum::PurgatoryBuyTimeSuccess, UIEventEnum::PurgatoryBuyTimeFail});
    const auto answer = [](int code) {
        ProtoNetWorkMessage::gs2c_buy_copy_map_cd msg;
        msg.set_ret_code(code);
        DeliverCopy<NetWorkMessage::Processergs2c_buy_copy_map_cd>(msg);
    };
    Copies().ReqBuyCopyMapCd(80);
    Copies().ReqBuyCopyMapCd(70);
    Copies().ReqBuyCopyMapCd(70);
    answer(0);
    EXPECT_EQ(tower.surplus, 0) << "the boss window's purchase";
    answer(0);
    EXPECT_EQ(tower.surplus, 1);
    answer(5);
    EXPECT_EQ(tower.surplus, 1);
    EXPECT_EQ(events[UIEventEnum::PurgatoryBuyTimeSuccess], 2);
    EXPECT_EQ(events[UIEventEnum::PurgatoryBuyTimeFail], 1);
    answer(0);
    EXPECT_EQ(tower.surplus, 2) << "a purchase nobody recorded counts as before";
    int buys = 0;
    for (const auto& f : sent.Frames())
        buys += f.id == static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_buy_copy_map_cd);
    EXPECT_EQ(buys, 3);
}

}  // namespace
