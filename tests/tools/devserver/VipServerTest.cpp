/*
 * Drives a VipServer with serialized requests and checks the return codes, the frames sent back
 * and the record kept for one role. ItemStore holds the role's ingots and bag, PayServer holds its
 * VIP level and the clock that tells one day from the next, and VipServer works from both. A
 * request goes through Ask, which collects the answers in `frames`; Claim, Buy and Take then read
 * the return code out of them with Frame. SetUp writes its own card rows and group price so that
 * the sums in the tests are known.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ItemStore.h"
#include "PayServer.h"
#include "VipServer.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_321xx.pb.h"

namespace {

using DevServer::ItemStore;
using DevServer::VipServer;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 7;
constexpr std::int64_t kNowMs = std::int64_t{1700000000} * 1000;

class VipServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // on tables that did not load.
        ASSERT_TRUE(data.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        TableWriter w;
        // Card 1 costs 300 and card 2 costs 600, both for 30 days.
        for (int id : {1, 2}) {
            Privilege_cardDef row;
            row.m_id = id;
            row.m_price = id * 300;
            row.m_time_int = 30;
            row.SavePublicData(w);
        }
        data.cards->LoadBytes(w.Take());
        ConstDefineDef group;
        group.m_id = VipServer::kGroupPriceRow;
        // The second number is the price the group purchase is charged in the tests: 800 for both
        // cards, against 900 bought one by one.
        group.m_value_list = "1200;800";
        TableWriter c;
        group.SavePublicData(c);
        data.consts->LoadBytes(c.Take());
        items.SetMoney(kRole, ItemStore::kIngots, 1000);
    }
    // Sends one request; the frames answered are kept in `frames`.
    void Ask(GameCode code, const google::protobuf::Message& request, std::int64_t nowMs = kNowMs) {
        // Only the answers to the latest request are kept, so a test must read a frame it needs
        // before it asks again.
        frames.clear();
        // A failed ASSERT leaves Ask but not its caller, which goes on to read whatever frames
        // there are.
        ASSERT_TRUE(server.Handle(kRole, static_cast<int>(code), request.SerializeAsString(), nowMs,
                                  [this](int id, const google::protobuf::Message& m) {
                                      frames.emplace_back(id, m.SerializeAsString());
                                  }));
    }
    // Decodes the last kept frame with this code. With no such frame the result is a default
    // message, whose return code reads 0 like a success.
    template <class M>
    M Frame(GameCode code) const {
        M m;
        for (const auto& [id, body] : frames)
            if (id == static_cast<int>(code))
                m.ParseFromString(body);
        return m;
    }
    // Type 1 claims the one-time gift of a VIP level, type 2 the daily gift.
    int Claim(int type, int level) {
        ProtoNetWorkMessage::c2gs_get_vip_award request;
        request.set_type(type);
        request.set_vip_level(level);
        Ask(GameCode::cmd_c2gs_get_vip_award, request);
        return Frame<ProtoNetWorkMessage::gs2c_get_vip_award>(GameCode::cmd_gs2c_get_vip_award).ret_code();
    }
    // Card 0 asks for the group purchase, which runs every card at once.
    int Buy(int card) {
        ProtoNetWorkMessage::c2gs_buy_card request;
        request.set_card_id(card);
        Ask(GameCode::cmd_c2gs_buy_card, request);
        return Frame<ProtoNetWorkMessage::gs2c_buy_card>(GameCode::cmd_gs2c_buy_card).ret_code();
    }
    // nowMs decides whether the card is still held. Whether its gift was already taken today
    // depends on the clock in `pay` instead.
    int Take(int card, std::int64_t nowMs = kNowMs) {
        ProtoNetWorkMessage::c2gs_card_reward request;
        request.set_card_id(card);
        Ask(GameCode::cmd_c2gs_card_reward, request, nowMs);
        return Frame<ProtoNetWorkMessage::gs2c_card_reward>(GameCode::cmd_gs2c_card_reward).ret_code();
    }
    // A recharge without a channel, credited at once: 30 reaches VIP 3 in the sample table.
    void Recharge(int payId) {
        ProtoNetWorkMessage::c2gs_pay_buy request;
        request.set_id(payId);
        // Must be set before the request, because the tests read the new VIP level right after it.
        pay.SetDirectBuy(true);
        ASSERT_TRUE(pay.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_pay_buy),
                               request.SerializeAsString(), items,
                               [](int, const google::protobuf::Message&) {}));
    }

    // Declaration order matters: `pay` is built from data.levels, and `server` from the three
    // members above it. All of this happens before SetUp fills the tables.
    DevServer::VipData data;
    ItemStore items;
    DevServer::PayServer pay{*data.levels};
    VipServer server{data, items, pay};
    std::vector<std::pair<int, std::string>> frames;
};

TEST_F(VipServerTest, GiftClaims_DecidedByTheRolesOwnRecord) {
    EXPECT_EQ(Claim(1, 1), VipServer::kLevelTooLow) << "nothing recharged";
    EXPECT_EQ(Claim(2, 0), VipServer::kLevelTooLow);
    Recharge(8);
    ASSERT_EQ(pay.AccountOf(kRole).vip, 3);
    // The rows run in order against one record, so a later row depends on an earlier one: {1, 3}
    // succeeds once and is then taken. At VIP 3 a level gift may be claimed for a lower level, but
    // the daily gift only for level 3 itself, which is why {2, 2} is refused.
    struct Case {
        int type, level, ret;
    } cases[] = {
        {1, 4, VipServer::kLevelTooLow},  {1, 0, VipServer::kLevelTooLow},
        {1, 16, VipServer::kLevelTooLow}, {1, 3, 0},
        {1, 3, VipServer::kTaken},        {1, 1, 0},
        {2, 2, VipServer::kLevelTooLow},  {2, 3, 0},
        {2, 3, VipServer::kTaken},        {7, 3, VipServer::kBadType},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Claim(c.type, c.level), c.ret) << c.type << " " << c.level;
    // Level n is bit n-1: levels 3 and 1 give 0b100 | 0b001. Claiming level 2 next adds 0b010,
    // which makes the 0b111 expected below.
    EXPECT_EQ(server.Of(kRole).levelGifts, 0b101);
    Claim(1, 2);
    const auto variants =
        Frame<ProtoNetWorkMessage::gs2c_variant_data_set>(GameCode::cmd_gs2c_variant_data_set);
    ASSERT_EQ(variants.variant_list_size(), 2);
    EXPECT_EQ(variants.variant_list(0).index(), VipServer::kAwardVariant);
    EXPECT_EQ(variants.variant_list(0).value(), 0b111);
    EXPECT_EQ(variants.variant_list(1).value(), 0) << "today's daily gift is taken";
    // The page reads the states again on the reply, so they come before it.
    std::vector<int> order;
    // Other frames of the claim are left out, so only the order of these two is pinned.
    for (const auto& [id, body] : frames)
        if (id == static_cast<int>(GameCode::cmd_gs2c_variant_data_set) ||
            id == static_cast<int>(GameCode::cmd_gs2c_get_vip_award))
            order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{static_cast<int>(GameCode::cmd_gs2c_variant_data_set),
                                       static_cast<int>(GameCode::cmd_gs2c_get_vip_award)}));
}

// The client asks for one free cell before a gift's claim; a gift the bag still cannot take is
// refused whole, nothing charged, and the player is told why (背包已满).
TEST_F(VipServerTest, GiftClaim_TheBagCannotTakeIt_RefusedInWords) {
    Recharge(8);
    const auto none = [](int, const google::protobuf::Message&) {};
    // Adds one item at a time until the bag refuses. The limit of 1000 ends the loop even if the
    // bag never does.
    for (int i = 0; i < 1000 && items.Gain(kRole, 10010050, 1, none); ++i) {
    }
    // Read after the bag is filled, so the comparison below covers the claim alone.
    const std::int64_t ingots = items.Money(kRole, ItemStore::kIngots);
    EXPECT_EQ(Claim(1, 1), VipServer::kGiftBagFull);
    const auto tip = Frame<ProtoNetWorkMessage::gs2c_chat_system>(GameCode::cmd_gs2c_chat_system);
    ASSERT_EQ(tip.args_size(), 1);
    EXPECT_EQ(tip.args(0).language_id(), 70094);
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), ingots);
    // The bit of level 1 stays clear: a refused gift is not marked as taken.
    EXPECT_EQ(server.Of(kRole).levelGifts, 0);
}

TEST_F(VipServerTest, Cards_PriceCheckedAndChargedOnce_TakeOncePerHolding) {
    EXPECT_EQ(Buy(9), VipServer::kNoCard);
    EXPECT_EQ(Take(1), VipServer::kNotHeld);
    EXPECT_EQ(Buy(2), 0);
    // 1000 less the 600 of card 2. The two refused purchases below must leave this sum as it is.
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), 400);
    const auto info = Frame<ProtoNetWorkMessage::gs2c_card_info>(GameCode::cmd_gs2c_card_info);
    ASSERT_EQ(info.infos_size(), 1);
    EXPECT_EQ(info.infos(0).card_id(), 2);
    // The end time is in seconds while requests carry milliseconds: now plus 30 days of 86400
    // seconds.
    EXPECT_EQ(info.infos(0).valid_time(), kNowMs / 1000 + 30 * 86400);
    EXPECT_EQ(Buy(0), VipServer::kShortOfGold) << "the group price is 800";
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), 400);
    EXPECT_EQ(Buy(2), VipServer::kShortOfGold);
    EXPECT_EQ(Take(2), 0);
    EXPECT_EQ(Take(2), VipServer::kTakenToday);
    // 31 days on is one day past the 30 bought, so the card counts as not held, rather than as
    // taken today.
    EXPECT_EQ(Take(2, kNowMs + 31 * std::int64_t{86400000}), VipServer::kNotHeld) << "expired";
}

// The daily VIP gift and a card's gift are taken once a day of the server clock: the next day
// both may be taken again, and midnight tells the role so (daily variant 1, the card untaken). A
// record read back keeps the day they were taken.
TEST_F(VipServerTest, DailyGifts_TakenOnceADay_OpenAgainAtMidnight) {
    // One minute into day 20000, so adding 86400 lands in the next day. The clock captures the
    // variable by reference and follows that change without being set again.
    std::int64_t seconds = 20'000 * std::int64_t{86400} + 60;
    pay.SetClock([&seconds] { return seconds; });
    Recharge(8);
    ASSERT_EQ(Buy(1), 0);
    ASSERT_EQ(Claim(2, 3), 0);
    ASSERT_EQ(Take(1), 0);
    EXPECT_EQ(Claim(2, 3), VipServer::kTaken);
    EXPECT_EQ(Take(1), VipServer::kTakenToday);
    // Saved after both takes and before the day changes, so it holds takes of the first day.
    const std::optional<std::string> record = server.SaveRecord(kRole);
    ASSERT_TRUE(record.has_value());
    // A second server on the same stores; what it knows of the role's cards and gifts comes from
    // the record alone.
    VipServer reread{data, items, pay};
    ASSERT_TRUE(reread.LoadRecord(kRole, *record));

    // Only the clock in `pay` moves. The requests keep kNowMs, so the card stays valid throughout.
    seconds += 86400;
    frames.clear();
    server.NewDay(kRole, kNowMs, [this](int id, const google::protobuf::Message& m) {
        frames.emplace_back(id, m.SerializeAsString());
    });
    const auto variants =
        Frame<ProtoNetWorkMessage::gs2c_variant_data_set>(GameCode::cmd_gs2c_variant_data_set);
    ASSERT_EQ(variants.variant_list_size(), 2);
    EXPECT_EQ(variants.variant_list(1).index(), VipServer::kDailyVariant);
    EXPECT_EQ(variants.variant_list(1).value(), 1) << "today's daily gift is open";
    const auto cards = Frame<ProtoNetWorkMessage::gs2c_card_info>(GameCode::cmd_gs2c_card_info);
    ASSERT_EQ(cards.infos_size(), 1);
    EXPECT_EQ(cards.infos(0).state(), 0) << "the card's gift is untaken today";
    EXPECT_EQ(Claim(2, 3), 0);
    EXPECT_EQ(Take(1), 0);
    // The second day's takes are recorded anew, so a repeat is refused again.
    EXPECT_EQ(Claim(2, 3), VipServer::kTaken);
    EXPECT_EQ(Take(1), VipServer::kTakenToday);

    // Yesterday's takes read back are yesterday's.
    ProtoNetWorkMessage::c2gs_card_reward take;
    take.set_card_id(1);
    frames.clear();
    // This server never got NewDay. The take succeeds because the day in its record is no longer
    // today.
    ASSERT_TRUE(reread.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_card_reward),
                              take.SerializeAsString(), kNowMs,
                              [this](int id, const google::protobuf::Message& m) {
                                  frames.emplace_back(id, m.SerializeAsString());
                              }));
    EXPECT_EQ(Frame<ProtoNetWorkMessage::gs2c_card_reward>(GameCode::cmd_gs2c_card_reward).ret_code(), 0);
}

TEST_F(VipServerTest, GroupPurchase_RunsEveryCard_RenewalExtends) {
    // The 1000 from SetUp would cover the group but leave 200, too little for the renewal at 300.
    items.SetMoney(kRole, ItemStore::kIngots, 2000);
    EXPECT_EQ(Buy(0), 0);
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), 1200);
    EXPECT_EQ(server.Of(kRole).cards.size(), 2u);
    EXPECT_EQ(Buy(1), 0);
    // The renewal starts from the end of the first period, not from now: 30 + 30 days.
    EXPECT_EQ(server.Of(kRole).cards.at(1).endTime, kNowMs / 1000 + 60 * 86400);
}

}  // namespace
