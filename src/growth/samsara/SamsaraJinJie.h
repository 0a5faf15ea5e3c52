#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "items/model/Item.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Prop;
class ItemDef;
class SamsaraEquipmentDef;
class SamsaraEquipDecompouseItem;
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI

// The advance tab: the bag's pieces that can advance, the chosen one with its rate, product and
// cost, and the advance request.
class SamsaraJinJie : public Engine::Behaviour {
public:
    void InitShow();
    void FreshShow(const std::shared_ptr<Item>& equipItem);
    void OnClickNowItem();
    void OnClickJinJie();
    void JinJieResult(std::int32_t rec);
    // List cells: 15, or beyond 15 pieces the count rounded up to a multiple of 3.
    static std::size_t CellCount(std::size_t pieces);

    Engine::Ref<Engine::UI::Sprite> m_curIcon, m_curQuality;
    Engine::Ref<Prop> m_newProp, m_costItem;
    Engine::Ref<Engine::UI::Label> m_ratioLbl, m_costCount;
    Engine::Ref<Engine::UI::ScrollView> m_scroll;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<SamsaraEquipDecompouseItem>> mEquipItemList;
    Engine::Ref<Engine::SceneObject> m_effect;
    // Said where the list stands when the bag holds no piece that can advance.
    Engine::Ref<Engine::SceneObject> m_empty;
    // The advance button: offered only while there is a piece to advance.
    Engine::Ref<Engine::SceneObject> m_advance;
    std::int32_t m_noContainsId = 0;
    std::shared_ptr<Item> m_curSelectItem;
    const SamsaraEquipmentDef* m_curDef = nullptr;
    const ItemDef* m_curItemDef = nullptr;
    bool canLevelUp = false;
    std::vector<std::shared_ptr<Item>> allList;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void List();
    static const Engine::ClassInfo<SamsaraJinJie> s_class;
};
