#pragma once

#include <memory>
#include <vector>

#include "equip/inherit/EquipSmritiDataMgr.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Label;
class LayoutGroup;
class ScrollView;
}  // namespace UI
}  // namespace Engine
class characterEquipItem;

// The inheritance page's item picker: the candidates of one side, and the details of the one
// highlighted.
class SmritiPackageUI : public Engine::Behaviour {
public:
    using ItemPtr = std::shared_ptr<Item>;
    static constexpr int kMinCells = 20;

    EquipSmritiType m_CurSmritiType = EquipSmritiType::BeforeSmriti;
    std::vector<ItemPtr> ListEquip;
    // The cell objects in grid order; a cell's first child carries its item cell.
    std::vector<Engine::Ref<Engine::SceneObject>> m_ListItemGoods;

    void InitData(EquipSmritiType side);
    void SetData();
    void ItemChoose(int index, Engine::SceneObject* cell);
    void SetCurItem();
    void SetAttribute(const Item& item);
    void ChooseBtnOnClick();
    void CloseBtnOnClick();

    // The highlighted candidate of the side now listed.
    ItemPtr Highlighted() const;
    // The item cell of a cell object (on its first child).
    static characterEquipItem* CellOf(Engine::SceneObject* cell);

    Engine::Ref<Engine::SceneObject> m_selectSprite, m_template, m_infos;
    Engine::Ref<Engine::UI::ScrollView> m_scroll, m_infoScroll;
    Engine::Ref<Engine::UI::LayoutGroup> m_grid, m_table;
    Engine::Ref<Engine::UI::Label> m_name, m_lv, m_career, m_battle, m_lucky;
    Engine::Ref<Engine::SceneObject> m_bind;
    Engine::Ref<characterEquipItem> m_curItem;
    std::vector<Engine::Ref<Engine::UI::Label>> m_attributes;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetHighlighted(ItemPtr item);
    void MoveFrame(Engine::SceneObject* onto);
    bool m_subscribed = false;
    static const Engine::ClassInfo<SmritiPackageUI> s_class;
};
