#pragma once

#include "platform/ClassRegistry.h"
#include "ui/framework/UIPanelBase.h"

// The treasure lottery's award window; it fills itself from the stored prize list.
class UILotteryAward : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UILotteryAward";
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UILotteryAward> s_class;
};
