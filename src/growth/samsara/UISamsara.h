#pragma once

#include <string>

#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

class SamsaraPanel;

// The samsara window. A tab command given while the layout loads waits and is applied once it has
// loaded; one given to a loaded window is applied at once and again at the next show.
class UISamsara : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UISamsara";

    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    void SetCommand(const std::string& command) override;
    bool misJoinDepthManage() override { return true; }
    void MeshInitOver(bool ok, Engine::SceneObject* root);

    Engine::Ref<SamsaraPanel> m_panel;
    std::string m_command;

protected:
    void OnStart() override;

private:
    void ApplyPending();
    static const Engine::ClassInfo<UISamsara> s_class;
};
