/*
 * Fills a pool of equipment cells from the player's worn and carried pieces and announces by event
 * which piece is chosen. Each fill runs the two filters over the player's equipment and hands the
 * resulting candidates to the cells. ShowEquipList then raises the first cell's piece and the cell
 * itself, and the handler in this same class moves the marker onto that cell. Ref only refills,
 * while Recaver also restores the scroll and chooses the first piece again. Two flags record which
 * subscriptions exist, so that teardown matches setup.
 */
#include "equip/baptize/EquipBaptizeRight.h"

#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<EquipBaptizeRight> EquipBaptizeRight::s_class =
    Engine::ClassInfo<EquipBaptizeRight>("EquipBaptizeRight")
        .Field("m_item", &EquipBaptizeRight::m_item)
        .Field("m_gird", &EquipBaptizeRight::m_gird)
        .Field("m_coinNum", &EquipBaptizeRight::m_coinNum)
        .Field("m_goldNum", &EquipBaptizeRight::m_goldNum)
        .Field("mChoose", &EquipBaptizeRight::mChoose)
        .Field("BoxInitNum", &EquipBaptizeRight::BoxInitNum)
        .Method("OnClickBody", &EquipBaptizeRight::OnClickBody)
        .Method("OnClickBag", &EquipBaptizeRight::OnClickBag);

bool EquipBaptizeRight::KeepWorn(const Item& item) {
    return item.Param5() != 1;
}

bool EquipBaptizeRight::KeepCarried(const Item& item) {
    return item.Param5() == 0;
}

void EquipBaptizeRight::OnCreate() {
    // Subscribed here, ahead of OnStart, because the first ShowEquipList raises this event to
    // place the marker.
    UIEM::instance().AddEvent(UIEventEnum::EquipBaptizeChooseChange, this,
                              &EquipBaptizeRight::EquipBaptizeChooseChange);
    m_created = true;
}

void EquipBaptizeRight::OnStart() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::EquipBaptizeRecaver, this, &EquipBaptizeRight::Recaver);
    ui.AddEvent(UIEventEnum::EquipBaptizeRef, this, &EquipBaptizeRight::Ref);
    m_started = true;
    // Taken before the first fill, so Recaver can return to the position the panel started from.
    ForgeEquipmentList::RememberScroll(m_gird.Get(), m_scrollPosition, m_clipOffset);
    InitBox();
    ShowEquipList();
}

void EquipBaptizeRight::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    // An object destroyed before OnStart ran has just this one subscription to remove.
    if (m_created)
        ui.RemoveEvent(UIEventEnum::EquipBaptizeChooseChange, this,
                       &EquipBaptizeRight::EquipBaptizeChooseChange);
    if (m_started) {
        ui.RemoveEvent(UIEventEnum::EquipBaptizeRecaver, this, &EquipBaptizeRight::Recaver);
        ui.RemoveEvent(UIEventEnum::EquipBaptizeRef, this, &EquipBaptizeRight::Ref);
    }
    m_created = m_started = false;
}

void EquipBaptizeRight::InitBox() {
    // OnStart and Build both come here; the flag keeps the pool from being set up twice.
    if (m_boxes)
        return;
    m_boxes = true;
    m_list.Init(m_item.Get(), m_gird.Get(), BoxInitNum,
                [](BaptizeItem& cell, const ForgeEquipmentList::ItemPtr& item, bool worn) {
                    cell.SetData(item, worn);
                });
}

void EquipBaptizeRight::Build() {
    InitBox();
    m_list.Fill(ForgeEquipmentList::Candidates(GameHelpers::playerData(), KeepWorn, KeepCarried));
}

void EquipBaptizeRight::ShowEquipList() {
    Build();
    BaptizeItem* first = m_list.at(0);
    UIEventManager& ui = UIEM::instance();
    // With no piece to show, a null item and a null cell are raised instead, and the null cell
    // hides the marker.
    if (first && first->m_item) {
        ui.OnEvent(UIEventEnum::EquipBaptizeItemChange, first->m_item);
        ui.OnEvent<Engine::SceneObject*>(UIEventEnum::EquipBaptizeChooseChange, first->sceneObject());
        return;
    }
    ui.OnEvent(UIEventEnum::EquipBaptizeItemChange, std::shared_ptr<Item>());
    ui.OnEvent<Engine::SceneObject*>(UIEventEnum::EquipBaptizeChooseChange, nullptr);
}

// Raises no choice event, so the marker keeps its cell.
void EquipBaptizeRight::Ref() {
    Build();
}

void EquipBaptizeRight::Recaver() {
    ForgeEquipmentList::RestoreScroll(m_gird.Get(), m_scrollPosition, m_clipOffset);
    ShowEquipList();
}

void EquipBaptizeRight::EquipBaptizeChooseChange(Engine::SceneObject* cell) {
    Engine::SceneObject* choose = mChoose.Get();
    if (!choose)
        return;
    BaptizeItem* item = cell ? cell->GetComponent<BaptizeItem>() : nullptr;
    if (!item || !item->m_item) {
        choose->set_active(false);
        return;
    }
    choose->set_active(true);
    // As a child of the cell the marker moves with it; the zero offset puts it at the cell's
    // origin whichever cell it came from.
    choose->transform()->SetParent(cell->transform(), false);
    choose->transform()->set_localPosition({0, 0, 0});
}

void EquipBaptizeRight::OnFixedUpdate() {
    Engine::UI::Label* coin = m_coinNum.Get();
    Engine::UI::Label* gold = m_goldNum.Get();
    if (!coin || !gold)
        return;
    const PlayerData& player = GameHelpers::playerData();
    coin->set_text(std::to_string(player.m_bindCoin));
    gold->set_text(std::to_string(player.m_gold));
}
