/*
 * Drives the auction server with the same request messages a client sends and checks both the
 * frames it answers and what the item store holds afterwards. Ask collects the frames of one
 * request and One picks out the single frame of a given id. Listings, bags and purses live in the
 * fixture's server and store, so within a test each step builds on the one before. A sale is the
 * case to watch: it pays the seller at once, but its notice waits for the seller's next auction
 * request.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AuctionServer.h"
#include "ItemStore.h"
#include "config/TableWriter.h"
#include "config/tables/PaymentShops.h"
#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_26xxx.pb.h"
#include "protocol/block_324xx.pb.h"

namespace {

using DevServer::AuctionServer;
using DevServer::ItemStore;
using ProtoNetWorkMessage::GameCode;
namespace P = ProtoNetWorkMessage;

constexpr std::int64_t kSeller = 7, kBuyer = 8;
// One item of each of two categories, so a search by category has something to leave out.
constexpr int kSword = 10010001, kPotion = ItemStore::kStartPotion;

class AuctionServerTest : public ::testing::Test {
protected:
    // Each row gives an item its category, custody coin and advised price in two currencies. The
    // potion's 2, 5 and 500 are the numbers behind the custody fee, the lowest price and the
    // search results below. Both roles get bound coins because custody is paid from them.
    void SetUp() override {
        TableWriter w;
        for (auto [id, type, keep, gold, coin] :
             {std::tuple{kSword, 1, 0, 30, 3000}, std::tuple{kPotion, 5, 2, 5, 500}}) {
            AuctionDef row;
            row.m_id = id;
            row.m_type = type;
            row.m_keep_coin = keep;
            row.m_advice_price = gold;
            row.m_advice_coin_price = coin;
            row.SavePublicData(w);
        }
        data.auctions->LoadBytes(w.Take());
        for (const std::int64_t role : {kSeller, kBuyer})
            items.SetMoney(role, ItemStore::kBindCoins, kBoundCoins);
    }
    static constexpr std::int64_t kBoundCoins = 1000;
    // Every frame answered, by id, parsed later by the test.
    std::multimap<int, std::string> Ask(std::int64_t role, GameCode request,
                                        const google::protobuf::Message& ask) {
        // Frames are kept as bytes, so they outlast the callback's message, and in a multimap, so
        // a frame sent twice is seen as two. Handle must also answer true, meaning it took the
        // request.
        std::multimap<int, std::string> frames;
        EXPECT_TRUE(server.Handle(
            role, static_cast<int>(request), ask.SerializeAsString(),
            [&](int id, const google::protobuf::Message& m) { frames.emplace(id, m.SerializeAsString()); }));
        return frames;
    }
    // Expects exactly one frame of the id; frames of other ids may be there too. When none came
    // the test is marked failed and a default message goes back, since gtest's ASSERT macros can't
    // be used in a function that returns a value.
    template <class M>
    static M One(const std::multimap<int, std::string>& frames, GameCode id) {
        M m;
        EXPECT_EQ(frames.count(static_cast<int>(id)), 1u);
        const auto it = frames.find(static_cast<int>(id));
        if (it != frames.end())
            m.ParseFromString(it->second);
        return m;
    }
    // A listing names the item's own id in the bag, not its kind, so the tests look it up first. 0
    // means the role holds no potion.
    std::int64_t PotionUid(std::int64_t role) {
        for (const auto& [slot, item] : items.Of(role).bag)
            if (item.item_id() == kPotion)
                return item.id();
        return 0;
    }
    // The price is for one piece: 5 at 40 make a listing of 200. The default cost type 2 is paid
    // in ingots.
    P::c2gs_auction_up UpAsk(std::int64_t uid, int num, int price, int costType = 2, int time = 1) {
        P::c2gs_auction_up ask;
        ask.set_item_id(uid);
        ask.set_num(num);
        ask.set_price(price);
        ask.set_cost_type(costType);
        ask.set_time_type(time);
        return ask;
    }
    // Asks the server rather than counting Listings, so it sees what a client would. Being an
    // auction request, it also brings any waiting sale notice; calling it between a sale and the
    // check of that notice would use the notice up.
    int Listed(std::int64_t role) {
        P::gs2c_auction_open open =
            One<P::gs2c_auction_open>(Ask(role, GameCode::cmd_c2gs_auction_open, P::c2gs_auction_open()),
                                      GameCode::cmd_gs2c_auction_open);
        return open.role_auctions_size();
    }

    ItemStore items;
    DevServer::AuctionData data;
    // Declared after the data and the store because it is built from them. SetUp fills the table
    // later still, so the stock has to be read from it after construction.
    AuctionServer server{data, items};
};

// The market's stock is on sale from the start, and search filters by category and sorts by price.
TEST_F(AuctionServerTest, OpenAndSearch) {
    const auto open =
        One<P::gs2c_auction_open>(Ask(kBuyer, GameCode::cmd_c2gs_auction_open, P::c2gs_auction_open()),
                                  GameCode::cmd_gs2c_auction_open);
    // Two items, each on sale in both currencies, make the four listings.
    EXPECT_EQ(open.auctions_size(), 4);
    EXPECT_EQ(open.role_auctions_size(), 0);
    EXPECT_EQ(open.num(), 4);
    P::c2gs_auction_search search;
    search.set_type(5);
    search.set_sort_type(2);
    const auto found = One<P::gs2c_auction_search>(Ask(kBuyer, GameCode::cmd_c2gs_auction_search, search),
                                                   GameCode::cmd_gs2c_auction_search);
    ASSERT_EQ(found.auctions_size(), 2);
    // Sort type 2 puts the dearest first, comparing bare numbers across currencies: 500 before 5.
    // The total of 2500 at 500 apiece means a lot of five.
    EXPECT_EQ(found.auctions(0).price(), 500);
    EXPECT_EQ(found.auctions(1).price(), 5);
    EXPECT_EQ(found.auctions(0).total_price(), 2500);
}

// A listing is checked against the bag cell the store holds and the server's own rules.
TEST_F(AuctionServerTest, RefusedListings) {
    const std::int64_t uid = PotionUid(kSeller);
    ASSERT_NE(uid, 0);
    struct Case {
        P::c2gs_auction_up ask;
        int ret;
    };
    // Each case breaks one rule: an unknown item, none or too many pieces, a price of 0, a cost
    // type or time type of 4, and totals over the quota, once through the count (2 x kQuota) and
    // once through the price alone. They share one stack, which works because a refusal takes
    // nothing.
    const Case cases[] = {
        {UpAsk(uid + 999, 1, 10), AuctionServer::kNoItem},
        {UpAsk(uid, 0, 10), AuctionServer::kNoItem},
        {UpAsk(uid, ItemStore::kStartPotionCount + 1, 10), AuctionServer::kNoItem},
        {UpAsk(uid, 1, 0), AuctionServer::kBadTerms},
        {UpAsk(uid, 1, 10, 4), AuctionServer::kBadTerms},
        {UpAsk(uid, 1, 10, 2, 4), AuctionServer::kBadTerms},
        {UpAsk(uid, 2, AuctionServer::kQuota), AuctionServer::kOverQuota},
        {UpAsk(uid, 1, 1000000), AuctionServer::kOverQuota},
    };
    for (const Case& c : cases) {
        const auto reply = One<P::gs2c_auction_up>(Ask(kSeller, GameCode::cmd_c2gs_auction_up, c.ask),
                                                   GameCode::cmd_gs2c_auction_up);
        EXPECT_EQ(reply.ret(), c.ret) << c.ask.ShortDebugString();
    }
    EXPECT_EQ(items.BagCount(kSeller, kPotion), ItemStore::kStartPotionCount);
    EXPECT_EQ(Listed(kSeller), 0);
}

// Listing part of a stack takes those pieces and the fees (commission in the listing's currency,
// custody in coin); a sale is charged at the listing's price, whatever the request says, and
// pays the seller, who hears of it at the next auction request.
TEST_F(AuctionServerTest, ListBuyAndTakeDown) {
    const std::int64_t uid = PotionUid(kSeller);
    auto frames = Ask(kSeller, GameCode::cmd_c2gs_auction_up, UpAsk(uid, 5, 40, 2, 2));
    EXPECT_EQ(One<P::gs2c_auction_up>(frames, GameCode::cmd_gs2c_auction_up).ret(), 0);
    EXPECT_EQ(One<P::gs2c_bt_auction_info>(frames, GameCode::cmd_gs2c_bt_auction_info).treasure(), 200);
    EXPECT_EQ(One<P::gs2c_item_change>(frames, GameCode::cmd_gs2c_item_change).changes(0).value(),
              ItemStore::kStartPotionCount - 5);
    EXPECT_EQ(items.BagCount(kSeller, kPotion), ItemStore::kStartPotionCount - 5);
    EXPECT_EQ(items.Money(kSeller, ItemStore::kIngots), ItemStore::kStartIngots - 6);  // 3% of 200
    EXPECT_EQ(items.Money(kSeller, ItemStore::kBindCoins), kBoundCoins - 15);          // 2 x 5 x 1.5
    ASSERT_EQ(Listed(kSeller), 1);
    std::int64_t id = 0;
    // The market's own stock is in the same map, so the id is found by seller; the check above
    // made sure there is just one.
    for (const auto& [lid, l] : server.Listings())
        if (l.seller == kSeller)
            id = lid;

    P::c2gs_auction_buy buy;
    buy.set_id(id);
    buy.set_num(2);
    // A refused purchase says why and is answered with nothing bought.
    const auto buyRefused = [&](std::int64_t role) {
        const auto answer = Ask(role, GameCode::cmd_c2gs_auction_buy, buy);
        return answer.size() == 2 && answer.count(static_cast<int>(GameCode::cmd_gs2c_chat_system)) == 1 &&
               One<P::gs2c_auction_buy>(answer, GameCode::cmd_gs2c_auction_buy).num() == 0;
    };
    buy.set_price(1);  // not the listing's price: refused
    EXPECT_TRUE(buyRefused(kBuyer));
    buy.set_price(40);
    buy.set_num(6);  // more than is listed
    EXPECT_TRUE(buyRefused(kBuyer));
    // Back to valid terms, so the seller's own purchase can be refused only for who is asking, and
    // the buyer's same request then goes through.
    buy.set_num(2);
    EXPECT_TRUE(buyRefused(kSeller)) << "nobody buys their own";
    frames = Ask(kBuyer, GameCode::cmd_c2gs_auction_buy, buy);
    const auto bought = One<P::gs2c_auction_buy>(frames, GameCode::cmd_gs2c_auction_buy);
    EXPECT_EQ(bought.type(), 1);
    EXPECT_EQ(bought.num(), 2);
    EXPECT_EQ(frames.count(static_cast<int>(GameCode::cmd_gs2c_money_changed)), 1u);
    EXPECT_EQ(items.Money(kBuyer, ItemStore::kIngots), ItemStore::kStartIngots - 80);
    EXPECT_EQ(items.BagCount(kBuyer, kPotion), ItemStore::kStartPotionCount + 2);
    // The seller gets the full 2 x 40 = 80. The commission of 6 was taken at listing and nothing
    // more is held back at the sale.
    EXPECT_EQ(items.Money(kSeller, ItemStore::kIngots), ItemStore::kStartIngots - 6 + 80);

    // The seller's next auction request brings the sale notice first.
    frames = Ask(kSeller, GameCode::cmd_c2gs_auction_open, P::c2gs_auction_open());
    const auto sold = One<P::gs2c_auction_buy>(frames, GameCode::cmd_gs2c_auction_buy);
    // Type 2 tells the seller of a sale, where type 1 told the buyer of a purchase; both carry the
    // count sold.
    EXPECT_EQ(sold.type(), 2);
    EXPECT_EQ(sold.id(), id);
    EXPECT_EQ(sold.num(), 2);
    EXPECT_EQ(
        One<P::gs2c_auction_open>(frames, GameCode::cmd_gs2c_auction_open).role_auctions(0).item().count(),
        3);

    P::c2gs_auction_low_price low;
    low.set_item_data_id(kPotion);
    low.set_cost_type(2);
    // The market's potions at 5 ingots undercut the seller's at 40. Its potions at 500 are in the
    // other currency and don't count for cost type 2.
    EXPECT_EQ(One<P::gs2c_auction_low_price>(Ask(kBuyer, GameCode::cmd_c2gs_auction_low_price, low),
                                             GameCode::cmd_gs2c_auction_low_price)
                  .price(),
              5);

    // Only the seller takes it down; the three pieces come back.
    P::c2gs_auction_down down;
    down.set_id(id);
    // A refusal is answered for no listing, its reason a floating line before it: "该物品已不存在".
    const auto refused = [&](std::int64_t role) {
        const auto answer = Ask(role, GameCode::cmd_c2gs_auction_down, down);
        const auto line = One<P::gs2c_chat_system>(answer, GameCode::cmd_gs2c_chat_system);
        return One<P::gs2c_auction_down>(answer, GameCode::cmd_gs2c_auction_down).id() == 0 &&
               line.display_type() == 1 && line.args_size() == 1 && line.args(0).language_id() == 760033;
    };
    EXPECT_TRUE(refused(kBuyer));
    frames = Ask(kSeller, GameCode::cmd_c2gs_auction_down, down);
    EXPECT_EQ(One<P::gs2c_auction_down>(frames, GameCode::cmd_gs2c_auction_down).id(), id);
    // Five were listed, two sold and three returned, which leaves the bag two short of its start.
    // The fees aren't part of this check.
    EXPECT_EQ(items.BagCount(kSeller, kPotion), ItemStore::kStartPotionCount - 2);
    EXPECT_EQ(Listed(kSeller), 0);
    EXPECT_TRUE(refused(kSeller)) << "a second tap on 下架";
    // The refused second request must not hand the three pieces back again.
    EXPECT_EQ(items.BagCount(kSeller, kPotion), ItemStore::kStartPotionCount - 2);
    EXPECT_EQ(One<P::gs2c_bt_auction_config>(
                  Ask(kSeller, GameCode::cmd_c2gs_bt_auction_config, P::c2gs_bt_auction_config()),
                  GameCode::cmd_gs2c_bt_auction_config)
                  .treasure(),
              AuctionServer::kQuota);
}

TEST(AuctionFeeTest, MinimumUpToTheLimitThenThreePercentRoundedUp) {
    // 3% of 21 is 0.63 and of 34 is 1.02, so they round up to 1 and 2; 100 gives exactly 3, and
    // 101 gives 3.03 and so 4.
    for (auto [total, fee] : {std::pair{1, 1}, {20, 1}, {21, 1}, {100, 3}, {101, 4}, {34, 2}})
        EXPECT_EQ(AuctionServer::Fee(total), fee) << total;
}

}  // namespace
