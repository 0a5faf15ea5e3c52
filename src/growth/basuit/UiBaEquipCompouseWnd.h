#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Grid;
class ScrollView;
class Table;
}  // namespace Engine::UI
class BaEquipComposeDef;
class BaEquipCompouseItem;
class UIBaEquipPopList;
namespace Engine {
class Transform;
}

// A sub-panel of the 'ba' page carries its own close: while it is up the character window's close
// beside it goes, so the player sees one close for what is on top.
void ShowCharacterWindowClose(Engine::Transform* panel, bool shown);

// The compose panel of the 'ba' page: the recipes of the category and sub-page its filter menus
// chose, lowest id first. The filter lives in the manager, so it outlasts the panel.
class UiBaEquipCompouseWnd : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Table> FilterMenusGrid;
    Engine::Ref<UIBaEquipPopList> FilterItem;
    std::vector<Engine::Ref<UIBaEquipPopList>> FilterMenusList;
    std::vector<Engine::Ref<BaEquipCompouseItem>> m_showList;
    Engine::Ref<Engine::UI::ScrollView> m_showScroll;
    Engine::Ref<Engine::UI::Grid> m_showGrid;
    std::vector<const BaEquipComposeDef*> m_showBaDefList;

    void InitData();
    void FreshData();
    void SelectShow();
    void CloseAllPop();
    void OnClickClose();
    void InitFilterMenus();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool m_started = false;
    static const Engine::ClassInfo<UiBaEquipCompouseWnd> s_class;
};
