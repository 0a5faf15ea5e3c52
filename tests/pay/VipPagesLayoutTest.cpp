/*
 * Opens the VIP window from its shipped layout and checks that the privilege list, its paged form
 * and the card page find their parts and show the loaded rows. The privilege tests set the
 * player's level, pass the taken-gift bits, and only then open the page, because showing it picks
 * the selected level from those states. Frames must run after opening, and more of them where a
 * spring moves the list, before positions or texts are read. The later tests go on to the list's
 * centring and to the page turns made by a drag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PayTestSupport.h"
#include "VipTestSupport.h"
#include "config/tables/PaymentShops.h"
#include "pay/UIVipPrepaid.h"
#include "pay/VIPCardManager.h"
#include "pay/VIPCardWindow.h"
#include "pay/VIPHelper.h"
#include "pay/VipPrivilege.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Root.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "support/ShippedText.h"
#include "ui/framework/UIManager.h"

namespace {

// The VIP window's real layout with levels 0 to 15 and three cards: every page the window can
// pick comes up filled.
class VipPagesLayoutTest : public PayTest {
protected:
    void SetUp() override {
        StartPay({"UIVipPrepaid", "HoldOn"});
        if (HasFatalFailure())
            return;
        TableWriter w;
        // Each row gets two privilege lines, written as a text id with an optional argument.
        // "5001,10" fills the template of text 5001 and reads "attack +10", while 5002 has no
        // argument and is shown as it stands.
        for (const VipDef& row : VipLevelRows("5001,10;5002"))
            row.SavePublicData(w);
        VipDefManagerInstance::instance().LoadBytes(w.Take());
        TableWriter cards;
        // The cards are written in the order 3, 1, 2, so the page can show them by rising price
        // only if it sorts them itself.
        for (const auto& [id, price] : std::vector<std::pair<int, int>>{{3, 300}, {1, 100}, {2, 200}}) {
            Privilege_cardDef row;
            row.m_id = id;
            row.m_name = "Card" + std::to_string(id);
            row.m_price = price;
            row.m_des = "line" + std::to_string(id);
            row.m_items = "101,1,1";
            row.SavePublicData(cards);
        }
        Privilege_cardDefManagerInstance::instance().LoadBytes(cards.Take());
        Text(5001, "attack +{0}");
        Text(5002, "free flight");
        Text(PriviNode::kTitle, "VIP{0}");
        Text(PriviNode::kPrivilege, "pay {0}");
        Player().m_items.set_CurGridNum(20);
    }
    static PlayerData& Player() { return GameHelpers::playerData(); }
    UIVipPrepaid* Open(VIPShowType type) {
        UIVipPrepaid* window = UIManager::instance().OpenUI<UIVipPrepaid>();
        if (!window)
            return nullptr;
        window->ShowVIPPanel(type);
        // The page is filled over the next frames, so callers get the window back only after these
        // have run.
        Frames(8);
        return window;
    }
    // Passes a null window on as a null part, so a test can nest Open inside Part and cover both
    // failures with one assertion.
    template <class C>
    C* Part(UIVipPrepaid* window) {
        return window ? window->sceneObject()->GetComponentInChildren<C>(true) : nullptr;
    }
    static std::string Label(const Engine::Ref<Engine::UI::Label>& l) { return l ? l->text() : "<none>"; }
};

TEST_F(VipPagesLayoutTest, PrivilegeListPage_EveryPartFound_AndFilled) {
    Player().m_vipLevel = 2;
    // No bits are set, so at VIP 2 both level 1 and level 2 can be claimed, and the page has to
    // choose the lower one.
    VIPHelper::instance().InitGetAward(0);
    UIVipPrepaid* window = Open(VIPShowType::Privilege);
    NewVipPrivilege* list = Part<NewVipPrivilege>(window);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->sceneObject()->activeInHierarchy()) << "the privilege page is the one shown";
    // The parts are checked with EXPECT and carry their field names, so one run reports every
    // missing part and not just the first.
    for (const auto& [name, found] :
         std::vector<std::pair<const char*, bool>>{{"m_itemGrid", bool(list->m_itemGrid)},
                                                   {"m_sv", bool(list->m_sv)},
                                                   {"m_center", bool(list->m_center)},
                                                   {"m_itemSelect", bool(list->m_itemSelect)},
                                                   {"m_contentGrid", bool(list->m_contentGrid)},
                                                   {"vipIcon", bool(list->vipIcon)},
                                                   {"m_receiveBtn", bool(list->m_receiveBtn)},
                                                   {"m_btnLabel", bool(list->m_btnLabel)},
                                                   {"particle", bool(list->particle)}})
        EXPECT_TRUE(found) << name;
    ASSERT_EQ(list->m_items.size(), 15u) << "one entry per level";
    ASSERT_EQ(list->m_rewardList.size(), 4u);
    // All fifteen entries exist, and those out of reach are only switched off, so the active ones
    // are counted: 2 + 3 = 5.
    int shown = 0;
    for (const auto& item : list->m_items)
        shown += item && item->sceneObject()->active();
    EXPECT_EQ(shown, 5) << "the player's level and three more";
    EXPECT_EQ(Label(list->m_items[0]->m_vipName), "VIP1");
    ASSERT_TRUE(list->curData && list->curData->m_info);
    EXPECT_EQ(list->curData->m_info->m_viplevel, 1) << "the lowest claimable level is selected";
    // One selection marker serves the whole list and is moved by making it a child of the chosen
    // entry.
    EXPECT_EQ(list->m_itemSelect->transform()->parent(), list->m_items[0]->transform());
    ASSERT_FALSE(list->m_contents.empty());
    EXPECT_EQ(Label(list->m_contents[0]->m_content), "attack +10");
    EXPECT_EQ(Label(list->m_contents[1]->m_content), "free flight");
    EXPECT_EQ(list->vipIcon->spriteName(), "ui_common_vip_01");
    // Four reward cells exist whatever the gift holds; cells beyond its item count are switched
    // off.
    EXPECT_TRUE(list->m_rewardList[0]->sceneObject()->active());
    EXPECT_FALSE(list->m_rewardList[1]->sceneObject()->active()) << "a one-item gift";
    // Level 1 is reached and not yet taken, so the button works and its effect is on.
    EXPECT_TRUE(list->m_receiveBtn->isEnabled());
    EXPECT_TRUE(list->particle->active());

    // The page's own buttons lead to the recharge page.
    list->PrepaidBtnCallBack();
    Frames(1);
    auto* shell = Part<VipPrepaidPanel>(window);
    EXPECT_EQ(shell->m_curType, VIPShowType::Prepaid);
}

TEST_F(VipPagesLayoutTest, PagedForm_FillsOnePagePerLevel) {
    Player().m_vipLevel = 3;
    VIPHelper::instance().InitGetAward(0);
    NewVipPrivilege* list = Part<NewVipPrivilege>(Open(VIPShowType::Privilege));
    ASSERT_NE(list, nullptr);
    Engine::Transform* form = list->transform()->Find("Paged");
    ASSERT_NE(form, nullptr);
    // The test switches the paged form on itself. In the frames that follow, the form builds its
    // pages and moves to the player's level.
    form->sceneObject()->set_active(true);
    Frames(3);
    auto* paged = form->sceneObject()->GetComponent<PrivilegePanel>();
    auto* strip = form->sceneObject()->GetComponentInChildren<UIVipList>(true);
    ASSERT_TRUE(paged && strip);
    // The last pair compares pointers: the strip has to refer to this very panel, because the drag
    // on its pages is settled there.
    for (const auto& [name, found] :
         std::vector<std::pair<const char*, bool>>{{"m_nextPage", bool(paged->m_nextPage)},
                                                   {"m_lastPage", bool(paged->m_lastPage)},
                                                   {"m_dailyReviceBtn", bool(paged->m_dailyReviceBtn)},
                                                   {"m_dailyIsGet", bool(paged->m_dailyIsGet)},
                                                   {"m_dailyCantGet", bool(paged->m_dailyCantGet)},
                                                   {"dailyReward", bool(paged->dailyReward)},
                                                   {"labTip", bool(paged->labTip)},
                                                   {"labLastPageTip", bool(paged->labLastPageTip)},
                                                   {"m_target", bool(paged->m_target)},
                                                   {"strip m_view", bool(strip->m_view)},
                                                   {"strip m_panel", strip->m_panel.Get() == paged}})
        EXPECT_TRUE(found) << name;
    EXPECT_EQ(paged->m_dailyList.size(), 4u);
    // Here the index is the level itself, since page 0 stands for VIP0. On the list page, index 0
    // is level 1.
    ASSERT_EQ(strip->m_createNode.size(), 16u) << "pages 0 to 15";
    EXPECT_EQ(Label(strip->m_createNode[0]->m_title), "VIP0");
    EXPECT_EQ(Label(strip->m_createNode[15]->m_title), "VIP15");
    EXPECT_EQ(Label(strip->m_createNode[4]->m_privilege), "pay 4");
    // Each privilege line ends with a line break, the last one included.
    EXPECT_EQ(Label(strip->m_createNode[4]->m_content), "attack +10\nfree flight\n");
    EXPECT_EQ(paged->m_curPage, 3) << "the first step moves to the player's level";
    EXPECT_TRUE(paged->m_lastPage->active());
    EXPECT_FALSE(paged->labTip->active());
}

TEST_F(VipPagesLayoutTest, CardPage_EveryCardWidgetFound_InPriceOrder) {
    Player().m_gold = 1234;
    Text(VIPCardItem::kPriceInGold, "{0}元宝");
    // These two texts are taken from ShippedText and not made up here, so the button checks
    // further down compare against the real wording.
    for (int id : {VIPCardItem::kBuyCard, VIPCardItem::kRenewCard})
        Text(id, ShippedText(id));
    UIVipPrepaid* window = Open(VIPShowType::VipCard);
    VIPCardWindow* page = Part<VIPCardWindow>(window);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->sceneObject()->activeInHierarchy());
    ASSERT_TRUE(page->m_title);
    ASSERT_EQ(page->items().size(), 3u);
    Engine::Transform* root = page->transform();
    EXPECT_EQ(root->Find("bottom/gold/goldValue")->sceneObject()->GetComponent<Engine::UI::Label>()->text(),
              "1234");
    // Price and id rise together in these rows, so position i must hold card i + 1. Position 1,
    // for example, shows line2, a price of 200元宝 and the sprite ending in 02.
    for (std::size_t i = 0; i < 3; ++i) {
        VIPCardItem* item = page->items()[i];
        SCOPED_TRACE(i);
        ASSERT_TRUE(item->sceneObject()->active());
        ASSERT_TRUE(item->m_data);
        EXPECT_EQ(item->m_data->m_id, static_cast<int>(i) + 1) << "cheapest first";
        Engine::Transform* t = item->transform();
        // Reports a missing node by its path before the lines below look inside some of these
        // nodes.
        for (const char* path : {"timeLimit", "privilege_1/des", "privilege_2/des", "buyPrice/goldValue",
                                 "keepPrice/goldValue", "takeBtn", "takeBtn/Label", "takeBtn/UIBtnEffect",
                                 "giftname", "dailyGiftGrid", "buyBtn", "keepBtn"})
            EXPECT_NE(t->Find(path), nullptr) << path;
        EXPECT_EQ(t->Find("privilege_1/des")->sceneObject()->GetComponent<Engine::UI::Label>()->text(),
                  "line" + std::to_string(i + 1));
        EXPECT_EQ(t->Find("buyPrice/goldValue")->sceneObject()->GetComponent<Engine::UI::Label>()->text(),
                  std::to_string(100 * (i + 1)) + "元宝");
        EXPECT_EQ(t->Find("giftname")->sceneObject()->GetComponent<Engine::UI::Sprite>()->spriteName(),
                  "ui_common_vipcard_0" + std::to_string(i + 1));
        // No card message was sent in this test, so the cards count as not held and offer a
        // purchase instead of a reward.
        EXPECT_TRUE(t->Find("buyBtn")->sceneObject()->active()) << "not held";
        EXPECT_FALSE(t->Find("takeBtn")->sceneObject()->active());
        // Three cards side by side: each button names the card it buys or renews.
        const std::string card = "Card" + std::to_string(i + 1);
        EXPECT_EQ(t->Find("buyBtn/Label")->sceneObject()->GetComponent<Engine::UI::Label>()->text(),
                  "购买" + card);
        EXPECT_EQ(t->Find("keepBtn/Label")->sceneObject()->GetComponent<Engine::UI::Label>()->text(),
                  "续费" + card);
    }
}

// Shown, the list jumps to the lowest claimable level: from level 3 on it centres that entry in the
// view (and keeps centring until a drag), below it shows the list from its start.
TEST_F(VipPagesLayoutTest, PrivilegeList_CentresOnTheFirstClaimableLevel) {
    // The taken bits decide the selection: 0b11111 covers levels 1 to 5, so level 6 is next, and
    // twelve set bits lead to level 13. With only level 1 taken the choice is level 2, which is
    // below 3, so the list stays at its start.
    struct Case {
        int vip;
        int taken;  // gift bits
        int level;  // the claimable level selected
        bool centred;
    } cases[] = {{14, 0b11111, 6, true}, {14, 0b111111111111, 13, true}, {5, 0b1, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Player().m_vipLevel = c.vip;
        VIPHelper::instance().InitGetAward(c.taken);
        NewVipPrivilege* list = Part<NewVipPrivilege>(Open(VIPShowType::Privilege));
        ASSERT_NE(list, nullptr);
        Frames(60);  // the spring settles
        ASSERT_TRUE(list->curData && list->curData->m_info);
        EXPECT_EQ(list->curData->m_info->m_viplevel, c.level);
        EXPECT_EQ(list->m_center->enabled(), c.centred);
        Engine::UI::ScrollView* sv = list->m_sv.Get();
        const float clipY = sv->panel()->finalClipRegion().y;
        // The entry's world position is converted into the scroll view's local space, where the
        // clip region is given, so the two heights can be compared.
        const float entryY = sv->transform()->InverseTransformPoint(list->curItem->transform()->position()).y;
        if (c.centred) {
            EXPECT_NEAR(entryY, clipY, 1.0f) << "the entry stands at the centre of the view";
            EXPECT_EQ(list->m_center->centeredObject(), list->curItem->transform());
            // Calls the drag handler directly, as the start of a real drag would. The centring has
            // to end there, or it would pull the list back against the finger.
            sv->onDragStarted();
            EXPECT_FALSE(list->m_center->enabled()) << "a drag ends the centring";
        } else {
            EXPECT_FLOAT_EQ(sv->dragAmount().y, 0.0f) << "the list from its start";
        }
        // The level is selected when the page is shown, so the window is closed and the next case
        // opens it again with its own level and bits.
        UIManager::instance().CloseUI<UIVipPrepaid>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        Frames(1);
    }
}

// A drag of more than a fifth of a page turns one page that way; less springs back; never past the
// first or the last page.
TEST_F(VipPagesLayoutTest, PagedForm_DragSettlesOnAPage) {
    // The arguments are the strip's resting place, its place on release, the page width and the
    // page count. Page n rests at -500 * n, so -1500 is page 3, and a turn needs more than 100
    // units: -1650 goes to page 4, while -1600, exactly 100 away, stays on page 3. A pull of 500
    // from page 15 still turns only one page, to 14.
    struct Case {
        float targetX, stripX;
        int page;
    } cases[] = {{-1500, -1550, 3}, {-1500, -1650, 4}, {-1500, -1350, 2},  {-1500, -1450, 3},
                 {-1500, -1600, 3}, {0, 300, 0},       {-7500, -7800, 15}, {-7500, -7000, 14}};
    for (const Case& c : cases)
        EXPECT_EQ(PrivilegePanel::SettledPage(c.targetX, c.stripX, 500, 16), c.page)
            << c.targetX << " " << c.stripX;

    Player().m_vipLevel = 3;
    VIPHelper::instance().InitGetAward(0);
    NewVipPrivilege* list = Part<NewVipPrivilege>(Open(VIPShowType::Privilege));
    ASSERT_NE(list, nullptr);
    Engine::SceneObject* form = list->transform()->Find("Paged")->sceneObject();
    form->set_active(true);
    Frames(60);  // at the player's page
    auto* paged = form->GetComponent<PrivilegePanel>();
    auto* strip = form->GetComponentInChildren<UIVipList>(true);
    ASSERT_EQ(paged->m_curPage, 3);
    // The finger on page 3 pulls the strip 200 units left and lets go.
    Engine::SceneObject* page = strip->m_createNode[3]->sceneObject();
    // The handlers are called directly through the page's listener, so the drag distance is exact
    // and no touch position has to be worked out.
    auto* finger = Engine::UI::EventListener::Get(page);
    ASSERT_TRUE(finger->onDrag && finger->onPress) << "every page takes the drag";
    // The drag is given in screen pixels and scaled to layout units by this factor. Dividing by it
    // here makes the strip move exactly 200 units on any screen size, from -1500 to -1700.
    const float perPixel = Engine::UI::Root::GetPixelSizeAdjustment(page->transform());
    finger->onPress(page, true);
    finger->onDrag(page, {-200 / perPixel, 0});
    EXPECT_NEAR(paged->m_target->transform()->localPosition().x, -1700, 0.5f) << "the strip follows";
    // The page is decided on release: 200 units are more than the 100 needed, so the current page
    // is 4 at once, while the strip reaches -2000 only over the frames that follow.
    finger->onPress(page, false);
    EXPECT_EQ(paged->m_curPage, 4);
    Frames(60);
    EXPECT_NEAR(paged->m_target->transform()->localPosition().x, -2000, 1.0f) << "springs to page 4";
    // A tap without a drag keeps the page.
    finger->onPress(page, true);
    // The strip rests at page 4's own place, so the distance on release is about 0 and no page is
    // turned.
    finger->onPress(page, false);
    EXPECT_EQ(paged->m_curPage, 4);
}

}  // namespace
