/*
 * Plays three lotteries against one server and one item store: the special dragon draws, the
 * two-phase lucky bag and the card flip board. Each request is serialized, handed to the server,
 * and its answer frames are collected for the test to search by id. Prizes and prices show in the
 * item store, so the tests compare purses and packages before and after as well as the reply
 * codes. The card tests replace the server's clock, so they move time forward without waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "ItemStore.h"
#include "LotteryServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace {

using DevServer::ItemStore;
using DevServer::LotteryServer;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 31;

// One answer frame, kept as bytes, because a single request can bring replies of several message
// types.
struct Sent {
    int id;
    std::string body;
};

// The special dragon lottery's answers: the first one-draws free, later ones charged, prizes into
// package 9 with their pushes; take-outs move the listed slots to the bag.
class LotteryServerTest : public ::testing::Test {
protected:
    // Also checks that the server accepts the request, so a test that sends one through here need
    // not. The frames keep the order they were sent in.
    std::vector<Sent> Ask(GameCode id, const google::protobuf::Message& request) {
        std::vector<Sent> out;
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(id), request.SerializeAsString(), items,
                                  [&out](int frame, const google::protobuf::Message& m) {
                                      out.push_back({frame, m.SerializeAsString()});
                                  }));
        return out;
    }
    // A later frame with the same id replaces an earlier one, since each parse clears the message
    // first. With no such frame the reply stays at its defaults, where ret_code reads 0, so the
    // tests also check sizes, purses or counts.
    template <class Reply>
    static Reply Last(const std::vector<Sent>& frames, GameCode id) {
        Reply r;
        for (const Sent& f : frames)
            if (f.id == static_cast<int>(id))
                r.ParseFromString(f.body);
        return r;
    }
    // The comparison adds 1 for a match and 0 otherwise.
    static int Count(const std::vector<Sent>& frames, GameCode id) {
        int n = 0;
        for (const Sent& f : frames)
            n += f.id == static_cast<int>(id);
        return n;
    }
    // Type 1 draws one prize, type 2 ten and type 3 twenty. Libraries run from 1 to 3.
    std::vector<Sent> Draw(int type, int library = 1) {
        ProtoNetWorkMessage::c2gs_special_dragon request;
        request.set_activity_id(2101);
        request.set_library_id(library);
        request.set_type(type);
        return Ask(GameCode::cmd_c2gs_special_dragon, request);
    }

    LotteryServer server;
    ItemStore items;
};

TEST_F(LotteryServerTest, SpecialDraws_FreeThenCharged_PrizesIntoTheHouse) {
    // The free draws must leave this balance as it is, and the ten-draw is measured against it.
    const std::int64_t ingots = items.Money(kRole, ItemStore::kIngots);
    for (int i = 0; i < LotteryServer::kFreeDraws; ++i) {
        const auto frames = Draw(1);
        EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_special_dragon>(frames, GameCode::cmd_gs2c_special_dragon)
                      .dragon_items_size(),
                  1);
        EXPECT_EQ(Count(frames, GameCode::cmd_gs2c_bag_add_item), 1);
    }
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), ingots);
    const auto ten = Draw(2);
    const auto reply = Last<ProtoNetWorkMessage::gs2c_special_dragon>(ten, GameCode::cmd_gs2c_special_dragon);
    EXPECT_EQ(reply.ret_code(), 0);
    EXPECT_EQ(reply.dragon_items_size(), 10);
    // The price list is indexed by type less one, so entry 1 is the price of type 2.
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), ingots - LotteryServer::kSpecialPrices[1]);
    // Three free single prizes and the ten make 13.
    EXPECT_EQ(items.Of(kRole).lotteryHouse.size(), 13u);
    // Twenty more cost 880 of the 550 left.
    EXPECT_EQ(
        Last<ProtoNetWorkMessage::gs2c_special_dragon>(Draw(3), GameCode::cmd_gs2c_special_dragon).ret_code(),
        LotteryServer::kNoGold);
    // Library 4 is past the last one; the refusal comes back as a code, and the house still holds
    // 13 afterwards.
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_special_dragon>(Draw(1, 4), GameCode::cmd_gs2c_special_dragon)
                  .ret_code(),
              LotteryServer::kBadKind);
    EXPECT_EQ(items.Of(kRole).lotteryHouse.size(), 13u);
}

// A draw gives the goods of the library chosen, the ones its showcase and preview show, never
// another library's.
TEST_F(LotteryServerTest, SpecialDraws_GiveTheChosenLibrarysGoodsOnly) {
    for (int library = 1; library <= 3; ++library) {
        // Filled up before each library, so that no draw can fail for want of ingots.
        items.SetMoney(kRole, ItemStore::kIngots, 10000);
        // Libraries count from 1 and the array from 0.
        const auto& goods = LotteryServer::kSpecialLibraries[library - 1];
        const auto reply = Last<ProtoNetWorkMessage::gs2c_special_dragon>(Draw(2, library),
                                                                          GameCode::cmd_gs2c_special_dragon);
        // Without this an empty reply would pass, as the loop below would have nothing to check.
        ASSERT_EQ(reply.dragon_items_size(), 10) << library;
        for (const auto& prize : reply.dragon_items())
            EXPECT_NE(std::find(std::begin(goods), std::end(goods), prize.item_data_id()), std::end(goods))
                << "library " << library << " gave " << prize.item_data_id();
    }
}

TEST_F(LotteryServerTest, TakeOut_MovesTheListedSlots_SkipsUnknownOnes) {
    // Two draws fill slots 0 and 1, the only ones the request below can find.
    Draw(1);
    Draw(1);
    ProtoNetWorkMessage::c2gs_special_dragon_out out;
    for (int slot : {1, 40, 0})
        out.add_indexes(slot);
    const auto frames = Ask(GameCode::cmd_c2gs_special_dragon_out, out);
    const auto reply =
        Last<ProtoNetWorkMessage::gs2c_special_dragon_out>(frames, GameCode::cmd_gs2c_special_dragon_out);
    EXPECT_EQ(reply.ret_code(), 0);
    // Slot 40 is left out without failing the request, and the others come back in the order
    // asked, 1 before 0.
    EXPECT_EQ(std::vector<int>(reply.indexes().begin(), reply.indexes().end()), (std::vector<int>{1, 0}));
    EXPECT_TRUE(items.Of(kRole).lotteryHouse.empty());
    // Both slots leave in one delete push, not one push each.
    EXPECT_EQ(Count(frames, GameCode::cmd_gs2c_bag_delete_items), 1);
}

TEST_F(LotteryServerTest, LuckyBag_FirstPhaseNamesThePrize_SecondConfirmsOnlyAPendingDraw_AndPaysIt) {
    // Sent before any first phase, so the server has no draw to confirm and must say so.
    const ProtoNetWorkMessage::c2gs_luck confirm;
    EXPECT_EQ(
        Last<ProtoNetWorkMessage::gs2c_luck>(Ask(GameCode::cmd_c2gs_luck, confirm), GameCode::cmd_gs2c_luck)
            .ret_code(),
        LotteryServer::kLuckNothingPending);
    const std::int64_t ingots = items.Money(kRole, ItemStore::kIngots);
    ProtoNetWorkMessage::c2gs_pre_luck ask;
    ask.set_activity_id(LotteryServer::kLuckyBag);
    // The ring's third bag (two random-teleport stones), then its eighth (a double-experience book).
    const struct { int prize, item, count; } draws[] = {{3, 40000005, 2}, {8, 54000003, 1}};
    // The prizes come in a fixed order, third bag and then eighth, so the test can name them
    // beforehand.
    for (const auto& draw : draws) {
        const auto first = Last<ProtoNetWorkMessage::gs2c_pre_luck>(Ask(GameCode::cmd_c2gs_pre_luck, ask),
                                                                    GameCode::cmd_gs2c_pre_luck);
        EXPECT_EQ(first.ret_code(), 0);
        EXPECT_EQ(first.prize_id(), draw.prize);
        // Counted between the phases: the first only names the prize, and the second puts it into
        // the bag.
        const int before = items.BagCount(kRole, draw.item);
        const auto frames = Ask(GameCode::cmd_c2gs_luck, confirm);
        EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_luck>(frames, GameCode::cmd_gs2c_luck).ret_code(), 0);
        EXPECT_EQ(items.BagCount(kRole, draw.item), before + draw.count) << draw.prize;
        EXPECT_EQ(Count(frames, GameCode::cmd_gs2c_operate_activity_data), 1) << "the draw count follows";
    }
    // Two draws took a single price.
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), ingots - LotteryServer::kLuckPrice)
        << "the first was free";
    // One ingot short of the price: the first phase already refuses, before a prize is named.
    items.SetMoney(kRole, ItemStore::kIngots, LotteryServer::kLuckPrice - 1);
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_pre_luck>(Ask(GameCode::cmd_c2gs_pre_luck, ask),
                                                       GameCode::cmd_gs2c_pre_luck)
                  .ret_code(),
              LotteryServer::kPreLuckNoGold);
}

// The card flip's board: dealt on asking, kept until its renewal time, turned card by card or all
// at once, renewed for a price; every change pushed again.
class CardFlipServerTest : public LotteryServerTest {
protected:
    void SetUp() override {
        // The clock reads the fixture's own time, so adding to now moves the server forward at
        // once.
        server.m_clock = [this] { return now; };
    }
    // Asking is not a plain read: it deals the first board, and deals again once the renewal time
    // has passed.
    ProtoNetWorkMessage::gs2c_draw_card_info Board() {
        ProtoNetWorkMessage::c2gs_draw_card_info ask;
        ask.set_activity_id(kAct);
        return Last<ProtoNetWorkMessage::gs2c_draw_card_info>(Ask(GameCode::cmd_c2gs_draw_card_info, ask),
                                                              GameCode::cmd_gs2c_draw_card_info);
    }
    std::vector<Sent> Flip(int type, int index = 0) {
        ProtoNetWorkMessage::c2gs_draw_card_award flip;
        flip.set_activity_id(kAct);
        flip.set_type(type);
        flip.set_index(index);
        return Ask(GameCode::cmd_c2gs_draw_card_award, flip);
    }
    static ProtoNetWorkMessage::gs2c_draw_card_award Award(const std::vector<Sent>& frames) {
        return Last<ProtoNetWorkMessage::gs2c_draw_card_award>(frames, GameCode::cmd_gs2c_draw_card_award);
    }
    // A card's state is 0 face down, 1 turned, and 2 turned with its prize doubled.
    static std::vector<int> States(const ProtoNetWorkMessage::gs2c_draw_card_info& board) {
        std::vector<int> states;
        for (const auto& card : board.items())
            states.push_back(card.state());
        return states;
    }

    static constexpr int kAct = 2090;
    // In seconds, as the renewal time is; the tests depend only on how far it moves.
    std::int64_t now = 1700000000;
};

TEST_F(CardFlipServerTest, Board_KeptUntilItsRenewalTime_ThenDealtAgain) {
    const auto first = Board();
    ASSERT_EQ(first.items_size(), LotteryServer::kCards);
    EXPECT_EQ(first.activity_id(), kAct);
    // The reply gives the seconds left and not a point in time, so 100 seconds later it reads 100
    // less.
    EXPECT_EQ(first.refresh_time(), LotteryServer::kCardRenewSeconds);
    EXPECT_EQ(first.cur_cost(), LotteryServer::kCardOne);
    EXPECT_EQ(first.totol_cost(), LotteryServer::kCardAll);
    EXPECT_EQ(first.refresh_cost(), LotteryServer::kCardRenewal);
    EXPECT_EQ(States(first), std::vector<int>(12, 0));
    now += 100;
    const auto again = Board();
    EXPECT_EQ(again.refresh_time(), LotteryServer::kCardRenewSeconds - 100);
    EXPECT_EQ(again.items(0).item_data_id(), first.items(0).item_data_id());
    // Together with the 100 seconds before, this is past the renewal time, so asking deals again
    // with the full time ahead.
    now += LotteryServer::kCardRenewSeconds;
    const auto renewed = Board();
    EXPECT_EQ(renewed.refresh_time(), LotteryServer::kCardRenewSeconds);
    EXPECT_NE(renewed.items(0).item_data_id(), first.items(0).item_data_id()) << "twelve more dealt";
}

TEST_F(CardFlipServerTest, Flips_ChargedOnce_TurnedCardsRefused_RenewalDealsAFreshBoard) {
    const auto board = Board();
    const std::int64_t ingots = items.Money(kRole, ItemStore::kIngots);
    // Flip counts cards from 1, while the board's items count from 0, hence the one taken off.
    const int doubled = board.items(LotteryServer::kCardDouble - 1).item_data_id();
    const int before = items.BagCount(kRole, doubled);
    const auto one = Flip(1, LotteryServer::kCardDouble);
    EXPECT_EQ(Award(one).ret_code(), 0);
    EXPECT_EQ(Award(one).mul(), 2);
    // The doubled card pays two of its item, which matches the mul of 2 in the award.
    EXPECT_EQ(items.BagCount(kRole, doubled), before + 2);
    const auto pushed =
        Last<ProtoNetWorkMessage::gs2c_draw_card_info>(one, GameCode::cmd_gs2c_draw_card_info);
    EXPECT_EQ(pushed.items(LotteryServer::kCardDouble - 1).state(), 2) << "the board comes again";
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), ingots - LotteryServer::kCardOne);

    // A card already turned, one below the first, one past the twelfth, and a type that does not
    // exist.
    const struct { int type, index; } refused[] = {{1, LotteryServer::kCardDouble}, {1, 0}, {1, 13}, {5, 1}};
    for (const auto& r : refused) {
        const auto frames = Flip(r.type, r.index);
        EXPECT_EQ(Award(frames).ret_code(), LotteryServer::kCardBadIndex) << r.type << "/" << r.index;
        // A refusal leaves the board as it was, so none is pushed.
        EXPECT_EQ(Count(frames, GameCode::cmd_gs2c_draw_card_info), 0);
    }
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), ingots - LotteryServer::kCardOne)
        << "refusals are free";

    const auto all = Flip(2);
    EXPECT_EQ(Award(all).ret_code(), 0);
    // The seventh card keeps the 2 from its own flip; turning all changes only those still face
    // down.
    EXPECT_EQ(States(Board()), std::vector<int>({1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1}));
    // Turning the rest costs the full price for all, although one card was already paid for.
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots),
              ingots - LotteryServer::kCardOne - LotteryServer::kCardAll);
    EXPECT_EQ(Award(Flip(2)).ret_code(), LotteryServer::kCardBadIndex) << "nothing left face down";

    ProtoNetWorkMessage::c2gs_draw_card_refresh renew;
    renew.set_activity_id(kAct);
    // The renewal's answer brings the new board along, with every card face down again.
    const auto frames = Ask(GameCode::cmd_c2gs_draw_card_refresh, renew);
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_draw_card_refresh>(frames, GameCode::cmd_gs2c_draw_card_refresh)
                  .ret_code(),
              0);
    EXPECT_EQ(
        States(Last<ProtoNetWorkMessage::gs2c_draw_card_info>(frames, GameCode::cmd_gs2c_draw_card_info)),
        std::vector<int>(12, 0));

    // One ingot short of a single flip, which is too little for a renewal as well.
    items.SetMoney(kRole, ItemStore::kIngots, LotteryServer::kCardOne - 1);
    EXPECT_EQ(Award(Flip(1, 1)).ret_code(), LotteryServer::kCardNoGold);
    EXPECT_EQ(States(Board()), std::vector<int>(12, 0)) << "an unpaid flip turns nothing";
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_draw_card_refresh>(
                  Ask(GameCode::cmd_c2gs_draw_card_refresh, renew), GameCode::cmd_gs2c_draw_card_refresh)
                  .ret_code(),
              LotteryServer::kCardNoGold);
}

}  // namespace
