#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ItemStore.h"
#include "PayServer.h"
#include "VipServer.h"
#include "config/tables/PaymentShops.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace {

using DevServer::PayServer;
using ProtoNetWorkMessage::GameCode;
namespace P = ProtoNetWorkMessage;
constexpr std::int64_t kRole = 7;

int Id(GameCode code) {
    return static_cast<int>(code);
}

struct Replies {
    std::vector<std::pair<int, std::string>> frames;
    PayServer::Send send() {
        return [this](int id, const google::protobuf::Message& m) {
            frames.emplace_back(id, m.SerializeAsString());
        };
    }
    int Count(GameCode code) const {
        int n = 0;
        for (const auto& f : frames)
            n += f.first == Id(code);
        return n;
    }
    template <class M>
    M Last(GameCode code) const {
        M m;
        for (auto it = frames.rbegin(); it != frames.rend(); ++it)
            if (it->first == Id(code)) {
                m.ParseFromString(it->second);
                break;
            }
        return m;
    }
};

std::string Body(int payId) {
    P::c2gs_recharge r;
    r.set_id(payId);
    return r.SerializeAsString();
}

class PayServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(vip.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    }
    std::int64_t Order(int payId) {
        EXPECT_TRUE(pay.Handle(kRole, Id(GameCode::cmd_c2gs_recharge), Body(payId), items, replies.send()));
        return replies.Last<P::gs2c_recharge>(GameCode::cmd_gs2c_recharge).id();
    }
    DevServer::VipData vip;
    PayServer pay{*vip.levels};
    DevServer::ItemStore items;
    Replies replies;
};

// An order takes its price and gold from the server's table; only the channel's notification
// credits it, once; the first purchase of an id adds its first bonus, the next one the extra.
TEST_F(PayServerTest, OrderCreditedOnceOnItsNotification) {
    const std::int64_t gold0 = items.Money(kRole, DevServer::ItemStore::kIngots);
    const std::int64_t first = Order(7);
    ASSERT_NE(first, 0);
    EXPECT_EQ(replies.Last<P::gs2c_recharge>(GameCode::cmd_gs2c_recharge).url(), PayServer::kCallbackUrl);
    EXPECT_EQ(replies.Count(GameCode::cmd_gs2c_money_changed), 0) << "an order alone credits nothing";
    EXPECT_FALSE(pay.Notify(first + 100, items, replies.send())) << "not an order of this server";
    EXPECT_TRUE(pay.Notify(first, items, replies.send()));
    EXPECT_FALSE(pay.Notify(first, items, replies.send())) << "credited once";
    EXPECT_EQ(items.Money(kRole, DevServer::ItemStore::kIngots), gold0 + 100 + 100);
    EXPECT_EQ(pay.AccountOf(kRole).total, 1000);
    EXPECT_EQ(pay.AccountOf(kRole).vip, 2);
    const auto variants = replies.Last<P::gs2c_variant_data_set>(GameCode::cmd_gs2c_variant_data_set);
    std::vector<std::pair<int, int>> got;
    for (const auto& v : variants.variant_list())
        got.emplace_back(v.index(), v.value());
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{4, 1 << 7}, {5, 1}}));
    const std::int64_t second = Order(7);
    EXPECT_NE(second, first);
    EXPECT_TRUE(pay.Notify(second, items, replies.send()));
    EXPECT_EQ(items.Money(kRole, DevServer::ItemStore::kIngots), gold0 + 200 + 110);
}

// The one-yuan purchase is ordered once: a second order while the first waits for its payment, or
// once it is credited, gets no order (id 0), so it is never booked as a plain recharge; other
// offers take as many orders as asked.
TEST_F(PayServerTest, OneYuanOffer_ASecondOrderGetsNone) {
    const std::int64_t first = Order(13);
    ASSERT_NE(first, 0);
    EXPECT_EQ(Order(13), 0) << "the first is on its way";
    EXPECT_NE(Order(7), 0);
    EXPECT_NE(Order(7), 0);
    ASSERT_TRUE(pay.Notify(first, items, replies.send()));
    EXPECT_TRUE(pay.AccountOf(kRole).oneYuanBought);
    const std::int64_t total = pay.AccountOf(kRole).total;
    EXPECT_EQ(Order(13), 0) << "bought";
    EXPECT_EQ(pay.AccountOf(kRole).total, total);
}

// A late server: the next two order replies are held back and given out once due, in the order
// they fell due; the third order is answered at once.
TEST_F(PayServerTest, ReplyDelay_HeldForItsOrders_ThenAnsweredAtOnce) {
    pay.SetReplyDelay(30, 2);
    const auto ordered = std::chrono::steady_clock::now();
    for (int payId : {7, 8, 9})
        EXPECT_TRUE(pay.Handle(kRole, Id(GameCode::cmd_c2gs_recharge), Body(payId), items, replies.send()));
    ASSERT_EQ(replies.Count(GameCode::cmd_gs2c_recharge), 1);
    const std::int64_t third = replies.Last<P::gs2c_recharge>(GameCode::cmd_gs2c_recharge).id();
    const std::vector<PayServer::HeldReply> early = pay.TakeDueReplies();
    // A loaded machine may pause this thread past the delay: only an ask within it must find none.
    if (std::chrono::steady_clock::now() - ordered < std::chrono::milliseconds(30))
        EXPECT_TRUE(early.empty()) << "not due yet";
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    std::vector<PayServer::HeldReply> due = early;
    for (const PayServer::HeldReply& r : pay.TakeDueReplies())
        due.push_back(r);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].orderId, third - 2);
    EXPECT_EQ(due[1].orderId, third - 1);
    EXPECT_EQ(due[0].role, kRole);
    EXPECT_EQ(pay.Find(due[0].orderId)->payId, 7);
    EXPECT_TRUE(pay.TakeDueReplies().empty()) << "each given out once";
    pay.SendReply(due[0].orderId, items, replies.send());
    EXPECT_EQ(replies.Last<P::gs2c_recharge>(GameCode::cmd_gs2c_recharge).id(), due[0].orderId);
    EXPECT_EQ(replies.Last<P::gs2c_recharge>(GameCode::cmd_gs2c_recharge).url(), PayServer::kCallbackUrl);
}

TEST_F(PayServerTest, UnknownPayIdGetsNoOrder_DirectBuyOnlyWhenAllowed) {
    EXPECT_TRUE(pay.Handle(kRole, Id(GameCode::cmd_c2gs_recharge), Body(99), items, replies.send()));
    EXPECT_EQ(replies.Count(GameCode::cmd_gs2c_recharge), 0);
    P::c2gs_pay_buy buy;
    buy.set_id(8);
    EXPECT_TRUE(
        pay.Handle(kRole, Id(GameCode::cmd_c2gs_pay_buy), buy.SerializeAsString(), items, replies.send()));
    EXPECT_EQ(pay.AccountOf(kRole).total, 0) << "not settled without the test setting";
    pay.SetDirectBuy(true);
    EXPECT_TRUE(
        pay.Handle(kRole, Id(GameCode::cmd_c2gs_pay_buy), buy.SerializeAsString(), items, replies.send()));
    EXPECT_EQ(pay.AccountOf(kRole).total, 3000);
    EXPECT_EQ(pay.AccountOf(kRole).vip, 3);
}

// The level follows the sample VIP table's thresholds (100, 500, 2000, 5000 hundredths).
TEST_F(PayServerTest, VipLevelFromTheTablesThresholds) {
    const std::pair<std::int64_t, int> cases[] = {{0, 0},    {99, 0},   {100, 1},  {499, 1},  {500, 2},
                                                  {1999, 2}, {2000, 3}, {4999, 3}, {5000, 4}, {INT32_MAX, 4}};
    for (const auto& [total, level] : cases)
        EXPECT_EQ(pay.VipOf(total), level) << total;
    const VipDefManager none;
    EXPECT_EQ(PayServer(none).VipOf(5000), 0) << "no table, no level";
}

// A start level: every new account holds it before any recharge, and a recharge that reaches a
// lower level leaves it.
TEST_F(PayServerTest, StartVip_HeldBeforeAnyRecharge_ARechargeOnlyRaisesIt) {
    pay.SetStartVip(3);
    EXPECT_EQ(pay.AccountOf(kRole).vip, 3);
    EXPECT_EQ(pay.AccountOf(kRole).total, 0);
    ASSERT_TRUE(pay.Notify(Order(7), items, replies.send()));
    EXPECT_EQ(pay.AccountOf(kRole).vip, 3) << "the recharge reaches level 2 only";
    EXPECT_EQ(pay.AccountOf(kRole + 1).vip, 3) << "every new account";
}

TEST_F(PayServerTest, PayList_TheServersOwnOffers) {
    EXPECT_TRUE(pay.Handle(kRole, Id(GameCode::cmd_c2gs_get_pay_list), "", items, replies.send()));
    const auto list = replies.Last<P::gs2c_get_pay_list>(GameCode::cmd_gs2c_get_pay_list);
    ASSERT_EQ(list.pay_list_size(), static_cast<int>(PayServer::Offers().size()))
        << "every offer, the one-yuan purchase among them";
    EXPECT_EQ(list.pay_list(0).real_money(), 10);
    int oneYuan = 0;
    for (const auto& e : list.pay_list())
        oneYuan += e.real_money() == PayServer::kOneYuanPrice ? 1 : 0;
    EXPECT_EQ(oneYuan, 1);
}

}  // namespace
