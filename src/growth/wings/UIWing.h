#pragma once

#include "ui/framework/UIPanelBase.h"

// The wing window: training, and once opened for the server, the wing equipment.
class UIWing : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIWing";

    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIWing> s_class;
};
