#include <gtest/gtest.h>

#include "AuctionTestSupport.h"
#include "config/TableHelper.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "items/store/ItemManager.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "shop/ConsignmentPanel.h"
#include "shop/ConsignmentSelectPanel.h"
#include "shop/ShelfPanel.h"
#include "world/player/PlayerData.h"

namespace {

namespace P = ProtoNetWorkMessage;
constexpr int kUp = static_cast<int>(P::GameCode::cmd_c2gs_auction_up);
constexpr int kLow = static_cast<int>(P::GameCode::cmd_c2gs_auction_low_price);
constexpr int kDown = static_cast<int>(P::GameCode::cmd_c2gs_auction_down);

class ConsignmentTest : public AuctionWindowTest {
protected:
    void SetUp() override {
        AuctionWindowTest::SetUp();
        Items({{2001}, {2002}});
        Auctions({{2001, 3, 50, 5000}, {2002, 1, 7, 700}});
        Open();
        Part<AuctionHouse>()->ConsignmentBtnCallBack();
        Frames(2);
        panel = Part<ConsignmentPanel>();
        ASSERT_NE(panel, nullptr);
    }
    // A bag item of `count` pieces clicked in the bag.
    std::shared_ptr<Item> Pick(int itemId, int count) {
        P::item_info info;
        info.set_id(700 + itemId);
        info.set_item_id(itemId);
        info.set_count(count);
        auto item = std::make_shared<Item>(info);
        UIEM::instance().OnEvent(UIEventEnum::Auction_ConsignmentItemChange, item);
        return item;
    }
    void Price(const std::string& text) { panel->m_Consigunit.Get()->set_value(text); }
    void Quota(int up, int cur) {
        UAuctionData::instance().m_upGold = up;
        UAuctionData::instance().m_curGold = cur;
    }
    std::string Label(const Engine::Ref<Engine::UI::Label>& l) { return l.Get()->text(); }
    ConsignmentPanel* panel = nullptr;
};

// The fee: the minimum of 1 up to the limit, else the rate of the total rounded up.
TEST_F(ConsignmentTest, Fees) {
    EXPECT_FLOAT_EQ(panel->percent, 0.03f);
    EXPECT_EQ(panel->iCommissionLimit, 20);
    struct Case {
        std::int64_t total;
        int fee;
    };
    for (const Case c : {Case{20, 1}, Case{21, 1}, Case{100, 3}, Case{101, 4}, Case{1000, 30}})
        EXPECT_EQ(panel->ServiceFee(c.total), c.fee) << c.total;
}

// Choosing an item proposes the advice of the currency; switching to coin keeps the price and asks
// for the lowest coin price; the same item again changes nothing.
TEST_F(ConsignmentTest, ChoosingAnItemAndTheCurrency) {
    // With nothing chosen the count buttons and the put-up are drawn disabled.
    const auto enabled = [&](const char* path) {
        Engine::Transform* t = panel->transform()->Find(path);
        return t && t->sceneObject()->GetComponent<Engine::UI::Button>()->isEnabled();
    };
    for (const char* path : {"Count/Subt", "Count/Add", "Count/Max", "PutUp"})
        EXPECT_FALSE(enabled(path)) << path;
    auto item = Pick(2001, 5);
    EXPECT_FALSE(enabled("Count/Subt"));
    for (const char* path : {"Count/Add", "Count/Max", "PutUp"})
        EXPECT_TRUE(enabled(path)) << path;
    EXPECT_EQ(panel->m_Consigunit.Get()->value(), "50");
    EXPECT_EQ(Label(panel->m_Advice), "50");
    // The advice is the ingot price; the total's coin is the chosen currency's.
    Engine::Transform* form = panel->m_Advice.Get()->transform()->parent();
    Engine::Transform* adviceIcon = form->Find("AdviceIcon");
    ASSERT_NE(adviceIcon, nullptr);
    EXPECT_EQ(adviceIcon->sceneObject()->GetComponent<Engine::UI::Sprite>()->spriteName(),
              "ui_common_icon_yuanbao");
    ASSERT_NE(panel->totalSpriteType.Get(), nullptr);
    EXPECT_EQ(panel->totalSpriteType.Get()->spriteName(), "ui_common_icon_yuanbao");
    EXPECT_EQ(Label(panel->m_Storage), "3");
    auto lows = SentOf<P::c2gs_auction_low_price>(*sent, kLow);
    ASSERT_EQ(lows.size(), 1u);
    EXPECT_EQ(lows[0].item_data_id(), 2001);
    EXPECT_EQ(lows[0].cost_type(), 2);
    panel->AddCallBack(nullptr);
    panel->AddCallBack(nullptr);
    EXPECT_EQ(Label(panel->m_Total), "150");
    EXPECT_EQ(Label(panel->m_Storage), "9");
    panel->m_24Time.Get()->set_value(true);
    EXPECT_EQ(Label(panel->m_Storage), "13.5");
    panel->selectCoin.Get()->set_value(true);
    EXPECT_EQ(panel->m_CostType, 3);
    EXPECT_EQ(panel->totalSpriteType.Get()->spriteName(), "ui_common_icon_jinbi");
    EXPECT_EQ(panel->m_Consigunit.Get()->value(), "50");
    lows = SentOf<P::c2gs_auction_low_price>(*sent, kLow);
    EXPECT_EQ(lows.back().cost_type(), 3);
    UIEM::instance().OnEvent(UIEventEnum::Auction_ConsignmentItemChange, item);
    EXPECT_EQ(panel->number, 3);
    Text(1011202, "none");
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::Auction_LowPrice, 0);
    EXPECT_EQ(Label(panel->lowPriceLabel), "none");
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::Auction_LowPrice, 44);
    EXPECT_EQ(Label(panel->lowPriceLabel), "44");
    // A typed price below 1 becomes 1.
    Price("0");
    EXPECT_EQ(panel->m_Consigunit.Get()->value(), "1");
    EXPECT_FALSE(hints.empty());
}

// At most the item's count and 99; holding a count button repeats every 0.1 s while held.
TEST_F(ConsignmentTest, CountButtonsAndHold) {
    Pick(2002, 150);
    panel->MaxClickCallBack(nullptr);
    EXPECT_EQ(panel->number, 99);
    panel->AddCallBack(nullptr);
    EXPECT_EQ(panel->number, 99);
    panel->SubtPressCallBack(nullptr, true);
    Frames(16, 0.05f);  // 0.8 s
    const int held = panel->number;
    EXPECT_LE(held, 93);
    EXPECT_GE(held, 90);
    panel->SubtPressCallBack(nullptr, false);
    Frames(10, 0.05f);
    EXPECT_EQ(panel->number, held);
    EXPECT_EQ(panel->timetask, nullptr);
    // Held at 1 it stays at 1.
    panel->number = 1;
    panel->SubtPressCallBack(nullptr, true);
    Frames(10, 0.05f);
    EXPECT_EQ(panel->number, 1);
    panel->SubtPressCallBack(nullptr, false);
}

// The quota counts coin listings like gold ones; refused, nothing is sent; confirmed, the listing
// goes out, and only its accepted reply counts it in and clears the form.
TEST_F(ConsignmentTest, QuotaConfirmAndReply) {
    Text(9131314, "over quota");
    Text(300001016, "coin fee {0}");
    Pick(2001, 10);
    panel->selectCoin.Get()->set_value(true);
    Price("40");
    panel->MaxClickCallBack(nullptr);
    Quota(500, 200);  // 200 + 10 x 40 > 500
    panel->AuctionUpBtnCallBack();
    EXPECT_EQ(hints.back(), "over quota");
    EXPECT_EQ(CommonHint::g_text, "");
    Quota(600, 200);
    panel->m_48Time.Get()->set_value(true);
    panel->m_System.Get()->set_value(true);
    panel->AuctionUpBtnCallBack();
    EXPECT_EQ(CommonHint::g_text, "coin fee 12");
    EXPECT_TRUE(SentOf<P::c2gs_auction_up>(*sent, kUp).empty());
    ASSERT_TRUE(CommonHint::g_rightEvent);
    CommonHint::g_rightEvent();
    const auto ups = SentOf<P::c2gs_auction_up>(*sent, kUp);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].item_id(), 2701);
    EXPECT_EQ(ups[0].num(), 10);
    EXPECT_EQ(ups[0].price(), 40);
    EXPECT_EQ(ups[0].broadcast(), 1);
    EXPECT_EQ(ups[0].time_type(), 3);
    EXPECT_EQ(ups[0].cost_type(), 3);

    // A refused reply keeps the form and the quota.
    P::gs2c_auction_up refused;
    refused.set_ret(2);
    DeliverCopy<NetWorkMessage::Processergs2c_auction_up>(refused);
    EXPECT_EQ(UAuctionData::instance().m_curGold, 200);
    EXPECT_NE(panel->m_CurrentItem, nullptr);
    // The player picks another item before the answer: the listing sent is what counts.
    Pick(2002, 3);
    P::gs2c_auction_up accepted;
    DeliverCopy<NetWorkMessage::Processergs2c_auction_up>(accepted);
    EXPECT_EQ(UAuctionData::instance().m_curGold, 600);
    EXPECT_EQ(Label(panel->m_nowgold), "600");
    EXPECT_EQ(panel->m_CurrentItem, nullptr);
    EXPECT_EQ(panel->m_CostType, 2);
    EXPECT_TRUE(panel->m_12Time.Get()->value());
    // A second reply counts nothing more.
    DeliverCopy<NetWorkMessage::Processergs2c_auction_up>(accepted);
    EXPECT_EQ(UAuctionData::instance().m_curGold, 600);
}

TEST_F(ConsignmentTest, TheTabSetsTheBagMode) {
    EXPECT_EQ(GameHelpers::instance().CURRENT_PACKAGELEFT, ePackageLeftMenu::Menu_Auction);
    Part<AuctionHouse>()->ShelfBtnCallBack();
    EXPECT_EQ(GameHelpers::instance().CURRENT_PACKAGELEFT, ePackageLeftMenu::Menu_Character);
}

// The select panel beside the form lists the bag's unbound items that have an auction row, in bag
// order; a tapped row fills the form and is marked, the rows follow the bag, and a listing's reply
// clears the mark with the form.
class ConsignmentSelectTest : public AuctionWindowTest {
protected:
    void SetUp() override {
        AuctionWindowTest::SetUp();
        Items({{2001, 1, 3}, {2002}, {2003}});
        Auctions({{2001, 3, 50, 5000}, {2002, 1, 7, 700}});
        Bag(0, 2001, 5, 0);
        Bag(1, 2002, 2, 1);  // bound
        Bag(2, 2003, 1, 0);  // no auction row
        Bag(3, 2002, 4, 0);
        Open();
    }
    static std::shared_ptr<Item> Bag(int slot, int itemId, int count, int bind) {
        P::item_info info;
        info.set_id(900 + slot);
        info.set_item_id(itemId);
        info.set_count(count);
        info.set_index(slot);
        info.set_bind(bind);
        auto item = std::make_shared<Item>(info);
        GameGlobalData::instance().playerData().m_items.AddItem(item);
        return item;
    }
    static std::shared_ptr<Item> InBag(int slot) {
        return GameGlobalData::instance().playerData().m_items.GetItem(slot);
    }
};

TEST_F(ConsignmentSelectTest, ListsWhatMayBePutUpAndFillsTheForm) {
    auto* select = Part<ConsignmentSelectPanel>();
    ASSERT_NE(select, nullptr);
    EXPECT_FALSE(select->sceneObject()->activeInHierarchy()) << "only with the consignment tab";
    Part<AuctionHouse>()->ConsignmentBtnCallBack();
    Frames(2);
    ASSERT_TRUE(select->sceneObject()->activeInHierarchy());
    auto* form = Part<ConsignmentPanel>();
    EXPECT_EQ(select->ShownRows(), 2);
    EXPECT_FALSE(select->m_Empty.Get()->active());
    ConsignmentSelectRow* first = select->RowOf(InBag(0));
    ConsignmentSelectRow* second = select->RowOf(InBag(3));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(select->RowOf(InBag(1)), nullptr) << "bound";
    EXPECT_EQ(select->RowOf(InBag(2)), nullptr) << "no auction row";
    EXPECT_GT(first->sceneObject()->transform()->localPosition().y,
              second->sceneObject()->transform()->localPosition().y)
        << "in bag order";
    EXPECT_EQ(first->m_Num.Get()->text(), "5");
    EXPECT_NE(first->m_name.Get()->text().find("item2001"), std::string::npos);
    EXPECT_FALSE(first->m_Que.Get()->spriteName().empty()) << "its quality's frame";

    // A tap on the row is a pick: the form takes the item with its advice, the row is marked.
    Engine::UI::EventListener::Get(first->sceneObject())->onClick(first->sceneObject());
    EXPECT_EQ(form->m_CurrentItem, InBag(0));
    EXPECT_EQ(form->m_Consigunit.Get()->value(), "50");
    EXPECT_EQ(form->m_Number.Get()->text(), "1");
    EXPECT_TRUE(first->m_Chosen.Get()->active());
    EXPECT_FALSE(second->m_Chosen.Get()->active());
    select->Pick(InBag(3));
    EXPECT_EQ(form->m_CurrentItem, InBag(3));
    EXPECT_FALSE(first->m_Chosen.Get()->active());
    EXPECT_TRUE(second->m_Chosen.Get()->active());
    // A bound item offered anyway is refused with its word.
    Text(70113, "bound");
    select->Pick(InBag(1));
    EXPECT_EQ(hints.back(), "bound");
    EXPECT_EQ(form->m_CurrentItem, InBag(3));

    // The listing's reply clears the form and the mark; the pieces leave the bag and their row goes.
    P::gs2c_auction_up accepted;
    DeliverCopy<NetWorkMessage::Processergs2c_auction_up>(accepted);
    EXPECT_EQ(form->m_CurrentItem, nullptr);
    EXPECT_FALSE(second->m_Chosen.Get()->active());
    GameGlobalData::instance().playerData().m_items.RemoveItem(3);
    EXPECT_EQ(select->ShownRows(), 1);
    GameGlobalData::instance().playerData().m_items.RemoveItem(0);
    EXPECT_EQ(select->ShownRows(), 0);
    EXPECT_TRUE(select->m_Empty.Get()->active()) << "nothing to put up says so";
    Bag(4, 2001, 2, 0);
    EXPECT_EQ(select->ShownRows(), 1) << "what enters the bag is offered";

    Part<AuctionHouse>()->ShelfBtnCallBack();
    EXPECT_FALSE(select->sceneObject()->activeInHierarchy());
}

class ShelfTest : public AuctionWindowTest {
protected:
    void SetUp() override {
        AuctionWindowTest::SetUp();
        Items({{3001}});
        Open();
        Part<AuctionHouse>()->ShelfBtnCallBack();
        panel = Part<ShelfPanel>();
        ASSERT_NE(panel, nullptr);
    }
    void Own(int n, int count = 1) {
        P::gs2c_auction_open open;
        for (int i = 0; i < n; ++i)
            *open.add_role_auctions() = Listing(50 + i, 10 + i, count, 3001);
        DeliverCopy<NetWorkMessage::Processergs2c_auction_open>(open);
        UIEM::instance().OnEvent(UIEventEnum::Auction_ShelfGoodShow);
    }
    int Shown() {
        int n = 0;
        for (const auto& row : panel->GoodItemsList)
            n += row.Get() && row.Get()->sceneObject()->active();
        return n;
    }
    ShelfPanel* panel = nullptr;
};

// Rows follow the own listings; the counter is listings over the slots, which VIP adds to.
TEST_F(ShelfTest, RowsAndSlots) {
    TableWriter w;
    for (auto [money, level, extra] : {std::tuple{0, 0, 0}, std::tuple{100, 1, 2}}) {
        VipDef row;
        row.m_money = money;
        row.m_viplevel = level;
        row.m_auctionExtraNum = extra;
        row.SavePublicData(w);
    }
    VipDefManagerInstance::instance().LoadBytes(w.Take());
    GameHelpers::playerData().m_vipLevel = 1;
    Own(0);
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(panel->NoItem.Get()->active());
    EXPECT_EQ(panel->m_GoodNum.Get()->text(), "0/6");
    Own(7);
    EXPECT_EQ(Shown(), 7);
    Own(5, 12000);
    EXPECT_EQ(Shown(), 5);
    EXPECT_EQ(panel->GoodItemsList.size(), 7u);
    EXPECT_FALSE(panel->NoItem.Get()->active());
    EXPECT_EQ(panel->m_GoodNum.Get()->text(), "5/6");
    ShelfGoodItem* row = panel->GoodItemsList[1].Get();
    EXPECT_EQ(row->m_Num.Get()->text(), TableHelper::GetNumberString(12000));
    EXPECT_EQ(row->m_Total.Get()->text(), std::to_string(11 * 12000));
    // Take-down goes at once with the row's id and unit price; the reply removes the listing.
    row->UnderCarriageCallBack(nullptr);
    const auto downs = SentOf<P::c2gs_auction_down>(*sent, kDown);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].id(), 51);
    EXPECT_EQ(downs[0].price(), 11);
    P::gs2c_auction_down down;
    down.set_id(51);
    DeliverCopy<NetWorkMessage::Processergs2c_auction_down>(down);
    EXPECT_EQ(Shown(), 4);
    EXPECT_EQ(panel->m_GoodNum.Get()->text(), "4/6");
}

TEST(ShelfTimeTest, BandsByWholeHours) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case c :
         {Case{3600, "300071"}, Case{7199, "300071"}, Case{7200, "300072"}, Case{21600, "300072"},
          Case{21601 + 3600, "300073"}, Case{86400, "300074"}, Case{172800, "300075"}, Case{176400, ""}})
        EXPECT_EQ(ShelfGoodItem::TimeShow(c.seconds), c.text) << c.seconds;
}

}  // namespace
