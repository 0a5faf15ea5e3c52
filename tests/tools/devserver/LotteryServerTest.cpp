#include <gtest/gtest.h>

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

struct Sent {
    int id;
    std::string body;
};

// The special dragon lottery's answers: the first one-draws free, later ones charged, prizes into
// package 9 with their pushes; take-outs move the listed slots to the bag.
class LotteryServerTest : public ::testing::Test {
protected:
    std::vector<Sent> Ask(GameCode id, const google::protobuf::Message& request) {
        std::vector<Sent> out;
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(id), request.SerializeAsString(), items,
                                  [&out](int frame, const google::protobuf::Message& m) {
                                      out.push_back({frame, m.SerializeAsString()});
                                  }));
        return out;
    }
    template <class Reply>
    static Reply Last(const std::vector<Sent>& frames, GameCode id) {
        Reply r;
        for (const Sent& f : frames)
            if (f.id == static_cast<int>(id))
                r.ParseFromString(f.body);
        return r;
    }
    static int Count(const std::vector<Sent>& frames, GameCode id) {
        int n = 0;
        for (const Sent& f : frames)
            n += f.id == static_cast<int>(id);
        return n;
    }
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
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), ingots - LotteryServer::kSpecialPrices[1]);
    EXPECT_EQ(items.Of(kRole).lotteryHouse.size(), 13u);
    // Twenty more cost 880 of the 550 left.
    EXPECT_EQ(
        Last<ProtoNetWorkMessage::gs2c_special_dragon>(Draw(3), GameCode::cmd_gs2c_special_dragon).ret_code(),
        LotteryServer::kNoGold);
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_special_dragon>(Draw(1, 4), GameCode::cmd_gs2c_special_dragon)
                  .ret_code(),
              LotteryServer::kBadKind);
    EXPECT_EQ(items.Of(kRole).lotteryHouse.size(), 13u);
}

TEST_F(LotteryServerTest, TakeOut_MovesTheListedSlots_SkipsUnknownOnes) {
    Draw(1);
    Draw(1);
    ProtoNetWorkMessage::c2gs_special_dragon_out out;
    for (int slot : {1, 40, 0})
        out.add_indexes(slot);
    const auto frames = Ask(GameCode::cmd_c2gs_special_dragon_out, out);
    const auto reply =
        Last<ProtoNetWorkMessage::gs2c_special_dragon_out>(frames, GameCode::cmd_gs2c_special_dragon_out);
    EXPECT_EQ(reply.ret_code(), 0);
    EXPECT_EQ(std::vector<int>(reply.indexes().begin(), reply.indexes().end()), (std::vector<int>{1, 0}));
    EXPECT_TRUE(items.Of(kRole).lotteryHouse.empty());
    EXPECT_EQ(Count(frames, GameCode::cmd_gs2c_bag_delete_items), 1);
}

TEST_F(LotteryServerTest, LuckyBag_FirstPhaseNamesThePrize_SecondConfirmsOnlyAPendingDraw) {
    const ProtoNetWorkMessage::c2gs_luck confirm;
    EXPECT_EQ(
        Last<ProtoNetWorkMessage::gs2c_luck>(Ask(GameCode::cmd_c2gs_luck, confirm), GameCode::cmd_gs2c_luck)
            .ret_code(),
        LotteryServer::kLuckNothingPending);
    const std::int64_t ingots = items.Money(kRole, ItemStore::kIngots);
    ProtoNetWorkMessage::c2gs_pre_luck ask;
    ask.set_activity_id(2140);
    for (int prize : {1, 2}) {
        const auto first = Last<ProtoNetWorkMessage::gs2c_pre_luck>(Ask(GameCode::cmd_c2gs_pre_luck, ask),
                                                                    GameCode::cmd_gs2c_pre_luck);
        EXPECT_EQ(first.ret_code(), 0);
        EXPECT_EQ(first.prize_id(), prize);
        const auto frames = Ask(GameCode::cmd_c2gs_luck, confirm);
        EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_luck>(frames, GameCode::cmd_gs2c_luck).ret_code(), 0);
    }
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), ingots - LotteryServer::kLuckPrice)
        << "the first was free";
    EXPECT_EQ(items.BagCount(kRole, LotteryServer::kLuckPrize), ItemStore::kStartPotionCount + 2);
}

}  // namespace
