/*
 * Checks the VIP cards from table rows to server replies and outgoing requests. The fixture loads
 * three card rows, and the tests read them back through the shared card manager. Server messages
 * go in through their processers, which update the cards and raise a state-change event that the
 * tests count. Requests are read from the frames sent, by the card id they carry.
 */
#include <array>
#include <vector>

#include "VipTestSupport.h"
#include "config/tables/PaymentShops.h"
#include "instance/InstanceTestSupport.h"
#include "pay/VIPCardManager.h"
#include "pay/VipProcessers.h"

namespace {

namespace P = ProtoNetWorkMessage;

class VIPCardManagerTest : public VipTest {
protected:
    void SetUp() override {
        VipTest::SetUp();
        std::vector<Privilege_cardDef> rows(3);
        // Prices run against the ids, so price order (ids 2, 3, 1) differs from both table order
        // and id order.
        const int prices[] = {300, 100, 200};
        for (int i = 0; i < 3; ++i) {
            rows[i].m_id = i + 1;
            rows[i].m_price = prices[i];
        }
        // Only card 2 has daily items; being the cheapest at 100, it is the card at index 0 once
        // sorted.
        rows[1].m_items = "101,1,1;102,2,2";
        Load(Privilege_cardDefManagerInstance::instance(), rows);
    }
    static VIPCardManager& Cards() { return VIPCardManager::instance(); }
    // Each triple is card id, valid time and state.
    static void Info(std::vector<std::array<int, 3>> infos) {
        P::gs2c_card_info msg;
        for (const auto& [id, time, state] : infos) {
            auto* info = msg.add_infos();
            info->set_card_id(id);
            info->set_valid_time(time);
            info->set_state(state);
        }
        DeliverCopy<NetWorkMessage::Processergs2c_VIPCard_Data>(msg);
    }
};

TEST_F(VIPCardManagerTest, CardsInPriceOrder_WithTheirDailyItems) {
    std::vector<int> prices, ids;
    for (const VIPCardMode& card : Cards().VipCardList) {
        prices.push_back(card.m_def->m_price);
        ids.push_back(static_cast<int>(card.m_cardType));
    }
    EXPECT_EQ(prices, (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 1}));
    const auto& items = Cards().VipCardList[0].m_itemList;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].number(), 2);
    EXPECT_EQ(items[1].number0(), 2);
    // The six numbers are read in threes whatever divides them: 7,1,2 and 8,3,4 make two items.
    EXPECT_EQ(VIPCardManager::ParseItems("7;1,2;8,3;4").size(), 2u) << "any separator between numbers";
    EXPECT_TRUE(VIPCardManager::ParseItems("").empty());
}

TEST_F(VIPCardManagerTest, CardData_HeldAndTakenStates) {
    // Kept as a reference, so later checks see the running count.
    int& changes = Count(UIEventEnum::VIPCardStateChange);
    EXPECT_FALSE(Cards().CanTakeReward()) << "none held";
    // State 1 marks a held card whose reward is taken, 0 one still to take; id 99 has no row and
    // adds no card.
    Info({{1, 5000, 1}, {2, 6000, 0}, {99, 1, 0}});
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Cards().GetVIPCardById(1)->m_isBuy);
    EXPECT_TRUE(Cards().GetVIPCardById(1)->m_isTakeReward);
    EXPECT_EQ(Cards().GetVIPCardById(2)->m_endTime, 6000);
    EXPECT_FALSE(Cards().GetVIPCardById(3)->m_isBuy) << "a card not named keeps its values";
    EXPECT_EQ(Cards().GetVIPCardById(99), nullptr);
    EXPECT_TRUE(Cards().CanTakeReward()) << "one held, one taken";

    P::gs2c_card_reward take;
    // Card 2 holds the one open reward, so a successful take turns CanTakeReward false.
    take.set_card_id(2);
    take.set_ret_code(1);
    DeliverCopy<NetWorkMessage::Processergs2c_CardTakeReward>(take);
    EXPECT_TRUE(Cards().CanTakeReward()) << "a failed take changes nothing";
    EXPECT_EQ(changes, 1);
    take.set_ret_code(0);
    DeliverCopy<NetWorkMessage::Processergs2c_CardTakeReward>(take);
    EXPECT_FALSE(Cards().CanTakeReward()) << "both taken";
    EXPECT_EQ(changes, 2);

    // The buy reply is judged by its return code: 3 raises no event, 0 raises one.
    P::gs2c_buy_card buy;
    buy.set_ret_code(3);
    DeliverCopy<NetWorkMessage::Processergs2c_BuyVIPCard>(buy);
    EXPECT_EQ(changes, 2);
    buy.set_ret_code(0);
    DeliverCopy<NetWorkMessage::Processergs2c_BuyVIPCard>(buy);
    EXPECT_EQ(changes, 3);
}

TEST_F(VIPCardManagerTest, Requests_CarryTheCardId) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    Cards().RequestBuyCard(2);
    EXPECT_EQ(sent.Only<P::c2gs_buy_card>(static_cast<int>(P::GameCode::cmd_c2gs_buy_card)).card_id(), 2);
    // Drops the buy frame so the next check sees the reward request alone.
    sent.Clear();
    Cards().RequestTakeReward(3);
    EXPECT_EQ(sent.Only<P::c2gs_card_reward>(static_cast<int>(P::GameCode::cmd_c2gs_card_reward)).card_id(),
              3);
}

}  // namespace
