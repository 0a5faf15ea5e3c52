/*
 * Checks what a player may buy or sell, and how many at a time, on the shop's detail side, the
 * sell panel and the purchase window. A case lays down money, bag stacks and goods first, then
 * opens the shop or builds a layout, picks cells through the UI event and presses buttons by
 * calling their callbacks. Results are read from the picker and labels and from the frames caught
 * in sent, which is cleared just before the step whose requests are counted. Sales pass through a
 * question, and calling CommonHint::g_rightEvent confirms it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "config/tables/GlobalTunables.h"
#include "core/TrackEventManager.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_21xxx.pb.h"
#include "shop/ShopLeft.h"
#include "shop/ShopRight.h"
#include "shop/UISellPanel.h"
#include "shop/UIShopBuyWnd.h"

namespace {

constexpr int kSell = 16010, kNpcBuy = 21001;

class ShopBuyTest : public ShopTest {
protected:
    // Cells are pooled, so an inactive one is skipped even if it still holds the item. An item
    // outside the current list therefore gives nullptr, as does a shop without its left part.
    ShopItemPre* Cell(int itemId) {
        ShopLeft* left = Part<ShopLeft>();
        if (!left)
            return nullptr;
        for (const auto& ref : left->m_list)
            if (ShopItemPre* cell = ref.Get();
                cell && cell->sceneObject()->active() && cell->m_Item && cell->m_Item->ItemID() == itemId)
                return cell;
        return nullptr;
    }
    // Selects through the event instead of calling ShopRight directly. A null cell clears the
    // selection, so a Cell() lookup that finds nothing deselects and shows up only in the checks
    // that follow.
    void Pick(ShopItemPre* cell) { UIEM::instance().OnEvent(UIEventEnum::ShopItemCallBack, cell); }
    // The change handler is called by hand after the value is set, so the cases do not depend on
    // the field reporting the change itself.
    void Type(ShopRight& right, const std::string& text) {
        right.NumInput->set_value(text);
        right.NumChangeValue();
    }
    // The layout has to be written as a resource before Load can find it under the same name. A
    // failed load is reported here but also returns nullptr, so callers still assert on the
    // result.
    Engine::SceneObject* Build(const std::string& name, const std::string& xml) {
        world.WriteResource("UI/" + name + ".xml", xml);
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/" + name);
        EXPECT_TRUE(prefab);
        return prefab ? prefab->Instantiate() : nullptr;
    }
    // Loads a constants table with the single row 56. The purchase window takes its upper bound
    // from it: with 50 here, the last check of the window case stays at 50 after one more step up.
    static void MallLimit(int limit) {
        ConstDefineDef row;
        row.m_id = 56;
        row.m_value_int = limit;
        TableWriter w;
        row.SavePublicData(w);
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    }
};

TEST(ShopLayoutsTest, LayoutsNameOnlyWhatExists) {
    for (const char* name : {"UIShop", "UIShopSell"}) {
        std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/UI/" + name + ".xml");
        std::stringstream text;
        text << in.rdbuf();
        // A missing file reads as empty text. Stopping here keeps an absent layout from passing
        // for one without problems.
        ASSERT_FALSE(text.str().empty()) << name;
        for (const auto& problem : Engine::UI::CheckLayout(name, text.str()))
            ADD_FAILURE() << problem.ToString();
    }
}

TEST_F(ShopBuyTest, BuyPicker_LimitsByMoneyAndNinetyNine_SendsTheNpcAndCount) {
    // Both purses count towards a coin price: 1000 + 500 pays for exactly five potions at 300,
    // with nothing left over.
    Player().m_coin = 1000;
    Player().m_bindCoin = 500;
    Goods({4, 3});
    ASSERT_NE(Open(1), nullptr);
    ShopRight* right = Part<ShopRight>();
    ASSERT_NE(right, nullptr);
    Pick(Cell(4));
    EXPECT_EQ(right->m_picker.numPicker, 1);
    EXPECT_EQ(right->m_CurrencyValue->text(), "300");
    right->MaxCallBack();  // 1500 / 300
    EXPECT_EQ(UIShopData::m_CurrentNum, 5);
    // The order of the rows matters: "abc" is no number and keeps the 5 left by MaxCallBack.
    // Numbers below 1 become 1 and those above 99 become 99. Money does not limit typing: 98
    // potions cost 29400 against 1500 held and still stand.
    struct Typed {
        const char* text;
        int count;
    } typed[] = {{"abc", 5}, {"0", 1}, {"-3", 1}, {"98", 98}, {"250", 99}};
    for (const Typed& t : typed) {
        Type(*right, t.text);
        EXPECT_EQ(right->m_picker.numPicker, t.count) << t.text;
    }
    // The picker is at 99 from the last typed row, so a step up changes nothing and the total is
    // 99 * 300 = 29700.
    right->AddCallBack();
    EXPECT_EQ(right->m_picker.numPicker, 99);
    EXPECT_EQ(right->m_CurrencyValue->text(), "29700");
    // Writing the field does not go through the buttons, so UpdateNumPicker is called to bring the
    // display in line. Two potions cost 600, which the 1500 covers.
    right->m_picker.numPicker = 2;
    right->UpdateNumPicker();
    sent.Clear();
    right->BuyCallBack();
    const auto buys = Of(kNpcBuy);
    ASSERT_EQ(buys.size(), 1u);
    ProtoNetWorkMessage::c2gs_npc_buy request;
    ASSERT_TRUE(request.ParseFromString(buys[0].body));
    // 10002 is the default npc of Goods(), carried from UIShopData into the request.
    EXPECT_EQ(request.npc_data_id(), 10002);
    EXPECT_EQ(request.item_data_id(), 4);
    EXPECT_EQ(request.num(), 2);

    // A free good: the maximum is the limit, not a division by zero.
    Pick(Cell(3));
    right->MaxCallBack();
    EXPECT_EQ(right->m_picker.numPicker, 99);

    // No selection: the total reads 0 and a purchase sends nothing.
    Pick(nullptr);
    EXPECT_EQ(right->m_CurrencyValue->text(), "0");
    sent.Clear();
    right->BuyCallBack();
    EXPECT_TRUE(Of(kNpcBuy).empty());
}

TEST_F(ShopBuyTest, SellTab_PickerStopsAtTheStack_SaleKeepsTheScroll) {
    Put(1, 0, 7);
    Goods({4});
    ASSERT_NE(Open(1), nullptr);
    ShopRight* right = Part<ShopRight>();
    ASSERT_NE(right, nullptr);
    std::vector<std::string> order;
    // Both listeners write to the local vector by reference, so they are removed right after the
    // toggle, with no ASSERT in between that could leave the case early and keep them registered.
    UIEM::instance().AddEvent<bool>(UIEventEnum::ShopOneKeyChange, this, &order,
                                    [&](bool) { order.push_back("onekey"); });
    UIEM::instance().AddEvent<std::uint8_t>(UIEventEnum::ShopItemChange, this, &order,
                                            [&](std::uint8_t) { order.push_back("mode"); });
    right->SetToggle(right->m_cBtn.Get());
    UIEM::instance().RemoveEvent<bool>(UIEventEnum::ShopOneKeyChange, this, &order);
    UIEM::instance().RemoveEvent<std::uint8_t>(UIEventEnum::ShopItemChange, this, &order);
    // The order is part of the contract: the one-key notice goes out before the mode change.
    EXPECT_EQ(order, (std::vector<std::string>{"onekey", "mode"}));
    EXPECT_EQ(UIShopData::m_CurrentType, 3);
    Pick(Cell(1));
    // On the sell side the bound is the chosen stack, not 99: the maximum is 7, a step up stays at
    // 7 and a typed 12 is cut to 7.
    right->MaxCallBack();
    EXPECT_EQ(right->m_picker.numPicker, 7);
    right->AddCallBack();
    EXPECT_EQ(right->m_picker.numPicker, 7);
    Type(*right, "12");
    EXPECT_EQ(right->m_picker.numPicker, 7);
    Type(*right, "3");
    // The button only asks. The frame is expected after the confirm below, with the typed 3 and
    // not the whole stack.
    right->NormalBtnCallBack();
    ASSERT_TRUE(CommonHint::g_rightEvent);
    sent.Clear();
    CommonHint::g_rightEvent();
    const auto sales = Of(kSell);
    ASSERT_EQ(sales.size(), 1u);
    ProtoNetWorkMessage::c2gs_bag_sell_items request;
    ASSERT_TRUE(request.ParseFromString(sales[0].body));
    EXPECT_EQ(request.sell_infos(0).num(), 3);
    EXPECT_TRUE(GameHelpers::instance().IsKeepShopScroll);
}

TEST_F(ShopBuyTest, SellPanel_TotalsCountBothCoinTypes_AdvanceTicks) {
    Put(1, 0, 2);  // coin type 3, 50 each
    Put(3, 1, 3);  // coin type 1, 20 each
    Put(4, 2, 4);  // gold, 5 each
    Put(7, 3);     // type 3, 40, ticked in advance
    Put(8, 4);     // bound gold: in neither total
    Put(5, 5);     // honour: not listed
    // The sale list is built straight from its layout, without opening UIShop, so the panel has to
    // gather its items from the bag by itself.
    Engine::SceneObject* shell = Build("UIShopSell", DataFile("UI/UIShopSell.xml"));
    ASSERT_NE(shell, nullptr);
    Frames(2);
    UISellPanel* panel = shell->GetComponentInChildren<UISellPanel>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->iCount, 5);
    // Before anything is chosen by hand, the one item ticked in advance, the ring at 40, already
    // makes up the total.
    EXPECT_EQ(panel->m_coinTotal, 40);
    EXPECT_EQ(panel->m_CoinLabel->text(), "40");
    for (const auto& cell : panel->m_ListItem)
        if (cell && cell->sceneObject()->active())
            cell->set_Toggle(true);
    // The totals are read after this event, which is raised once when the ticks are in place.
    // Coins come to 2 * 50 + 3 * 20 + 40 = 200, gold to 4 * 5 = 20, and the violet ring's 70
    // appears in neither.
    UIEM::instance().OnEvent(UIEventEnum::ShopSellChoose);
    // Sell types 1 and 3 are both coin.
    EXPECT_EQ(panel->m_coinTotal, 100 + 60 + 40);
    EXPECT_EQ(panel->m_goldTotal, 20);
    panel->BatchSellBtnCallBack();
    // The ticked violet ring brings this warning. Its bound gold price keeps it out of the totals
    // but not out of the question.
    EXPECT_NE(CommonHint::g_text.find("750006"), std::string::npos);
    sent.Clear();
    CommonHint::g_rightEvent();
    ASSERT_EQ(Of(kSell).size(), 1u);

    // A shorter list: the cells beyond it take no part.
    UIEM::instance().OnEvent(UIEventEnum::ShopFlite, eItemType::GEM_ITEM);
    // Only the gem is left, and it has no advance tick, so the total falls to 0.
    EXPECT_EQ(panel->iCount, 1);
    EXPECT_EQ(panel->m_coinTotal, 0);
    CommonHint::ResetShared();
    panel->BatchSellBtnCallBack();
    // With nothing chosen the question holds this one line and no quality warning. It can still be
    // confirmed, but no request follows.
    EXPECT_EQ(CommonHint::g_text, "1011272\n");
    sent.Clear();
    CommonHint::g_rightEvent();
    EXPECT_TRUE(Of(kSell).empty());
}

TEST_F(ShopBuyTest, BuyWindow_GoldIsTestedBeforeTheRequest) {
    MallLimit(50);
    Goods({9, 4});
    ASSERT_NE(Open(1), nullptr);
    Engine::SceneObject* o = Build(
        "BuyWnd",
        "<Object name=\"BuyWnd\"><UIShopBuyWnd/><Object name=\"BuyBtn\"/>"
        "<Object name=\"TotleInfos\"><Object name=\"TotleConsumeNum\"><Label text=\"\"/></Object></Object>"
        "</Object>");
    ASSERT_NE(o, nullptr);
    Frames(1);
    UIShopBuyWnd* wnd = o->GetComponent<UIShopBuyWnd>();
    ASSERT_NE(wnd, nullptr);
    struct Heard {
        int count = 0;
        float total = 0;
        int events = 0;
    } heard;
    // The callback writes to the local heard by reference, so the listener must be gone before the
    // case ends.
    TrackEM::instance().AddEvent<std::string, int, float, AssetType>(
        TrackEventEnum::AssetChange, this, &heard,
        [&](const std::string&, int count, float total, AssetType) {
            heard = {count, total, heard.events + 1};
        });
    // The book costs 50 gold, so two cost 100: 99 is refused with the hint and 100 goes through.
    // The potion is paid in coin and is sent with no gold at all. The events column is a running
    // total: the third row still says 1 because a coin purchase raises no asset event.
    struct Case {
        int item;
        int gold;
        bool sent, noGold;
        int events;
    } cases[] = {{9, 99, false, true, 0}, {9, 100, true, false, 1}, {4, 0, true, false, 1}};
    for (const Case& c : cases) {
        // A purchase that is sent hides the window, so each round has to show it again.
        o->set_active(true);
        Player().m_gold = c.gold;
        wnd->ItemBeCallBack(Cell(c.item));
        // The count is set after the item is handed over and before Refresh, so that the window
        // works out its price for two.
        wnd->m_picker.numPicker = 2;
        wnd->Refresh();
        CommonHint::ResetShared();
        sent.Clear();
        wnd->BuyBtnOnClick();
        EXPECT_EQ(Of(kNpcBuy).size(), c.sent ? 1u : 0u) << c.item << " " << c.gold;
        EXPECT_EQ(CommonHint::g_text.find("100016") != std::string::npos, c.noGold)
            << c.item << " " << c.gold;
        EXPECT_EQ(heard.events, c.events) << c.item << " " << c.gold;
        EXPECT_EQ(o->active(), !c.sent);
    }
    EXPECT_EQ(heard.count, 2);
    EXPECT_EQ(heard.total, 100.0f);
    TrackEM::instance().RemoveEvent<std::string, int, float, AssetType>(TrackEventEnum::AssetChange, this,
                                                                        &heard);

    o->set_active(true);
    wnd->ItemBeCallBack(Cell(4));
    wnd->m_picker.numPicker = 50;
    wnd->AddCallBack();
    EXPECT_EQ(wnd->m_picker.numPicker, 50);
}

}  // namespace
