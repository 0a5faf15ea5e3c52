#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "AuctionTestSupport.h"
#include "helpers/GameHelpers.h"
#include "items/store/EquipMents.h"
#include "items/store/EquipPart.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/PopupList.h"
#include "platform/ui/Sprite.h"
#include "shop/AuctionPopList.h"
#include "shop/BrowseGoodItem.h"
#include "shop/BrowsePanel.h"
#include "shop/MallData.h"
#include "shop/UIMallInfo.h"
#include "world/player/PlayerData.h"

namespace {

namespace P = ProtoNetWorkMessage;
constexpr int kOpen = static_cast<int>(P::GameCode::cmd_c2gs_auction_open);
constexpr int kSearch = static_cast<int>(P::GameCode::cmd_c2gs_auction_search);
constexpr int kConfig = static_cast<int>(P::GameCode::cmd_c2gs_bt_auction_config);
constexpr int kQuota = static_cast<int>(P::GameCode::cmd_c2gs_bt_auction_info);

class AuctionBrowseTest : public AuctionWindowTest {
protected:
    int ShownRows() {
        int n = 0;
        for (const auto& row : Part<BrowsePanel>()->GoodItemsList)
            n += row.Get() && row.Get()->sceneObject()->active();
        return n;
    }
    std::string Counter() { return Part<BrowsePanel>()->GoodNum.Get()->text(); }
    bool EmptyShown() { return Part<BrowsePanel>()->ShowLabel.Get()->active(); }
    // Whether the button at `path` below the window takes taps.
    bool Enabled(const std::string& path) {
        Engine::Transform* t = Part<BrowsePanel>()->transform()->parent()->Find(path);
        return t && t->sceneObject()->GetComponent<Engine::UI::Button>()->isEnabled();
    }
};

TEST(AuctionLayoutTest, LayoutNamesOnlyWhatExists) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/UI/UIAuctionHouse.xml");
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_FALSE(text.str().empty());
    for (const auto& problem : Engine::UI::CheckLayout("UIAuctionHouse", text.str()))
        ADD_FAILURE() << problem.ToString();
}

// Opening asks for the house and the quota, and the browse tab searches everything at level 1 to
// 80 with the price sort; closing selects browse again (one more search) and resets the search.
TEST_F(AuctionBrowseTest, OpenSearchesAndCloseSearchesAgain) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(Part<BrowsePanel>(), nullptr);
    EXPECT_EQ(Sent(kOpen), 1);
    EXPECT_EQ(Sent(kConfig), 1);
    EXPECT_EQ(Sent(kQuota), 1);
    const auto searches = SentOf<P::c2gs_auction_search>(*sent, kSearch);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].min_lv(), 1);
    EXPECT_EQ(searches[0].max_lv(), 80);
    EXPECT_EQ(searches[0].quality(), 0);
    EXPECT_EQ(searches[0].type(), 0);
    EXPECT_EQ(searches[0].detail_type(), 0);
    EXPECT_EQ(searches[0].sort_type(), 1);
    EXPECT_EQ(searches[0].item_data_ids_size(), 0);
    EXPECT_TRUE(Part<BrowsePanel>()->sceneObject()->active());
    // Eight category menus, All highlighted.
    EXPECT_EQ(Part<BrowsePanel>()->FilterMenusList.size(), 8u);

    UAuctionData::instance().bSeekState = false;
    Part<AuctionHouse>()->ShelfBtnCallBack();
    Part<AuctionHouse>()->CloseBtnCallBack();
    EXPECT_EQ(SentOf<P::c2gs_auction_search>(*sent, kSearch).size(), 2u);
    EXPECT_TRUE(UAuctionData::instance().bSeekState);
}

// Six rows a page, in unit-price order; paging stops at either end.
TEST_F(AuctionBrowseTest, Pages) {
    Items({{1001}});
    Open();
    struct Case {
        int listings;
        int rows;
        const char* counter;
    };
    for (const Case c : {Case{0, 0, "1/1"}, Case{6, 6, "1/1"}, Case{7, 6, "1/2"}}) {
        SCOPED_TRACE(c.listings);
        P::gs2c_auction_search search;
        for (int i = 0; i < c.listings; ++i)
            *search.add_auctions() = Listing(i + 1, 100 - i);
        DeliverCopy<NetWorkMessage::Processergs2c_auction_search>(search);
        EXPECT_EQ(ShownRows(), c.rows);
        EXPECT_EQ(Counter(), c.counter);
        EXPECT_EQ(EmptyShown(), c.listings == 0);
        // A page button with no page its way is drawn disabled.
        EXPECT_FALSE(Enabled("Browse/Pages/Pre"));
        EXPECT_EQ(Enabled("Browse/Pages/Next"), c.listings > 6);
    }
    BrowsePanel* panel = Part<BrowsePanel>();
    // Cheapest first: the seventh listing (price 94) leads the first page.
    EXPECT_EQ(panel->GoodItemsList[0].Get()->Unit(), 94);
    panel->OnClickPrePage();
    EXPECT_EQ(panel->page, 0);
    panel->OnClickNextPage();
    EXPECT_EQ(Counter(), "2/2");
    EXPECT_EQ(ShownRows(), 1);
    EXPECT_EQ(panel->GoodItemsList[0].Get()->Unit(), 100);
    EXPECT_TRUE(Enabled("Browse/Pages/Pre"));
    EXPECT_FALSE(Enabled("Browse/Pages/Next"));
    panel->OnClickNextPage();
    EXPECT_EQ(panel->page, 1);
    // The price button turns the order round.
    panel->OnClickPrePage();
    panel->OnOrderByPriceClick(nullptr);
    EXPECT_EQ(panel->GoodItemsList[0].Get()->Unit(), 100);
}

// The level bands by the level menu's entry; the rebirth bands read the thresholds, and a short
// threshold list passes nothing in the bands it cannot reach.
TEST_F(AuctionBrowseTest, LevelBands) {
    Open();
    BrowsePanel* panel = Part<BrowsePanel>();
    struct Case {
        int index;
        int level;
        bool passes;
    };
    const Case cases[] = {{0, 500, true}, {1, 59, true},   {1, 60, false}, {2, 69, true},  {3, 70, true},
                          {4, 80, true},  {4, 81, false},  {5, 81, true},  {5, 80, false}, {6, 100, true},
                          {9, 130, true}, {9, 131, false}, {-1, 1, false}, {10, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(panel->LevelPasses(c.index, c.level), c.passes) << c.index << " " << c.level;
    panel->levelList = {80, 90, 100};
    EXPECT_TRUE(panel->LevelPasses(6, 95));
    EXPECT_FALSE(panel->LevelPasses(7, 105));
    EXPECT_FALSE(panel->LevelPasses(9, 125));
}

// Category All filters by name only (an exact substring) and hides the other menus, but the
// search still carries the quality chosen.
TEST_F(AuctionBrowseTest, CategoryAllFiltersByNameOnly) {
    Text(60100, "Lv{0}");
    Items({{1001, 3, 4, 70, 1}, {1002, 3, 2, 10, 2}});
    Open();
    BrowsePanel* panel = Part<BrowsePanel>();
    panel->RarityPop.Get()->set_value(panel->RarityPop.Get()->items()[4]);
    panel->LevelPop.Get()->set_value(panel->LevelPop.Get()->items()[1]);
    Browse({Listing(1, 10, 1, 1001), Listing(2, 20, 1, 1002)});
    EXPECT_EQ(panel->compareTag, 3);
    EXPECT_FALSE(panel->CareerPanel.Get()->active());
    EXPECT_FALSE(panel->RarityPanel.Get()->active());
    EXPECT_EQ(ShownRows(), 2);
    // The search takes a tap only with another name typed than the list shows.
    EXPECT_FALSE(Enabled("Browse/Seek"));
    panel->Name.Get()->set_value(" item1002 ");
    EXPECT_TRUE(Enabled("Browse/Seek"));
    panel->SeekBtnCallBack();
    EXPECT_FALSE(Enabled("Browse/Seek"));
    EXPECT_EQ(ShownRows(), 1);
    EXPECT_EQ(panel->GoodItemsList[0].Get()->ID(), 2);
    panel->Name.Get()->set_value("ITEM1002");
    panel->SeekBtnCallBack();
    EXPECT_EQ(ShownRows(), 0);
    sent->Clear();
    UIEM::instance().OnEvent(UIEventEnum::Auction_Shousuo);
    const auto searches = SentOf<P::c2gs_auction_search>(*sent, kSearch);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].quality(), 4);

    // Weapons filter by quality, career and level too.
    panel->Name.Get()->set_value("");
    UAuctionData::instance().CurrentType = 1;
    panel->ShowFilter();
    panel->SeekBtnCallBack();
    EXPECT_EQ(panel->compareTag, 1);
    EXPECT_EQ(ShownRows(), 0);
    panel->RarityPop.Get()->set_value(panel->RarityPop.Get()->items()[0]);
    panel->LevelPop.Get()->set_value(panel->LevelPop.Get()->items()[3]);
    EXPECT_EQ(ShownRows(), 1);
    EXPECT_EQ(panel->GoodItemsList[0].Get()->ID(), 1);
}

// Opening a menu with sub-categories chooses the category and searches; an entry chooses the
// sub-category; clicking the open menu closes it and forgets the category without a search.
TEST_F(AuctionBrowseTest, CategoryMenu) {
    Open();
    BrowsePanel* panel = Part<BrowsePanel>();
    AuctionPopList* armor = panel->FilterMenusList[2].Get();
    ASSERT_NE(armor, nullptr);
    EXPECT_EQ(armor->detailType, (std::vector<std::int32_t>{201, 202, 203, 204}));
    EXPECT_TRUE(panel->FilterMenusList[4].Get()->detailType.empty());
    sent->Clear();
    armor->OnClick();
    ASSERT_TRUE(armor->isOpen());
    EXPECT_EQ(UAuctionData::instance().CurrentType, 2);
    EXPECT_EQ(UAuctionData::instance().CurrentDetailType, 0);
    EXPECT_EQ(SentOf<P::c2gs_auction_search>(*sent, kSearch).size(), 1u);
    EXPECT_TRUE(panel->CareerPanel.Get()->active());
    armor->OnItemClick(armor->listObject()->transform()->GetChild(1)->sceneObject());
    auto searches = SentOf<P::c2gs_auction_search>(*sent, kSearch);
    ASSERT_EQ(searches.size(), 2u);
    EXPECT_EQ(searches[1].type(), 2);
    EXPECT_EQ(searches[1].detail_type(), 202);
    armor->OnClick();
    EXPECT_FALSE(armor->isOpen());
    EXPECT_EQ(UAuctionData::instance().CurrentType, 0);
    EXPECT_EQ(SentOf<P::c2gs_auction_search>(*sent, kSearch).size(), 2u);
    // A menu without sub-categories searches its category at once.
    panel->FilterMenusList[4].Get()->OnClick();
    searches = SentOf<P::c2gs_auction_search>(*sent, kSearch);
    ASSERT_EQ(searches.size(), 3u);
    EXPECT_EQ(searches[2].type(), 4);
    EXPECT_EQ(panel->compareTag, 2);
    // The wing category's sub-category 700 goes out as none.
    UAuctionData::instance().CurrentType = 7;
    UAuctionData::instance().CurrentDetailType = 700;
    UIEM::instance().OnEvent(UIEventEnum::Auction_Shousuo);
    EXPECT_EQ(SentOf<P::c2gs_auction_search>(*sent, kSearch).back().detail_type(), 0);
}

// A row shows the listing and hands it to the purchase panel as goods of mall type -1.
TEST_F(AuctionBrowseTest, RowMarksAndPurchaseData) {
    Text(10113, "L{0}");
    Text(1011647, "L{0}Z{1}");
    Text(1011635, "Z{0}");
    Items({{1001, 3, 2, 10}, {1002, 1, 1, 0, 0, 2}, {1003, 1, 1, 0, 0, 0, 29}, {1004, 1, 1, 5, 0, 1}});
    MakePlayer(20);
    Open();
    Browse({Listing(11, 5, 1, 1001), Listing(12, 6, 3, 1002, 3), Listing(13, 7, 1, 1003),
            Listing(14, 8, 2, 1004)});
    BrowsePanel* panel = Part<BrowsePanel>();
    struct Case {
        const char* level;
        const char* count;
        bool mask;
        const char* icon;
    };
    const Case cases[] = {{"Lv:L10", "", false, "ui_common_icon_yuanbao"},
                          {"Lv：Z2", "3", true, "ui_common_icon_jinbi"},
                          {"", "", true, "ui_common_icon_yuanbao"},
                          {"Lv:L5Z1", "2", true, "ui_common_icon_yuanbao"}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        BrowseGoodItem* row = panel->GoodItemsList[i].Get();
        EXPECT_EQ(row->m_Level.Get()->text(), cases[i].level);
        EXPECT_EQ(row->m_Num.Get()->text(), cases[i].count);
        EXPECT_EQ(row->m_mask.Get()->active(), cases[i].mask);
        EXPECT_EQ(row->m_CostType.Get()->spriteName(), cases[i].icon);
    }
    std::vector<MallData> picked;
    UIEM::instance().AddEvent<std::shared_ptr<MallData>>(
        UIEventEnum::Mall_ItemSelete, this, nullptr,
        [&picked](const std::shared_ptr<MallData>& d) { picked.push_back(*d); });
    panel->GoodItemsList[1].Get()->GoodItemCallBack(nullptr);
    UIEM::instance().RemoveEvent<std::shared_ptr<MallData>>(UIEventEnum::Mall_ItemSelete, this, nullptr);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].m_mallType, -1);
    EXPECT_EQ(picked[0].m_priceType, 3);
    EXPECT_EQ(picked[0].m_limit, 3);
    EXPECT_EQ(picked[0].m_sellPrice, 6);
    EXPECT_EQ(picked[0].m_ItemlongId, 12);
    EXPECT_TRUE(panel->GoodItemsList[1].Get()->buyPanel.Get()->active());

    // The window's purchase panel buys the listing by its id and unit price.
    GameHelpers::playerData().m_gold = 1000;
    GameHelpers::playerData().m_bindCoin = 1000;
    GameHelpers::playerData().m_coin = 1000;
    UIMallInfo* buy = Part<UIMallInfo>();
    ASSERT_NE(buy, nullptr);
    sent->Clear();
    buy->Buy();
    const auto buys = SentOf<P::c2gs_auction_buy>(*sent, static_cast<int>(P::GameCode::cmd_c2gs_auction_buy));
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].id(), 12);
    EXPECT_EQ(buys[0].price(), 6);
    EXPECT_EQ(buys[0].num(), 1);

    // A listing priced in ingots says so beside its unit price and its total alike.
    panel->GoodItemsList[0].Get()->GoodItemCallBack(nullptr);
    ASSERT_TRUE(buy->m_TypeSprite.Get()->sceneObject()->activeInHierarchy());
    EXPECT_EQ(buy->m_priceTypeSprite.Get()->spriteName(), "ui_common_icon_yuanbao");
    EXPECT_EQ(buy->m_TypeSprite.Get()->spriteName(), "ui_common_icon_yuanbao");
}

}  // namespace

namespace {

// A ring against the two worn rings by combat power: equal to one of them and no stronger than the
// other shows no arrow image, weaker than both the down arrow, otherwise the up arrow.
TEST_F(AuctionBrowseTest, RingArrowAgainstBothWornRings) {
    Items({{4001, 3, 1, 0, 0, 0, 0, 9}});
    auto ring = [](int power) {
        P::item_info info;
        info.set_id(8000 + power);
        info.set_item_id(4001);
        info.set_count(1);
        auto* attr = info.add_based();
        attr->set_id(6);
        attr->set_value(power);
        return info;
    };
    auto& worn = GameHelpers::playerData().m_equips.m_equips;
    worn[static_cast<std::size_t>(EquipPart::LeftRing)].m_Item = std::make_shared<Item>(ring(50));
    worn[static_cast<std::size_t>(EquipPart::RightRing)].m_Item = std::make_shared<Item>(ring(80));
    ASSERT_EQ(Item(ring(50)).Fighting(),
              worn[static_cast<std::size_t>(EquipPart::LeftRing)].m_Item->Fighting());
    ASSERT_LT(Item(ring(50)).Fighting(), Item(ring(80)).Fighting());
    Open();
    BrowseGoodItem* row = Part<BrowsePanel>()->GoodItemsList[0].Get();
    struct Case {
        int power;
        const char* sprite;
    };
    for (const Case c : {Case{50, ""}, Case{80, "ui_common_arrow_01"}, Case{40, "Common_Down"},
                         Case{60, "ui_common_arrow_01"}, Case{90, "ui_common_arrow_01"}}) {
        SCOPED_TRACE(c.power);
        row->SetData(std::make_shared<Item>(ring(c.power)), 1, 1, 1, 60, 2);
        EXPECT_TRUE(row->m_up.Get()->sceneObject()->active());
        EXPECT_EQ(row->m_up.Get()->spriteName(), c.sprite);
    }
}

}  // namespace
