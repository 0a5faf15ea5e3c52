/*
 * Checks how the VIP helper turns the player's level, server bits and config rows into gift
 * states, first-recharge tiers, level lists and gold keys. SetUp loads a level table with one gap
 * and a key list without it, then resets the daily recharge statics. Most gift tests set the
 * player's level first and pass the server's bits second, because the states are worked out from
 * both when the bits arrive. The helper is one shared instance, so each test sets the state it is
 * about to read.
 */
#include <climits>
#include <string>
#include <vector>

#include "VipTestSupport.h"
#include "config/ItemDefManager.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "config/tables/PaymentShops.h"
#include "instance/InstanceTestSupport.h"
#include "pay/DailyPayData.h"
#include "pay/VIPHelper.h"
#include "pay/VipProcessers.h"

namespace {

using S = eVipAwardStateType;

// VIP levels 1 to 15 at 100 gold each, each with a level gift and a daily gift; no row for level 9.
class VIPHelperTest : public VipTest {
protected:
    void SetUp() override {
        VipTest::SetUp();
        std::vector<VipDef> rows;
        std::string keys;
        for (int level = 0; level < 16; ++level) {
            // The key list is built before the skip below, so level 9 has a key, 900, that leads
            // to no row. The tests use it as the missing-row case.
            keys += std::to_string(level) + "," + std::to_string(level * 100) + ";";
            if (level == 9)
                continue;
            VipDef row;
            // The gold amount is the key a row is found by: level 3 maps to 300, and 300 finds
            // this row.
            row.m_money = level * 100;
            row.m_viplevel = level;
            row.m_buygold = level * 10;
            row.m_awardItems = "101," + std::to_string(level) + ",0";
            row.m_awardItems_everyday = "102,1,0;103,2,0";
            rows.push_back(row);
        }
        Load(VipDefManagerInstance::instance(), rows);
        GlobalVariableDef global;
        global.m_id = 1;
        global.m_money = keys;
        Load(GlobalVariableDefManagerInstance::instance(), std::vector<GlobalVariableDef>{global});
        // These fields are static and keep their values from one test to the next, so every test
        // starts from the same daily state.
        DailyPayData::CurrentLevel = 0;
        DailyPayData::MaxLevel = 0;
        DailyPayData::MyTurn = false;
    }
    void TearDown() override {
        DailyPayData::MaxLevel = 0;
        DailyPayData::MyTurn = false;
        VipTest::TearDown();
    }
    static VIPHelper& Vip() { return VIPHelper::instance(); }
    // The result starts at level 1, so index 0 is level 1 and index 14 is level 15.
    static std::vector<S> States(bool daily) {
        std::vector<S> out;
        for (int level = 1; level < 16; ++level)
            out.push_back(daily ? Vip().Datas[level].dailyState : Vip().Datas[level].state);
        return out;
    }
};

// Bit n-1 marks the gift of level n as taken, whatever the player's level. With 0b101 at VIP 2,
// levels 1 and 3 are taken, level 2 can be claimed and level 4 cannot. Bits 15 and 20 belong to no
// level and change nothing, while bit 14 marks level 15 even at VIP 3.
TEST_F(VIPHelperTest, LevelGifts_BitsMarkTakenAndTheRestFollowTheVipLevel) {
    struct Case {
        std::int32_t bits;
        int vip;
        std::vector<S> first4;
        S level15;
    } cases[] = {
        {0b101, 2, {S::IsGet, S::CanGet, S::IsGet, S::CantGet}, S::CantGet},
        {(1 << 15) | (1 << 20), 0, {S::CantGet, S::CantGet, S::CantGet, S::CantGet}, S::CantGet},
        {0, 15, {S::CanGet, S::CanGet, S::CanGet, S::CanGet}, S::CanGet},
        {1 << 14, 3, {S::CanGet, S::CanGet, S::CanGet, S::CantGet}, S::IsGet},
    };
    for (const Case& c : cases) {
        Player().m_vipLevel = c.vip;
        Vip().InitGetAward(c.bits);
        const std::vector<S> states = States(false);
        EXPECT_EQ(std::vector<S>(states.begin(), states.begin() + 4), c.first4) << c.bits;
        EXPECT_EQ(states[14], c.level15) << c.bits;
    }
    ASSERT_EQ(Vip().Datas[3].vipReward().size(), 1u);
    // The gift's count equals the level in these rows, so a 3 shows that the entry was joined to
    // the row of level 3.
    EXPECT_EQ(Vip().Datas[3].vipReward()[0].number(), 3);
    Player().m_vipLevel = 15;
    Vip().InitGetAward(0);
    EXPECT_EQ(Vip().Datas[9].state, S::CantGet) << "a level without a row keeps the bit's state";
    EXPECT_TRUE(Vip().Datas[9].vipReward().empty());
    EXPECT_TRUE(Vip().PerVipGet());
    // 0x7fff sets bits 0 to 14, one for each level from 1 to 15, so nothing is left to claim.
    Vip().InitGetAward(0x7fff);
    EXPECT_FALSE(Vip().PerVipGet());
}

// The daily flag works the other way round from the gift bits: 1 means today's gift is still open,
// 0 means it is taken. An open flag gives CanGet only up to the player's level, while 0 turns all
// fifteen levels to IsGet.
TEST_F(VIPHelperTest, DailyGifts_OneFlagForAllLevels) {
    Player().m_vipLevel = 0;
    Vip().InitGetDailyAward(1);
    EXPECT_FALSE(Vip().DailyGet());
    EXPECT_EQ(States(true), std::vector<S>(15, S::CantGet));
    Player().m_vipLevel = 3;
    Vip().InitGetDailyAward(1);
    EXPECT_EQ(Vip().Datas[3].dailyState, S::CanGet);
    EXPECT_EQ(Vip().Datas[4].dailyState, S::CantGet);
    EXPECT_EQ(Vip().Datas[3].DailyReward().size(), 2u);
    Vip().InitGetDailyAward(0);
    EXPECT_TRUE(Vip().DailyGet());
    EXPECT_EQ(States(true), std::vector<S>(15, S::IsGet));
}

// Each tier uses two bits, tier 0 the lowest pair: 00 is Cant, 01 is Can, 11 is Yet. So 0b0111
// gives Yet for tier 0 and Can for tier 1. The display record is there until tier 0 is taken. The
// daily turn then starts if the daily level is below its maximum: 0 of 3 starts it, 3 of 3 does
// not.
TEST_F(VIPHelperTest, FirstPayTiers_DisplayRecordAndDailyTurn) {
    struct Case {
        std::int32_t value;
        int dailyLevel, dailyMax;
        FistPayPrizeState_Type tier0, tier1;
        bool record, turn;
    } cases[] = {
        {0, 0, 3, FistPayPrizeState_Type::Cant, FistPayPrizeState_Type::Cant, true, false},
        {1, 0, 3, FistPayPrizeState_Type::Can, FistPayPrizeState_Type::Cant, true, false},
        {0b0111, 0, 3, FistPayPrizeState_Type::Yet, FistPayPrizeState_Type::Can, false, true},
        {3, 3, 3, FistPayPrizeState_Type::Yet, FistPayPrizeState_Type::Cant, false, false},
    };
    for (const Case& c : cases) {
        // Cleared for each case, since the third one sets it and the value could otherwise carry
        // over into the fourth.
        DailyPayData::MyTurn = false;
        DailyPayData::CurrentLevel = c.dailyLevel;
        DailyPayData::MaxLevel = c.dailyMax;
        Vip().SetFirstPayAward(c.value);
        EXPECT_EQ(Vip().PayState(0), c.tier0) << c.value;
        EXPECT_EQ(Vip().PayState(1), c.tier1) << c.value;
        EXPECT_EQ(Vip().FirstpayPrizeData() != nullptr, c.record) << c.value;
        if (Vip().FirstpayPrizeData()) {
            EXPECT_EQ(Vip().FirstpayPrizeData()->prizeState, c.tier0);
        }
        EXPECT_EQ(DailyPayData::MyTurn, c.turn) << c.value;
    }
}

// One push of the first-recharge variant tells the button and the HUD once each, whatever the tiers.
TEST_F(VIPHelperTest, FirstPayVariant_OnePushRaisesEachEventOnce) {
    int& button = Count<>(UIEventEnum::FirstPayBtnState);
    int& hud = Count<>(UIEventEnum::FirstPayStateChange);
    for (const std::int32_t value : {0, 1, 0b11, 0b0111}) {
        // Count returns references to live counters, so zeroing both here limits the checks to the
        // next push.
        button = hud = 0;
        PushPlayerVariant(5, value);
        EXPECT_EQ(button, 1) << value;
        EXPECT_EQ(hud, 1) << value;
    }
}

TEST_F(VIPHelperTest, VipChange_OpensReachedLevelsOnly_AndIgnoresOutOfRange) {
    Player().m_vipLevel = 0;
    Vip().InitGetAward(0b10);
    Vip().VipChange(0);
    Vip().VipChange(16);
    EXPECT_EQ(States(false), std::vector<S>({S::CantGet, S::IsGet, S::CantGet, S::CantGet, S::CantGet,
                                             S::CantGet, S::CantGet, S::CantGet, S::CantGet, S::CantGet,
                                             S::CantGet, S::CantGet, S::CantGet, S::CantGet, S::CantGet}));
    // No new bits arrive here: raising the level through the player is enough to open levels 1 and
    // 3. Level 2, taken by 0b10 above, stays taken.
    Player().SetVip(3);
    EXPECT_EQ(Vip().Datas[1].state, S::CanGet);
    EXPECT_EQ(Vip().Datas[2].state, S::IsGet) << "taken is never lowered";
    EXPECT_EQ(Vip().Datas[3].state, S::CanGet);
    EXPECT_EQ(Vip().Datas[4].state, S::CantGet);
}

// The list runs from level 1 to three levels above the given one and stops at 15: 0 gives 3, 12
// gives 15, and 15 still gives 15. At -3 nothing would be left, and the result is null rather than
// an empty list.
TEST_F(VIPHelperTest, ListByLevel_PrivilegeLevelsShown) {
    struct Case {
        int level;
        int count;
    } cases[] = {{15, 15}, {12, 15}, {0, 3}, {-2, 1}};
    for (const Case& c : cases) {
        auto list = Vip().GetVipListByLevel(c.level);
        ASSERT_TRUE(list) << c.level;
        EXPECT_EQ(static_cast<int>(list->size()), c.count) << c.level;
        // The list points at the helper's own entries and does not copy them.
        EXPECT_EQ(list->front(), &Vip().Datas[1]);
    }
    EXPECT_FALSE(Vip().GetVipListByLevel(-3));
}

TEST_F(VIPHelperTest, GetID_LevelToKeyList) {
    EXPECT_EQ(VIPHelper::GetID(2), 200);
    // GetID is static but also leaves the amount it found in the shared helper.
    EXPECT_EQ(Vip().money, 200);
    // 259 wraps to 3 as a byte, hence the key 300.
    EXPECT_EQ(VIPHelper::GetID(256 + 3), 300) << "the level is a byte";
    EXPECT_EQ(VIPHelper::GetID(40), 0);
    EXPECT_EQ(Vip().BuyMoney(4), 40);
    EXPECT_EQ(Vip().PriviMoney(4), 400);
    EXPECT_EQ(Vip().BuyMoney(9), 0) << "no row";
    // Only pairs of two valid numbers count. "x,5", the three-part entry and "3," are dropped, and
    // so is level 300, which does not fit a byte. For a repeated level the first value stays, so 1
    // keeps 100 and not 999. The last entry needs no closing semicolon.
    const auto keys = VIPHelper::ParseLevelKeys("1,100;x,5;2,200,3;300,1;1,999;3,;4,400");
    EXPECT_EQ(keys, (std::map<std::uint8_t, std::int32_t>{{1, 100}, {4, 400}}));
}

TEST_F(VIPHelperTest, GetID_WithoutTheListFindsTheRowOfTheLevel) {
    GlobalVariableDef global;
    global.m_id = 1;
    std::vector<VipDef> rows(2);
    rows[0].m_money = 0;
    rows[1].m_money = 700;
    rows[1].m_viplevel = 1;
    Load(VipDefManagerInstance::instance(), rows);
    Load(GlobalVariableDefManagerInstance::instance(), std::vector<GlobalVariableDef>{global});
    // With no key list in the global row the map stays empty, and GetID searches the rows by their
    // level instead: level 1 finds the row keyed 700.
    EXPECT_TRUE(Vip().MoneyValueInterval.empty());
    EXPECT_EQ(VIPHelper::GetID(1), 700);
    EXPECT_EQ(VIPHelper::GetID(5), 0);
    // A level past the last row takes no row: not the VIP0 row (key 0), whose gift a VIP0 player
    // could claim.
    Player().m_vipLevel = 0;
    Vip().InitGetAward(0);
    EXPECT_NE(Vip().Datas[1].m_info, nullptr);
    EXPECT_EQ(Vip().Datas[1].state, S::CantGet);
    EXPECT_EQ(Vip().Datas[5].m_info, nullptr);
    EXPECT_EQ(Vip().Datas[5].state, S::CantGet);
}

TEST_F(VIPHelperTest, GiftList_EntriesOfThreeParts) {
    ItemDef item;
    item.m_id = 101;
    item.m_bagicon = "icon_101";
    item.m_quality = 4;
    Load(ItemDefManagerInstance::instance(), std::vector<ItemDef>{item});
    std::vector<VipAward> list(3);
    // Build replaces the three entries already in the list and keeps only entries of exactly three
    // parts. That drops "bad", "103,4" and "104,5,6,7", but keeps "102,x,1" with a count of 0.
    VipAward::Build("101,2,0;bad;102,x,1;103,4;104,5,6,7", list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].itemId(), 101);
    EXPECT_EQ(list[0].number(), 2);
    EXPECT_EQ(list[0].itemRes(), "icon_101");
    EXPECT_EQ(list[0].quality(), 4);
    EXPECT_NE(list[0].item(), nullptr);
    EXPECT_EQ(list[1].itemId(), 102);
    EXPECT_EQ(list[1].number(), 0) << "a part that does not parse leaves 0";
    // Item 102 is not in the item table, so the entry keeps its id but has no icon and no item.
    EXPECT_TRUE(list[1].itemRes().empty());
    EXPECT_EQ(list[1].item(), nullptr);
    // The constructor for a single entry does accept two parts, unlike Build.
    const VipAward pair("101,9");
    EXPECT_EQ(pair.number(), 9);
}

// The pay id is the index of a bit: 4 has bit 2 set, so id 2 is marked. Id 31, the sign bit, is
// refused even when set. With all bits set, ids 32 and 64 must still give false; on processors
// that mask the shift count they would land on bit 0.
TEST_F(VIPHelperTest, DoubleFirstBit_OnlyIdsThatFitTheSet) {
    struct Case {
        std::int32_t bits;
        std::int32_t payId;
        bool has;
    } cases[] = {{4, 2, true},    {0, 2, false},   {INT_MIN, 31, false}, {-1, 31, false},
                 {-1, 32, false}, {-1, -1, false}, {1 << 30, 30, true},  {-1, 64, false}};
    for (const Case& c : cases)
        EXPECT_EQ(VIPHelper::HasDoubleFirst(c.bits, c.payId), c.has) << c.bits << " " << c.payId;
    Vip().RefshPayListFirstSingle(12);
    EXPECT_EQ(Player().DoubleSingle(), 12);
}

TEST_F(VIPHelperTest, ClaimReply_RefreshesByTypeAndIgnoresFailures) {
    int& award = Count(VIPBroadcast::RefreshAwardState);
    int& daily = Count<int>(VIPBroadcast::GetDailyReward);
    ProtoNetWorkMessage::gs2c_get_vip_award reply;
    reply.set_type(1);
    reply.set_ret_code(5);
    DeliverCopy<NetWorkMessage::Processergs2c_get_vip_award>(reply);
    // A non-zero ret_code raises neither event. The two successful replies that follow, one of
    // type 1 and one of type 2, together raise each event once.
    EXPECT_EQ(award + daily, 0);
    reply.set_ret_code(0);
    DeliverCopy<NetWorkMessage::Processergs2c_get_vip_award>(reply);
    reply.set_type(2);
    reply.set_vip_level(4);
    DeliverCopy<NetWorkMessage::Processergs2c_get_vip_award>(reply);
    EXPECT_EQ(award, 1);
    EXPECT_EQ(daily, 1);
}

}  // namespace
