#pragma once

#include "equip/baptize/BaptizeItem.h"
#include "equip/forge/ForgeEquipmentList.h"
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

// The baptize page's equipment list: worn pieces whose parameter 5 is not 1, then bag equipment
// whose parameter 5 is 0, heavier first.
class EquipBaptizeRight : public Engine::Behaviour {
public:
    Engine::Ref<BaptizeItem> m_item;
    Engine::Ref<Engine::UI::Grid> m_gird;
    Engine::Ref<Engine::UI::Label> m_coinNum, m_goldNum;
    Engine::Ref<Engine::SceneObject> mChoose;
    ForgeEquipmentList::CellPool<BaptizeItem> m_list;
    int BoxInitNum = 50;

    void InitBox();
    void ShowEquipList();
    void Ref();
    void Recaver();
    void EquipBaptizeChooseChange(Engine::SceneObject* cell);
    // The list has no body or bag filter.
    void OnClickBody() {}
    void OnClickBag() {}

    static bool KeepWorn(const Item& item);
    static bool KeepCarried(const Item& item);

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
    static const Engine::ClassInfo<EquipBaptizeRight> s_class;
};
