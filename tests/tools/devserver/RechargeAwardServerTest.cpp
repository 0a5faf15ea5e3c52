#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ItemStore.h"
#include "PayServer.h"
#include "RechargeAwardServer.h"
#include "VipServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace {

using DevServer::PayServer;
using DevServer::RechargeAwardServer;
using ProtoNetWorkMessage::GameCode;
namespace P = ProtoNetWorkMessage;
constexpr std::int64_t kRole = 7;

int Id(GameCode code) {
    return static_cast<int>(code);
}

class RechargeAwardServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(vip.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    }
    PayServer::Send Send() {
        return [this](int id, const google::protobuf::Message& m) {
            frames.emplace_back(id, m.SerializeAsString());
        };
    }
    template <class M>
    std::vector<M> Of(GameCode code) const {
        std::vector<M> out;
        for (const auto& [id, body] : frames)
            if (id == Id(code)) {
                out.emplace_back();
                out.back().ParseFromString(body);
            }
        return out;
    }
    // A recharge of the pay id booked on the channel's notification.
    void Recharge(int payId) {
        P::c2gs_recharge r;
        r.set_id(payId);
        ASSERT_TRUE(pay.Handle(kRole, Id(GameCode::cmd_c2gs_recharge), r.SerializeAsString(), items, Send()));
        ASSERT_TRUE(pay.Notify(Of<P::gs2c_recharge>(GameCode::cmd_gs2c_recharge).back().id(), items, Send()));
    }
    bool Claim(int level) {
        P::c2gs_daily_recharge_reward r;
        r.set_daily_reward_id(level);
        frames.clear();
        awards.Handle(kRole, Id(GameCode::cmd_c2gs_daily_recharge_reward), r.SerializeAsString(), Send());
        return Of<P::gs2c_daily_recharge_reward>(GameCode::cmd_gs2c_daily_recharge_reward).at(0).ret_code() ==
               0;
    }
    int FirstPayPushes(int tier) {
        P::c2gs_get_first_pay_award r;
        r.set_id(tier);
        frames.clear();
        awards.Handle(kRole, Id(GameCode::cmd_c2gs_get_first_pay_award), r.SerializeAsString(), Send());
        return static_cast<int>(Of<P::gs2c_variant_data_set>(GameCode::cmd_gs2c_variant_data_set).size());
    }

    DevServer::ItemStore items;
    DevServer::VipData vip;
    PayServer pay{*vip.levels};
    RechargeAwardServer awards{pay};
    std::vector<std::pair<int, std::string>> frames;
};

// The day state carries the server's own total; the level table comes once, before the first one.
TEST_F(RechargeAwardServerTest, DayState_TotalFromBookedRechargesTableOnce) {
    Recharge(8);  // 30
    frames.clear();
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(awards.Handle(kRole, Id(GameCode::cmd_c2gs_daily_recharge_info), "", Send()));
    EXPECT_EQ(Of<P::gs2c_daily_recharge_data>(GameCode::cmd_gs2c_daily_recharge_data).size(), 1u);
    const auto states = Of<P::gs2c_daily_recharge_info>(GameCode::cmd_gs2c_daily_recharge_info);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1].daily_money(), 30);
    EXPECT_EQ(states[1].daily_reward_id(), 0);
}

// A level is booked only in order and only when the day's total reaches it.
TEST_F(RechargeAwardServerTest, DailyClaim_InOrderAndReachedOnly) {
    EXPECT_FALSE(Claim(1)) << "nothing recharged";
    Recharge(8);  // 30: level 1 (10) reached, level 2 (50) not
    EXPECT_FALSE(Claim(2)) << "level 1 first";
    EXPECT_TRUE(Claim(1));
    EXPECT_EQ(Of<P::gs2c_daily_recharge_info>(GameCode::cmd_gs2c_daily_recharge_info).at(0).daily_reward_id(),
              1);
    EXPECT_FALSE(Claim(1)) << "once";
    EXPECT_FALSE(Claim(2)) << "not reached";
    Recharge(8);  // 60
    EXPECT_TRUE(Claim(2));
    EXPECT_FALSE(Claim(4)) << "no such level";
}

// The first reward only after a booked recharge, for tier 1, once.
TEST_F(RechargeAwardServerTest, FirstPayClaim_AfterARechargeOnce) {
    EXPECT_EQ(FirstPayPushes(1), 0);
    Recharge(7);
    EXPECT_EQ(FirstPayPushes(2), 0);
    ASSERT_EQ(FirstPayPushes(1), 1);
    const auto push = Of<P::gs2c_variant_data_set>(GameCode::cmd_gs2c_variant_data_set).at(0);
    ASSERT_EQ(push.variant_list_size(), 1);
    EXPECT_EQ(push.variant_list(0).index(), 5);
    EXPECT_EQ(push.variant_list(0).value(), 0b11);
    EXPECT_EQ(FirstPayPushes(1), 0);
}

}  // namespace
