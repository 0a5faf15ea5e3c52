/*
 * Loads the map window's layout and turns command strings into tab choices; a command that comes
 * before MapCurrent is found waits in lastCommand until InitResourcesOver takes it up.
 */
#include "world/scene/UIMap.h"

#include "world/scene/MapCurrent.h"

const Engine::ClassInfo<UIMap> UIMap::s_class = Engine::ClassInfo<UIMap>("UIMap");

void UIMap::OnStart() {
    LoadLayout(Name, Name, [this](bool ok, Engine::SceneObject* layout) { InitResourcesOver(ok, layout); });
}

void UIMap::Show() {
    SetCommand("0");
    UIPanelBase<UIPanelControl, UIDataInfoBase>::Show();
}

void UIMap::Hide() {
    UIPanelBase<UIPanelControl, UIDataInfoBase>::Hide();
}

void UIMap::SetCommand(const std::string& command) {
    MapCurrent* map = m_map.Get();
    if (!map) {
        lastCommand = command;
        return;
    }
    if (command == "1")
        map->WorldMapBtnCallBack();
    else if (command == "0")
        map->CurrentMapBtnCallBack();
}

void UIMap::InitResourcesOver(bool ok, Engine::SceneObject* layout) {
    SetCommand(lastCommand);
    if (!ok || !layout)
        return;
    m_map = layout->GetComponentInChildren<MapCurrent>(true);
    // Only a waiting command other than "0" is replayed here; lastCommand then goes back to "0",
    // so the same command is not replayed twice.
    if (lastCommand != "0") {
        SetCommand(lastCommand);
        lastCommand = "0";
    }
}
