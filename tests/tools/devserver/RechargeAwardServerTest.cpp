#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ItemStore.h"
#include "PayServer.h"
#include "RechargeAwardServer.h"
#include "VipServer.h"
#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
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
        ASSERT_TRUE(items.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        // The one-yuan activity and its prize: two items for all and one for the other sex.
        TableWriter a;
        ActivityDef activity;
        activity.m_iD = RechargeAwardServer::kOneYuanActivity;
        activity.m_reward = "3701";
        activity.SavePublicData(a);
        activities.activities->LoadBytes(a.Take());
        TableWriter p;
        ActivityPrizeDef prize;
        prize.m_id = 3701;
        prize.m_awardItems = "50000000,3,0;10010002,1,0,1;10010003,1,0,2";
        prize.SavePublicData(p);
        activities.prizes->LoadBytes(p.Take());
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
    DevServer::ActivityData activities;
    PayServer pay{*vip.levels};
    RechargeAwardServer awards{pay, items, vip, activities};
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

// The day's total is what was recharged on the server clock's day, and its claims start again the
// next day: yesterday's recharge reaches no level today, a recharge today does, from level 1. A
// record read back keeps the day its claims belong to.
TEST_F(RechargeAwardServerTest, DailyClaim_CountsOnlyTodaysRecharge_ClaimsStartAgainNextDay) {
    std::int64_t seconds = 20'000 * std::int64_t{86400} + 3600;
    pay.SetClock([&seconds] { return seconds; });
    const auto dayState = [&] {
        frames.clear();
        awards.Handle(kRole, Id(GameCode::cmd_c2gs_daily_recharge_info), "", Send());
        return Of<P::gs2c_daily_recharge_info>(GameCode::cmd_gs2c_daily_recharge_info).at(0);
    };
    Recharge(8);  // 30
    ASSERT_TRUE(Claim(1));
    EXPECT_EQ(dayState().daily_money(), 30);
    const std::optional<std::string> record = awards.SaveRecord(kRole);
    ASSERT_TRUE(record.has_value());
    RechargeAwardServer reread{pay, items, vip, activities};
    ASSERT_TRUE(reread.LoadRecord(kRole, *record));

    seconds += 86400;
    const P::gs2c_daily_recharge_info next = dayState();
    EXPECT_EQ(next.daily_money(), 0) << "yesterday's recharge is not today's";
    EXPECT_EQ(next.daily_reward_id(), 0) << "no level claimed yet today";
    EXPECT_FALSE(Claim(1)) << "nothing recharged today";
    Recharge(8);
    EXPECT_EQ(dayState().daily_money(), 30);
    EXPECT_TRUE(Claim(1)) << "level 1 again, on its new day";
    EXPECT_FALSE(Claim(1)) << "once a day";

    // The record read back the day after still holds yesterday's claim as yesterday's.
    frames.clear();
    reread.Handle(kRole, Id(GameCode::cmd_c2gs_daily_recharge_info), "", Send());
    EXPECT_EQ(Of<P::gs2c_daily_recharge_info>(GameCode::cmd_gs2c_daily_recharge_info).at(0).daily_reward_id(),
              0);
}

// At midnight a role in the world is told the new day's state, and once its first reward is taken
// the daily recharge is offered again (the first-recharge state pushed after it).
TEST_F(RechargeAwardServerTest, NewDay_PushesTheFreshDayAndTheOfferAgain) {
    std::int64_t seconds = 20'000 * std::int64_t{86400};
    pay.SetClock([&seconds] { return seconds; });
    Recharge(8);
    ASSERT_EQ(FirstPayPushes(RechargeAwardServer::kFirstPayTier), 1);
    ASSERT_TRUE(Claim(1));
    seconds += 86400;
    frames.clear();
    awards.NewDay(kRole, Send());
    const auto states = Of<P::gs2c_daily_recharge_info>(GameCode::cmd_gs2c_daily_recharge_info);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].daily_money(), 0);
    EXPECT_EQ(states[0].daily_reward_id(), 0);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].first, Id(GameCode::cmd_gs2c_daily_recharge_info)) << "the day's state first";
    const auto variants = Of<P::gs2c_variant_data_set>(GameCode::cmd_gs2c_variant_data_set);
    ASSERT_EQ(variants.size(), 1u);
    ASSERT_EQ(variants[0].variant_list_size(), 1);
    EXPECT_EQ(variants[0].variant_list(0).index(), 5);
    EXPECT_EQ(variants[0].variant_list(0).value(), 0b11);
}

// The first reward only after a booked recharge, for tier 1, once: the sample tier's items go into
// the bag whole, or not at all while the bag lacks room for them.
TEST_F(RechargeAwardServerTest, FirstPayClaim_AfterARechargeOnce_ItemsIntoTheBag) {
    EXPECT_EQ(FirstPayPushes(1), 0);
    Recharge(7);
    EXPECT_EQ(FirstPayPushes(2), 0);
    const auto noop = [](int, const google::protobuf::Message&) {};
    while (items.Gain(kRole, 10010001, 1, noop)) {
    }
    items.TakeSlot(kRole, 0, noop);
    EXPECT_EQ(FirstPayPushes(1), 0) << "one free cell for two items";
    EXPECT_EQ(items.BagCount(kRole, 50020001), 0);
    items.TakeSlot(kRole, 1, noop);
    ASSERT_EQ(FirstPayPushes(1), 1);
    const auto push = Of<P::gs2c_variant_data_set>(GameCode::cmd_gs2c_variant_data_set).at(0);
    ASSERT_EQ(push.variant_list_size(), 1);
    EXPECT_EQ(push.variant_list(0).index(), 5);
    EXPECT_EQ(push.variant_list(0).value(), 0b11);
    EXPECT_EQ(items.BagCount(kRole, 50020001), 5);
    EXPECT_EQ(items.BagCount(kRole, 40000019), 2);
    EXPECT_EQ(Of<P::gs2c_bag_add_item>(GameCode::cmd_gs2c_bag_add_item).size(), 2u) << "the bag pushes";
    EXPECT_EQ(FirstPayPushes(1), 0);
    EXPECT_EQ(items.BagCount(kRole, 50020001), 5) << "once";
}

// The one-yuan reward (activity 37, order 1): only after the one-yuan purchase was credited, once;
// its state goes out as variant 77, 1 when bought and 2 when its reward was taken.
TEST_F(RechargeAwardServerTest, OneYuanClaim_AfterItsPurchaseOnce) {
    const auto claim = [this](int activity, int order) {
        P::c2gs_get_active_award r;
        r.set_id(activity);
        r.set_order(order);
        frames.clear();
        if (!awards.Handle(kRole, Id(GameCode::cmd_c2gs_get_active_award), r.SerializeAsString(), Send()))
            return -1;
        const auto reply = Of<P::gs2c_get_active_award>(GameCode::cmd_gs2c_get_active_award).at(0);
        EXPECT_EQ(reply.id(), activity);
        EXPECT_EQ(reply.order(), order);
        return reply.ret_code();
    };
    const auto oneYuanState = [this]() {
        int state = -1;
        for (const auto& set : Of<P::gs2c_variant_data_set>(GameCode::cmd_gs2c_variant_data_set))
            for (const auto& v : set.variant_list())
                if (v.index() == PayServer::kOneYuanVariant)
                    state = v.value();
        return state;
    };
    EXPECT_EQ(claim(11, 1), -1) << "another activity's claim is not this server's";
    EXPECT_EQ(claim(37, 1), RechargeAwardServer::kRefused) << "not bought";
    Recharge(7);
    EXPECT_EQ(oneYuanState(), -1) << "ten is not the one-yuan purchase";
    EXPECT_EQ(claim(37, 1), RechargeAwardServer::kRefused);
    frames.clear();
    Recharge(13);
    EXPECT_EQ(oneYuanState(), 1);
    // A second order of it once it is bought gets no order: it is not paid as a plain recharge.
    frames.clear();
    P::c2gs_recharge again;
    again.set_id(13);
    ASSERT_TRUE(pay.Handle(kRole, Id(GameCode::cmd_c2gs_recharge), again.SerializeAsString(), items, Send()));
    ASSERT_EQ(Of<P::gs2c_recharge>(GameCode::cmd_gs2c_recharge).size(), 1u);
    EXPECT_EQ(Of<P::gs2c_recharge>(GameCode::cmd_gs2c_recharge)[0].id(), 0) << "bought once";
    EXPECT_EQ(oneYuanState(), -1) << "bought once";
    EXPECT_EQ(claim(37, 2), RechargeAwardServer::kRefused);
    EXPECT_EQ(claim(37, 1), 0);
    EXPECT_EQ(oneYuanState(), 2);
    EXPECT_EQ(items.BagCount(kRole, 50000000), DevServer::ItemStore::kStartPotionCount + 3);
    EXPECT_EQ(items.BagCount(kRole, 10010002), 0) << "for the other sex";
    EXPECT_EQ(items.BagCount(kRole, 10010003), 1);
    EXPECT_EQ(claim(37, 1), RechargeAwardServer::kRefused) << "once";
}

// At entry: the first-recharge offer from the table, and the states only once they moved.
TEST_F(RechargeAwardServerTest, EntryPushes_OfferAndMovedStates) {
    const auto entry = [this]() {
        frames.clear();
        awards.PushAfterEntry(kRole, Send());
        std::vector<std::pair<int, int>> variants;
        for (const auto& set : Of<P::gs2c_variant_data_set>(GameCode::cmd_gs2c_variant_data_set))
            for (const auto& v : set.variant_list())
                variants.emplace_back(v.index(), v.value());
        return variants;
    };
    // A new role is told too: nothing reached, so the first-recharge offer shows.
    EXPECT_EQ(entry(), (std::vector<std::pair<int, int>>{{5, 0}}));
    const auto offers = Of<P::gs2c_get_first_pay_award>(GameCode::cmd_gs2c_get_first_pay_award);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].price(), 10);
    EXPECT_EQ(offers[0].gold_num(), 200);
    ASSERT_EQ(offers[0].items_size(), 2);
    EXPECT_EQ(offers[0].items(0).award_id(), 50020001);
    EXPECT_EQ(offers[0].items(0).award_num(), 5);
    Recharge(13);
    EXPECT_EQ(entry(), (std::vector<std::pair<int, int>>{{5, 0b01}, {77, 1}}));
    FirstPayPushes(1);
    EXPECT_EQ(entry(), (std::vector<std::pair<int, int>>{{5, 0b11}, {77, 1}}));
}

// The growth fund: bought once, at the global table's VIP level and for its gold; the answer is
// the bought flag as it stands, a refused purchase taking nothing and saying why.
TEST_F(RechargeAwardServerTest, GrowthFund_BoughtOnceAtItsVipLevelForItsGold) {
    const auto fund = [&](const char* terms) {
        TableWriter g;
        GlobalVariableDef row;
        row.m_id = 1;
        row.m_vip_fund = terms;
        row.SavePublicData(g);
        vip.globals->LoadBytes(g.Take());
    };
    // The bought flag told, and the text of the refusal's floating line (0: none).
    const auto buy = [&] {
        frames.clear();
        EXPECT_TRUE(awards.Handle(kRole, Id(GameCode::cmd_c2gs_buy_fund), std::string(), Send()));
        const auto pushed = Of<P::gs2c_variant_data_set>(GameCode::cmd_gs2c_variant_data_set);
        EXPECT_EQ(pushed.size(), 1u);
        const auto said = Of<P::gs2c_chat_system>(GameCode::cmd_gs2c_chat_system);
        const int flag =
            pushed.empty() || pushed[0].variant_list().empty() || pushed[0].variant_list(0).index() != 83
                ? -1
                : pushed[0].variant_list(0).value();
        return std::make_pair(flag,
                              said.empty() || said[0].args().empty() ? 0 : said[0].args(0).language_id());
    };
    const std::int64_t gold = items.Money(kRole, DevServer::ItemStore::kIngots);
    fund("3,300,600");
    EXPECT_EQ(buy(), std::make_pair(0, 8808026)) << "below its VIP level: VIP等级不足，无法使用";
    fund("0,300,600");
    items.SetMoney(kRole, DevServer::ItemStore::kIngots, 299);
    EXPECT_EQ(buy(), std::make_pair(0, 70120)) << "short of gold: 元宝不足";
    EXPECT_EQ(items.Money(kRole, DevServer::ItemStore::kIngots), 299);
    items.SetMoney(kRole, DevServer::ItemStore::kIngots, gold);
    EXPECT_EQ(buy(), std::make_pair(1, 0));
    EXPECT_EQ(items.Money(kRole, DevServer::ItemStore::kIngots), gold - 300);
    EXPECT_EQ(buy(), std::make_pair(1, 1092707)) << "bought already (已购买): nothing more taken";
    EXPECT_EQ(items.Money(kRole, DevServer::ItemStore::kIngots), gold - 300);
}

}  // namespace
