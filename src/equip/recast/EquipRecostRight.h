#pragma once

#include "equip/forge/ForgeEquipmentList.h"
#include "equip/recast/RecostItem.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Grid;
class Label;
}  // namespace UI
}  // namespace Engine

// The recast page's equipment list: worn pieces, then bag equipment, that have a gem hole,
// heavier first.
class EquipRecostRight : public Engine::Behaviour {
public:
    Engine::Ref<RecostItem> m_item;
    Engine::Ref<Engine::UI::Grid> m_gird;
    Engine::Ref<Engine::UI::Label> m_bindGoldNum, m_goldNum;
    Engine::Ref<Engine::SceneObject> mChoose;
    ForgeEquipmentList::CellPool<RecostItem> m_list;
    int BoxInitNum = 50;

    void InitBox();
    void ShowEquipList();
    void Ref() { ShowEquipList(); }
    void Recaver();
    void EquipRecostChooseChange(Engine::SceneObject* cell);
    static bool HasHoles(const Item& item);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    void Build();
    bool m_created = false, m_started = false, m_boxes = false;
    // Where the scroll panel stood when the list started.
    Engine::Vector2 m_clipOffset;
    Engine::Vector3 m_scrollPosition;
    static const Engine::ClassInfo<EquipRecostRight> s_class;
};
