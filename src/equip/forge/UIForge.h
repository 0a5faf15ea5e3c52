#pragma once

#include <string>

#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

class ForgeCurrent;

// The forge window: loads its layout (the review layout in store-review mode) and hands tab
// requests to the tab host once it exists.
class UIForge : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    std::string ResName = "UIForge";
    Engine::Ref<ForgeCurrent> forge;
    // The tab to open once the layout has loaded.
    int This = 1;

    // Opens the tab now when the layout has loaded, else once it has.
    void ShowThisPanel(int index);
    // A decimal tab index; anything else opens tab 1.
    void SetCommand(const std::string& command) override;
    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

    void InitOverAction(bool success, Engine::SceneObject* layout);

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIForge> s_class;
};
