#pragma once

#include "platform/ClassRegistry.h"
#include "ui/framework/UIPanelBase.h"

// The special dragon lottery window: library choice, draw view and house.
class UISpecialLotteryPanel : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UISpecialLotteryPanel";
    static constexpr int kOpenSound = 4001;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    void Show() override;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UISpecialLotteryPanel> s_class;
};
