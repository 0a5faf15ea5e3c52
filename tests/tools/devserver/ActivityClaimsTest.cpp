/*
 * Sends claim requests straight to the development server's activity and achievement handlers,
 * without a network, and checks the replies together with what lands in the role's bag. In the
 * fixture, Ask serializes a request, calls one of two shared server instances and collects the
 * replies, and Reply picks one out by message id. Tests change the role's facts between calls,
 * such as its level, recharges or spending, and the servers judge the next claim by them. The
 * usual sequence is refusal, change of facts, one payment, then refusal again. The achievement
 * test stands apart, with a server of its own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AchievementServer.h"
#include "ItemStore.h"
#include "OpenServerActivityServer.h"
#include "OperateActivityServer.h"
#include "RoleFacts.h"
#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace {

using DevServer::ItemStore;
using DevServer::OpenServerActivityServer;
using DevServer::OperateActivityServer;
using DevServer::RoleFacts;

constexpr std::int64_t kNow = 1'700'000'000;  // the server clock's seconds, 2023-11-14
// Items whose bag counts show what was paid: the gift for recharge days and the competition, the
// potion for operate prizes, the stone for reach targets.
constexpr int kGift = 10001, kPotion = 50000000, kStone = 40000005;

// A reply kept as its id and serialized bytes, because the message passed to the callback is a
// reference that need not outlive the call.
struct Sent {
    int id;
    std::string body;
};

// One role's claims against both activity servers, with its store and the facts it has made.
class ActivityClaims : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(items.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        // Each test a role of its own: the servers keep every role they have seen.
        static std::int64_t next = 91000;
        // The counter is static, so it runs on across the tests of one process and claims recorded
        // for an earlier role can't refuse this one's.
        role = ++next;
        facts.items = &items;
        // Created an hour before the clock, the role is on its first day unless a test moves this
        // time back.
        facts.createTime = kNow - 3600;
    }
    // Sends one request and returns everything answered, in order. The two servers take different
    // clocks: the operate server gets milliseconds, the open-server one seconds. Both must report
    // the id as handled.
    std::vector<Sent> Ask(int id, const google::protobuf::Message& body, bool operate) {
        std::vector<Sent> sent;
        const auto into = [&sent](int replyId, const google::protobuf::Message& m) {
            sent.push_back({replyId, m.SerializeAsString()});
        };
        if (operate)
            EXPECT_TRUE(OperateActivityServer::Instance().Handle(role, id, body.SerializeAsString(),
                                                                 kNow * 1000, into, {}, &facts));
        else
            EXPECT_TRUE(OpenServerActivityServer::Instance().Handle(role, id, body.SerializeAsString(), kNow,
                                                                    into, &items, &facts));
        return sent;
    }
    // Parses the reply with the given id; if several have it, the last one counts. If none has it,
    // the result is a default message whose numbers read 0, which is how Operate sees that no
    // floating line was sent.
    template <class M>
    M Reply(const std::vector<Sent>& sent, int id) {
        M m;
        for (const Sent& s : sent)
            if (s.id == id)
                EXPECT_TRUE(m.ParseFromString(s.body));
        return m;
    }
    // A recharge through the payment channel, `daysAgo` before the clock.
    void Recharge(int price, int daysAgo = 0) {
        // The payment is entered twice: as a dated credit, and in the standing with its payer
        // count, total and rank. The payer count is only raised to at least 1, so further payments
        // by this role don't add payers.
        facts.credits.push_back({kNow - daysAgo * RoleFacts::kDay, price});
        facts.standing.payers = std::max(facts.standing.payers, 1);
        facts.standing.total += price;
        facts.standing.rank = 1;
    }
    // Claims one day's gift and returns the result code, where 0 means paid.
    int ContinuePay(int day) {
        ProtoNetWorkMessage::c2gs_continue_pay_reward ask;
        ask.set_day(day);
        return Reply<ProtoNetWorkMessage::gs2c_continue_pay_reward>(Ask(32188, ask, false), 32189).ret_code();
    }
    int Competition(int id) {
        ProtoNetWorkMessage::c2gs_complete_server_competition ask;
        ask.set_id(id);
        return Reply<ProtoNetWorkMessage::gs2c_complete_server_competition>(Ask(32014, ask, false), 32015)
            .ret_code();
    }
    int Operate(std::int32_t activity, std::int32_t prize) {
        ProtoNetWorkMessage::c2gs_operate_activity_reward ask;
        ask.set_activity_id(activity);
        ask.set_prize_id(prize);
        ask.set_times(1);
        // One claim can bring two messages, the result and a floating chat line, so both are read
        // from the same batch of replies; asking again would be a second claim.
        const auto sent = Ask(32256, ask, true);
        lastLine = Reply<ProtoNetWorkMessage::gs2c_chat_system>(
                       sent, static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_chat_system))
                       .code();
        return Reply<ProtoNetWorkMessage::gs2c_operate_activity_reward>(sent, 32257).ret_code();
    }
    // The floating line the last operate claim was answered with (0: none).
    int lastLine = 0;
    // Reach targets are answered by the operate server too, but under their own message ids and
    // with their own refusal code.
    int Reach(std::int32_t target) {
        ProtoNetWorkMessage::c2gs_reach_reward ask;
        ask.set_id(target);
        return Reply<ProtoNetWorkMessage::gs2c_reach_reward>(Ask(32361, ask, true), 32362).ret_code();
    }
    // Asks for the progress of all activities and picks one. An activity that isn't listed gives
    // an empty record, so its values read 0.
    ProtoNetWorkMessage::operate_activity_data Progress(std::int32_t activity) {
        const auto data = Reply<ProtoNetWorkMessage::gs2c_operate_activity_data>(
            Ask(32254, ProtoNetWorkMessage::c2gs_operate_activity_data(), true), 32255);
        for (const auto& record : data.activity_db())
            if (record.activity_id() == activity)
                return record;
        return {};
    }

    // The one bag both servers pay into: the open-server handler gets it as an argument, the
    // operate handler is handed only the facts, which point to it.
    ItemStore items;
    RoleFacts facts;
    std::int64_t role = 0;
};

// Continuous recharge: a role that never paid has no day to claim; a payment on its first day
// lists day 1, whose claim puts that day's gift in the bag once; the eighth asks all seven days.
TEST_F(ActivityClaims, ContinuousRecharge_PaysTheDaysTheRoleRecharged) {
    auto info = Reply<ProtoNetWorkMessage::gs2c_continue_pay_info>(
        Ask(32186, ProtoNetWorkMessage::c2gs_continue_pay_info(), false), 32187);
    EXPECT_EQ(info.infos_size(), 0) << "a fresh role recharged on no day";
    // Counts are compared with a starting value, so the tests don't depend on what a new role's
    // bag holds.
    const int gifts = items.BagCount(role, kGift);
    EXPECT_EQ(ContinuePay(1), OpenServerActivityServer::kNotReached);
    EXPECT_EQ(items.BagCount(role, kGift), gifts);

    Recharge(10);
    info = Reply<ProtoNetWorkMessage::gs2c_continue_pay_info>(
        Ask(32186, ProtoNetWorkMessage::c2gs_continue_pay_info(), false), 32187);
    ASSERT_EQ(info.infos_size(), 1);
    EXPECT_EQ(info.infos(0).day(), 1);
    EXPECT_EQ(info.infos(0).state(), 0);
    // The recharge fell on day 1, so day 2 stays closed; a payment opens only the day it was made
    // on.
    EXPECT_EQ(ContinuePay(2), OpenServerActivityServer::kNotReached);
    EXPECT_EQ(ContinuePay(1), 0);
    EXPECT_EQ(items.BagCount(role, kGift), gifts + 1);
    EXPECT_EQ(ContinuePay(1), OpenServerActivityServer::kNotReached) << "once";
    EXPECT_EQ(ContinuePay(8), OpenServerActivityServer::kNotReached);
    EXPECT_EQ(items.BagCount(role, kGift), gifts + 1);
    info = Reply<ProtoNetWorkMessage::gs2c_continue_pay_info>(
        Ask(32186, ProtoNetWorkMessage::c2gs_continue_pay_info(), false), 32187);
    ASSERT_EQ(info.infos_size(), 1);
    // The claimed day stays in the list and changes from state 0 to 1.
    EXPECT_EQ(info.infos(0).state(), 1);

    // Spending: what the role spent on its first day, nothing on the others.
    auto cost = Reply<ProtoNetWorkMessage::gs2c_continue_cost_info>(
        Ask(32191, ProtoNetWorkMessage::c2gs_continue_cost_info(), false), 32192);
    for (const auto& day : cost.infos())
        EXPECT_EQ(day.cost(), 0) << "day " << day.day();
    // Spending is keyed by calendar day. The role was created on the clock's own day, so this
    // amount shows up as the first entry.
    facts.ingotsSpent[RoleFacts::DayOf(kNow)] = 40;
    cost = Reply<ProtoNetWorkMessage::gs2c_continue_cost_info>(
        Ask(32191, ProtoNetWorkMessage::c2gs_continue_cost_info(), false), 32192);
    ASSERT_GE(cost.infos_size(), 1);
    EXPECT_EQ(cost.infos(0).cost(), 40);
    // The rebate waits for the seventh day.
    EXPECT_EQ(Reply<ProtoNetWorkMessage::gs2c_continue_cost_reward>(
                  Ask(32193, ProtoNetWorkMessage::c2gs_continue_cost_reward(), false), 32194)
                  .ret_code(),
              1);
}

// The spending rebate on the role's seventh day: refused while the week spent nothing, then 15% of
// each day's spending (rounded up) in bound ingots, once.
TEST_F(ActivityClaims, SpendingRebate_OnTheSeventhDay_PaysTheWeeksShareOnce) {
    const auto claim = [&] {
        return Reply<ProtoNetWorkMessage::gs2c_continue_cost_reward>(
                   Ask(32193, ProtoNetWorkMessage::c2gs_continue_cost_reward(), false), 32194)
            .ret_code();
    };
    // Six days back makes the clock's day the seventh, since the day of creation counts as day 1.
    facts.createTime = kNow - 6 * RoleFacts::kDay;
    const std::int64_t bound = items.Money(role, ItemStore::kBindIngots);
    EXPECT_EQ(claim(), 1) << "nothing spent";
    EXPECT_EQ(items.Money(role, ItemStore::kBindIngots), bound);
    const std::int64_t first = RoleFacts::DayOf(facts.createTime);
    // 15% of 40 is exactly 6, so nothing is rounded.
    facts.ingotsSpent[first] = 40;        // 6 back
    facts.ingotsSpent[first + 6] = 101;   // 15.15, 16 back
    // If this day were counted, it would add 150 and the balance check would fail.
    facts.ingotsSpent[first + 7] = 1000;  // the eighth day is not the week's
    EXPECT_EQ(claim(), 0);
    EXPECT_EQ(items.Money(role, ItemStore::kBindIngots), bound + 6 + 16);
    EXPECT_EQ(claim(), 1) << "once";
    // The balance is checked again because a refusal code alone wouldn't show that nothing was
    // paid a second time.
    EXPECT_EQ(items.Money(role, ItemStore::kBindIngots), bound + 6 + 16);
}

// The sample's achievement chapter asks level 1 and level 5: refused below 5 (and for a chapter that
// does not exist), its prize granted once at 5, then listed as claimed.
TEST(AchievementChapter, ClaimedOnceEveryTargetIsReached) {
    // A local server rather than a shared instance, so role 7 starts with no claims.
    DevServer::AchievementServer server;
    std::string error;
    ASSERT_TRUE(server.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    // Both are captured by reference: raising level later changes what the server's counter reads,
    // and grants counts the calls to the grant callback.
    int level = 1, grants = 0;
    // Counters of other kinds read 0, so the chapter can be completed by the level alone.
    server.SetCounter(
        [&](std::int64_t, int kind) { return kind == DevServer::AchievementServer::kLevelKind ? level : 0; });
    // Stands in for the item store: it checks the prize text the server passes on, and returning
    // true reports the grant as done.
    server.SetGrant([&](std::int64_t, std::string_view rewards, const DevServer::AchievementServer::Send&) {
        EXPECT_EQ(rewards, "40000005,3;50000000,5");
        ++grants;
        return true;
    });
    const auto claim = [&](int chapter) {
        ProtoNetWorkMessage::c2gs_request_achievement request;
        request.set_id(chapter);
        // Stays -1 if no reply comes, so silence can't be taken for a result.
        int result = -1;
        EXPECT_TRUE(server.Handle(7, 32036, request.SerializeAsString(), [&](int id, const auto& m) {
            // The id has to be checked before the cast below, which relies on the message being of
            // that type.
            ASSERT_EQ(id, 32037);
            result = static_cast<const ProtoNetWorkMessage::gs2c_request_achievement&>(m).result();
        }));
        return result;
    };
    // The number of chapters the server lists as claimed for this role.
    const auto claimed = [&] {
        ProtoNetWorkMessage::gs2c_get_achievement_info info;
        server.Handle(7, 32034, "", [&](int, const auto& m) { info.CopyFrom(m); });
        return info.info_size();
    };
    EXPECT_EQ(claim(1), DevServer::AchievementServer::kRefused) << "level 1 of 5";
    level = 5;
    // Asked only once the level is 5, so this refusal comes from the missing chapter and not from
    // the level.
    EXPECT_EQ(claim(2), DevServer::AchievementServer::kRefused) << "no such chapter";
    EXPECT_EQ(claimed(), 0);
    EXPECT_EQ(claim(1), DevServer::AchievementServer::kClaimed);
    EXPECT_EQ(claim(1), DevServer::AchievementServer::kRefused) << "once";
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(claimed(), 1);
}

// The server competition: the level race is reached at its level, not before; the power race by
// the role's power; a claim pays the row's items once.
TEST_F(ActivityClaims, Competition_IsReachedByTheRolesOwnFigures) {
    // Reads the races' states in list order: 0 is not reached, 1 reached and open to claim, 2
    // claimed.
    const auto states = [&] {
        std::vector<int> out;
        const auto data = Reply<ProtoNetWorkMessage::gs2c_openserver_activity>(
            Ask(32012, ProtoNetWorkMessage::c2gs_openserver_activity(), false), 32013);
        for (const auto& entry : data.data())
            out.push_back(entry.isfinish());
        return out;
    };
    EXPECT_EQ(states(), (std::vector<int>{0, 0, 0, 0, 0}));
    const int gifts = items.BagCount(role, kGift);
    // Here 1 is the refusal and 0 the success.
    EXPECT_EQ(Competition(1), 1);
    EXPECT_EQ(items.BagCount(role, kGift), gifts);
    facts.level = 30;
    facts.power = 5000;
    // Level and power open the first two races together; the other three depend on figures that
    // haven't changed.
    EXPECT_EQ(states(), (std::vector<int>{1, 1, 0, 0, 0}));
    EXPECT_EQ(Competition(1), 0);
    EXPECT_EQ(items.BagCount(role, kGift), gifts + 5);
    EXPECT_EQ(Competition(1), 1) << "once";
    EXPECT_EQ(Competition(3), 1) << "no figure reaches the medal race";
    // Only the claimed race moves to 2. The power race stays at 1, as reaching it doesn't pay it.
    EXPECT_EQ(states(), (std::vector<int>{2, 1, 0, 0, 0}));
}

// The operate activities: each prize is refused until the role's figures reach it, then pays its
// items once and comes back marked in the progress.
TEST_F(ActivityClaims, OperatePrizes_PayOnceReached_AndComeBackMarked) {
    constexpr int kRefused = OperateActivityServer::kRefused;
    // A fresh role: no recharge, no hunt.
    EXPECT_EQ(Progress(OperateActivityServer::kGroupBuy).value1(), 0) << "我的充值 reads 0";
    EXPECT_EQ(Progress(OperateActivityServer::kXSLeiChong).value1(), 0);
    struct Claim {
        std::int32_t activity, prize;
    };
    // Every one of these is refused before the recharge, so the later successes can only come from
    // the payment.
    for (const Claim c :
         {Claim{OperateActivityServer::kGroupBuy, 1}, Claim{OperateActivityServer::kXSLeiChong, 3},
          Claim{OperateActivityServer::kQuDaoLeiChong, 1}, Claim{OperateActivityServer::kXunLong, 1},
          Claim{OperateActivityServer::kDanChong, 1}})
        EXPECT_EQ(Operate(c.activity, c.prize), kRefused) << c.activity << "/" << c.prize;

    // ￥10 on the clock's day, the time-limited recharge's second.
    Recharge(10);
    const auto group = Progress(OperateActivityServer::kGroupBuy);
    EXPECT_EQ(group.value1(), 10) << "我的充值 reads the ￥10 paid, in 元";
    EXPECT_EQ(group.value2(), 1);
    EXPECT_EQ(Progress(OperateActivityServer::kQuDaoCP).value1(), 10)
        << "the recharge ranking's 我的充值, in 元 as its rows' least";
    // A refusal floats its cause (领取失败, 已领取 as system strings 32261, 32262); the single recharge's
    // page words its own.
    struct Case {
        const char* what;
        std::int32_t activity, prize;
        // The expected result code, the number of potions gained by this claim alone, and the
        // floating line's id, 0 when none is sent.
        int ret, potions, line;
    };
    // The order matters: the cases run on one role, and each row for a repeated claim relies on
    // the row before it having been paid. A single recharge of 10 serves several activities at
    // once, because each keeps its own record of what was claimed.
    const Case cases[] = {
        {"group buy of one", OperateActivityServer::kGroupBuy, 1, 0, 1, 0},
        {"group buy of one, again", OperateActivityServer::kGroupBuy, 1, kRefused, 0, 32262},
        {"group buy of five", OperateActivityServer::kGroupBuy, 2, kRefused, 0, 32261},
        {"today's box", OperateActivityServer::kXSLeiChong, 3, 0, 3, 0},
        {"yesterday's box, not recharged", OperateActivityServer::kXSLeiChong, 2, kRefused, 0, 32261},
        {"three recharge days", OperateActivityServer::kXSLeiChong, 1, kRefused, 0, 32261},
        {"channel ￥10", OperateActivityServer::kQuDaoLeiChong, 1, 0, 1, 0},
        {"channel ￥30", OperateActivityServer::kQuDaoLeiChong, 2, kRefused, 0, 32261},
        {"single recharge of ￥10", OperateActivityServer::kDanChong, 1, 0, 1, 0},
        {"single recharge of ￥10, earned once", OperateActivityServer::kDanChong, 1, kRefused, 0, 0},
        {"single recharge of ￥30", OperateActivityServer::kDanChong, 2, kRefused, 0, 0},
        {"ranking before its payday", OperateActivityServer::kQuDaoCP, 2, kRefused, 0, 32261},
        {"an unknown prize", OperateActivityServer::kGroupBuy, 9, kRefused, 0, 32261},
    };
    for (const Case& c : cases) {
        // Taken anew for each case, so potions paid by earlier cases don't count.
        const int before = items.BagCount(role, kPotion);
        EXPECT_EQ(Operate(c.activity, c.prize), c.ret) << c.what;
        EXPECT_EQ(items.BagCount(role, kPotion), before + c.potions) << c.what;
        EXPECT_EQ(lastLine, c.line) << c.what;
    }
    // Returns the prize's mark from the progress, or -1 if the prize isn't listed, which keeps a
    // missing entry apart from a mark of 0.
    const auto marked = [&](std::int32_t activity, std::int32_t prize) {
        const auto record = Progress(activity);
        for (const auto& p : record.prizes())
            if (p.prize_id() == prize)
                return p.v();
        return -1;
    };
    EXPECT_EQ(marked(OperateActivityServer::kGroupBuy, 1), 1)
        << "the claimed group-buy row stops offering 领取";
    EXPECT_EQ(marked(OperateActivityServer::kGroupBuy, 2), -1) << "a row not taken is not listed";
    EXPECT_EQ(marked(OperateActivityServer::kXSLeiChong, 3), 1);
    EXPECT_EQ(marked(OperateActivityServer::kQuDaoLeiChong, 1), 1);
}

// The reach target reads the role's level and spending, pays a target only once reached, and
// pushes the figures that move.
TEST_F(ActivityClaims, ReachTarget_ReadsTheRolesFigures_AndPushesTheirMoves) {
    ProtoNetWorkMessage::c2gs_reach_info ask;
    ask.set_activity_id(OperateActivityServer::kDaBiao);
    auto info = Reply<ProtoNetWorkMessage::gs2c_reach_info>(Ask(32358, ask, true), 32359);
    EXPECT_EQ(info.grow(), 1);
    EXPECT_EQ(info.cost(), 0);
    // Counted before the refused claims, so the same baseline serves for the refusals and for the
    // payments at the end.
    const int stones = items.BagCount(role, kStone);
    EXPECT_EQ(Reach(1), OperateActivityServer::kReachNotMet) << "level 10 at level 1";
    EXPECT_EQ(Reach(3), OperateActivityServer::kReachNotMet) << "30 spent of none";
    EXPECT_EQ(items.BagCount(role, kStone), stones);

    std::vector<Sent> pushed;
    // Pushes are not answers to a request, so they need a collector of their own instead of Ask.
    const auto into = [&pushed](int id, const google::protobuf::Message& m) {
        pushed.push_back({id, m.SerializeAsString()});
    };
    // Level 12 passes the first target's 10 but not the second target, and 35 spent passes the
    // third target's 30.
    facts.level = 12;
    facts.ingotsSpent[RoleFacts::DayOf(kNow)] = 35;
    OperateActivityServer::Instance().PushReachIfMoved(role, facts, into);
    // The info reply above gave 1 and 0. Both figures have moved since, so two updates come, the
    // level as type 1 first and the spending as type 2 after it.
    ASSERT_EQ(pushed.size(), 2u);
    ProtoNetWorkMessage::gs2c_reach_update grow, cost;
    ASSERT_TRUE(grow.ParseFromString(pushed[0].body));
    ASSERT_TRUE(cost.ParseFromString(pushed[1].body));
    EXPECT_EQ(pushed[0].id, 32360);
    EXPECT_EQ(grow.type(), 1);
    EXPECT_EQ(grow.value(), 12);
    EXPECT_EQ(cost.type(), 2);
    EXPECT_EQ(cost.value(), 35);
    EXPECT_EQ(grow.activity_id(), OperateActivityServer::kDaBiao);
    // Emptied so that the next check sees only what the second call sends. The facts are
    // unchanged, so that call must stay silent.
    pushed.clear();
    OperateActivityServer::Instance().PushReachIfMoved(role, facts, into);
    EXPECT_TRUE(pushed.empty()) << "nothing moved";

    EXPECT_EQ(Reach(1), 0);
    EXPECT_EQ(Reach(2), OperateActivityServer::kReachNotMet);
    EXPECT_EQ(Reach(3), 0);
    // A target already paid is refused with the same code as one not reached.
    EXPECT_EQ(Reach(1), OperateActivityServer::kReachNotMet) << "once";
    // The two paid targets give four stones together, and the refused claims between them add
    // nothing.
    EXPECT_EQ(items.BagCount(role, kStone), stones + 1 + 3);
    info = Reply<ProtoNetWorkMessage::gs2c_reach_info>(Ask(32358, ask, true), 32359);
    EXPECT_EQ(info.grow(), 12);
    EXPECT_EQ(info.cost(), 35);
    // Claimed targets are listed under the figure they belong to: target 1 with the level, target
    // 3 with the spending.
    EXPECT_EQ(std::vector<int>(info.grow_reward().begin(), info.grow_reward().end()), std::vector<int>{1});
    EXPECT_EQ(std::vector<int>(info.cost_reward().begin(), info.cost_reward().end()), std::vector<int>{3});
}

}  // namespace
