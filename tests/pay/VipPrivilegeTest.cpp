/*
 * Drives the VIP window's privilege page in both of its forms, the list and the page-by-page
 * panel, against level rows written in code. The fixture loads the rows and texts, opens the
 * window through the UI manager and hands a test the component it needs. A test sets the player's
 * level and the mask of gifts already taken, then refreshes or pages the form, and checks labels,
 * selection, hints and the claim messages recorded as sent. Level and mask live in singletons that
 * the page reads, so they have to be in place before the refresh.
 */
#include <string>
#include <vector>

#include "PayTestSupport.h"
#include "VipTestSupport.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "login/AutoLoginDriver.h"
#include "pay/UIVipPrepaid.h"
#include "pay/VIPHelper.h"
#include "pay/VipPrivilege.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "protocol/block_21xxx.pb.h"
#include "ui/framework/UIManager.h"

namespace {

namespace P = ProtoNetWorkMessage;

// Levels 0 to 15, each with its row, and the VIP window's privilege page from its shipped layout.
class VipPrivilegeTest : public PayTest {
protected:
    void SetUp() override {
        StartPay({"UIVipPrepaid", "HoldOn"});
        // A fatal assertion inside StartPay returns only from StartPay, so SetUp has to stop by
        // itself.
        if (HasFatalFailure())
            return;
        // The rows are written to bytes and read back through LoadBytes, so the manager is filled
        // the way a table is loaded.
        TableWriter w;
        for (const VipDef& row : VipLevelRows())
            row.SavePublicData(w);
        VipDefManagerInstance::instance().LoadBytes(w.Take());
        // Three different texts, so that a label or hint shows which of them was picked.
        Text(NewVipPrivilege::kClaimable, "claim");
        Text(NewVipPrivilege::kTooLowSelected, "too low");
        Text(NewVipPrivilege::kPreviewTooHigh, "preview");
        Player().m_items.set_CurGridNum(20);
    }
    NewVipPrivilege* MakeList() {
        UIVipPrepaid* window = UIManager::instance().OpenUI<UIVipPrepaid>();
        // ASSERT needs a void function, so failures are recorded with EXPECT and null is returned.
        // Callers must check the result.
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        window->ShowVIPPanel(VIPShowType::Privilege);
        Frames(8);
        auto* list = window->sceneObject()->GetComponentInChildren<NewVipPrivilege>(true);
        EXPECT_NE(list, nullptr);
        return list;
    }
    // The page-by-page form of the privilege page, switched on.
    PrivilegePanel* MakePaged() {
        // The paged form is a child of the list's object, so the list is opened first. A null list
        // carries through as a null form, and one check covers both.
        NewVipPrivilege* list = MakeList();
        Engine::Transform* form = list ? list->transform()->Find("Paged") : nullptr;
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->sceneObject()->set_active(true);
        Frames(3);
        return form->sceneObject()->GetComponent<PrivilegePanel>();
    }
    static int Shown(const NewVipPrivilege& list) {
        int n = 0;
        // A reference whose item is gone counts as not shown.
        for (const auto& ref : list.m_items)
            n += ref.Get() && ref.Get()->sceneObject()->active();
        return n;
    }

    // A touch on the widget's middle, through the event cameras.
    void Tap(Engine::Component* widget) {
        // These assertions leave only Tap; the caller runs on and must look at the effect itself.
        ASSERT_NE(widget, nullptr);
        Engine::Vector2 at;
        ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(widget->sceneObject(), at));
        Engine::InputDriver::BeginTouch(1, at);
        // A frame between press and release lets the UI see the touch held before it ends.
        Frames(1);
        Engine::InputDriver::EndTouch(1);
        Frames(3);
    }

    // Another name for the base's list, not a copy: clearing messages empties hints too.
    std::vector<std::string>& hints = messages;
};

TEST_F(VipPrivilegeTest, LinesAndBadges) {
    Text(1234, "attack +{0}");
    // The part before the comma is the text's id, the part after it the argument: 1234 finds
    // "attack +{0}" and 50 fills it.
    EXPECT_EQ(VipPrivilegeLine("1234,50"), "attack +50");
    EXPECT_EQ(VipPrivilegeLine("1234"), "attack +{0}") << "a line without an argument stays unformatted";
    EXPECT_EQ(VipBadgeSprite(10), "ui_common_vip_10");
    // The level is padded to two digits, so 7 becomes 07 while 10 stays as it is.
    EXPECT_EQ(VipBadgeSprite(7), "ui_common_vip_07");
}

TEST_F(VipPrivilegeTest, ListForm_VipZero_ThreeLevelsShownOnlyTheFirstSelectable) {
    Player().m_vipLevel = 0;
    VIPHelper::instance().InitGetAward(0);
    NewVipPrivilege* list = MakeList();
    ASSERT_NE(list, nullptr);
    list->Refresh();
    // One item fewer than the sixteen rows loaded.
    ASSERT_EQ(list->m_items.size(), 15u);
    EXPECT_EQ(Shown(*list), 3);
    EXPECT_EQ(list->curItem, list->m_items[0].Get());
    EXPECT_EQ(list->curState, eVipAwardStateType::CantGet);
    EXPECT_FALSE(list->m_receiveBtn.Get()->isEnabled());
    EXPECT_EQ(list->m_btnLabel.Get()->text(), "too low");
    // The third item is on show but too high for level 0: the click raises the preview hint and
    // does not move the selection.
    list->OnItemClick(list->m_items[2].Get());
    EXPECT_EQ(hints, std::vector<std::string>{"preview"});
    EXPECT_EQ(list->curItem, list->m_items[0].Get()) << "the selection is kept";
}

TEST_F(VipPrivilegeTest, ListForm_JumpsToTheLowestClaimableLevel) {
    Player().m_vipLevel = 14;
    // Level L is bit L - 1, so bits 0 to 4 cover levels 1 to 5 and the lowest clear bit belongs to
    // level 6.
    VIPHelper::instance().InitGetAward(0b11111);  // levels 1 to 5 taken
    NewVipPrivilege* list = MakeList();
    ASSERT_NE(list, nullptr);
    list->Refresh();
    EXPECT_EQ(Shown(*list), 15);
    ASSERT_TRUE(list->curData);
    EXPECT_EQ(list->curData->m_info->m_viplevel, 6);
    EXPECT_TRUE(list->m_receiveBtn.Get()->isEnabled());
    EXPECT_EQ(list->m_btnLabel.Get()->text(), "claim");
}

TEST_F(VipPrivilegeTest, Claims_ListSendsTheSelectedLevel_PagedDailyOnlyForTheOwnLevel) {
    Player().m_vipLevel = 5;
    Text(PrivilegePanel::kLowerDaily, "own level only");
    PrivilegePanel* paged = MakePaged();
    ASSERT_NE(paged, nullptr);
    // Drops whatever opening the window recorded, so the checks below see DailyRevice alone.
    messages.clear();
    sent->Clear();
    // The page is set directly, without moving the strip. Page 3 differs from the player's level
    // 5, so a hint is raised and nothing is sent; page 5 matches and sends.
    paged->m_curPage = 3;
    paged->DailyRevice();
    EXPECT_EQ(hints, std::vector<std::string>{"own level only"});
    EXPECT_TRUE(sent->Frames().empty());
    paged->m_curPage = 5;
    paged->DailyRevice();
    const auto daily =
        sent->Only<P::c2gs_get_vip_award>(static_cast<int>(P::GameCode::cmd_c2gs_get_vip_award));
    // The daily gift goes out as type 2, the level gift further down as type 1.
    EXPECT_EQ(daily.type(), 2);
    EXPECT_EQ(daily.vip_level(), 5);
    sent->Clear();

    // With no gift taken the lowest claimable level is 1, although the player stands at 5.
    VIPHelper::instance().InitGetAward(0);
    // The tap below goes through the screen, so the paged form is hidden before the list form is
    // used.
    paged->sceneObject()->set_active(false);
    NewVipPrivilege* list = MakeList();
    ASSERT_NE(list, nullptr);
    list->Refresh();
    Tap(list->m_receiveBtn.Get());
    const auto gift =
        sent->Only<P::c2gs_get_vip_award>(static_cast<int>(P::GameCode::cmd_c2gs_get_vip_award));
    EXPECT_EQ(gift.type(), 1);
    EXPECT_EQ(gift.vip_level(), 1);
}

TEST_F(VipPrivilegeTest, PagedForm_ForwardAndBackStopAtTheEnds) {
    // Moving forward makes the offset negative: -7500 over a width of 500 is page 15. An offset a
    // few units short still counts as the next page, as -496 does, but -494 stays on page 0, so
    // this is not rounding to the nearest page.
    struct Case {
        float x;
        int page;
    } cases[] = {{0, 0}, {-500, 1}, {-7500, 15}, {-499, 1}, {-496, 1}, {-494, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PrivilegePanel::PageAt(c.x, 500), c.page) << c.x;
    Player().m_vipLevel = 14;
    PrivilegePanel* paged = MakePaged();
    ASSERT_NE(paged, nullptr);
    // From here one step reaches 15 and the second has nowhere to go.
    paged->PageMove(14);
    paged->NextPage();
    EXPECT_EQ(paged->m_curPage, 15);
    paged->NextPage();
    EXPECT_EQ(paged->m_curPage, 15) << "no page past the last";
    // LastPage steps one page back, not to the final page. Twenty calls are more than the fifteen
    // needed, so the extra ones must stop at 0.
    for (int i = 0; i < 20; ++i)
        paged->LastPage();
    EXPECT_EQ(paged->m_curPage, 0);
}

TEST_F(VipPrivilegeTest, PageContent_TitleMarksTheOwnLevel) {
    Text(PriviNode::kTitle, "VIP{0}");
    Text(PriviNode::kOwnLevel, " (now)");
    Text(PriviNode::kPrivilege, "pay {0}");
    Player().m_vipLevel = 2;
    VIPHelper::instance().InitGetAward(0);
    PrivilegePanel* paged = MakePaged();
    ASSERT_NE(paged, nullptr);
    auto* strip = paged->sceneObject()->GetComponentInChildren<UIVipList>(true);
    ASSERT_NE(strip, nullptr);
    PriviNode* node = strip->m_node.Get();
    ASSERT_NE(node, nullptr);
    // Datas is indexed by level here. Level 2 is the player's own and gets the suffix; level 3
    // below does not.
    node->SetNode(VIPHelper::instance().Datas[2]);
    EXPECT_EQ(node->m_title.Get()->text(), "VIP2 (now)");
    EXPECT_EQ(node->privititile, "pay 2") << "the level asks 200 hundredths: 2 yuan";
    node->SetNode(VIPHelper::instance().Datas[3]);
    EXPECT_EQ(node->m_title.Get()->text(), "VIP3");

    // Five values make five pages beside the template. Index and level agree: the page at index 2
    // asks level 2's price, and the one at index 5 lies at 5 * 500 = 2500.
    UIVIPBE::instance().OnEvent(VIPBroadcast::Refresh_VipList, std::vector<int>{0, 1, 2, 3, 4});
    ASSERT_EQ(strip->m_createNode.size(), 6u) << "the template and five pages";
    EXPECT_EQ(strip->m_createNode[2].Get()->privititile, "pay 2");
    EXPECT_FLOAT_EQ(strip->m_createNode[5].Get()->sceneObject()->transform()->localPosition().x, 2500);
    // A new list replaces the pages instead of adding to them, so pointers to earlier pages must
    // not be kept across a raise.
    UIVIPBE::instance().OnEvent(VIPBroadcast::Refresh_VipList, std::vector<int>{0, 1});
    EXPECT_EQ(strip->m_createNode.size(), 3u) << "the pages before are gone";
}

}  // namespace
