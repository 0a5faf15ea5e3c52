#include <gtest/gtest.h>

#include "PayTestSupport.h"
#include "config/eConstDefine.h"
#include "pay/DailyPayData.h"
#include "pay/FirstPayData.h"
#include "pay/FirstPayManager.h"
#include "pay/RechargeAwardProcessers.h"

namespace {

using namespace NetWorkMessage;
namespace P = ProtoNetWorkMessage;

class RechargeDataTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        UIEM::instance().AddEvent<>(UIEventEnum::FirstPayStateChange, this, nullptr,
                                    [this] { ++stateChanges; });
        UIEM::instance().AddEvent<>(UIEventEnum::DailyPayBtnRef, this, nullptr, [this] { ++btnRefs; });
        UIEM::instance().AddEvent<>(UIEventEnum::OpenDailyPay, this, nullptr, [this] { ++opens; });
    }
    static void Table() {
        DeliverCopy<Processergs2c_daily_recharge_data>(
            DailyTable({{1, 100, "100,2,0;200,1"}, {2, 300, "300,1,0"}, {3, 600, "600,5,1;bad,1,0"}}));
    }
    static void Info(int money, int claimed) {
        P::gs2c_daily_recharge_info m;
        m.set_daily_money(money);
        m.set_daily_reward_id(claimed);
        DeliverCopy<Processergs2c_daily_recharge_info>(m);
    }
    int stateChanges = 0;
    int btnRefs = 0;
    int opens = 0;
};

// The reached level over the 100/300/600 table, with the rewards of the level on show.
TEST_F(RechargeDataTest, DayStateSetsReachedLevelAndShownRewards) {
    Table();
    EXPECT_EQ(DailyPayData::MaxLevel, 0) << "the table alone does not count the levels";
    struct Case {
        int money, claimed, level, shownCount;
    };
    // Shown: the next unclaimed level while it is within reach or just beyond it; the last when all
    // are claimed. "bad,1,0" does not read and "200,1" has two parts: both are left out.
    for (const Case c : {Case{350, 0, 2, 2}, Case{50, 0, 0, 2}, Case{700, 2, 3, 5}, Case{100, 1, 1, 1},
                         Case{700, 3, 3, 5}}) {
        SCOPED_TRACE(c.money * 10 + c.claimed);
        Info(c.money, c.claimed);
        EXPECT_EQ(DailyPayData::MaxLevel, 3);
        EXPECT_EQ(DailyPayData::Level, c.level);
        EXPECT_EQ(DailyPayData::CurrentTotal, c.money);
        ASSERT_EQ(DailyPayData::props.size(), 1u);
        EXPECT_EQ(DailyPayData::props[0].number(), c.shownCount);
    }
    DailyPayData::SetDailyRewardProp(9);
    EXPECT_TRUE(DailyPayData::props.empty()) << "a level the table lacks shows nothing";
}

// Every level claimed ends the daily turn; while it is the turn the window is told to refresh.
TEST_F(RechargeDataTest, DayStateEndsTurnWhenAllClaimed) {
    Table();
    DailyPayData::MyTurn = true;
    Info(350, 1);
    EXPECT_TRUE(DailyPayData::MyTurn);
    EXPECT_EQ(btnRefs, 1);
    EXPECT_EQ(stateChanges, 0);
    Info(700, 3);
    EXPECT_FALSE(DailyPayData::MyTurn);
    EXPECT_EQ(stateChanges, 1);
    EXPECT_EQ(btnRefs, 1);
}

// A refused claim changes nothing; a booked one rebuilds the window and ends the turn at the last
// level.
TEST_F(RechargeDataTest, ClaimReply) {
    Table();
    Info(700, 2);
    DailyPayData::MyTurn = true;
    P::gs2c_daily_recharge_reward reply;
    reply.set_ret_code(5);
    DeliverCopy<Processergs2c_daily_recharge_reward>(reply);
    EXPECT_EQ(opens, 0);
    EXPECT_TRUE(DailyPayData::MyTurn);
    reply.set_ret_code(0);
    DeliverCopy<Processergs2c_daily_recharge_reward>(reply);
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(DailyPayData::MyTurn) << "level 3 is still open";
    DailyPayData::CurrentLevel = 3;
    DeliverCopy<Processergs2c_daily_recharge_reward>(reply);
    EXPECT_FALSE(DailyPayData::MyTurn);
    EXPECT_EQ(stateChanges, 1);
}

P::gs2c_get_first_pay_award FirstPayConfig() {
    P::gs2c_get_first_pay_award m;
    m.set_price(6);
    m.set_gold_num(60);
    for (auto [id, show] : {std::pair{500, 0}, {601, 1}, {602, 1}}) {
        auto* a = m.add_items();
        a->set_award_id(id);
        a->set_award_num(id / 100);
        a->set_is_show(show);
    }
    for (auto [type, v] : {std::pair{2, 100}, {3, 900}, {0, 50}, {0, 250}}) {
        auto* t = m.add_model_transform();
        t->set_type(type);
        t->set_posx(v);
        t->set_posy(v);
        t->set_posz(-v);
    }
    return m;
}

// The configuration's placement by record type (a later one of a type wins, an unknown type is
// skipped) and the tier made from it, which keeps the configuration of its making.
TEST_F(RechargeDataTest, FirstPayConfigurationAndTier) {
    LoadConst(static_cast<int>(eConstDefine::UIS2C), 100);
    EXPECT_EQ(FirstPayData().data, nullptr);
    DeliverCopy<Processergs2c_get_first_pay_award>(FirstPayConfig());
    const auto config = FirstPayManager::instance().data();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->price(), 6);
    EXPECT_EQ(config->gold_num(), 60);
    EXPECT_FLOAT_EQ(config->Local_Scale().x, 1.0f);
    EXPECT_FLOAT_EQ(config->Local_Scale().z, -1.0f);
    EXPECT_FLOAT_EQ(config->Local_Pos().x, 2.5f);
    EXPECT_FLOAT_EQ(config->Local_Rotate().x, 0.0f);

    const FirstPayData tier;
    EXPECT_EQ(tier.id, 1);
    EXPECT_EQ(tier.data, config);
    ASSERT_EQ(tier.props.size(), 3u);
    EXPECT_EQ(tier.props[1].number(), 6);
    EXPECT_EQ(tier.weaponModel, 602);

    DeliverCopy<Processergs2c_get_first_pay_award>(P::gs2c_get_first_pay_award{});
    EXPECT_EQ(tier.data, config) << "a tier keeps the configuration it was made with";
    const FirstPayData empty;
    EXPECT_TRUE(empty.props.empty());
    EXPECT_EQ(empty.weaponModel, 0);
    EXPECT_FLOAT_EQ(empty.data->Local_Scale().x, 0.0f);
}

}  // namespace
