#include <gtest/gtest.h>

#include "VipTestSupport.h"
#include "pay/FirstPayManager.h"
#include "pay/VIPHelper.h"
#include "protocol/block_27xxx.pb.h"

namespace {

class FirstPayTierTest : public VipTest {};

// The tiers are made when the VIP state is first used, which may be before the server's
// first-recharge offer arrives; the record a state push shows still carries the offer.
TEST_F(FirstPayTierTest, StatePushShowsTheOfferThatCameAfterTheTiers) {
    VIPHelper& vip = VIPHelper::instance();
    ASSERT_EQ(vip.PayDatas()[0].data, nullptr);
    ProtoNetWorkMessage::gs2c_get_first_pay_award offer;
    offer.set_price(10);
    offer.set_gold_num(200);
    auto* item = offer.add_items();
    item->set_award_id(50020001);
    item->set_award_num(5);
    FirstPayManager::instance().GetFirstPayData(&offer);
    vip.SetFirstPayAward(1);
    const FirstPayData* shown = vip.FirstpayPrizeData();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->prizeState, FistPayPrizeState_Type::Can);
    ASSERT_NE(shown->data, nullptr);
    EXPECT_EQ(shown->data->price(), 10);
    EXPECT_EQ(shown->props.size(), 1u);
}

}  // namespace
