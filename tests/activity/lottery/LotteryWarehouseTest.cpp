/*
 * Feeds warehouse lists to the reply handler and checks what LotteryManager stores, and that one
 * refresh event follows each list.
 */
#include "../../items/ItemsTestSupport.h"
#include "activity/lottery/LotteryManager.h"
#include "activity/lottery/LotteryProcessers.h"
#include "protocol/block_27xxx.pb.h"

namespace {

class LotteryWarehouseTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        Items({{1, 5, 0, 1}, {2, 5, 0, 2}});
    }
    // The handler gets its own copy of the message, so a test may pass a temporary such as the
    // empty list.
    static void Run(const ProtoNetWorkMessage::gs2c_get_lottery_bag& message) {
        NetWorkMessage::Processergs2c_get_lottery_bag handler;
        handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_get_lottery_bag>(message);
        handler.process();
    }
};

TEST_F(LotteryWarehouseTest, TheListReplacesTheStore_ALaterSameIdReplacesInPlace_ThenTheWindowHears) {
    Watch({UIEventEnum::RefreshLotteryWarehouse});
    ProtoNetWorkMessage::gs2c_get_lottery_bag list;
    *list.add_temp_items() = Record(10, 1, 1, 0);
    *list.add_temp_items() = Record(11, 2, 1, 1);
    *list.add_temp_items() = Record(10, 2, 7, 2);
    // Ids 10, 11 and 10 leave two entries: the third record takes over position 0 with item 2 and
    // number 7, and 11 keeps position 1.
    Run(list);
    const auto& items = LotteryManager::instance().GetWareHouseItemList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->ItemID(), 2);
    EXPECT_EQ(items[0]->number(), 7);
    EXPECT_EQ(items[1]->ID(), 11);
    EXPECT_EQ(LotteryManager::instance().GetWareHouseNum(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"RefreshLotteryWarehouse"}));
    // An empty list empties the store.
    Run({});
    EXPECT_EQ(LotteryManager::instance().GetWareHouseNum(), 0);
    // The second event shows that an empty list is announced too.
    EXPECT_EQ(events.size(), 2u);
}

}  // namespace
