#pragma once

#include <string>

#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/framework/UIPanelControl.h"

class MapCurrent;

// The map window: the current-map tab and the world-map tab. It loads the layout and picks a tab
// by command ("0" current map, "1" world map); the tabs do the rest.
class UIMap : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIMap";

    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    void SetCommand(const std::string& command) override;
    bool misJoinDepthManage() override { return true; }

    void InitResourcesOver(bool ok, Engine::SceneObject* layout);

    Engine::Ref<MapCurrent> m_map;
    std::string lastCommand = "0";

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIMap> s_class;
};
