/*
 * Follows the shop window as a whole: which cells each mode and filter lists, what one-key,
 * step-wise and batch actions send, and how the window closes, reopens and reacts to a decompose
 * reply. Modes change through ShopItemChange and filters through ShopFlite, while
 * UIShopData::m_CurrentType holds the mode that handlers consult. Some cases write that field
 * directly, without the event, to put a handler in a given mode. Most sales first raise a
 * question, and its confirm callback sends the request. Listeners and hooks that refer to locals
 * are taken away before their case ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "equip/decompose/EquipDecomposeProcessers.h"
#include "login/AutoLoginDriver.h"
#include "net/NetworkHelper.h"
#include "platform/Input.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "shop/ShopLeft.h"
#include "shop/ShopRight.h"
#include "shop/UIResolveShop.h"
#include "shop/UISellPanel.h"
#include "world/combat/ui/UISkill.h"
#include "world/combat/ui/UISkillTabs.h"

namespace {

constexpr int kSell = 16010, kDecompose = 17009;

// Reads the cells in list order and skips the pooled ones that are switched off, so a comparison
// checks the order as well as the content.
std::vector<int> Shown(const ShopLeft& left) {
    std::vector<int> ids;
    for (const auto& ref : left.m_list)
        if (const ShopItemPre* cell = ref.Get(); cell && cell->sceneObject()->active() && cell->m_Item)
            ids.push_back(cell->m_Item->ItemID());
    return ids;
}

class ShopWindowTest : public ShopTest {
protected:
    // One each of items 1 to 8, the item id being the slot plus one. Expected lists in id order
    // are therefore in slot order too. The book, item 9, is left out.
    void FillBag() {
        Put(1, 0);
        Put(2, 1);
        Put(3, 2);
        Put(4, 3);
        Put(5, 4);
        Put(6, 5);
        Put(7, 6);
        Put(8, 7);
    }
    // Returns nullptr for an item that is not shown. The batch case uses the result unchecked, so
    // the items it names must be in the list at that moment.
    ShopItemPre* CellOf(ShopLeft& left, int itemId) {
        for (const auto& ref : left.m_list)
            if (ShopItemPre* cell = ref.Get();
                cell && cell->sceneObject()->active() && cell->m_Item && cell->m_Item->ItemID() == itemId)
                return cell;
        return nullptr;
    }
};

TEST_F(ShopWindowTest, Modes_AndFilters_ListTheirCellsFromPooledCells) {
    FillBag();
    Goods({4, 999, 9});
    ASSERT_NE(Open(1), nullptr);
    ShopLeft* left = Part<ShopLeft>();
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(GameHelpers::instance().IsCurrentShop);
    // A good without an item row is not offered.
    EXPECT_EQ(Shown(*left), (std::vector<int>{4, 9}));

    // Selling leaves out 2, which has no price, and 5, which is an honour item. Decomposing takes
    // the items of table type 3 whether or not they can be sold, so 2 is back while gem and potion
    // are gone. Buying lists the goods and ignores the bag.
    struct Case {
        std::uint8_t mode;
        std::vector<int> ids;
    } modes[] = {{3, {1, 3, 4, 6, 7, 8}}, {2, {1, 2, 6, 7, 8}}, {1, {4, 9}}};
    for (const Case& c : modes) {
        UIEM::instance().OnEvent(UIEventEnum::ShopItemChange, c.mode);
        EXPECT_EQ(Shown(*left), c.ids) << int{c.mode};
    }
    // Taken after the longest list, six cells, has been shown. The filters below never need more,
    // so the pool must not grow.
    const std::size_t pooled = left->m_list.size();
    struct Filter {
        eItemType type;
        std::vector<int> ids;
    } filters[] = {{eItemType::GEM_ITEM, {3}},
                   {eItemType::EXPEND_ITEM, {4}},
                   {eItemType::EQUIP_ITEM, {1, 6, 7, 8}},
                   {eItemType::ALL_ITEM, {1, 3, 4, 6, 7, 8}},
                   {eItemType::WING_SUIT, {}}};
    // The last round above left the shop in buy mode, and the filters are expected to work on the
    // bag's sellable items.
    UIShopData::m_CurrentType = 3;
    for (const Filter& f : filters) {
        UIEM::instance().OnEvent(UIEventEnum::ShopFlite, f.type);
        EXPECT_EQ(Shown(*left), f.ids) << static_cast<int>(f.type);
        EXPECT_EQ(UIShopData::m_CurrentItemType, f.type);
    }
    EXPECT_EQ(left->m_list.size(), pooled);
}

// The sell tab shows no buy bar before a stack is chosen; choosing one brings the sale's bar.
TEST_F(ShopWindowTest, SellTab_HidesTheBuyBarUntilAStackIsChosen) {
    FillBag();
    Goods({4});
    ASSERT_NE(Open(1), nullptr);
    ShopRight* right = Part<ShopRight>();
    ShopLeft* left = Part<ShopLeft>();
    ASSERT_TRUE(right && left && right->m_Bottom && right->m_cBtn && right->m_gBtn);
    EXPECT_TRUE(right->m_Bottom->active()) << "the buy page opens with its bar";
    right->SetToggle(right->m_cBtn.Get());
    EXPECT_FALSE(right->m_Bottom->active()) << "nothing chosen to sell";
    ShopItemPre* cell = CellOf(*left, 1);
    ASSERT_NE(cell, nullptr);
    right->ItemBeCallBack(cell);
    EXPECT_TRUE(right->m_Bottom->active());
    right->SetToggle(right->m_gBtn.Get());
    // A null item in sell mode means there is nothing to act on and hides the bar. In buy mode the
    // same call must leave it alone.
    right->ItemBeCallBack(nullptr);
    EXPECT_TRUE(right->m_Bottom->active()) << "the buy page keeps its bar";
}

TEST_F(ShopWindowTest, OneKey_AsksForBlueAndBetter_AndSendsOneRequestPerQualityHeld) {
    FillBag();
    // Sell and decompose counts are one request per chosen quality that has matching items. For
    // decomposing, White and Green find only the green sword: 1. Blue adds the ring: 2. Violet and
    // Golden add two more: 3. The sale counts the same way and does not count the white potion, so
    // its first row is 1. Decomposing asks only from Blue upwards, while selling asks in both
    // rows. An empty warning is not checked.
    struct Case {
        std::uint8_t mode;
        std::vector<std::string> extra;  // toggles flipped on beside White and Green
        bool asks;
        const char* warning;
        int sells, decomposes;
    } cases[] = {
        {2, {}, false, "", 0, 1},
        {2, {"Blue"}, true, "", 0, 2},
        // Violet alone used to go without a word: everything violet was gone at once.
        {2, {"Violet"}, true, "750006", 0, 2},
        {2, {"Violet", "Golden"}, true, "750008", 0, 3},
        {3, {}, true, "", 1, 0},
        {3, {"Golden", "Violet"}, true, "750008", 3, 0},
    };
    Goods({});
    ASSERT_NE(Open(2), nullptr);
    ShopLeft* left = Part<ShopLeft>();
    ASSERT_NE(left, nullptr);
    // No reply comes back, so the bag stays as filled and the rows all count the same items. The
    // choice also starts from White and Green each time, because the run before has reset it.
    for (const Case& c : cases) {
        UIShopData::m_CurrentType = c.mode;
        UIEM::instance().OnEvent(UIEventEnum::ShopOneKeyChange, true);
        for (const std::string& q : c.extra)
            for (const auto& toggle : left->m_oneKeyToggle)
                if (toggle && toggle->sceneObject()->name() == "OneKey_" + q)
                    left->OneKeyBtnCallBack(toggle->sceneObject());
        CommonHint::ResetShared();
        sent.Clear();
        left->OneKeySellBtnCallBack();
        const std::string label = std::to_string(c.mode) + " +" + std::to_string(c.extra.size());
        EXPECT_EQ(CommonHint::g_rightEvent != nullptr, c.asks) << label;
        if (c.asks) {
            EXPECT_NE(CommonHint::g_text.find(c.mode == 3 ? "30084" : "30083"), std::string::npos) << label;
            if (*c.warning) {
                EXPECT_NE(CommonHint::g_text.find(c.warning), std::string::npos) << CommonHint::g_text;
            }
            // Where a question is raised, nothing may be sent before it is confirmed. Without a
            // question the button itself has already sent the request.
            EXPECT_TRUE(Of(kDecompose).empty() && Of(kSell).empty()) << label;
            CommonHint::g_rightEvent();
        }
        EXPECT_EQ(Of(kSell).size(), static_cast<std::size_t>(c.sells)) << label;
        EXPECT_EQ(Of(kDecompose).size(), static_cast<std::size_t>(c.decomposes)) << label;
        // The run closes the panel and the choice goes back to White and Green.
        EXPECT_TRUE(left->Chosen(1) && left->Chosen(2) && !left->Chosen(3) && !left->Chosen(4) &&
                    !left->Chosen(5))
            << label;
    }
}

// The step-wise forms send at once; only a decomposition of more than nine items holds the
// screen, and lets it go a frame later.
TEST_F(ShopWindowTest, StepwiseForms_SendAtOnce_HoldOnlyALongDecomposition) {
    Goods({});
    ASSERT_NE(Open(2), nullptr);
    ShopLeft* left = Part<ShopLeft>();
    ASSERT_NE(left, nullptr);
    int opened = 0, closed = 0;
    // The hooks count into locals by reference. ResetStatics at the end drops them so that later
    // cases do not call into a finished one.
    NetworkHelper::bridge().openHoldOn = [&opened] { ++opened; };
    NetworkHelper::bridge().closeHoldOn = [&closed] { ++closed; };
    // Nine and ten sit on either side of the limit for a decomposition. Twelve items for sale show
    // that length alone does not hold the screen.
    const struct {
        bool sell;
        int items;
        int holds;
    } cases[] = {{true, 12, 0}, {false, 9, 0}, {false, 10, 1}};
    for (const auto& c : cases) {
        left->SellList.clear();
        // The list is filled directly, bypassing toggles and question, so only the routine itself
        // is under test.
        for (int i = 0; i < c.items; ++i)
            left->SellList.push_back(Put(1, i));
        opened = closed = 0;
        sent.Clear();
        (void)left->StartRoutine(c.sell ? left->SellItem() : left->DecomposeItem());
        const std::string label = (c.sell ? "sell " : "decompose ") + std::to_string(c.items);
        // Read before a frame has passed: the request must leave within StartRoutine, and as one
        // frame however many items it carries.
        EXPECT_EQ(Of(c.sell ? kSell : kDecompose).size(), 1u) << label;
        EXPECT_EQ(opened, c.holds) << label;
        // The hold must still stand here. It is released only in the frames that follow, and a run
        // that never held must not release either.
        EXPECT_EQ(closed, 0) << label;
        Frames(2);
        EXPECT_EQ(closed, c.holds) << label;
    }
    NetworkHelper::ResetStatics();
}

TEST_F(ShopWindowTest, OneKeySale_ChoiceWithoutItems_SendsNothing) {
    // A potion is white and has a price, but the one-key sale does not take it. The question still
    // comes up, and confirming it finds nothing to send.
    Put(4, 0);
    Goods({});
    ASSERT_NE(Open(3), nullptr);
    ShopLeft* left = Part<ShopLeft>();
    ASSERT_NE(left, nullptr);
    UIEM::instance().OnEvent(UIEventEnum::ShopOneKeyChange, true);
    left->OneKeySellBtnCallBack();
    ASSERT_TRUE(CommonHint::g_rightEvent);
    sent.Clear();
    CommonHint::g_rightEvent();
    EXPECT_TRUE(Of(kSell).empty());
}

TEST_F(ShopWindowTest, BatchSale_OnlyShownTickedCells_WarningByQuality) {
    FillBag();
    Goods({});
    ASSERT_NE(Open(3), nullptr);
    ShopLeft* left = Part<ShopLeft>();
    ASSERT_NE(left, nullptr);
    // One green, one golden and one violet item, so two warnings compete for the question.
    for (int id : {1, 6, 8})
        CellOf(*left, id)->set_Toggle(true);
    left->BatchSellBtnCallBack();
    // Violet wins over golden.
    EXPECT_NE(CommonHint::g_text.find("750006"), std::string::npos) << CommonHint::g_text;
    sent.Clear();
    CommonHint::g_rightEvent();
    const auto sales = Of(kSell);
    ASSERT_EQ(sales.size(), 1u);
    ProtoNetWorkMessage::c2gs_bag_sell_items request;
    ASSERT_TRUE(request.ParseFromString(sales[0].body));
    // Three entries, not four: the blue ring marked for ticking in advance is not chosen in this
    // list. Entries follow the cells, so the violet ring comes last.
    ASSERT_EQ(request.sell_infos_size(), 3);
    EXPECT_EQ(request.sell_infos(2).item_data_id(), 8);

    // The gem filter hides the ticked cells: they take no part in the next sale.
    CellOf(*left, 1)->set_Toggle(true);
    UIEM::instance().OnEvent(UIEventEnum::ShopFlite, eItemType::GEM_ITEM);
    CommonHint::ResetShared();
    left->BatchSellBtnCallBack();
    EXPECT_EQ(CommonHint::g_text, "1011272\n");
    sent.Clear();
    CommonHint::g_rightEvent();
    EXPECT_TRUE(Of(kSell).empty());
}

TEST_F(ShopWindowTest, Close_ByMode_ClosesItsWindow_ClearsTheServiceAndTheBookFlag) {
    Goods({4});
    UIShopData::m_NpcServericeType = eNpcServicesType::Npc_Drug;
    ASSERT_NE(Open(1), nullptr);
    GameHelpers::instance().IsOpenBookShop = true;
    // With mode 1 this takes the shop window itself and resets the shared state checked below.
    UIShop::CloseShop();
    EXPECT_FALSE(GameHelpers::instance().IsCurrentShop);
    EXPECT_EQ(UIShopData::m_NpcServericeType, eNpcServicesType::NONE);
    EXPECT_FALSE(GameHelpers::instance().IsOpenBookShop);
    // Hiding the shop took the detail side back to buy mode.
    EXPECT_EQ(UIShopData::m_CurrentType, 1);

    ui().OpenUI<UIResolveShop>();
    Frames(2);
    ASSERT_NE(ui().GetUI<UIResolveShop>(), nullptr);
    // The mode picks the window that CloseShop takes. It has to be set again, since closing the
    // shop put it back to 1, and with 2 the decompose window goes.
    UIShopData::m_CurrentType = 2;
    UIShop::CloseShop();
    EXPECT_FALSE(ui().GetUI<UIResolveShop>()->m_isShow);
}

// Sell mode offers the sale list, where buy mode shows the bound gold: it opens on its sell panel
// with the bag's sellable items, and its close is the shop's, taking both windows away.
TEST_F(ShopWindowTest, SaleList_OnlyInSellMode_OpensOnItsSellPanel_ItsCloseClosesTheShop) {
    Goods({4});
    ASSERT_NE(Open(1), nullptr);
    ShopTop* top = Part<ShopTop>();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->m_sellList.Get(), nullptr);
    EXPECT_FALSE(top->m_sellList->activeInHierarchy());
    // The bag is filled after the shop has opened in buy mode. The mode changes that follow are
    // what bring its items into play.
    FillBag();
    // The braces keep the argument a std::uint8_t, the type listeners of this event register with.
    UIEM::instance().OnEvent(UIEventEnum::ShopItemChange, std::uint8_t{3});
    EXPECT_TRUE(top->m_sellList->activeInHierarchy());
    UIEM::instance().OnEvent(UIEventEnum::ShopItemChange, std::uint8_t{2});
    EXPECT_FALSE(top->m_sellList->activeInHierarchy());
    UIEM::instance().OnEvent(UIEventEnum::ShopItemChange, std::uint8_t{3});

    top->OpenSellList();
    Frames(10);
    UIShopSell* list = ui().GetUI<UIShopSell>();
    ASSERT_NE(list, nullptr);
    UIShopWindow* shell = list->sceneObject()->GetComponentInChildren<UIShopWindow>(true);
    ASSERT_NE(shell, nullptr);
    EXPECT_TRUE(shell->m_SellPanel->activeInHierarchy());
    EXPECT_FALSE(shell->m_ShopPanel->active());
    UISellPanel* panel = list->sceneObject()->GetComponentInChildren<UISellPanel>(true);
    ASSERT_NE(panel, nullptr);
    // Items 1, 3, 4, 6, 7 and 8 remain of the eight in the bag.
    EXPECT_EQ(panel->iCount, 6) << "the sellable items of the bag: none unpriced, no honour item";

    // The handler is called without a target object, as the close needs none: it hides the list
    // and the shop behind it and clears the shop flag.
    Engine::UI::EventListener::Get(shell->m_CloseBtn.Get())->onClick(nullptr);
    Frames(2);
    EXPECT_FALSE(list->m_isShow);
    EXPECT_FALSE(ui().GetUI<UIShop>()->m_isShow);
    EXPECT_FALSE(GameHelpers::instance().IsCurrentShop);
}

// A shop left for the skill window comes back when that window closes, once.
TEST_F(ShopWindowTest, SkillWindowClose_ReopensTheShopOnce) {
    Goods({4});
    ASSERT_NE(Open(1), nullptr);
    ui().CloseUI<UIShop>();
    Frames(1);
    EXPECT_FALSE(ui().GetUI<UIShop>()->m_isShow);
    // The skill window from its layout, closed by a tap on its close button.
    auto closeSkills = [this] {
        UISkill* skills = ui().OpenUI<UISkill>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
        ASSERT_NE(skills, nullptr);
        Frames(20);  // past the opening scale
        auto* button = skills->sceneObject()->GetComponentInChildren<CloseSkillButton>(true);
        ASSERT_NE(button, nullptr);
        Engine::Vector2 at;
        ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(button->sceneObject(), at));
        // Press and release are kept a frame apart so that the input step sees both halves of the
        // tap.
        Engine::InputDriver::BeginTouch(1, at);
        Frames(1);
        Engine::InputDriver::EndTouch(1);
        Frames(3);
        EXPECT_FALSE(skills->m_isShow);
    };
    // The flag is what brings the shop back. Reopening clears it, so the second close of the skill
    // window finds nothing to reopen and the shop stays hidden.
    GameHelpers::instance().IsOpenBookShop = true;
    closeSkills();
    EXPECT_TRUE(ui().GetUI<UIShop>()->m_isShow);
    EXPECT_FALSE(GameHelpers::instance().IsOpenBookShop);
    ui().CloseUI<UIShop>();
    Frames(1);
    closeSkills();
    EXPECT_FALSE(ui().GetUI<UIShop>()->m_isShow);
}

TEST_F(ShopWindowTest, Titles_ByService_OthersKeepTheLabel) {
    Goods({4});
    // The rows run one after another in this order, Accessories right after Weapon and Book right
    // after Drug, which matters for a service that leaves the label as it stands.
    struct Case {
        eNpcServicesType service;
        const char* title;
    } cases[] = {{eNpcServicesType::Npc_Weapon, "303201004"},
                 {eNpcServicesType::Npc_Accessories, "303201004"},
                 {eNpcServicesType::NONE, "303201001"},
                 {eNpcServicesType::Npc_Drug, "303201002"},
                 {eNpcServicesType::Npc_Book, "303201002"}};
    for (const Case& c : cases) {
        // Set before Open, because the title is expected to match as soon as the window is up.
        UIShopData::m_NpcServericeType = c.service;
        ASSERT_NE(Open(1), nullptr);
        ShopTop* top = Part<ShopTop>();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->m_title->text(), c.title) << static_cast<int>(c.service);
        ui().CloseUI<UIShop>();
        Frames(1);
    }
}

TEST_F(ShopWindowTest, DecomposeReply_RelistsOnlyAShownShopOnSuccess) {
    // Code 1 is success. Mode 2 then relists through the mode event and mode 3 through the filter
    // event. A failed reply or a shop that is not shown raises neither.
    struct Case {
        int code;
        bool shown;
        std::uint8_t mode;
        const char* raised;
    } cases[] = {
        {1, true, 2, "ShopItemChange"}, {1, true, 3, "ShopFlite"}, {0, true, 2, ""}, {1, false, 2, ""}};
    std::string raised;
    // No shop is open here, so these listeners stand in for its left side. They write to a local
    // and are removed at the end.
    UIEM::instance().AddEvent<eItemType>(UIEventEnum::ShopFlite, this, &raised,
                                         [&](eItemType) { raised = "ShopFlite"; });
    UIEM::instance().AddEvent<std::uint8_t>(UIEventEnum::ShopItemChange, this, &raised,
                                            [&](std::uint8_t) { raised = "ShopItemChange"; });
    for (const Case& c : cases) {
        raised.clear();
        GameHelpers::instance().IsCurrentShop = c.shown;
        UIShopData::m_CurrentType = c.mode;
        // The reply is handed to the handler directly, without the network. Whether the shop
        // counts as shown comes from the flag set above.
        NetWorkMessage::Processergs2c_equip_decompose handler;
        handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_equip_decompose>();
        handler.m_ProtoObj->set_ret_code(c.code);
        handler.process();
        EXPECT_EQ(raised, c.raised) << c.code << " " << c.shown;
    }
    UIEM::instance().RemoveEvent<eItemType>(UIEventEnum::ShopFlite, this, &raised);
    UIEM::instance().RemoveEvent<std::uint8_t>(UIEventEnum::ShopItemChange, this, &raised);
    // The flag is shared and the last row is not the only one to write it, so it is put back
    // explicitly for the cases that follow.
    GameHelpers::instance().IsCurrentShop = false;
}

}  // namespace
