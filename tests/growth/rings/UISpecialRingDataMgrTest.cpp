/*
 * Tests the special ring manager on small tables built in memory, from its two list checks up to
 * its reminders and cool-down. The manager cases start with ReqSRActivateData, which builds the
 * records at level zero, and then run server replies through their handlers to change them. The
 * manager is a singleton and reads the player's gold, coin, career and VIP level from global data,
 * so a test has to set these before the call that judges them.
 */
#include <gtest/gtest.h>

#include "../treasure/TreasureTestSupport.h"
#include "config/SkillDefManager.h"
#include "config/tables/CharacterCombat.h"
#include "growth/rings/SpecialRingProcessers.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

using NetWorkMessage::Processergs2c_special_ring_activate;
using NetWorkMessage::Processergs2c_special_ring_infos;
using NetWorkMessage::Processergs2c_special_ring_level_up;

// Rows of career 0 are kept beside those of the player's own career. The unlock list joins
// "kind,value" entries with semicolons. The skills list holds the skill of level n at place n, so
// its length is the ring's top level.
struct RingRow {
    int id;
    int type;
    int career;
    std::string unlock;
    std::string skills;
};

class UISpecialRingDataMgrTest : public GrowthManagerTest {
protected:
    void SetUp() override {
        GrowthManagerTest::SetUp();
        // Type 2 rows are the level-up rings and type 3 is the teleport ring. Ring 4 belongs to
        // career 2, so an entry with the default player leaves it out. Ring 5 has the unknown
        // unlock kind 9 and can't be opened.
        Rings({{1, 1, 0, "4,500", ""},
               {2, 2, 0, "1,0", "901;902;903"},
               {3, 3, 1, "2,7;3,5", ""},
               {4, 2, 2, "1,0", "901;902"},
               {5, 2, 0, "9,1", "901;902"}});
        TableWriter w;
        // Cost entries read "kind,id,count": 2 is gold, 3 is bound coin, 7 is a bag item with its
        // id. The empty list of 903 stands for a top level with nothing to buy.
        for (const auto& [id, cost] : std::vector<std::pair<int, std::string>>{
                 {901, "2,0,100;7,50040001,3"}, {902, "3,0,50"}, {903, ""}}) {
            SkillDef skill;
            skill.m_id = id;
            skill.m_level = id - 900;
            skill.m_level_up = cost;
            skill.m_power = 10 * (id - 900);
            skill.SavePublicData(w);
        }
        SkillDefManagerInstance::instance().LoadBytes(w.Take());
        // Row 8 is the cool-down in milliseconds: 1500 becomes an m_LvUpCDTime of 1.5.
        ConstRow(8, 1500);
    }
    // Loading replaces the rows of an earlier call, so a test can swap the table halfway and enter
    // again.
    static void Rings(const std::vector<RingRow>& rows) {
        TableWriter w;
        for (const RingRow& r : rows) {
            SpecialRingDef row;
            row.m_id = r.id;
            row.m_name = 600000 + r.id;
            row.m_type = r.type;
            row.m_usecareer = r.career;
            row.m_unlock = r.unlock;
            row.m_skill = r.skills;
            row.SavePublicData(w);
        }
        SpecialRingDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static UISpecialRingDataMgr& mgr() { return UISpecialRingDataMgr::instance(); }
    static ProtoNetWorkMessage::gs2c_special_ring_infos List(std::vector<std::pair<int, int>> levels) {
        ProtoNetWorkMessage::gs2c_special_ring_infos msg;
        for (const auto& [id, level] : levels) {
            auto* e = msg.add_data();
            e->set_id(id);
            e->set_level(level);
        }
        return msg;
    }
    // Gives the ids in the map's own order, so a comparison checks the order of the records as
    // well as which ones exist.
    static std::vector<int> Keys(const OrderedMap<std::int32_t, SpecialRingInfo>& map) {
        std::vector<int> keys;
        for (const auto& [id, info] : map)
            keys.push_back(id);
        return keys;
    }
};

TEST_F(UISpecialRingDataMgrTest, UnlockList_IsMetByAnyOneEntry) {
    GameGlobalData::instance().m_loginDays = 6;
    Player().m_vipLevel = 4;
    Player().m_gold = 499;
    struct Case {
        const char* list;
        bool met;
    };
    // Kind 1 is met outright; kinds 2, 3 and 4 need the login days, VIP level and gold to reach
    // their value. So "2,6" passes with 6 days and "4,500" fails with 499 gold. Kind 9 fails alone
    // but doesn't spoil "9,1;3,4", and an empty list is unmet.
    for (const Case& c : {Case{"1,0", true}, Case{"", false}, Case{"2,7;3,5", false}, Case{"4,500", false},
                          Case{"9,1", false}, Case{"2,6", true}, Case{"9,1;3,4", true}})
        EXPECT_EQ(UISpecialRingDataMgr::CanOpen(c.list), c.met) << c.list;
    GameGlobalData::instance().m_loginDays = 7;
    EXPECT_TRUE(UISpecialRingDataMgr::CanOpen("2,7;3,5"));
    GameGlobalData::instance().m_loginDays = 0;
    Player().m_vipLevel = 5;
    EXPECT_TRUE(UISpecialRingDataMgr::CanOpen("2,7;3,5"));
}

// Unknown kinds are skipped, but a list without a known entry can't be paid: "5,0,1" fails, while
// "5,0,1;2,0,10" is judged on its 10 gold alone. A count of zero is met with no item held.
TEST_F(UISpecialRingDataMgrTest, CostList_NeedsEveryKnownEntryInHand) {
    Player().m_gold = 100;
    Player().m_bindCoin = 49;
    struct Case {
        const char* list;
        bool affordable;
    };
    // No bag item 50040001 is held.
    for (const Case& c : {Case{"2,0,100", true}, Case{"2,0,101", false}, Case{"2,0,100;7,50040001,3", false},
                          Case{"3,0,50", false}, Case{"", false}, Case{"5,0,1", false},
                          Case{"5,0,1;2,0,10", true}, Case{"7,50040001,0", true}})
        EXPECT_EQ(UISpecialRingDataMgr::CanLvUp(c.list), c.affordable) << c.list;
}

TEST_F(UISpecialRingDataMgrTest, Entry_KeepsTheCareersRowsInTableOrder_AtLevelZero) {
    mgr().ReqSRActivateData();
    EXPECT_EQ(Keys(mgr().SpecialRingInfoDic), (std::vector<int>{1, 2, 3, 5}));
    // The first kept row becomes the current ring.
    EXPECT_EQ(mgr().CurSpecialRingId(), 1);
    EXPECT_FLOAT_EQ(mgr().m_LvUpCDTime, 1.5f);
    EXPECT_FALSE(mgr().HaveTransmit);
    const auto frames = sent->Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 32041);
    // Another career's id from the server is kept in the records but gets no reminder.
    RunHandler<Processergs2c_special_ring_infos>(List({{4, 1}, {2, 1}}));
    // Ring 2 was known and keeps its place; ring 4 is new and goes behind the table's rows.
    EXPECT_EQ(Keys(mgr().SpecialRingInfoDic), (std::vector<int>{1, 2, 3, 5, 4}));
    EXPECT_EQ(mgr().SpecialRingRed.Find(4), nullptr);
    EXPECT_EQ(mgr().Level(2), 1);
}

TEST_F(UISpecialRingDataMgrTest, TransmitFlag_FollowsTheTeleportRingUntilTheNextEntry) {
    mgr().ReqSRActivateData();
    RunHandler<Processergs2c_special_ring_infos>(List({{3, 1}}));
    EXPECT_TRUE(mgr().HaveTransmit);
    mgr().ReqSRActivateData();
    EXPECT_FALSE(mgr().HaveTransmit) << "a new entry forgets it until the list answers";

    // An activation of another ring leaves it alone; one of the teleport ring sets it at once.
    ProtoNetWorkMessage::gs2c_special_ring_activate reply;
    reply.mutable_data()->set_id(2);
    reply.mutable_data()->set_level(1);
    RunHandler<Processergs2c_special_ring_activate>(reply);
    EXPECT_FALSE(mgr().HaveTransmit);
    reply.mutable_data()->set_id(3);
    RunHandler<Processergs2c_special_ring_activate>(reply);
    EXPECT_TRUE(mgr().HaveTransmit);

    // A career without a teleport ring never gets it (each entry starts a new manager).
    mgr().Destroy();
    // The career has to change before the entry, which picks the rows by it. The list then names
    // ring 3 at level 1, but that row is for career 1 and the flag stays off.
    Player().m_info.m_career = 2;
    mgr().ReqSRActivateData();
    RunHandler<Processergs2c_special_ring_infos>(List({{3, 1}}));
    EXPECT_FALSE(mgr().HaveTransmit);
}

TEST_F(UISpecialRingDataMgrTest, Replies_ShowTheirRefusalTexts_AndChangeNothing) {
    Text(300003006, "a1");
    Text(300003008, "a2");
    Text(300003010, "x3");
    Text(300003007, "l1");
    Text(300003009, "l2");
    mgr().ReqSRActivateData();
    // Code 3 has one text for both replies and code 4 shows none, so eight replies give six
    // messages. The refused records carry new levels, which Level() would reveal if they were
    // stored.
    for (int code : {1, 2, 3, 4}) {
        ProtoNetWorkMessage::gs2c_special_ring_activate a;
        a.set_ret_code(code);
        a.mutable_data()->set_id(3);
        a.mutable_data()->set_level(1);
        RunHandler<Processergs2c_special_ring_activate>(a);
        ProtoNetWorkMessage::gs2c_special_ring_level_up l;
        l.set_ret_code(code);
        l.mutable_data()->set_id(2);
        l.mutable_data()->set_level(2);
        RunHandler<Processergs2c_special_ring_level_up>(l);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"a1", "l1", "a2", "l2", "x3", "x3"}));
    EXPECT_EQ(mgr().Level(3), 0);
    EXPECT_EQ(mgr().Level(2), 0);
    EXPECT_FALSE(mgr().HaveTransmit);
    // A success without its record changes nothing either.
    ProtoNetWorkMessage::gs2c_special_ring_activate bare;
    // The unset ret_code reads as 0, which is success, so here it is the absent data that has to
    // stop the change.
    RunHandler<Processergs2c_special_ring_activate>(bare);
    EXPECT_EQ(Keys(mgr().SpecialRingInfoDic), (std::vector<int>{1, 2, 3, 5}));
}

// Ring 2 at level n is judged by the cost of its nth skill. Level 4 lies past its three skills and
// has to read as no upgrade.
TEST_F(UISpecialRingDataMgrTest, LevelUpFlag_FollowsTheCostOfTheCurrentLevelsSkill) {
    mgr().ReqSRActivateData();
    Player().m_bindCoin = 50;
    struct Case {
        int level;
        int gold;
        bool red;
    };
    // Level 1 costs 100 gold and 3 items (none held); level 2 costs 50 bound coin; level 3 has no cost.
    for (const Case& c :
         {Case{1, 1000, false}, Case{2, 0, true}, Case{3, 1000, false}, Case{4, 1000, false}}) {
        // Set before the list arrives, because the handler judges the reminder while it takes in
        // the level.
        Player().m_gold = c.gold;
        RunHandler<Processergs2c_special_ring_infos>(List({{2, c.level}}));
        ASSERT_NE(mgr().SpecialRingRed.Find(2), nullptr);
        EXPECT_EQ(*mgr().SpecialRingRed.Find(2), c.red) << "level " << c.level;
    }
}

TEST_F(UISpecialRingDataMgrTest, CommandId_PrefersARedLevelUpRing_ThenOneBelowItsTop_ThenOneAtIt) {
    Player().m_bindCoin = 50;
    struct Case {
        std::vector<std::pair<int, int>> levels;
        int expected;
    };
    // In the first case ring 2 can pay the 50 coin of level 2. In the second it is at its top, and
    // ring 5 is at level 1 of 2 without the items to go on. In the third both are at or past their
    // top, and the earlier row wins.
    for (const Case& c : {Case{{{2, 2}, {5, 0}}, 2}, Case{{{2, 3}, {5, 1}}, 5}, Case{{{2, 3}, {5, 3}}, 2},
                          Case{{{2, 0}, {5, 2}}, 2}}) {
        mgr().ReqSRActivateData();
        RunHandler<Processergs2c_special_ring_infos>(List(c.levels));
        // Ring 1 is no level-up ring and no expected answer, so a choice left from the round
        // before can't pass.
        mgr().set_CurSpecialRingId(1);
        mgr().GetCommandId();
        EXPECT_EQ(mgr().CurSpecialRingId(), c.expected);
    }
    // No level-up ring at all.
    Rings({{1, 1, 0, "4,500", ""}, {3, 3, 0, "1,0", ""}});
    mgr().ReqSRActivateData();
    mgr().GetCommandId();
    EXPECT_EQ(mgr().CurSpecialRingId(), -1);
}

TEST_F(UISpecialRingDataMgrTest, Reminders_RaiseTwoEventsPerRing) {
    mgr().ReqSRActivateData();
    int lists = 0;
    UIEM::instance().AddEvent<>(UIEventEnum::SpecialRingListBtnRedRef, this, nullptr, [&] { ++lists; });
    mgr().SetSpecialRingRed();
    // One list event for each of the four kept rings: 1, 2, 3 and 5.
    EXPECT_EQ(lists, 4);
    // A gold change judges every ring again: the gold ring lights.
    ProtoNetWorkMessage::gs2c_money_changed change;
    change.set_money_type(2);
    // Just the amount that ring 1's "4,500" asks for.
    change.set_money_value(500);
    Player().MoneyChange(change);
    EXPECT_EQ(lists, 8);
    EXPECT_TRUE(*mgr().SpecialRingRed.Find(1));
}

TEST_F(UISpecialRingDataMgrTest, CoolDown_IsSharedAndMeasuredOnTheServerClock) {
    mgr().ReqSRActivateData();
    mgr().StampRequest();
    EXPECT_GT(mgr().CoolDownLeft(), 1.4f);
    // With 1.5 s to wait, a stamp taken at 1700000000 leaves 0.5 s here and -0.5 s one second
    // later.
    SetServerSeconds(1700000001);
    EXPECT_GT(mgr().CoolDownLeft(), 0.0f);
    SetServerSeconds(1700000002);
    EXPECT_LE(mgr().CoolDownLeft(), 0.0f);
}

}  // namespace
