/*
 * Fills the forge's equipment list, picks an entry and tells the other pages which item that is.
 * Build collects the candidates and fills pooled cells; SetShowItem then chooses one, and Select
 * sends it out as two events, one of which comes back to EquipIntensifyItemChange and moves the
 * marker onto the matching cell. Recaver runs this whole path again and schedules a scroll reset,
 * while Ref only refills the cells. The handlers added in OnCreate and a pending scroll task are
 * both taken back in OnDestroy.
 */
#include "equip/forge/EquipIntensifyRight.h"

#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "items/tips/GoodsTipsManager.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<EquipIntensifyRight> EquipIntensifyRight::s_class =
    Engine::ClassInfo<EquipIntensifyRight>("EquipIntensifyRight")
        .Field("m_item", &EquipIntensifyRight::m_item)
        .Field("m_gird", &EquipIntensifyRight::m_gird)
        .Field("m_coinNum", &EquipIntensifyRight::m_coinNum)
        .Field("m_goldNum", &EquipIntensifyRight::m_goldNum)
        .Field("mChoose", &EquipIntensifyRight::mChoose)
        .Field("BoxInitNum", &EquipIntensifyRight::BoxInitNum);

void EquipIntensifyRight::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::EquipIntensifyRecaver, this, &EquipIntensifyRight::Recaver);
    ui.AddEvent(UIEventEnum::EquipIntensifyItemChange, this, &EquipIntensifyRight::EquipIntensifyItemChange);
    ui.AddEvent(UIEventEnum::EquipIntensifyRef, this, &EquipIntensifyRight::Ref);
    // Noted so that OnDestroy removes the handlers only if they were added.
    m_subscribed = true;
}

void EquipIntensifyRight::OnStart() {
    InitBox();
    SetShowItem(true);
}

void EquipIntensifyRight::OnDestroy() {
    if (m_subscribed) {
        UIEventManager& ui = UIEM::instance();
        ui.RemoveEvent(UIEventEnum::EquipIntensifyRecaver, this, &EquipIntensifyRight::Recaver);
        ui.RemoveEvent(UIEventEnum::EquipIntensifyItemChange, this,
                       &EquipIntensifyRight::EquipIntensifyItemChange);
        ui.RemoveEvent(UIEventEnum::EquipIntensifyRef, this, &EquipIntensifyRight::Ref);
    }
    m_subscribed = false;
    if (m_scrollReset)
        TimeTaskManager::instance().RemoveTask(m_scrollReset);
    m_scrollReset = nullptr;
}

// The body runs once, whoever calls first. Build calls it too, because a subscribed event can ask
// for a fill before OnStart has run.
void EquipIntensifyRight::InitBox() {
    if (m_boxes)
        return;
    m_boxes = true;
    m_list.Init(
        m_item.Get(), m_gird.Get(), BoxInitNum,
        [](GridItem& cell, const ForgeEquipmentList::ItemPtr& item, bool worn) { cell.SetData(item, worn); });
}

void EquipIntensifyRight::Build() {
    InitBox();
    m_list.Fill(ForgeEquipmentList::Candidates(GameHelpers::playerData(), ForgeEquipmentList::KeepByUseLevel,
                                               ForgeEquipmentList::KeepByUseLevel));
}

void EquipIntensifyRight::Select(const std::shared_ptr<Item>& item) {
    UIEM::instance().OnEvent(UIEventEnum::EquipIntensifyItemChange, item);
    UIEM::instance().OnEvent(UIEventEnum::EquipRevertItemChange, item);
}

void EquipIntensifyRight::SetShowItem(bool isEquipMents) {
    Build();
    if (!isEquipMents)
        return;
    GridItem* first = m_list.at(0);
    // A hidden first cell counts as an empty list. The null selection then hides the marker and
    // empties the revert page.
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
            // Own copy of the pointer: the handlers run inside Select and may refill the cells,
            // and the item must outlive that.
            const std::shared_ptr<Item> item = cell->m_item;
            Select(item);
            GoodsTipsManager::instance().m_selectedItem = nullptr;
            return;
        }
}

void EquipIntensifyRight::Ref() {
    Build();
}

void EquipIntensifyRight::Recaver() {
    SetShowItem(true);
    // A reset still pending from an earlier call is dropped first, so at most one is scheduled.
    if (m_scrollReset)
        TimeTaskManager::instance().RemoveTask(m_scrollReset);
    // The task runs later, when this component may be gone, so it checks a Ref instead of
    // capturing this.
    Engine::Ref<EquipIntensifyRight> self(this);
    m_scrollReset = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            EquipIntensifyRight* list = self.Get();
            if (!list)
                return;
            if (Engine::UI::Grid* grid = list->m_gird.Get())
                if (Engine::Transform* parent = grid->transform()->parent())
                    if (auto* scroll = parent->sceneObject()->GetComponent<Engine::UI::ScrollView>())
                        scroll->ResetPosition();
            // The task takes itself off, so the scroll is reset once per Recaver; the cleared
            // handle tells Recaver and OnDestroy that nothing is pending.
            TimeTaskManager::instance().RemoveTask(list->m_scrollReset);
            list->m_scrollReset = nullptr;
        },
        0, 0.1f, {});
}

// Matches by pointer, not by ID. Null hides the marker; an item found in no cell leaves it as it
// stands.
void EquipIntensifyRight::EquipIntensifyItemChange(std::shared_ptr<Item> item) {
    Engine::SceneObject* choose = mChoose.Get();
    if (!choose)
        return;
    if (!item) {
        choose->set_active(false);
        return;
    }
    for (const auto& ref : m_list.cells())
        if (GridItem* cell = ref.Get(); cell && cell->m_item == item) {
            choose->set_active(true);
            choose->transform()->SetParent(cell->transform(), false);
            choose->transform()->set_localPosition({0, 0, 0});
            return;
        }
}

// The balances are polled, so no currency event is needed; with either label unassigned neither is
// written.
void EquipIntensifyRight::OnFixedUpdate() {
    Engine::UI::Label* coin = m_coinNum.Get();
    Engine::UI::Label* gold = m_goldNum.Get();
    if (!coin || !gold)
        return;
    const PlayerData& player = GameHelpers::playerData();
    coin->set_text(std::to_string(player.m_bindCoin));
    gold->set_text(std::to_string(player.m_gold));
}
