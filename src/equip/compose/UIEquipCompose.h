#pragma once

#include "ui/framework/UIPanelBase.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// The compose window: a shell whose layout carries the content (`EquipCompose`). Every show
// tells the content to select the current tab.
class UIEquipCompose : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIEquipCompose";
    int tabIndex = 0;

    void Show() override;
    void Hide() override { UIPanelBase::Hide(); }
    bool IsShield() override { return true; }
    void SetCommand(const std::string& command) override { (void)command; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIEquipCompose> s_class;
};
