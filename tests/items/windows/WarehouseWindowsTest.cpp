#include <gtest/gtest.h>

#include <cmath>

#include "ItemWindowsTestSupport.h"
#include "activity/lottery/LotteryManager.h"
#include "config/LanguageManager.h"
#include "core/SettingData.h"
#include "helpers/GameHelpers.h"
#include "items/windows/InventoryPanel.h"
#include "items/windows/MedicineList.h"
#include "items/windows/UIBag.h"
#include "items/windows/UIQuickItem.h"
#include "items/windows/UIWareHouse.h"
#include "items/windows/characterEquipItem.h"
#include "items/windows/characterWHouseItem.h"
#include "items/windows/characterWHousePanel.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UISystemSettingBroadcastEvent.h"

namespace {

class WarehouseWindowsTest : public ItemWindowsTest {
protected:
    WareHouseController* OpenWarehouse() {
        ui().OpenUI<UIWareHouse>();
        Frames(12);
        UIWareHouse* window = ui().GetUI<UIWareHouse>();
        return window ? window->sceneObject()->GetComponentInChildren<WareHouseController>(true) : nullptr;
    }
    // A scene object tree built from an inline layout.
    Engine::SceneObject* Build(const std::string& name, const std::string& xml) {
        world.WriteResource("UI/" + name + ".xml", xml);
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/" + name);
        EXPECT_TRUE(prefab);
        return prefab ? prefab->Instantiate() : nullptr;
    }
    static std::string WhCell(const std::string& path) {
        return "<Object name=\"" + path.substr(path.rfind('/') + 1) + "\"><characterWHouseItem m_icon=\"" +
               path + "/Icon\" m_num=\"" + path + "/Num\" m_qua=\"" + path +
               "/Q\"/><Object name=\"Icon\"><Sprite atlas=\"Common\" sprite=\"\"/></Object><Object "
               "name=\"Num\"><Label "
               "text=\"\"/></Object><Object name=\"Q\"><Sprite atlas=\"Common\" "
               "sprite=\"\"/></Object></Object>";
    }
};

TEST_F(WarehouseWindowsTest, BothSides_FilledAndLocked_AnUnlockOpensTheNewCellsOnly) {
    Put(2, 0);
    Put(1, 3);
    Put(5, 7, 1, true);
    WareHouseController* c = OpenWarehouse();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->m_PgItemDic.size(), 100u);
    ASSERT_EQ(c->m_WhItemDic.size(), 100u);
    EXPECT_NE(c->m_PgItemDic[1]->m_CurrentItem, nullptr);
    EXPECT_EQ(c->m_PgItemDic[2]->m_CurrentItem, nullptr);
    EXPECT_FALSE(c->m_PgItemDic[49]->IsLock());
    EXPECT_TRUE(c->m_PgItemDic[50]->IsLock());
    EXPECT_EQ(c->m_WhItemDic[0]->m_CurrentItem, Bag().GetWarehouseItem(7));
    EXPECT_EQ(c->m_WhItemDic[0]->mEquipType, eShowGoodTipsType::SHOW_WHGET);

    Bag().set_CurGridNum(55);
    UIEM::instance().OnEvent(UIEventEnum::UnlockPackage, std::int32_t{5});
    for (int i = 50; i < 55; ++i)
        EXPECT_FALSE(c->m_PgItemDic[i]->IsLock()) << i;
    EXPECT_TRUE(c->m_PgItemDic[55]->IsLock());

    // The equipment tab: a potion added meanwhile still takes the first empty cell.
    c->SetTab(eItemType::EQUIP_ITEM);
    EXPECT_EQ(c->m_PgItemDic[0]->m_CurrentItem, Bag().GetItem(3));
    // Putting it in the bag raises the add the window follows.
    auto potion = Put(2, 9);
    EXPECT_EQ(c->m_PgItemDic[1]->m_CurrentItem, potion);
    // Materials: gems only; props: everything but gems and equipment kinds.
    Put(3, 11);
    c->SetTab(eItemType::GEM_ITEM);
    EXPECT_EQ(c->m_PgItemDic[0]->m_CurrentItem, Bag().GetItem(11));
    EXPECT_EQ(c->m_PgItemDic[1]->m_CurrentItem, nullptr);
    c->SetTab(eItemType::EXPEND_ITEM);
    EXPECT_EQ(c->m_PgItemDic[0]->m_CurrentItem, Bag().GetItem(0));
    EXPECT_EQ(c->m_PgItemDic[1]->m_CurrentItem, Bag().GetItem(9));
    EXPECT_EQ(c->m_PgItemDic[2]->m_CurrentItem, nullptr);
}

TEST_F(WarehouseWindowsTest, OneKeyButtons_SendNothingForAnEmptySide_SortOncePer10Seconds) {
    WareHouseController* c = OpenWarehouse();
    ASSERT_NE(c, nullptr);
    c->ZhuangBeiRuKuBtnCallBack();
    c->YiJianQuChuBtnCallBack();
    EXPECT_EQ(Sent(16025), 0);
    EXPECT_EQ(Sent(16026), 0);
    Put(1, 0);
    Put(2, 1, 1, true);
    c->ZhuangBeiRuKuBtnCallBack();
    c->YiJianQuChuBtnCallBack();
    EXPECT_EQ(Sent(16025), 1);
    EXPECT_EQ(Sent(16026), 1);
    c->OnSortBtnCallBack();
    c->OnSortBtnCallBack();
    EXPECT_EQ(Sent(16012), 1);
    Frames(9, 1.0f);
    EXPECT_EQ(c->m_SortLabel->text(), "1");
    Frames(1, 1.0f);
    EXPECT_TRUE(c->ChangeOk);
    c->OnSortBtnCallBack();
    EXPECT_EQ(Sent(16012), 2);
}

TEST_F(WarehouseWindowsTest, PagedWarehouse_PagesOverEntriesDespiteGaps_SwipesOf50TurnPages) {
    // Slots with gaps: a page over slot keys below the count would miss 40 and 90.
    for (int slot : {0, 5, 40, 90})
        Put(2, slot, 1, true);
    for (int i = 0; i < 20; ++i)
        Put(5, 100 + i, 1, true);
    // A small tree of the paged panel's own.
    Engine::SceneObject* root =
        Build("PagedWarehouse",
              "<Object name=\"P\"><characterWHousePanel m_Grid=\"Grid\" m_Box=\"Box\" m_EquipItem=\"Cell\" "
              "m_Num=\"Num\"/><Object name=\"Grid\"><Grid/><SpringPosition/></Object><Object name=\"Box\" "
              "active=\"false\"><Grid/></Object>" +
                  WhCell("Cell") + "<Object name=\"Num\"><Label text=\"\"/></Object></Object>");
    ASSERT_NE(root, nullptr);
    auto* panel = root->GetComponent<characterWHousePanel>();
    Frames(1);
    panel->OnShow();
    Frames(2);
    ASSERT_EQ(panel->m_dic.size(), 20u);
    EXPECT_EQ(GameHelpers::instance().CURRENT_PACKAGELEFT, ePackageLeftMenu::Menu_WHouse);
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(panel->m_dic[i]->m_CurrentItem, nullptr) << i;
    EXPECT_EQ(panel->m_dic[2]->m_CurrentItem, Bag().GetWarehouseItem(40));
    EXPECT_EQ(panel->m_dic[3]->m_CurrentItem, Bag().GetWarehouseItem(90));
    EXPECT_EQ(panel->m_Num->text(), "24/100");

    const auto swipe = [&](float dx) {
        panel->BoxPressCallBack(nullptr, true);
        panel->BoxDragCallBack(nullptr, {dx, 0});
        panel->BoxPressCallBack(nullptr, false);
    };
    swipe(-49);
    EXPECT_EQ(panel->m_CurrentTable, 1);
    swipe(-50);
    EXPECT_EQ(panel->m_CurrentTable, 2);
    EXPECT_NE(panel->m_dic[3]->m_CurrentItem, nullptr);  // entry 23
    EXPECT_EQ(panel->m_dic[4]->m_CurrentItem, nullptr);
    swipe(60);
    swipe(60);
    EXPECT_EQ(panel->m_CurrentTable, 1);
    for (int i = 0; i < 6; ++i)
        swipe(-80);
    EXPECT_EQ(panel->m_CurrentTable, 5);
    EXPECT_GE(Engine::Log::Count("800021"), 0u);
    panel->OnHide();
    EXPECT_EQ(GameHelpers::instance().CURRENT_PACKAGELEFT, ePackageLeftMenu::Menu_Character);
}

// The bag window's paged warehouse from its shipped layout: shown from the bag, the page's 20
// cells lie inside the clip of their scroll panel, and the first page's marker is on.
TEST_F(WarehouseWindowsTest, PagedWarehouseInTheBag_EveryCellInsideItsClip_TheFirstPageMarked) {
    for (int slot = 0; slot < 7; ++slot)
        Put(2, slot, 1, true);
    ui().OpenUI<UIBag>();
    Frames(12);
    UIBag* bag = ui().GetUI<UIBag>();
    ASSERT_NE(bag, nullptr);
    auto* panel = bag->sceneObject()->GetComponentInChildren<characterWHousePanel>(true);
    ASSERT_NE(panel, nullptr);
    panel->OnShow();
    Frames(30);
    ASSERT_EQ(panel->m_dic.size(), 20u);
    Engine::UI::Panel* clip =
        panel->m_Grid->transform()->parent()->sceneObject()->GetComponent<Engine::UI::Panel>();
    ASSERT_NE(clip, nullptr);
    const Engine::Vector4 region = clip->baseClipRegion();
    for (const auto& [key, cell] : panel->m_dic) {
        const Engine::Vector3 at = clip->transform()->InverseTransformPoint(cell->transform()->position());
        // A cell is 76 wide and high.
        EXPECT_LE(std::fabs(at.x - region.x) + 38, region.z / 2 + 1) << "cell " << key << " at x " << at.x;
        EXPECT_LE(std::fabs(at.y - region.y) + 38, region.w / 2 + 1) << "cell " << key << " at y " << at.y;
    }
    for (int k = 0; k < 7; ++k)
        EXPECT_NE(panel->m_dic[k]->m_CurrentItem, nullptr) << k;
    ASSERT_EQ(panel->m_tables.size(), 5u);
    EXPECT_TRUE(panel->m_tables[0]->value());
    EXPECT_FALSE(panel->m_tables[1]->value());
}

TEST_F(WarehouseWindowsTest, LotteryWarehouse_CellsInEights_OneRequestPer30Frames) {
    // The lottery window's warehouse page, as its layout places it.
    Engine::SceneObject* root = Build("UILottery", DataFile("UI/UILottery.xml"));
    ASSERT_NE(root, nullptr);
    auto* panel = root->GetComponentInChildren<InventoryPanel>(true);
    ASSERT_NE(panel, nullptr);
    for (Engine::Transform* t = panel->transform(); t; t = t->parent())
        t->sceneObject()->set_active(true);
    Frames(1);
    LotteryManager& lottery = LotteryManager::instance();
    panel->PickAll();
    EXPECT_EQ(Sent(27062), 0);  // empty
    struct Case {
        int items;
        std::size_t cells;
    };
    for (const Case c : {Case{10, 32}, Case{33, 40}, Case{40, 40}}) {
        lottery.WareHouseItems.Clear();
        for (int i = 0; i < c.items; ++i)
            lottery.WareHouseItems.Set(i + 1, std::make_shared<Item>(2));
        UIEM::instance().OnEvent(UIEventEnum::RefreshLotteryWarehouse);
        EXPECT_EQ(panel->mWareHousItemList.size(), c.cells) << c.items;
        EXPECT_NE(panel->mWareHousItemList[static_cast<std::size_t>(c.items - 1)]->m_CurrentItem, nullptr);
        if (static_cast<std::size_t>(c.items) < c.cells) {
            EXPECT_EQ(panel->mWareHousItemList[static_cast<std::size_t>(c.items)]->m_CurrentItem, nullptr);
        }
    }
    panel->PickAll();
    Frames(29);
    panel->PickAll();
    panel->SortInventory();
    EXPECT_EQ(Sent(27062), 1);
    EXPECT_EQ(Sent(27063), 0);
    Frames(1);
    panel->SortInventory();
    EXPECT_EQ(Sent(27063), 1);
}

TEST_F(WarehouseWindowsTest, QuickChooser_OneRowPerKind_OtherKeysKindsHidden_OwnPreselected) {
    Put(2, 0, 3);
    Put(2, 1, 4);
    Put(2, 2, 5);
    Put(7, 3, 1);
    SettingData& settings = GameGlobalData::instance().settingData();
    settings.set_QuickKeyOne(0);
    settings.set_QuickKeyTwo(2);
    settings.set_QuickKeyThree(0);
    LanguageManager::instance().m_language.InsertOrAssign(1010782, "have ");
    UIQuickItem* window = ui().OpenUI<UIQuickItem>();
    ASSERT_NE(window, nullptr);
    window->SetQuickType(6);
    Frames(12);
    auto* panel = window->sceneObject()->GetComponentInChildren<QuickItemPanel>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_GE(panel->m_list.size(), 2u);
    // The higher detail type first: the elixir, then the potion with the three stacks' total.
    EXPECT_EQ(panel->m_list[0]->item()->ItemID(), 7);
    EXPECT_EQ(panel->m_list[1]->item()->ItemID(), 2);
    EXPECT_EQ(panel->m_list[1]->m_medicineNum->text(), "have 12") << "the count with its word";
    EXPECT_EQ(panel->m_select.Get(), panel->m_list[1].Get());
    // For key 5 the potion is key 6's kind: not offered.
    panel->Init(5);
    EXPECT_FALSE(panel->m_list[1]->sceneObject()->active());
    panel->OnSelectClick(panel->m_list[0].Get());
    EXPECT_EQ(Sent(16016), 1);
    EXPECT_EQ(settings.QuickKeyOne(), 7);
    Frames(2);
    EXPECT_FALSE(ui().GetUI<UIQuickItem>()->m_isShow);
}

TEST_F(WarehouseWindowsTest, QuickChooser_EmptyBag_ShowsTheHint) {
    UIQuickItem* window = ui().OpenUI<UIQuickItem>();
    window->SetQuickType(9);
    Frames(12);
    auto* panel = window->sceneObject()->GetComponentInChildren<QuickItemPanel>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->m_tips->sceneObject()->active());
    EXPECT_FALSE(panel->m_list[0]->sceneObject()->active());
}

TEST_F(WarehouseWindowsTest, MedicineList_ShownInReverse_RowTapChooses) {
    // The auto-drink settings' potion list, as the settings window places it.
    Engine::SceneObject* root = Build("UISystem", DataFile("UI/UISystem.xml"));
    ASSERT_NE(root, nullptr);
    auto* list = root->GetComponentInChildren<MedicineList>(true);
    ASSERT_NE(list, nullptr) << "the settings window places the potion list";
    for (Engine::Transform* t = list->transform(); t; t = t->parent())
        t->sceneObject()->set_active(true);
    Frames(1);
    std::vector<std::shared_ptr<Item>> items = {std::make_shared<Item>(1), std::make_shared<Item>(2),
                                                std::make_shared<Item>(7)};
    UISSBE::instance().OnEvent(SettingBroadcast::Refresh_MedicineList, items);
    ASSERT_GE(list->m_createNode.size(), 3u);
    EXPECT_EQ(list->m_createNode[0]->m_medicineName->text(), "item7");
    EXPECT_EQ(list->m_createNode[2]->m_medicineName->text(), "item1");
    std::shared_ptr<Item> chosen;
    bool closed = false;
    UISSBE::instance().AddEvent<std::shared_ptr<Item>>(SettingBroadcast::Medicine_Select, this, &chosen,
                                                       [&](std::shared_ptr<Item> i) { chosen = i; });
    UISSBE::instance().AddEvent(SettingBroadcast::Close_Medicine, this, &closed, [&] { closed = true; });
    Engine::SceneObject* second = list->m_createNode[1]->sceneObject();
    Engine::UI::EventListener::Get(second)->onClick(second);
    EXPECT_EQ(chosen, items[1]);
    EXPECT_TRUE(closed);
    UISSBE::instance().RemoveEvent<std::shared_ptr<Item>>(SettingBroadcast::Medicine_Select, this, &chosen);
    UISSBE::instance().RemoveEvent(SettingBroadcast::Close_Medicine, this, &closed);
    UISSBE::instance().OnEvent(SettingBroadcast::Refresh_MedicineList, std::vector<std::shared_ptr<Item>>{});
    EXPECT_TRUE(list->m_tishi->active());
}

}  // namespace
