#include <gtest/gtest.h>

#include <map>
#include <string>

#include "DevServerFixture.h"
#include "RoleRules.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;
namespace P = ProtoNetWorkMessage;

// The recharge claims through the whole game server, on the packed sample data: what a credited
// order makes claimable, and that nothing else does.
class PayClaimsTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        std::string error;
        ASSERT_TRUE(realm.vip.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        ASSERT_TRUE(realm.items.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        ASSERT_TRUE(GameLogin(client, Road("payer01")));
        ASSERT_EQ(Create(client, "Payer", 1, 1, &hero), kCreateOk);
        P::c2gs_enter_game enter;
        enter.set_player_id(hero);
        client.Send(GameCode::cmd_c2gs_enter_game, enter);
        client.Send(GameCode::cmd_c2gs_enter_map, P::c2gs_enter_map());
        ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_enter_game_ret)));
        client.Drain(300);
        game->SetPayAutoNotify(true);
    }
    // An order of the pay id, credited on the channel's notification; the frames that followed.
    std::vector<ScriptedClient::Frame> Recharge(int payId) {
        P::c2gs_recharge order;
        order.set_id(payId);
        client.Send(GameCode::cmd_c2gs_recharge, order);
        return client.Drain(400);
    }
    // The player variants of the frames, later values over earlier ones.
    static std::map<int, int> Variants(const std::vector<ScriptedClient::Frame>& frames) {
        std::map<int, int> out;
        for (const auto& f : frames) {
            P::gs2c_variant_data_set set;
            if (f.id == static_cast<int>(GameCode::cmd_gs2c_variant_data_set) &&
                set.ParseFromString(f.body) && set.variant_type() == 1)
                for (const auto& v : set.variant_list())
                    out[v.index()] = v.value();
        }
        return out;
    }
    int VipGift(int level) {
        P::c2gs_get_vip_award claim;
        claim.set_type(1);
        claim.set_vip_level(level);
        client.Send(GameCode::cmd_c2gs_get_vip_award, claim);
        P::gs2c_get_vip_award reply;
        return client.Receive(GameCode::cmd_gs2c_get_vip_award, reply) ? reply.ret_code() : -1;
    }

    ScriptedClient client;
    std::int64_t hero = 0;
};

// The level the credit reached is the level the gift claims are judged by.
TEST_F(PayClaimsTest, CreditedOrderMakesTheLevelGiftClaimable) {
    EXPECT_EQ(VipGift(1), VipServer::kLevelTooLow) << "nothing recharged";
    const auto frames = Recharge(7);  // 10: VIP 2
    const auto variants = Variants(frames);
    EXPECT_EQ(variants.at(VipServer::kAwardVariant), 0) << "no gift taken";
    EXPECT_EQ(variants.at(VipServer::kDailyVariant), 1) << "today's gift of VIP 2 to take";
    EXPECT_EQ(VipGift(3), VipServer::kLevelTooLow);
    EXPECT_EQ(VipGift(2), 0);
    EXPECT_EQ(VipGift(2), VipServer::kTaken);
    EXPECT_EQ(Variants(client.Drain(200)).at(VipServer::kAwardVariant), 0b10);
    // A later credit keeps the gifts taken.
    EXPECT_EQ(Variants(Recharge(7)).at(VipServer::kAwardVariant), 0b10);
}

}  // namespace
