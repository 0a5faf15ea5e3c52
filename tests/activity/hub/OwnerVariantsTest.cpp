/*
 * Builds a gs2c_variant_data_set message in memory, hands it to VariantFanOut::Dispatch and reads
 * the result from the singletons that keep the values: camp counters, mall counts, VIP gifts, the
 * one-yuan purchase and the first recharge. The variant type decides how an index is read, so a
 * test picks kPlayer or kWorld along with its entries. The owners are shared singletons, so later
 * pushes in a test build on the state left by earlier ones.
 */
#include "ActivityHubTestSupport.h"
#include "activity/hub/HighAwardsManager.h"
#include "activity/hub/VariantFanOut.h"
#include "guild/CampManager.h"
#include "pay/DailyPayData.h"
#include "pay/OnePayData.h"
#include "pay/VIPHelper.h"
#include "protocol/block_20xxx.pb.h"
#include "shop/MallManager.h"

namespace {

// The variant indexes whose owners live outside the hub reach those owners.
class OwnerVariantsTest : public ActivityHubTest {
protected:
    // One call makes one message, with the entries in the order given, so several indexes can
    // share a single dispatch.
    static void Push(int type, std::vector<std::pair<int, std::int32_t>> entries) {
        ProtoNetWorkMessage::gs2c_variant_data_set msg;
        msg.set_variant_type(type);
        for (const auto& [index, value] : entries) {
            auto* entry = msg.add_variant_list();
            entry->set_index(index);
            entry->set_value(value);
        }
        VariantFanOut::Dispatch(msg);
    }
};

TEST_F(OwnerVariantsTest, Camp_TheEightHonourCounters) {
    // The eight values differ, so two swapped indexes would show up in the comparison below. The
    // numbering jumps: 16 fills m_thisWeekHonor, then 55 carries on with m_yesterdayKill.
    Push(VariantFanOut::kPlayer, {{13, 1}, {14, 2}, {15, 3}, {16, 4}, {55, 5}, {56, 6}, {57, 7}, {58, 8}});
    const CampManager& camp = CampManager::instance();
    EXPECT_EQ((std::vector<std::int32_t>{camp.m_todayKill, camp.m_thisWeekKill, camp.m_totalKill,
                                         camp.m_thisWeekHonor, camp.m_yesterdayKill, camp.m_lastWeekKill,
                                         camp.m_lastWeekHonor, camp.m_honorRank}),
              (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(OwnerVariantsTest, Mall_SlotCountersRefreshOncePerEntry_AndIndexNineHasTwoOwners) {
    int& refreshed = Count<>(UIEventEnum::Mall_Ref);
    // The two ends of the slot range: player index 31 lands in slot 0 and 39 in slot 8.
    Push(VariantFanOut::kPlayer, {{31, 3}, {39, 9}});
    EXPECT_EQ(MallManager::instance().m_boughtCount[0], 3);
    EXPECT_EQ(MallManager::instance().m_boughtCount[8], 9);
    Push(VariantFanOut::kWorld, {{21, 40}, {29, 50}, {9, 1234}});
    EXPECT_EQ(MallManager::instance().m_mallTotals[0], 40);
    EXPECT_EQ(MallManager::instance().m_mallTotals[8], 50);
    // Two player slots and two world slots make four refreshes; index 9, which sets both managers'
    // m_time, adds none.
    EXPECT_EQ(refreshed, 4);
    EXPECT_EQ(MallManager::instance().m_time, 1234);
    EXPECT_EQ(HighAwardsManager::instance().m_time, 1234);
    MallManager::instance().SetBoughtNumberChange(9, 1);
    MallManager::instance().SetWorldLimitChange(-1, 1);
    EXPECT_EQ(MallManager::instance().m_boughtCount[8], 9) << "a slot outside 0 to 8 changes nothing";
}

TEST_F(OwnerVariantsTest, Vip_LevelGiftsDailyGiftGuestAndOneYuan) {
    Player().m_vipLevel = 2;
    // 0b101 has bits 0 and 2 set and entries 1 and 3 come out taken, so bit n belongs to level n +
    // 1.
    Push(VariantFanOut::kPlayer, {{17, 0b101}, {42, 1}, {75, 6}});
    VIPHelper& vip = VIPHelper::instance();
    ASSERT_EQ(vip.Datas.size(), 16u);
    EXPECT_EQ(vip.Datas[1].state, eVipAwardStateType::IsGet);
    EXPECT_EQ(vip.Datas[2].state, eVipAwardStateType::CantGet) << "no row for the level";
    EXPECT_EQ(vip.Datas[3].state, eVipAwardStateType::IsGet);
    // Index 42 at 1 leaves the daily gift open, and only the entry matching the player's level 2
    // can take it; at 0 the gift counts as taken.
    EXPECT_FALSE(vip.DailyGet());
    EXPECT_EQ(vip.Datas[2].dailyState, eVipAwardStateType::CanGet);
    EXPECT_EQ(vip.Datas[3].dailyState, eVipAwardStateType::CantGet);
    EXPECT_EQ(vip.guestState, 6);
    Push(VariantFanOut::kPlayer, {{42, 0}});
    EXPECT_TRUE(vip.DailyGet());
    EXPECT_EQ(vip.Datas[1].dailyState, eVipAwardStateType::IsGet);

    int& buttons = Count<>(UIEventEnum::CloseOnePayButton);
    Push(VariantFanOut::kPlayer, {{77, 2}});
    EXPECT_EQ(OnePayData::instance().Bought(), 2);
    EXPECT_EQ(buttons, 1);
}

TEST_F(OwnerVariantsTest, FirstPay_TierZeroTakenHandsTheTurnToTheDailyRecharge) {
    int& states = Count<>(UIEventEnum::FirstPayStateChange);
    DailyPayData::CurrentLevel = 0;
    DailyPayData::MaxLevel = 3;
    // Bit 0 alone makes tier zero claimable; with bit 1 added it is taken, no first-recharge prize
    // is left and MyTurn turns true.
    Push(VariantFanOut::kPlayer, {{5, 0b01}});
    VIPHelper& vip = VIPHelper::instance();
    ASSERT_NE(vip.FirstpayPrizeData(), nullptr);
    EXPECT_EQ(vip.FirstpayPrizeData()->prizeState, FistPayPrizeState_Type::Can);
    EXPECT_FALSE(DailyPayData::MyTurn);
    Push(VariantFanOut::kPlayer, {{5, 0b11}});
    EXPECT_EQ(vip.FirstpayPrizeData(), nullptr);
    EXPECT_TRUE(DailyPayData::MyTurn);
    EXPECT_GE(states, 2);
    Push(VariantFanOut::kPlayer, {{4, 12}});
    EXPECT_EQ(Player().DoubleSingle(), 12);
    // MaxLevel is static, so the 3 set above would outlive this test.
    DailyPayData::MaxLevel = 0;
}

}  // namespace
