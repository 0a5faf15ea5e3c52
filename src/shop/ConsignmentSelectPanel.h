#pragma once

#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI
class Item;
class ConsignmentSelectPanel;

// One bag item that may be put up: its icon, quality frame, name and count; a tap picks it.
class ConsignmentSelectRow : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_Icon;
    Engine::Ref<Engine::UI::Sprite> m_Que;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_Num;
    Engine::Ref<Engine::SceneObject> m_Chosen;
    std::shared_ptr<Item> m_Item;

    void SetData(std::shared_ptr<Item> item);
    void SetChosen(bool chosen);

private:
    static const Engine::ClassInfo<ConsignmentSelectRow> s_class;
};

// Beside the consignment tab: the bag's items that may be put up (unbound, with an auction row),
// one row each in bag order. A tap on a row chooses it for the form, as a tap on it in the bag
// does; the rows follow the bag while the tab is shown.
class ConsignmentSelectPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Grid> m_Grid;
    Engine::Ref<ConsignmentSelectRow> m_Row;
    Engine::Ref<Engine::UI::ScrollView> m_Scroll;
    Engine::Ref<Engine::SceneObject> m_Empty;
    std::vector<Engine::Ref<ConsignmentSelectRow>> m_Rows;

    // Whether the bag item may be offered for consignment.
    static bool Offered(const Item& item);
    void Refill();
    void Pick(const std::shared_ptr<Item>& item);
    // The row showing the item, or null.
    ConsignmentSelectRow* RowOf(const std::shared_ptr<Item>& item) const;
    int ShownRows() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void MarkChosen(const std::shared_ptr<Item>& item);
    ConsignmentSelectRow* MakeRow(std::size_t at);
    std::shared_ptr<Item> m_chosen;
    static const Engine::ClassInfo<ConsignmentSelectPanel> s_class;
};
