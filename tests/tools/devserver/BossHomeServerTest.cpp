#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BossFeatureServer.h"
#include "ItemStore.h"
#include "protocol/MessageId.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace {

using DevServer::BossFeatureServer;
using DevServer::ItemStore;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 9913;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kNoon = 20000 * kDay + kDay / 2;

// The answers to one purchase each, in order.
std::vector<int> Buy(ItemStore& items, std::int64_t now, int times) {
    std::vector<int> codes;
    for (int i = 0; i < times; ++i)
        BossFeatureServer::Instance().HandleBossHome(
            kRole, static_cast<int>(GameCode::cmd_c2gs_buy_boss_home), items, now,
            [&](int id, const google::protobuf::Message& m) {
                if (id == static_cast<int>(GameCode::cmd_gs2c_buy_boss_home))
                    codes.push_back(
                        static_cast<const ProtoNetWorkMessage::gs2c_buy_boss_home&>(m).ret_code());
            });
    return codes;
}

// The boss-home purchases are a daily allowance: the limit holds within a day, the next day
// allows as many again.
TEST(BossHomeServerTest, PurchasesLimitedPerDay_TheNextDayAllowsThemAgain) {
    ItemStore items;
    items.SetMoney(kRole, ItemStore::kIngots, 1000);
    EXPECT_EQ(Buy(items, kNoon, BossFeatureServer::kBossHomeLimit + 1), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(Buy(items, kNoon + kDay / 4, 1), std::vector<int>{1}) << "the same day";
    EXPECT_EQ(Buy(items, kNoon + kDay, 1), std::vector<int>{0});
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), 1000 - 20 - 40 - 80 - 20)
        << "priced from the first again";
}

// The talent boss spends and sells energy as the tables the client reads say: a sweep of each
// boss takes its own cost, a purchase gives its row's energy for its row's price in ingots, a
// refresh takes its price in ingots, and a role short of a price gets nothing for it.
TEST(BossHomeServerTest, TalentBoss_SweepTakesTheBossesCost_PurchaseGivesItsRowsEnergy) {
    constexpr std::int64_t kTalented = 9915;
    BossFeatureServer& server = BossFeatureServer::Instance();
    std::string error;
    ASSERT_TRUE(server.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    ItemStore items;
    items.SetMoney(kTalented, ItemStore::kIngots, 75);
    int energy = -1, bought = -1, refreshed = -1;
    // The sample's VIP 4 allows four purchases a day.
    const auto ask = [&](GameCode id) {
        server.Handle(
            kTalented, static_cast<int>(id), "", kNoon,
            [&](int got, const google::protobuf::Message& m) {
                if (got == static_cast<int>(GameCode::cmd_gs2c_talent_boss_info))
                    energy =
                        static_cast<const ProtoNetWorkMessage::gs2c_talent_boss_info&>(m).info().energy();
                if (got == static_cast<int>(GameCode::cmd_gs2c_buy_energy))
                    bought = static_cast<const ProtoNetWorkMessage::gs2c_buy_energy&>(m).ret_code();
                if (got == static_cast<int>(GameCode::cmd_gs2c_refresh_talent_boss))
                    refreshed =
                        static_cast<const ProtoNetWorkMessage::gs2c_refresh_talent_boss&>(m).ret_code();
            },
            &items, 4);
    };
    ask(GameCode::cmd_c2gs_talent_boss_info);
    ASSERT_EQ(energy, BossFeatureServer::kEnergy);
    // The sample's first boss costs 10, the next one 20; the first purchase gives 20 for 10
    // ingots, the second asks 20.
    ask(GameCode::cmd_c2gs_talent_boss_mopup);
    EXPECT_EQ(energy, BossFeatureServer::kEnergy - 10);
    // The sample's refresh costs 50.
    ask(GameCode::cmd_c2gs_refresh_talent_boss);
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(items.Money(kTalented, ItemStore::kIngots), 25);
    ask(GameCode::cmd_c2gs_talent_boss_mopup);
    EXPECT_EQ(energy, BossFeatureServer::kEnergy - 10 - 20);
    ask(GameCode::cmd_c2gs_buy_energy);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(energy, BossFeatureServer::kEnergy - 10 - 20 + 20);
    EXPECT_EQ(items.Money(kTalented, ItemStore::kIngots), 15);
    energy = -1;
    ask(GameCode::cmd_c2gs_buy_energy);
    EXPECT_EQ(bought, BossFeatureServer::kShortOfIngots);
    EXPECT_EQ(energy, -1) << "no new energy to tell";
    EXPECT_EQ(items.Money(kTalented, ItemStore::kIngots), 15);
    ask(GameCode::cmd_c2gs_refresh_talent_boss);
    EXPECT_EQ(refreshed, 1) << "15 ingots do not pay a refresh of 50";
    EXPECT_EQ(items.Money(kTalented, ItemStore::kIngots), 15);
}

// The energy purchases a day are what the role's VIP level allows (the VIP table's talent-boss
// column): refused past them, and allowed again the next day; VIP 0 allows none.
TEST(BossHomeServerTest, TalentBoss_PurchasesADay_AreTheVipLevelsAllowance) {
    BossFeatureServer& server = BossFeatureServer::Instance();
    std::string error;
    ASSERT_TRUE(server.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    ItemStore items;
    const auto buys = [&](std::int64_t role, int vip, std::int64_t now, int times) {
        std::vector<int> codes;
        items.SetMoney(role, ItemStore::kIngots, 100000);
        for (int i = 0; i < times; ++i)
            server.Handle(
                role, static_cast<int>(GameCode::cmd_c2gs_buy_energy), "", now,
                [&](int got, const google::protobuf::Message& m) {
                    if (got == static_cast<int>(GameCode::cmd_gs2c_buy_energy))
                        codes.push_back(
                            static_cast<const ProtoNetWorkMessage::gs2c_buy_energy&>(m).ret_code());
                },
                &items, vip);
        return codes;
    };
    constexpr int kLeft = BossFeatureServer::kNoneLeft;
    EXPECT_EQ(buys(9921, 0, kNoon, 1), std::vector<int>{kLeft});
    EXPECT_EQ(buys(9922, 2, kNoon, 3), (std::vector<int>{0, 0, kLeft}));
    EXPECT_EQ(buys(9922, 2, kNoon + kDay, 1), std::vector<int>{0}) << "the next day";
    EXPECT_EQ(buys(9923, 4, kNoon, 5), (std::vector<int>{0, 0, 0, 0, kLeft}));
    EXPECT_EQ(buys(9924, 9, kNoon, 5), (std::vector<int>{0, 0, 0, 0, kLeft})) << "past the table's last row";
}

// The hunt boss: the stage's group is told once when its boss falls, the info then lists it and
// the stage can be claimed, once; another monster tells nothing.
TEST(BossHomeServerTest, HuntBoss_GroupKilledIsTold_ThenTheStageIsClaimed) {
    constexpr std::int64_t kHunter = 9914;
    BossFeatureServer& server = BossFeatureServer::Instance();
    std::vector<int> updates;
    const auto sink = [&](int id, const google::protobuf::Message& m) {
        if (id == static_cast<int>(GameCode::cmd_gs2c_hunt_boss_update))
            updates.push_back(static_cast<const ProtoNetWorkMessage::gs2c_hunt_boss_update&>(m).group_id());
    };
    const auto claim = [&] {
        int code = -1;
        server.Handle(
            kHunter, static_cast<int>(GameCode::cmd_c2gs_hunt_boss_reward), "", kNoon,
            [&](int id, const google::protobuf::Message& m) {
                if (id == static_cast<int>(GameCode::cmd_gs2c_hunt_boss_reward))
                    code = static_cast<const ProtoNetWorkMessage::gs2c_hunt_boss_reward&>(m).ret_code();
            });
        return code;
    };
    EXPECT_EQ(claim(), 1) << "nothing killed yet";
    server.HuntKill(kHunter, 20001, sink);
    server.HuntKill(kHunter, BossFeatureServer::kHuntBoss, sink);
    server.HuntKill(kHunter, BossFeatureServer::kHuntBoss, sink);
    EXPECT_EQ(updates, std::vector<int>{BossFeatureServer::kHuntGroup});
    ProtoNetWorkMessage::gs2c_hunt_boss_info info;
    server.Handle(kHunter, static_cast<int>(GameCode::cmd_c2gs_hunt_boss_info), "", kNoon,
                  [&](int id, const google::protobuf::Message& m) {
                      if (id == static_cast<int>(GameCode::cmd_gs2c_hunt_boss_info))
                          info.CopyFrom(m);
                  });
    EXPECT_EQ(info.group_ids_size(), 1);
    EXPECT_EQ(claim(), 0);
    EXPECT_EQ(claim(), 1) << "the next stage has no group down";
}

// A stage that names two groups is claimed only once both have fallen in it; a boss of a group
// the stage does not name counts for nothing.
TEST(BossHomeServerTest, HuntBoss_AStageIsClaimedOnlyWithEveryGroupItNames) {
    constexpr std::int64_t kHunter = 9916;
    BossFeatureServer& server = BossFeatureServer::Instance();
    server.SetHunt({{1, {1, 2}}, {2, {1}}, {3, {1}}},
                   {{BossFeatureServer::kHuntBoss, 1}, {20004, 2}, {20101, 7}});
    std::vector<int> updates;
    const auto sink = [&](int id, const google::protobuf::Message& m) {
        if (id == static_cast<int>(GameCode::cmd_gs2c_hunt_boss_update))
            updates.push_back(static_cast<const ProtoNetWorkMessage::gs2c_hunt_boss_update&>(m).group_id());
    };
    const auto claim = [&] {
        int code = -1;
        server.Handle(
            kHunter, static_cast<int>(GameCode::cmd_c2gs_hunt_boss_reward), "", kNoon,
            [&](int id, const google::protobuf::Message& m) {
                if (id == static_cast<int>(GameCode::cmd_gs2c_hunt_boss_reward))
                    code = static_cast<const ProtoNetWorkMessage::gs2c_hunt_boss_reward&>(m).ret_code();
            });
        return code;
    };
    server.HuntKill(kHunter, BossFeatureServer::kHuntBoss, sink);
    EXPECT_EQ(claim(), 1) << "group 2 still stands";
    server.HuntKill(kHunter, 20101, sink);
    EXPECT_EQ(claim(), 1) << "group 7 is not the stage's";
    server.HuntKill(kHunter, 20004, sink);
    EXPECT_EQ(updates, (std::vector<int>{1, 2}));
    EXPECT_EQ(claim(), 0);
    // As the sample's tables name them.
    server.SetHunt({{1, {1}}, {2, {1}}, {3, {1}}},
                   {{BossFeatureServer::kHuntBoss, BossFeatureServer::kHuntGroup}});
}

// A claim into a bag without room for the stage's items is refused with the bag-full code, gives
// nothing and keeps the stage; with room the same claim gives the row and its career's piece.
TEST(BossHomeServerTest, HuntBoss_AFullBagIsToldAndKeepsTheStage) {
    constexpr std::int64_t kHunter = 9917;
    constexpr int kCareer = 1;
    const std::string resources = std::string(ORRIN_BINARY_DIR) + "/resources";
    BossFeatureServer& server = BossFeatureServer::Instance();
    std::string error;
    ASSERT_TRUE(server.Load(resources, &error)) << error;
    ItemStore items;
    ASSERT_TRUE(items.Load(resources, &error)) << error;
    items.PushPackages(kHunter, [](int, const google::protobuf::Message&) {});
    int filled = 0;
    while (items.HasRoom(kHunter, ItemStore::kStartWeapon, 1) && filled < ItemStore::kMaxGrids) {
        items.Add(kHunter, ItemStore::kStartWeapon, 1);
        ++filled;
    }
    ASSERT_FALSE(items.HasRoom(kHunter, ItemStore::kStartWeapon, 1));
    server.HuntKill(kHunter, BossFeatureServer::kHuntBoss, [](int, const google::protobuf::Message&) {});
    const auto claim = [&] {
        int code = -1;
        server.Handle(
            kHunter, static_cast<int>(GameCode::cmd_c2gs_hunt_boss_reward), "", kNoon,
            [&](int id, const google::protobuf::Message& m) {
                if (id == static_cast<int>(GameCode::cmd_gs2c_hunt_boss_reward))
                    code = static_cast<const ProtoNetWorkMessage::gs2c_hunt_boss_reward&>(m).ret_code();
            },
            &items, 0, kCareer);
        return code;
    };
    const std::int64_t coin = items.Money(kHunter, ItemStore::kBindCoins);
    EXPECT_EQ(claim(), 3) << "the client's 背包空间不足";
    EXPECT_EQ(items.Money(kHunter, ItemStore::kBindCoins), coin) << "nothing given";
    EXPECT_EQ(items.BagCount(kHunter, 40000019), 0);
    ASSERT_TRUE(
        items.Take(kHunter, ItemStore::kStartWeapon, 2, [](int, const google::protobuf::Message&) {}));
    EXPECT_EQ(claim(), 0) << "the stage was kept";
    EXPECT_EQ(items.Money(kHunter, ItemStore::kBindCoins), coin + 50000);
    EXPECT_EQ(items.BagCount(kHunter, 40000019), 2);
    EXPECT_EQ(items.BagCount(kHunter, 10010002), 1) << "the first career's piece";
}

}  // namespace

namespace {

// The people's boss groups: none earned before its boss falls, and each fall earns the next
// group, whose reward is then claimed once.
TEST(BossHomeServerTest, PeopleBoss_EachFallEarnsTheNextGroup_ClaimedOnce) {
    constexpr std::int64_t kFighter = 9915;
    BossFeatureServer& server = BossFeatureServer::Instance();
    const auto states = [&] {
        std::vector<int> out;
        server.Handle(
            kFighter, static_cast<int>(GameCode::cmd_c2gs_people_boss), "", kNoon,
            [&](int id, const google::protobuf::Message& m) {
                if (id != static_cast<int>(GameCode::cmd_gs2c_people_boss))
                    return;
                out.assign(3, -1);
                for (const auto& team : static_cast<const ProtoNetWorkMessage::gs2c_people_boss&>(m).data())
                    out[team.id() - 1] = team.isgetrewards();
            });
        return out;
    };
    const auto claim = [&](int group) {
        ProtoNetWorkMessage::c2gs_award_people_boss ask;
        ask.set_id(group);
        int code = -1;
        server.Handle(
            kFighter, static_cast<int>(GameCode::cmd_c2gs_award_people_boss), ask.SerializeAsString(), kNoon,
            [&](int id, const google::protobuf::Message& m) {
                if (id == static_cast<int>(GameCode::cmd_gs2c_award_people_boss))
                    code = static_cast<const ProtoNetWorkMessage::gs2c_award_people_boss&>(m).ret_code();
            });
        return code;
    };
    const auto none = [](int, const google::protobuf::Message&) {};
    EXPECT_EQ(states(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(claim(1), 1) << "no boss fallen";
    server.HuntKill(kFighter, 20001, none);
    server.HuntKill(kFighter, BossFeatureServer::kFirstBoss, none);
    EXPECT_EQ(states(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(claim(2), 1) << "a group not earned";
    EXPECT_EQ(claim(1), 0);
    EXPECT_EQ(claim(1), 1) << "claimed before";
    server.HuntKill(kFighter, BossFeatureServer::kFirstBoss, none);
    EXPECT_EQ(states(), (std::vector<int>{2, 1, 0}));
}

}  // namespace

// The abyss tickets as the tables the client reads hand them out: each is the ticket of the window
// open at the time it is taken (10:00-12:00, 18:00-20:00, 21:00-23:00), marked in that window's
// digit and put in the bag; outside the windows, or twice in one, the refusal says why; a new day
// clears the marks; a challenge takes the tickets its count of challenges costs (1, then 2).
TEST(BossHomeServerTest, AbyssTickets_TheOpenWindowsTicketInTheBag_ChallengesTakeTheirCost) {
    BossFeatureServer& server = BossFeatureServer::Instance();
    std::string error;
    ASSERT_TRUE(server.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    constexpr std::int64_t role = 9914;
    constexpr int kTicket = 40000093;
    constexpr std::int64_t kMidnight = 20100 * kDay;
    ItemStore items;
    struct Answer {
        int code = -1, line = 0, state = -1;
    };
    std::function<Answer(GameCode, std::int64_t)> ask = [&](GameCode request, std::int64_t now) {
        Answer a;
        server.Handle(
            role, static_cast<int>(request), {}, now,
            [&](int id, const google::protobuf::Message& m) {
                if (id == static_cast<int>(GameCode::cmd_gs2c_abyss_boss_take_ticket))
                    a.code =
                        static_cast<const ProtoNetWorkMessage::gs2c_abyss_boss_take_ticket&>(m).ret_code();
                if (id == static_cast<int>(GameCode::cmd_gs2c_abyss_boss_info))
                    a.state = static_cast<const ProtoNetWorkMessage::gs2c_abyss_boss_info&>(m).state();
                if (id == static_cast<int>(GameCode::cmd_gs2c_chat_system))
                    a.line = static_cast<const ProtoNetWorkMessage::gs2c_chat_system&>(m).code();
            },
            &items);
        if (request == GameCode::cmd_c2gs_abyss_boss_take_ticket)
            a.state = ask(GameCode::cmd_c2gs_abyss_boss_info, now).state;
        return a;
    };
    const struct {
        std::int64_t at;
        int code, line, state, tickets;
    } takes[] = {
        {kMidnight + 18 * 3600 + 1800, 0, 0, 10, 1},  // the second window's digit, not the first's
        {kMidnight + 19 * 3600, BossFeatureServer::kNoTicketWindow, BossFeatureServer::kTicketTakenLine, 10,
         1},
        {kMidnight + 13 * 3600, BossFeatureServer::kNoTicketWindow, BossFeatureServer::kNoWindowLine, 10, 1},
        {kMidnight + 10 * 3600, 0, 0, 11, 2},        // at the window's first minute
        {kMidnight + 23 * 3600, 0, 0, 111, 3},       // and at its last
        {kMidnight + kDay + 11 * 3600, 0, 0, 1, 4},  // a new day, its marks afresh
    };
    for (const auto& t : takes) {
        SCOPED_TRACE(t.at - kMidnight);
        const Answer a = ask(GameCode::cmd_c2gs_abyss_boss_take_ticket, t.at);
        EXPECT_EQ(a.code, t.code);
        EXPECT_EQ(a.line, t.line);
        EXPECT_EQ(a.state, t.state);
        EXPECT_EQ(items.BagCount(role, kTicket), t.tickets);
    }
    const auto noSend = [](int, const google::protobuf::Message&) {};
    EXPECT_TRUE(server.AbyssChallenge(role, items, noSend));
    EXPECT_EQ(items.BagCount(role, kTicket), 3) << "the first challenge costs one ticket";
    EXPECT_TRUE(server.AbyssChallenge(role, items, noSend));
    EXPECT_EQ(items.BagCount(role, kTicket), 1) << "the second two";
    int line = 0;
    EXPECT_FALSE(server.AbyssChallenge(role, items, [&](int, const google::protobuf::Message& m) {
        line = static_cast<const ProtoNetWorkMessage::gs2c_chat_system&>(m).code();
    }));
    EXPECT_EQ(line, BossFeatureServer::kShortOfTicketsLine);
    EXPECT_EQ(items.BagCount(role, kTicket), 1) << "a challenge short of tickets takes none";
}
