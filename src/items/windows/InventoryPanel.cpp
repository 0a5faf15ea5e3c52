/*
 * Fills a grid of cells from the lottery store and sends the store's sort and take-all requests.
 * The widgets are looked up by path, and the first cell doubles as the template from which further
 * cells are made. A refresh event reruns the fill, which reuses existing cells, adds missing ones,
 * empties the rest and updates the count. Both buttons pass through one shared gate before
 * anything is sent.
 */
#include "items/windows/InventoryPanel.h"

#include "activity/lottery/LotteryManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/windows/characterWHouseItem.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "protocol/block_27xxx.pb.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<InventoryPanel> InventoryPanel::s_class =
    Engine::ClassInfo<InventoryPanel>("InventoryPanel")
        .Method("SortInventory", &InventoryPanel::SortInventory)
        .Method("PickAll", &InventoryPanel::PickAll);

namespace {

// Gives an empty ref when the path does not exist, so a layout without some widget still loads;
// the users of these refs test `Get()` before touching them.
template <class T>
Engine::Ref<T> FindUnder(Engine::Transform* root, const char* path) {
    Engine::Transform* t = root->Find(path);
    return t ? Engine::Ref<T>(t->sceneObject()->GetComponent<T>()) : Engine::Ref<T>();
}

}  // namespace

void InventoryPanel::OnCreate() {
    FindWidgets();
    // Registered with `this` as the target, so OnDestroy has to take it off again; m_subscribed
    // keeps that removal from running when OnCreate never did.
    UIEM::instance().AddEvent(UIEventEnum::RefreshLotteryWarehouse, this, &InventoryPanel::InitInventory);
    m_subscribed = true;
}

void InventoryPanel::OnStart() {
    // Built from a layout, the children may come after the component.
    if (!WareHouseItem)
        FindWidgets();
}

// Can run twice, from OnCreate and again from OnStart when the template cell was not there yet.
// Each run therefore replaces the refs and click handlers instead of adding to them.
void InventoryPanel::FindWidgets() {
    WareHouseItem = FindUnder<characterWHouseItem>(transform(), "Warehouse/grid/equipItem");
    mWareHouseCountLab = FindUnder<Engine::UI::Label>(transform(), "CountingLabel");
    m_warehouseGrid = FindUnder<Engine::UI::Grid>(transform(), "Warehouse/grid");
    m_warehouseSV = FindUnder<Engine::UI::ScrollView>(transform(), "Warehouse");
    if (Engine::Transform* t = transform()->Find("SortingBtn"))
        m_sortingBtn = t->sceneObject();
    if (Engine::Transform* t = transform()->Find("PickingBtn"))
        m_pickingBtn = t->sceneObject();
    // Cleared first so that a second run does not list the template cell twice. The template has
    // to stay at the front, because InitInventory copies the front cell.
    mWareHousItemList.clear();
    if (WareHouseItem)
        mWareHousItemList.push_back(WareHouseItem);
    // The handlers capture a ref rather than `this`, and check it on each click, so a click that
    // arrives after the panel is gone does nothing.
    Engine::Ref<InventoryPanel> self(this);
    if (Engine::SceneObject* b = m_sortingBtn.Get())
        Engine::UI::EventListener::Get(b)->onClick = [self](Engine::SceneObject*) {
            if (InventoryPanel* p = self.Get())
                p->SortInventory();
        };
    if (Engine::SceneObject* b = m_pickingBtn.Get())
        Engine::UI::EventListener::Get(b)->onClick = [self](Engine::SceneObject*) {
            if (InventoryPanel* p = self.Get())
                p->PickAll();
        };
}

void InventoryPanel::OnDestroy() {
    if (m_subscribed)
        UIEM::instance().RemoveEvent(UIEventEnum::RefreshLotteryWarehouse, this,
                                     &InventoryPanel::InitInventory);
    m_subscribed = false;
}

void InventoryPanel::InitInventory() {
    const std::vector<std::shared_ptr<Item>> items = LotteryManager::instance().GetWareHouseItemListRefresh();
    // Appends one copy of the front cell and returns it, or returns null when there is no template
    // to copy, which ends the loops below.
    const auto grow = [this]() -> characterWHouseItem* {
        characterWHouseItem* first = mWareHousItemList.empty() ? nullptr : mWareHousItemList.front().Get();
        if (!first)
            return nullptr;
        characterWHouseItem* copy = first->CreateWhouseItem();
        mWareHousItemList.emplace_back(copy);
        return copy;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i >= mWareHousItemList.size() && !grow())
            return;
        if (characterWHouseItem* cell = mWareHousItemList[i].Get()) {
            cell->SetData(items[i], eShowGoodTipsType::SHOW_LOTTERYWHGET);
            cell->sceneObject()->set_active(true);
        }
    }
    const std::size_t cells = mWareHousItemList.size();
    // Counts the cells after the items are placed, and rounds up to full rows of 8 with a minimum
    // of 32. With 35 items the list has grown to 35 cells, so (35 + 7) / 8 * 8 gives 40 and five
    // empty cells follow. If the next refresh brings 10 items, the 40 cells remain and the last 30
    // are emptied.
    const std::size_t shown = cells <= static_cast<std::size_t>(kMinCells) ? kMinCells : (cells + 7) / 8 * 8;
    for (std::size_t i = items.size(); i < shown; ++i) {
        if (i >= mWareHousItemList.size() && !grow())
            break;
        if (characterWHouseItem* cell = mWareHousItemList[i].Get()) {
            cell->RemoveData();
            cell->sceneObject()->set_active(true);
        }
    }
    if (Engine::UI::ScrollView* sv = m_warehouseSV.Get())
        sv->ResetPosition();
    if (Engine::UI::Grid* grid = m_warehouseGrid.Get())
        grid->Reposition();
    SetWareHouseNum();
}

void InventoryPanel::SetWareHouseNum() {
    if (Engine::UI::Label* label = mWareHouseCountLab.Get())
        label->set_text(Format(GameHelpers::Language(303701002), LotteryManager::instance().GetWareHouseNum(),
                               kCapacity));
}

bool InventoryPanel::MayRequest() {
    if (LotteryManager::instance().GetWareHouseNum() == 0)
        return false;
    const std::int64_t now = Engine::Time::frameCount();
    // A request at frame 100 blocks clicks up to frame 129, and frame 130 passes. A refused click
    // does not move the stored frame, so repeated tapping cannot prolong the wait.
    if (now - m_lastClickFrame <= kFramesBetweenRequests - 1)
        return false;
    // One frame number serves both buttons, so a sort also holds back a take-all that follows at
    // once.
    m_lastClickFrame = now;
    return true;
}

void InventoryPanel::SortInventory() {
    if (!MayRequest())
        return;
    const ProtoNetWorkMessage::c2gs_lottery_temp_bag_sort request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_lottery_temp_bag_sort);
}

void InventoryPanel::PickAll() {
    if (!MayRequest())
        return;
    const ProtoNetWorkMessage::c2gs_get_lottery_items request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_lottery_items);
}
