/*
 * Fills a grid with the player's pieces that can be god-cast and keeps a frame on the selected
 * one. Each fill goes through Build, which asks ForgeEquipmentList for candidates and hands them
 * to the cell pool. A selection is not applied directly: it is raised as GodCastItemChange, and
 * the same object listens for that event and moves the frame. The subscriptions made in OnCreate
 * therefore have to be in place before OnStart makes the first selection.
 */
#include "equip/godcast/GodCastRight.h"

#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/tips/GoodsTipsManager.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<GodCastRight> GodCastRight::s_class =
    Engine::ClassInfo<GodCastRight>("GodCastRight")
        .Field("m_item", &GodCastRight::m_item)
        .Field("m_gird", &GodCastRight::m_gird)
        .Field("mChoose", &GodCastRight::mChoose)
        .Field("BoxInitNum", &GodCastRight::BoxInitNum);

namespace {

// A worn piece passes on any nonzero answer while a carried one needs exactly 1, so an answer of 2
// lists a piece only while it is worn.
bool KeepWorn(const Item& item) {
    return item.CanGodCast() != 0;
}

bool KeepCarried(const Item& item) {
    return item.CanGodCast() == 1;
}

void Select(const std::shared_ptr<Item>& item) {
    UIEM::instance().OnEvent(UIEventEnum::GodCastItemChange, item);
}

}  // namespace

void GodCastRight::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::GodCastRecaver, this, &GodCastRight::Recaver);
    ui.AddEvent(UIEventEnum::GodCastItemChange, this, &GodCastRight::GodCastItemChangeFuc);
    ui.AddEvent(UIEventEnum::GodCastRefresh, this, &GodCastRight::Ref);
    m_subscribed = true;
    InitBox();
}

void GodCastRight::OnStart() {
    SetShowItem(true);
}

void GodCastRight::OnDestroy() {
    if (m_subscribed) {
        UIEventManager& ui = UIEM::instance();
        ui.RemoveEvent(UIEventEnum::GodCastRecaver, this, &GodCastRight::Recaver);
        ui.RemoveEvent(UIEventEnum::GodCastItemChange, this, &GodCastRight::GodCastItemChangeFuc);
        ui.RemoveEvent(UIEventEnum::GodCastRefresh, this, &GodCastRight::Ref);
    }
    m_subscribed = false;
    if (m_scrollReset)
        TimeTaskManager::instance().RemoveTask(m_scrollReset);
    m_scrollReset = nullptr;
}

void GodCastRight::InitBox() {
    // Build calls this too, so the flag keeps a second pool from being set up over the first.
    if (m_boxes)
        return;
    m_boxes = true;
    m_list.Init(
        m_item.Get(), m_gird.Get(), BoxInitNum,
        [](GridItem& cell, const ForgeEquipmentList::ItemPtr& item, bool worn) { cell.SetData(item, worn); });
}

void GodCastRight::Build() {
    InitBox();
    m_list.Fill(ForgeEquipmentList::Candidates(GameHelpers::playerData(), KeepWorn, KeepCarried));
}

void GodCastRight::SetShowItem(bool select) {
    Build();
    if (!select)
        return;
    GridItem* first = m_list.at(0);
    // A missing or inactive first cell counts as an empty list, and the null selection hides the
    // frame.
    if (!first || !first->sceneObject()->active()) {
        Select(nullptr);
        return;
    }
    std::shared_ptr<Item>& remembered = GoodsTipsManager::instance().m_selectedItem;
    if (!remembered) {
        Select(first->m_item);
        return;
    }
    for (const auto& ref : m_list.cells())
        if (GridItem* cell = ref.Get(); cell && cell->m_item == remembered) {
            // The name remembered refers to the manager's own field, so the item is taken from the
            // cell before that field is cleared; the memory serves one selection.
            const std::shared_ptr<Item> item = cell->m_item;
            GoodsTipsManager::instance().m_selectedItem = nullptr;
            Select(item);
            return;
        }
}

void GodCastRight::Ref() {
    Build();
}

void GodCastRight::Recaver() {
    SetShowItem(true);
    // A reset still waiting from an earlier call is dropped, so at most one is pending.
    if (m_scrollReset)
        TimeTaskManager::instance().RemoveTask(m_scrollReset);
    // The task holds a Ref rather than a bare pointer, and does nothing when the list is gone.
    Engine::Ref<GodCastRight> self(this);
    m_scrollReset = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            GodCastRight* list = self.Get();
            if (!list)
                return;
            if (Engine::UI::Grid* grid = list->m_gird.Get())
                if (Engine::Transform* parent = grid->transform()->parent())
                    if (auto* scroll = parent->sceneObject()->GetComponent<Engine::UI::ScrollView>())
                        scroll->ResetPosition();
            // One run is enough, so the task takes itself out.
            TimeTaskManager::instance().RemoveTask(list->m_scrollReset);
            list->m_scrollReset = nullptr;
        },
        0, 0.1f, {});
}

void GodCastRight::GodCastItemChangeFuc(std::shared_ptr<Item> item) {
    Engine::SceneObject* choose = mChoose.Get();
    if (!choose)
        return;
    if (!item) {
        choose->set_active(false);
        return;
    }
    GridItem* holder = nullptr;
    for (const auto& ref : m_list.cells())
        if (GridItem* cell = ref.Get(); cell && cell->m_item == item)
            holder = cell;
    // A piece with no cell leaves the frame where it was.
    if (!holder)
        return;
    choose->set_active(true);
    choose->transform()->SetParent(holder->transform(), false);
    choose->transform()->set_localPosition({0, 0, 0});
}
