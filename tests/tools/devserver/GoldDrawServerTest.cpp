#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemStore.h"
#include "LotteryServer.h"
#include "OperateActivityServer.h"
#include "RoleFacts.h"
#include "protocol/block_322xx.pb.h"

namespace {

using DevServer::ItemStore;
using DevServer::LotteryServer;
using DevServer::OperateActivityServer;
namespace P = ProtoNetWorkMessage;

constexpr std::int64_t kRole = 4401;
constexpr std::int64_t kNowMs = 1'700'000'000'000;

struct Sent {
    int id;
    std::string body;
};

// The gold draw as the local server plays it: its stages among the operate definitions, reached
// by the ingots the role recharged, one stage waiting at a time in the progress, claims of that
// stage only, each paying the one prize its sector holds, and the list of wins.
class GoldDrawServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        OperateActivityServer::Instance().Forget(kRole);
        facts.items = &items;
    }
    // A recharge of `money` price units (ten ingots each).
    void Pay(int money) { facts.credits.push_back({kNowMs / 1000, money}); }
    std::vector<Sent> Operate(int id, const google::protobuf::Message& request) {
        std::vector<Sent> out;
        EXPECT_TRUE(OperateActivityServer::Instance().Handle(
            kRole, id, request.SerializeAsString(), kNowMs,
            [&out](int frame, const google::protobuf::Message& m) {
                out.push_back({frame, m.SerializeAsString()});
            },
            {}, &facts));
        return out;
    }
    // The gold draw's entries as (stage, sector, taken).
    std::vector<std::vector<int>> Progress() {
        const auto frames = Operate(32254, P::c2gs_operate_activity_data());
        P::gs2c_operate_activity_data data;
        EXPECT_TRUE(data.ParseFromString(frames.at(0).body));
        std::vector<std::vector<int>> entries;
        for (const auto& record : data.activity_db())
            if (record.activity_id() == LotteryServer::kGoldDraw) {
                EXPECT_EQ(record.value1(), facts.Recharged() * OperateActivityServer::kGoldPerUnit);
                for (const auto& e : record.prizes())
                    entries.push_back({e.prize_id(), e.v(), e.s()});
            }
        return entries;
    }
    // What the bag holds of the wheel's items.
    std::vector<int> Bag() {
        std::vector<int> counts;
        for (int item : {40000005, 46000000, 10010001, 44000000, 40000004})
            counts.push_back(items.BagCount(kRole, item));
        return counts;
    }
    ItemStore items;
    DevServer::RoleFacts facts;
    int Claim(int prize) {
        P::c2gs_operate_activity_reward request;
        request.set_activity_id(LotteryServer::kGoldDraw);
        request.set_prize_id(prize);
        request.set_times(1);
        const auto frames = Operate(32256, request);
        P::gs2c_operate_activity_reward reply;
        // The answer follows the bag's pushes.
        EXPECT_EQ(frames.back().id, 32257);
        EXPECT_TRUE(reply.ParseFromString(frames.back().body));
        return reply.ret_code();
    }
};

TEST_F(GoldDrawServerTest, StagesReachedByWhatWasPaid_WaitInTurn_EachPaysTheOnePrizeOfItsSector) {
    const auto defs = Operate(32252, P::c2gs_operate_activity_info());
    P::gs2c_operate_activity_info info;
    ASSERT_TRUE(info.ParseFromString(defs.at(0).body));
    const P::operate_activity* gold = nullptr;
    for (const auto& act : info.activitys())
        if (act.activity_id() == LotteryServer::kGoldDraw)
            gold = &act;
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->activity_type(), 102);
    ASSERT_EQ(gold->prizes_size(), 3);
    for (const auto& stage : gold->prizes())
        EXPECT_EQ(stage.award_items_size(), 10) << stage.prize_id();

    // A role that paid nothing has no stage to draw.
    EXPECT_EQ(Progress(), (std::vector<std::vector<int>>{}));
    EXPECT_EQ(Claim(1), OperateActivityServer::kRefused);
    EXPECT_EQ(Bag(), (std::vector<int>{0, 0, 0, 0, 0}));

    Pay(35);  // 350 ingots: stages 1 (100) and 2 (300) reached
    const std::vector<int> before = Bag();
    // Stage 1 lands on sector 4 (award 6: 16 of 46000000), stage 2 on sector 7 (award 3: 23 of
    // 44000000); nothing else of the wheels reaches the bag.
    const struct {
        int prize, code;
        std::vector<std::vector<int>> after;
        std::vector<int> gained;
    } steps[] = {
        {2, OperateActivityServer::kRefused, {{1, 4, 0}}, {0, 0, 0, 0, 0}},  // not the waiting stage
        {1, 0, {{1, 4, 1}, {2, 7, 0}}, {0, 16, 0, 0, 0}},
        {1, OperateActivityServer::kRefused, {{1, 4, 1}, {2, 7, 0}}, {0, 16, 0, 0, 0}},  // taken already
        {2, 0, {{1, 4, 1}, {2, 7, 1}}, {0, 16, 0, 23, 0}},
        {3, OperateActivityServer::kRefused, {{1, 4, 1}, {2, 7, 1}}, {0, 16, 0, 23, 0}},  // 600 not reached
    };
    EXPECT_EQ(Progress(), (std::vector<std::vector<int>>{{1, 4, 0}}));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.prize);
        EXPECT_EQ(Claim(step.prize), step.code);
        EXPECT_EQ(Progress(), step.after);
        std::vector<int> gained = Bag();
        for (std::size_t i = 0; i < gained.size(); ++i)
            gained[i] -= before[i];
        EXPECT_EQ(gained, step.gained);
    }
}

TEST_F(GoldDrawServerTest, Records_TheTableOfWins) {
    ItemStore items;
    std::vector<Sent> out;
    ASSERT_TRUE(LotteryServer::Instance().Handle(kRole, 32258, {}, items,
                                                 [&out](int frame, const google::protobuf::Message& m) {
                                                     out.push_back({frame, m.SerializeAsString()});
                                                 }));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].id, 32259);
    P::gs2c_recharge_turutable_record reply;
    ASSERT_TRUE(reply.ParseFromString(out[0].body));
    ASSERT_EQ(reply.records_size(), 5);
    for (const auto& record : reply.records()) {
        EXPECT_FALSE(record.name().empty());
        EXPECT_GT(record.item_count(), 0);
    }
}

}  // namespace
