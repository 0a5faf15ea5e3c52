#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FrameServer.h"
#include "ItemStore.h"
#include "OpenServerActivityServer.h"
#include "OperateActivityServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace {

using DevServer::OpenServerActivityServer;
using DevServer::OperateActivityServer;

struct Sent {
    int id;
    std::string body;
};

// What the local server answers to the requests the client sends after the map: the operate
// definitions of every kind the client's pages need, their progress, the open-server data, a
// merge configuration the client opens (more than 10 s left) and the single-recharge counts.
TEST(OperateEntryAnswersTest, AfterTheMap_EachRequestHasTheAnswerTheClientsPagesNeed) {
    constexpr std::int64_t kRole = 77;
    constexpr std::int64_t kNow = 1'700'000'000;
    std::vector<Sent> sent;
    const auto into = [&sent](int id, const google::protobuf::Message& m) {
        sent.push_back({id, m.SerializeAsString()});
    };
    OperateActivityServer& operate = OperateActivityServer::Instance();
    OpenServerActivityServer& open = OpenServerActivityServer::Instance();
    ASSERT_TRUE(operate.Handle(kRole, 32252, {}, kNow * 1000, into));
    ASSERT_TRUE(operate.Handle(kRole, 32254, {}, kNow * 1000, into));
    ASSERT_TRUE(open.Handle(kRole, 32012, {}, kNow, into));
    ASSERT_TRUE(open.Handle(kRole, 32131, {}, kNow, into));
    ASSERT_TRUE(operate.Handle(kRole, 32242, {}, kNow * 1000, into));
    ASSERT_TRUE(operate.Handle(kRole, 32248, {}, kNow * 1000, into));

    std::vector<int> ids;
    for (const Sent& s : sent)
        ids.push_back(s.id);
    ASSERT_EQ(ids, (std::vector<int>{32253, 32255, 32013, 32132, 32243, 32249}));

    ProtoNetWorkMessage::gs2c_operate_activity_info defs;
    ASSERT_TRUE(defs.ParseFromString(sent[0].body));
    std::set<std::int32_t> kinds;
    for (const auto& a : defs.activitys())
        kinds.insert(a.activity_type());
    EXPECT_EQ(kinds, (std::set<std::int32_t>{1, 2, 101, 102, 103, 209, 210, 212, 214, 215, 216}));
    ProtoNetWorkMessage::gs2c_openserver_activity data;
    ASSERT_TRUE(data.ParseFromString(sent[2].body));
    EXPECT_GT(data.data_size(), 0);
    ProtoNetWorkMessage::gs2c_merge_activity_config merge;
    ASSERT_TRUE(merge.ParseFromString(sent[3].body));
    EXPECT_GE(merge.rest_time(), 11) << "the client opens the merge activity only above 10 s";
    ProtoNetWorkMessage::gs2c_single_pay_info single;
    ASSERT_TRUE(single.ParseFromString(sent[4].body));
    EXPECT_EQ(single.activity_infos_size(), 1);
    // The dragon hunt: a new role has made no hunt and claimed no tier.
    ProtoNetWorkMessage::gs2c_search_dragon_info hunts;
    ASSERT_TRUE(hunts.ParseFromString(sent[5].body));
    ASSERT_EQ(hunts.activity_infos_size(), 1);
    EXPECT_EQ(hunts.activity_infos(0).activity_id(), OperateActivityServer::kXunLong);
    EXPECT_EQ(hunts.activity_infos(0).num(), 0);
    EXPECT_EQ(hunts.activity_infos(0).states_size(), 0);
}

// Each of the merge window's tabs asks for the configuration again: every answer counts down to the
// one end the first answer set, so no tab restarts the activity's countdown.
TEST(OperateEntryAnswersTest, MergeConfig_CountsDownToOneEnd) {
    constexpr std::int64_t kRole = 78;
    constexpr std::int64_t kNow = 1'700'000'000;
    OpenServerActivityServer& open = OpenServerActivityServer::Instance();
    const auto restAt = [&open](std::int64_t now) {
        ProtoNetWorkMessage::gs2c_merge_activity_config merge;
        EXPECT_TRUE(open.Handle(kRole, 32131, {}, now, [&merge](int, const google::protobuf::Message& m) {
            EXPECT_TRUE(merge.ParseFromString(m.SerializeAsString()));
        }));
        return merge.rest_time();
    };
    EXPECT_EQ(restAt(kNow), OpenServerActivityServer::kMergeRest);
    EXPECT_EQ(restAt(kNow + 14), OpenServerActivityServer::kMergeRest - 14);
    EXPECT_EQ(restAt(kNow + OpenServerActivityServer::kMergeRest + 5), 0);
}

// The time-limited cumulative recharge runs a week: one daily prize for each day, the first two
// days recharged (their day flags set), the later ones not, and the first day's box claimed.
TEST(OperateEntryAnswersTest, TimeLimitedRecharge_HasADailyPrizeForEachDay) {
    constexpr std::int64_t kRole = 79;
    constexpr std::int64_t kNow = 1'700'000'000;
    std::vector<Sent> sent;
    const auto into = [&sent](int id, const google::protobuf::Message& m) {
        sent.push_back({id, m.SerializeAsString()});
    };
    OperateActivityServer& operate = OperateActivityServer::Instance();
    ASSERT_TRUE(operate.Handle(kRole, 32252, {}, kNow * 1000, into));
    ASSERT_TRUE(operate.Handle(kRole, 32254, {}, kNow * 1000, into));
    ASSERT_EQ(sent.size(), 2u);
    ProtoNetWorkMessage::gs2c_operate_activity_info defs;
    ASSERT_TRUE(defs.ParseFromString(sent[0].body));
    std::vector<std::int32_t> days;
    for (const auto& a : defs.activitys())
        if (a.activity_id() == OperateActivityServer::kXSLeiChong)
            for (const auto& p : a.prizes())
                if (p.param1() == "1")
                    days.push_back(p.from_value());
    EXPECT_EQ(days, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
    ProtoNetWorkMessage::gs2c_operate_activity_data data;
    ASSERT_TRUE(data.ParseFromString(sent[1].body));
    std::vector<std::int32_t> flags, claimed;
    for (const auto& r : data.activity_db())
        if (r.activity_id() == OperateActivityServer::kXSLeiChong)
            for (const auto& p : r.prizes()) {
                flags.push_back(p.s());
                claimed.push_back(p.v());
            }
    // A role that never recharged has no day flagged and nothing claimed.
    EXPECT_EQ(flags, (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(claimed, (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace

namespace {

// The seasons a control opens: by default the token mall has ended (open, it would open itself
// over every other road) and no special lottery is sent; opened, both run at the server's clock,
// the special lottery with the three prices and free draws its draws are charged at; a bad season
// or switch is refused and changes nothing.
TEST(OperateEntryAnswersTest, ActivitySeasons_OpenedByTheControl_RunAtTheServersClock) {
    constexpr std::int64_t kNowMs = 1'700'000'000'000;  // 2023-11-14
    const auto mall = [](const ProtoNetWorkMessage::gs2c_operate_activity_info& info) {
        for (const auto& act : info.activitys())
            if (act.activity_type() == 101)
                return act;
        return ProtoNetWorkMessage::operate_activity();
    };
    const auto special = [](const ProtoNetWorkMessage::gs2c_operate_activity_info& info) {
        for (const auto& act : info.activitys())
            if (act.activity_type() == 211)
                return act;
        return ProtoNetWorkMessage::operate_activity();
    };
    DevServer::FrameServer frames("game", [](int, int, const std::string&) {});
    const auto control = [&](const std::string& target, const std::string& on) {
        std::istringstream in(on);
        return OperateActivityServer::Control("activity-season", target, in, frames);
    };
    auto info = OperateActivityServer::Definitions(kNowMs);
    EXPECT_LT(mall(info).end_time(), 20231114);
    EXPECT_EQ(special(info).activity_id(), 0);

    EXPECT_EQ(control("mall", "on"), "no-client activity-season");
    EXPECT_EQ(control("special-lottery", "on"), "no-client activity-season");
    EXPECT_EQ(control("lottery", "on"), "bad activity-season lottery");
    EXPECT_EQ(control("mall", "maybe"), "bad activity-season mall");
    std::istringstream none;
    EXPECT_EQ(OperateActivityServer::Control("status", "", none, frames), std::nullopt);
    info = OperateActivityServer::Definitions(kNowMs);
    EXPECT_EQ(mall(info).start_time(), 20231113);
    EXPECT_EQ(mall(info).end_time(), 20231119);
    const auto lottery = special(info);
    EXPECT_EQ(lottery.activity_id(), OperateActivityServer::kSpecialLottery);
    EXPECT_EQ(lottery.param1(), "50;450;880;3");
    EXPECT_EQ(std::count(lottery.desc2().begin(), lottery.desc2().end(), ';'), 5)
        << "three libraries, three titles";

    EXPECT_EQ(control("mall", "off"), "no-client activity-season");
    EXPECT_EQ(control("special-lottery", "off"), "no-client activity-season");
    info = OperateActivityServer::Definitions(kNowMs);
    EXPECT_LT(mall(info).end_time(), 20231114);
    EXPECT_EQ(special(info).activity_id(), 0);
}

}  // namespace

namespace {

// The merge shop's rows and the discount shop's offers take their price in ingots and give their
// goods; a role short of the price, or with no room for the goods, is refused with the code the
// client reads as such (the discount shop's with its reason in words) and keeps its money.
TEST(OperateEntryAnswersTest, ShopPurchases_TakeThePrice_AndRefuseWhenShort) {
    constexpr std::int64_t kRole = 78;
    constexpr int kGift = 10001;
    DevServer::ItemStore items;
    std::vector<Sent> sent;
    const auto into = [&sent](int id, const google::protobuf::Message& m) {
        sent.push_back({id, m.SerializeAsString()});
    };
    OpenServerActivityServer& open = OpenServerActivityServer::Instance();
    // The language id of the floating line sent with the last answer; 0 for none.
    int tipped = 0;
    const auto buy = [&](int request, int reply, std::int32_t id) {
        sent.clear();
        tipped = 0;
        ProtoNetWorkMessage::c2gs_merge_shop_buy ask;  // both requests carry the id alone, field 1
        ask.set_id(id);
        EXPECT_TRUE(open.Handle(kRole, request, ask.SerializeAsString(), 1'700'000'000, into, &items));
        for (const Sent& s : sent)
            if (s.id == static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_chat_system)) {
                ProtoNetWorkMessage::gs2c_chat_system line;
                line.ParseFromString(s.body);
                if (line.display_type() == 1 && line.args_size() > 0)
                    tipped = line.args(0).language_id();
            }
        for (const Sent& s : sent)
            if (s.id == reply) {
                if (request == 32139) {
                    ProtoNetWorkMessage::gs2c_merge_shop_buy r;
                    r.ParseFromString(s.body);
                    return r.ret_code();
                }
                ProtoNetWorkMessage::gs2c_server_shop_buy r;
                r.ParseFromString(s.body);
                return r.ret_code();
            }
        ADD_FAILURE() << "no answer to " << request;
        return -1;
    };
    constexpr int kMerge = 32139, kMerged = 32140, kDiscount = 27076, kDiscounted = 27077;
    const int gifts = items.BagCount(kRole, kGift);
    struct Case {
        const char* what;
        int request, reply, id;
        std::int64_t before;
        int ret;
        std::int64_t after;
        int gained;
        // The discount shop's client reads no refusal code, so its refusals come with their
        // floating line: 元宝不足 70143, 已达购买上限 300600001; the merge shop's client words its own.
        int tip;
    };
    const Case cases[] = {
        {"merge row 1 at 100", kMerge, kMerged, 1, 120, 0, 20, 1, 0},
        {"merge row 2 at 200, short", kMerge, kMerged, 2, 199, 1, 199, 0, 0},
        {"merge row 2 at 200", kMerge, kMerged, 2, 200, 0, 0, 1, 0},
        {"merge row 1, bought out", kMerge, kMerged, 1, 1000, 2, 1000, 0, 0},
        {"discount offer 2 at 120, short", kDiscount, kDiscounted, 2, 119, 2, 119, 0, 70143},
        {"discount offer 2 at 120", kDiscount, kDiscounted, 2, 150, 0, 30, 2, 0},
        {"discount offer 2, bought out", kDiscount, kDiscounted, 2, 1000, 1, 1000, 0, 300600001},
        {"discount offer 9, unknown", kDiscount, kDiscounted, 9, 1000, 1, 1000, 0, 0},
    };
    int held = gifts;
    for (const Case& c : cases) {
        items.SetMoney(kRole, DevServer::ItemStore::kIngots, c.before);
        EXPECT_EQ(buy(c.request, c.reply, c.id), c.ret) << c.what;
        EXPECT_EQ(items.Money(kRole, DevServer::ItemStore::kIngots), c.after) << c.what;
        held += c.gained;
        EXPECT_EQ(items.BagCount(kRole, kGift), held) << c.what;
        EXPECT_EQ(tipped, c.tip) << c.what;
    }
    // A full bag: the offer is refused and its price kept.
    while (items.Add(kRole, 47200001, 1).size() > 0) {
    }
    items.SetMoney(kRole, DevServer::ItemStore::kIngots, 1000);
    EXPECT_EQ(buy(kDiscount, kDiscounted, 1), 3);
    EXPECT_EQ(tipped, 70094) << "背包已满";
    EXPECT_EQ(items.Money(kRole, DevServer::ItemStore::kIngots), 1000);
}

// The recharge race's list names its players: the role by its own name (the game server asks the
// store), the one ahead of it by a player's name, never a placeholder or a title.
TEST(OperateEntryAnswersTest, TheRechargeRace_NamesItsPlayers) {
    constexpr std::int64_t kRole = 78;
    ProtoNetWorkMessage::c2gs_operate_activity_cost_rank_list ask;
    ask.set_activity_id(OperateActivityServer::kQuDaoCP);
    // The role has recharged, so it has a place on the list.
    DevServer::RoleFacts facts;
    facts.credits.push_back({1'700'000'000, 10});
    facts.standing = {1, 10, 1};
    const auto names = [&](const OperateActivityServer::NameOf& name, const DevServer::RoleFacts* own) {
        std::vector<std::string> out;
        EXPECT_TRUE(OperateActivityServer::Instance().Handle(
            kRole, 32279, ask.SerializeAsString(), 1'700'000'000'000,
            [&out](int id, const google::protobuf::Message& m) {
                EXPECT_EQ(id, 32280);
                ProtoNetWorkMessage::gs2c_operate_activity_cost_rank_list list;
                ASSERT_TRUE(list.ParseFromString(m.SerializeAsString()));
                for (const auto& row : list.rank_lists())
                    out.push_back(row.name());
            },
            name, own));
        return out;
    };
    EXPECT_EQ(names([] { return std::string("梁怀瑾"); }, &facts),
              (std::vector<std::string>{"楚长风", "梁怀瑾"}));
    EXPECT_EQ(names({}, &facts), (std::vector<std::string>{"楚长风", "玩家"}));
    // One that never recharged is not on it.
    EXPECT_EQ(names({}, nullptr), (std::vector<std::string>{"楚长风"}));
}

}  // namespace
