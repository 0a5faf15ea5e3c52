/*
 * Shows the warehouse and the bag in two grids filled from the ItemManager, and sends the sort
 * request and the two one-tap transfers. The cells are built on enabling and then reused: list
 * events refill a whole grid, add and remove events change single cells. Items are laid out in
 * list order, so a cell's index is not the item's package position. The transfer buttons only
 * send; the cells follow when the events come. The selected tab filters the bag grid alone.
 */
#include "items/windows/UIWareHouse.h"

#include <string>
#include <vector>

#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/store/ItemManager.h"
#include "items/windows/SortCountdown.h"
#include "items/windows/UIBag.h"
#include "items/windows/characterEquipItem.h"
#include "items/windows/characterWHouseItem.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_16xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

// The quoted names tie the layout's objects to the fields. "ChangeTime" is published as a method
// because the sort countdown repeats it by that name, so the two must stay the same.
const Engine::ClassInfo<WareHouseController> WareHouseController::s_class =
    Engine::ClassInfo<WareHouseController>("WareHouseController")
        .Field("m_SortBtn", &WareHouseController::m_SortBtn)
        .Field("m_SortLabel", &WareHouseController::m_SortLabel)
        .Field("m_CloseBtn", &WareHouseController::m_CloseBtn)
        .Field("m_WHNumLabel", &WareHouseController::m_WHNumLabel)
        .Field("m_AllItemBtn", &WareHouseController::m_AllItemBtn)
        .Field("m_EquipItemBtn", &WareHouseController::m_EquipItemBtn)
        .Field("m_PropItemBtn", &WareHouseController::m_PropItemBtn)
        .Field("m_MaterialItemBtn", &WareHouseController::m_MaterialItemBtn)
        .Field("m_WhItem", &WareHouseController::m_WhItem)
        .Field("m_WhGrid", &WareHouseController::m_WhGrid)
        .Field("m_ScrollView", &WareHouseController::m_ScrollView)
        .Field("m_EqItem", &WareHouseController::m_EqItem)
        .Field("m_PgGrid", &WareHouseController::m_PgGrid)
        .Field("m_zhuangBeiRuKuBtn", &WareHouseController::m_zhuangBeiRuKuBtn)
        .Field("yiJianQuChuBtnBtn", &WareHouseController::yiJianQuChuBtnBtn)
        .Method("ChangeTime", &WareHouseController::ChangeTime);
const Engine::ClassInfo<UIWareHouse> UIWareHouse::s_class = Engine::ClassInfo<UIWareHouse>("UIWareHouse");

namespace {

ItemManager& Items() {
    return GameGlobalData::instance().playerData().m_items;
}

// Makes a member function the click handler of an object; a missing object is skipped. The Ref is
// tested at the time of the click, so a click that comes after the owner is gone does nothing.
template <class T>
void OnClick(Engine::SceneObject* o, T* owner, void (T::*handler)()) {
    if (!o)
        return;
    Engine::Ref<T> self(owner);
    Engine::UI::EventListener::Get(o)->onClick = [self, handler](Engine::SceneObject*) {
        if (T* t = self.Get())
            (t->*handler)();
    };
}

}  // namespace

void UIWareHouse::OnStart() {
    LoadLayout("UIWareHouse", "UIWareHouse");
}

// Clears the open flag here too, so it also falls when the window is hidden by something other
// than its close button.
void UIWareHouse::Hide() {
    UIPanelBase<UIPanelControl, UIDataInfoBase>::Hide();
    GameGlobalData::instance().IsOpenWareHouse = false;
}

// Both branches must name the same seven events with the same handlers. One left out of the second
// would keep a destroyed controller registered.
void WareHouseController::Subscribe(bool on) {
    UIEventManager& ui = UIEM::instance();
    if (on) {
        ui.AddEvent(UIEventEnum::WHouseBagList, this, &WareHouseController::InitWareHouse);
        ui.AddEvent(UIEventEnum::WHouseBagRemove, this, &WareHouseController::WareHouseItemRemove);
        ui.AddEvent(UIEventEnum::WHouseBagAdd, this, &WareHouseController::WareHouseItemAdd);
        ui.AddEvent(UIEventEnum::UnlockPackage, this, &WareHouseController::UnLockPackage);
        ui.AddEvent(UIEventEnum::MainPlayerBagList, this, &WareHouseController::InitPackage);
        ui.AddEvent(UIEventEnum::MainPlayerBagAdd, this, &WareHouseController::PackageItemAdd);
        ui.AddEvent(UIEventEnum::MainPlayerBagRemove, this, &WareHouseController::PackageItemRemove);
    } else {
        ui.RemoveEvent(UIEventEnum::WHouseBagList, this, &WareHouseController::InitWareHouse);
        ui.RemoveEvent(UIEventEnum::WHouseBagRemove, this, &WareHouseController::WareHouseItemRemove);
        ui.RemoveEvent(UIEventEnum::WHouseBagAdd, this, &WareHouseController::WareHouseItemAdd);
        ui.RemoveEvent(UIEventEnum::UnlockPackage, this, &WareHouseController::UnLockPackage);
        ui.RemoveEvent(UIEventEnum::MainPlayerBagList, this, &WareHouseController::InitPackage);
        ui.RemoveEvent(UIEventEnum::MainPlayerBagAdd, this, &WareHouseController::PackageItemAdd);
        ui.RemoveEvent(UIEventEnum::MainPlayerBagRemove, this, &WareHouseController::PackageItemRemove);
    }
    m_subscribed = on;
}

void WareHouseController::OnStart() {
    if (m_CloseBtn)
        OnClick(m_CloseBtn.Get(), this, &WareHouseController::OnCloseBtnCallBack);
    if (m_SortBtn)
        OnClick(m_SortBtn->sceneObject(), this, &WareHouseController::OnSortBtnCallBack);
    if (m_zhuangBeiRuKuBtn)
        OnClick(m_zhuangBeiRuKuBtn->sceneObject(), this, &WareHouseController::ZhuangBeiRuKuBtnCallBack);
    if (yiJianQuChuBtnBtn)
        OnClick(yiJianQuChuBtnBtn->sceneObject(), this, &WareHouseController::YiJianQuChuBtnCallBack);
    const std::pair<Engine::Ref<Engine::UI::Toggle>, eItemType> tabs[] = {
        {m_AllItemBtn, eItemType::ALL_ITEM},
        {m_EquipItemBtn, eItemType::EQUIP_ITEM},
        {m_PropItemBtn, eItemType::EXPEND_ITEM},
        {m_MaterialItemBtn, eItemType::GEM_ITEM}};
    Engine::Ref<WareHouseController> self(this);
    // `type = type` gives each handler its own copy of the tab's type; C++17 does not allow a
    // structured binding to be captured by its plain name.
    for (const auto& [tab, type] : tabs)
        if (Engine::UI::Toggle* toggle = tab.Get())
            Engine::UI::EventListener::Get(toggle->sceneObject())->onClick =
                [self, type = type](Engine::SceneObject*) {
                    if (WareHouseController* c = self.Get())
                        c->SetTab(type);
                };
    // The toggles take their layout's state as they are made, after this window's first OnEnable.
    MarkTab();
    Subscribe(true);
}

// A controller destroyed before its OnStart has never subscribed, so there is nothing to take
// back.
void WareHouseController::OnDestroy() {
    if (m_subscribed)
        Subscribe(false);
}

// Cells are built before the Init methods run, since those skip cells that do not exist. The size
// test keeps a full grid from being cloned twice; if a template or grid was missing, the map is
// still short and the next enabling tries again. Both grids are refilled each time, which picks up
// changes made while the window was off.
void WareHouseController::OnEnable() {
    if (m_WhItemDic.size() != static_cast<std::size_t>(MaxWhNum))
        LoadWhItemGrid();
    InitWareHouse();
    if (m_PgItemDic.size() != static_cast<std::size_t>(MaxPgNum))
        LoadPackageItemGrid();
    InitPackage();
    MarkTab();
}

void WareHouseController::MarkTab() {
    // The bag's tab the list shows is marked as the window opens, not only once tapped.
    const std::pair<Engine::UI::Toggle*, eItemType> tabs[] = {{m_AllItemBtn.Get(), eItemType::ALL_ITEM},
                                                              {m_EquipItemBtn.Get(), eItemType::EQUIP_ITEM},
                                                              {m_PropItemBtn.Get(), eItemType::EXPEND_ITEM},
                                                              {m_MaterialItemBtn.Get(), eItemType::GEM_ITEM}};
    for (const auto& [toggle, type] : tabs)
        if (toggle)
            toggle->Set(type == m_CurrentType, false);
}

// Makes all MaxWhNum cells at once, also those above the current box count, so a larger warehouse
// needs no new clones.
void WareHouseController::LoadWhItemGrid() {
    characterWHouseItem* cellTemplate = m_WhItem.Get();
    Engine::UI::Grid* grid = m_WhGrid.Get();
    if (!cellTemplate || !grid)
        return;
    for (int i = 0; i < MaxWhNum; ++i) {
        Engine::SceneObject* o =
            Engine::SceneObject::Instantiate(*cellTemplate->sceneObject(), grid->transform());
        // The clone is set to plain scale and origin under its new parent; its real place comes
        // from Reposition after the loop, when all cells exist.
        o->transform()->set_localScale({1, 1, 1});
        o->transform()->set_localPosition({0, 0, 0});
        o->set_name(std::to_string(i));
        o->set_active(true);
        m_WhItemDic[i] = o->GetComponent<characterWHouseItem>();
    }
    grid->Reposition();
}

void WareHouseController::LoadPackageItemGrid() {
    characterEquipItem* cellTemplate = m_EqItem.Get();
    Engine::UI::Grid* grid = m_PgGrid.Get();
    if (!cellTemplate || !grid)
        return;
    // Cells from the current bag size upward start locked: with a size of 40, cells 0 to 39 are
    // open and 40 and above are locked. UnLockPackage opens them later.
    const std::int32_t size = Items().CurGridNum();
    for (int i = 0; i < MaxPgNum; ++i) {
        Engine::SceneObject* o =
            Engine::SceneObject::Instantiate(*cellTemplate->sceneObject(), grid->transform());
        o->transform()->set_localScale({1, 1, 1});
        o->transform()->set_localPosition({0, 0, 0});
        o->set_name(std::to_string(i));
        o->set_active(true);
        characterEquipItem* cell = o->GetComponent<characterEquipItem>();
        cell->Lock(i >= size);
        m_PgItemDic[i] = cell;
    }
    grid->Reposition();
}

// Both numbers, the items held and the box count, come from the store and not from the cells, so
// the label does not depend on what the grid shows.
void WareHouseController::SetWarehouseNum() {
    if (Engine::UI::Label* label = m_WHNumLabel.Get())
        label->set_text(Format(GameHelpers::Language(303701002),
                               static_cast<int>(Items().WarehouseItems().size()), Items().CurBoxNum()));
}

void WareHouseController::InitWareHouse() {
    const ItemManager& items = Items();
    // The items are copied into a plain list without null entries, so they fill the cells from 0
    // on without gaps, whatever their package positions are.
    std::vector<std::shared_ptr<Item>> list;
    for (const auto& [key, item] : items.WarehouseItems())
        if (item)
            list.push_back(item);
    SetWarehouseNum();
    for (int k = 0; k < MaxWhNum; ++k) {
        characterWHouseItem* cell = m_WhItemDic.count(k) ? m_WhItemDic[k].Get() : nullptr;
        if (!cell)
            continue;
        // With 3 items and a box count of 20, cells 0 to 2 are filled, 3 to 19 are emptied and
        // those from 20 on are left as they are.
        if (k < static_cast<int>(list.size()))
            cell->SetData(list[static_cast<std::size_t>(k)], eShowGoodTipsType::SHOW_WHGET);
        else if (k < items.CurBoxNum())
            cell->RemoveData();
    }
}

void WareHouseController::InitPackage() {
    const ItemManager& items = Items();
    const std::int32_t b = items.CurGridNum();
    std::vector<std::shared_ptr<Item>> list;
    switch (m_CurrentType) {
        case eItemType::EQUIP_ITEM: {
            // This tab shows wing suits as well, placed after the equipment.
            list = items.GetPackageTypeItem(eItemType::EQUIP_ITEM);
            const auto wings = items.GetPackageTypeItem(eItemType::WING_SUIT);
            list.insert(list.end(), wings.begin(), wings.end());
            break;
        }
        case eItemType::GEM_ITEM:
            list = items.GetPackageTypeItem(eItemType::GEM_ITEM);
            break;
        case eItemType::EXPEND_ITEM:
            list = items.GetPackageTypeItem(eItemType::GEM_ITEM, eItemType::EQUIP_ITEM, eItemType::WING_SUIT,
                                            eItemType::BA_EQUIP, eItemType::LunHui_EQUIP);
            break;
        // Takes ALL_ITEM and any type without a case of its own: the whole bag, without null
        // entries.
        default:
            for (const auto& [key, item] : items.PackageItems())
                if (item)
                    list.push_back(item);
            break;
    }
    for (int k = 0; k < MaxPgNum; ++k) {
        characterEquipItem* cell = m_PgItemDic.count(k) ? m_PgItemDic[k].Get() : nullptr;
        if (!cell)
            continue;
        // Works as in InitWareHouse, with the bag size as the limit. Cells at or above it that get
        // no item are not touched, so this method neither locks nor unlocks anything.
        if (k < static_cast<int>(list.size()))
            cell->SetData(list[static_cast<std::size_t>(k)], true, false, false);
        else if (k < b)
            cell->RemoveData();
    }
    // Goes back to the top, as a shorter list could otherwise leave the view below its last item.
    // A refill through MainPlayerBagList therefore scrolls up too.
    if (Engine::UI::ScrollView* view = m_ScrollView.Get())
        view->ResetPosition();
}

// The type has to be stored first, because InitPackage reads it to choose the items.
void WareHouseController::SetTab(eItemType type) {
    m_CurrentType = type;
    InitPackage();
}

// ChangeOk and time are passed by reference, since Press and the Tick in ChangeTime share them as
// the state of one countdown. The 2 is the package type that goes out with the request.
void WareHouseController::OnSortBtnCallBack() {
    SortCountdown::Press(*this, 2, ChangeOk, time, m_SortBtn.Get(), m_SortLabel.Get());
}

// Called once a second while the button rests. 800019 is the text id of the caption that comes
// back when the count reaches 0.
void WareHouseController::ChangeTime() {
    SortCountdown::Tick(*this, 800019, ChangeOk, time, m_SortBtn.Get(), m_SortLabel.Get());
}

// With an empty bag nothing is sent. The message has no fields to fill, so the server gets the
// bare command.
void WareHouseController::ZhuangBeiRuKuBtnCallBack() {
    if (Items().ItemCount() < 1)
        return;
    const ProtoNetWorkMessage::c2gs_onekey_equip_to_warehouse request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_onekey_equip_to_warehouse);
}

// The way back, held to the same rule: an empty warehouse sends nothing.
void WareHouseController::YiJianQuChuBtnCallBack() {
    if (Items().WarehouseItems().empty())
        return;
    const ProtoNetWorkMessage::c2gs_onekey_warehouse_to_bag request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_onekey_warehouse_to_bag);
}

// Leads back to the bag. The flag is cleared before UIBag opens, so code that runs during the
// opening already finds the warehouse marked as closed.
void WareHouseController::OnCloseBtnCallBack() {
    GameGlobalData::instance().IsOpenWareHouse = false;
    UIManager::instance().CloseUI<UIWareHouse>();
    UIManager::instance().OpenUI<UIBag>();
}

// Puts the item into the first free cell in the map's order and stops there. If no cell is free
// the grid stays as it is, but the count is still renewed.
void WareHouseController::WareHouseItemAdd(std::shared_ptr<Item> item) {
    for (auto& [k, ref] : m_WhItemDic)
        if (characterWHouseItem* cell = ref.Get(); cell && !cell->m_CurrentItem) {
            cell->SetData(item, eShowGoodTipsType::SHOW_WHGET);
            break;
        }
    SetWarehouseNum();
}

// Looks for the item's package position and not for the cell's index, as the two can differ: the
// item at position 7 may stand in cell 2. The other cells do not move up; the gap stays until an
// added item or a refill takes it.
void WareHouseController::WareHouseItemRemove(std::int32_t slot) {
    for (auto& [k, ref] : m_WhItemDic)
        if (characterWHouseItem* cell = ref.Get();
            cell && cell->m_CurrentItem && cell->m_CurrentItem->PackagePos() == slot)
            cell->RemoveData();
    SetWarehouseNum();
}

void WareHouseController::PackageItemAdd(std::shared_ptr<Item> item) {
    // A locked cell can be without an item too, so the lock is tested as well; otherwise a new
    // item could land in a slot that is not open yet.
    for (auto& [k, ref] : m_PgItemDic)
        if (characterEquipItem* cell = ref.Get(); cell && !cell->m_CurrentItem && !cell->IsLock()) {
            cell->SetData(item, true, false, false);
            return;
        }
}

void WareHouseController::PackageItemRemove(std::int32_t slot) {
    // The same match by package position as in the warehouse grid. If the current tab does not
    // show the item, no cell matches and the grid stays unchanged.
    for (auto& [k, ref] : m_PgItemDic)
        if (characterEquipItem* cell = ref.Get();
            cell && cell->m_CurrentItem && cell->m_CurrentItem->PackagePos() == slot)
            cell->RemoveData();
    SetWarehouseNum();
}

// Ignores the argument and goes by CurGridNum, which must already hold the new size when the event
// comes. If the bag grows from 40 to 45, cells 44 down to 40 are opened, and cell 39, already
// open, ends the loop. That early end relies on the locked cells forming one run at the tail. Cell
// 0 is not looked at.
void WareHouseController::UnLockPackage(std::int32_t) {
    for (int i = Items().CurGridNum() - 1; i >= 1; --i) {
        characterEquipItem* cell = m_PgItemDic.count(i) ? m_PgItemDic[i].Get() : nullptr;
        if (!cell || !cell->IsLock())
            break;
        cell->Lock(false);
    }
}
