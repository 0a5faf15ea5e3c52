#pragma once

#include <string>

#include "ui/framework/UIPanelBase.h"

// The boss hub: a tab per boss kind. A command ("1" to "10") picks the tab; one given while the
// layout loads is applied again once it has loaded.
class UIWorldBoss : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIWorldBoss";

    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    void SetCommand(const std::string& command) override;
    void MeshInitOver(bool ok, Engine::SceneObject* root);

    std::string m_command;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIWorldBoss> s_class;
};
