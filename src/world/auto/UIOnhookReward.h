#pragma once

#include "ui/framework/UIPanelBase.h"

// The on-hook reward window: it loads its layout "UIOnhookReward" when started. The auto-play
// subsystem fills it.
class UIOnhookReward : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UIOnhookReward";

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIOnhookReward> s_class;
};
