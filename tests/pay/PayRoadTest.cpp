#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PayTestSupport.h"
#include "core/SystemHardInfo.h"
#include "core/TimeTaskManager.h"
#include "core/TrackEventManager.h"
#include "login/sdk/PayVerifyData.h"
#include "login/sdk/TrackChargeInfo.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "protocol/block_25xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/WorldExitSteps.h"
#include "world/player/PlayerData.h"

namespace {

using Channel = Engine::Sdk::DesktopChannel;
using ProtoNetWorkMessage::GameCode;

class PayRoadTest : public PayTest {
protected:
    void SetUp() override {
        StartPay();
        Text(VipPayManager::kOrderOpenText, "order open");
        Text(GlobalPayData::kOrderNotThroughText, "not through");
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { hints.push_back(t); });
        Rows({{7, 0, 10}, {8, 0, 30}}, {{7, "p7"}, {8, "p8"}});
        PayList({{7, 0, 10, 600, 600, 60}, {8, 0, 30, 300, 0, 30}});
        ASSERT_EQ(Manager().PayMPayList().size(), 2u);
    }
    void TearDown() override {
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
        PayTest::TearDown();
    }
    std::shared_ptr<Pay> Item(int price) const { return Manager().GetPayInfos(price); }

    std::vector<std::string> hints;  // the floating texts shown
};

class PayListTest : public PayTest {
protected:
    void SetUp() override { StartPay(); }
};

// The list is ordered by price whatever the server's order; an id the table lacks is logged and
// left out, an id the channel maps to an empty product is left out silently.
TEST_F(PayListTest, SortedByPrice_UnknownAndProductlessIdsLeftOut) {
    Rows({{5, 0, 30}, {2, 0, 6}, {9, 0, 98}, {4, 0, 12}}, {{5, "p5"}, {2, "p2"}, {9, "p9"}, {4, ""}});
    PayList({{5, 0, 30}, {3, 0, 1}, {2, 0, 6}, {9, 0, 98}, {4, 0, 12}});
    std::vector<int> prices;
    for (const auto& p : VipPayManager::instance().PayMPayList())
        prices.push_back(p->m_realMoney);
    EXPECT_EQ(prices, (std::vector<int>{6, 30, 98}));
    EXPECT_EQ(VipPayManager::instance().PayPlatform(), 12) << "the cheapest item's platform";
    EXPECT_EQ(VipPayManager::instance().GetPayInfos(12), nullptr);
    EXPECT_EQ(VipPayManager::instance().GetPayInfos(30)->m_storeProductID, "p5");
    EXPECT_TRUE(Engine::Log::Contains("服务器Pay表和客户端不一致!!! ID = 3"));
    // An empty list keeps the platform.
    PayList({});
    EXPECT_TRUE(VipPayManager::instance().PayMPayList().empty());
    EXPECT_EQ(VipPayManager::instance().PayPlatform(), 12);
}

// The one-yuan purchase buys the list's offer of that price; a list without one leaves it nothing.
TEST_F(PayListTest, OneYuanOffer_TakenFromTheList) {
    Rows({{13, 4, 1}, {7, 0, 10}}, {{13, "p13"}, {7, "p7"}});
    PayList({{7, 0, 10}, {13, 4, 1}});
    ASSERT_NE(Manager().OnePayInfo(), nullptr);
    EXPECT_EQ(Manager().OnePayInfo()->m_id, 13);
    PayList({{7, 0, 10}});
    EXPECT_EQ(Manager().OnePayInfo(), nullptr);
}

TEST_F(PayListTest, MaxVipLevel_OneBelowTheRowCount) {
    TableWriter w;
    for (int level = 0; level < 16; ++level) {
        VipDef row;
        row.m_money = level * 100;
        row.m_viplevel = level;
        row.SavePublicData(w);
    }
    VipDefManagerInstance::instance().LoadBytes(w.Take());
    EXPECT_EQ(VipPayManager::GetMaxVipLv(), 15);
}

TEST_F(PayListTest, PayContainsOnlyNonEmptyProducts_MissingIdLogged) {
    auto& front = Zenfold::SDK::ZSDKManager::instance();
    front.CurrentSDK().m_payDic = {{1, "a"}, {2, ""}};
    EXPECT_TRUE(front.PayContains(1));
    EXPECT_FALSE(front.PayContains(2));
    EXPECT_FALSE(front.PayContains(3));
    EXPECT_EQ(front.GetStoreProductID(3), "");
    EXPECT_TRUE(Engine::Log::Contains("没有找到对应充值ID：3"));
}

// An order through the SDK: the request, then the reply handed to the channel with both records
// whole; the extension text keeps the game account id while the role record carries the channel's.
TEST_F(PayRoadTest, OrderReply_RecordsHandedToTheChannel) {
    std::vector<std::string> charges;
    TrackEM::instance().AddEvent<TrackChargeInfo>(
        TrackEventEnum::ChargeRequest, this, nullptr, [&](const TrackChargeInfo& c) {
            charges.push_back(c.OrderId + "|" + c.CurrencyType + "|" + std::to_string(int(c.CurrencyAmount)) +
                              "|" + std::to_string(int(c.VirtualCurrencyAmount)) + "|" + c.IapName);
        });
    ASSERT_TRUE(Manager().Paid(Item(10)));
    EXPECT_EQ(Orders(GameCode::cmd_c2gs_recharge), std::vector<int>{7});
    OrderReply(99);
    ASSERT_EQ(channel->pays().size(), 1u);
    const Channel::Record& r = channel->pays()[0];
    const std::string ip = SystemHardInfo::GetClientIP();
    EXPECT_EQ(Channel::Field(r, "ext"), "roleid_123_uid_456_serverid_7_itemid_7_merOrderId_99_ip_" + ip);
    const std::vector<std::pair<const char*, std::string>> expected{{"price", "10"},
                                                                    {"count", "1"},
                                                                    {"productName", "pay7"},
                                                                    {"fixProductDiyId", "7"},
                                                                    {"callbackUrl", "http://pay.test/cb"},
                                                                    {"orderNum", "99"},
                                                                    {"moneyCardNum", ""},
                                                                    {"appProductID", "p7"},
                                                                    {"giveYuanBaoShu", "600"},
                                                                    {"accountId", "chan-77"},
                                                                    {"roleId", "123"},
                                                                    {"roleName", "Ash"},
                                                                    {"roleLevel", "30"},
                                                                    {"vipLevel", "2"},
                                                                    {"userMoney", "700"},
                                                                    {"zoneId", "7"},
                                                                    {"zoneName", "Seven"}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(Channel::Field(r, field), value) << field;
    EXPECT_EQ(charges, std::vector<std::string>{"99|CNY|10|600|pay7"});
    EXPECT_TRUE(Engine::Log::Contains("orderId:99   callbackUrl:http://pay.test/cb"));
    EXPECT_FALSE(Engine::Log::Contains("tok"));
    TrackEM::instance().RemoveEvent<TrackChargeInfo>(TrackEventEnum::ChargeRequest, this, nullptr);
}

TEST_F(PayRoadTest, GiveYuanBaoShu_AddsTheFirstBonusOnlyWhenFirst) {
    for (const bool first : {false, true}) {
        Item(10)->set_IsFirst(first);
        Manager().ReleaseOrder();
        Engine::Time::AdvanceFakeClock(VipPayManager::kOrderWait);  // the item's last order is over
        ASSERT_TRUE(Manager().Paid(Item(10)));
        OrderReply(first ? 2 : 1);
        EXPECT_EQ(Channel::Field(channel->pays().back(), "giveYuanBaoShu"), first ? "1200" : "600");
    }
}

// One order at a time on every road: a held flag stops the next order until an answer of the SDK
// (on a later frame) or the 8 s wait re-opens it.
TEST_F(PayRoadTest, OneOrderFlag_EachOutcomeReopensOrdering) {
    struct Case {
        Channel::PayOutcome outcome;
        const char* answer;
        float waitSeconds;  // before ordering re-opens
    };
    std::int64_t orderId = 5;
    for (const Case c :
         {Case{Channel::PayOutcome::Success, "onPaySuccess", 0},
          Case{Channel::PayOutcome::Failed, "onPayFailed", 0},
          Case{Channel::PayOutcome::Cancel, "onPayCancel", 0}, Case{Channel::PayOutcome::None, "", 8}}) {
        SCOPED_TRACE(c.answer);
        channel->SetPayOutcome(c.outcome);
        sent->Clear();
        ASSERT_TRUE(Manager().Paid(Item(10)));
        // The other roads share the flag: neither a second order nor the one-yuan purchase goes out.
        EXPECT_FALSE(Manager().Paid(Item(30)));
        EXPECT_FALSE(Manager().TakeOrder());
        EXPECT_EQ(Orders(GameCode::cmd_c2gs_recharge), std::vector<int>{7});
        OrderReply(orderId++);
        EXPECT_FALSE(Manager().CanOrder()) << "the channel answers on a later frame";
        if (c.waitSeconds == 0) {
            Frames(1);
            EXPECT_TRUE(Manager().CanOrder());
            // A paid item's order stays open for its wait (it is credited meanwhile): a second tap
            // on it is told so; a failed or cancelled one may be ordered again at once.
            hints.clear();
            const bool paid = c.outcome == Channel::PayOutcome::Success;
            EXPECT_EQ(Manager().ItemOrderOpen(7), paid);
            if (paid) {
                EXPECT_FALSE(Manager().Paid(Item(10)));
                EXPECT_EQ(hints, std::vector<std::string>{"order open"});
                Engine::Time::AdvanceFakeClock(VipPayManager::kOrderWait);
                EXPECT_FALSE(Manager().ItemOrderOpen(7));
            }
        } else {
            Frames(7 * 30);
            EXPECT_FALSE(Manager().CanOrder()) << "still waiting after 7 s";
            Frames(40);
            EXPECT_TRUE(Manager().CanOrder()) << "re-opened by the 8 s wait";
        }
        EXPECT_EQ(Orders(GameCode::cmd_c2gs_recharge), std::vector<int>{7}) << "the reply was for item 7";
        EXPECT_EQ(Channel::Field(channel->pays().back(), "fixProductDiyId"), "7");
    }
}

// The local server's late replies, timed as a player met them. An order waits for its reply as long
// as its connection lives: meanwhile every road refuses a second order and says why, and the late
// reply pays its own item; once it is in, the next order is paid as its own.
TEST_F(PayRoadTest, LateReply_PaysItsOwnItem_NextOrderWaitsAndIsTold) {
    struct Case {
        const char* name;
        std::vector<double> retries;  // seconds after the first order, each a try of item 8
        double replyAt;               // the first order's reply
    };
    for (const Case& c : {Case{"item 8 tried at 125 s, item 7's reply at 130 s", {125}, 130},
                          Case{"a reply 300 s late, four tries 10 s apart", {10, 20, 30, 40}, 300}}) {
        SCOPED_TRACE(c.name);
        GlobalPayData::instance().ClearOrders();
        sent->Clear();
        hints.clear();
        channel->SetPayOutcome(Channel::PayOutcome::None);
        const std::size_t paidBefore = channel->pays().size();
        ASSERT_TRUE(Manager().Paid(Item(10)));  // item 7
        double at = 0;
        for (const double retry : c.retries) {
            Engine::Time::AdvanceFakeClock(retry - at);
            Frames(30);
            at = retry + 1;
            EXPECT_FALSE(Manager().CanOrder()) << "at " << retry << " s";
            EXPECT_FALSE(Manager().Paid(Item(30))) << "at " << retry << " s";
        }
        EXPECT_EQ(Orders(GameCode::cmd_c2gs_recharge), std::vector<int>{7}) << "nothing sent beside it";
        EXPECT_EQ(hints, std::vector<std::string>(c.retries.size(), "order open"));
        EXPECT_EQ(GlobalPayData::instance().UnansweredOrders(), 1u);
        Engine::Time::AdvanceFakeClock(c.replyAt - at);
        Frames(30);
        OrderReply(9001);
        ASSERT_EQ(channel->pays().size(), paidBefore + 1) << "the late reply is item 7's";
        EXPECT_EQ(Channel::Field(channel->pays().back(), "fixProductDiyId"), "7");
        EXPECT_EQ(Channel::Field(channel->pays().back(), "price"), "10");
        EXPECT_FALSE(Engine::Log::Contains("may answer another order"));
        Frames(9 * 30);  // the channel never answers: the payment's own wait ends
        ASSERT_TRUE(Manager().Paid(Item(30)));
        OrderReply(9002);
        ASSERT_EQ(channel->pays().size(), paidBefore + 2);
        EXPECT_EQ(Channel::Field(channel->pays().back(), "orderNum"), "9002");
        EXPECT_EQ(Channel::Field(channel->pays().back(), "fixProductDiyId"), "8");
        EXPECT_EQ(Channel::Field(channel->pays().back(), "price"), "30");
        Frames(9 * 30);
    }
}

// A reply that cannot be paired for certain is refused, logged, and the player told: one while no
// order is unanswered (the old connection's, after a reconnect), and either reply of two orders
// out at once. None leaves a stale order behind: the next order pays its own item.
// A reply that may answer another of the player's open orders is refused and told; one that comes
// when no order is open (the player's own may well be paid) is refused and only logged.
TEST_F(PayRoadTest, ReplyNotPairedForCertain_RefusedAndTold_NextOrderPaid) {
    struct Case {
        const char* name;
        bool reconnect;  // after item 7 was ordered
        int orders;      // placed side by side, past the flag
        std::vector<std::int64_t> replies;
        std::size_t told;
    };
    for (const Case& c : {Case{"item 7's reply after a reconnect", true, 1, {5001}, 0},
                          Case{"two orders out, both answered", false, 2, {5002, 5003}, 2},
                          Case{"a repeated reply", false, 0, {}, 0}}) {
        SCOPED_TRACE(c.name);
        GlobalPayData::instance().ClearOrders();
        hints.clear();
        channel->SetPayOutcome(Channel::PayOutcome::None);
        const std::size_t paidBefore = channel->pays().size();
        for (int i = 0; i < c.orders; ++i)
            GlobalPayData::instance().SetPay(Item(i == 0 ? 10 : 30));
        if (c.reconnect) {
            WorldExitSteps::Reconnected().Run([](const std::string&, const char*) { throw; });
            EXPECT_EQ(GlobalPayData::instance().UnansweredOrders(), 0u);
        }
        for (const std::int64_t reply : c.replies)
            OrderReply(reply);
        EXPECT_EQ(channel->pays().size(), paidBefore) << "no reply here is surely its order's";
        EXPECT_EQ(hints, std::vector<std::string>(c.told, "not through"));
        for (const std::int64_t reply : c.replies)
            EXPECT_TRUE(Engine::Log::Contains("order " + std::to_string(reply))) << reply;
        EXPECT_EQ(GlobalPayData::instance().UnansweredOrders(), 0u);
        ASSERT_TRUE(Manager().CanOrder());
        ASSERT_TRUE(Manager().Paid(Item(30)));
        OrderReply(6001 + c.orders);
        ASSERT_EQ(channel->pays().size(), paidBefore + 1);
        EXPECT_EQ(Channel::Field(channel->pays().back(), "orderNum"), std::to_string(6001 + c.orders));
        EXPECT_EQ(Channel::Field(channel->pays().back(), "fixProductDiyId"), "8");
        EXPECT_EQ(Channel::Field(channel->pays().back(), "price"), "30");
        hints.clear();
        OrderReply(6001 + c.orders);
        EXPECT_EQ(channel->pays().size(), paidBefore + 1) << "handed on once";
        EXPECT_TRUE(hints.empty()) << "that order went through";
        Frames(9 * 30);
    }
}

// An earlier order's late time-out does not re-open a later order.
TEST_F(PayRoadTest, OrderWait_ReleasedEarly_DoesNotReleaseTheNextOrder) {
    channel->SetPayOutcome(Channel::PayOutcome::None);
    ASSERT_TRUE(Manager().Paid(Item(10)));
    OrderReply(1);
    Frames(5 * 30);
    Manager().ReleaseOrder();
    ASSERT_TRUE(Manager().Paid(Item(30)));
    Frames(4 * 30);
    EXPECT_FALSE(Manager().CanOrder()) << "the first order's wait was dropped with it";
}

TEST_F(PayRoadTest, WithoutSdk_EveryOrderIsThePayBuy_FlagUntouched) {
    Zenfold::SDK::ZSDKManager::instance().set_useSDK(false);
    EXPECT_TRUE(Manager().Paid(Item(10)));
    EXPECT_TRUE(Manager().Paid(Item(30)));
    EXPECT_EQ(Orders(GameCode::cmd_c2gs_pay_buy), (std::vector<int>{7, 8}));
    EXPECT_TRUE(Orders(GameCode::cmd_c2gs_recharge).empty());
    EXPECT_TRUE(Manager().m_canGoPay);
    Zenfold::SDK::ZSDKManager::instance().set_useSDK(true);
}

// The client never treats the channel's success as payment: gold, VIP and total stay until the
// server pushes them.
TEST_F(PayRoadTest, PaySuccess_CreditsNothingOnTheClient) {
    PlayerData& player = Player();
    player.m_gold = 5;
    channel->SetPayOutcome(Channel::PayOutcome::Success);
    ASSERT_TRUE(Manager().Paid(Item(10)));
    OrderReply(3);
    Frames(2);
    EXPECT_EQ(player.m_gold, 5);
    EXPECT_EQ(GameHelpers::playerInfo().m_vipLevel, 2);
    EXPECT_EQ(GameHelpers::playerInfo().m_totalGold, 700);
}

TEST_F(PayRoadTest, ReplyWithoutAnOrder_HandsNothingToTheChannel) {
    ASSERT_TRUE(Manager().Paid(Item(10)));
    // The next entry into the world forgets what the old connection left unanswered.
    GlobalPayData::instance().ClearOrders();
    EXPECT_TRUE(Manager().CanOrder());
    OrderReply(8);
    EXPECT_TRUE(channel->pays().empty());
    EXPECT_TRUE(Engine::Log::Contains("orderId:8"));
    EXPECT_TRUE(Engine::Log::Contains("order 8 answers no order placed on this connection: nothing is paid"));
    EXPECT_TRUE(hints.empty()) << "no order of the player's was open to fail";
}

// Both booked-payment pushes report alike; the price is in hundredths.
TEST_F(PayRoadTest, PayTimeAndRebate_ReportedAlike) {
    ProtoNetWorkMessage::gs2c_pay_rebate rebate;
    rebate.set_pay_order("o-1");
    rebate.set_pay_count(30);
    rebate.set_rebate_count(300);
    RunHandler<NetWorkMessage::Processergs2c_pay_rebate>(rebate);
    ProtoNetWorkMessage::gs2c_pay_time time;
    time.set_pay_order("o-1");
    time.set_pay_count(30);
    time.set_rebate_count(300);
    RunHandler<NetWorkMessage::Processergs2c_pay_time>(time);
    ASSERT_EQ(channel->payLogs().size(), 2u);
    EXPECT_EQ(channel->payLogs()[0], channel->payLogs()[1]);
    const auto& r = channel->payLogs()[0];
    EXPECT_EQ(Channel::Field(r, "orderPrice"), "3000");
    EXPECT_EQ(Channel::Field(r, "orderType"), "yuanbao");
    EXPECT_EQ(Channel::Field(r, "orderGetCount"), "300");
    EXPECT_EQ(Channel::Field(r, "userId"), "123");
    EXPECT_EQ(Channel::Field(r, "userMoney"), "700");
}

TEST_F(PayRoadTest, PayType_Stored) {
    ProtoNetWorkMessage::ls2c_pay_type msg;
    msg.set_pay_type(3);
    RunHandler<NetWorkMessage::Processerls2c_pay_type>(msg);
    EXPECT_EQ(GameGlobalData::s_paytype, 3);
    GameGlobalData::s_paytype = 0;
}

TEST(PayVerifyDataTest, Replies_SetTheStateOnlyForOkAndFail) {
    PayVerifyData d;
    d.m_orderno = "n1";
    d.m_sign = "secret-sign";
    d.OnGetOk("ok");
    EXPECT_EQ(d.m_state, 1);
    d.OnGetOk("maybe");
    EXPECT_EQ(d.m_state, 1);
    d.OnGetOk("fail");
    EXPECT_EQ(d.m_state, 0);
    EXPECT_TRUE(Engine::Log::Contains("订单n1支付验证成功"));
    EXPECT_FALSE(Engine::Log::Contains("secret-sign"));
}

}  // namespace
