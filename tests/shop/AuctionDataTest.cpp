/*
 * Delivers hand-built server replies to the auction processers and checks the lists and counters
 * they leave in UAuctionData, the UI events they raise and the requests that go out. A case fills
 * a reply, runs it with DeliverCopy, then reads the singleton, an EventCounter or the captured
 * frames. As that data is shared, cases that need own listings load them through an open reply
 * before acting. The counters are built just ahead of the deliveries they measure, and no case
 * opens a window.
 */
#include <gtest/gtest.h>

#include "AuctionFrames.h"
#include "protocol/block_324xx.pb.h"
#include "shop/AuctionProcessers.h"
#include "shop/UAuctionData.h"

namespace {

using namespace NetWorkMessage;
namespace P = ProtoNetWorkMessage;
constexpr int kOpen = static_cast<int>(P::GameCode::cmd_c2gs_auction_open);
constexpr int kBuy = static_cast<int>(P::GameCode::cmd_c2gs_auction_buy);
constexpr int kDown = static_cast<int>(P::GameCode::cmd_c2gs_auction_down);

class AuctionDataTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        // The capture starts after the base set-up and TearDown drops it before the base
        // tear-down. The optional lets it live for a shorter time than the fixture object.
        sent.emplace();
        ASSERT_TRUE(sent->connected());
    }
    void TearDown() override {
        sent.reset();
        HelpersTest::TearDown();
    }
    UAuctionData& data() { return UAuctionData::instance(); }
    // Goes through the open reply instead of writing the list, so the records are converted by the
    // real processer. The reply has no browse listings, so the browse list is emptied too, and the
    // page returns to 1.
    void Own(std::initializer_list<P::auction_info> listings) {
        P::gs2c_auction_open open;
        for (const auto& l : listings)
            *open.add_role_auctions() = l;
        DeliverCopy<Processergs2c_auction_open>(open);
    }
    // Keeps list order and repeated ids, so a case can tell whether one or both listings of the
    // same id were removed.
    std::vector<std::int64_t> OwnIds() {
        std::vector<std::int64_t> ids;
        for (const auto& a : data().RoleAuctionInfoList)
            ids.push_back(a.ID());
        return ids;
    }
    std::optional<SentFrames> sent;
};

TEST_F(AuctionDataTest, OpenReplyFillsBothListsAndAnnouncesTheBrowseList) {
    // Starts away from 1, so the page expected below can only come from the reply resetting it.
    data().m_page = 4;
    EventCounter events({UIEventEnum::Auction_BrowseGoodShow});
    P::gs2c_auction_open open;
    *open.add_auctions() = Listing(1, 30, 2);
    *open.add_auctions() = Listing(2, 10);
    *open.add_role_auctions() = Listing(3, 5, 4, 1002, 3);
    // Differs from the two listings sent, which proves that Num is taken from the reply and not
    // from the list's size.
    open.set_num(17);
    DeliverCopy<Processergs2c_auction_open>(open);
    ASSERT_EQ(data().AuctionInfoList.size(), 2u);
    const Auction_Info& first = data().AuctionInfoList[0];
    EXPECT_EQ(first.ID(), 1);
    EXPECT_EQ(first.Price(), 30);
    EXPECT_EQ(first.TotalPrice(), 60);
    EXPECT_EQ(first.Expire(), 7200);
    EXPECT_EQ(first.OwnerName(), "seller");
    ASSERT_TRUE(first.AuctionItem());
    EXPECT_EQ(first.AuctionItem()->number(), 2);
    ASSERT_EQ(data().RoleAuctionInfoList.size(), 1u);
    // The 3 passed to Listing differs from its default of 2, so a cost type that was not carried
    // over would show.
    EXPECT_EQ(data().RoleAuctionInfoList[0].CostType(), 3);
    EXPECT_EQ(data().Num, 17);
    EXPECT_EQ(data().m_page, 1);
    EXPECT_EQ(events[UIEventEnum::Auction_BrowseGoodShow], 1);

    // An empty reply empties both lists and still announces.
    DeliverCopy<Processergs2c_auction_open>(P::gs2c_auction_open());
    EXPECT_TRUE(data().AuctionInfoList.empty());
    EXPECT_TRUE(data().RoleAuctionInfoList.empty());
    EXPECT_EQ(data().Num, 0);
    EXPECT_EQ(events[UIEventEnum::Auction_BrowseGoodShow], 2);
}

TEST_F(AuctionDataTest, SearchAndFlipRepliesReplaceTheBrowseList) {
    EventCounter events({UIEventEnum::Auction_BrowseGoodShow});
    P::gs2c_auction_search search;
    *search.add_auctions() = Listing(5, 9);
    // Listing always fills in an item, so it has to be cleared to get a record without one.
    P::auction_info noItem = Listing(6, 9);
    noItem.clear_item();
    *search.add_auctions() = noItem;
    search.set_num(40);
    DeliverCopy<Processergs2c_auction_search>(search);
    // The listing without an item is left out.
    ASSERT_EQ(data().AuctionInfoList.size(), 1u);
    EXPECT_EQ(data().Num, 40);
    EXPECT_TRUE(data().bSeekState);
    EXPECT_EQ(events[UIEventEnum::Auction_BrowseGoodShow], 1);

    P::gs2c_auction_flip flip;
    flip.set_page(3);
    *flip.add_auctions() = Listing(7, 1);
    *flip.add_auctions() = Listing(8, 2);
    DeliverCopy<Processergs2c_auction_flip>(flip);
    EXPECT_EQ(data().AuctionInfoList.size(), 2u);
    EXPECT_EQ(data().m_page, 3);
    // The flip reply sets no total, and the 40 from the search must survive it.
    EXPECT_EQ(data().Num, 40);
    // The search raised the event once and the flip raises it twice, so 1 + 2 = 3.
    EXPECT_EQ(events[UIEventEnum::Auction_BrowseGoodShow], 3);
}

// A sale notice takes the pieces sold from the first own listing of the id, and removes it when
// nothing is left; the role's own purchase (type 1) searches again instead.
TEST_F(AuctionDataTest, BuyReplies) {
    struct Case {
        int type;
        int num;
        std::vector<std::int64_t> ids;
        int left;  // pieces of the first listing afterwards
        // How often the shelf refresh and the new search are expected to be raised by this one
        // reply.
        int shelf, search;
    };
    const Case cases[] = {
        {2, 3, {7, 7, 8}, 2, 1, 0},  // 5 - 3 leaves 2 on the first of the two 7s
        {2, 5, {7, 8}, 5, 1, 0},     // all five sold: the first 7 goes, the second stays first
        {2, 9, {7, 8}, 5, 1, 0},     // more than is left also removes it
        {1, 5, {7, 7, 8}, 5, 0, 1},  // own purchase: nothing changes, a search follows
        {0, 1, {7, 7, 8}, 4, 1, 0},  // any other type is a sale too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 100 + c.num);
        // Each row starts from a fresh list with 5 pieces per listing, so no row depends on the
        // one before. The repeated id 7 shows that only the first match is touched.
        Own({Listing(7, 10, 5), Listing(7, 10, 5), Listing(8, 10, 5)});
        EventCounter events({UIEventEnum::Auction_ShelfGoodShow, UIEventEnum::Auction_Shousuo});
        P::gs2c_auction_buy buy;
        buy.set_type(c.type);
        buy.set_id(7);
        buy.set_num(c.num);
        DeliverCopy<Processergs2c_auction_buy>(buy);
        EXPECT_EQ(OwnIds(), c.ids);
        EXPECT_EQ(data().RoleAuctionInfoList[0].AuctionItem()->number(), c.left);
        EXPECT_EQ(events[UIEventEnum::Auction_ShelfGoodShow], c.shelf);
        EXPECT_EQ(events[UIEventEnum::Auction_Shousuo], c.search);
    }
}

TEST_F(AuctionDataTest, DownReplyRemovesOnlyTheFirstOfTheIdAndAlwaysRefreshesTheShelf) {
    // Two listings share id 4 and differ in price, so the 11 left at the front proves that the one
    // priced 10 was removed.
    Own({Listing(4, 10), Listing(4, 11), Listing(5, 12)});
    EventCounter events({UIEventEnum::Auction_ShelfGoodShow});
    P::gs2c_auction_down down;
    down.set_id(4);
    DeliverCopy<Processergs2c_auction_down>(down);
    ASSERT_EQ(OwnIds(), (std::vector<std::int64_t>{4, 5}));
    EXPECT_EQ(data().RoleAuctionInfoList[0].Price(), 11);
    // No listing has id 99: the list keeps its two entries, yet the shelf event is still raised,
    // making two.
    down.set_id(99);
    DeliverCopy<Processergs2c_auction_down>(down);
    EXPECT_EQ(OwnIds().size(), 2u);
    EXPECT_EQ(events[UIEventEnum::Auction_ShelfGoodShow], 2);
}

// Only an accepted listing clears the form, counts into the quota and reopens the house.
TEST_F(AuctionDataTest, ListingReplyActsOnSuccessOnly) {
    struct Case {
        int ret;
        int raised;
        int opens;
    };
    for (const Case c : {Case{0, 1, 1}, Case{1, 0, 0}, Case{-3, 0, 0}}) {
        SCOPED_TRACE(c.ret);
        // Drops the frames of earlier rows; otherwise the open request sent for ret 0 would also
        // be counted for ret 1 and -3.
        sent->Clear();
        EventCounter events({UIEventEnum::Auction_ShangJiaBack, UIEventEnum::Auction_ConsignmentRecaver});
        P::gs2c_auction_up up;
        up.set_ret(c.ret);
        DeliverCopy<Processergs2c_auction_up>(up);
        EXPECT_EQ(events[UIEventEnum::Auction_ShangJiaBack], c.raised);
        EXPECT_EQ(events[UIEventEnum::Auction_ConsignmentRecaver], c.raised);
        EXPECT_EQ(SentOf<P::c2gs_auction_open>(*sent, kOpen).size(), static_cast<std::size_t>(c.opens));
    }
}

TEST_F(AuctionDataTest, QuotaAndLowPriceReplies) {
    EventCounter events({UIEventEnum::Auction_GoldenChange});
    std::vector<int> prices;
    // The handler writes to the local vector by reference, so it must be removed before the test
    // returns. The removal uses the same value type, event and owner as this registration.
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::Auction_LowPrice, this, nullptr,
                                            [&prices](std::int32_t p) { prices.push_back(p); });
    P::gs2c_bt_auction_config config;
    config.set_treasure(5000);
    DeliverCopy<Processergs2c_bt_auction_config>(config);
    P::gs2c_bt_auction_info info;
    info.set_treasure(1200);
    DeliverCopy<Processergs2c_bt_auction_info>(info);
    EXPECT_EQ(data().m_upGold, 5000);
    EXPECT_EQ(data().m_curGold, 1200);
    EXPECT_EQ(events[UIEventEnum::Auction_GoldenChange], 2);
    P::gs2c_auction_low_price low;
    low.set_price(42);
    DeliverCopy<Processergs2c_auction_low_price>(low);
    EXPECT_EQ(prices, std::vector<int>{42});
    UIEM::instance().RemoveEvent<std::int32_t>(UIEventEnum::Auction_LowPrice, this, nullptr);
    // The local count saturates instead of wrapping.
    data().AddCurGold(std::int64_t{1} << 40);
    // 1200 + 2^40 is far beyond 32 bits, so the quota stops at 2147483647.
    EXPECT_EQ(data().m_curGold, std::numeric_limits<std::int32_t>::max());
}

TEST_F(AuctionDataTest, BuyAndDownRequestsAndUnitSort) {
    // The arguments are id, unit price and, for a purchase, the pieces. Their values all differ,
    // so swapped fields would be noticed.
    data().SendBuyMsg(77, 12, 3);
    data().SendDownCarriageMsg(78, 15);
    const auto buys = SentOf<P::c2gs_auction_buy>(*sent, kBuy);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].id(), 77);
    EXPECT_EQ(buys[0].price(), 12);
    EXPECT_EQ(buys[0].num(), 3);
    const auto downs = SentOf<P::c2gs_auction_down>(*sent, kDown);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].id(), 78);
    EXPECT_EQ(downs[0].price(), 15);

    P::gs2c_auction_open open;
    // Price 1 appears twice to put equal keys into the sort, while the size added to the id keeps
    // those two listings distinct.
    for (int p : {5, 1, 9, 1})
        *open.add_auctions() = Listing(p * 10 + open.auctions_size(), p);
    DeliverCopy<Processergs2c_auction_open>(open);
    // With these arguments the dearest comes first: 5, 1, 9, 1 becomes 9, 5, 1, 1.
    data().UnitSort(false, true);
    std::vector<int> prices;
    for (const auto& a : data().AuctionInfoList)
        prices.push_back(a.Price());
    EXPECT_EQ(prices, (std::vector<int>{9, 5, 1, 1}));
    data().ResetSearch();
    EXPECT_TRUE(data().bSeekState);
    EXPECT_EQ(data().searchRange_max, 80);
}

}  // namespace
