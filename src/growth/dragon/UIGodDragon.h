#pragma once

#include "ui/framework/UIPanelBase.h"

// The god-dragon window: loads its layout and tells the page on it to draw, on load and on
// every show.
class UIGodDragon : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIGodDragon";

    void Show() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIGodDragon> s_class;
};
