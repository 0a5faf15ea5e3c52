#pragma once

#include "ui/framework/UIPanelBase.h"

// The NPC function window: loads its layout and, once loaded and on every show, fills it for the
// current NPC's service (or for the remote record when a shortcut opened it).
class UINpcFunc : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UINpcFunc";

    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

    void getinfo();

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UINpcFunc> s_class;
};
