#pragma once

#include "ui/framework/UIPanelBase.h"

// The forge window: it loads its layout "UIForge" (in store-review mode the review layout) when started. Its
// subsystem fills it.
class UIForge : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UIForge";

    // The tab to show.
    void ShowThisPanel(int panel) { m_panel = panel; }
    int m_panel = 0;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIForge> s_class;
};
