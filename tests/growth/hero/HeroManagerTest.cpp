/*
 * Feeds the hero manager rows, constants and server messages, then checks what it answers about
 * prices, states, unlocking and list order. Heroes loads the table, Info delivers the hero list
 * with the revive count, and Action delivers the reply to a player's action; texts shown to the
 * player end up in messages. The manager is one shared instance, so each test sets the rows,
 * constants and records it relies on before it asks. In the list test the order of the queries
 * matters too, because some of them reorder the list that later ones read.
 */
#include <gtest/gtest.h>

#include "HeroTestSupport.h"
#include "config/tables/GlobalTunables.h"
#include "core/GameGlobalData.h"
#include "core/TrackEventManager.h"
#include "login/sdk/TrackGameSDKManager.h"

namespace {

TEST_F(HeroTest, ReviveCountersComeFromTheConstantsAndTheServersCount) {
    Consts({Const(46, 2), Const(47, 0, "10;20;50")});
    Mgr().Destroy();
    // Pairs of revives used and the price of the next one. Constant 46 gives two free revives, so
    // 0 and 1 used cost nothing. From then on the price is entry used - 2 of "10;20;50": 2 used
    // gives 10, 3 gives 20, 4 gives 50, and 5 or 8 stay on the last entry.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 10}, {3, 20}, {4, 50}, {5, 50}, {8, 50}};
    for (auto [used, cost] : cases) {
        Info({}, 2, used);
        EXPECT_EQ(Mgr().ReviveCost(), cost) << used;
        // The free revives left stop at zero: 1 used leaves 1, while 5 used gives 0 and not -3.
        EXPECT_EQ(Mgr().ReviveTimes(), std::max(2 - used, 0)) << used;
    }
}

// Calling into combat and reviving tell the player, but the count of revives used is the server's:
// lowering it here would show the next price too low.
TEST_F(HeroTest, CallAndReviveReplies_LeaveTheReviveCountToTheNextHeroInfo) {
    Heroes({{301}, {302}});
    Consts({Const(46, 1), Const(47, 0, "10;20")});
    Mgr().Destroy();
    // With one free revive and two used, the price is entry 2 - 1 = 1 of "10;20". A reply that
    // lowered the count to 1 would show 10, so the 20 expected below tells the two apart.
    Info({{301, 3, 3}}, 1, 2);
    ASSERT_EQ(Mgr().ReviveCost(), 20);
    for (int code : {2, 4}) {
        messages.clear();
        Action(1, 301, code);
        EXPECT_EQ(Mgr().alreadyReviveTimes, 2) << code;
        EXPECT_EQ(Mgr().ReviveCost(), 20) << code;
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], code == 2 ? "hero301 fights" : "hero301 revived");
        EXPECT_EQ(Mgr().CurrentOpHero().at(eHeroType::Master).ConfigId(), 301);
    }
    // The current hero takes its state from the next hero-info message.
    EXPECT_EQ(Mgr().CurrentOpHero().at(eHeroType::Master).state, HeroState::Inactive);
    // Three used would be entry 2 of a two-entry list, so the price stays at the last one, 20.
    Info({{301, 3, 1}}, 2, 3);
    EXPECT_EQ(Mgr().CurrentOpHero().at(eHeroType::Master).state, HeroState::OutOfCombat);
    EXPECT_EQ(Mgr().ReviveCost(), 20);
    // A withdrawal says nothing and keeps the current hero.
    messages.clear();
    // The withdrawn hero is 302, not the current 301, so a reply that wrongly switched the current
    // hero would be noticed.
    Action(1, 302, 3);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Mgr().CurrentOpHero().at(eHeroType::Master).ConfigId(), 301);
}

TEST_F(HeroTest, CanActivite_LoginDaysOrVipAndTheLaterPairOfAKindWins) {
    // An unlock string holds "kind,value" pairs parted by semicolons: kind 1 asks for login days,
    // kind 2 for a VIP level, and meeting one of them is enough. "1,3;2,5" passes with 3 days or
    // VIP 5 and fails with 2 days and VIP 4. In "1,1;1,9" the 9 replaces the 1, so 5 days are too
    // few; in "2,9;2,1" VIP 1 is enough.
    struct Case {
        const char* unlock;
        int days, vip;
        bool can;
    } cases[] = {
        {"0;", 0, 0, true},       {"1,3;2,5", 3, 0, true}, {"1,3;2,5", 1, 5, true}, {"1,3;2,5", 2, 4, false},
        {"1,1;1,9", 5, 0, false}, {"2,9;2,1", 0, 1, true}, {";1,1", 9, 9, false},   {"3,1", 9, 9, false},
    };
    for (const Case& c : cases) {
        Heroes({{301, 3, c.unlock}});
        GameGlobalData::instance().m_loginDays = c.days;
        Player().m_vipLevel = c.vip;
        EXPECT_EQ(HeroData(301).CanActivite(), c.can) << c.unlock << " " << c.days << "/" << c.vip;
        // A hero that is already out of combat has been activated, so no unlock condition makes it
        // activatable again.
        EXPECT_FALSE(HeroData(301, HeroState::OutOfCombat).CanActivite());
    }
}

TEST_F(HeroTest, PaidHeroActivated_ReportsTheGoldSpent) {
    Heroes({{207, 3, "0;", 300}, {301}});
    std::vector<std::string> spent;
    // The listener writes to the local vector through a reference, so it has to be removed before
    // the test returns. Removal names the same argument types, event and owner as the
    // registration.
    TrackEM::instance().AddEvent<std::string, std::int32_t, float, AssetType>(
        TrackEventEnum::AssetChange, this, nullptr,
        [&spent](const std::string& item, const std::int32_t& count, const float& price,
                 const AssetType& type) {
            spent.push_back(item + "/" + std::to_string(count) + "/" +
                            std::to_string(static_cast<int>(price)) +
                            (type == AssetType::Gold ? "/gold" : "/other"));
        });
    Action(1, 207, 1);
    // Hero 301 costs 0: it joins with a message but adds no spending entry.
    Action(1, 301, 1);
    TrackEM::instance().RemoveEvent<std::string, std::int32_t, float, AssetType>(TrackEventEnum::AssetChange,
                                                                                 this, nullptr);
    EXPECT_EQ(spent, std::vector<std::string>{"购买英雄:hero207/1/300/gold"});
    EXPECT_EQ(messages.back(), "hero301 joined");
}

// A partial list updates and appends without sorting; the queries that sort leave their order.
TEST_F(HeroTest, Lists_PartialUpdatesAppend_QueriesSortInPlace) {
    // The fifth value is the top magic attack, which decides strength here: 301 has 50, while 302
    // and 303 tie at 80. Hero 101 is of another type and must stay out of the Master answers.
    Heroes({{301, 3, "0;", 0, 50}, {302, 3, "0;", 0, 80}, {303, 3, "0;", 0, 80}, {101, 1}});
    Info({{302, 3, 1}, {301, 3, 0}});
    Info({{303, 3, 1}, {301, 3, 2}, {101, 1, 3}}, 2);
    auto ids = [] {
        std::vector<int> out;
        for (const HeroData& h : Mgr().GetHeroDataByType(eHeroType::Master))
            out.push_back(h.ConfigId());
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<int>{301, 302, 303}));
    EXPECT_TRUE(Mgr().HasDeadHero(eHeroType::Warrior));
    EXPECT_FALSE(Mgr().HasDeadHero(eHeroType::Master));
    // Picks the activated hero of the highest id by sorting the list in descending order, which
    // the next check sees.
    EXPECT_EQ(Mgr().GetCurrentActiveHero()->ConfigId(), 303);
    EXPECT_EQ(ids(), (std::vector<int>{303, 302, 301}));
    // Ties keep the earlier hero: in descending order that is 303.
    EXPECT_EQ(Mgr().MaxStrongHero()->ConfigId(), 303);
    // No Master is inactive, so the answer is null, yet the list has been turned to ascending
    // order. The same strength query therefore now meets 302 first and returns it instead of 303.
    EXPECT_EQ(Mgr().GetMinInActiveHero(), nullptr);
    EXPECT_EQ(ids(), (std::vector<int>{301, 302, 303}));
    EXPECT_EQ(Mgr().MaxStrongHero()->ConfigId(), 302);
    EXPECT_EQ(Mgr().CheckInCombatHero(eHeroType::Master), 301);
    EXPECT_FALSE(Mgr().IsAllOutOfCombat(eHeroType::Master));
    EXPECT_FALSE(Mgr().GetHeroDataByState(eHeroType::None, HeroState::Dead).has_value());
    EXPECT_EQ(Mgr().GetHeroDataByState(eHeroType::Master, HeroState::OutOfCombat)->size(), 2u);
}

TEST_F(HeroTest, Views_TolerateAMissingRow) {
    Heroes({{301, 3, "0;", 0, 40}, {101, 1, "0;", 0, 0, 30}});
    const HeroData none(999);
    EXPECT_EQ(none.ConfigId(), 0);
    EXPECT_EQ(none.Name(), "");
    EXPECT_EQ(none.Hp(), "0");
    EXPECT_EQ(none.Attack(), "0");
    // The range comes from the attack kind of the hero's type: 301 shows its magic values, 40 / 2
    // = 20 up to 40, and 101 its physical ones, whose lower end the rows leave at 0.
    EXPECT_EQ(HeroData(301).Attack(), "20-40");
    EXPECT_EQ(HeroData(101).Attack(), "0-30");
    EXPECT_EQ(HeroData(301).Hp(), "401");
    // Two separate objects with the same id and state are equal, so the comparison goes by content
    // and not by address; a different state or a null pointer makes it false.
    const HeroData a(301, HeroState::Dead);
    const HeroData b(301, HeroState::Dead);
    const HeroData c(301, HeroState::Combat);
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(&c));
    EXPECT_FALSE(a.Equals(nullptr));
}

}  // namespace
