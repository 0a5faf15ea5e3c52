#pragma once

#include "platform/ClassRegistry.h"
#include "ui/framework/UIPanelBase.h"

// The one-yuan purchase window; its content (OnePayInterface) refreshes on each show.
class UIOnePay : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIOnePay";
    void Show() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIOnePay> s_class;
};
