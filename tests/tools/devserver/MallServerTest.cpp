#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ItemStore.h"
#include "MallServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_21xxx.pb.h"

namespace {

using DevServer::ItemStore;
using DevServer::MallServer;
using ProtoNetWorkMessage::GameCode;

int Id(GameCode code) {
    return static_cast<int>(code);
}

// The sample pack's mall: row 12 the gold tab's HP potion at 10 ingots, limit 5, at most 20 a
// purchase; row 13 the drug tab's MP potion listed at 50 and sold at 40 ingots; row 11 the gems
// tab's experience book.
class MallServerTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kRole = 12;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        ASSERT_TRUE(items.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    }
    template <class M>
    bool Ask(GameCode code, const M& request) {
        heard.clear();
        return server.Handle(kRole, Id(code), request.SerializeAsString(), items,
                             [this](int id, const google::protobuf::Message& m) {
                                 heard.emplace_back(id, m.SerializeAsString());
                             });
    }
    template <class M>
    M Heard(GameCode code) const {
        M m;
        for (const auto& [id, body] : heard)
            if (id == Id(code))
                m.ParseFromString(body);
        return m;
    }
    int Count(GameCode code) const {
        int n = 0;
        for (const auto& [id, body] : heard)
            n += id == Id(code);
        return n;
    }
    // The floating line a refusal sent, 0 for none.
    int Line() const {
        return Count(GameCode::cmd_gs2c_chat_system)
                   ? Heard<ProtoNetWorkMessage::gs2c_chat_system>(GameCode::cmd_gs2c_chat_system).code()
                   : 0;
    }
    bool Buy(int shopId, int num) {
        ProtoNetWorkMessage::c2gs_shop_buy request;
        request.set_shop_id(shopId);
        request.set_num(num);
        return Ask(GameCode::cmd_c2gs_shop_buy, request);
    }

    MallServer server;
    ItemStore items;
    std::vector<std::pair<int, std::string>> heard;
};

TEST_F(MallServerTest, Lists_PerTypeOrAll_WithTheTablesPricesAndLimits) {
    ProtoNetWorkMessage::c2gs_get_shop_items request;
    request.set_shop_type(3);
    ASSERT_TRUE(Ask(GameCode::cmd_c2gs_get_shop_items, request));
    auto list = Heard<ProtoNetWorkMessage::gs2c_get_shop_items>(GameCode::cmd_gs2c_get_shop_items);
    EXPECT_EQ(list.shop_type(), 3);
    ASSERT_EQ(list.shop_items_size(), 1);
    EXPECT_EQ(list.shop_items(0).shop_id(), 13);
    EXPECT_EQ(list.shop_items(0).price(), 50);
    EXPECT_EQ(list.shop_items(0).sell_price(), 40);
    EXPECT_EQ(list.shop_items(0).career(), 4);
    EXPECT_EQ(list.shop_items(0).sex(), 2);
    request.set_shop_type(0);
    Ask(GameCode::cmd_c2gs_get_shop_items, request);
    list = Heard<ProtoNetWorkMessage::gs2c_get_shop_items>(GameCode::cmd_gs2c_get_shop_items);
    EXPECT_GE(list.shop_items_size(), 5);

    ProtoNetWorkMessage::c2gs_get_single_shop_item single;
    single.set_item_id(54000003);
    Ask(GameCode::cmd_c2gs_get_single_shop_item, single);
    const auto row =
        Heard<ProtoNetWorkMessage::gs2c_get_single_shop_item>(GameCode::cmd_gs2c_get_single_shop_item);
    EXPECT_EQ(row.single_item().shop_id(), 11);
    single.set_item_id(999);
    Ask(GameCode::cmd_c2gs_get_single_shop_item, single);
    EXPECT_EQ(Count(GameCode::cmd_gs2c_get_single_shop_item), 0) << "an item no row sells: no answer";
}

// A tab that names a currency sells only for it: the 元宝 tab (2) for ingots, the 绑元 tab (5) for
// bound ingots (any price type but coins, ingots and bound coins). Rows sold only by the auto-drink's
// purchase or a quick buy (coins among them) sit in a type no tab shows.
TEST_F(MallServerTest, Lists_EachTabsRowsPricedInItsCurrency) {
    ProtoNetWorkMessage::c2gs_get_shop_items request;
    request.set_shop_type(0);
    ASSERT_TRUE(Ask(GameCode::cmd_c2gs_get_shop_items, request));
    const auto list = Heard<ProtoNetWorkMessage::gs2c_get_shop_items>(GameCode::cmd_gs2c_get_shop_items);
    int gold = 0, bound = 0;
    for (const auto& item : list.shop_items()) {
        if (item.item_type() == 2) {
            ++gold;
            EXPECT_EQ(item.price_type(), 2) << "row " << item.shop_id() << " in the 元宝 tab";
        } else if (item.item_type() == 5) {
            ++bound;
            EXPECT_GT(item.price_type(), 3) << "row " << item.shop_id() << " in the 绑元 tab";
        }
    }
    EXPECT_GE(gold, 3);
    EXPECT_GE(bound, 2);
}

// A purchase is charged at the table's unit price for the count, within the row's bounds and the
// role's limit; anything else is refused without a charge, and the refusal says why.
TEST_F(MallServerTest, Buy_SettledFromTheTable_CountsAndLimitChecked) {
    const std::int64_t start = items.Money(kRole, ItemStore::kIngots);
    ASSERT_TRUE(Buy(13, 2));
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), start - 80) << "the sale price, not the list price";
    EXPECT_EQ(Count(GameCode::cmd_gs2c_money_changed), 1);
    EXPECT_GE(Count(GameCode::cmd_gs2c_bag_add_item) + Count(GameCode::cmd_gs2c_item_change), 1);
    const std::int64_t afterFirst = items.Money(kRole, ItemStore::kIngots);

    struct Refused {
        int shop, num;
        const char* why;
    };
    for (const Refused& r : std::vector<Refused>{{13, 0, "no count"},
                                                 {13, -3, "a negative count"},
                                                 {12, 21, "above the most per purchase"},
                                                 {12, 6, "above the limit"}}) {
        ASSERT_TRUE(Buy(r.shop, r.num)) << r.why;
        EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), afterFirst) << r.why;
        EXPECT_EQ(Count(GameCode::cmd_gs2c_money_changed), 0) << r.why;
        EXPECT_EQ(Line(), 9731406) << r.why;  // 超过可购买数量
    }
    ASSERT_TRUE(Buy(12, 3));
    EXPECT_EQ(server.Bought(kRole, 12), 3);
    const auto list = Heard<ProtoNetWorkMessage::gs2c_get_shop_items>(GameCode::cmd_gs2c_get_shop_items);
    // A limited row's list (the mall of its type) comes again with its count.
    int boughtTimes = -1;
    for (const auto& item : list.shop_items())
        if (item.shop_id() == 12)
            boughtTimes = item.buy_times();
    EXPECT_EQ(boughtTimes, 3);
    ASSERT_TRUE(Buy(12, 3));
    EXPECT_EQ(server.Bought(kRole, 12), 3) << "3 more would pass the limit of 5";
    EXPECT_FALSE(Buy(4242, 1)) << "a row the mall does not know is left to others";

    items.SetMoney(kRole, ItemStore::kIngots, 30);
    ASSERT_TRUE(Buy(13, 1));
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), 30) << "too little money";
    EXPECT_EQ(Line(), 70120) << "元宝不足";
}

// The credit shop's goods (mall type 7, price type 8) are paid in credit points: short of them the
// refusal says 积分不足 and takes nothing; with them the price is taken and the new total told as
// the credit property, not as a money change.
TEST_F(MallServerTest, CreditGoods_PaidInCreditPoints_TheShortageSaysSo) {
    const int potions = items.BagCount(kRole, 50000000);
    ASSERT_TRUE(Buy(702, 1));  // 50 points
    EXPECT_EQ(Line(), 1011466);
    EXPECT_EQ(items.BagCount(kRole, 50000000), potions);
    items.SetMoney(kRole, ItemStore::kCredit, 120);
    ASSERT_TRUE(Buy(702, 2));
    EXPECT_EQ(Line(), 0);
    EXPECT_EQ(items.Money(kRole, ItemStore::kCredit), 20);
    EXPECT_EQ(items.BagCount(kRole, 50000000), potions + 2);
    EXPECT_EQ(Count(GameCode::cmd_gs2c_money_changed), 0);
    const auto credit =
        Heard<ProtoNetWorkMessage::gs2c_player_single_property>(GameCode::cmd_gs2c_player_single_property);
    EXPECT_EQ(credit.type(), ItemStore::kCreditProperty);
    EXPECT_EQ(credit.value(), 20);
}

}  // namespace
