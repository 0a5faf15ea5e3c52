/*
 * Puts game state into singletons and config tables, then checks which feature reminders light up.
 * Many tests build a node on the spot and ask CheckDotState directly, so the answer depends on the
 * state just written. Others register nodes through mgr().InitRedDot, which evaluates a node once
 * straight away, and compare the sequence of callback values with the expected one. Table rows
 * have to be loaded before a manager or node looks them up, and several tests keep one node across
 * changes to show that it reads the state anew at each check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ReminderTestSupport.h"
#include "activity/lottery/UIPrayDataMgr.h"
#include "activity/lottery/ZRedDotLotteryReminders.h"
#include "config/TableWriter.h"
#include "config/tables/FourImagesRefining.h"
#include "config/tables/GuildTeamChat.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/TasksGuide.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/FunctionType.h"
#include "equip/ZRedDotEquipReminders.h"
#include "growth/ZRedDotGrowthReminders.h"
#include "growth/runes/RuneStoneManager.h"
#include "growth/runes/ZRedDotRunestone.h"
#include "growth/talent/TianFuManager.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "guild/GuildInfo.h"
#include "guild/ZRedDotGuildReminders.h"
#include "pay/VIPCardManager.h"
#include "pay/ZRedDotPayReminders.h"
#include "social/MailManager.h"
#include "social/ZRedDotSocialReminders.h"
#include "ui/reddot/ZRedDotSingleQuery.h"

namespace {

using namespace RedDot;

using FeatureRemindersTest = ReminderTest;

// A node under a parent key that records when the parent was evaluated.
struct ParentProbe : ZRedDotSingle {
    // The callback keeps the raw log pointer, so the log has to live as long as the node can still
    // be evaluated. A plain evaluation writes "parent off"; "parent on" could come only from a
    // forced state.
    ParentProbe(ZRedDotEnum key, std::vector<std::string>* log)
        : ZRedDotSingle(key, [log](bool b) { log->push_back(std::string("parent ") + (b ? "on" : "off")); }) {
    }
    // Constantly dark, so a log entry proves that the parent was evaluated again even though its
    // state did not change.
    bool CheckDotState() override { return false; }
};

// Registering the child evaluates it. Its CheckDotState first refreshes the node under Guild,
// which logs "parent off", and only afterwards does the child's own callback log "child off". The
// parent has to be registered before the child, or there would be nothing to refresh.
TEST_F(FeatureRemindersTest, ChildKey_RefreshesItsParentFirst_EvenWhenDark) {
    std::vector<std::string> log;
    mgr().InitRedDot(std::make_shared<ParentProbe>(ZRedDotEnum::Guild, &log));
    // Registration already logged one "parent off"; dropping it leaves just what the child causes.
    log.clear();
    mgr().InitRedDot(std::make_shared<ZRedDotGuild>(ZRedDotEnum::GuildTask, [&log](bool b) {
        log.push_back(std::string("child ") + (b ? "on" : "off"));
    }));
    EXPECT_EQ(log, (std::vector<std::string>{"parent off", "child off"}));

    // Outside the group: false, after the parent all the same.
    log.clear();
    // This node is not registered and is asked directly, so the parent entry comes from
    // CheckDotState itself and not from the manager.
    ZRedDotGuild stray(ZRedDotEnum::Mail, [](bool) {});
    EXPECT_FALSE(stray.CheckDotState());
    EXPECT_EQ(log, (std::vector<std::string>{"parent off"}));
}

// A tab's news while its window is closed (no node under the tab's key) still re-evaluates the
// feature's main button; a key that is no group's tab reaches no one.
TEST_F(FeatureRemindersTest, TabNewsWithItsWindowClosed_ReachesTheMainButton) {
    // The main button's key comes first and the tab's key second; the loop registers the first and
    // sends news to the second.
    const std::pair<ZRedDotEnum, ZRedDotEnum> tabs[] = {
        {ZRedDotEnum::EquipForge, ZRedDotEnum::EquipIntensify},
        {ZRedDotEnum::EquipForge, ZRedDotEnum::EquipStartUp},
        {ZRedDotEnum::Guild, ZRedDotEnum::GuildBuild},
        {ZRedDotEnum::Guild, ZRedDotEnum::GuildTask},
        {ZRedDotEnum::CimeliaFun, ZRedDotEnum::BloodJade},
        {ZRedDotEnum::CimeliaFun, ZRedDotEnum::GoldBook},
        {ZRedDotEnum::Samsara, ZRedDotEnum::SamsaraLD},
        {ZRedDotEnum::Samsara, ZRedDotEnum::SamasaraMJ},
        {ZRedDotEnum::MoHunSys, ZRedDotEnum::MoHun},
        {ZRedDotEnum::MoHunSys, ZRedDotEnum::MoPan},
    };
    for (const auto& [parent, tab] : tabs) {
        std::vector<std::string> log;
        // Each parent occurs in two pairs, so it is registered again with the log of the current
        // pass. The newer node has to take over the key for its log to receive the entry.
        mgr().InitRedDot(std::make_shared<ParentProbe>(parent, &log));
        log.clear();
        // With no node under the tab's key there is no tab dot to show, so the single entry comes
        // from passing the news on to the parent.
        mgr().UpdateRedDot(tab);
        EXPECT_EQ(log, (std::vector<std::string>{"parent off"})) << static_cast<int>(tab);
        log.clear();
        // GuildRedPacket is the telling case: it is named after the guild, yet news under it must
        // not refresh the Guild button.
        for (ZRedDotEnum other : {ZRedDotEnum::Mail, ZRedDotEnum::GuildRedPacket, ZRedDotEnum::NONE})
            mgr().UpdateRedDot(other);
        EXPECT_TRUE(log.empty()) << static_cast<int>(parent);
    }
}

// One pending application lights the building tab, the member tab and the apply button for a
// leader, while donation and copies stay dark. The main button is not simply the sum of its tabs:
// GuildBuild is lit here and Guild is not.
TEST_F(FeatureRemindersTest, GuildLeaderWithApplications_LightsTabsButNotTheMainButton) {
    GuildInfo& guild = GuildInfo::instance();
    guild.m_haveGuild = true;
    // Role 1 is the leader in these checks; role 3, set further down, is an ordinary member.
    guild.m_role = 1;
    guild.m_applyInfo.Set(7, GuildMemberInfo{});
    const std::pair<ZRedDotEnum, bool> cases[] = {
        {ZRedDotEnum::Guild, false},         {ZRedDotEnum::GuildBuild, true},
        {ZRedDotEnum::GuildMember, true},    {ZRedDotEnum::GuildMemberApplyBtn, true},
        {ZRedDotEnum::GuildDonation, false}, {ZRedDotEnum::GuildCopyFace, false},
    };
    // The callback can be empty because CheckDotState only returns the state and the node is never
    // registered.
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(ZRedDotGuild(key, [](bool) {}).CheckDotState(), expected) << static_cast<int>(key);

    // A member (not a leader) sees an open copy on the copy tab, the building tab and the main button.
    guild.m_role = 3;
    {
        TableWriter w;
        LeagueDef copy;
        copy.m_id = 1;
        copy.SavePublicData(w);
        LeagueDefManagerInstance::instance().LoadBytes(w.Take());
    }
    guild.m_copyInfo[1] = 1;
    for (ZRedDotEnum key : {ZRedDotEnum::Guild, ZRedDotEnum::GuildBuild, ZRedDotEnum::GuildCopyFace})
        EXPECT_TRUE(ZRedDotGuild(key, [](bool) {}).CheckDotState()) << static_cast<int>(key);
}

// The main button depends on how many flag entries exist, not just on their values. With four
// entries, one of them true, it stays dark although the BloodJade tab is lit; a fifth entry,
// itself false, is enough to light it.
TEST_F(FeatureRemindersTest, Treasures_MainButtonDarkBelowFiveFlags) {
    auto& flags = UICimeliaDataMgr::instance().CimeliaLvUpRed;
    flags = {{eCimeliaType::BloodJade, true},
             {eCimeliaType::Aegis, false},
             {eCimeliaType::Office, false},
             {eCimeliaType::DragonSpirit, false}};
    EXPECT_FALSE(ZRedDotCimelia(ZRedDotEnum::CimeliaFun, [](bool) {}).CheckDotState());
    EXPECT_TRUE(ZRedDotCimelia(ZRedDotEnum::BloodJade, [](bool) {}).CheckDotState());
    // GoldBook has no entry yet, and a tab without an entry counts as dark.
    EXPECT_FALSE(ZRedDotCimelia(ZRedDotEnum::GoldBook, [](bool) {}).CheckDotState());
    // Adds the fifth entry without adding a second true one, so the change on the main button is
    // due to the number of entries alone.
    flags[eCimeliaType::GoldBook] = false;
    EXPECT_TRUE(ZRedDotCimelia(ZRedDotEnum::CimeliaFun, [](bool) {}).CheckDotState());
}

// Puts the ring slot on row 1, whose next step is row 2. The price of a step stands in the row it
// leads to: row 2 asks for 3000000000 normal essence, 2500000000 superior essence and 500 bind
// coins, while row 1's own cost of 1 plays no part.
class RuneTest : public FeatureRemindersTest {
protected:
    void SetUp() override {
        FeatureRemindersTest::SetUp();
        Soul_infoDef low;
        low.m_id = 1;
        low.m_next_id = 2;
        low.m_consume = "80000021,1";
        Soul_infoDef next;
        next.m_id = 2;
        // A next id of 0 marks the last level.
        next.m_next_id = 0;
        // Above 2^31, and a repeated id replacing the earlier one.
        next.m_consume = "80000021,1;80000021,3000000000;80000022,2500000000;80000001,500";
        Load(Soul_infoDefManagerInstance::instance(), std::vector<Soul_infoDef>{low, next});
        // Has to follow Load, because the slot points at a row looked up in the table that was
        // just filled.
        RuneStoneManager::instance().LowestRing = Soul_infoDefManagerInstance::instance().GetDataByID(1);
    }
};

// Having exactly the price is enough, and missing any one of the three currencies by a single unit
// keeps the dot dark. The essence amounts do not fit in 32 bits, so a narrowing anywhere between
// the cost text and the comparison would upset these cases.
TEST_F(RuneTest, SlotCost_MetExactly_OneShort_TopLevel) {
    struct Case {
        const char* name;
        std::int64_t normal, superior;
        std::int32_t coins;
        bool expected;
    };
    const Case cases[] = {
        {"met exactly", 3000000000, 2500000000, 500, true},
        {"one bind coin short", 3000000000, 2500000000, 499, false},
        {"one normal essence short", 2999999999, 2500000000, 500, false},
        {"one superior essence short", 3000000000, 2499999999, 500, false},
    };
    // One node serves all cases, so nothing about the player may be cached between two checks.
    ZRedDotRunestone node([](bool) {});
    for (const Case& c : cases) {
        Player().m_normalEssence = c.normal;
        Player().m_superiorEssence = c.superior;
        Player().m_bindCoin = c.coins;
        EXPECT_EQ(node.CheckDotState(), c.expected) << c.name;
    }
    // Row 2 has no next row, so there is no further step to pay for.
    RuneStoneManager::instance().LowestRing = Soul_infoDefManagerInstance::instance().GetDataByID(2);
    EXPECT_FALSE(node.CheckDotState()) << "top level";
}

// The weapon slot's next step costs 1 bind coin and the player has exactly 1, so the price is met
// from the start. The main button still stays dark until unlock row 25 exists and the player's
// level reaches it.
TEST_F(FeatureRemindersTest, ForgeMainButton_LightsThroughARuneSlot_OnlyWhenSpiritStoneUnlocked) {
    Soul_infoDef low;
    low.m_id = 1;
    low.m_next_id = 2;
    low.m_consume = "80000001,1";
    Soul_infoDef next;
    next.m_id = 2;
    next.m_consume = "80000001,1";
    Load(Soul_infoDefManagerInstance::instance(), std::vector<Soul_infoDef>{low, next});
    RuneStoneManager::instance().LowestWeapon = Soul_infoDefManagerInstance::instance().GetDataByID(1);
    Player().m_bindCoin = 1;
    ZRedDotForge forge(ZRedDotEnum::EquipForge, [](bool) {});
    // No unlock row is loaded yet, which counts as locked.
    EXPECT_FALSE(forge.CheckDotState());
    UnlockDef unlock;
    unlock.m_id = 25;
    // Type 2 compares the player's level with m_level; the talent test shows the boundary, dark at
    // 49 and lit at 50 for a level of 50.
    unlock.m_unlockType = 2;
    unlock.m_level = 1;
    Load(UnlockDefManagerInstance::instance(), std::vector<UnlockDef>{unlock});
    Player().m_info.m_level = 1;
    EXPECT_TRUE(forge.CheckDotState());
    // The rune slot lights the main button but not the intensify tab.
    EXPECT_FALSE(ZRedDotForge(ZRedDotEnum::EquipIntensify, [](bool) {}).CheckDotState());
}

// The price is taken from the row of the wing currently worn. Wing 1 needs two of item 500, three
// of item 501 and 100 coins; wing 2 needs one of item 502 and 100 coins. The unlock row with id 8
// is met at level 1, so only the cost decides.
TEST_F(FeatureRemindersTest, Wing_TwoPairCostThenOnePairCost) {
    UnlockDef unlock;
    unlock.m_id = 8;
    unlock.m_unlockType = 2;
    unlock.m_level = 1;
    Load(UnlockDefManagerInstance::instance(), std::vector<UnlockDef>{unlock});
    Player().m_info.m_level = 1;
    WingDef two;
    two.m_id = 1;
    two.m_next_id = 2;
    two.m_cost_item = "500,2;501,3";
    two.m_cost_coin = 100;
    WingDef one;
    one.m_id = 2;
    // Row 3 is never loaded, yet wing 2 lights at the end: the check needs the cost of the current
    // row, not the next row itself.
    one.m_next_id = 3;
    one.m_cost_item = "502,1";
    one.m_cost_coin = 100;
    Load(WingDefManagerInstance::instance(), std::vector<WingDef>{two, one});
    Player().m_bindCoin = 100;
    Player().m_info.m_wings = 1;
    Bag(500, 2);
    Bag(501, 2);
    // The same node is kept for both prices on purpose, since it stores the parsed item ids
    // between checks.
    ZRedDotWing wing(ZRedDotEnum::Wing, [](bool) {});
    EXPECT_FALSE(wing.CheckDotState()) << "one item short";
    // Adds a second stack of item 501, so the count is summed over stacks: 2 + 1 = 3.
    Bag(501, 1);
    EXPECT_TRUE(wing.CheckDotState()) << "exactly the needed counts";
    Player().m_bindCoin = 99;
    EXPECT_FALSE(wing.CheckDotState());
    Player().m_bindCoin = 100;
    Player().m_info.m_wings = 2;
    EXPECT_FALSE(wing.CheckDotState());
    // A leftover 501 in the second slot would make the one-pair price ask for an item that wing 2
    // does not cost.
    EXPECT_EQ(wing.itemsID[1], 0) << "the second slot of the two-pair cost is cleared";
    Bag(502, 1);
    EXPECT_TRUE(wing.CheckDotState());
}

// A talent that could be learnt lights nothing while the talent tab is still locked: the locked
// tab carried a red dot a tap on it could only answer with the level that opens it.
TEST_F(FeatureRemindersTest, Talent_DarkWhileLocked) {
    UnlockDef unlock;
    unlock.m_id = static_cast<int>(Function_Type::TianFu);
    unlock.m_unlockType = 2;
    unlock.m_level = 50;
    Load(UnlockDefManagerInstance::instance(), std::vector<UnlockDef>{unlock});
    TalentDef first;
    // No cost is set, so nothing but the level lock can keep this talent from being learnt.
    first.m_iD = 1;
    first.m_giftGroup = 1;
    Load(TalentDefManagerInstance::instance(), std::vector<TalentDef>{first});
    Player().m_info.m_career = 1;
    // Has to run after the talent table is loaded and the career is set, as it builds the
    // manager's talents from them.
    TianFuManager::instance().InitDefTianFu();
    // Makes sure that the darkness at level 49 comes from the lock and not from having nothing to
    // learn.
    ASSERT_TRUE(TianFuManager::instance().HaveCanLvUpTianFu()) << "a free first talent";
    ZRedDotTianFuReminder talent(ZRedDotEnum::TianFu, [](bool) {});
    Player().m_info.m_level = 49;
    EXPECT_FALSE(talent.CheckDotState());
    Player().m_info.m_level = 50;
    EXPECT_TRUE(talent.CheckDotState());
}

// The row of the player's level plus one holds the experience needed. At level 1 that is row 2
// with 1000, so 999 is dark and 1000 lights.
TEST_F(FeatureRemindersTest, Rebirth_ExperienceAgainstTheNextLevel) {
    ZhuanshengAttDef next;
    next.m_zhuanshengLv = 2;
    next.m_useZSExp = 1000;
    Load(ZhuanshengAttDefManagerInstance::instance(), std::vector<ZhuanshengAttDef>{next});
    Player().m_zsLevel = 1;
    Player().m_zsExp = 999;
    ZRedDotRebirthReminder node(ZRedDotEnum::RebirthReminder, [](bool) {});
    EXPECT_FALSE(node.CheckDotState());
    Player().m_zsExp = 1000;
    EXPECT_TRUE(node.CheckDotState());
    // The experience is still 1000, but the check now looks for level 3 and finds no row.
    Player().m_zsLevel = 2;
    EXPECT_FALSE(node.CheckDotState()) << "no row for level 3";
}

// A prayer lights the dot when its record shows zero or one use, and one such record is enough:
// coin 2 with gold 1 lights, 2 with 2 does not. A missing record is not the same as zero uses, so
// having no records at all stays dark.
TEST_F(FeatureRemindersTest, Prayer_UsedAtMostOnceLights) {
    struct Case {
        int coin;  // -1: no record
        int gold;
        bool expected;
    };
    const Case cases[] = {{2, 1, true}, {2, 2, false}, {0, -1, true}, {-1, -1, false}, {-1, 2, false}};
    for (const Case& c : cases) {
        auto& records = UIPrayDataMgr::instance().DicPrayData;
        // Records of the previous case would otherwise survive, because a value of -1 writes
        // nothing.
        records.clear();
        if (c.coin >= 0)
            records[PrayType::CoinPray].set_times(c.coin);
        if (c.gold >= 0)
            records[PrayType::GoldPray].set_times(c.gold);
        EXPECT_EQ(ZRedDotPray(ZRedDotEnum::PrayReminder, [](bool) {}).CheckDotState(), c.expected)
            << c.coin << " " << c.gold;
    }
}

VIPCardMode Card(bool bought, std::int64_t price, bool taken = false) {
    VIPCardMode card;
    card.m_isBuy = bought;
    card.m_price = price;
    card.m_isTakeReward = taken;
    return card;
}

// Only the first card not yet bought is compared with the player's gold. With 100 gold the card at
// 300 is too dear, and the one at 50 behind it is not considered. Having exactly the price lights
// the dot.
TEST_F(FeatureRemindersTest, PrivilegeCards_FirstUnboughtTooDear_LaterCheaperDoesNotCount) {
    VIPCardManager::instance().VipCardList = {Card(true, 10, true), Card(false, 300), Card(false, 50)};
    Player().m_gold = 100;
    ZRedDotVIPCardReminder node(ZRedDotEnum::VIPCard, [](bool) {});
    EXPECT_FALSE(node.CheckDotState());
    Player().m_gold = 300;
    EXPECT_TRUE(node.CheckDotState());
    VIPCardManager::instance().VipCardList = {Card(true, 10, true)};
    EXPECT_FALSE(node.CheckDotState()) << "every card bought";
    // A bought card lights the dot by itself while its reward has not been taken.
    VIPCardManager::instance().VipCardList[0].m_isTakeReward = false;
    EXPECT_TRUE(node.CheckDotState());
}

// Each node has its own key and callback but both read the same new-mail flag. The first recorded
// value comes from registration, the second from the update that names both keys.
TEST_F(FeatureRemindersTest, MailDots_TwoNodesOfOneClassLightTogether) {
    std::vector<bool> social, main;
    mgr().InitRedDot(std::make_shared<ZRedDotMail>(ZRedDotEnum::Mail, Record(social)));
    mgr().InitRedDot(std::make_shared<ZRedDotMail>(ZRedDotEnum::MainMail, Record(main)));
    MailManager::instance().isExistNewMail = true;
    mgr().UpdateRedDot({ZRedDotEnum::Mail, ZRedDotEnum::MainMail});
    EXPECT_EQ(social, (std::vector<bool>{false, true}));
    EXPECT_EQ(main, (std::vector<bool>{false, true}));
}

TEST_F(FeatureRemindersTest, TimeLimitedActivity_DarkWithoutTheModule) {
    std::vector<bool> shown;
    mgr().InitRedDot(
        std::make_shared<ZRedDotTimeLimitActivityReminder>(ZRedDotEnum::TimeLimitActivity, Record(shown)));
    // The second argument forces the dot on without asking the node; the plain update that follows
    // evaluates it again and turns it off.
    mgr().UpdateRedDot(ZRedDotEnum::TimeLimitActivity, true);
    mgr().UpdateRedDot(ZRedDotEnum::TimeLimitActivity);
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
}

// Registration and the plain update both give false, so only the forced update produces a true.
TEST_F(FeatureRemindersTest, AlwaysDarkNodes_ShowOnlyWhenForced) {
    std::vector<bool> shown;
    mgr().InitRedDot(std::make_shared<ZRedDotLotteryCangKu>(ZRedDotEnum::LotteryCangKu, Record(shown)));
    mgr().UpdateRedDot(ZRedDotEnum::LotteryCangKu, true);
    mgr().UpdateRedDot(ZRedDotEnum::LotteryCangKu);
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
    mgr().RemoveRedDot(ZRedDotEnum::LotteryCangKu);
    // After removal a lookup under the key gives a null pointer, which callers have to expect.
    EXPECT_EQ(mgr().GetRedDot(ZRedDotEnum::LotteryCangKu), nullptr);
}

}  // namespace
