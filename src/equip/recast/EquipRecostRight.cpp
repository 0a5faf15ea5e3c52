/*
 * Lists the equipment that has gem holes and announces the chosen piece through events. On start
 * it builds the cells once, fills them and selects the first. Selection raises two events:
 * EquipRecostItemChange carries the item to EquipRecostLeft, and EquipRecostChooseChange comes
 * back here to move the selection frame. Later refreshes fill the same cells and select the first
 * again.
 */
#include "equip/recast/EquipRecostRight.h"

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

const Engine::ClassInfo<EquipRecostRight> EquipRecostRight::s_class =
    Engine::ClassInfo<EquipRecostRight>("EquipRecostRight")
        .Field("m_item", &EquipRecostRight::m_item)
        .Field("m_gird", &EquipRecostRight::m_gird)
        .Field("m_bindGoldNum", &EquipRecostRight::m_bindGoldNum)
        .Field("m_goldNum", &EquipRecostRight::m_goldNum)
        .Field("mChoose", &EquipRecostRight::mChoose)
        .Field("BoxInitNum", &EquipRecostRight::BoxInitNum);

bool EquipRecostRight::HasHoles(const Item& item) {
    return !item.GetStone_Item_Info().empty();
}

// Added at creation so that the handler is in place when ShowEquipList raises this event during
// OnStart.
void EquipRecostRight::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::EquipRecostChooseChange, this,
                              &EquipRecostRight::EquipRecostChooseChange);
    m_created = true;
}

void EquipRecostRight::OnStart() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::EquipRecostRecaver, this, &EquipRecostRight::Recaver);
    ui.AddEvent(UIEventEnum::EquipRecostRef, this, &EquipRecostRight::Ref);
    m_started = true;
    // Taken before the list is filled, so that Recaver can return to the starting scroll position.
    ForgeEquipmentList::RememberScroll(m_gird.Get(), m_scrollPosition, m_clipOffset);
    InitBox();
    ShowEquipList();
}

void EquipRecostRight::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    if (m_created)
        ui.RemoveEvent(UIEventEnum::EquipRecostChooseChange, this,
                       &EquipRecostRight::EquipRecostChooseChange);
    if (m_started) {
        ui.RemoveEvent(UIEventEnum::EquipRecostRecaver, this, &EquipRecostRight::Recaver);
        ui.RemoveEvent(UIEventEnum::EquipRecostRef, this, &EquipRecostRight::Ref);
    }
    m_created = m_started = false;
}

// OnStart and Build both call this; the flag makes the second call do nothing, so the cells are
// not created twice.
void EquipRecostRight::InitBox() {
    if (m_boxes)
        return;
    m_boxes = true;
    m_list.Init(m_item.Get(), m_gird.Get(), BoxInitNum,
                [](RecostItem& cell, const ForgeEquipmentList::ItemPtr& item, bool worn) {
                    cell.SetData(item, worn);
                });
}

void EquipRecostRight::Build() {
    InitBox();
    m_list.Fill(ForgeEquipmentList::Candidates(GameHelpers::playerData(), HasHoles, HasHoles));
}

void EquipRecostRight::ShowEquipList() {
    Build();
    RecostItem* first = m_list.at(0);
    UIEventManager& ui = UIEM::instance();
    // A missing or inactive first cell means there is no candidate. The null events below then
    // clear the left side and hide the frame.
    if (first && first->sceneObject()->active()) {
        ui.OnEvent(UIEventEnum::EquipRecostItemChange, first->m_item);
        ui.OnEvent<Engine::SceneObject*>(UIEventEnum::EquipRecostChooseChange, first->sceneObject());
        return;
    }
    ui.OnEvent(UIEventEnum::EquipRecostItemChange, std::shared_ptr<Item>());
    ui.OnEvent<Engine::SceneObject*>(UIEventEnum::EquipRecostChooseChange, nullptr);
}

// Unlike Ref, which leaves the scroll alone, this also puts the panel back where it stood at the
// start.
void EquipRecostRight::Recaver() {
    ForgeEquipmentList::RestoreScroll(m_gird.Get(), m_scrollPosition, m_clipOffset);
    ShowEquipList();
}

void EquipRecostRight::EquipRecostChooseChange(Engine::SceneObject* cell) {
    Engine::SceneObject* choose = mChoose.Get();
    if (!choose)
        return;
    RecostItem* item = cell ? cell->GetComponent<RecostItem>() : nullptr;
    if (!item || !item->m_item) {
        choose->set_active(false);
        return;
    }
    choose->set_active(true);
    // The frame becomes a child of the chosen cell and so moves with it. The local position is
    // then zeroed to place it at the cell's origin.
    choose->transform()->SetParent(cell->transform(), false);
    choose->transform()->set_localPosition({0, 0, 0});
}

// The balances are read anew on every fixed update, so they need no change event. If either label
// is missing, neither is written.
void EquipRecostRight::OnFixedUpdate() {
    Engine::UI::Label* bound = m_bindGoldNum.Get();
    Engine::UI::Label* gold = m_goldNum.Get();
    if (!bound || !gold)
        return;
    const PlayerData& player = GameHelpers::playerData();
    bound->set_text(std::to_string(player.m_bindGold));
    gold->set_text(std::to_string(player.m_gold));
}
