/*
 * Drives the buttons of the goods tips through GoodsTipsManager and checks which requests leave,
 * which message or confirmation appears and whether the tips stay open. The fixture defines one
 * sellable item, puts it in the bag, opens the tips on it and empties the send log, so a test sees
 * just the traffic of its own action. Confirmations land in CommonHint's shared fields, and a test
 * presses a side by calling the stored event. The last test goes the other way and feeds server
 * answers to their handler.
 */
#include <gtest/gtest.h>

#include "TipsTestSupport.h"
#include "core/SettingData.h"
#include "helpers/GameHelpers.h"
#include "items/tips/TipsProcessers.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace {

using S = eShowGoodTipsType;
using ProtoNetWorkMessage::GameCode;

class GoodsTipsActionsTest : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        ItemDef row = Row(100, 4);
        // Price 10 matters to the coin cap test: the default stack of 4 is worth 40.
        row.m_sellprice = 10;
        row.m_selltype = 3;
        Items({row});
    }
    GoodsTipsManager& Manager() { return GoodsTipsManager::instance(); }
    // Callers that open twice on the same slot remove the old item first. The log is cleared after
    // opening, so a request sent by the opening itself is not counted.
    std::shared_ptr<Item> OpenOn(int slot = 3, int count = 4) {
        auto item = Put(100, slot, count);
        Open(S::SHOW_PACKAGE, item);
        sent.Clear();
        return item;
    }
    int Count(GameCode code) const {
        int n = 0;
        for (int id : SentIds())
            n += id == static_cast<int>(code) ? 1 : 0;
        return n;
    }
};

// The one-request actions: the request and its field, and the tips closed.
TEST_F(GoodsTipsActionsTest, OneRequestActions) {
    struct Case {
        // A pointer to member lets one loop run handlers that share this signature; the call needs
        // the parentheses around Manager().*c.action.
        void (GoodsTipsManager::*action)(const GoodsTipsManager::ItemPtr&);
        GameCode code;
    } cases[] = {
        {&GoodsTipsManager::PutBtnCallBack, GameCode::cmd_c2gs_bag_to_warehouse},
        {&GoodsTipsManager::GetBtnCallBack, GameCode::cmd_c2gs_warehouse_to_bag},
        {&GoodsTipsManager::GuildPutBtnCallBack, GameCode::cmd_c2gs_store_league_item},
        {&GoodsTipsManager::GuildGetBtnCallBack, GameCode::cmd_c2gs_out_league_item},
        {&GoodsTipsManager::LotteryBtnCallBack, GameCode::cmd_c2gs_get_lottery_item},
        {&GoodsTipsManager::GoldEggBtnCallBack, GameCode::cmd_c2gs_egg_out},
        {&GoodsTipsManager::SpecialLotteryBtnCallBack, GameCode::cmd_c2gs_special_dragon_out},
        {&GoodsTipsManager::JoinOneCallBack, GameCode::cmd_c2gs_quick_item_change},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        Bag().RemoveItem(3);
        auto item = OpenOn();
        (Manager().*c.action)(item);
        // The checks look two frames later, so a request or a close that the frame loop completes
        // is counted too.
        Frames(2);
        const auto frames = sent.Frames();
        // An assert, because frames[0] below must exist.
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].id, static_cast<int>(c.code));
        EXPECT_FALSE(TipsOpen());
    }
    // The fields: a position for the bag, warehouse and house requests, the table id for the guild's.
    Bag().RemoveItem(3);
    // Slot 7 differs from the table id 100 and from the usual slot 3, so a handler that filled in
    // the wrong one of these values would show.
    auto item = OpenOn(7);
    Manager().GuildGetBtnCallBack(item);
    Manager().SpecialLotteryBtnCallBack(item);
    Manager().LotteryBtnCallBack(item);
    EXPECT_EQ(SentOf<ProtoNetWorkMessage::c2gs_out_league_item>(GameCode::cmd_c2gs_out_league_item)[0]
                  .item_data_id(),
              100);
    const auto out =
        SentOf<ProtoNetWorkMessage::c2gs_special_dragon_out>(GameCode::cmd_c2gs_special_dragon_out);
    ASSERT_EQ(out[0].indexes_size(), 1);
    EXPECT_EQ(out[0].indexes(0), 7);
    EXPECT_EQ(SentOf<ProtoNetWorkMessage::c2gs_get_lottery_item>(GameCode::cmd_c2gs_get_lottery_item)[0]
                  .temp_index(),
              7);
}

TEST_F(GoodsTipsActionsTest, Sell_SpecialItemsAtOnce_OthersConfirmOnTheRight) {
    // The item's id 100 stands in the middle of this list, which sends it down the path without a
    // confirmation.
    Consts({Const(87, 0, "5;100;7")});
    auto item = OpenOn();
    Manager().SellBtnCallBack(item);
    const auto sale = SentOf<ProtoNetWorkMessage::c2gs_bag_sell_items>(GameCode::cmd_c2gs_bag_sell_items);
    ASSERT_EQ(sale.size(), 1u);
    // The whole stack goes in one sale, not a single piece.
    EXPECT_EQ(sale[0].sell_infos(0).num(), 4);
    EXPECT_TRUE(CommonHint::g_text.empty());

    // With the list empty the same item has to be confirmed. The text still holds nothing from the
    // first half, as checked just above.
    Consts({});
    Bag().RemoveItem(3);
    item = OpenOn();
    Text(40022, "Sell ");
    Text(750002, "careful");
    Manager().SellBtnCallBack(item);
    EXPECT_TRUE(SentIds().empty());
    // The message is the text 40022, the coloured item name, the count and, on a new line, the
    // warning text.
    EXPECT_EQ(CommonHint::g_text, "Sell [09E127]item100[-]*4？\ncareful");
    EXPECT_EQ(CommonHint::g_leftLabel, "70002");
    // The left side is the refusal here and must send nothing; the right side sells.
    CommonHint::g_leftEvent();
    EXPECT_TRUE(SentIds().empty());
    CommonHint::g_rightEvent();
    Frames(2);
    EXPECT_EQ(Count(GameCode::cmd_c2gs_bag_sell_items), 1);
    EXPECT_FALSE(TipsOpen());
}

TEST_F(GoodsTipsActionsTest, Sell_OverTheBoundCoinCap_SendsNothing) {
    Consts({Const(87, 0, "100")});
    // Room for 30 is left while the sale brings 4 * 10 = 40, so it is refused as a whole rather
    // than cut down to 3 pieces.
    Player().m_bindCoin = static_cast<std::int32_t>(GameHelpers::MAX_BINGCOIN - 30);
    auto item = OpenOn();
    Manager().SellBtnCallBack(item);
    EXPECT_TRUE(SentIds().empty());
    EXPECT_EQ(messages, std::vector<std::string>{"100001012"});
    EXPECT_TRUE(TipsOpen());
}

// A quality without a warning line (0, or past the six) gives the confirmation without one.
TEST_F(GoodsTipsActionsTest, ConfirmationWarningLine_ByQuality) {
    Text(40022, "");
    // The texts 750001 and 7500061 are not set up, so their numbers appear as the text. Quality 6
    // ends in 7500061, not 750006: the number is not just the quality added to a base.
    struct Case {
        int quality;
        std::string tail;
    } cases[] = {{0, "*4？"}, {1, "*4？\n750001"}, {6, "*4？\n7500061"}, {7, "*4？"}, {-3, "*4？"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        ItemDef row = Row(100, 4);
        row.m_sellprice = 10;
        row.m_quality = c.quality;
        // The old item goes before the table is reloaded, so the item opened below is built with
        // this case's quality.
        Bag().RemoveItem(3);
        Items({row});
        auto item = OpenOn();
        // Drops the text of the previous case; otherwise a sale that raised no confirmation could
        // pass on the old one.
        CommonHint::ResetShared();
        Manager().SellBtnCallBack(item);
        const std::string& text = CommonHint::g_text;
        // Without this the subtraction below could wrap around and substr would throw. Both sizes
        // are in bytes, which fits the multi-byte question mark.
        ASSERT_GE(text.size(), c.tail.size());
        EXPECT_EQ(text.substr(text.size() - c.tail.size()), c.tail);
    }
}

// The sides are swapped against the sale: here the left event deletes and the right one cancels,
// with label 70002 on the cancelling side in both.
TEST_F(GoodsTipsActionsTest, GuildDelete_ConfirmsOnTheLeft) {
    auto item = OpenOn();
    Manager().GuildDelBtnCallBack(item);
    EXPECT_EQ(CommonHint::g_text, "1011253");
    EXPECT_EQ(CommonHint::g_leftLabel, "70001");
    EXPECT_EQ(CommonHint::g_rightLabel, "70002");
    CommonHint::g_rightEvent();
    EXPECT_TRUE(SentIds().empty());
    CommonHint::g_leftEvent();
    Frames(2);
    const auto del =
        SentOf<ProtoNetWorkMessage::c2gs_remove_league_item>(GameCode::cmd_c2gs_remove_league_item);
    ASSERT_EQ(del.size(), 1u);
    EXPECT_EQ(del[0].item_data_id(), 100);
    EXPECT_FALSE(TipsOpen());
}

TEST_F(GoodsTipsActionsTest, FullBag_GuildTakeRefused_HouseTakeClosesWithTheMessage) {
    // One grid with one item in it makes the bag count as full, even though the item sits in slot
    // 3.
    Bag().set_CurGridNum(1);
    auto item = OpenOn();
    Manager().GuildGetBtnCallBack(item);
    EXPECT_TRUE(SentIds().empty());
    EXPECT_EQ(messages, std::vector<std::string>{"10071"});
    EXPECT_TRUE(TipsOpen());
    // Both refusals post to the same list, so it is emptied to check the second message alone.
    messages.clear();
    Manager().GoldEggBtnCallBack(item);
    Frames(2);
    EXPECT_TRUE(SentIds().empty());
    EXPECT_EQ(messages, std::vector<std::string>{"70094"});
    EXPECT_FALSE(TipsOpen());
}

// An item already on another quick key is refused with the key it sits on.
TEST_F(GoodsTipsActionsTest, QuickSlots_AnotherSlotHoldingTheItemRefuses) {
    SettingData& keys = GameGlobalData::instance().settingData();
    keys.set_QuickKeyOne(1);
    // Only the second key holds item 100; the other two hold different ids, so both refusals must
    // name key 2.
    keys.set_QuickKeyTwo(100);
    keys.set_QuickKeyThree(3);
    Text(902401, "on {0}");
    auto item = OpenOn();
    Manager().JoinOneCallBack(item);
    Manager().JoinThreeCallBack(item);
    EXPECT_TRUE(SentIds().empty());
    EXPECT_EQ(messages, (std::vector<std::string>{"on 2", "on 2"}));
    // The slot that already holds it sends again.
    Manager().JoinTwoCallBack(item);
    const auto change =
        SentOf<ProtoNetWorkMessage::c2gs_quick_item_change>(GameCode::cmd_c2gs_quick_item_change);
    ASSERT_EQ(change.size(), 1u);
    // The request numbers the second key 6, not 2, and carries the table id as its value.
    EXPECT_EQ(change[0].index(), 6);
    EXPECT_EQ(change[0].value(), 100);
}

TEST_F(GoodsTipsActionsTest, RemoveLeagueItemAnswer_ByReturnCode) {
    int refreshes = 0;
    // The handler counts into a local variable by reference, and the address of that variable with
    // this identifies the registration for its removal.
    UIEM::instance().AddEvent<>(UIEventEnum::RefreshWareHouse, this, &refreshes, [&] { ++refreshes; });
    for (int code : {0, 1, 2}) {
        auto msg = std::make_shared<ProtoNetWorkMessage::gs2c_remove_league_item>();
        msg->set_ret_code(code);
        NetWorkMessage::Processergs2c_remove_league_item handler;
        // The message has to be attached before process() reads it.
        handler.m_ProtoObj = msg;
        handler.process();
    }
    // Totals over the three answers: one refresh and one message, so at least one of the codes
    // does neither.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(messages, std::vector<std::string>{"303701006"});
    // The event manager outlives the test; a registration left behind would write to a dead local
    // at the next refresh.
    UIEM::instance().RemoveEvent<>(UIEventEnum::RefreshWareHouse, this, &refreshes);
}

}  // namespace
