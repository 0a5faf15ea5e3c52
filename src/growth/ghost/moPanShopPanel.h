#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class GhostEquipmentDef;
class Prop;
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
}  // namespace Engine::UI

// One good of the ghost shop: a ghost sold for copy points.
class moPanshopItemCell : public Engine::Behaviour {
public:
    const GhostEquipmentDef* m_def = nullptr;
    Engine::Ref<Prop> m_prop;
    Engine::Ref<Engine::UI::Label> m_name, m_cost;

    void SetData(const GhostEquipmentDef* def);
    void OnClickDuiHuan();

private:
    static const Engine::ClassInfo<moPanshopItemCell> s_class;
};

// The wheel page's shop: every ghost with a point price, built once when first shown.
class moPanShopPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_curJifen;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::UI::ScrollView> m_scroll;
    std::vector<Engine::Ref<moPanshopItemCell>> m_lists;
    std::vector<const GhostEquipmentDef*> m_configs;

    void InitShow();
    void OnClickClose();
    void SetScore(int score);

protected:
    void OnEnable() override;

private:
    void Build();
    bool m_built = false;
    static const Engine::ClassInfo<moPanShopPanel> s_class;
};
