#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ActivityServer.h"
#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Activities.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_28xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace {

using DevServer::ActivityServer;

constexpr std::int64_t kRole = 4;
constexpr std::int32_t kTitle = 555;

struct Sent {
    int id;
    std::string body;
};

// A login gift, a title activity whose first prize is title 555, a level gift and a growth fund
// (prizes at levels 10 and 20).
class ActivityEntrySequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        TableWriter rows;
        for (const auto& [id, type, reward] : std::vector<std::tuple<int, int, const char*>>{
                 {11, 11, "1;2"}, {17, 17, "3"}, {201, 2, "4;5"}, {3601, 36, "6;7"}}) {
            ActivityDef row;
            row.m_iD = id;
            row.m_detailType = type;
            row.m_type = 1;
            row.m_reward = reward;
            row.SavePublicData(rows);
        }
        data.activities->LoadBytes(rows.Take());
        TableWriter prizes;
        for (const auto& [id, condition] : std::vector<std::pair<int, int>>{{1, 1},
                                                                            {2, 5},
                                                                            {3, kTitle},
                                                                            {4, 10},
                                                                            {5, 20},
                                                                            {6, 10},
                                                                            {7, 20},
                                                                            {1401, 1},
                                                                            {1402, 2},
                                                                            {1403, 3}}) {
            ActivityPrizeDef row;
            row.m_id = id;
            row.m_condition = condition;
            row.m_awardItems = "50000000,1";
            row.SavePublicData(prizes);
        }
        data.prizes->LoadBytes(prizes.Take());
    }
    ActivityServer::Send Into() {
        return [this](int id, const google::protobuf::Message& m) {
            sent.push_back({id, m.SerializeAsString()});
        };
    }

    // The items the claims give, as the bag would take them.
    void Granting(ActivityServer& server) {
        server.SetGrant(
            [this](std::int64_t, const std::vector<std::pair<int, int>>& items, const ActivityServer::Send&) {
                for (const auto& [item, count] : items)
                    given += count;
                return true;
            });
    }

    DevServer::ActivityData data;
    std::vector<Sent> sent;
    int given = 0;
};

TEST_F(ActivityEntrySequenceTest, Entry_InTheOrderTheClientBuildsBy) {
    ActivityServer server(data);
    server.PushAfterEntry(kRole, 1'700'000'000'000, Into());
    std::vector<int> ids;
    for (const Sent& s : sent)
        ids.push_back(s.id);
    // The time cards (21011) follow from the payments' own push, after these.
    EXPECT_EQ(ids, (std::vector<int>{20001, 20001, 20002, 27013, 27020, 27017, 21014, 32005, 32007}));
    ProtoNetWorkMessage::gs2c_variant_data_set world;
    ASSERT_TRUE(world.ParseFromString(sent[0].body));
    EXPECT_EQ(world.variant_type(), 2);
    ASSERT_GT(world.variant_list_size(), 0);
    EXPECT_EQ(world.variant_list(0).index(), 10) << "the open time builds the activities first";
    ProtoNetWorkMessage::gs2c_get_title title;
    ASSERT_TRUE(title.ParseFromString(sent.back().body));
    EXPECT_EQ(title.title_id(), kTitle);
}

TEST_F(ActivityEntrySequenceTest, Requests_EachHaveTheirAnswer) {
    ActivityServer server(data);
    Granting(server);
    struct Case {
        int request;
        std::string body;
        int answer;
    } cases[] = {
        {27008,
         [] {
             ProtoNetWorkMessage::c2gs_get_active_award m;
             m.set_id(11);
             m.set_order(1);
             return m.SerializeAsString();
         }(),
         27009},
        {27004,
         [] {
             ProtoNetWorkMessage::c2gs_get_sign_in_award m;
             m.set_order(1);
             return m.SerializeAsString();
         }(),
         27005},
        {27015, std::string(), 27016},
        {28007, std::string(), 28008},
    };
    for (const Case& c : cases) {
        sent.clear();
        EXPECT_TRUE(server.Handle(kRole, c.request, c.body, Into())) << c.request;
        ASSERT_EQ(sent.size(), 1u) << c.request;
        EXPECT_EQ(sent[0].id, c.answer);
    }
    ProtoNetWorkMessage::gs2c_get_active_award again;
    sent.clear();
    server.Handle(kRole, 27008, cases[0].body, Into());
    ASSERT_TRUE(again.ParseFromString(sent[0].body));
    EXPECT_NE(again.ret_code(), 0) << "a prize is taken once";
    EXPECT_EQ(given, 1) << "the login gift's items, once";
}

// The level gift and the growth fund are judged by the figure the game server measures (the
// role's level; for the fund, only once bought): a prize reached is claimed once, one not reached
// or of a fund not bought is refused; the fund's taken prizes come back as variant 84 after its
// bought flag (83), at the claim and at the next entry, the level gift's as variant 24.
TEST_F(ActivityEntrySequenceTest, LevelGiftAndGrowthFund_JudgedByTheRolesLevel) {
    ActivityServer server(data);
    Granting(server);
    int level = 9;
    bool bought = false;
    server.SetMeasure([&](std::int64_t, int kind) -> std::optional<std::int32_t> {
        if (kind == 2 || (kind == 36 && bought))
            return level;
        return std::nullopt;
    });
    const auto claim = [&](int id, int order) {
        sent.clear();
        ProtoNetWorkMessage::c2gs_get_active_award m;
        m.set_id(id);
        m.set_order(order);
        EXPECT_TRUE(server.Handle(kRole, 27008, m.SerializeAsString(), Into()));
        ProtoNetWorkMessage::gs2c_get_active_award reply;
        for (const Sent& s : sent)
            if (s.id == 27009)
                reply.ParseFromString(s.body);
        return reply.ret_code();
    };
    const auto variants = [&] {
        std::vector<std::pair<int, int>> told;
        for (const Sent& s : sent) {
            ProtoNetWorkMessage::gs2c_variant_data_set v;
            if (s.id == 20001 && v.ParseFromString(s.body) && v.variant_type() == 1)
                for (const auto& e : v.variant_list())
                    if (e.index() == 24 || e.index() == 83 || e.index() == 84)
                        told.emplace_back(e.index(), e.value());
        }
        return told;
    };
    EXPECT_NE(claim(201, 1), 0) << "level 9, the prize asks 10";
    level = 10;
    EXPECT_EQ(claim(201, 1), 0);
    EXPECT_NE(claim(201, 1), 0) << "taken already";
    EXPECT_NE(claim(201, 2), 0) << "level 20 not reached";
    EXPECT_NE(claim(3601, 1), 0) << "the fund not bought";
    bought = true;
    EXPECT_EQ(claim(3601, 1), 0);
    EXPECT_EQ(variants(), (std::vector<std::pair<int, int>>{{84, 0b10}}));
    EXPECT_NE(claim(3601, 2), 0);
    EXPECT_EQ(given, 2) << "one prize of each, once";
    sent.clear();
    server.PushAfterEntry(kRole, 1'700'000'000'000, Into());
    EXPECT_EQ(variants(), (std::vector<std::pair<int, int>>{{24, 0b10}, {83, 1}, {84, 0b10}}));
}

// The seven-day awards (activity 38): a day up to the role's login days is claimed once, and
// the taken days come back as player variant 46 (bit 0 for day 1); a later day, a day already
// taken and a day without its prize row are refused with nothing pushed.
TEST_F(ActivityEntrySequenceTest, SevenDayAward_ClaimedOnceUpToTheLoginDays) {
    ActivityServer server(data);
    Granting(server);
    const auto claim = [&](int day) {
        sent.clear();
        ProtoNetWorkMessage::c2gs_get_active_award m;
        m.set_id(38);
        m.set_order(day);
        EXPECT_TRUE(server.Handle(kRole, 27008, m.SerializeAsString(), Into()));
        ProtoNetWorkMessage::gs2c_get_active_award reply;
        std::int32_t takenDays = -1;
        for (const Sent& s : sent) {
            if (s.id == 27009)
                reply.ParseFromString(s.body);
            ProtoNetWorkMessage::gs2c_variant_data_set v;
            if (s.id == 20001 && v.ParseFromString(s.body))
                for (const auto& e : v.variant_list())
                    if (e.index() == 46)
                        takenDays = e.value();
        }
        EXPECT_EQ(reply.order(), day);
        return std::make_pair(reply.ret_code(), takenDays);
    };
    EXPECT_EQ(claim(2), std::make_pair(0, 0b10));
    EXPECT_EQ(claim(1), std::make_pair(0, 0b11));
    EXPECT_EQ(given, 2) << "each day's items come with it";
    EXPECT_NE(claim(1).first, 0) << "taken already";
    EXPECT_EQ(claim(1).second, -1);
    EXPECT_NE(claim(3).first, 0) << "past the local server's two login days";
    EXPECT_NE(claim(0).first, 0);
    EXPECT_NE(claim(40).first, 0);
    sent.clear();
    server.PushAfterEntry(kRole, 1'700'000'000'000, Into());
    std::int32_t atEntry = -1;
    for (const Sent& s : sent) {
        ProtoNetWorkMessage::gs2c_variant_data_set v;
        if (s.id == 20001 && v.ParseFromString(s.body))
            for (const auto& e : v.variant_list())
                if (e.index() == 46)
                    atEntry = e.value();
    }
    EXPECT_EQ(atEntry, 0b11) << "the taken days are told again at the next entry";
    EXPECT_EQ(given, 2) << "a refused day gives nothing";
}

// A day whose items the bag cannot take is not taken: it is claimed again once there is room.
TEST_F(ActivityEntrySequenceTest, SevenDayAward_WithAFullBag_StaysToBeClaimed) {
    ActivityServer server(data);
    bool room = false;
    server.SetGrant([&](std::int64_t, const std::vector<std::pair<int, int>>&, const ActivityServer::Send&) {
        return room;
    });
    ProtoNetWorkMessage::c2gs_get_active_award m;
    m.set_id(38);
    m.set_order(1);
    const auto claim = [&] {
        sent.clear();
        server.Handle(kRole, 27008, m.SerializeAsString(), Into());
        ProtoNetWorkMessage::gs2c_get_active_award reply;
        reply.ParseFromString(sent.front().body);
        return reply.ret_code();
    };
    EXPECT_NE(claim(), 0);
    room = true;
    EXPECT_EQ(claim(), 0);
}

}  // namespace

// The sign-in across days and logins: a day signed moves on to the next slot at the next day,
// whether the role is in the world then (27006, a new day) or logs in later (the slot variant,
// 54); a day not signed keeps its slot; the seventh signed pays its serial reward (27007); after
// day 28 signed the next day starts a new cycle (27006, type 2).
TEST_F(ActivityEntrySequenceTest, SignIn_MovesOnADayOnceSigned_PaysTheSerialReward_AndStartsAgainAfterDay28) {
    TableWriter days;
    for (int id = 1; id <= 28; ++id) {
        SignInActivityDef row;
        row.m_id = id;
        row.m_awardItems = "50000000,1";
        row.m_c_awardItems = id == 7 ? "50000000,2,0" : "";
        row.SavePublicData(days);
    }
    data.signIns->LoadBytes(days.Take());
    ActivityServer server(data);
    Granting(server);
    constexpr std::int64_t kDayMs = 86'400'000, kStart = 1'700'000'000'000 / kDayMs * kDayMs + 1000;
    const auto slotAtEntry = [&](std::int64_t nowMs) {
        sent.clear();
        server.PushAfterEntry(kRole, nowMs, Into());
        for (const Sent& s : sent) {
            ProtoNetWorkMessage::gs2c_variant_data_set v;
            if (s.id == 20001 && v.ParseFromString(s.body) && v.variant_type() == 1)
                for (const auto& e : v.variant_list())
                    if (e.index() == 54)
                        return e.value();
        }
        return -1;
    };
    const auto sign = [&](int order) {
        sent.clear();
        ProtoNetWorkMessage::c2gs_get_sign_in_award m;
        m.set_order(order);
        server.Handle(kRole, 27004, m.SerializeAsString(), Into());
        ProtoNetWorkMessage::gs2c_get_sign_in_award reply;
        return !sent.empty() && reply.ParseFromString(sent[0].body) && reply.ret_code() == 0;
    };
    // The reset pushed at a day's turn: its type, 0 for none.
    const auto midnight = [&](std::int64_t nowMs) {
        sent.clear();
        server.NewDay(kRole, nowMs, Into());
        ProtoNetWorkMessage::gs2c_reset_sign_in_award reset;
        return sent.size() == 1 && sent[0].id == 27006 && reset.ParseFromString(sent[0].body) ? reset.type()
                                                                                              : 0;
    };

    EXPECT_EQ(slotAtEntry(kStart), 1);
    EXPECT_FALSE(sign(2)) << "only today's slot";
    EXPECT_TRUE(sign(1));
    EXPECT_FALSE(sign(1)) << "once a day";
    EXPECT_EQ(midnight(kStart + kDayMs / 2), 0) << "the same day";
    EXPECT_EQ(slotAtEntry(kStart + kDayMs), 2) << "a later login finds the next slot";
    EXPECT_EQ(midnight(kStart + 2 * kDayMs), 0) << "day 2 not signed: it stays";
    EXPECT_EQ(slotAtEntry(kStart + 3 * kDayMs), 2);
    for (int order = 2; order <= 7; ++order) {
        SCOPED_TRACE(order);
        ASSERT_TRUE(sign(order));
        if (order == 7) {
            ASSERT_GE(sent.size(), 2u);
            EXPECT_EQ(sent[1].id, 27007) << "the seven-day serial reward";
        }
        EXPECT_EQ(midnight(kStart + (2 + order) * kDayMs), 1);
    }
    EXPECT_EQ(given, 7 + 2) << "seven days' items and the serial reward's";
    for (int order = 8; order <= 28; ++order) {
        ASSERT_TRUE(sign(order));
        EXPECT_EQ(midnight(kStart + (2 + order) * kDayMs), order < 28 ? 1 : 2);
    }
    EXPECT_EQ(slotAtEntry(kStart + 31 * kDayMs), 1) << "a new cycle";
    EXPECT_TRUE(sign(1));
}

// The online gift (prizes at 300 and 900 s) is judged by the role's time online today: counted
// from its entry while it stays, not while it is away, kept in its record, and started again at
// the server's midnight, which the client is told with its clock first (20074, then 27003).
TEST_F(ActivityEntrySequenceTest, OnlineGift_ClaimedOnceTheDaysTimeIsReached_AndStartsAgainAtMidnight) {
    TableWriter rows;
    ActivityDef online;
    online.m_iD = 401;
    online.m_detailType = 4;
    online.m_type = 1;
    online.m_reward = "8;9";
    online.SavePublicData(rows);
    data.activities->LoadBytes(rows.Take());
    TableWriter prizes;
    for (const auto& [id, condition] : std::vector<std::pair<int, int>>{{8, 300}, {9, 900}}) {
        ActivityPrizeDef row;
        row.m_id = id;
        row.m_condition = condition;
        row.m_awardItems = "50000000,1";
        row.SavePublicData(prizes);
    }
    data.prizes->LoadBytes(prizes.Take());
    constexpr std::int64_t kDayMs = 86'400'000, kNoon = 1'700'000'000'000 / kDayMs * kDayMs + kDayMs / 2;
    std::int64_t nowMs = kNoon;
    const auto clock = [&nowMs] { return nowMs; };
    ActivityServer server(data);
    server.SetClock(clock);
    Granting(server);
    const auto claim = [&](ActivityServer& s, int order) {
        sent.clear();
        ProtoNetWorkMessage::c2gs_get_active_award m;
        m.set_id(401);
        m.set_order(order);
        s.Handle(kRole, 27008, m.SerializeAsString(), Into());
        ProtoNetWorkMessage::gs2c_get_active_award reply;
        return sent.size() == 1 && sent[0].id == 27009 && reply.ParseFromString(sent[0].body) &&
               reply.ret_code() == 0;
    };
    // The entry tells the time before the taken bits, which start the client's count.
    server.PushAfterEntry(kRole, nowMs, Into());
    std::vector<std::pair<int, int>> told;
    for (const Sent& s : sent) {
        ProtoNetWorkMessage::gs2c_variant_data_set v;
        if (s.id == 20001 && v.ParseFromString(s.body) && v.variant_type() == 1)
            for (const auto& e : v.variant_list())
                if (e.index() == 51 || e.index() == 52)
                    told.emplace_back(e.index(), e.value());
    }
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{51, 0}, {52, 0}}));

    nowMs = kNoon + 299'000;
    EXPECT_FALSE(claim(server, 1)) << "299 s of 300";
    nowMs = kNoon + 300'000;
    EXPECT_TRUE(claim(server, 1));
    EXPECT_FALSE(claim(server, 1)) << "taken already";
    EXPECT_FALSE(claim(server, 2));
    EXPECT_FALSE(claim(server, 3)) << "no such prize";
    sent.clear();
    server.AddOnline(kRole, 600, nowMs, Into());
    ProtoNetWorkMessage::gs2c_variant_data_set moved;
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(moved.ParseFromString(sent[0].body));
    ASSERT_EQ(moved.variant_list_size(), 1);
    EXPECT_EQ(moved.variant_list(0).index(), 51);
    EXPECT_EQ(moved.variant_list(0).value(), 900);
    EXPECT_TRUE(claim(server, 2));
    EXPECT_EQ(given, 2);

    // Away for an hour: the time stands; the record carries it and the taken prizes.
    server.Left(kRole, kNoon + 400'000);
    nowMs = kNoon + 4'000'000;
    EXPECT_EQ(server.OnlineSeconds(kRole, nowMs), 1000);
    const std::optional<std::string> record = server.SaveRecord(kRole);
    ASSERT_TRUE(record);
    ActivityServer reread(data);
    reread.SetClock(clock);
    Granting(reread);
    ASSERT_TRUE(reread.LoadRecord(kRole, *record));
    EXPECT_EQ(reread.OnlineSeconds(kRole, nowMs), 1000);
    EXPECT_FALSE(claim(reread, 1)) << "taken before the restart";

    // In the world at midnight: told, and the day's prizes are to be earned again.
    reread.PushAfterEntry(kRole, nowMs, Into());
    nowMs = kNoon + kDayMs / 2 + 1000;
    sent.clear();
    reread.NewDay(kRole, nowMs, Into());
    std::vector<int> ids;
    for (const Sent& s : sent)
        ids.push_back(s.id);
    EXPECT_EQ(ids, (std::vector<int>{20074, 27003}));
    EXPECT_EQ(reread.OnlineSeconds(kRole, nowMs), 0);
    EXPECT_FALSE(claim(reread, 1)) << "a new day's first second";
    nowMs += 300'000;
    EXPECT_TRUE(claim(reread, 1));
    EXPECT_EQ(given, 3);
}

// A prize row's career list comes with its items for every career, as the page shows it: the
// first day's weapon for a mage (career 2), nothing of the other careers' lists.
TEST_F(ActivityEntrySequenceTest, SevenDayAward_GivesTheRolesOwnCareerItemsToo) {
    TableWriter prizes;
    ActivityPrizeDef row;
    row.m_id = 1401;
    row.m_condition = 1;
    row.m_awardItems = "50000000,1,0";
    row.m_zhanShiAwardItems = "10010001,1,1";
    row.m_faShiAwardItems = "10010002,1,1";
    row.m_daoShiAwardItems = "10010003,1,1";
    row.SavePublicData(prizes);
    data.prizes->LoadBytes(prizes.Take());
    ActivityServer server(data);
    std::vector<std::pair<int, int>> got;
    server.SetGrant(
        [&got](std::int64_t, const std::vector<std::pair<int, int>>& items, const ActivityServer::Send&) {
            got.insert(got.end(), items.begin(), items.end());
            return true;
        });
    server.SetCareer([](std::int64_t) { return 2; });
    ProtoNetWorkMessage::c2gs_get_active_award m;
    m.set_id(38);
    m.set_order(1);
    ASSERT_TRUE(server.Handle(kRole, 27008, m.SerializeAsString(), Into()));
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{50000000, 1}, {10010002, 1}}));
}

namespace {

// The new-server login: each day the role logged in since the server opened is told (bit i for
// prize index i), claimed once for free; a day not yet reached is refused.
TEST_F(ActivityEntrySequenceTest, NewServerLogin_TellsTheDaysLoggedIn_AndPaysEachOnce) {
    TableWriter rows;
    ActivityDef login;
    login.m_iD = 101;
    login.m_detailType = 1;
    login.m_type = 1;
    login.m_reward = "1401;1402;1403";
    login.SavePublicData(rows);
    data.activities->LoadBytes(rows.Take());
    ActivityServer server(data);
    Granting(server);
    server.PushAfterEntry(kRole, 1'700'000'000'000, Into());
    std::vector<std::pair<int, int>> told;
    for (const Sent& s : sent) {
        ProtoNetWorkMessage::gs2c_variant_data_set v;
        if (s.id == 20001 && v.ParseFromString(s.body) && v.variant_type() == 1)
            for (const auto& e : v.variant_list())
                if (e.index() == 22 || e.index() == 23)
                    told.emplace_back(e.index(), e.value());
    }
    static_assert(ActivityServer::kLoginDays == 2);
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{22, 0b110}, {23, 0}}));

    const auto claim = [&](int order) {
        sent.clear();
        ProtoNetWorkMessage::c2gs_get_active_award m;
        m.set_id(101);
        m.set_order(order);
        server.Handle(kRole, 27008, m.SerializeAsString(), Into());
        ProtoNetWorkMessage::gs2c_get_active_award reply;
        return sent.size() == 1 && sent[0].id == 27009 && reply.ParseFromString(sent[0].body) &&
               reply.ret_code() == 0;
    };
    const struct {
        int order;
        bool paid;
        const char* why;
    } cases[] = {{1, true, "day 1 logged in"},
                 {1, false, "taken already"},
                 {3, false, "day 3 not reached"},
                 {2, true, "day 2 logged in"},
                 {4, false, "no such prize"}};
    for (const auto& c : cases)
        EXPECT_EQ(claim(c.order), c.paid) << c.why;
    EXPECT_EQ(given, 2);
    EXPECT_EQ(server.Of(kRole).taken.at(101), 0b110);
}

// The VIP discount: a package of a VIP level reached is bought once, for its second price in gold;
// one above the role's level, one bought already, or one the role cannot pay is refused and takes
// nothing.
TEST_F(ActivityEntrySequenceTest, VipDiscount_SellsEachReachedPackageOnce_ForItsPrice) {
    TableWriter rows;
    ActivityDef vip;
    vip.m_iD = 3501;
    vip.m_detailType = 35;
    vip.m_type = 4;
    vip.m_reward = "1401;1402;1403";
    vip.SavePublicData(rows);
    data.activities->LoadBytes(rows.Take());
    TableWriter prizes;
    for (const auto& [id, level, price] :
         std::vector<std::tuple<int, int, int>>{{1401, 1, 100}, {1402, 2, 200}, {1403, 3, 400}}) {
        ActivityPrizeDef row;
        row.m_id = id;
        row.m_condition = level;
        row.m_awardItems = "10001,10";
        row.m_param1 = price * 3;
        row.m_param2 = price;
        row.SavePublicData(prizes);
    }
    data.prizes->LoadBytes(prizes.Take());
    ActivityServer server(data);
    Granting(server);
    int vipLevel = 0;
    std::int64_t gold = 250, taken = 0;
    server.SetMeasure([&](std::int64_t, int kind) -> std::optional<std::int32_t> {
        return kind == 35 ? std::optional<std::int32_t>(vipLevel) : std::nullopt;
    });
    server.SetCharge([&](std::int64_t, std::int64_t cost, const std::vector<std::pair<int, int>>& items,
                         const ActivityServer::Send&) {
        EXPECT_EQ(items, (std::vector<std::pair<int, int>>{{10001, 10}}));
        if (gold < cost)
            return false;
        gold -= cost;
        taken += cost;
        return true;
    });
    const auto buy = [&](int order) {
        sent.clear();
        ProtoNetWorkMessage::c2gs_get_active_award m;
        m.set_id(3501);
        m.set_order(order);
        server.Handle(kRole, 27008, m.SerializeAsString(), Into());
        ProtoNetWorkMessage::gs2c_get_active_award reply;
        return sent.size() == 1 && sent[0].id == 27009 && reply.ParseFromString(sent[0].body) &&
               reply.ret_code() == 0;
    };
    EXPECT_FALSE(buy(1)) << "VIP 0";
    vipLevel = 2;
    const struct {
        int order;
        bool bought;
        std::int64_t goldAfter;
        const char* why;
    } cases[] = {{1, true, 150, "VIP 1 package for 100"},
                 {1, false, 150, "bought already"},
                 {3, false, 150, "VIP 3 above the role's 2"},
                 {2, false, 150, "200 gold, 150 held"}};
    for (const auto& c : cases) {
        EXPECT_EQ(buy(c.order), c.bought) << c.why;
        EXPECT_EQ(gold, c.goldAfter) << c.why;
    }
    EXPECT_EQ(taken, 100);
    EXPECT_EQ(given, 10);
    EXPECT_EQ(server.Of(kRole).taken.at(3501), 0b10);
}

// The wing ranking with two roles ranked: each asker reads both holders by place, only its own
// place claimable (taken once, then 2), and a claim of a place the role does not hold is refused.
TEST_F(ActivityEntrySequenceTest, WingRanking_NamesEachPlacesHolder_AndPaysOnlyTheAskersOwnPlace) {
    TableWriter rows;
    ActivityDef wing;
    wing.m_iD = 3401;
    wing.m_detailType = 34;
    wing.m_type = 5;
    wing.m_reward = "1501;1502;1503";
    wing.SavePublicData(rows);
    data.activities->LoadBytes(rows.Take());
    TableWriter prizes;
    for (const int place : {1, 2, 3}) {
        ActivityPrizeDef row;
        row.m_id = 1500 + place;
        row.m_condition = place;
        row.m_awardItems = "10001," + std::to_string(4 - place);
        row.SavePublicData(prizes);
    }
    data.prizes->LoadBytes(prizes.Take());
    ActivityServer server(data);
    Granting(server);
    constexpr std::int64_t kSecond = kRole + 1;
    server.SetRanking([](int kind) {
        return kind == 34 ? std::vector<ActivityServer::Ranked>{{kSecond, "二号"}, {kRole, "一号"}}
                          : std::vector<ActivityServer::Ranked>{};
    });
    const auto ask = [&](std::int64_t role) {
        sent.clear();
        ProtoNetWorkMessage::c2gs_rank_reward_info m;
        m.set_id(3401);
        server.Handle(role, 28007, m.SerializeAsString(), Into());
        std::vector<std::pair<std::string, int>> out;
        ProtoNetWorkMessage::gs2c_rank_reward_info reply;
        if (sent.size() == 1 && sent[0].id == 28008 && reply.ParseFromString(sent[0].body))
            for (const auto& r : reply.reward_list())
                out.emplace_back(r.name(), r.state());
        return out;
    };
    const auto claim = [&](std::int64_t role, int order) {
        sent.clear();
        ProtoNetWorkMessage::c2gs_get_active_award m;
        m.set_id(3401);
        m.set_order(order);
        server.Handle(role, 27008, m.SerializeAsString(), Into());
        ProtoNetWorkMessage::gs2c_get_active_award reply;
        return !sent.empty() && sent.back().id == 27009 && reply.ParseFromString(sent.back().body) &&
               reply.ret_code() == 0;
    };
    using Places = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(ask(kRole), (Places{{"二号", 0}, {"一号", 1}, {"", 0}}));
    EXPECT_EQ(ask(kSecond), (Places{{"二号", 1}, {"一号", 0}, {"", 0}}));
    EXPECT_FALSE(claim(kRole, 1)) << "the first place is not this role's";
    EXPECT_FALSE(claim(kRole, 3)) << "nobody holds the third";
    EXPECT_TRUE(claim(kRole, 2));
    EXPECT_EQ(given, 2) << "the second place's two, nothing more";
    EXPECT_FALSE(claim(kRole, 2)) << "taken already";
    EXPECT_EQ(ask(kRole), (Places{{"二号", 0}, {"一号", 2}, {"", 0}}));
}

}  // namespace
