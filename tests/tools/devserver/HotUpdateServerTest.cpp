/*
 * Calls the request handlers directly, without a network: a serialised request goes in with the
 * role's id, and the replies come back through a callback. The fixture's server works on the same
 * item store that the tests hold, so they set the role's gold there and find the prizes in its
 * bag. Within a test the order of requests matters, since each builds on the state left by the one
 * before; between tests the fixture is built anew. The lottery house is tested on an item store
 * alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountStore.h"
#include "HotUpdateServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace hot_update {
namespace {

using DevServer::HotUpdateServer;
using DevServer::ItemStore;
using ProtoNetWorkMessage::GameCode;

// The one role behind the requests, the gold and the bag; they have to agree on it, or a test
// would pay from one role and look into another.
constexpr std::int64_t kRole = 42;

int Id(GameCode code) {
    return static_cast<int>(code);
}

// The requests only the hot-update code sends: each answered by its reply, with state kept for the
// role; what costs gold or score is refused without it, and a refusal changes nothing.
class HotUpdateServerTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running on a store that did not open.
    void SetUp() override { ASSERT_TRUE(store.Open("")); }
    // Sends one request and returns its reply as a typed message. The callback keeps the messages
    // whose id is the expected one and lets others pass, and exactly one must be kept. The checks
    // are EXPECT because a function that returns a value cannot use ASSERT; without a reply the
    // result is a message with default values, so the size check is what reports the loss.
    template <class M>
    M Ask(GameCode request, const google::protobuf::Message& body, GameCode reply) {
        std::vector<std::string> bodies;
        EXPECT_TRUE(server.Handle(kRole, Id(request), body.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      if (id == Id(reply))
                                          bodies.push_back(m.SerializeAsString());
                                  }));
        M out;
        EXPECT_EQ(bodies.size(), 1u) << "request " << Id(request);
        if (!bodies.empty())
            out.ParseFromString(bodies.front());
        return out;
    }
    // Adds up the counts over the slots, since one item may lie in several of them; an item the
    // bag lacks gives 0.
    int BagCount(int item) {
        int n = 0;
        for (const auto& [slot, it] : items.Of(kRole).bag)
            if (it.item_id() == item)
                n += it.count();
        return n;
    }

    // Members are constructed in the order of declaration, so the two stores must stand before the
    // server that is built from them.
    DevServer::AccountStore store;
    ItemStore items;
    HotUpdateServer server{store, items};
};

TEST_F(HotUpdateServerTest, WingLooks_WornOwnedAndTakenOff) {
    ProtoNetWorkMessage::c2gs_add_wing_view add;
    add.set_wing_view_id(2);
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_add_wing_view>(GameCode::cmd_c2gs_add_wing_view, add,
                                                           GameCode::cmd_gs2c_add_wing_view)
                  .ret_code(),
              0);
    // An id the server does not accept. The same message object is reused, with only the id
    // replaced.
    add.set_wing_view_id(99);
    EXPECT_NE(Ask<ProtoNetWorkMessage::gs2c_add_wing_view>(GameCode::cmd_c2gs_add_wing_view, add,
                                                           GameCode::cmd_gs2c_add_wing_view)
                  .ret_code(),
              0);
    // Still wearing look 2 and owning just one look shows that the refused 99 changed neither.
    auto info = Ask<ProtoNetWorkMessage::gs2c_wing_view_info>(GameCode::cmd_c2gs_wing_view_info,
                                                              ProtoNetWorkMessage::c2gs_wing_view_info(),
                                                              GameCode::cmd_gs2c_wing_view_info);
    EXPECT_EQ(info.wing_view_id(), 2);
    ASSERT_EQ(info.wing_view_ids_size(), 1);
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_remove_wing_view>(GameCode::cmd_c2gs_remove_wing_view,
                                                              ProtoNetWorkMessage::c2gs_remove_wing_view(),
                                                              GameCode::cmd_gs2c_remove_wing_view)
                  .ret_code(),
              0);
    // The same request as before, now refused, because the first one has already cleared the worn
    // look.
    EXPECT_NE(Ask<ProtoNetWorkMessage::gs2c_remove_wing_view>(GameCode::cmd_c2gs_remove_wing_view,
                                                              ProtoNetWorkMessage::c2gs_remove_wing_view(),
                                                              GameCode::cmd_gs2c_remove_wing_view)
                  .ret_code(),
              0)
        << "nothing left to take off";
}

TEST_F(HotUpdateServerTest, GoldEggs_PaidInGold_WaitInTheHouse_UntilTakenOut) {
    // Exactly the price of ten eggs: the draw below must bring the gold to 0, and a second draw
    // must then fall short.
    items.SetMoney(kRole, ItemStore::kIngots, HotUpdateServer::kEggPrice * 10);
    ProtoNetWorkMessage::c2gs_egg ten;
    // Type 2 is the draw of ten, as the ten items in the reply confirm.
    ten.set_type(2);
    const auto drawn =
        Ask<ProtoNetWorkMessage::gs2c_egg>(GameCode::cmd_c2gs_egg, ten, GameCode::cmd_gs2c_egg);
    EXPECT_EQ(drawn.ret_code(), 0);
    EXPECT_EQ(drawn.egg_items_size(), 10);
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), 0);
    EXPECT_EQ(
        Ask<ProtoNetWorkMessage::gs2c_egg>(GameCode::cmd_c2gs_egg, ten, GameCode::cmd_gs2c_egg).ret_code(),
        HotUpdateServer::kShort);
    // Ten and not twenty: the draw refused for lack of gold put nothing into the house. The record
    // list below must agree.
    EXPECT_EQ(
        Ask<ProtoNetWorkMessage::gs2c_egg_info>(
            GameCode::cmd_c2gs_egg_info, ProtoNetWorkMessage::c2gs_egg_info(), GameCode::cmd_gs2c_egg_info)
            .egg_num(),
        10);
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_egg_record_info>(GameCode::cmd_c2gs_egg_record_info,
                                                             ProtoNetWorkMessage::c2gs_egg_record_info(),
                                                             GameCode::cmd_gs2c_egg_record_info)
                  .egg_records_size(),
              10);

    const int first = drawn.egg_items(0).item_data_id();
    // The bag is counted beforehand, so the checks compare a difference and do not depend on what
    // the bag held at the start.
    const int before = BagCount(first);
    // One good slot and one bad one in the same request: ten prizes fill slots 0 to 9, so 10 is
    // the first empty one. The request must fail as a whole; taking slot 0 before finding 10 empty
    // would show in the count below.
    ProtoNetWorkMessage::c2gs_egg_out out;
    out.add_indexes(0);
    out.add_indexes(10);
    EXPECT_NE(
        Ask<ProtoNetWorkMessage::gs2c_egg_out>(GameCode::cmd_c2gs_egg_out, out, GameCode::cmd_gs2c_egg_out)
            .ret_code(),
        0)
        << "slot 10 is empty: nothing is taken";
    EXPECT_EQ(BagCount(first), before);
    // Without clearing, the new index would be appended and the list would read 0, 10, 0.
    out.clear_indexes();
    out.add_indexes(0);
    EXPECT_EQ(
        Ask<ProtoNetWorkMessage::gs2c_egg_out>(GameCode::cmd_c2gs_egg_out, out, GameCode::cmd_gs2c_egg_out)
            .ret_code(),
        0);
    // The count grows by the prize's own number, not by one: a prize of 3 takes a bag holding 2 to
    // 5. Another egg with the same item stays in the house and is not counted.
    EXPECT_EQ(BagCount(first), before + drawn.egg_items(0).num());
}

TEST_F(HotUpdateServerTest, TheScoreShop_TheTurntableAndTheMysteryShop_SpendWhatTheRoleHas) {
    ProtoNetWorkMessage::c2gs_score_shop_buy buy;
    buy.set_index(3);  // 50 score, once a day
    // Two at once against a limit of one. The refusal is read from the reply's fields: no purchase
    // counted and the starting score untouched, so the request is not cut down to the one that
    // would be allowed.
    buy.set_times(2);
    auto bought = Ask<ProtoNetWorkMessage::gs2c_score_shop_buy>(GameCode::cmd_c2gs_score_shop_buy, buy,
                                                                GameCode::cmd_gs2c_score_shop_buy);
    EXPECT_EQ(bought.buy_times(), 0) << "over the limit";
    EXPECT_EQ(bought.score(), HotUpdateServer::kStartScore);
    // The refused attempt must not have used up the day's purchase, so a single one still goes
    // through and costs 50.
    buy.set_times(1);
    bought = Ask<ProtoNetWorkMessage::gs2c_score_shop_buy>(GameCode::cmd_c2gs_score_shop_buy, buy,
                                                           GameCode::cmd_gs2c_score_shop_buy);
    EXPECT_EQ(bought.buy_times(), 1);
    EXPECT_EQ(bought.score(), HotUpdateServer::kStartScore - 50);

    ProtoNetWorkMessage::c2gs_lucky_turntable_start turn;
    turn.set_type(1);
    // Each turn uses up one reel, so the starting stock allows exactly this many, and the turn
    // after the loop must fail.
    for (int i = 0; i < HotUpdateServer::kStartReels; ++i)
        EXPECT_EQ(
            Ask<ProtoNetWorkMessage::gs2c_lucky_turntable_start>(
                GameCode::cmd_c2gs_lucky_turntable_start, turn, GameCode::cmd_gs2c_lucky_turntable_start)
                .ret(),
            0);
    EXPECT_NE(Ask<ProtoNetWorkMessage::gs2c_lucky_turntable_start>(
                  GameCode::cmd_c2gs_lucky_turntable_start, turn, GameCode::cmd_gs2c_lucky_turntable_start)
                  .ret(),
              0)
        << "no reel left";
    // The prizes are handed over at the end, one for each turn that succeeded; the refused turn
    // adds none.
    const auto ended = Ask<ProtoNetWorkMessage::gs2c_lucky_turntable_end>(
        GameCode::cmd_c2gs_lucky_turntable_end, ProtoNetWorkMessage::c2gs_lucky_turntable_end(),
        GameCode::cmd_gs2c_lucky_turntable_end);
    EXPECT_EQ(ended.ret(), 0);
    EXPECT_EQ(ended.items_size(), HotUpdateServer::kStartReels);

    ProtoNetWorkMessage::c2gs_mystery_shop_buy mystery;
    mystery.set_good_id(1);
    // The gold is set outright, so the first attempt is short whatever the steps above left over.
    items.SetMoney(kRole, ItemStore::kIngots, 0);
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_mystery_shop_buy>(GameCode::cmd_c2gs_mystery_shop_buy, mystery,
                                                              GameCode::cmd_gs2c_mystery_shop_buy)
                  .ret_code(),
              HotUpdateServer::kShort);
    // Enough for good 1. That this attempt succeeds also shows that the one without gold did not
    // mark the good as bought.
    items.SetMoney(kRole, ItemStore::kIngots, 100);
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_mystery_shop_buy>(GameCode::cmd_c2gs_mystery_shop_buy, mystery,
                                                              GameCode::cmd_gs2c_mystery_shop_buy)
                  .ret_code(),
              0);
    // The code must be kRefused and not kShort: the reason given is the earlier purchase, whatever
    // is left of the 100.
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_mystery_shop_buy>(GameCode::cmd_c2gs_mystery_shop_buy, mystery,
                                                              GameCode::cmd_gs2c_mystery_shop_buy)
                  .ret_code(),
              HotUpdateServer::kRefused)
        << "each good once";
    // A bought good stays among the three on offer and is listed as bought besides. Three attempts
    // leave one entry, as one of them succeeded.
    const auto shop = Ask<ProtoNetWorkMessage::gs2c_mystery_shop_info>(
        GameCode::cmd_c2gs_mystery_shop_info, ProtoNetWorkMessage::c2gs_mystery_shop_info(),
        GameCode::cmd_gs2c_mystery_shop_info);
    EXPECT_EQ(shop.goods_size(), 3);
    ASSERT_EQ(shop.buy_goods_size(), 1);
    EXPECT_EQ(shop.buy_goods(0), 1);
}

}  // namespace
}  // namespace hot_update

namespace hot_update {
namespace {

// A prize of the lottery house taken out by its tips' button: that one into the bag, the house
// listed again; a slot that holds nothing only lists the house.
TEST(LotteryHouseTakeOutTest, OnePrizeIntoTheBag_TheHouseListedAgain) {
    // The prizes take slots 0 and 1 in the order they are added, so slot 1 holds 40000005. Handle
    // is called on the item store itself, with no server in between.
    ItemStore items;
    items.AddLotteryPrize(kRole, 40000019, 2);
    items.AddLotteryPrize(kRole, 40000005, 1);
    // Asks for one slot and returns the house as listed afterwards. Counting the lists makes sure
    // that the house is sent once, neither left out nor repeated; messages with other ids are
    // ignored.
    const auto take = [&](int slot) {
        ProtoNetWorkMessage::c2gs_get_lottery_item request;
        request.set_temp_index(slot);
        ProtoNetWorkMessage::gs2c_get_lottery_bag listed;
        int lists = 0;
        EXPECT_TRUE(items.Handle(kRole, Id(GameCode::cmd_c2gs_get_lottery_item), request.SerializeAsString(),
                                 [&](int id, const google::protobuf::Message& m) {
                                     if (id == Id(GameCode::cmd_gs2c_get_lottery_bag)) {
                                         ++lists;
                                         // The callback receives the base message type, so the
                                         // typed copy is made by way of the bytes and needs no
                                         // cast.
                                         listed.ParseFromString(m.SerializeAsString());
                                     }
                                 }));
        EXPECT_EQ(lists, 1);
        return listed;
    };
    // Slot 1 and not 0, so that a handler which ignores the index and takes the first prize is
    // caught: 40000019 must be the one that remains.
    auto left = take(1);
    ASSERT_EQ(left.temp_items_size(), 1);
    EXPECT_EQ(left.temp_items(0).item_id(), 40000019);
    // This looks for the item in whatever slot it landed and does not check its count.
    bool inBag = false;
    for (const auto& [slot, item] : items.Of(kRole).bag)
        inBag = inBag || item.item_id() == 40000005;
    EXPECT_TRUE(inBag);
    // Slot 5 was never filled: the house is still listed, and the one prize left in it stays.
    EXPECT_EQ(take(5).temp_items_size(), 1);
}

}  // namespace
// The discount shop lists the day's goods with their prices and the time to the next day's; the
// download reward reads as done, everything being installed.
TEST_F(HotUpdateServerTest, TheDiscountShopsGoods_TheDownloadDone) {
    ProtoNetWorkMessage::c2gs_discount_shop_op open;
    open.set_type(1);
    const auto shop = Ask<ProtoNetWorkMessage::gs2c_discount_shop_op>(
        GameCode::cmd_c2gs_discount_shop_op, open, GameCode::cmd_gs2c_discount_shop_op);
    EXPECT_EQ(shop.type(), 1);
    // At least one good is required, or the loop below would pass without checking anything.
    ASSERT_GE(shop.items_size(), 1);
    for (const auto& good : shop.items()) {
        EXPECT_NE(good.item_data_id(), 0);
        // Strictly lower: a good offered at its old price would be no discount.
        EXPECT_LT(good.new_price(), good.price());
    }
    // Counted in seconds: 0 is not allowed, while a full day, 86400, still is.
    EXPECT_GT(shop.refresh_time(), 0);
    EXPECT_LE(shop.refresh_time(), 24 * 3600);
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_get_download>(GameCode::cmd_c2gs_get_download_result,
                                                          ProtoNetWorkMessage::c2gs_get_download_result(),
                                                          GameCode::cmd_gs2c_get_download)
                  .state(),
              1);
}

}  // namespace hot_update
