#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Prop;
class ItemDef;
class SamsaraEquipmentDef;
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
}  // namespace Engine::UI

// One composable piece: the product, its material with the count held, and the compose button.
class SamsaraEquipCompouseItem : public Engine::Behaviour {
public:
    void InitData(std::int32_t id);
    void OnClickHeCheng();

    Engine::Ref<Engine::UI::Label> m_title, m_needCount;
    Engine::Ref<Prop> m_cost, m_award;
    const SamsaraEquipmentDef* m_def = nullptr;
    const ItemDef* m_itemDef = nullptr;
    std::int64_t m_have = 0;
    bool canCompouse = false;

private:
    static const Engine::ClassInfo<SamsaraEquipCompouseItem> s_class;
};

// The compose window inside the samsara suit page: one row per piece that a material makes.
class SamsaraEquipCompouseWnd : public Engine::Behaviour {
public:
    void InitData();
    void FreshData();
    void OnClickClose();

    std::vector<Engine::Ref<SamsaraEquipCompouseItem>> m_showList;
    Engine::Ref<Engine::UI::ScrollView> m_showScroll;
    Engine::Ref<Engine::UI::Grid> m_showGrid;
    std::vector<const SamsaraEquipmentDef*> m_rows;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool m_listening = false;
    static const Engine::ClassInfo<SamsaraEquipCompouseWnd> s_class;
};
