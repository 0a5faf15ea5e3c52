#pragma once

#include "ui/framework/UIPanelBase.h"

// The war-soul window: hunt, add, feed and compose pages on one layout.
class UIFightSoul : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIFightSoul";

    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIFightSoul> s_class;
};
