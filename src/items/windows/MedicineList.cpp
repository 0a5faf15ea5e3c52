/*
 * Builds the rows of a potion list and reports the chosen one, with the setting broadcasts linking
 * the parts. A refresh broadcast hands the list its items, and the list makes or reuses rows from
 * a template node and fills them. A click on a row broadcasts its item and then asks for the list
 * to close. Rows and list register in OnCreate and unregister in OnDestroy.
 */
#include "items/windows/MedicineList.h"

#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "items/store/ItemManager.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UISystemSettingBroadcastEvent.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<UIMedicineNode> UIMedicineNode::s_class =
    Engine::ClassInfo<UIMedicineNode>("UIMedicineNode")
        .Field("m_icon", &UIMedicineNode::m_icon)
        .Field("m_medicineName", &UIMedicineNode::m_medicineName)
        .Field("m_medicineDes", &UIMedicineNode::m_medicineDes)
        .Field("m_medicineNum", &UIMedicineNode::m_medicineNum)
        .Field("m_bg", &UIMedicineNode::m_bg);
const Engine::ClassInfo<MedicineList> MedicineList::s_class = Engine::ClassInfo<MedicineList>("MedicineList");

void UIMedicineNode::OnCreate() {
    UISSBE::instance().AddEvent(SettingBroadcast::Set_Medicine, this, &UIMedicineNode::OnSet);
    UISSBE::instance().AddEvent(SettingBroadcast::Medicine_Select, this, &UIMedicineNode::OnSelected);
    // The click handler holds a ref and tests it, so it does nothing once the row is gone.
    Engine::Ref<UIMedicineNode> self(this);
    Engine::UI::EventListener::Get(sceneObject())->onClick = [self](Engine::SceneObject*) {
        UIMedicineNode* node = self.Get();
        if (!node)
            return;
        // A copy of the pointer keeps the item alive through the broadcast, even if a listener
        // gives this row another item meanwhile.
        const std::shared_ptr<Item> item = node->m_info;
        UISSBE::instance().OnEvent(SettingBroadcast::Medicine_Select, item);
        UISSBE::instance().OnEvent(SettingBroadcast::Close_Medicine);
    };
}

void UIMedicineNode::OnDestroy() {
    UISSBE::instance().RemoveEvent(SettingBroadcast::Set_Medicine, this, &UIMedicineNode::OnSet);
    UISSBE::instance().RemoveEvent(SettingBroadcast::Medicine_Select, this, &UIMedicineNode::OnSelected);
}

// A null item leaves the row as it was, with its old texts and its old m_info.
void UIMedicineNode::SetNode(std::shared_ptr<Item> item) {
    if (!item)
        return;
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName(item->Icon());
    if (Engine::UI::Label* l = m_medicineDes.Get())
        l->set_text(item->Description());
    if (Engine::UI::Label* l = m_medicineName.Get())
        l->set_text(item->Name());
    // Shows how many the player holds by item id, counted when the row is filled; the label does
    // not follow later changes until the row is set again.
    if (Engine::UI::Label* l = m_medicineNum.Get())
        l->set_text(std::to_string(
            GameGlobalData::instance().playerData().m_items.GetPackageIDItemNum(item->ItemID())));
    // Moved last, because the lines above still read `item`, which is empty after the move.
    m_info = std::move(item);
}

void MedicineList::OnCreate() {
    // Returns null for a path that is not in the layout, and the refs filled from it are tested
    // before use.
    const auto find = [this](const char* path) -> Engine::SceneObject* {
        Engine::Transform* t = transform()->Find(path);
        return t ? t->sceneObject() : nullptr;
    };
    m_tishi = find("tishi");
    if (Engine::SceneObject* o = find("List"))
        m_view = o->GetComponent<Engine::UI::ScrollView>();
    m_MedicineNode = find("MedicineNode");
    if (Engine::SceneObject* o = find("List/Grid"))
        m_Grid = o->GetComponent<Engine::UI::Grid>();
    UISSBE::instance().AddEvent(SettingBroadcast::Refresh_MedicineList, this, &MedicineList::Refresh);
}

void MedicineList::OnDestroy() {
    UISSBE::instance().RemoveEvent(SettingBroadcast::Refresh_MedicineList, this, &MedicineList::Refresh);
}

void MedicineList::Refresh(std::vector<std::shared_ptr<Item>> list) {
    Engine::SceneObject* node = m_MedicineNode.Get();
    // Without the template node no row can be made, so the hint and any existing rows stay
    // untouched as well.
    if (!node)
        return;
    if (list.empty()) {
        if (Engine::SceneObject* hint = m_tishi.Get())
            hint->set_active(true);
        // Rows of an earlier list would stand under the hint: hide them.
        for (const auto& row : m_createNode)
            if (UIMedicineNode* r = row.Get())
                r->sceneObject()->set_active(false);
        return;
    }
    if (Engine::SceneObject* hint = m_tishi.Get())
        hint->set_active(false);
    const int n = static_cast<int>(list.size());
    GameHelpers::Constitute(m_createNode, n, node->GetComponent<UIMedicineNode>(),
                            m_Grid ? m_Grid->transform() : nullptr, false);
    // Bounded by both sizes, so that neither the list nor the rows are read past their end.
    for (int i = 0; i < n && i < static_cast<int>(m_createNode.size()); ++i)
        if (UIMedicineNode* row = m_createNode[static_cast<std::size_t>(i)].Get())
            row->SetNode(list[static_cast<std::size_t>(n - 1 - i)]);
    if (Engine::UI::ScrollView* view = m_view.Get())
        view->ResetPosition();
    if (Engine::UI::Grid* grid = m_Grid.Get())
        grid->Reposition();
}
