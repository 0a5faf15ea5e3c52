#pragma once

#include <string>

#include "ui/framework/UIPanelBase.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// The equipment handbook window: achievements, medals, weapon souls and the suits. A command
// given before the layout has loaded is applied once it has.
class UIEquipHandbook : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIEquipHandbook";
    std::string m_command;
    bool isInitOver = false;

    void Hide() override;
    bool IsShield() override { return true; }
    // "2" opens the medal tab, "3" the weapon-soul tab, "4" the suit tab, now or once the layout
    // has loaded; anything else does nothing more.
    void SetCommand(const std::string& command) override;
    bool misJoinDepthManage() override { return true; }

    void MeshInitOver(bool ok, Engine::SceneObject* layout);

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIEquipHandbook> s_class;
};
