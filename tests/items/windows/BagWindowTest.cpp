/*
 * Tests the bag window and what opens from it: filling and locking of cells, tabs, sorting, buying
 * cells, the chat picker, the warehouse and the resolve shop. Most tests put items into the
 * player's bag, open the window through the fixture, run frames until the layout is in, and then
 * call button handlers directly. Results are read from the cells, from the recorded requests and
 * from callbacks held in static state. The panel follows bag changes by itself, while the bag list
 * event forces a full refill, and several tests rest on that difference.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ItemWindowsTestSupport.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/TasksGuide.h"
#include "core/SystemControlManager.h"
#include "core/TrackEventManager.h"
#include "helpers/GameHelpers.h"
#include "items/windows/UIBag.h"
#include "items/windows/UIPackage.h"
#include "items/windows/UIWareHouse.h"
#include "items/windows/characterEquipItem.h"
#include "items/windows/characterEquipPanel.h"
#include "items/windows/characterTop.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "shop/UIResolveShop.h"
#include "shop/UIShopData.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/widgets/UICommonHint.h"

namespace {

class BagWindowTest : public ItemWindowsTest {
protected:
    // Uses EXPECT because a gtest ASSERT returns without a value and cannot stand in a function
    // that returns a pointer. The result can therefore be null, and callers that use the panel
    // assert on it.
    characterEquipPanel* OpenBag() {
        ui().OpenUI<UIBag>();
        Frames(12);
        UIBag* bag = ui().GetUI<UIBag>();
        EXPECT_NE(bag, nullptr);
        return bag ? bag->sceneObject()->GetComponentInChildren<characterEquipPanel>(true) : nullptr;
    }
    // Uses at(), so an index past the last cell throws and does not read beyond the vector. The
    // pointer belongs to the panel and is not valid after the window is deleted.
    static characterEquipItem* Cell(characterEquipPanel* panel, int i) {
        return panel->cells().at(static_cast<std::size_t>(i)).Get();
    }
    // An empty name stands for an unlocked cell without an item; a locked cell shows the lock
    // sprite here.
    static std::string Icon(characterEquipItem* cell) { return cell->m_icon->spriteName(); }
};

TEST_F(BagWindowTest, Layouts_AreSound) {
    for (const char* name : {"UI/UIBagPanel.xml", "UI/UIBag_1.xml", "UI/UIPackage.xml", "UI/UIWareHouse.xml",
                             "UI/UIQuickItem.xml", "UI/DropItem.xml"})
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            ADD_FAILURE() << problem.ToString();
}

TEST_F(BagWindowTest, AllTab_ItemsPackedFromCellZero_EmptyUnlockedThenLocked) {
    // Fills slots 40, 37 and so on down to 7, in falling order and with gaps, so slot numbers
    // cannot pass for cell numbers.
    for (int i = 0; i < 12; ++i)
        Put(i % 2 ? 2 : 5, 40 - i * 3);  // slots far apart: the cells still pack from 0
    characterEquipPanel* panel = OpenBag();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->m_Box.Get(), nullptr);
    ASSERT_NE(panel->m_Grid.Get(), nullptr);
    ASSERT_NE(panel->m_EquipItem.Get(), nullptr);
    ASSERT_TRUE(panel->sceneObject()->activeInHierarchy());
    ASSERT_TRUE(panel->b_Init);
    // The panel builds all 100 cells although 50 are unlocked: 0 to 11 hold items, 12 to 49 are
    // empty, and 50 to 99 show the lock.
    ASSERT_EQ(panel->cells().size(), 100u);
    EXPECT_EQ(panel->m_CurrentType, eItemType::ALL_ITEM);
    for (int i = 0; i < 100; ++i) {
        characterEquipItem* cell = Cell(panel, i);
        if (i < 12) {
            EXPECT_NE(cell->m_CurrentItem, nullptr) << i;
        } else {
            EXPECT_EQ(cell->m_CurrentItem, nullptr) << i;
            EXPECT_EQ(cell->IsLock(), i >= 50) << i;
            EXPECT_EQ(Icon(cell), i >= 50 ? "fra_gezisuo" : "") << i;
        }
    }
    EXPECT_EQ(GameHelpers::instance().CURRENT_PACKAGELEFT, ePackageLeftMenu::Menu_Character);
}

TEST_F(BagWindowTest, Tabs_EquipmentGroupsInOrder_GemsOnlyUnderAll_AGapStaysAfterARemove) {
    // The bag order puts the wing piece before the sword and the ring, while the equipment tab
    // must show sword, ring, wing piece. That proves grouping and not just filtering.
    Put(4, 0);     // wing piece
    Put(1, 1);     // sword
    Put(3, 2);     // gem
    Put(2, 3, 5);  // potions
    Put(6, 4);     // ring
    characterEquipPanel* panel = OpenBag();
    ASSERT_NE(panel, nullptr);
    panel->EquipItemBtnCallBack();
    EXPECT_EQ(Icon(Cell(panel, 0)), "icon1");
    EXPECT_EQ(Icon(Cell(panel, 1)), "icon6");
    EXPECT_EQ(Icon(Cell(panel, 2)), "icon4");
    EXPECT_EQ(Cell(panel, 3)->m_CurrentItem, nullptr);
    panel->MaterialItemBtnCallBack();
    EXPECT_EQ(Icon(Cell(panel, 0)), "icon2");
    EXPECT_EQ(Cell(panel, 0)->m_num->text(), "5");
    // The gem is missing from this tab as well, so only the All tab shows it.
    EXPECT_EQ(Cell(panel, 1)->m_CurrentItem, nullptr);
    panel->AllItemBtnCallBack();
    EXPECT_EQ(Icon(Cell(panel, 2)), "icon3");
    EXPECT_EQ(Cell(panel, 0)->m_num->text(), "");  // a count of 1 shows no number

    // A removal empties its own cell and moves nothing, so the gem stays in cell 2. Only the full
    // refill below closes the gap and brings it to cell 1.
    Bag().RemoveItem(1);
    EXPECT_EQ(Cell(panel, 1)->m_CurrentItem, nullptr);
    EXPECT_EQ(Icon(Cell(panel, 2)), "icon3");
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerBagList);
    EXPECT_EQ(Icon(Cell(panel, 1)), "icon3");
}

TEST_F(BagWindowTest, AnAdd_FillsOnlyTheCellsWhoseItemChanged_AndShowsWhatAFullRefillShows) {
    for (int i = 0; i < 10; ++i)
        Put(i % 2 ? 2 : 5, i);
    characterEquipPanel* panel = OpenBag();
    ASSERT_NE(panel, nullptr);
    // A mark on a cell the adds below do not concern: a refill of every cell would rewrite it.
    Cell(panel, 5)->m_num->set_text("kept");
    // The freed place is reused by the next new item whatever its slot, which is why slot 60 lands
    // in cell 3.
    Bag().RemoveItem(3);
    Put(1, 60);    // takes the freed place in the bag's order: cell 3
    Put(2, 0, 7);  // replaces slot 0 in place
    Put(4, 61);    // a new place at the end: cell 10
    EXPECT_EQ(Cell(panel, 5)->m_num->text(), "kept");
    EXPECT_EQ(Icon(Cell(panel, 3)), "icon1");
    EXPECT_EQ(Cell(panel, 0)->m_num->text(), "7");
    EXPECT_EQ(Icon(Cell(panel, 10)), "icon4");
    // The items are compared as shared pointers, so both snapshots must hold the same objects and
    // not just equal ones.
    struct Shown {
        std::shared_ptr<Item> item;
        std::string icon, count;
        bool lock;
        bool operator==(const Shown&) const = default;
    };
    const auto snapshot = [&] {
        std::vector<Shown> cells;
        for (int i = 0; i < 100; ++i) {
            characterEquipItem* cell = Cell(panel, i);
            // Cell 5's count is blanked because the mark written above would make the two
            // snapshots differ.
            cells.push_back(
                {cell->m_CurrentItem, Icon(cell), i == 5 ? "" : cell->m_num->text(), cell->IsLock()});
        }
        return cells;
    };
    // Taken before the event, so it holds the state built up by single changes; the refill after
    // it is the reference.
    const std::vector<Shown> incremental = snapshot();
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerBagList);
    EXPECT_EQ(Cell(panel, 5)->m_num->text(), "") << "a full refill writes every cell";
    EXPECT_TRUE(incremental == snapshot());
}

TEST_F(BagWindowTest, Sort_OneRequestPer10Seconds_TheLabelCountsDown) {
    OpenBag();
    auto* top = ui().GetUI<UIBag>()->sceneObject()->GetComponentInChildren<characterTop>(true);
    ASSERT_NE(top, nullptr);
    // The second tap falls within the wait and must send nothing.
    top->SortBtnCallBack();
    top->SortBtnCallBack();
    EXPECT_EQ(Sent(16012), 1);
    EXPECT_EQ(top->m_SortLabel->text(), "10");
    // Three frames of one second take the label from 10 to 7; six more leave 1 and the button
    // still blocked. The tenth second frees it and restores the caption.
    Frames(3, 1.0f);
    EXPECT_EQ(top->m_SortLabel->text(), "7");
    Frames(6, 1.0f);
    EXPECT_EQ(top->m_SortLabel->text(), "1");
    EXPECT_FALSE(top->ChangeOk);
    Frames(1, 1.0f);
    EXPECT_TRUE(top->ChangeOk);
    EXPECT_EQ(top->m_SortLabel->text(), GameHelpers::GetLanguageString(800019));
    top->SortBtnCallBack();
    EXPECT_EQ(Sent(16012), 2);
}

TEST_F(BagWindowTest, CountLabel_UsedAndTotal_RewrittenOnChange) {
    Put(2, 0);
    OpenBag();
    auto* top = ui().GetUI<UIBag>()->sceneObject()->GetComponentInChildren<characterTop>(true);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->numberNow, 1);
    EXPECT_EQ(top->numberAll, 50);
    // The window is already open; one frame is enough for the used count to follow the bag.
    Put(2, 1);
    Frames(1);
    EXPECT_EQ(top->numberNow, 2);
}

TEST_F(BagWindowTest, UnlockOffer_PriceAndLevelOfTheStep_FreeFromTheLevel_StepIndexChecked) {
    TableWriter w;
    GlobalVariableDef global;
    global.m_id = 1;
    // The lists run in parallel: the first step costs 100 or is free from level 30, the second
    // costs 200 or is free from level 40.
    global.m_openGridGold = "100;200";
    global.m_openGridlevel = "30;40";
    global.SavePublicData(w);
    GlobalVariableDefManagerInstance::instance().LoadBytes(w.Take());
    characterEquipPanel* panel = OpenBag();
    ASSERT_NE(panel, nullptr);
    // The last cell stays locked for every count below 100, so one cell serves the cases up to
    // there.
    characterEquipItem* locked = Cell(panel, 99);
    ASSERT_TRUE(locked->IsLock());
    struct Case {
        int cells;
        int level;
        int gold;
        bool offered;
        int requests;  // after confirming
    };
    // Grows across the cases because the sent requests are not cleared between them.
    int requests = 0;
    // At 50 cells the offer appears but level 1 and no gold send nothing. At 55 either level 45 or
    // 250 gold is enough. At 60 both lists are used up, so no offer may appear even at level 99.
    for (const Case c : {Case{50, 1, 0, true, 0}, Case{55, 45, 0, true, 1}, Case{55, 1, 250, true, 1},
                         Case{60, 99, 0, false, 0}, Case{100, 99, 0, false, 0}}) {
        Bag().set_CurGridNum(c.cells);
        Player().m_info.m_level = c.level;
        Player().m_gold = c.gold;
        // The confirm callback is static; clearing it first keeps an offer from the previous case
        // from counting as a new one.
        CommonHint::g_rightEvent = nullptr;
        locked->UnLock();
        EXPECT_EQ(CommonHint::g_rightEvent != nullptr, c.offered) << c.cells;
        if (CommonHint::g_rightEvent)
            CommonHint::g_rightEvent();
        requests += c.requests;
        EXPECT_EQ(Sent(16018), requests) << c.cells;
    }
    // An item cell or an unlocked empty cell offers nothing.
    Bag().set_CurGridNum(50);
    CommonHint::g_rightEvent = nullptr;
    Cell(panel, 0)->UnLock();
    EXPECT_EQ(CommonHint::g_rightEvent, nullptr);
}

TEST_F(BagWindowTest, ChatPicker_SetsTheHost_ItemTapInsertsAndCloses_TheBagSetsItBack) {
    Put(2, 0);
    UIPackage* picker = ui().OpenUI<UIPackage>();
    ASSERT_NE(picker, nullptr);
    // The host is given right after opening, before the layout is in; the frames below let the
    // picker finish with it.
    picker->ShowPackage(ePackageLeftMenu::Menu_Chat);
    Frames(12);
    ASSERT_NE(picker->m_equipPanel.Get(), nullptr);
    EXPECT_EQ(GameHelpers::instance().CURRENT_PACKAGELEFT, ePackageLeftMenu::Menu_Chat);
    std::shared_ptr<Item> inserted;
    int left = 0;
    UICBE::instance().AddEvent<std::shared_ptr<Item>>(ChatBroadcast::Chat_InsertItem, this, &inserted,
                                                      [&](std::shared_ptr<Item> item) { inserted = item; });
    // The two handlers differ by the address they are registered under, so each can be removed on
    // its own. Both write to locals and have to go before the test ends.
    UICBE::instance().AddEvent(ChatBroadcast::Chat_LeaveItem, this, &left, [&] { ++left; });
    // One tap must raise both events: the item goes to the chat, then the picker is told to leave.
    picker->m_equipPanel->cells()[0]->ItemCallBackHandler();
    EXPECT_EQ(inserted, Bag().GetItem(0));
    EXPECT_EQ(left, 1);
    UICBE::instance().RemoveEvent<std::shared_ptr<Item>>(ChatBroadcast::Chat_InsertItem, this, &inserted);
    UICBE::instance().RemoveEvent(ChatBroadcast::Chat_LeaveItem, this, &left);
    // Opening the bag afterwards has to overwrite the chat mode, or taps would still be treated as
    // chat picks.
    OpenBag();
    EXPECT_EQ(GameHelpers::instance().CURRENT_PACKAGELEFT, ePackageLeftMenu::Menu_Character);
}

TEST_F(BagWindowTest, WarehouseButton_FlagStaysUntilTheWarehouseHides_EvenByCloseAll) {
    OpenBag();
    auto* top = ui().GetUI<UIBag>()->sceneObject()->GetComponentInChildren<characterTop>(true);
    ASSERT_NE(top, nullptr);
    top->WHouseBtn();
    Frames(12);
    EXPECT_TRUE(GameGlobalData::instance().IsOpenWareHouse);
    ASSERT_NE(ui().GetUI<UIWareHouse>(), nullptr);
    // Closes everything at once, without the warehouse's own close button, so clearing the flag
    // has to hang on the window being hidden.
    ui().CloseAllUI();
    Frames(2);
    EXPECT_FALSE(GameGlobalData::instance().IsOpenWareHouse);
}

// The resolve button: a VIP goes straight to the resolve shop in its resolve mode; anyone else is
// offered the resolve NPC or the first recharge, whose opening is reported to analytics.
TEST_F(BagWindowTest, ResolveButton_VipOpensTheResolveShop_OthersAreOfferedTheFirstRecharge) {
    // The resolve function gets its unlock row before the bag opens.
    TableWriter w;
    UnlockDef unlock;
    unlock.m_id = static_cast<int>(Function_Type::EquipResolvee);
    unlock.m_unlockType = 2;
    unlock.m_level = 1;
    unlock.SavePublicData(w);
    UnlockDefManagerInstance::instance().LoadBytes(w.Take());
    OpenBag();
    auto* top = ui().GetUI<UIBag>()->sceneObject()->GetComponentInChildren<characterTop>(true);
    ASSERT_NE(top, nullptr);
    // The player id is part of the expected report, so it is fixed here.
    Player().m_info.m_ID = 606;
    std::vector<std::string> reports;
    TrackEM::instance().AddEvent<std::string, std::string, std::int64_t>(
        TrackEventEnum::FirstPay, this, &reports,
        [&](const std::string& name, const std::string& button, std::int64_t player) {
            reports.push_back(name + " " + button + " " + std::to_string(player));
        });
    struct Case {
        int vip;
        bool firstPayOpen;
        bool shop;
        std::size_t reports;
    };
    // The VIP goes to the shop and reports nothing. The other two get the offer, and confirming it
    // reports only where the first recharge is open.
    for (const Case c : {Case{1, true, true, 0}, Case{0, false, false, 0}, Case{0, true, false, 1}}) {
        SCOPED_TRACE(c.vip);
        // Deletes the windows of the previous case, which leaves the old top pointer dangling; it
        // is fetched again from the new bag.
        ui().DelAllUI();
        Frames(2);
        OpenBag();
        top = ui().GetUI<UIBag>()->sceneObject()->GetComponentInChildren<characterTop>(true);
        ASSERT_NE(top, nullptr);
        Player().SetVip(c.vip);
        SystemControlManager::ShouChong = c.firstPayOpen;
        // Starts from 1 so that the change to 2 made by the VIP path shows, and so does its
        // absence on the other path.
        UIShopData::m_CurrentType = 1;
        CommonHint::g_rightEvent = nullptr;
        top->ResolveBtn();
        Frames(2);
        EXPECT_EQ(ui().GetUI<UIResolveShop>() != nullptr, c.shop);
        EXPECT_EQ(UIShopData::m_CurrentType, c.shop ? 2 : 1);
        if (!c.shop) {
            // Without the shop there must be a hint, and running its callback stands for the
            // player confirming it.
            ASSERT_TRUE(CommonHint::g_rightEvent);
            CommonHint::g_rightEvent();
            Frames(2);
        }
        EXPECT_EQ(reports.size(), c.reports);
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"首充 PayMainUIBtn 606"}));
    TrackEM::instance().RemoveEvent<std::string, std::string, std::int64_t>(TrackEventEnum::FirstPay, this,
                                                                            &reports);
    // The switches are static, so they are put back for the tests that follow.
    SystemControlManager::ResetSwitches();
}

}  // namespace
